// Saves beside other writers on POSIX: two saves of the tool at once, another program appending
// meanwhile, the lock, and the copies an interrupted save into a file leaves.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <set>

#include "document/ConfigFile.h"
#include "tests/document/ConfigFileFixture.h"

namespace {

// Adds to the shared config-file fixture the reset of the two save hooks these tests change, a way
// to name a save's leftover copy from the file's inode, and a splitter for CRLF lines.
class SaveTogetherTest : public ConfigFileTest {
  protected:
    // Sets the change-check hook back to none and the lock wait to 20 seconds before the base
    // teardown, so a test that shortened the wait or installed AppendOutsideLine does not pass it
    // on to the next test.
    void TearDown() override {
        SetBeforeChangeCheck(nullptr);
        SetSaveLockWait(std::chrono::seconds(20));
        ConfigFileTest::TearDown();
    }

    static ino_t Inode(const std::string& path) {
        struct stat st {};
        // The result of stat is not checked: if it fails, the zero-initialised struct makes the
        // inode 0.
        stat(path.c_str(), &st);
        return st.st_ino;
    }

    // Copies the save leaves beside the file, as the next save looks for them.
    std::string CopyNameFor(const std::string& path, const char* suffix) const {
        char hex[32];
        // The inode goes in as lowercase hex without leading zeros, so an inode of 4660 with
        // suffix "abc123" gives ".corvid-save-1234-abc123". Thirty-two bytes hold the 16 digits of
        // any 64-bit value. Because the name carries the inode, a copy is found by way of either
        // hard link to the file.
        std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(Inode(path)));
        return Path(std::string(".corvid-save-") + hex + "-" + suffix);
    }

    // Splits on CRLF only. Text after the last CRLF is dropped, and a lone LF stays inside its
    // line: "a\r\nb\nc" gives just {"a"}.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
};

// Children that each save their own blocks into one file, all at once.
void SaveAtOnce(const std::string& path, int children, int saves) {
    // Each child makes its saves one after another while the other children make theirs. The
    // parent then waits for every child and fails the test on a non-zero or abnormal exit. Block
    // names are unique across children: the fourth save of child 2 writes "Block2_3 1".
    std::vector<pid_t> pids;
    for (int child = 0; child < children; ++child) {
        const pid_t pid = fork();
        if (pid == 0) {
            bool all = true;
            // The save call comes before "&& all", so every save still runs after one has failed.
            // With the operands the other way round, the short circuit would skip the rest.
            for (int i = 0; i < saves; ++i)
                all = AppendToConfigFile(path, "Block" + std::to_string(child) + "_" +
                                                   std::to_string(i) + " 1\r\n")
                          .saved &&
                      all;
            // _exit ends the child without atexit handlers or stdio flushing, so the copied test
            // process does not go on to run the rest of the test.
            _exit(all ? 0 : 1);
        }
        pids.push_back(pid);
    }
    for (const pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save reported failure";
    }
}

// Three children with fifteen saves each must leave exactly 45 block lines, each one once, after
// the untouched old lines. This is run both for a file replaced by a rename and for one written in
// place through a second hard link.
TEST_F(SaveTogetherTest, SavesAtTheSameMomentTakeTurnsAndLoseNothing) {
    constexpr int kChildren = 3, kSaves = 15;
    // Twenty thousand lines make each save take long enough for the saves of different children to
    // overlap.
    const std::string old = Repeat("UserLine 1\r\n", 20000);  // a save takes a moment
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "hard-linked: written in place" : "replaced by a rename");
        const std::string path = Path("theme.rc");
        fs::remove(path);
        fs::remove(Path("link.rc"));
        Write(path, old);
        if (linked) fs::create_hard_link(path, Path("link.rc"));
        SaveAtOnce(path, kChildren, kSaves);

        const std::string saved = *Read(path);
        ASSERT_TRUE(saved.starts_with(old)) << "the user's lines were changed";
        std::multiset<std::string> blocks;
        // A multiset keeps duplicates, so a block written twice shows a count of 2 below instead
        // of hiding behind the set.
        for (const std::string& line : Lines(saved.substr(old.size()))) blocks.insert(line);
        for (int child = 0; child < kChildren; ++child)
            for (int i = 0; i < kSaves; ++i) {
                const std::string block =
                    "Block" + std::to_string(child) + "_" + std::to_string(i) + " 1";
                EXPECT_EQ(blocks.count(block), 1u) << block;
            }
        // The total catches lines that are not any child's block, which the per-block counts alone
        // would miss.
        EXPECT_EQ(blocks.size(), std::size_t(kChildren * kSaves));
        if (linked) EXPECT_EQ(Read(Path("link.rc")), saved);
        // Only the file, plus the link when there is one, may be left in the folder.
        EXPECT_EQ(EntriesIn(root), linked ? 2u : 1u) << "a temporary file was left behind";
    }
}

