// Measures typing on the largest page (the taskbar Button page) with the live preview shown: for
// each key press, the work of the preview's update (reading the pages, building both texts,
// refreshing the pane and the focused line's highlight) and the time from the key press to the
// updated pane, which includes the short wait that coalesces a burst of keys. Prints medians and
// the worst case. Settings go to a temporary folder, not the user's.
//   preview_bench [keys]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/CConfigToolDlg.h"
#include "app/CLivePreview.h"
#include "pages/CPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "widgets/CStateTabCtrl.h"

namespace {
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    const int keys = argc > 1 ? std::atoi(argv[1]) : 60;

    CConfigToolDlg window;
    window.show();
    auto* module = window.Control(&window.ModuleType);
    module->setFocus();
    QTest::keyClick(module, Qt::Key_End);  // Dockline, the last item: the taskbar pages
    window.TaskbarTabs()->SelectTab(TabOf<CTaskButtonPage>());
    CTaskButtonPage* button = window.Page<CTaskButtonPage>();
    auto* edit =
        qobject_cast<QLineEdit*>(button->Control(&button->fields.Sets[NormalState].ButtonImage));
    edit->setFocus();
    auto* pane = window.findChild<QPlainTextEdit*>("LivePreview");
    window.LivePreview()->UpdateNow();

    QElapsedTimer clock;
    qint64 updatedAt = -1;
    QObject::connect(pane, &QPlainTextEdit::textChanged, [&] { updatedAt = clock.nsecsElapsed(); });
    std::vector<double> work, latency, press;
    for (int i = 0; i < keys; ++i) {
        updatedAt = -1;
        clock.start();
        QTest::keyClick(edit, Qt::Key(Qt::Key_A + i % 26));
        press.push_back(clock.nsecsElapsed() / 1e6);
        while (updatedAt < 0 && clock.elapsed() < 1000) QTest::qWait(1);
        latency.push_back(updatedAt / 1e6);
        QApplication::processEvents();
        work.push_back(window.LivePreview()->LastUpdateMicroseconds() / 1e3);
    }
    std::printf("key presses: %d on the Button page, pane %lld lines\n", keys,
                static_cast<long long>(pane->blockCount()));
    std::printf("key press itself:          median %.2f ms\n", Median(press));
    std::printf("preview update work:       median %.2f ms, worst %.2f ms\n", Median(work),
                *std::max_element(work.begin(), work.end()));
    std::printf("key press to updated pane: median %.2f ms, worst %.2f ms (includes the wait)\n",
                Median(latency), *std::max_element(latency.begin(), latency.end()));
    return 0;
}
