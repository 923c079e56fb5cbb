/*
 * Checks, case by case, what the config-file saves write and what they refuse; each table row runs
 * under SCOPED_TRACE so a failure names its case. AppendToConfigFile must keep every old byte, put
 * a CR before each LF that lacks one, end an unfinished last line, then add the block, and it must
 * leave no temporary file beside the result. Files that start with a UTF-16 or UTF-32 byte-order
 * mark are refused by both append and edit, with the file and folder unchanged. AbsoluteSavePath
 * is checked as a pure function of the typed text, a home folder and a working folder. The fixture
 * supplies Path, Write, Read, Tree and EntriesIn.
 */
#include "document/ConfigFile.h"

#include "tests/document/ConfigFileFixture.h"

// What a save writes, on every system.
namespace {

// The expected text is the old bytes with a CR put before each bare LF, a CR LF after a last line
// that has none, then the block, which gets the same treatment. A lone CR counts as no line end:
// "a\r" becomes "a\r\r\n".
TEST_F(ConfigFileTest, KeepsEveryByteAndEndsEveryLineWithCrLf) {
    struct Case {
        const char* name;
        std::optional<std::string> old;  // nullopt: the file does not exist yet
        std::string block;
        std::string expected;
    };
    // For "mixed line ends", "a\nb\r\nc\n" gains a CR only before its first and last LF, giving
    // "a\r\nb\r\nc\r\n", and then kBlock.
    const Case cases[] = {
        {"new file", std::nullopt, kBlock, kBlock},
        {"empty file", "", kBlock, kBlock},
        {"LF line ends", "*Label Label\nLabelX 10\n", kBlock,
         "*Label Label\r\nLabelX 10\r\n" + kBlock},
        {"CR LF line ends", "a\r\n\r\nb\r\n", kBlock, "a\r\n\r\nb\r\n" + kBlock},
        {"mixed line ends", "a\nb\r\nc\n", kBlock, "a\r\nb\r\nc\r\n" + kBlock},
        {"no final line end", "a\r\nlast", kBlock, "a\r\nlast\r\n" + kBlock},
        {"lone CR, Ctrl-Z, NUL and invalid UTF-8", Bytes("x\ry\r\n\x1a\r\n\xff\xfe\xc3(\0z\n"),
         kBlock, Bytes("x\ry\r\n\x1a\r\n\xff\xfe\xc3(\0z\r\n") + kBlock},
        {"byte-order mark", "\xEF\xBB\xBF*Label Label\n", kBlock,
         "\xEF\xBB\xBF*Label Label\r\n" + kBlock},
        {"ends in a lone CR", "a\r", kBlock, "a\r\r\n" + kBlock},
        {"CR before CR LF", "a\r\r\n", kBlock, "a\r\r\n" + kBlock},
        {"both texts left out", "a\nb", "", "a\r\nb\r\n"},
        {"empty file, nothing to add", "", "", ""},
        {"block with LF line ends", "a\r\n", "x\ny", "a\r\nx\r\ny\r\n"},
        // Large enough that reading in pieces splits CR LF pairs and lone LFs at piece borders.
        {"CR LF across read pieces", Repeat("abcde\r\n", 50000), kBlock,
         Repeat("abcde\r\n", 50000) + kBlock},
        {"LF across read pieces", Repeat("abcdef\n", 50000), kBlock,
         Repeat("abcdef\r\n", 50000) + kBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("theme.rc");
        // Every case reuses theme.rc, so the old file is removed first; otherwise "new file" would
        // start from the previous case's output.
        fs::remove(path);
        if (c.old) Write(path, *c.old);
        const ConfigFileSave save = AppendToConfigFile(path, c.block);
        EXPECT_TRUE(save.saved) << save.reason;
        EXPECT_EQ(Read(path), c.expected);
        // With the file removed between cases, the saved file is the only entry root may hold; a
        // second entry is a leftover from the save.
        EXPECT_EQ(EntriesIn(root), 1u) << "a temporary file was left behind";
    }
}

// Each file is tried with both an append and an edit. Each save must fail, name the encoding in
// its reason, and leave the tree as recorded and the file's bytes as written.
TEST_F(ConfigFileTest, AUtf16OrUtf32FileIsRefusedAndLeftAsItWas) {
    const struct {
        const char* name;
        std::string bytes;
        const char* encoding;
    } cases[] = {
        {"UTF-16 little-endian", Bytes("\xFF\xFE*\0L\0a\0b\0\r\0\n\0x\0\n\0"), "UTF-16"},
        {"UTF-16 big-endian", Bytes("\xFE\xFF\0*\0L\0\n"), "UTF-16"},
        {"UTF-16, nothing after the mark", Bytes("\xFF\xFE"), "UTF-16"},
        {"UTF-32 little-endian", Bytes("\xFF\xFE\0\0*\0\0\0\n\0\0\0"), "UTF-32"},
        {"UTF-32 big-endian", Bytes("\0\0\xFE\xFF\0\0\0*\0\0\0\n"), "UTF-32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("unicode.rc");
        Write(path, c.bytes);
        const auto before = Tree();
        // An edit of its lines would cut its characters apart as much as an append.
        for (const bool edit : {false, true}) {
            SCOPED_TRACE(edit ? "edit" : "append");
            // The edit removes one range covering the whole file, from byte 0 for its full size,
            // and gets the file's current stamp, so the stamp cannot be why it is refused.
            const ConfigFileSave save =
                edit ? EditConfigFile(path, {{0, c.bytes.size()}}, kBlock, StampOf(path))
                     : AppendToConfigFile(path, kBlock);
            EXPECT_FALSE(save.saved);
            EXPECT_NE(save.reason.find(c.encoding), std::string::npos) << save.reason;
            EXPECT_EQ(Tree(), before);
        }
        EXPECT_EQ(Read(path), c.bytes);
    }
}

// The table shows the rules: spaces and tabs at both ends are dropped, only a leading "~/" or a
// lone "~" means home, doubled separators and "." parts collapse while ".." stays, a trailing
// separator stays, and blank input gives an empty path.
TEST(SavePathTest, TheTypedPathBecomesTheAbsolutePathOfTheFile) {
    const struct {
        const char* typed;
        const char* path;
    } cases[] = {
        {"/home/ann/theme.rc", "/home/ann/theme.rc"},
        {"/home/ann/theme.rc ", "/home/ann/theme.rc"},  // copied from a terminal
        {" \t/home/ann/my theme.rc\t ", "/home/ann/my theme.rc"},
        {"theme.rc", "/work/theme.rc"},
        {"  themes/theme.rc ", "/work/themes/theme.rc"},
        {"./theme.rc", "/work/theme.rc"},
        {"../theme.rc", "/work/../theme.rc"},
        {"~/theme.rc", "/home/ann/theme.rc"},
        {" ~/.config//corvid/./theme.rc ", "/home/ann/.config/corvid/theme.rc"},
        {"~", "/home/ann"},
        {"~ann/theme.rc", "/work/~ann/theme.rc"},  // only "~/" means home
        {"a~/theme.rc", "/work/a~/theme.rc"},
        {"themes/", "/work/themes/"},
        {"/", "/"},
        {"", ""},
        {"  \t ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(AbsoluteSavePath(c.typed, "/home/ann", "/work"), c.path);
    }
    // With home or the working folder at the root, joining adds no doubled separator: "~/theme.rc"
    // under "/" gives "/theme.rc".
    EXPECT_EQ(AbsoluteSavePath("~/theme.rc", "/", "/"), "/theme.rc");
    EXPECT_EQ(AbsoluteSavePath("theme.rc", "/home/ann", "/"), "/theme.rc");
}

// A second append goes after the first block rather than replacing it, and the user's own line,
// now ending in CR LF, stays first.
TEST_F(ConfigFileTest, SavingTwiceKeepsTheFirstBlock) {
    const std::string path = Path("step.rc");
    Write(path, "; mine\n");
    ASSERT_TRUE(AppendToConfigFile(path, kBlock).saved);
    ASSERT_TRUE(AppendToConfigFile(path, "second\r\n").saved);
    EXPECT_EQ(Read(path), "; mine\r\n" + kBlock + "second\r\n");
}

}  // namespace
