#include "document/FolderPath.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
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
    static constexpr const char* kSep = HostPathPlatform() == Windows ? "\\" : "/";

    void SetUp() override {
        std::string temp = fs::temp_directory_path().string();
        while (temp.size() > 3 && (temp.back() == '\\' || temp.back() == '/')) temp.pop_back();
        std::random_device seed;
        do root = temp + kSep + "corvid-folders-" + std::to_string(seed() % 100000000);
        while (!fs::create_directory(root));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::string In(const std::string& relative) const { return root + kSep + relative; }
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
    const std::string target = In("drop") + kSep + "new box";
    EXPECT_FALSE(FolderPathExists(target));
    EXPECT_EQ(WalkFolderPath(target, true), 0);  // checking creates nothing
    EXPECT_FALSE(FolderPathExists(In("drop")));

    const FolderWalk made = WalkFolder(target, false);
    EXPECT_EQ(made.code, 0);
    EXPECT_EQ(made.reason, "");
    EXPECT_TRUE(fs::is_directory(In("drop")));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(WalkFolderPath(target, false), 0);  // all there: nothing to do
    EXPECT_EQ(WalkFolderPath(root.substr(0, HostPathPlatform() == Windows ? 3 : 1), false), 0);
}

TEST_F(FolderCreationTest, ALevelThatCannotBeMadeGivesTheSystemsReason) {
    std::ofstream(In("file")) << "in the way";
    // A file counts as existing; nothing can be made below it.
    EXPECT_TRUE(FolderPathExists(In("file")));
    const std::string below = In("file") + kSep + "below";
    const FolderWalk blocked = WalkFolder(below + kSep + "deeper", false);
    EXPECT_EQ(blocked.code, 2);
    EXPECT_TRUE(blocked.reason.starts_with(below + ": ")) << blocked.reason;
    if (HostPathPlatform() == Posix) EXPECT_EQ(blocked.reason, below + ": Not a directory");

    // A name longer than the file system takes, below a level that is made first (within the
    // length Windows allows for a whole path, its names are not limited further).
    if (HostPathPlatform() == Posix) {
        const std::string longName = In("made") + kSep + Repeat("n", 300);
        const FolderWalk tooLong = WalkFolder(longName + kSep + "x", false);
        EXPECT_EQ(tooLong.code, 2);
        EXPECT_EQ(tooLong.reason, longName + ": File name too long");
        EXPECT_EQ(Entries(), (std::vector<std::string>{In("file"), In("made")}));
    } else {
        EXPECT_EQ(Entries(), (std::vector<std::string>{In("file")}));
    }
}

TEST_F(FolderCreationTest, AnInvalidOrForeignPathCreatesNothing) {
    const PathPlatform host = HostPathPlatform();
    const PathPlatform foreign = host == Windows ? Posix : Windows;
    const std::string a = In("a"), ab = a + kSep + "b";
    // The bad name comes after two good levels: none of them is made.
    EXPECT_EQ(WalkFolderPath(ab + kSep + "c?", false), 1);
    EXPECT_EQ(WalkFolderPath(ab + kSep, false), 1);
    EXPECT_EQ(WalkFolderPath(a + kSep + Repeat("b", MaxFolderPathLength(host)), false), 1);
    // The other platform's grammar is checked here, never created.
    const std::string foreignPath = foreign == Windows ? "C:\\a" : "/a";
    const FolderWalk walked = WalkFolder(foreignPath, false, foreign);
    EXPECT_EQ(walked.code, 2);
    EXPECT_EQ(walked.reason, "The path is not one of this system.");
    EXPECT_EQ(WalkFolderPath(foreignPath, true, foreign), 0);
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
