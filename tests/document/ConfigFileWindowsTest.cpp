// Saving under Windows semantics: attributes, read-only files, files other programs hold open,
// names outside ASCII. Runs on Windows, or under Wine.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "document/ConfigFile.h"
#include "tests/document/ConfigFileFixture.h"

namespace {

// Wide form of a UTF-8 path, taken from the fixture's Native path, for the wide Win32 calls the
// tests make themselves.
std::wstring Wide(const std::string& text) {
    return Native(text).wstring();
}

std::string SystemText(DWORD error) {
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // buffer, which is why a pointer to the pointer is passed and LocalFree releases it
    // afterwards.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // length counts wide characters, without the terminating NUL.
    std::wstring text(buffer, length);
    LocalFree(buffer);
    // Trailing CR, LF and full stop are cut, so "Access is denied.\r\n" becomes "Access is
    // denied", which the tests can then find inside a longer save reason.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
        text.pop_back();
    return Utf8(fs::path(text));
}

// The test program run again as another process, with arguments that tell it what to do (see
// main). It answers on one pipe and ends when the other, its input, is closed.
class Child {
  public:
    // Starts this same executable with the given arguments. Send writes to the child's standard
    // input, and Says reads its standard output. The child's standard error is this process's own,
    // so its messages show in the test log.
    explicit Child(const std::wstring& arguments) {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring command = L"\"" + std::wstring(self) + L"\" " + arguments;
        // The pipes are created inheritable so CreateProcessW, with inheritance on, hands the
        // child its ends. The parent's ends are then made non-inheritable. Otherwise the child
        // would hold a write end of its own input, and closing toChild_ would never end its input.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE childIn = nullptr, childOut = nullptr;
        CreatePipe(&childIn, &toChild_, &inherit, 0);
        CreatePipe(&fromChild_, &childOut, &inherit, 0);
        SetHandleInformation(toChild_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(fromChild_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = childIn;
        start.hStdOutput = childOut;
        start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        // CreateProcessW may write into the command line, so it gets the string's own buffer.
        // started_ stays false if the start failed.
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &start, &process_);
        // The child now has its own copies. If the parent kept childOut open, a read from
        // fromChild_ would not fail when the child exits.
        CloseHandle(childIn);
        CloseHandle(childOut);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // Wait closes the input first, so a child blocked in WaitForInput ends before the process
    // handles are closed; fromChild_ is closed last.
    ~Child() {
        Wait();
        if (started_) {
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        CloseHandle(fromChild_);
    }
    // Whether the child's next answer is word.
    bool Says(const char* word) {
        // word must be shorter than answer's 16 bytes; the words used are "held" and "ready".
        char answer[16] = {};
        DWORD got = 0;
        const DWORD size = static_cast<DWORD>(std::strlen(word));
        // Fails if the child never started, if the read fails because the child ended, or if fewer
        // or other bytes arrive than word has.
        return started_ && ReadFile(fromChild_, answer, size, &got, nullptr) && got == size &&
               std::strncmp(answer, word, size) == 0;
    }
    // AppendLines waits for exactly one such byte before it starts saving.
    void Send(char byte) {
        DWORD written = 0;
        WriteFile(toChild_, &byte, 1, &written, nullptr);
    }
    // Ends the child's input and waits for it to end; its exit code.
    DWORD Wait() {
        // Closing the input is what ends a child waiting in WaitForInput. The handle is cleared so
        // that the destructor's call to Wait does not close it twice.
        if (toChild_) CloseHandle(toChild_);
        toChild_ = nullptr;
        // 1 is what a child that never started, or did not end within 60 seconds, reports; the
        // tests expect 0 from a child that did its work.
        DWORD code = 1;
        if (started_ && WaitForSingleObject(process_.hProcess, 60000) == WAIT_OBJECT_0)
            GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

  private:
    // toChild_ is the write end of the child's input, fromChild_ the read end of its output; both
    // are closed by this object.
    HANDLE toChild_ = nullptr, fromChild_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// Another process that opens a file with the given sharing and keeps it open until it is
// stopped, as an editor or the module reading its configuration would.
class Holder {
  public:
    // The child runs HoldFile with the sharing as a decimal number and the path in quotes. held_
    // becomes true only once the child reports that its open succeeded.
    Holder(const std::string& path, DWORD share)
        : child_(L"--hold " + std::to_wstring(share) + L" \"" + Wide(path) + L"\"") {
        held_ = child_.Says("held");  // once the file is open
    }
    bool Held() const { return held_; }

  private:
    // Destroying the Holder destroys child_, which closes the child's input, so the child closes
    // the file and exits; tests reset the optional Holder for that reason.
    Child child_;
    bool held_ = false;
};

// Bytes read are thrown away; only the end of input, when the parent closes its end of the pipe,
// or a failed read lets this return.
void WaitForInput() {
    char byte;
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got > 0) {
    }
}

// The word is written without a terminator; Says reads exactly its length.
void Answer(const char* word) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), word, static_cast<DWORD>(std::strlen(word)),
              &written, nullptr);
}

// Opens for reading only, with the sharing the parent chose, which decides what other opens, a
// save's among them, may do meanwhile. Exit code 2 means the open failed; then "held" is never
// sent and Holder::Held stays false.
int HoldFile(DWORD share, const wchar_t* path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    Answer("held");
    WaitForInput();
    CloseHandle(file);
    return 0;
}

// Saves of the tool take turns by an exclusive lock on this byte of the file; a process that holds
// it, as a save does, makes the others wait.
int HoldLock(const wchar_t* path) {
    // Full sharing keeps the open itself from blocking anything; only the byte lock below stands
    // in a save's way.
    HANDLE file =
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    OVERLAPPED at{};
    at.OffsetHigh = 0x40000000;  // byte 2^62
    // With LOCKFILE_FAIL_IMMEDIATELY the child exits with 2 instead of waiting when the lock is
    // already held. Windows allows locking a range past the end of a file, so this byte does not
    // cover the file's content.
    if (file == INVALID_HANDLE_VALUE ||
        !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return 2;
    Answer("held");
    WaitForInput();
    UnlockFileEx(file, 0, 1, 0, &at);
    CloseHandle(file);
    return 0;
}

// Appends the lines "NAME 0" to "NAME <count - 1>", one save each, once it is told to start.
int AppendLines(const std::string& path, const std::string& name, int count) {
    // "ready" tells the parent the process is up; both children report it before either is told to
    // start, so their saves overlap.
    Answer("ready");
    char go;
    DWORD got = 0;
    // Exit code 2 if the input ends or fails before the start byte arrives.
    if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), &go, 1, &got, nullptr) || got != 1) return 2;
    for (int i = 0; i < count; ++i) {
        const ConfigFileSave save =
            AppendToConfigFile(path, name + " " + std::to_string(i) + "\r\n");
        // The first failed save ends the process with code 1; its reason goes to standard error,
        // which is the parent's, so it shows in the test output.
        if (!save.saved) {
            std::fprintf(stderr, "%s %d: %s\n", name.c_str(), i, save.reason.c_str());
            return 1;
        }
    }
    return 0;
}

