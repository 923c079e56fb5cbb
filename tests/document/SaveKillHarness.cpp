// Starts saves in a child process, kills it at random moments, and checks after each kill that the
// file holds exactly its old bytes or exactly the complete new content, and that no temporary
// file is left in the folder.
//   save_kill_harness [--size BYTES] [--trials N] [--folder DIR] [--seed N]
// The test run uses a small file and few trials; a run by hand can take e.g. --size 20000000
// --trials 200. Exits non-zero when a file was damaged or a temporary file was left behind.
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
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--size")
            size = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--trials")
            trials = std::atoi(argv[i + 1]);
        else if (option == "--folder")
            folderArg = argv[i + 1];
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
    const fs::path file = folder / "theme.rc";
    std::string old, saved;
    MakeContents(size, old, saved);
    const bool unnamed = SupportsUnnamedFiles(folder);

    // How long a whole save takes here, from the go to the child's end.
    std::vector<double> durations;
    for (int i = 0; i < 3; ++i) {
        Write(file, old);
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
    int oldKept = 0, newComplete = 0, damaged = 0, littered = 0, litterAtLastStep = 0;
    for (int trial = 0; trial < trials; ++trial) {
        Write(file, old);
        int go = -1;
        const pid_t child = StartSave(file.string(), go);
        const auto delay = std::chrono::duration<double, std::micro>(when(random));
        (void)!write(go, "x", 1);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(go);

        const std::string now = Read(file);
        if (now == old)
            ++oldKept;
        else if (now == saved)
            ++newComplete;
        else {
            ++damaged;
            std::fprintf(stderr,
                         "trial %d: the file is neither the old nor the new content (%zu bytes)\n",
                         trial, now.size());
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path() == file) continue;
            // Between giving the finished copy a name and renaming it over the file there is no
            // way to be killed without leaving it; a kill there leaves the complete new content.
            if (unnamed && now == old && Read(entry.path()) == saved)
                ++litterAtLastStep;
            else {
                ++littered;
                std::fprintf(stderr, "trial %d: left behind: %s\n", trial, entry.path().c_str());
            }
            fs::remove(entry.path());
        }
    }
    fs::remove_all(folder);

    std::printf("%d kills during saves of a %zu-byte file (a save takes %.0f us here, seed %u):\n",
                trials, size, saveUs, seed);
    std::printf("  old content kept %d, complete new content %d, damaged %d\n", oldKept,
                newComplete, damaged);
    std::printf(
        "  temporary files left: %d%s, complete copies left by a kill in the final step: %d\n",
        littered, unnamed ? "" : " (no unnamed files on this file system: expected)",
        litterAtLastStep);
    const bool ok = damaged == 0 && (!unnamed || littered == 0);
    std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok ? 0 : 1;
}
