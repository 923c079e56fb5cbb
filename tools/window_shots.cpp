// Opens the real main window on the display and saves what the screen shows of it: one picture of
// each tab set for the README, or with --pages one of every page. Run it on X (scripts/screenshots
// starts a virtual display); the pictures come from the display server, not from a widget render.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QWindow>
#include <cstdio>

#include "app/CAboutDlg.h"
#include "app/CConfigToolDlg.h"
#include "widgets/CStateTabCtrl.h"
#include "widgets/Translations.h"

namespace {
void Settle(int ms = 300) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void ChooseModule(CConfigToolDlg& window, const QString& type) {
    auto* module = qobject_cast<QComboBox*>(window.Control(&window.ModuleType));
    const int index = module->findText(type);
    module->setCurrentIndex(index);
    emit module->activated(index);  // as the user's choice, so the window switches its tab sets
    Settle();
}

bool Save(CConfigToolDlg& window, const QString& path) {
    Settle();
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const bool saved = !shot.isNull() && shot.save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "FAILED", qPrintable(path), shot.width(),
                shot.height());
    return saved;
}

QString FileName(const QString& text) {
    QString name = text.toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name;
}

bool SavePages(CConfigToolDlg& window, CStateTabCtrl* tabs, const QString& dir,
               const QString& set) {
    bool saved = true;
    for (int i = 0; i < tabs->Count(); ++i) {
        if (!tabs->IsTabEnabled(i)) continue;
        tabs->SelectTab(i);
        saved &= Save(window, QStringLiteral("%1/%2-%3-%4.png")
                                  .arg(dir, set)
                                  .arg(i)
                                  .arg(FileName(tabs->TabBar()->tabText(i))));
    }
    return saved;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);  // a steady caret: renewed pictures do not blink
    UseLanguage(UserLocale());            // as the program shows it: LANG=de_DE.UTF-8 for German
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: window_shots FOLDER [--pages] [--smallest] [--about]\n");
        return 2;
    }
    const QString dir = args[1];
    QDir().mkpath(dir);
    const bool pages = args.contains(QStringLiteral("--pages"));
    // --smallest: the window at its minimum size, to see that the tabs and buttons stay.
    const bool smallest = args.contains(QStringLiteral("--smallest"));

    if (args.contains(QStringLiteral("--about"))) {  // the About box alone
        CAboutDlg about;
        about.show();
        Settle(600);
        const QPixmap shot = about.screen()->grabWindow(about.winId());
        return shot.save(dir + QStringLiteral("/about.png")) ? 0 : 1;
    }

    CConfigToolDlg window;
    if (smallest) window.resize(window.minimumSizeHint());
    window.show();
    window.windowHandle()->requestActivate();
    Settle(600);

    bool saved = true;
    if (pages) {
        saved &= SavePages(window, window.LabelTabs(), dir, QStringLiteral("label"));
        ChooseModule(window, QStringLiteral("Dockline"));
        saved &= SavePages(window, window.TaskbarTabs(), dir, QStringLiteral("taskbar"));
    } else {
        saved &= Save(window, dir + QStringLiteral("/label-tabs.png"));
        ChooseModule(window, QStringLiteral("Dockline"));
        saved &= Save(window, dir + QStringLiteral("/taskbar-tabs.png"));
    }
    return saved ? 0 : 1;
}