// The lines of text, without their CR LF.
std::vector<std::string> Lines(const std::string& text) {
    // Splits on CR LF only; a last piece without CR LF is still a line, and an empty text gives
    // none. "a 0\r\nb 0\r\n" gives {"a 0", "b 0"}.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        // With no CR LF left, end is npos and substr takes the rest of the text; at then jumps to
        // the end to stop.
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

// INVALID_FILE_ATTRIBUTES on failure, so a missing file fails any comparison with a case's
// attributes.
DWORD Attributes(const std::string& path) {
    return GetFileAttributesW(Wide(path).c_str());
}

// Each case prepares the file, its attributes and any process holding it, records the tree, then
// appends kBlock. A refused save must carry the system's text for the expected error and leave the
// tree unchanged. A saved one must give the expected bytes, keep the attributes and leave no extra
// entry.
TEST_F(ConfigFileTest, SavesUnderWindowsSemantics) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    struct Case {
        const char* name;
        std::string file;
        std::optional<std::string> old;  // nullopt: the file does not exist yet
        DWORD attributes = 0;            // set on the old file
        std::optional<DWORD> heldWith;   // sharing of another process that holds the file open
        DWORD error = 0;                 // the save is refused with the system's text for it
    };
    // Files are not removed between cases and all share one folder, so each case has its own name,
    // and entry counts start from the tree recorded in that case.
    const Case cases[] = {
        {"new file", "new.rc", std::nullopt},
        {"existing file", "theme.rc", "a\nb\r\n"},
        {"hidden file keeps its attributes", "hidden.rc", "a\r\n",
         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
        {"read-only file", "locked.rc", "a\r\n", FILE_ATTRIBUTE_READONLY, std::nullopt,
         ERROR_ACCESS_DENIED},
        // An editor that lets others read but not write: the save is refused, not forced.
        {"held open for reading only", "held.rc", "a\r\n", 0, FILE_SHARE_READ,
         ERROR_SHARING_VIOLATION},
        // A reader that lets others write but not replace the file: it is written in place.
        {"held open without delete sharing", "shared.rc", "a\nb", 0,
         FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"held open with full sharing", "open.rc", "a\r\n", 0, kShareAll},
        {"non-ASCII name", "Grüße – テーマ ✓.rc", "ä\n"},
        {"non-ASCII new file", "Ünïcødé новый.rc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.file);
        if (c.old) Write(path, *c.old);
        // SetFileAttributesW sets the whole set, and the check after the save compares the whole
        // value, so hidden and archive must both survive.
        if (c.attributes) ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), c.attributes));
        std::optional<Holder> holder;
        if (c.heldWith) {
            holder.emplace(path, *c.heldWith);
            ASSERT_TRUE(holder->Held());
        }
        // Recorded after all setup, so a comparison sees only what the save itself changed.
        const auto before = Tree();

        const ConfigFileSave save = AppendToConfigFile(path, kBlock);
        if (c.error != 0) {
            EXPECT_FALSE(save.saved);
            EXPECT_NE(save.reason.find(SystemText(c.error)), std::string::npos) << save.reason;
            EXPECT_EQ(Tree(), before);
        } else {
            EXPECT_TRUE(save.saved) << save.reason;
            // Built as the save is expected to write: a CR before every LF that lacks one, then CR
            // LF after a last line without one; "a\nb\r\n" becomes "a\r\nb\r\n".
            std::string expected = c.old.value_or("");
            // The search resumes two bytes on, past the LF, which moved one place right when a CR
            // went in before it.
            for (std::size_t lf = expected.find('\n'); lf != std::string::npos;
                 lf = expected.find('\n', lf + 2))
                if (lf == 0 || expected[lf - 1] != '\r') expected.insert(lf, "\r");
            if (!expected.empty() && !expected.ends_with('\n')) expected += "\r\n";
            EXPECT_EQ(Read(path), expected + kBlock);
            if (c.attributes) EXPECT_EQ(Attributes(path), c.attributes);
            // A save that creates the file adds exactly one entry; any other save leaves the count
            // as it was.
            EXPECT_EQ(EntriesIn(root), before.size() + (c.old ? 0 : 1))
                << "a temporary file was left behind";
        }
        // The holder is stopped and the attributes cleared before the next case, so no file stays
        // held or read-only after its own case.
        holder.reset();
        SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    // The non-ASCII names are there as given, not in some code page's guess at them.
    EXPECT_TRUE(fs::exists(Native(Path("Grüße – テーマ ✓.rc"))));
    EXPECT_TRUE(fs::exists(Native(Path("Ünïcødé новый.rc"))));
}

