// Measures reading what a configuration file holds and updating one label in it:
// - finding the labels in, and reading one label from, a file of 100,000 lines with 1,000 labels,
//   against reading the file's bytes with cat;
// - updating one label in a 100 MB file, against cp + fsync of the same file (a save's floor),
//   and the peak memory of the update (in a fresh process) against the file's size.
//   import_bench [folder]      (default: a new folder under /tmp, removed afterwards)
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchTools.h"
#include "document/ConfigImport.h"
#include "document/ConfigUpdate.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

namespace {
namespace fs = std::filesystem;
using bench::Clock;
using bench::Median;
using bench::MsSince;
using bench::RunMs;

// The tool's own block for a label named name, of about a hundred lines: the text and event
// boxes filled, as a themer's label has them.
std::string LabelBlock(const std::string& name) {
    FormSettings form;
    form.ModuleType = "Tessel";
    form.labelMain.LabelName = name;
    form.labelMain.X = "10";
    form.labelMain.Width = "200";
    form.labelMain.AlwaysOnTop = 1;
    for (std::string* text : {&form.labelText.Text, &form.labelText.Tooltip,
                              &form.labelEvents.OnLeftClick, &form.labelEvents.OnRightClick,
                              &form.labelEvents.OnEnter, &form.labelEvents.OnLeave})
        *text = "!execute [" + name + "]";
    form.labelRegions.UseLabelRegions = 1;
    for (int i = 0; i < 60; ++i)
        form.labelRegions.RegionLines += "*" + name + "OnLeftClickRegion  0 " +
                                         std::to_string(i) + " 0 10 !about\r\n";
    return AssembleLabelText(form);
}

// The tool's own taskbar block, named name.
std::string TaskbarBlock(const std::string& name) {
    FormSettings form;
    form.ModuleType = "Dockline";
    form.ShowSaveTaskbar = 1;
    form.taskMain.TaskbarName = name;
    return AssembleTaskbarText(form);
}

// Labels one after another until the file has at least lines lines or size bytes.
std::vector<std::string> MakeFile(const std::string& path, std::size_t lines, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    std::vector<std::string> names;
    std::size_t written = 0, count = 0;
    while ((lines && count < lines) || (size && written < size)) {
        names.push_back("Label" + std::to_string(names.size()));
        const std::string block = LabelBlock(names.back());
        out << block;
        written += block.size();
        for (char c : block) count += c == '\n';
    }
    return names;
}

void Flush(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    fsync(fd);
    close(fd);
}

// Child mode: one planned update, then the peak resident memory before and after it.
int PeakChild(const std::string& path, const std::string& label) {
    const long before = bench::HighWaterKb();
    const UpdatePlan plan = PlanUpdate(path, label, "", LabelBlock(label));
    const bool done = plan.read && CarryOutUpdate(path, plan).saved;
    std::printf("%ld %ld %d\n", before, bench::HighWaterKb(), done ? 1 : 0);
    return done ? 0 : 1;
}

void MeasureReading(const std::string& folder) {
    const std::string path = folder + "/labels.rc";
    const std::vector<std::string> names = MakeFile(path, 100000, 0);
    const std::string middle = names[names.size() / 2];
    std::vector<double> scan, read, cat;
    std::size_t found = 0, notes = 0;
    for (int run = 0; run < 7; ++run) {
        auto start = Clock::now();
        found = ScanConfigFile(path).labels.size();
        scan.push_back(MsSince(start));
        start = Clock::now();
        FormSettings form;
        notes = ImportLabelFromFile(path, middle, form).notUnderstood.size();
        read.push_back(MsSince(start));
        cat.push_back(RunMs({"sh", "-c", "cat '" + path + "' > /dev/null"}));
    }
    std::printf("%zu labels in %zu bytes (median of 7; the file in the page cache):\n", found,
                static_cast<std::size_t>(fs::file_size(path)));
    std::printf("  finding the labels %.1f ms, reading %s %.1f ms (%zu lines not understood), "
                "cat %.1f ms\n",
                Median(scan), middle.c_str(), Median(read), notes, Median(cat));
    std::printf("  ratios to cat: finding %.2f, reading one label %.2f\n",
                Median(scan) / Median(cat), Median(read) / Median(cat));
    fs::remove(path);
}

void MeasureUpdate(const std::string& self, const std::string& folder) {
    const std::string base = folder + "/base.rc", work = folder + "/work.rc",
                      copy = folder + "/copy.rc";
    const std::vector<std::string> names = MakeFile(base, 0, std::size_t{100} << 20);
    {
        std::ofstream out(base, std::ios::binary | std::ios::app);
        out << TaskbarBlock("Dock");
    }
    const std::string middle = names[names.size() / 2];
    std::vector<double> update, planning, writing, cpSync, cat, withTaskbar;
    for (int run = 0; run < 5; ++run) {
        fs::copy_file(base, work, fs::copy_options::overwrite_existing);
        sync();
        auto start = Clock::now();
        const UpdatePlan plan = PlanUpdate(work, middle, "", LabelBlock(middle));
        planning.push_back(MsSince(start));
        const auto written = Clock::now();
        if (!plan.read || !CarryOutUpdate(work, plan).saved) std::fprintf(stderr, "update failed\n");
        writing.push_back(MsSince(written));
        update.push_back(MsSince(start));
        cat.push_back(RunMs({"sh", "-c", "cat '" + work + "' > /dev/null"}));

        fs::remove(copy);
        sync();
        // The same label and a taskbar in one update: the lines are found by the full walk.
        start = Clock::now();
        const UpdatePlan both = PlanUpdate(work, middle, "Dock", LabelBlock(middle) + TaskbarBlock("Dock"));
        if (!both.read) std::fprintf(stderr, "update with a taskbar failed\n");
        withTaskbar.push_back(MsSince(start));

        start = Clock::now();
        RunMs({"cp", base, copy});
        Flush(copy);
        cpSync.push_back(MsSince(start));
    }
    fs::copy_file(base, work, fs::copy_options::overwrite_existing);
    const std::string command = "'" + self + "' --peak '" + work + "' " + middle;
    long before = 0, after = 0;
    int done = 0;
    if (FILE* child = popen(command.c_str(), "r")) {
        if (std::fscanf(child, "%ld %ld %d", &before, &after, &done) != 3) done = 0;
        pclose(child);
    }
    const double sizeKb = static_cast<double>(fs::file_size(base)) / 1024;
    std::printf("updating %s in a %.0f MB file of %zu labels (median of 5):\n", middle.c_str(),
                sizeKb / 1024, names.size());
    std::printf("  update %.1f ms, cp+fsync %.1f ms, ratio %.2f\n", Median(update),
                Median(cpSync), Median(update) / Median(cpSync));
    // The floor: the edit writes the whole new file to a temporary one, flushes it and puts it in
    // place (a save's guarantees), after the lines were found, which reads the file once.
    std::printf("  of which finding the lines %.1f ms (cat of the file %.1f ms), writing %.1f ms; "
                "floor (cat + writing) %.1f ms, ratio %.2f\n",
                Median(planning), Median(cat), Median(writing), Median(cat) + Median(writing),
                (Median(cat) + Median(writing)) / Median(cpSync));
    std::printf("  finding the lines of the label and a taskbar (the full walk) %.1f ms\n",
                Median(withTaskbar));
    std::printf("  peak memory %ld KB (process start %ld KB, the update added %ld KB, %.4f of the "
                "file)%s\n",
                after, before, after - before, (after - before) / sizeKb,
                done ? "" : " [update failed]");
    fs::remove(base);
    fs::remove(work);
    fs::remove(copy);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) return PeakChild(argv[2], argv[3]);
    std::string folder;
    bool own = false;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char name[] = "/tmp/corvid-import-bench-XXXXXX";
        if (!mkdtemp(name)) return 1;
        folder = name;
        own = true;
    }
    MeasureReading(folder);
    MeasureUpdate(fs::canonical("/proc/self/exe").string(), folder);
    if (own) fs::remove_all(folder);
    return 0;
}
