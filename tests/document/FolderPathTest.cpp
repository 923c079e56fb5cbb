#include "document/FolderPath.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using enum PathPlatform;

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

struct GrammarCase {
    std::string path;
    PathPlatform platform;
    int code;
};

TEST(FolderPathTest, WellFormedPathsOfBothPlatforms) {
    const std::vector<GrammarCase> cases = {
        // Drive roots and nested folders; blanks and dots inside a name are fine.
        {"C:\\", Windows, 0},
        {"z:\\", Windows, 0},
        {"C:\\Users", Windows, 0},
        {"C:\\Program Files\\Corvid.Drop\\in box", Windows, 0},
        {"C:\\a\tb\\c.d", Windows, 0},
        {"/", Posix, 0},
        {"/home", Posix, 0},
        {"/home/user/My Files.d/x y", Posix, 0},
        {"/a\tb/c.d", Posix, 0},
        // Too short, no drive, no root: relative or foreign paths.
        {"", Windows, 1},
        {"C:", Windows, 1},
        {"C:a", Windows, 1},
        {"C:/a", Windows, 1},
        {"1:\\a", Windows, 1},
        {"\\\\server\\share", Windows, 1},
        {"Users\\me", Windows, 1},
        {"/home", Windows, 1},
        {"", Posix, 1},
        {"home", Posix, 1},
        {"./home", Posix, 1},
        {"~/drop", Posix, 1},
        {"C:\\Users", Posix, 1},
        // Trailing separator after a name, empty components.
        {"C:\\a\\", Windows, 1},
        {"C:\\a\\\\b", Windows, 1},
        {"C:\\\\a", Windows, 1},
        {"/a/", Posix, 1},
        {"/a//b", Posix, 1},
        {"//a", Posix, 1},
        // A name may not start or end with a blank, a tab or a dot ("." and ".." included).
        {"C:\\ a", Windows, 1},
        {"C:\\a \\b", Windows, 1},
        {"C:\\a\\\tb", Windows, 1},
        {"C:\\a\t", Windows, 1},
        {"C:\\.a", Windows, 1},
        {"C:\\a.\\b", Windows, 1},
        {"/ a", Posix, 1},
        {"/a /b", Posix, 1},
        {"/\ta", Posix, 1},
        {"/a/b\t", Posix, 1},
        {"/a/./b", Posix, 1},
        {"/a/../b", Posix, 1},
        {"/.hidden", Posix, 1},
        // The other platform's separator is a forbidden character in a name.
        {"C:\\a/b", Windows, 1},
        {"/a\\b", Posix, 1},
    };
    for (const GrammarCase& c : cases) {
        SCOPED_TRACE(c.path + (c.platform == Windows ? " (Windows)" : " (POSIX)"));
        EXPECT_EQ(WalkFolderPath(c.path, true, c.platform), c.code);
    }
}

TEST(FolderPathTest, EachForbiddenCharacterMakesANameInvalid) {
    EXPECT_TRUE(IsValidFolderName("a b.c"));
    for (char c : std::string("\"*/:<>?\\|\r\n\0", 12)) {
        const std::string name = std::string("a") + c + "b";
        SCOPED_TRACE(int(c));
        EXPECT_FALSE(IsValidFolderName(name));
        EXPECT_FALSE(IsValidFolderName(std::string(1, c)));
        // In a path the platform's own separator splits the name instead.
        if (c != '\\') EXPECT_EQ(WalkFolderPath("C:\\drop\\" + name, true, Windows), 1);
        if (c != '/') EXPECT_EQ(WalkFolderPath("/drop/" + name, true, Posix), 1);
    }
    for (const char* edge : {"", " a", "a ", "\ta", "a\t", ".a", "a.", ".", ".."})
        EXPECT_FALSE(IsValidFolderName(edge)) << '"' << edge << '"';
}

