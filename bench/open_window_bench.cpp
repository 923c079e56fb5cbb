// Measures opening the main window offscreen against a QDialog with one line edit, each in a fresh
// process as a user starts it (the whole process: start, window, first paint, exit), and prints
// the medians and the ratio. Two more openings show where the floor lies: an empty QDialog, and a
// QDialog with as many controls of each kind as the window shows at opening, made directly with
// Qt (what Qt itself costs for that many controls; the window should cost little more).
// Then, in fresh processes again, switches to every tab of both tab sets: the first switch to a
// page (its widgets are made then) and a later one, each until the page is painted, and prints the
// median per page.
//   open_window_bench [runs]
//   OPEN_BENCH_PICTURE=same.png open_window_bench --same-controls $(open_window_bench --census)
//                           keeps the picture of one opening (also --window, --one-line, --empty)
#include <sys/resource.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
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
enum class Opened { Empty, OneLine, Window, SameControls };

// The kinds of control the window shows at opening, counted by the census below and made again
// directly with Qt for the "same controls" reference: what Qt itself costs for those controls.
constexpr const char* kKinds[] = {"QLabel",      "QLineEdit",    "QComboBox", "QCheckBox",
                                  "QPushButton", "QRadioButton", "QGroupBox", "QPlainTextEdit",
                                  "QTabBar",     "QMenuBar"};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));
// Per kind: the controls in view at opening (painted), then those shown but scrolled out of view
// (made and laid out, not painted).
using Counts = std::array<int, 2 * kKindCount>;

// The window's shown controls of each kind (a combo box's line edit counts with its combo box; a
// tab bar counts its tabs).
Counts Census(const QWidget& window) {
    Counts counts{};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || qobject_cast<const QComboBox*>(w->parentWidget())) continue;
        for (int k = 0; k < kKindCount; ++k)
            if (w->inherits(kKinds[k])) {
                const auto* bar = qobject_cast<const QTabBar*>(w);
                counts[k + (w->visibleRegion().isEmpty() ? kKindCount : 0)] +=
                    bar ? bar->count() : 1;
                break;
            }
    }
    return counts;
}

// Controls of the census's kinds, made directly with Qt, in group boxes of six columns.
QWidget* ControlsPage(const int* counts) {
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    std::vector<QGridLayout*> grids;
    for (int i = 0; i < std::max(1, counts[6]); ++i) {
        auto* group = new QGroupBox(QStringLiteral("Group %1 Settings").arg(i));
        grids.push_back(new QGridLayout(group));
        rows->addWidget(group);
    }
    int placed = 0;
    const auto place = [&](QWidget* control) {
        QGridLayout* grid = grids[placed % grids.size()];
        const int cell = placed++ / static_cast<int>(grids.size());
        grid->addWidget(control, cell / 6, cell % 6);
    };
    for (int i = 0; i < counts[0]; ++i) place(new QLabel(QStringLiteral("Caption %1").arg(i)));
    for (int i = 0; i < counts[1]; ++i) place(new QLineEdit(QStringLiteral("255")));
    for (int i = 0; i < counts[2]; ++i) {
        auto* combo = new QComboBox;
        combo->addItems({".none", "stretch", "tile"});
        place(combo);
    }
    for (int i = 0; i < counts[3]; ++i) place(new QCheckBox(QStringLiteral("Check %1").arg(i)));
    for (int i = 0; i < counts[4]; ++i) place(new QPushButton(QStringLiteral("Button %1").arg(i)));
    for (int i = 0; i < counts[5]; ++i) place(new QRadioButton(QStringLiteral("Conf.")));
    return page;
}

// A dialog of the window's size with the census's controls made directly with Qt: a menu bar, a
// tab bar, the controls in view, those out of view in a scroll area too low to show them, and the
// text boxes.
std::unique_ptr<QDialog> SameControls(const Counts& counts) {
    auto dialog = std::make_unique<QDialog>();
    dialog->resize(797, 700);
    auto* layout = new QVBoxLayout(dialog.get());
    auto* menu = new QMenuBar(dialog.get());
    for (int i = 0; i < counts[9] + counts[9 + kKindCount]; ++i)
        for (const char* name : {"&File", "&View", "&Help"}) menu->addMenu(name);
    layout->setMenuBar(menu);
    auto* tabs = new QTabBar;
    for (int i = 0; i < counts[8] + counts[8 + kKindCount]; ++i)
        tabs->addTab(QStringLiteral("Tab %1").arg(i));
    layout->addWidget(tabs);
    layout->addWidget(ControlsPage(counts.data()), 1);
    auto* below = new QScrollArea;
    below->setWidget(ControlsPage(counts.data() + kKindCount));
    below->setFixedHeight(4);
    layout->addWidget(below);
    for (int i = 0; i < counts[7] + counts[7 + kKindCount]; ++i)
        layout->addWidget(new QPlainTextEdit);
    return dialog;
}