// A missing parent folder and a path that names a folder must both be refused with the system's
// text for the error, and nothing may be created.
TEST_F(ConfigFileTest, AFileThatCannotBeSavedGivesTheSystemsReason) {
    fs::create_directory(Native(Path("folder.rc")));
    const struct {
        const char* name;
        std::string path;
        DWORD error;
    } cases[] = {
        {"folder missing", Path("missing/theme.rc"), ERROR_PATH_NOT_FOUND},
        {"path is a folder", Path("folder.rc"), ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Tree();
        const ConfigFileSave save = AppendToConfigFile(c.path, kBlock);
        EXPECT_FALSE(save.saved);
        EXPECT_NE(save.reason.find(SystemText(c.error)), std::string::npos) << save.reason;
        EXPECT_EQ(Tree(), before);
    }
}

// Unlike an append, no CR is added, no line end is added, and a NUL or trailing CR is kept. The
// held cases have the content written into a file that may not be replaced: longer, shorter, or
// differing from the first byte on.
TEST_F(ConfigFileTest, ReplaceFileContentWritesTheBytesAsGiven) {
    // A reader that lets others write but not replace the file: the content is written into it.
    constexpr DWORD kNoDeleteSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
    const struct {
        const char* name;
        std::string file;
        std::optional<std::string> old;  // nullopt: the file does not exist yet
        std::string content;
        std::optional<DWORD> heldWith;
    } cases[] = {
        {"new file", "new.rc", std::nullopt, "a\nb"},
        {"LF stays LF, no line end added", "theme.rc", "a\r\nb\r\n", "a\nb"},
        {"shorter", "short.rc", "abcdef\r\n", "abc"},
        {"empty", "empty.rc", "abc", ""},
        {"bytes after a NUL", "zero.rc", Bytes("a\0b"), Bytes("a\0c\r")},
        {"written into, longer", "held.rc", "same start, old end", "same start, new longer end\n",
         kNoDeleteSharing},
        {"written into, shorter", "held-short.rc", "same start, old end", "same", kNoDeleteSharing},
        {"written into, first byte differs", "held-first.rc", "abc", "xbc", kNoDeleteSharing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.file);
        if (c.old) Write(path, *c.old);
        std::optional<Holder> holder;
        if (c.heldWith) {
            holder.emplace(path, *c.heldWith);
            ASSERT_TRUE(holder->Held());
        }
        // Counted after the holder has the file open; a new file is the only entry a save may add.
        const std::size_t entries = EntriesIn(root);

        const ConfigFileSave save = ReplaceFileContent(path, c.content);
        EXPECT_TRUE(save.saved) << save.reason;
        EXPECT_EQ(Read(path), c.content);
        EXPECT_EQ(EntriesIn(root), entries + (c.old ? 0 : 1)) << "a temporary file was left behind";
    }
}

// Two child processes each make kSaves appends at the same time. A save that read the file while
// the other was writing would show up as a missing, doubled or misplaced line.
TEST_F(ConfigFileTest, SavesFromTwoProcessesAtOnceTakeTurns) {
    constexpr int kSaves = 20;
    const struct {
        const char* name;
        std::optional<std::string> old;
        std::optional<DWORD> heldWith;
    } cases[] = {
        {"the first of them creates the file", std::nullopt},
        {"each replaces the file", "start\r\n"},
        // Each save writes into the file, as a reader keeps it from being replaced.
        {"each writes into the file", "start\r\n", FILE_SHARE_READ | FILE_SHARE_WRITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own file, named after it, so it starts from its own old content or
        // from no file at all.
        const std::string path = Path(std::string(c.name) + ".rc");
        if (c.old) Write(path, *c.old);
        std::optional<Holder> holder;
        if (c.heldWith) {
            holder.emplace(path, *c.heldWith);
            ASSERT_TRUE(holder->Held());
        }
        // Taken before the children start: without an old file the first save adds one entry, and
        // any temporary file or copy must be gone once both are done.
        const std::size_t entries = EntriesIn(root) + (c.old ? 0 : 1);
        const auto appender = [&](const wchar_t* name) {
            return L"--append \"" + Wide(path) + L"\" " + name + L" " + std::to_wstring(kSaves);
        };
        // Both children report "ready" before either gets its start byte, so neither has saved
        // before the other is running.
        Child a(appender(L"a")), b(appender(L"b"));
        ASSERT_TRUE(a.Says("ready"));
        ASSERT_TRUE(b.Says("ready"));
        a.Send('g');
        b.Send('g');
        // Wait closes each child's input and returns its exit code; 0 means all of that child's
        // appends were saved.
        EXPECT_EQ(a.Wait(), 0u);
        EXPECT_EQ(b.Wait(), 0u);

        // Every line is there once, and each process's in the order it saved them.
        const std::vector<std::string> lines = Lines(Read(path).value_or(""));
        // With kSaves at 20 that is 40 lines from the children, plus "start" when the file
        // existed.
        EXPECT_EQ(lines.size(), 2 * kSaves + (c.old ? 1 : 0));
        // name is a std::string copy of each literal, so name + " " builds a string.
        for (const std::string name : {"a", "b"}) {
            std::vector<std::string> own, expected;
            for (const std::string& line : lines)
                if (line.starts_with(name + " ")) own.push_back(line);
            for (int i = 0; i < kSaves; ++i) expected.push_back(name + " " + std::to_string(i));
            EXPECT_EQ(own, expected) << name;
        }
        EXPECT_EQ(EntriesIn(root), entries) << "a temporary file or copy was left behind";
    }
}

// The wait for the save lock is cut to 300 ms while a child holds the lock byte. Both an append
// and a replace must wait at least that long, fail with the file untouched and a reason naming the
// wait, and return within 5 s.
TEST_F(ConfigFileTest, ASaveGivesUpWhenAnotherHoldsTheFileTooLong) {
    using namespace std::chrono_literals;
    const std::string path = Path("theme.rc");
    Write(path, "a\r\n");
    SetSaveLockWait(300ms);
    // Registered before the child starts, so the 20 s wait is put back even if an ASSERT below
    // ends the test early.
    cleanups.push_back([] { SetSaveLockWait(20s); });
    {
        // The block ends the locker's life; its input is closed, so it unlocks and exits before
        // the last append is expected to succeed.
        Child locker(L"--lock \"" + Wide(path) + L"\"");
        ASSERT_TRUE(locker.Says("held"));
        const auto before = Tree();
        for (const bool append : {true, false}) {
            SCOPED_TRACE(append ? "append" : "replace");
            const auto start = std::chrono::steady_clock::now();
            const ConfigFileSave save =
                append ? AppendToConfigFile(path, kBlock) : ReplaceFileContent(path, "b\r\n");
            const auto waited = std::chrono::steady_clock::now() - start;
            EXPECT_FALSE(save.saved);
            EXPECT_TRUE(save.untouched);
            EXPECT_EQ(save.reason,
                      "The file is being saved by another program: it stayed locked for 300 "
                      "milliseconds");
            EXPECT_GE(waited, 300ms);
            // The upper bound shows the save stopped near the 300 ms it was given, far short of
            // the 20 s otherwise set.
            EXPECT_LT(waited, 5s);
            EXPECT_EQ(Tree(), before);
        }
    }
    // Once the other has let go, the save goes through.
    const ConfigFileSave save = AppendToConfigFile(path, kBlock);
    EXPECT_TRUE(save.saved) << save.reason;
    EXPECT_EQ(Read(path), "a\r\n" + kBlock);
}

// Each case writes the same old text, removes byte ranges and inserts "New 1\r\n". Bytes outside
// the ranges come through unchanged, with no line ends added, except when nothing is removed: the
// edit then appends as AppendToConfigFile does.
TEST_F(ConfigFileTest, AnEditReplacesLinesAndKeepsEveryOtherByte) {
    // Line ends of every kind, a lone CR and a byte that is not UTF-8 stay as they are.
    const std::string old = "; mine\nOld 1\r\nKeep\r\x80\nOld 2\nTail";
    // {first, 7} covers "Old 1\r\n" and {second, 6} covers "Old 2\n", each with its own line end;
    // {tail, 4} covers "Tail", which has none.
    const std::size_t first = old.find("Old 1"), second = old.find("Old 2"),
                      tail = old.find("Tail");
    // The block takes the first range's place, and the second range is simply dropped.
    const std::string replaced = "; mine\nNew 1\r\nKeep\r\x80\nTail";
    const struct {
        const char* name;
        std::vector<ByteRange> remove;
        std::string expected;
        bool held = false;  // by a reader that keeps the file from being replaced: written in place
    } cases[] = {
        {"two lines, the block where the first stood", {{first, 7}, {second, 6}}, replaced},
        {"written in place", {{first, 7}, {second, 6}}, replaced, true},
        {"the last line, up to the end",
         {{tail, 4}},
         "; mine\nOld 1\r\nKeep\r\x80\nOld 2\nNew 1\r\n"},
        {"no line to replace: appended as a save appends",
         {},
         "; mine\r\nOld 1\r\nKeep\r\x80\r\nOld 2\r\nTail\r\nNew 1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(std::string(c.held ? "held" : "theme") + ".rc");
        Write(path, old);
        std::optional<Holder> holder;
        if (c.held) {
            holder.emplace(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
            ASSERT_TRUE(holder->Held());
        }
        const std::size_t entries = EntriesIn(root);
        // The stamp is taken right before the edit, so it matches and only the ranges decide the
        // result.
        const ConfigFileSave save = EditConfigFile(path, c.remove, "New 1\r\n", StampOf(path));
        EXPECT_TRUE(save.saved) << save.reason;
        EXPECT_EQ(Read(path), c.expected);
        EXPECT_EQ(EntriesIn(root), entries) << "a temporary file or copy was left behind";
    }
    // A file missing when it was read is created.
    const std::string created = Path("new.rc");
    // A stamp of a missing file lets the edit create it; the block's LF becomes CR LF.
    const ConfigFileSave save = EditConfigFile(created, {}, "New 1\n", StampOf(created));
    EXPECT_TRUE(save.saved) << save.reason;
    EXPECT_EQ(Read(created), "New 1\r\n");
}

// A stamp taken when the file was read must still match at save time. Growth, creation, removal
// and a different file with the same size and last-write time must all be refused, with the file
// untouched. Then ranges that do not fit are refused, with nothing changed either way.
TEST_F(ConfigFileTest, AnEditIsRefusedWhenTheFileChangedOrTheLinesDoNotFit) {
    const std::string old = "; mine\nOld 1\r\nKeep\nOld 2\n";
    const std::size_t first = old.find("Old 1"), second = old.find("Old 2");
    const std::string path = Path("theme.rc"), missing = Path("missing.rc");
    Write(path, old);
    const FileStamp read = StampOf(path), readMissing = StampOf(missing);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read.size, old.size());
    EXPECT_FALSE(readMissing.exists);

    // Written after the stamps were taken: path gains a line and missing now exists, so both
    // stamps are stale.
    Write(path, old + "Added by hand\n");
    Write(missing, "x\n");
    const std::string gone = Path("gone.rc");
    Write(gone, old);
    const FileStamp goneRead = StampOf(gone);
    // gone keeps a stamp of a file that no longer exists.
    fs::remove(Native(gone));
    // Another file in its place, as a save leaves it, with the same size and last-write time.
    const std::string other = Path("other.rc");
    Write(other, old);
    const FileStamp otherRead = StampOf(other);
    // The replace puts new content with the same bytes in other's place. Its last-write time is
    // then set back to the stamped one, so size and time match, and the edit must still see a
    // different file.
    ASSERT_TRUE(ReplaceFileContent(other, old).saved);
    HANDLE file = CreateFileW(Wide(other).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                              0, nullptr);
    // The test takes FileStamp::modified as a 64-bit FILETIME count and splits it into its low and
    // high 32 bits.
    const auto modified = static_cast<std::uint64_t>(otherRead.modified);
    const FILETIME then{static_cast<DWORD>(modified), static_cast<DWORD>(modified >> 32)};
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &then));
    CloseHandle(file);
    const FileStamp otherNow = StampOf(other);
    ASSERT_EQ(otherNow.size, otherRead.size);
    ASSERT_EQ(otherNow.modified, otherRead.modified);
    const auto before = Tree();
    const struct {
        const char* name;
        std::string path;
        FileStamp read;
        std::vector<ByteRange> remove;
    } changed[] = {
        {"changed by hand", path, read, {{first, 7}}},
        {"changed by hand, nothing to replace", path, read, {}},
        {"created since it was read missing", missing, readMissing, {}},
        {"removed since it was read", gone, goneRead, {}},
        {"another file in its place", other, otherRead, {{first, 7}}},
    };
    for (const auto& c : changed) {
        SCOPED_TRACE(c.name);
        const ConfigFileSave save = EditConfigFile(c.path, c.remove, "New 1\r\n", c.read);
        EXPECT_FALSE(save.saved);
        EXPECT_TRUE(save.untouched);
        EXPECT_EQ(save.reason,
                  "The file was changed after it was read; read it again to see the change");
    }
    // None of the refused edits may change any file.
    EXPECT_EQ(Tree(), before);

    // size includes the hand-added line. Each misfit below gets a fresh stamp, so only its ranges
    // can be why it is refused.
    const std::uint64_t size = StampOf(path).size;
    // Ranges must be in increasing order, not overlap, be non-empty and end within the file.
    // {first, size} ends past the end because first is above 0. {~0, 2} would wrap to 1 if offset
    // and length were added unchecked.
    const struct {
        const char* name;
        std::vector<ByteRange> remove;
    } misfits[] = {
        {"out of order", {{second, 6}, {first, 7}}},
        {"overlapping", {{first, 7}, {first + 6, 2}}},
        {"empty", {{first, 0}}},
        {"past the end", {{first, size}}},
        {"after the end", {{size, 1}}},
        {"past the end once the offset wraps around", {{~std::uint64_t{0}, 2}}},
    };
    for (const auto& c : misfits) {
        SCOPED_TRACE(c.name);
        const ConfigFileSave save = EditConfigFile(path, c.remove, "New 1\r\n", StampOf(path));
        EXPECT_FALSE(save.saved);
        EXPECT_EQ(save.reason, "The lines to replace do not fit the file as it was read");
    }
    EXPECT_EQ(Tree(), before);
}

// The name of a complete copy of new content for the file at path, as a save that writes into the
// file leaves it beside it: the file's index in hex, then something unique.
std::string CopyName(const std::string& path, const std::string& unique) {
    // The index is read through a handle opened with full sharing, so it does not conflict with
    // any open the test holds.
    HANDLE file = CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    // The index's two 32-bit halves are printed high then low as 16 hex digits, which with the
    // terminating NUL fill 17 bytes.
    char index[17];
    std::snprintf(index, sizeof index, "%08lx%08lx",
                  static_cast<unsigned long>(info.nFileIndexHigh),
                  static_cast<unsigned long>(info.nFileIndexLow));
    return ".corvid-save-" + std::string(index) + "-" + unique + ".tmp";
}

// Sets the file's last-write time to ago before now.
void SetLastWrite(const std::string& path, std::chrono::seconds ago) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
    // FILETIME counts 100-nanosecond units, so one second is 10,000,000 of them and an hour
    // 36,000,000,000.
    time.QuadPart -= static_cast<ULONGLONG>(ago.count()) * 10'000'000;
    const FILETIME then{time.LowPart, time.HighPart};
    HANDLE file = CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    SetFileTime(file, nullptr, nullptr, &then);
    CloseHandle(file);
}