TEST(FolderPathTest, APathLongerThanThePlatformTakesIsInvalidNotCut) {
    // Windows counts UTF-16 units: 259 at most.
    EXPECT_EQ(MaxFolderPathLength(Windows), 259u);
    EXPECT_EQ(WalkFolderPath("C:\\" + Repeat("a", 256), true, Windows), 0);
    const FolderWalk tooLong = WalkFolder("C:\\" + Repeat("a", 257), true, Windows);
    EXPECT_EQ(tooLong.code, 1);
    EXPECT_EQ(tooLong.reason, "The path is longer than 259 characters.");
    // "é" is two bytes but one unit; an emoji is four bytes and two units.
    EXPECT_EQ(WalkFolderPath("C:\\" + Repeat("\xC3\xA9", 256), true, Windows), 0);
    EXPECT_EQ(WalkFolderPath("C:\\" + Repeat("\xF0\x9F\x98\x80", 128), true, Windows), 0);
    EXPECT_EQ(WalkFolderPath("C:\\" + Repeat("\xF0\x9F\x98\x80", 129), true, Windows), 1);

    // POSIX counts bytes, up to the system's limit without its terminator.
    const std::size_t limit = MaxFolderPathLength(Posix);
    EXPECT_GE(limit, 255u);
    std::string longest = "/";
    while (longest.size() + 100 < limit) longest += Repeat("d", 99) + "/";
    longest += Repeat("e", limit - longest.size());
    ASSERT_EQ(longest.size(), limit);
    EXPECT_EQ(WalkFolderPath(longest, true, Posix), 0);
    const std::string over = longest + "f";
    const FolderWalk posixTooLong = WalkFolder(over, true, Posix);
    EXPECT_EQ(posixTooLong.code, 1);
    EXPECT_EQ(posixTooLong.reason, "The path is longer than " + std::to_string(limit) + " bytes.");
}

TEST(FolderPathTest, TreeItemsGiveLocalPathsOnly) {
    struct Case {
        const char* item;
        PathPlatform platform;
        const char* path;
    } cases[] = {
        {"C:/Users/me", Windows, "C:\\Users\\me"},
        {"C:/", Windows, "C:\\"},
        {"D:", Windows, "D:\\"},
        {"//server/share", Windows, ""},
        {"", Windows, ""},
        {"/home/me", Posix, "/home/me"},
        {"/", Posix, "/"},
        {"", Posix, ""},
        {"computer:///", Posix, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalFolderPath(c.item, c.platform), c.path) << c.item;
}

// Creation works on the host's paths in a fresh folder per test.
class FolderCreationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "corvid-folders-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            entries.push_back(entry.path().string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    std::string root;
};

TEST_F(FolderCreationTest, CreatesEveryMissingLevel) {
    const std::string target = root + "/drop/new box";
    EXPECT_FALSE(FolderPathExists(target));
    EXPECT_EQ(WalkFolderPath(target, true), 0);  // checking creates nothing
    EXPECT_FALSE(FolderPathExists(root + "/drop"));

    const FolderWalk made = WalkFolder(target, false);
    EXPECT_EQ(made.code, 0);
    EXPECT_EQ(made.reason, "");
    EXPECT_TRUE(fs::is_directory(root + "/drop"));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(WalkFolderPath(target, false), 0);  // all there: nothing to do
    EXPECT_EQ(WalkFolderPath("/", false), 0);
}

TEST_F(FolderCreationTest, ALevelThatCannotBeMadeGivesTheSystemsReason) {
    std::ofstream(root + "/file") << "in the way";
    // A file counts as existing; nothing can be made below it.
    EXPECT_TRUE(FolderPathExists(root + "/file"));
    const FolderWalk blocked = WalkFolder(root + "/file/below/deeper", false);
    EXPECT_EQ(blocked.code, 2);
    EXPECT_EQ(blocked.reason, root + "/file/below: Not a directory");

    // A name longer than the file system takes, below a level that is made first.
    const std::string longName = root + "/made/" + Repeat("n", 300);
    const FolderWalk tooLong = WalkFolder(longName + "/x", false);
    EXPECT_EQ(tooLong.code, 2);
    EXPECT_EQ(tooLong.reason, longName + ": File name too long");
    EXPECT_EQ(Entries(), (std::vector<std::string>{root + "/file", root + "/made"}));
}

TEST_F(FolderCreationTest, AnInvalidOrForeignPathCreatesNothing) {
    // The bad name comes after two good levels: none of them is made.
    EXPECT_EQ(WalkFolderPath(root + "/a/b/c?", false), 1);
    EXPECT_EQ(WalkFolderPath(root + "/a/b/", false), 1);
    EXPECT_EQ(WalkFolderPath(root + "/a/" + Repeat("b", MaxFolderPathLength(Posix)), false), 1);
    // The other platform's grammar is checked here, never created.
    const FolderWalk foreign = WalkFolder("C:\\a", false, Windows);
    EXPECT_EQ(foreign.code, 2);
    EXPECT_EQ(foreign.reason, "The path is not one of this system.");
    EXPECT_EQ(WalkFolderPath("C:\\a", true, Windows), 0);
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