// Another program appends a line each time the save is about to check for changes.
std::atomic<int> outsideLines{0};
// How many outside lines the hook may still add in the current case. It is global like the
// counter, so each case sets both again.
int outsideLimit = 0;
void AppendOutsideLine(const std::string& path) {
    if (outsideLines >= outsideLimit) return;
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return;
    const std::string line = "Outside" + std::to_string(outsideLines++) + " 1\n";
    (void)!write(fd, line.data(), line.size());
    close(fd);
}

// With one outside change, the save starts over and keeps that line. With a change before every
// check, it gives up. How many lines were appended is read back from outsideLines afterwards,
// because the number of attempts the save makes before it gives up is not fixed here.
TEST_F(SaveTogetherTest, ALineAnotherProgramAppendsDuringTheSaveIsKept) {
    const struct {
        const char* name;
        bool linked;
        int outside;  // lines appended, one per attempt
        bool saved;
    } cases[] = {
        {"one change: the save starts again from it", false, 1, true},
        {"one change, in place", true, 1, true},
        {"a file that keeps changing: the save gives up", false, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("theme.rc");
        fs::remove(path);
        fs::remove(Path("link.rc"));
        Write(path, "a\r\n");
        if (c.linked) fs::create_hard_link(path, Path("link.rc"));
        outsideLines = 0;
        outsideLimit = c.outside;
        SetBeforeChangeCheck(AppendOutsideLine);
        const ConfigFileSave save = AppendToConfigFile(path, "Mine 1\r\n");
        // The hook is cleared at once, so later saves in the test find no outside writer.
        SetBeforeChangeCheck(nullptr);

        EXPECT_EQ(save.saved, c.saved) << save.reason;
        std::string expected = "a\r\n";
        // When the save succeeded, it rewrote the outside lines with CRLF and put its own block
        // after them, giving "a\r\nOutside0 1\r\nMine 1\r\n" for one change. When it gave up, the
        // lines stay as appended, with LF.
        for (int i = 0; i < outsideLines; ++i)
            expected += "Outside" + std::to_string(i) + (c.saved ? " 1\r\n" : " 1\n");
        if (c.saved) {
            expected += "Mine 1\r\n";
        } else {
            EXPECT_EQ(save.reason, "The file kept changing while it was being saved");
            EXPECT_TRUE(save.untouched);
        }
        EXPECT_EQ(Read(path), expected);
        EXPECT_EQ(EntriesIn(root), c.linked ? 2u : 1u) << "a temporary file was left behind";
    }
}

// An exclusive flock on a separate descriptor stands in for another save holding the file. With a
// 100 ms wait, the save must give up, leave the file alone and name the wait in its reason.
TEST_F(SaveTogetherTest, ASaveThatWaitsTooLongForTheLockGivesUp) {
    const std::string path = Path("theme.rc");
    Write(path, "a\r\n");
    const int held = open(path.c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);  // as another save of the tool would
    SetSaveLockWait(std::chrono::milliseconds(100));
    const ConfigFileSave save = AppendToConfigFile(path, kBlock);
    // The lock is released before the checks, so the last save can take it and succeed.
    close(held);
    EXPECT_FALSE(save.saved);
    EXPECT_TRUE(save.untouched);
    EXPECT_EQ(save.reason,
              "The file is being saved by another program: it stayed locked for 100 milliseconds");
    EXPECT_EQ(Read(path), "a\r\n");
    EXPECT_TRUE(AppendToConfigFile(path, kBlock).saved);
}

// The copy takes its name from the file's inode, so it is found through link.rc too. The
// ".corvid-save-ffffff-xyz" file stands for another file's copy, as its own text says, and must be
// ignored and kept. The test covers a save that stops on the copy, finishing the copy, and
// discarding a second one.
TEST_F(SaveTogetherTest, ACopyLeftByAnInterruptedSaveIsOfferedFinishedOrDiscarded) {
    const std::string path = Path("theme.rc"), link = Path("link.rc");
    Write(path, "old\r\nhalf-writ");  // as a kill in the middle of writing into it leaves it
    fs::create_hard_link(path, link);
    const std::string copy = CopyNameFor(path, "abc123");
    Write(copy, "old\r\nhalf-written line\r\nnew 1\r\n");
    Write(Path(".corvid-save-ffffff-xyz"), "another file's copy");

    // The next save stops and names the copy; the file stays as it is.
    const ConfigFileSave stopped = AppendToConfigFile(path, kBlock);
    EXPECT_FALSE(stopped.saved);
    EXPECT_TRUE(stopped.interrupted);
    EXPECT_TRUE(stopped.untouched);
    EXPECT_EQ(stopped.copy, copy);
    EXPECT_NE(stopped.reason.find(copy), std::string::npos) << stopped.reason;
    EXPECT_EQ(Read(path), "old\r\nhalf-writ");
    // Replacing the content is refused as well while the copy is waiting.
    EXPECT_FALSE(ReplaceFileContent(path, "x").saved);

    const std::vector<InterruptedSave> found = FindInterruptedSaves(link);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].copy, copy);
    // Finishing is refused both for a copy that belongs to another file and for a path that is not
    // a copy name at all.
    EXPECT_FALSE(FinishInterruptedSave(path, Path(".corvid-save-ffffff-xyz")).saved);
    EXPECT_FALSE(FinishInterruptedSave(path, Path("link.rc")).saved);

    // Finishing writes the copy's bytes into the file itself, so the link shows them too, and then
    // removes the copy. After that, an ordinary save goes through.
    const ConfigFileSave finished = FinishInterruptedSave(path, copy);
    EXPECT_TRUE(finished.saved) << finished.reason;
    EXPECT_EQ(Read(path), "old\r\nhalf-written line\r\nnew 1\r\n");
    EXPECT_EQ(Read(link), Read(path)) << "the file kept its identity";
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(AppendToConfigFile(path, kBlock).saved);

    const std::string second = CopyNameFor(path, "def456");
    Write(second, "unwanted\r\n");
    const std::string before = *Read(path);
    // Discarding only removes the copy: the file keeps the bytes it had just before.
    EXPECT_TRUE(DiscardInterruptedSave(path, second).saved);
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(Read(path), before);
    EXPECT_TRUE(FindInterruptedSaves(path).empty());
    EXPECT_TRUE(fs::exists(Path(".corvid-save-ffffff-xyz"))) << "another file's copy stays";
}