// A copy named for the file, as an interrupted save leaves it, is listed by FindInterruptedSaves
// and makes both append and replace refuse. FinishInterruptedSave and DiscardInterruptedSave
// refuse any other path. Finishing puts the copy's content in the file and removes the copy, after
// which saves go through again.
TEST_F(ConfigFileTest, ACopyLeftByAnInterruptedSaveStopsTheNextUntilItIsFinished) {
    using namespace std::chrono_literals;
    const std::string path = Path("theme.rc");
    Write(path, "a\r\nhalf-written old end\r\n");
    const std::string copy = Path(CopyName(path, "1"));
    Write(copy, "a\r\nnew\r\n");
    // The file is dated an hour back and the copy is written now, so fileChanged is not after
    // saved.
    SetLastWrite(path, 1h);
    // Neither a copy for another file nor a copy still being written is this file's.
    Write(Path("other.rc"), "a\r\n");
    const std::string otherCopy = Path(CopyName(Path("other.rc"), "1"));
    Write(otherCopy, "b\r\n");
    // This name has the temporary form, not the copy form with the file's index, so it is not
    // listed.
    const std::string unfinished = Path(".corvid-temp-00000001.tmp");
    Write(unfinished, "c\r\n");

    const std::vector<InterruptedSave> found = FindInterruptedSaves(path);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].copy, copy);
    EXPECT_LE(found[0].fileChanged, found[0].saved);

    const auto before = Tree();
    for (const bool append : {true, false}) {
        SCOPED_TRACE(append ? "append" : "replace");
        const ConfigFileSave save =
            append ? AppendToConfigFile(path, kBlock) : ReplaceFileContent(path, "x");
        EXPECT_FALSE(save.saved);
        EXPECT_TRUE(save.untouched);
        EXPECT_TRUE(save.interrupted);
        EXPECT_EQ(save.copy, copy);
        EXPECT_EQ(save.reason,
                  "An earlier save into this file was interrupted; its complete new content is "
                  "in " +
                      copy);
    }
    // Each wrong path is refused by both calls, and the tree must still match afterwards.
    for (const std::string& wrong : {otherCopy, unfinished, path, Path("missing.tmp")}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(FinishInterruptedSave(path, wrong).saved);
        EXPECT_FALSE(DiscardInterruptedSave(path, wrong).saved);
    }
    EXPECT_EQ(Tree(), before);

    const ConfigFileSave finished = FinishInterruptedSave(path, copy);
    EXPECT_TRUE(finished.saved) << finished.reason;
    EXPECT_EQ(Read(path), "a\r\nnew\r\n");
    EXPECT_FALSE(Read(copy));
    EXPECT_TRUE(FindInterruptedSaves(path).empty());
    const ConfigFileSave save = AppendToConfigFile(path, kBlock);
    EXPECT_TRUE(save.saved) << save.reason;
    EXPECT_EQ(Read(path), "a\r\nnew\r\n" + kBlock);
}

