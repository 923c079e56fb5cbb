// Measures opening the main window offscreen against an empty QDialog, each in a fresh process as
// a user starts it (application start, window creation, first paint), and prints the medians and
// their ratio (each time is the whole process: start, window, first paint, exit). Opening should
// cost little beyond creating the widgets.
// Then, in fresh processes again, switches to every tab of both tab sets: the first switch to a
// page (its widgets are made then) and a later one, each until the page is painted, and prints the
// median per page.
//   open_window_bench [runs]
#include <sys/resource.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CConfigToolDlg.h"
#include "widgets/CStateTabCtrl.h"

namespace {
using Clock = std::chrono::steady_clock;

// One opening in this process: application start, the window, its first paint.
enum class Opened { Empty, OneLine, Window };

int Child(int argc, char** argv, Opened what) {
    QApplication app(argc, argv);
    std::unique_ptr<QDialog> dialog;
    if (what == Opened::Window) {
        dialog = std::make_unique<CConfigToolDlg>();
    } else {
        dialog = std::make_unique<QDialog>();
        dialog->resize(780, 700);
        // One line of text: what any window with text pays once for fonts.
        if (what == Opened::OneLine)
            (new QVBoxLayout(dialog.get()))->addWidget(new QLineEdit("text"));
    }
    dialog->show();
    QApplication::processEvents();
    (void)dialog->grab();
    return 0;
}

double Median(std::vector<double> times) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time of this thread: steadier than wall time on a machine that others share.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time (user and system) of the finished child processes so far.
double ChildrenCpuMs() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

struct Cost {
    double wall = 0, cpu = 0;
};

// Selects the tab and paints the tabs with the page, as a user waits for them.
template <typename Step>
Cost Measure(Step step) {
    const auto start = Clock::now();
    const double cpu = ThreadCpuMs();
    step();
    return {MsSince(start), ThreadCpuMs() - cpu};
}
Cost Switch(CStateTabCtrl* tabs, int index) {
    return Measure([&] {
        tabs->SelectTab(index);
        tabs->repaint();
        QApplication::processEvents();
    });
}

// One process: the window opened, then every tab of both sets selected twice (first switch, which
// makes the page's widgets, and a later one). Prints "set index first later caption" lines.
int TabsChild(int argc, char** argv) {
    QApplication app(argc, argv);
    CConfigToolDlg window;
    window.show();
    QApplication::processEvents();
    struct Set {
        const char* name;
        CStateTabCtrl* tabs;
    };
    const Set sets[] = {{"label", window.LabelTabs()}, {"taskbar", window.TaskbarTabs()}};
    for (const Set& set : sets) {
        const int count = set.tabs->findChild<QTabBar*>()->count();
        std::vector<Cost> first(count), later(count);
        if (set.tabs == window.TaskbarTabs()) {
            // Choose Dockline as a user does: the taskbar set shows with its first page, which is
            // built then.
            auto* module = window.findChild<QComboBox*>("1262");
            first[0] = Measure([&] {
                module->setCurrentIndex(module->findText("Dockline"));
                emit module->activated(module->currentIndex());
                set.tabs->repaint();
                QApplication::processEvents();
            });
        }
        // The label set's first page is built by the opening, measured above.
        for (int i = 1; i < count; ++i) first[i] = Switch(set.tabs, i);
        for (int i = 1; i < count; ++i) {
            later[i] = Switch(set.tabs, i);
            later[0] = Switch(set.tabs, 0);
        }
        for (int i = 0; i < count; ++i)
            std::printf("%s %d %.3f %.3f %.3f %.3f %s\n", set.name, i, first[i].wall, later[i].wall,
                        first[i].cpu, later[i].cpu,
                        set.tabs->findChild<QTabBar*>()->tabText(i).toUtf8().constData());
    }
    return 0;
}

// Runs the tab child in fresh processes and prints the medians per page.
void ReportTabs(const std::string& self, int runs) {
    using Key = std::pair<std::string, int>;
    std::map<Key, std::array<std::vector<double>, 4>> times;  // first, later: wall, then CPU
    std::map<Key, std::string> captions;
    for (int run = 0; run < runs; ++run) {
        const std::string command = "'" + self + "' --tabs 2>/dev/null";
        FILE* out = popen(command.c_str(), "r");
        if (!out) return;
        char set[16], caption[64];
        int index;
        double v[4];
        while (std::fscanf(out, "%15s %d %lf %lf %lf %lf %63[^\n]", set, &index, &v[0], &v[1],
                           &v[2], &v[3], caption) == 7) {
            for (int k = 0; k < 4; ++k) times[{set, index}][k].push_back(v[k]);
            captions[{set, index}] = caption;
        }
        pclose(out);
    }
    std::printf(
        "\ntab switches, median of %d processes; first switch builds the page (the label set's "
        "first page is built by the opening, the taskbar set's by choosing Dockline):\n",
        runs);
    std::printf("  %-8s %-20s %15s %15s %15s %15s\n", "set", "page", "first wall ms",
                "later wall ms", "first CPU ms", "later CPU ms");
    for (auto& [key, entry] : times)
        std::printf("  %-8s %-20s %15.1f %15.1f %15.1f %15.1f\n", key.first.c_str(),
                    captions[key].c_str(), Median(entry[0]), Median(entry[1]), Median(entry[2]),
                    Median(entry[3]));
}

// Median wall time and median CPU time (user and system) of whole child processes.
Cost MedianProcess(const std::string& self, const char* mode, int runs) {
    std::vector<double> walls, cpus;
    for (int i = 0; i < runs; ++i) {
        // The whole process, from exec to exit, as a user waits for it.
        const std::string command = "'" + self + "' " + mode + " 2>/dev/null";
        const auto start = Clock::now();
        const double cpu = ChildrenCpuMs();
        if (std::system(command.c_str()) == 0) {
            walls.push_back(MsSince(start));
            cpus.push_back(ChildrenCpuMs() - cpu);
        }
    }
    return {Median(walls), Median(cpus)};
}
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::strcmp(argv[1], "--empty") == 0) return Child(argc, argv, Opened::Empty);
    if (argc > 1 && std::strcmp(argv[1], "--one-line") == 0)
        return Child(argc, argv, Opened::OneLine);
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return Child(argc, argv, Opened::Window);
    if (argc > 1 && std::strcmp(argv[1], "--tabs") == 0) return TabsChild(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    MedianProcess(argv[0], "--empty", 1);  // warm the file cache for both
    MedianProcess(argv[0], "--window", 1);
    const Cost empty = MedianProcess(argv[0], "--empty", runs);
    const Cost oneLine = MedianProcess(argv[0], "--one-line", runs);
    const Cost window = MedianProcess(argv[0], "--window", runs);
    std::printf("opening, median of %d processes each:   wall ms    CPU ms\n", runs);
    std::printf("  empty QDialog:                      %7.1f   %7.1f\n", empty.wall, empty.cpu);
    std::printf("  QDialog with one line edit:         %7.1f   %7.1f\n", oneLine.wall, oneLine.cpu);
    std::printf("  CConfigToolDlg:                     %7.1f   %7.1f\n", window.wall, window.cpu);
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("  ratio to the one-line dialog:       %7.2f   %7.2f\n",
                ratio(window.wall, oneLine.wall), ratio(window.cpu, oneLine.cpu));
    std::printf("  ratio to the empty dialog:          %7.2f   %7.2f\n",
                ratio(window.wall, empty.wall), ratio(window.cpu, empty.cpu));
    ReportTabs(argv[0], runs);
    return 0;
}
