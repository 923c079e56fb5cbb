// Saving under Windows semantics: attributes, read-only files, files other programs hold open,
// names outside ASCII. Runs on Windows, or under Wine.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "document/ConfigFile.h"
#include "tests/document/ConfigFileFixture.h"

namespace {

std::wstring Wide(const std::string& text) {
    return Native(text).wstring();
}

std::string SystemText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer, length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
        text.pop_back();
    return Utf8(fs::path(text));
}

// Another process that opens a file with the given sharing and keeps it open until it is
// stopped, as an editor or the module reading its configuration would.
class Holder {
  public:
    Holder(const std::string& path, DWORD share) {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring command = L"\"" + std::wstring(self) + L"\" --hold " + std::to_wstring(share) +
                               L" \"" + Wide(path) + L"\"";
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
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &start, &process_);
        CloseHandle(childIn);
        CloseHandle(childOut);
        // The child says "held" once the file is open.
        char answer[8] = {};
        DWORD got = 0;
        if (started_) ReadFile(fromChild_, answer, 4, &got, nullptr);
        held_ = std::strncmp(answer, "held", 4) == 0;
    }
    ~Holder() {
        CloseHandle(toChild_);  // the child ends when its input ends
        if (started_) {
            WaitForSingleObject(process_.hProcess, 10000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        CloseHandle(fromChild_);
    }
    bool Held() const { return held_; }

  private:
    HANDLE toChild_ = nullptr, fromChild_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false, held_ = false;
};

int HoldFile(DWORD share, const wchar_t* path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "held", 4, &written, nullptr);
    char byte;
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got > 0) {
    }
    CloseHandle(file);
    return 0;
}

DWORD Attributes(const std::string& path) {
    return GetFileAttributesW(Wide(path).c_str());
}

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
        if (c.attributes) ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), c.attributes));
        std::optional<Holder> holder;
        if (c.heldWith) {
            holder.emplace(path, *c.heldWith);
            ASSERT_TRUE(holder->Held());
        }
        const auto before = Tree();

        const ConfigFileSave save = AppendToConfigFile(path, kBlock);
        if (c.error != 0) {
            EXPECT_FALSE(save.saved);
            EXPECT_NE(save.reason.find(SystemText(c.error)), std::string::npos) << save.reason;
            EXPECT_EQ(Tree(), before);
        } else {
            EXPECT_TRUE(save.saved) << save.reason;
            std::string expected = c.old.value_or("");
            for (std::size_t lf = expected.find('\n'); lf != std::string::npos;
                 lf = expected.find('\n', lf + 2))
                if (lf == 0 || expected[lf - 1] != '\r') expected.insert(lf, "\r");
            if (!expected.empty() && !expected.ends_with('\n')) expected += "\r\n";
            EXPECT_EQ(Read(path), expected + kBlock);
            if (c.attributes) EXPECT_EQ(Attributes(path), c.attributes);
            EXPECT_EQ(EntriesIn(root), before.size() + (c.old ? 0 : 1))
                << "a temporary file was left behind";
        }
        holder.reset();
        SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    // The non-ASCII names are there as given, not in some code page's guess at them.
    EXPECT_TRUE(fs::exists(Native(Path("Grüße – テーマ ✓.rc"))));
    EXPECT_TRUE(fs::exists(Native(Path("Ünïcødé новый.rc"))));
}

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

}  // namespace

// The test program is also the holder process of the tests above.
int main(int argc, char** argv) {
    int wideCount = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount);
    if (wideCount == 4 && std::wcscmp(wide[1], L"--hold") == 0)
        return HoldFile(static_cast<DWORD>(std::wcstoul(wide[2], nullptr, 10)), wide[3]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