// The copies are dated 3 h and 1 h ago, and the file 2 h ago. The list comes oldest first.
// fileChanged after saved marks the older copy as written before the file's last change.
TEST_F(ConfigFileTest, InterruptedSavesAreListedOldestFirstAndCanBeDiscarded) {
    using namespace std::chrono_literals;
    const std::string path = Path("theme.rc");
    Write(path, "a\r\n");
    // The older copy gets the unique part "2" and the newer one "1", so sorting by name would give
    // the reverse of the expected order.
    const std::string older = Path(CopyName(path, "2")), newer = Path(CopyName(path, "1"));
    Write(older, "older\r\n");
    Write(newer, "newer\r\n");
    SetLastWrite(older, 3h);
    SetLastWrite(path, 2h);  // changed after the older copy was written, not after the newer one
    SetLastWrite(newer, 1h);

    std::vector<InterruptedSave> found = FindInterruptedSaves(path);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].copy, older);
    EXPECT_GT(found[0].fileChanged, found[0].saved);
    EXPECT_EQ(found[1].copy, newer);
    EXPECT_LE(found[1].fileChanged, found[1].saved);
    // Truncating to whole minutes lets 180 and 60 match exactly, as long as less than a minute
    // passes between dating the files and this check.
    const auto ago = [](const InterruptedSave& copy) {
        return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::system_clock::now() -
                                                                copy.saved);
    };
    EXPECT_EQ(ago(found[0]), 180min);
    EXPECT_EQ(ago(found[1]), 60min);

    for (const std::string& copy : {older, newer}) {
        const ConfigFileSave discarded = DiscardInterruptedSave(path, copy);
        EXPECT_TRUE(discarded.saved) << discarded.reason;
        EXPECT_FALSE(Read(copy));
    }
    EXPECT_TRUE(FindInterruptedSaves(path).empty());
    EXPECT_EQ(Read(path), "a\r\n");
    // With both copies gone the file is left as it was, and an append goes through.
    EXPECT_TRUE(AppendToConfigFile(path, kBlock).saved);
}

}  // namespace

// The test program is also the other processes of the tests above.
int main(int argc, char** argv) {
    // Arguments are read from the wide command line so non-ASCII paths reach the child as given;
    // argv holds them in the ANSI code page.
    int wideCount = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount);
    // Counts include the program itself: 4 is "--hold", the sharing and the path. Any other
    // command line runs the tests.
    if (wideCount == 4 && std::wcscmp(wide[1], L"--hold") == 0)
        return HoldFile(static_cast<DWORD>(std::wcstoul(wide[2], nullptr, 10)), wide[3]);
    if (wideCount == 3 && std::wcscmp(wide[1], L"--lock") == 0) return HoldLock(wide[2]);
    if (wideCount == 5 && std::wcscmp(wide[1], L"--append") == 0)
        return AppendLines(Utf8(fs::path(wide[2])), Utf8(fs::path(wide[3])),
                           static_cast<int>(std::wcstol(wide[4], nullptr, 10)));
    ::testing::InitGoogleTest(&argc, argv);
    // Only a run with no child arguments reaches the test framework; a child exits with its own
    // code before it.
    return RUN_ALL_TESTS();
}
