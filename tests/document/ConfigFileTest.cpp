#include "document/ConfigFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::string kBlock = "\r\n;Modules Hook\r\n\r\n*Label Label\r\n\r\n\r\n\r\n\r\n";

// A literal with its NUL bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return {text, N - 1};
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class ConfigFileTest : public ::testing::Test {
  protected:
    void TearDown() override {
        for (auto undo = cleanups.rbegin(); undo != cleanups.rend(); ++undo) (*undo)();
    }

    std::string Path(const std::string& name) const { return root + "/" + name; }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::optional<std::string> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Every entry under the test folder with its bytes: what a failed save must leave untouched,
    // leftover temporary files included.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> tree;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            tree[entry.path().string()] =
                entry.is_regular_file() ? *Read(entry.path().string()) : "<folder>";
        return tree;
    }

    void ExpectRefused(const std::string& path, int error, const char* step = nullptr) {
        const auto before = Tree();
        const ConfigFileSave save = AppendToConfigFile(path, kBlock);
        EXPECT_FALSE(save.saved);
        EXPECT_NE(save.reason.find(std::strerror(error)), std::string::npos) << save.reason;
        if (step) EXPECT_TRUE(save.reason.starts_with(step)) << save.reason;
        EXPECT_EQ(Tree(), before);
    }

    // Makes path read-only in a way that holds even for root, who ignores permission bits.
    // Returns the error a write then meets, or 0 when this machine offers no way.
    int MakeReadOnly(const std::string& path) {
        const bool folder = fs::is_directory(path);
        chmod(path.c_str(), folder ? 0555 : 0444);
        cleanups.push_back([path, folder] { chmod(path.c_str(), folder ? 0755 : 0644); });
        if (geteuid() != 0) return EACCES;
        if (SetImmutable(path, true)) {
            cleanups.push_back([path] { SetImmutable(path, false); });
            return EPERM;
        }
        if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            cleanups.push_back([path] { umount2(path.c_str(), MNT_DETACH); });
            if (mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
                0)
                return EROFS;
        }
        return 0;
    }

    static bool SetImmutable(const std::string& path, bool on) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    // A fresh folder per test, removed with everything in it afterwards.
    struct TempFolder {
        std::string path = [] {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "corvid-XXXXXX").string();
            return std::string(mkdtemp(pattern.data()));
        }();
        ~TempFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } dir;
    std::string root = dir.path;
    std::vector<std::function<void()>> cleanups;
};

TEST_F(ConfigFileTest, KeepsEveryByteAndEndsEveryLineWithCrLf) {
    struct Case {
        const char* name;
        std::optional<std::string> old;  // nullopt: the file does not exist yet
        std::string block;
        std::string expected;
    };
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
        fs::remove(path);
        if (c.old) Write(path, *c.old);
        const ConfigFileSave save = AppendToConfigFile(path, c.block);
        EXPECT_TRUE(save.saved) << save.reason;
        EXPECT_EQ(Read(path), c.expected);
        EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1)
            << "a temporary file was left behind";
    }
}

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
        const ConfigFileSave save = AppendToConfigFile(path, kBlock);
        EXPECT_FALSE(save.saved);
        EXPECT_NE(save.reason.find(c.encoding), std::string::npos) << save.reason;
        EXPECT_EQ(Tree(), before);
        EXPECT_EQ(Read(path), c.bytes);
    }
}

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
    EXPECT_EQ(AbsoluteSavePath("~/theme.rc", "/", "/"), "/theme.rc");
    EXPECT_EQ(AbsoluteSavePath("theme.rc", "/home/ann", "/"), "/theme.rc");
}

TEST_F(ConfigFileTest, SavingTwiceKeepsTheFirstBlock) {
    const std::string path = Path("step.rc");
    Write(path, "; mine\n");
    ASSERT_TRUE(AppendToConfigFile(path, kBlock).saved);
    ASSERT_TRUE(AppendToConfigFile(path, "second\r\n").saved);
    EXPECT_EQ(Read(path), "; mine\r\n" + kBlock + "second\r\n");
}

