// Measures BuildLabelText and BuildTaskbarText of the main window (offscreen): with every page at
// its defaults, and with N region, hook, shortcut and remove lines for N = 1,000 and 10,000, to
// show that the time grows with the lines and not faster (10x the lines should cost about 10x).
// Each case is measured with the pages not yet built (the fields are read as the controls would
// show them) and with every page built (the controls are read). Prints medians of wall time and
// of this thread's CPU time.
//   text_bench [repetitions]
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/CConfigToolDlg.h"
#include "pages/label/CLabelHookPage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskMainPage.h"

namespace {
using Clock = std::chrono::steady_clock;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Cost {
    double wall, cpu;
    std::size_t bytes;
};

Cost Time(int repetitions, const std::function<std::string()>& build) {
    std::vector<double> walls, cpus;
    std::size_t bytes = 0;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        const double cpu = ThreadCpuMs();
        bytes = build().size();
        cpus.push_back(ThreadCpuMs() - cpu);
        walls.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return {Median(walls), Median(cpus), bytes};
}

// n lines of the form the Add buttons write, each ending with CR LF.
std::string Lines(int n, const std::string& line) {
    std::string text;
    text.reserve(n * (line.size() + 2));
    for (int i = 0; i < n; ++i) text += line + std::to_string(i) + "\r\n";
    return text;
}

void Fill(CConfigToolDlg& window, int n) {
    auto* regions = window.Page<CLabelRegionsPage>();
    auto* hook = window.Page<CLabelHookPage>();
    auto* shortcuts = window.Page<CShortcutsPage>();
    regions->fields.UseLabelRegions = 1;
    regions->fields.RegionLines = Lines(n, "*LabelOnLeftClickRegion  0 10 0 10 !Execute ");
    hook->fields.HookedLabels = Lines(n, "*LabelModuleHook !LabelLsBoxHook Other");
    shortcuts->fields.UseShortcut2 = 1;
    shortcuts->fields.AddedShortcuts = Lines(
        n, "*shortcut \"Name\" \"0\" \"0\" \"a.bmp\" \"b.bmp\" \"c.bmp\" #1 \"\" \"\" [!Run]");
    window.Page<CTaskMainPage>()->fields.RemoveLines =
        Lines(n, "*DocklineRemove \"Window\" .none ");
    for (CPage* page :
         std::initializer_list<CPage*>{regions, hook, shortcuts, window.Page<CTaskMainPage>()})
        page->PutFields();
}

void Report(const char* what, const Cost& label, const Cost& taskbar) {
    std::printf("  %-34s %8.3f %8.3f %9zu   %8.3f %8.3f %9zu\n", what, label.wall, label.cpu,
                label.bytes, taskbar.wall, taskbar.cpu, taskbar.bytes);
}

void Measure(CConfigToolDlg& window, const char* state, int repetitions) {
    const auto label = [&] { return window.BuildLabelText(false); };
    const auto taskbar = [&] { return window.BuildTaskbarText(); };
    std::printf("\npages %s:%33s%29s\n", state, "BuildLabelText", "BuildTaskbarText");
    std::printf("  %-34s %8s %8s %9s   %8s %8s %9s\n", "", "wall ms", "CPU ms", "bytes", "wall ms",
                "CPU ms", "bytes");
    Report("defaults", Time(repetitions, label), Time(repetitions, taskbar));
    std::vector<Cost> costs;
    for (int n : {1000, 10000}) {
        Fill(window, n);
        const Cost l = Time(std::max(3, repetitions / 10), label);
        const Cost t = Time(std::max(3, repetitions / 10), taskbar);
        Report((std::to_string(n) + " lines of each list").c_str(), l, t);
        costs.push_back(l);
        costs.push_back(t);
    }
    std::printf("  %-34s %8.1f %8.1f %9s   %8.1f %8.1f\n", "10,000 / 1,000 lines",
                costs[2].wall / costs[0].wall, costs[2].cpu / costs[0].cpu, "",
                costs[3].wall / costs[1].wall, costs[3].cpu / costs[1].cpu);
    Fill(window, 0);
    window.Page<CLabelRegionsPage>()->fields.UseLabelRegions = 0;
    window.Page<CShortcutsPage>()->fields.UseShortcut2 = 0;
    for (CPage* page : std::initializer_list<CPage*>{window.Page<CLabelRegionsPage>(),
                                                     window.Page<CShortcutsPage>()})
        page->PutFields();
}
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(3, std::atoi(argv[1])) : 201;
    CConfigToolDlg window;
    // Shortcuts are written for Tessel; the module type stays at its default.
    Measure(window, "not built yet", repetitions);
    for (CPage* page : window.findChildren<CPage*>()) page->BuildControls();
    Measure(window, "all built", repetitions);
    return 0;
}