int Child(int argc, char** argv, Opened what) {
    QApplication app(argc, argv);
    std::unique_ptr<QDialog> dialog;
    if (what == Opened::Window) {
        dialog = std::make_unique<CConfigToolDlg>();
    } else if (what == Opened::SameControls) {
        Counts counts{};
        for (int k = 0; k < 2 * kKindCount && k + 2 < argc; ++k) counts[k] = std::atoi(argv[k + 2]);
        dialog = SameControls(counts);
    } else {
        dialog = std::make_unique<QDialog>();
        dialog->resize(780, 700);
        // One line of text: what any window with text pays once for fonts.
        if (what == Opened::OneLine)
            (new QVBoxLayout(dialog.get()))->addWidget(new QLineEdit("text"));
    }
    dialog->show();
    QApplication::processEvents();
    const QPixmap painted = dialog->grab();
    // OPEN_BENCH_PICTURE=file.png keeps what was painted, to look at an opening.
    if (const char* picture = std::getenv("OPEN_BENCH_PICTURE")) painted.save(picture);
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

// The census of the opened window, as arguments for the "same controls" child.
std::string CensusArguments(const std::string& self) {
    const std::string command = "'" + self + "' --census 2>/dev/null";
    std::string counts;
    if (FILE* out = popen(command.c_str(), "r")) {
        char line[256] = {};
        if (std::fgets(line, sizeof line, out)) counts = line;
        pclose(out);
    }
    while (!counts.empty() && (counts.back() == '\n' || counts.back() == ' ')) counts.pop_back();
    return counts;
}

// One whole child process, from exec to exit, as a user waits for it; false when it failed.
bool RunProcess(const std::string& self, const std::string& mode, Cost& cost) {
    const std::string command = "'" + self + "' " + mode + " 2>/dev/null";
    const auto start = Clock::now();
    const double cpu = ChildrenCpuMs();
    if (std::system(command.c_str()) != 0) return false;
    cost = {MsSince(start), ChildrenCpuMs() - cpu};
    return true;
}

// Runs the modes in turn, round after round, so that a machine that gets slower or faster over
// the run weighs on all of them alike. Per mode: the median wall and CPU times; and per mode the
// median over the rounds of its time divided by the first mode's time in the same round.
struct Openings {
    std::vector<Cost> medians, ratios;
};
Openings MeasureOpenings(const std::string& self, const std::vector<std::string>& modes, int runs) {
    const size_t n = modes.size();
    std::vector<std::array<std::vector<double>, 4>> times(n);  // wall, CPU, wall ratio, CPU ratio
    for (int round = 0; round < runs; ++round) {
        std::vector<Cost> costs(n);
        bool complete = true;
        for (size_t m = 0; m < n; ++m) complete = RunProcess(self, modes[m], costs[m]) && complete;
        if (!complete) continue;
        for (size_t m = 0; m < n; ++m) {
            times[m][0].push_back(costs[m].wall);
            times[m][1].push_back(costs[m].cpu);
            times[m][2].push_back(costs[0].wall > 0 ? costs[m].wall / costs[0].wall : 0);
            times[m][3].push_back(costs[0].cpu > 0 ? costs[m].cpu / costs[0].cpu : 0);
        }
    }
    Openings result;
    for (auto& t : times) {
        result.medians.push_back({Median(t[0]), Median(t[1])});
        result.ratios.push_back({Median(t[2]), Median(t[3])});
    }
    return result;
}
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::strcmp(argv[1], "--empty") == 0) return Child(argc, argv, Opened::Empty);
    if (argc > 1 && std::strcmp(argv[1], "--one-line") == 0)
        return Child(argc, argv, Opened::OneLine);
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return Child(argc, argv, Opened::Window);
    if (argc > 1 && std::strcmp(argv[1], "--tabs") == 0) return TabsChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--census") == 0) {
        QApplication app(argc, argv);
        CConfigToolDlg window;
        window.show();
        QApplication::processEvents();
        for (int count : Census(window)) std::printf("%d ", count);
        std::printf("\n");
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--same-controls") == 0)
        return Child(argc, argv, Opened::SameControls);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::string census = CensusArguments(argv[0]);  // also warms the file cache
    // The one-line dialog first: the ratios are to it.
    const Openings o = MeasureOpenings(
        argv[0], {"--one-line", "--empty", "--window", "--same-controls " + census}, runs);
    const Cost &oneLine = o.medians[0], &empty = o.medians[1], &window = o.medians[2],
               &same = o.medians[3];
    std::printf("opening, median of %d processes each (taken in turn):   wall ms    CPU ms\n",
                runs);
    std::printf("  empty QDialog:                                      %7.1f   %7.1f\n", empty.wall,
                empty.cpu);
    std::printf("  QDialog with one line edit:                         %7.1f   %7.1f\n",
                oneLine.wall, oneLine.cpu);
    std::printf("  CConfigToolDlg:                                     %7.1f   %7.1f\n",
                window.wall, window.cpu);
    std::printf("  QDialog with the window's controls made directly:   %7.1f   %7.1f\n", same.wall,
                same.cpu);
    std::printf("ratio to the one-line dialog (median of each turn's ratio):\n");
    std::printf("  CConfigToolDlg:                                     %7.2f   %7.2f\n",
                o.ratios[2].wall, o.ratios[2].cpu);
    std::printf("  the same controls made directly:                    %7.2f   %7.2f\n",
                o.ratios[3].wall, o.ratios[3].cpu);
    std::printf("  empty QDialog:                                      %7.2f   %7.2f\n",
                o.ratios[1].wall, o.ratios[1].cpu);
    std::printf("(the window's controls by kind, in view + out of view, as made directly:");
    std::vector<int> numbers;
    for (size_t at = 0; at < census.size();) {
        size_t end = census.find(' ', at);
        if (end == std::string::npos) end = census.size();
        numbers.push_back(std::atoi(census.substr(at, end - at).c_str()));
        at = end + 1;
    }
    for (int k = 0; k < kKindCount && k + kKindCount < static_cast<int>(numbers.size()); ++k)
        std::printf(" %d+%d %s", numbers[k], numbers[k + kKindCount], kKinds[k]);
    std::printf(")\n");
    ReportTabs(argv[0], runs);
    return 0;
}
