/*
 * Exercises AppendToConfigFile under POSIX rules: permission bits, symbolic and hard links, bind
 * mounts, owners, extended attributes and system errors such as a full disk or a size limit. Each
 * test inherits the fixture's fresh folder, and the undo steps it pushes onto cleanups run in
 * reverse order at TearDown. ExpectRefused snapshots the whole folder before a save that must fail
 * and checks that the snapshot is unchanged afterwards. Tests that need root, a mount or extended
 * attributes skip themselves when the machine cannot provide them. Tests that play another user
 * fork, so that setuid never touches the test process.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "document/ConfigFile.h"
#include "tests/document/ConfigFileFixture.h"

// Saving under POSIX semantics: permissions, links, mounts, owners and system errors.
namespace {

class PosixSaveTest : public ConfigFileTest {
  protected:
    // Passes only when the save reports failure, its reason holds the system's text for error (and
    // starts with step when given), and Tree is byte for byte what it was before, so neither a
    // changed original nor a leftover temporary file slips through.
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
        // A folder keeps its search bit (0555) so that the files inside can still be reached and
        // the error comes from creating entries, not from looking them up.
        chmod(path.c_str(), folder ? 0555 : 0444);
        // The chmod undo is pushed first, so it runs last, after any bind mount is detached or the
        // immutable flag is cleared; otherwise it would act on the mount instead of the real path.
        cleanups.push_back([path, folder] { chmod(path.c_str(), folder ? 0755 : 0644); });
        // For a non-root user the permission bits are enough, and a write meets EACCES.
        if (geteuid() != 0) return EACCES;
        // The immutable flag stops writes, renames and new entries even for root; they fail with
        // EPERM.
        if (SetImmutable(path, true)) {
            cleanups.push_back([path] { SetImmutable(path, false); });
            return EPERM;
        }
        // Binds the path onto itself so that this one mount can be remounted read-only. The undo
        // is pushed as soon as the bind succeeds, so it is detached even when the read-only
        // remount fails.
        if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            cleanups.push_back([path] { umount2(path.c_str(), MNT_DETACH); });
            if (mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
                0)
                return EROFS;
        }
        // 0 means neither the immutable flag nor a read-only mount worked; callers skip the test.
        return 0;
    }

    // Reads the inode flags, then sets or clears only the immutable bit. It writes nothing when
    // the read failed, and it reports false on file systems without these flags.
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
};

TEST_F(PosixSaveTest, KeepsThePermissionsAndGivesANewFileTheUsualOnes) {
    const std::string path = Path("kept.rc");
    Write(path, "a\n");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(AppendToConfigFile(path, kBlock).saved);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));

    // With umask 022, a file created with mode 0666 ends up with 0644. The old mask is restored at
    // once so that later tests are unaffected.
    const mode_t mask = umask(022);
    const ConfigFileSave save = AppendToConfigFile(Path("new.rc"), kBlock);
    umask(mask);
    ASSERT_TRUE(save.saved);
    EXPECT_EQ(fs::status(Path("new.rc")).permissions(), fs::perms(0644));
}

TEST_F(PosixSaveTest, SymbolicLinksStayAndTheirTargetIsSaved) {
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
        // A relative target such as "real/b.rc" is resolved from the link's own folder, the test
        // root. For the link to a link, first.rc leads through second.rc to real/c.rc.
        for (const auto& [link, to] : c.links) fs::create_symlink(to, Path(link));
        if (c.old) Write(Path(c.target), *c.old);
        const ConfigFileSave save = AppendToConfigFile(Path(c.links.front().first), kBlock);
        EXPECT_TRUE(save.saved) << save.reason;
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(Path(link)));
            EXPECT_EQ(fs::read_symlink(Path(link)), to);
        }
        // For the dangling link, old is nullopt, so the target must now hold exactly kBlock.
        EXPECT_EQ(Read(Path(c.target)), c.old.value_or("") + kBlock);
    }
}

TEST_F(PosixSaveTest, AFileThatCannotBeSavedStaysAsItWas) {
    Write(Path("theme.rc"), "keep me\n");
    fs::create_directory(Path("folder.rc"));
    struct Case {
        const char* name;
        std::string path;
        int error;
    };
    // A 303-byte name exceeds the 255-byte name limit of Linux file systems.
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

TEST_F(PosixSaveTest, AReadOnlyFileOrFolderStaysAsItWas) {
    const std::string file = Path("locked.rc");
    Write(file, "locked\n");
    const int fileError = MakeReadOnly(file);
    // When no way exists the whole test is skipped, so the folder case below is never reached.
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

TEST_F(PosixSaveTest, AWriteThatFailsHalfwayLeavesTheOriginal) {
    // The process may not write files past 50 KB: the temporary file breaks off in the middle.
    const std::string path = Path("big.rc");
    // 10000 lines of 11 bytes make 110000 bytes, written before the limit is set; a 51200-byte
    // limit would otherwise cut the original short too.
    Write(path, Repeat("LabelX 10\r\n", 10000));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 50 * 1024;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
    // process.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    cleanups.push_back([saved, signal] {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, signal);
    });
    ExpectRefused(path, EFBIG, "The new content cannot be written");
}

TEST_F(PosixSaveTest, AFullDiskLeavesTheOriginal) {
    const std::string small = Path("small");
    fs::create_directory(small);
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    cleanups.push_back([small] { umount2(small.c_str(), MNT_DETACH); });
    // 40 KB of LF lines grow to 48 KB with CR LF: the copy does not fit beside the original.
    const std::string path = small + "/theme.rc";
    // 4500 lines of 9 bytes make 40500 bytes. As CR LF they make 45000 bytes plus the block, and
    // together with the original that exceeds the 65536-byte file system.
    Write(path, Repeat("LabelX 1\n", 4500));
    ASSERT_EQ(Read(path)->size(), 40500u);
    ExpectRefused(path, ENOSPC, "The new content cannot be written");
}

// The temporary files a save may leave in folder: none, unless it says where one is.
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> found;
    // Only the folder's direct entries are looked at, not its subfolders.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".corvid-"))
            found.push_back(entry.path().string());
    return found;
}

TEST_F(PosixSaveTest, HardLinkedFilesAreWrittenInPlaceAndStayOneFile) {
    const struct {
        const char* name;
        std::string old, expected;
    } cases[] = {
        {"CR LF lines: only the block is written", "a\r\nb\r\n", "a\r\nb\r\n" + kBlock},
        {"LF lines: rewritten from the first change", "a\r\nb\nc", "a\r\nb\r\nc\r\n" + kBlock},
        {"large file", Repeat("LabelX 10\n", 30000), Repeat("LabelX 10\r\n", 30000) + kBlock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the files of the previous case; create_hard_link fails when b.rc already exists.
        fs::remove(Path("a.rc"));
        fs::remove(Path("b.rc"));
        Write(Path("a.rc"), c.old);
        fs::create_hard_link(Path("a.rc"), Path("b.rc"));
        const auto inode = [&](const std::string& name) {
            struct stat st {};
            stat(Path(name).c_str(), &st);
            return st.st_ino;
        };
        // An unchanged inode for both names shows the file was rewritten in place rather than
        // replaced by a renamed copy.
        const auto before = inode("a.rc");
        const ConfigFileSave save = AppendToConfigFile(Path("a.rc"), kBlock);
        EXPECT_TRUE(save.saved) << save.reason;
        EXPECT_EQ(Read(Path("a.rc")), c.expected);
        EXPECT_EQ(Read(Path("b.rc")), c.expected);
        EXPECT_EQ(inode("a.rc"), before);
        EXPECT_EQ(inode("b.rc"), before);
        EXPECT_EQ(EntriesIn(root), 2u) << "a temporary file was left behind";
    }
}

TEST_F(PosixSaveTest, ABindMountedFileIsWrittenInPlace) {
    Write(Path("source.rc"), "source\n");
    Write(Path("mounted.rc"), "covered\n");
    if (mount(Path("source.rc").c_str(), Path("mounted.rc").c_str(), nullptr, MS_BIND, nullptr) !=
        0)
        GTEST_SKIP() << "cannot bind-mount a file here: " << std::strerror(errno);
    cleanups.push_back([this] { umount2(Path("mounted.rc").c_str(), MNT_DETACH); });
    // The rename over a mount point fails ("Device or resource busy"); writing into it works.
    const ConfigFileSave save = AppendToConfigFile(Path("mounted.rc"), kBlock);
    EXPECT_TRUE(save.saved) << save.reason;
    // The mount shows source.rc's bytes, so the LF line comes back as CR LF in both names.
    EXPECT_EQ(Read(Path("mounted.rc")), "source\r\n" + kBlock);
    EXPECT_EQ(Read(Path("source.rc")), "source\r\n" + kBlock);
    EXPECT_TRUE(Leftovers(root).empty());
}

TEST_F(PosixSaveTest, AFileOfAnotherOwnerKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to play two users";
    constexpr uid_t kOther = 65534;  // nobody
    // A shared folder that everyone may write, as /tmp.
    const std::string shared = Path("shared");
    fs::create_directory(shared);
    // The other user must be able to pass through the test root to reach shared.
    chmod(root.c_str(), 0755);
    chmod(shared.c_str(), 01777);
    const struct {
        const char* name;
        uid_t fileOwner, saver;
    } cases[] = {
        // Root can give the new file the old owner: the rename stays.
        {"root saves the file of another", kOther, 0},
        // The other user could not: the file is written in place and stays root's.
        {"another saves root's file", 0, kOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = shared + "/theme.rc";
        fs::remove(path);
        Write(path, "a\n");
        chmod(path.c_str(), 0666);
        ASSERT_EQ(chown(path.c_str(), c.fileOwner, c.fileOwner), 0);
        // The child drops to the saver's identity, setgid before setuid, since after setuid it
        // could no longer change its group. Exit code 3 marks a failed switch, 1 a failed save.
        const pid_t child = fork();
        if (child == 0) {
            if (c.saver != 0 && (setgid(c.saver) != 0 || setuid(c.saver) != 0)) _exit(3);
            _exit(AppendToConfigFile(path, kBlock).saved ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        struct stat st {};
        stat(path.c_str(), &st);
        EXPECT_EQ(st.st_uid, c.fileOwner);
        EXPECT_EQ(st.st_gid, c.fileOwner);
        // Besides owner and group, the 0666 mode must survive whichever way the save went.
        EXPECT_EQ(st.st_mode & 07777, 0666u);
        EXPECT_EQ(Read(path), "a\r\n" + kBlock);
        EXPECT_TRUE(Leftovers(shared).empty());
    }
}

TEST_F(PosixSaveTest, AFullDiskDuringAWriteInPlaceFailsBeforeTheFileChanges) {
    const std::string small = Path("small");
    fs::create_directory(small);
    // Room for the original (5 pages) and the new content (6 pages) but not for the original to
    // grow by the block.
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=45056") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    cleanups.push_back([small] { umount2(small.c_str(), MNT_DETACH); });
    const std::string path = small + "/theme.rc", link = small + "/link.rc";
    // 20480 bytes fill exactly 5 pages of 4096 bytes, so any appended byte needs a sixth; 45056 is
    // 11 such pages. The hard link below keeps the save from replacing the file with a renamed
    // copy.
    const std::string old = Repeat("LabelX 1\r\n", 2048);
    Write(path, old);
    ASSERT_EQ(Read(path)->size(), 20480u);
    fs::create_hard_link(path, link);

    const ConfigFileSave save = AppendToConfigFile(path, kBlock);
    EXPECT_FALSE(save.saved);
    // untouched separates a failure that happened before the file was changed from one that left
    // it in doubt.
    EXPECT_TRUE(save.untouched);
    EXPECT_EQ(save.reason, std::string("There is no room for the new content: ") +
                               std::strerror(ENOSPC));
    EXPECT_EQ(Read(path), old);
    EXPECT_TRUE(Leftovers(small).empty());
}

TEST_F(PosixSaveTest, ModeOwnerAttributesAndAccessListsStay) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give files away and set any bit";
    constexpr uid_t kOther = 65534;  // nobody
    const struct {
        const char* name;
        mode_t mode;
        uid_t owner;
        bool linked;
    } cases[] = {
        {"set-group-id", 02750, 0, false},
        {"set-user-id", 04755, 0, false},
        {"set-user-id of another owner: the owner first, then the mode", 04755, kOther, false},
        {"set-user-id, written in place", 04755, kOther, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("theme.rc");
        fs::remove(path);
        fs::remove(Path("link.rc"));
        Write(path, "a\n");
        // chown before chmod, because on Linux a chown clears the set-user-ID bit of an
        // executable, even when root does it.
        ASSERT_EQ(chown(path.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        if (c.linked) fs::create_hard_link(path, Path("link.rc"));
        const ConfigFileSave save = AppendToConfigFile(path, kBlock);
        EXPECT_TRUE(save.saved) << save.reason;
        struct stat st {};
        stat(path.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(st.st_uid, c.owner);
    }

    // An extended attribute and an access list that lets one more user write.
    const std::string path = Path("shared.rc");
    Write(path, "a\n");
    if (setxattr(path.c_str(), "user.corvid", "kept", 4, 0) != 0)
        GTEST_SKIP() << "no extended attributes here: " << std::strerror(errno);
    // Each entry is a tag, a permission and an id, as the kernel's access-list attribute lays them
    // out after a 4-byte header. ~0u fills the id of entries that name no user.
    const struct Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    } acl[] = {{0x01, 6, ~0u}, {0x02, 6, kOther}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
    std::string value(4, '\0');
    value[0] = 2;  // the version of the format
    value.append(reinterpret_cast<const char*>(acl), sizeof acl);
    if (setxattr(path.c_str(), "system.posix_acl_access", value.data(), value.size(), 0) != 0)
        GTEST_SKIP() << "no access lists here: " << std::strerror(errno);
    const ConfigFileSave save = AppendToConfigFile(path, kBlock);
    EXPECT_TRUE(save.saved) << save.reason;
    char got[256];
    const ssize_t size = getxattr(path.c_str(), "user.corvid", got, sizeof got);
    // A failed getxattr returns -1, which is clamped to 0 so the comparison sees an empty string
    // instead of a negative length.
    EXPECT_EQ(std::string(got, std::max<ssize_t>(size, 0)), "kept");
    const ssize_t aclSize = getxattr(path.c_str(), "system.posix_acl_access", got, sizeof got);
    // The access list must come back byte for byte as it was set.
    EXPECT_EQ(std::string(got, std::max<ssize_t>(aclSize, 0)), value);
}

}  // namespace
