// Measures Find Setting in the main window (offscreen): opening the bar (Ctrl+F until the bar is
// painted), finding the keys in the background (the whole time and the longest slice, which holds
// up the window), and typing a few searches letter by letter: each key press until the list is
// updated and painted. Typing is measured twice: after the keys are all found, and right after
// Ctrl+F while they are still being found (a key press then may share its frame with a slice).
// Each is measured with only the opening page built and with every page built. Prints medians and
// the worst case, of wall time and of this thread's CPU time.
//   find_bench [rounds]
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "app/CConfigToolDlg.h"
#include "app/CFindBar.h"
#include "pages/CPage.h"

namespace {
using Clock = std::chrono::steady_clock;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Times {
    std::vector<double> wall, cpu;
    void Add(double w, double c) {
        wall.push_back(w);
        cpu.push_back(c);
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double Worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void Print(const char* what, const Times& t) {
    std::printf("  %-34s wall median %6.2f worst %6.2f   cpu median %6.2f worst %6.2f  (%zu)\n",
                what, Median(t.wall), Worst(t.wall), Median(t.cpu), Worst(t.cpu), t.wall.size());
}

// What a user types: caption words, a key, a value.
const char* const kSearches[] = {
    "font height",           "image active", "DocklineActiveFontHeight",
    "tooltip max width 300", "ffffff",       "snap"};

struct Window {
    CConfigToolDlg dialog;
    CFindBar* bar = nullptr;
    QLineEdit* field = nullptr;
    QTimer* keys = nullptr;  // runs while keys are still being found

    explicit Window(bool built) {
        dialog.show();
        if (built)
            for (TextSide side : {TextSide::Label, TextSide::Taskbar})
                for (CPage* page : dialog.SidePages(side)) page->BuildControls();
        QApplication::processEvents();
        bar = dialog.findChild<CFindBar*>();
        field = bar->Field();
        keys = bar->findChild<QTimer*>();
    }
    // Ctrl+F until the bar is painted.
    void Open(Times& times) {
        const auto start = Clock::now();
        const double cpu = ThreadCpuMs();
        QTest::keyClick(dialog.Control(&dialog.SavePath), Qt::Key_F, Qt::ControlModifier);
        QApplication::processEvents();
        times.Add(MsSince(start), ThreadCpuMs() - cpu);
    }
    // Lets the keys be found; each turn of the event loop is one slice.
    void FindKeys(Times& slices, Times& whole) {
        const auto start = Clock::now();
        const double cpu = ThreadCpuMs();
        while (keys->isActive()) {
            const auto slice = Clock::now();
            const double sliceCpu = ThreadCpuMs();
            QApplication::processEvents(QEventLoop::AllEvents);
            slices.Add(MsSince(slice), ThreadCpuMs() - sliceCpu);
        }
        whole.Add(MsSince(start), ThreadCpuMs() - cpu);
    }
    // Every search letter by letter, each key press until the list is painted.
    void Type(Times& keyPresses) {
        for (const char* search : kSearches) {
            field->clear();
            QApplication::processEvents();
            for (const char* c = search; *c; ++c) {
                const auto start = Clock::now();
                const double cpu = ThreadCpuMs();
                QTest::keyClick(field, *c);
                QApplication::processEvents();
                keyPresses.Add(MsSince(start), ThreadCpuMs() - cpu);
            }
        }
    }
    void Close() { QTest::keyClick(field, Qt::Key_Escape); }
};
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    for (bool built : {false, true}) {
        Times open, slices, keysWhole, typing, typingEarly;
        for (int round = 0; round < rounds; ++round) {
            // A fresh window each round: the keys of a form are kept between openings of the bar.
            {
                Window w(built);
                w.Open(open);
                w.FindKeys(slices, keysWhole);
                w.Type(typing);
                w.Close();
            }
            {
                Window w(built);
                w.Open(open);
                w.Type(typingEarly);
                w.Close();
            }
        }
        std::printf("%s, %d rounds, ms:\n",
                    built ? "every page built" : "only the opening page built", rounds);
        Print("Ctrl+F to the painted bar", open);
        Print("finding every key, in all", keysWhole);
        Print("one slice of key finding", slices);
        Print("key press to painted list", typing);
        Print("the same while keys are found", typingEarly);
    }
    return 0;
}