TEST_F(ConfigFileTest, KeepsThePermissionsAndGivesANewFileTheUsualOnes) {
    const std::string path = Path("kept.rc");
    Write(path, "a\n");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(AppendToConfigFile(path, kBlock).saved);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));

    const mode_t mask = umask(022);
    const ConfigFileSave save = AppendToConfigFile(Path("new.rc"), kBlock);
    umask(mask);
    ASSERT_TRUE(save.saved);
    EXPECT_EQ(fs::status(Path("new.rc")).permissions(), fs::perms(0644));
}

TEST_F(ConfigFileTest, SymbolicLinksStayAndTheirTargetIsSaved) {
    fs::create_directory(Path("real"));
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link name, what it points to
        std::string target;
        std::optional<std::string> old;  // nullopt: the link dangles
    };
    const Case cases[] = {
        {"absolute link", {{"abs.rc", Path("real/a.rc")}}, "real/a.rc", "a\r\n"},
        {"relative link", {{"rel.rc", "real/b.rc"}}, "real/b.rc", "b\r\n"},
        {"link to a link",
         {{"first.rc", "second.rc"}, {"second.rc", "real/c.rc"}},
         "real/c.rc",
         "c\r\n"},
        {"dangling link", {{"dangling.rc", "real/d.rc"}}, "real/d.rc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [link, to] : c.links) fs::create_symlink(to, Path(link));
        if (c.old) Write(Path(c.target), *c.old);
        const ConfigFileSave save = AppendToConfigFile(Path(c.links.front().first), kBlock);
        EXPECT_TRUE(save.saved) << save.reason;
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(Path(link)));
            EXPECT_EQ(fs::read_symlink(Path(link)), to);
        }
        EXPECT_EQ(Read(Path(c.target)), c.old.value_or("") + kBlock);
    }
}

TEST_F(ConfigFileTest, AFileThatCannotBeSavedStaysAsItWas) {
    Write(Path("theme.rc"), "keep me\n");
    fs::create_directory(Path("folder.rc"));
    struct Case {
        const char* name;
        std::string path;
        int error;
    };
    const Case cases[] = {
        {"folder missing", Path("missing/theme.rc"), ENOENT},
        {"path is a folder", Path("folder.rc"), EISDIR},
        {"name too long", Path(std::string(300, 'n') + ".rc"), ENAMETOOLONG},
        {"folder in the path is a file", Path("theme.rc/inner.rc"), ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c.path, c.error);
    }
}

TEST_F(ConfigFileTest, AReadOnlyFileOrFolderStaysAsItWas) {
    const std::string file = Path("locked.rc");
    Write(file, "locked\n");
    const int fileError = MakeReadOnly(file);
    if (fileError == 0) GTEST_SKIP() << "no way to make a file read-only for root here";
    ExpectRefused(file, fileError);

    // A writable file in a folder that takes no new files: the temporary file cannot be made there.
    fs::create_directory(Path("shut"));
    const std::string inner = Path("shut/theme.rc");
    Write(inner, "inner\n");
    const int folderError = MakeReadOnly(Path("shut"));
    if (folderError == 0) GTEST_SKIP() << "no way to make a folder read-only for root here";
    ExpectRefused(inner, folderError);
    ExpectRefused(Path("shut/new.rc"), folderError);
}

TEST_F(ConfigFileTest, AWriteThatFailsHalfwayLeavesTheOriginal) {
    // The process may not write files past 50 KB: the temporary file breaks off in the middle.
    const std::string path = Path("big.rc");
    Write(path, Repeat("LabelX 10\r\n", 10000));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 50 * 1024;
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    cleanups.push_back([saved, signal] {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, signal);
    });
    ExpectRefused(path, EFBIG, "The new content cannot be written");
}

TEST_F(ConfigFileTest, AFullDiskLeavesTheOriginal) {
    const std::string small = Path("small");
    fs::create_directory(small);
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    cleanups.push_back([small] { umount2(small.c_str(), MNT_DETACH); });
    // 40 KB of LF lines grow to 48 KB with CR LF: the copy does not fit beside the original.
    const std::string path = small + "/theme.rc";
    Write(path, Repeat("LabelX 1\n", 4500));
    ASSERT_EQ(Read(path)->size(), 40500u);
    ExpectRefused(path, ENOSPC, "The new content cannot be written");
}

}  // namespace
