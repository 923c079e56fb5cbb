// Measures saving a small block into configuration files of 1 MB and 100 MB against `cp` of the
// same file, and the peak memory of a save (in a fresh process per case) against the file's size.
// Saving copies the whole file once and flushes it to disk, so it should cost about what cp costs
// and need no memory in proportion to the file.
//   save_bench [folder]      (default: a new folder under /tmp, removed afterwards)
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchTools.h"
#include "document/ConfigFile.h"

namespace {
using bench::Clock;
using bench::HighWaterKb;
using bench::Median;
using bench::RunMs;
namespace fs = std::filesystem;

std::string Block() {
    std::string block = "\r\n;Modules Hook\r\n\r\n*Label Label\r\n";
    for (int i = 0; i < 40; ++i) block += "LabelX " + std::to_string(i) + "\r\n";
    return block + "\r\n\r\n\r\n\r\n";
}

// A configuration file of about size bytes: setting lines with CR LF ends.
void MakeConfigFile(const std::string& path, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    std::string chunk;
    for (int i = 0; chunk.size() < 1 << 20; ++i)
        chunk += "*Label Label" + std::to_string(i % 97) + "\r\nLabelFontColor 00FF00\r\n";
    for (std::size_t written = 0; written < size; written += chunk.size())
        out.write(chunk.data(),
                  static_cast<std::streamsize>(std::min(chunk.size(), size - written)));
}

// Child mode: one save, then the peak resident memory before and after it.
int PeakChild(const std::string& path) {
    const long before = HighWaterKb();
    const ConfigFileSave save = AppendToConfigFile(path, Block());
    std::printf("%ld %ld %d\n", before, HighWaterKb(), save.saved ? 1 : 0);
    return save.saved ? 0 : 1;
}

void Measure(const std::string& self, const std::string& folder, std::size_t size, int runs) {
    const std::string base = folder + "/base.rc", work = folder + "/work.rc",
                      copy = folder + "/copy.rc";
    MakeConfigFile(base, size);
    const std::string block = Block();
    std::vector<double> save, cp, cpNew, cpSync;
    for (int run = 0; run < runs; ++run) {
        fs::copy_file(base, work, fs::copy_options::overwrite_existing);
        // Each timed step starts with everything on disk: a user's configuration file was written
        // long before the save, and no earlier step's writing should be left for the next one.
        sync();
        auto start = Clock::now();
        if (!AppendToConfigFile(work, block).saved) std::fprintf(stderr, "save failed\n");
        save.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        fs::remove(copy);
        sync();
        cpNew.push_back(RunMs({"cp", base, copy}));
        // Over an existing copy, as the save replaces an existing file: both free the old blocks.
        sync();
        cp.push_back(RunMs({"cp", base, copy}));
        // cp does not flush to disk; the save does. This adds the same flush to cp's copy.
        fs::remove(copy);
        sync();
        start = Clock::now();
        RunMs({"cp", base, copy});
        const int fd = open(copy.c_str(), O_RDONLY);
        fsync(fd);
        close(fd);
        cpSync.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    fs::copy_file(base, work, fs::copy_options::overwrite_existing);
    const std::string command = "'" + self + "' --peak '" + work + "'";
    long before = 0, after = 0;
    int saved = 0;
    if (FILE* child = popen(command.c_str(), "r")) {
        if (std::fscanf(child, "%ld %ld %d", &before, &after, &saved) != 3) saved = 0;
        pclose(child);
    }
    const double mb = static_cast<double>(size) / (1 << 20), sizeKb = size / 1024.0;
    std::printf("%.0f MB file, median of %d runs:\n", mb, runs);
    std::printf(
        "  save %.1f ms; cp over an existing copy %.1f ms, cp to a new file %.1f ms, "
        "cp+fsync %.1f ms\n",
        Median(save), Median(cp), Median(cpNew), Median(cpSync));
    std::printf("  time ratio: save/cp %.2f (to a new file %.2f), save/(cp+fsync) %.2f\n",
                Median(save) / Median(cp), Median(save) / Median(cpNew),
                Median(save) / Median(cpSync));
    std::printf("  peak memory %ld KB (process start %ld KB, the save added %ld KB)%s\n", after,
                before, after - before, saved ? "" : " [save failed]");
    std::printf("  peak/file size %.3f, added/file size %.4f\n", after / sizeKb,
                (after - before) / sizeKb);
    fs::remove(base);
    fs::remove(work);
    fs::remove(copy);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) return PeakChild(argv[2]);
    std::string folder;
    bool own = false;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char name[] = "/tmp/corvid-save-bench-XXXXXX";
        if (!mkdtemp(name)) return 1;
        folder = name;
        own = true;
    }
    const std::string self = fs::canonical("/proc/self/exe").string();
    Measure(self, folder, std::size_t{1} << 20, 9);
    Measure(self, folder, std::size_t{100} << 20, 7);
    if (own) fs::remove_all(folder);
    return 0;
}
