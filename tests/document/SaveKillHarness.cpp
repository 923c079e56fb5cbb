// Starts saves in a child process, kills it at random moments, and checks after each kill that the
// file holds exactly its old bytes or exactly the complete new content, or else that the complete
// new content was left beside it as a copy, which the next save finds and offers and which then
// finishes the save; and that nothing else is left in the folder.
//   save_kill_harness [--size BYTES] [--trials N] [--folder DIR] [--seed N] [--in-place 1]
// --in-place gives the file a second hard link, so that the save writes into it instead of
// replacing it. The test run uses a small file and few trials; a run by hand can take e.g.
// --size 20000000 --trials 300. Exits non-zero when a file was damaged or something was left
// behind that the next save does not offer.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "document/ConfigFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kBlock = "\r\n;Modules Hook\r\n\r\n*Label Label\r\nLabelX 10\r\n\r\n\r\n\r\n\r\n";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Old content with LF line ends, so that the save rewrites every line, and its saved form.
void MakeContents(std::size_t size, std::string& old, std::string& saved) {
    for (int i = 0; old.size() < size; ++i) {
        const std::string line = "*Label Label" + std::to_string(i % 97) + " LabelFontColor 00FF00";
        old += line + "\n";
        saved += line + "\r\n";
    }
    saved += kBlock;
}

// Starts a save in a child that waits for the go on a pipe; returns the child and the pipe end.
pid_t StartSave(const std::string& path, int& go) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[1]);
        char byte;
        if (read(fds[0], &byte, 1) != 1) _exit(3);
        _exit(AppendToConfigFile(path, kBlock).saved ? 0 : 1);
    }
    close(fds[0]);
    go = fds[1];
    return child;
}

bool SupportsUnnamedFiles(const fs::path& folder) {
#ifdef O_TMPFILE
    const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
    if (fd < 0) return false;
    close(fd);
    return true;
#else
    (void)folder;
    return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t size = 256 * 1024;
    int trials = 20;
    std::string folderArg;
    unsigned seed = std::random_device{}();
    bool inPlace = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--size")
            size = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--trials")
            trials = std::atoi(argv[i + 1]);
        else if (option == "--folder")
            folderArg = argv[i + 1];
        else if (option == "--in-place")
            inPlace = std::atoi(argv[i + 1]) != 0;
        else if (option == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    fs::path folder;
    if (folderArg.empty()) {
        std::string pattern = (fs::temp_directory_path() / "corvid-kill-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        folder = pattern;
    } else {
        folder = fs::path(folderArg) / "corvid-kill";
        fs::create_directories(folder);
    }
    const fs::path file = folder / "theme.rc", link = folder / "link.rc";
    // The old content, with the second hard link when the save is to write in place.
    const auto writeOld = [&](const std::string& old) {
        fs::remove(file);
        fs::remove(link);
        Write(file, old);
        if (inPlace) fs::create_hard_link(file, link);
    };
    std::string old, saved;
    MakeContents(size, old, saved);
    const bool unnamed = SupportsUnnamedFiles(folder);

    // How long a whole save takes here, from the go to the child's end.
    std::vector<double> durations;
    for (int i = 0; i < 3; ++i) {
        writeOld(old);
        int go = -1;
        const pid_t child = StartSave(file.string(), go);
        const auto start = Clock::now();
        (void)!write(go, "x", 1);
        int status = 0;
        waitpid(child, &status, 0);
        close(go);
        durations.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || Read(file) != saved) {
            std::fprintf(stderr, "a save that was not killed failed\n");
            return 1;
        }
    }
    std::sort(durations.begin(), durations.end());
    const double saveUs = durations[1];

    std::mt19937 random(seed);
    // Most kills land during the save, some after it.
    std::uniform_real_distribution<double> when(0, saveUs * 1.2);
    int oldKept = 0, newComplete = 0, damaged = 0, littered = 0, finished = 0;
    for (int trial = 0; trial < trials; ++trial) {
        writeOld(old);
        int go = -1;
        const pid_t child = StartSave(file.string(), go);
        const auto delay = std::chrono::duration<double, std::micro>(when(random));
        (void)!write(go, "x", 1);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(go);

        // A copy left by the kill must be complete, and the next save must offer it.
        const std::vector<InterruptedSave> copies = FindInterruptedSaves(file.string());
        bool recovered = false;
        if (copies.size() > 1) std::fprintf(stderr, "trial %d: %zu copies left\n", trial, copies.size());
        if (copies.size() == 1) {
            const ConfigFileSave next = AppendToConfigFile(file.string(), kBlock);
            if (Read(copies[0].copy) != saved)
                std::fprintf(stderr, "trial %d: the copy left is not complete\n", trial);
            else if (next.saved || !next.interrupted || next.copy != copies[0].copy)
                std::fprintf(stderr, "trial %d: the next save did not offer the copy\n", trial);
            else if (!FinishInterruptedSave(file.string(), copies[0].copy).saved)
                std::fprintf(stderr, "trial %d: the copy could not be finished\n", trial);
            else
                recovered = Read(file) == saved;
        }
        const std::string now = Read(file);
        if (inPlace && Read(link) != now)
            std::fprintf(stderr, "trial %d: the hard links differ\n", trial);
        if (recovered)
            ++finished;
        else if (copies.empty() && now == old)
            ++oldKept;
        else if (copies.empty() && now == saved)
            ++newComplete;
        else {
            ++damaged;
            std::fprintf(stderr,
                         "trial %d: the file is neither the old nor the new content (%zu bytes)\n",
                         trial, now.size());
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path() == file || entry.path() == link) continue;
            ++littered;
            std::fprintf(stderr, "trial %d: left behind: %s\n", trial, entry.path().c_str());
            fs::remove(entry.path());
        }
    }
    fs::remove_all(folder);

    std::printf("%d kills during saves %s a %zu-byte file (a save takes %.0f us here, seed %u):\n",
                trials, inPlace ? "into (in place)" : "of", size, saveUs, seed);
    std::printf(
        "  old content kept %d, complete new content %d, finished from the copy left %d, "
        "damaged %d\n",
        oldKept, newComplete, finished, damaged);
    std::printf("  other files left: %d%s\n", littered,
                unnamed ? "" : " (no unnamed files on this file system: expected)");
    const bool ok = damaged == 0 && (!unnamed || littered == 0);
    std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok ? 0 : 1;
}