// Unlike an append, the content is written byte for byte: LF stays LF, and a missing file is
// created. Written in place, a shorter content must cut off the old tail, and an empty content
// leaves an empty file.
TEST_F(SaveTogetherTest, ReplacingTheContentWritesItAsGiven) {
    const struct {
        const char* name;
        std::optional<std::string> old;
        bool linked;
        std::string content;
    } cases[] = {
        {"a new file", std::nullopt, false, "{\n  \"a\": 1\n}\n"},
        {"LF stays LF", "old\r\n", false, "one\ntwo"},
        {"in place, shorter than before", "shared start, long old tail\n", true, "shared start\n"},
        {"in place, longer", "shared\n", true, "shared\nand more\n"},
        {"empty content", "old\n", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("form.corvidform");
        fs::remove(path);
        fs::remove(Path("link"));
        if (c.old) Write(path, *c.old);
        if (c.linked) fs::create_hard_link(path, Path("link"));
        const ConfigFileSave save = ReplaceFileContent(path, c.content);
        EXPECT_TRUE(save.saved) << save.reason;
        EXPECT_EQ(Read(path), c.content);
        if (c.linked) EXPECT_EQ(Read(Path("link")), c.content);
        EXPECT_EQ(EntriesIn(root), c.linked ? 2u : 1u);
    }
}

// A blocking open of a FIFO with no process at the other end waits, so the reason has to come back
// without that wait. /dev/null is refused the same way.
TEST_F(SaveTogetherTest, APipeOrDeviceIsRefusedWithoutWaiting) {
    const std::string fifo = Path("pipe.rc");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& path : {fifo, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        const ConfigFileSave append = AppendToConfigFile(path, kBlock);
        EXPECT_EQ(append.reason, "The file cannot be opened: It is not a regular file");
        EXPECT_FALSE(ReplaceFileContent(path, "x").saved);
    }
}

// Each range is a start and a byte count: "Old 1\r\n" is 7 bytes and "Old 2\n" is 6. The new text
// takes the place of the first range and the second range is removed, while every other byte
// stays, including the lone CR and the 0x80. With no range, the text is appended as a save
// appends: every LF gets a CR, the unterminated "Tail" gets a CRLF, and the lone CR after "Keep"
// stays as it is.
TEST_F(SaveTogetherTest, AnEditReplacesLinesAndKeepsEveryOtherByte) {
    // Line ends of every kind, a lone CR and a byte that is not UTF-8 stay as they are.
    const std::string old = "; mine\nOld 1\r\nKeep\r\x80\nOld 2\nTail";
    const std::size_t first = old.find("Old 1"), second = old.find("Old 2");
    const struct {
        const char* name;
        bool linked;
        std::vector<ByteRange> remove;
        std::string expected;
    } cases[] = {
        {"two lines, the block where the first stood", false,
         {{first, 7}, {second, 6}}, "; mine\nNew 1\r\nKeep\r\x80\nTail"},
        {"written in place", true, {{first, 7}, {second, 6}}, "; mine\nNew 1\r\nKeep\r\x80\nTail"},
        {"no line to replace: appended as a save appends", false, {},
         "; mine\r\nOld 1\r\nKeep\r\x80\r\nOld 2\r\nTail\r\nNew 1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("theme.rc");
        fs::remove(path);
        fs::remove(Path("link.rc"));
        Write(path, old);
        if (c.linked) fs::create_hard_link(path, Path("link.rc"));
        // The stamp is taken just before the edit, so the file counts as unchanged since it was
        // read.
        const ConfigFileSave save = EditConfigFile(path, c.remove, "New 1\r\n", StampOf(path));
        EXPECT_TRUE(save.saved) << save.reason;
        EXPECT_EQ(Read(path), c.expected);
        EXPECT_EQ(EntriesIn(root), c.linked ? 2u : 1u);
    }

    // Changed since it was read, or ranges that do not fit the file: nothing is written.
    const std::string path = Path("theme.rc");
    Write(path, old);
    // This stamp is taken before the hand-made change, so the edit below must see the file as
    // changed and write nothing.
    const FileStamp read = StampOf(path);
    Write(path, old + "\nAdded by hand\n");
    ConfigFileSave save = EditConfigFile(path, {{first, 7}}, "New 1\r\n", read);
    EXPECT_FALSE(save.saved);
    EXPECT_TRUE(save.untouched);
    EXPECT_EQ(save.reason, "The file was changed after it was read; read it again to see the change");
    EXPECT_EQ(Read(path), old + "\nAdded by hand\n");
    // Refused here are ranges out of order, a range of zero bytes, and a range running past the
    // end of the file.
    for (const std::vector<ByteRange>& bad : std::vector<std::vector<ByteRange>>{
             {{second, 6}, {first, 7}}, {{first, 0}}, {{first, 1000}}}) {
        save = EditConfigFile(path, bad, "New 1\r\n", StampOf(path));
        EXPECT_EQ(save.reason, "The lines to replace do not fit the file as it was read");
    }
    EXPECT_EQ(Read(path), old + "\nAdded by hand\n");
}

}  // namespace
