// Measures opening the main window offscreen against an empty QDialog, each in a fresh process as
// a user starts it (application start, window creation, first paint), and prints the medians and
// their ratio (each time is the whole process: start, window, first paint, exit). Opening should
// cost little beyond creating the widgets.
//   open_window_bench [runs]
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/CConfigToolDlg.h"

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

double MedianMs(const std::string& self, const char* mode, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // The whole process, from exec to exit, as a user waits for it.
        const std::string command = "'" + self + "' " + mode + " 2>/dev/null";
        const auto start = Clock::now();
        if (std::system(command.c_str()) == 0)
            times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::strcmp(argv[1], "--empty") == 0) return Child(argc, argv, Opened::Empty);
    if (argc > 1 && std::strcmp(argv[1], "--one-line") == 0)
        return Child(argc, argv, Opened::OneLine);
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return Child(argc, argv, Opened::Window);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    MedianMs(argv[0], "--empty", 1);  // warm the file cache for both
    MedianMs(argv[0], "--window", 1);
    const double empty = MedianMs(argv[0], "--empty", runs);
    const double oneLine = MedianMs(argv[0], "--one-line", runs);
    const double window = MedianMs(argv[0], "--window", runs);
    std::printf("empty QDialog:              %.1f ms\n", empty);
    std::printf("QDialog with one line edit: %.1f ms\n", oneLine);
    std::printf("CConfigToolDlg:             %.1f ms\n", window);
    std::printf(
        "ratio to the empty dialog: %.2f, to the one-line dialog: %.2f (median of %d runs)\n",
        empty > 0 ? window / empty : 0.0, oneLine > 0 ? window / oneLine : 0.0, runs);
    return 0;
}
