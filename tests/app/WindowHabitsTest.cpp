// The main window in everyday use: how large it opens and what it remembers between runs, the tab
// keys from anywhere, the preview following the focus, why tabs and pages are greyed, opening a
// form given on the command line and File > Open Recent. CTest runs it on a 1280x900 screen and
// its opening-size test also on a 1024x600 one (tests/app/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "app/CConfigApp.h"
#include "app/CConfigToolDlg.h"
#include "app/CLivePreview.h"
#include "app/FormFile.h"
#include "pages/label/CDesktopPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskEventsPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// Every test starts as a first run (tests/support/TestMain.cpp).
class WindowHabitsTest : public ::testing::Test {
  protected:
    static void Show(CConfigToolDlg& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    static void ChooseModule(CConfigToolDlg& window, const QString& type) {
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), type);
    }
    static QPlainTextEdit* Preview(CConfigToolDlg& window) {
        return window.findChild<QPlainTextEdit*>("LivePreview");
    }
    static void WaitForPreview(CConfigToolDlg& window) {
        window.LivePreview()->Schedule();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.LivePreview()->UpToDate(); }, 5000));
    }
};

TEST_F(WindowHabitsTest, OpensMaximizableAndLargeEnoughForEveryPageWithinTheScreen) {
    CConfigToolDlg window;
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    Show(window);
    const QRect free = window.screen()->availableGeometry();
    // The window manager's title bar and border still fit.
    EXPECT_LE(window.width() + 16, free.width());
    EXPECT_LE(window.height() + 40, free.height());
    EXPECT_TRUE(window.LivePreview()->isVisible());
    EXPECT_GE(window.LivePreview()->height(), 80);
    if (free.height() < 900) return;  // a small screen: the pages may scroll, the window fits
    // On a desktop screen the pages show whole beside the preview; on one 900 pixels high only the
    // tallest, Regions, still scrolls a little, since the preview keeps a few lines.
    QStringList scrolled;
    for (const auto& [type, tabs] : {std::pair{"Tessel", window.LabelTabs()},
                                     std::pair{"Dockline", window.TaskbarTabs()}}) {
        ChooseModule(window, type);
        for (int i = 0; i < tabs->Count(); ++i) {
            if (!tabs->SelectTab(i)) continue;
            QApplication::processEvents();
            auto* scroll = tabs->Page(i)->findChild<QScrollArea*>();
            ASSERT_NE(scroll, nullptr);
            if (scroll->verticalScrollBar()->maximum() > 0 ||
                scroll->horizontalScrollBar()->maximum() > 0)
                scrolled << tabs->TabBar()->tabText(i);
        }
    }
    EXPECT_EQ(scrolled, free.height() < 1000 ? QStringList{"Regions"} : QStringList{})
        << scrolled.join(", ").toStdString();
}

TEST_F(WindowHabitsTest, SizePlacePreviewHeightAndLastTabsComeBackAndStayOnScreen) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    {
        CConfigToolDlg window;
        Show(window);
        window.resize(900, 640);
        window.move(free.topLeft() + QPoint(30, 20));
        auto* split = window.findChild<QSplitter*>();
        split->setSizes({split->height() - 170, 170});
        ASSERT_TRUE(window.LabelTabs()->SelectTab(TabOf<CLabelRegionsPage>()));
        ASSERT_TRUE(window.TaskbarTabs()->SelectTab(TabOf<CTaskEventsPage>()));
        window.reject();  // nothing changed: closes without asking
        ASSERT_FALSE(window.isVisible());
    }
    {
        CConfigToolDlg window;
        Show(window);
        EXPECT_EQ(window.size(), QSize(900, 640));
        EXPECT_EQ(window.pos(), free.topLeft() + QPoint(30, 20));
        EXPECT_EQ(window.findChild<QSplitter*>()->sizes().value(1), 170);
        EXPECT_EQ(window.LabelTabs()->CurrentTab(), TabOf<CLabelRegionsPage>());
        EXPECT_EQ(window.TaskbarTabs()->CurrentTab(), TabOf<CTaskEventsPage>());
        // Left where a screen that is gone used to be.
        window.move(free.right() + 2000, free.bottom() + 1500);
        window.reject();
    }
    CConfigToolDlg window;
    Show(window);
    EXPECT_TRUE(free.contains(window.geometry()));
}

TEST_F(WindowHabitsTest, CtrlTabAndCtrlPageKeysSwitchTheShownTabsFromAnywhere) {
    CConfigToolDlg window;
    Show(window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CStateTabCtrl* label = window.LabelTabs();
    const auto press = [&](QWidget* from, QKeyCombination keys) {
        from->setFocus();
        QTest::keyClick(from, keys.key(), keys.keyboardModifiers());
    };
    QWidget* path = gui::Control(&window, 1002);
    press(path, Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(label->CurrentTab(), 1);
    press(path, Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(label->CurrentTab(), 2);
    press(Preview(window), Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(label->CurrentTab(), 1);
    press(gui::Control(&window, 1305), Qt::CTRL | Qt::Key_PageUp);
    EXPECT_EQ(label->CurrentTab(), 0);
    press(path, Qt::CTRL | Qt::Key_PageUp);  // round to the last tab
    EXPECT_EQ(label->CurrentTab(), label->Count() - 1);
    // From a page's text box too; greyed tabs are skipped: TesselLight greys Desktop and
    // Shortcuts, so from the tab before Desktop the keys go to the first tab after it left on.
    ChooseModule(window, "TesselLight");
    const int before = TabOf<CDesktopPage>() - 1;
    int after = TabOf<CDesktopPage>() + 1;
    while (after < label->Count() && !label->IsTabEnabled(after)) ++after;
    ASSERT_LT(after, label->Count());
    ASSERT_TRUE(label->SelectTab(before));
    QWidget* lines = window.Page<CLabelRegionsPage>()->Control(1123);
    press(lines, Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(label->CurrentTab(), after);
    // The shown tab set takes the keys; the hidden one keeps its tab.
    ChooseModule(window, "Dockline");
    press(path, Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(window.TaskbarTabs()->CurrentTab(), 1);
    EXPECT_EQ(label->CurrentTab(), after);
}

TEST_F(WindowHabitsTest, ThePreviewShowsTheFocusedControlsLineAndTheShownTextFirst) {
    CConfigToolDlg window;
    Show(window);
    QPlainTextEdit* preview = Preview(window);
    const auto marked = [&] {
        QStringList lines;
        for (const QTextEdit::ExtraSelection& mark : preview->extraSelections())
            lines << mark.cursor.block().text();
        return lines;
    };
    const auto inView = [&](const QString& line) {
        for (QTextBlock block = preview->document()->begin(); block.isValid(); block = block.next())
            if (block.text() == line)
                return preview->viewport()->rect().contains(preview->cursorRect(QTextCursor(block)));
        return false;
    };
    // The desktop's lines stand at the end of the label text, far below the first lines.
    CPage* desktop = window.Page<CDesktopPage>();
    ASSERT_TRUE(window.LabelTabs()->SelectTab(TabOf<CDesktopPage>()));
    gui::Click(desktop->Control(1124));
    gui::Retype(desktop->Control(1082), "12");
    WaitForPreview(window);
    const QStringList far = marked();
    ASSERT_EQ(far.size(), 1);
    EXPECT_TRUE(far.front().endsWith("\"12\"") || far.front().endsWith(" 12"))
        << far.front().toStdString();
    EXPECT_TRUE(inView(far.front()));
    // Back up to a Main Settings line, by the focus alone.
    CPage* main = window.Page<CLabelMainPage>();
    ASSERT_TRUE(window.LabelTabs()->SelectTab(TabOf<CLabelMainPage>()));
    gui::Retype(main->Control(1003), "20");
    WaitForPreview(window);
    desktop->Control(1082)->setFocus();
    main->Control(1003)->setFocus();
    ASSERT_EQ(marked().size(), 1);
    EXPECT_TRUE(inView(marked().front()));
    // With the taskbar's tabs shown, the taskbar's text comes first.
    const QString labelFirst = preview->document()->firstBlock().text();
    ChooseModule(window, "Dockline");
    WaitForPreview(window);
    EXPECT_NE(preview->document()->firstBlock().text(), labelFirst);
    EXPECT_TRUE(preview->toPlainText().startsWith(
        QString::fromStdString(window.BuildTaskbarText()).replace("\r\n", "\n")));
    EXPECT_EQ(preview->verticalScrollBar()->value(), 0);
}

TEST_F(WindowHabitsTest, GreyedTabsAndWaitingPagesSayWhy) {
    CConfigToolDlg window;
    Show(window);
    CStateTabCtrl* label = window.LabelTabs();
    ChooseModule(window, "TesselLight");
    const auto tooltip = [&](int tab) { return label->TabBar()->tabToolTip(tab).toStdString(); };
    EXPECT_EQ(tooltip(TabOf<CDesktopPage>()), "needs Tessel, TesselLight+Plinth or Plinth");
    EXPECT_EQ(tooltip(TabOf<CShortcutsPage>()), "needs Tessel");
    EXPECT_EQ(tooltip(TabOf<CLabelMainPage>()), "");
    ChooseModule(window, "Tessel");
    EXPECT_EQ(tooltip(TabOf<CShortcutsPage>()), "");
    // A tab another page greys says which box it waits for.
    CStateTabCtrl* taskbar = window.TaskbarTabs();
    for (int i = 0; i < taskbar->Count(); ++i)
        if (!taskbar->IsTabEnabled(i))
            EXPECT_TRUE(taskbar->TabBar()->tabToolTip(i).startsWith("needs "))
                << taskbar->TabBar()->tabText(i).toStdString();

    // Pages whose settings all wait for one box say so while it is clear.
    struct Waiting {
        CPage* page;
        int tab;
        int box;
        const char* note;
    };
    const Waiting pages[] = {
        {window.Page<CDesktopPage>(), TabOf<CDesktopPage>(), 1124, "Set Desktop is off"},
        {window.Page<CLabelRegionsPage>(), TabOf<CLabelRegionsPage>(), 1058,
         "Use Label Regions is off"},
        {window.Page<CShortcutsPage>(), TabOf<CShortcutsPage>(), 1068,
         "Use Shortcut2 Emulation is off"},
    };
    for (const Waiting& w : pages) {
        SCOPED_TRACE(w.note);
        ASSERT_TRUE(label->SelectTab(w.tab));
        auto* note = w.page->findChild<QLabel*>(QString("ClearNote%1").arg(w.box));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().startsWith(w.note)) << note->text().toStdString();
        // Right below the box.
        EXPECT_GT(note->mapTo(w.page, QPoint()).y(), w.page->Control(w.box)->mapTo(w.page, QPoint()).y());
        gui::Click(w.page->Control(w.box));
        EXPECT_FALSE(note->isVisible());
        gui::Click(w.page->Control(w.box));
        EXPECT_TRUE(note->isVisible());
    }
}

// A screen reader's user toggles a box with its action: what a click does follows, as for the
// mouse and the Space key; a greyed control tells why.
TEST_F(WindowHabitsTest, ABoxToggledByItsAccessibleActionActsAsAClickAndGreyedControlsSayWhy) {
    CConfigToolDlg window;
    Show(window);
    CPage* regions = window.Page<CLabelRegionsPage>();
    ASSERT_TRUE(window.LabelTabs()->SelectTab(TabOf<CLabelRegionsPage>()));
    auto* note = regions->findChild<QLabel*>("ClearNote1058");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    QWidget* left = regions->Control(1040);  // On Left Click Region: Left, greyed while clear
    EXPECT_FALSE(left->isEnabled());
    // A greyed control says why, to the pointer and to a screen reader.
    EXPECT_EQ(left->toolTip(), "needs Use Label Regions");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(left)->text(QAccessible::Description),
              "needs Use Label Regions");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(regions->Control(1058));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(box->text(QAccessible::Name), "Use Label Regions");
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box->state().checked);
    EXPECT_TRUE(left->isEnabled());  // the page's click handler ran
    EXPECT_EQ(left->toolTip(), "");
    EXPECT_FALSE(note->isVisible());
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(box->state().checked);
    EXPECT_FALSE(left->isEnabled());
    EXPECT_TRUE(note->isVisible());
}

// corvid-config theme.corvidform: the window opens with the form, or says why it cannot.
TEST_F(WindowHabitsTest, AFormGivenOnTheCommandLineOpensInTheWindow) {
    QTemporaryDir dir;
    FormSettings form;
    form.ModuleType = "Plinth";
    form.labelMain.LabelName = "Clock";
    const QString path = dir.filePath("theme.corvidform");
    ASSERT_TRUE(WriteFormFile(path, form).saved);
    QString seenType;
    std::string seenName;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<CConfigToolDlg*>(QApplication::activeModalWidget());
        if (!window) return;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->FormSnapshot.isEmpty(); }, 5000));
        seenType = QString::fromStdString(window->ModuleType);
        seenName = window->CollectForm().labelMain.LabelName;
        window->reject();
    });
    CConfigApp::RunWindow(QFile::encodeName(path).toStdString());
    EXPECT_EQ(seenType, "Plinth");
    EXPECT_EQ(seenName, "Clock");

    // A form that cannot be read: the window opens and says so as Open Form does.
    std::shared_ptr<gui::SeenDialog> box;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<CConfigToolDlg*>(QApplication::activeModalWidget());
        if (!window) return;
        box = gui::AnswerMessageBox(QMessageBox::Ok);
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->answered; }, 5000));
        window->reject();
    });
    CConfigApp::RunWindow(QFile::encodeName(dir.filePath("missing.corvidform")).toStdString());
    ASSERT_TRUE(box && box->answered);
    EXPECT_TRUE(box->text.startsWith("The Form Could Not Be Opened: " +
                                     dir.filePath("missing.corvidform")))
        << box->text.toStdString();
}

TEST_F(WindowHabitsTest, OpenRecentListsSavedAndOpenedFormsAndDropsMissingOnes) {
    QTemporaryDir dir;
    const QString first = dir.filePath("first.corvidform"), second = dir.filePath("second.corvidform");
    CConfigToolDlg window;
    Show(window);
    auto* menu = window.findChild<QMenu*>("OpenRecent");
    ASSERT_NE(menu, nullptr);
    const auto listed = [&] {
        emit menu->aboutToShow();
        QStringList paths;
        for (QAction* action : menu->actions())
            if (action->data().isValid()) paths << action->data().toString();
        return paths;
    };
    EXPECT_EQ(listed(), QStringList{});
    // Saved, then opened again: the latest first, each once.
    for (const auto& [action, path] : {std::pair{"SaveForm", first}, std::pair{"SaveForm", second},
                                       std::pair{"OpenForm", first}}) {
        auto file = gui::AnswerFile(path);
        window.findChild<QAction*>(action)->trigger();
        ASSERT_TRUE(file->answered);
    }
    EXPECT_EQ(listed(), (QStringList{first, second}));
    // Remembered for the next run; choosing one opens it.
    {
        CConfigToolDlg next;
        Show(next);
        EXPECT_EQ(next.RecentForms(), (QStringList{first, second}));
        ChooseModule(next, "Plinth");
        ASSERT_TRUE(QFile::remove(first));
        auto gone = gui::AnswerMessageBox(QMessageBox::Ok);
        next.findChild<QMenu*>("OpenRecent")->actions().at(0)->trigger();
        ASSERT_TRUE(gone->answered);
        EXPECT_TRUE(gone->text.contains(first)) << gone->text.toStdString();
        EXPECT_EQ(next.RecentForms(), QStringList{second});
        // Settings were changed: the window asks before the form replaces them.
        auto ask = gui::AnswerMessageBox(QMessageBox::Yes);
        next.findChild<QMenu*>("OpenRecent")->actions().at(0)->trigger();
        ASSERT_TRUE(ask->answered);
        EXPECT_EQ(next.ModuleType, "Tessel");
        next.findChild<QAction*>("ClearRecentForms")->trigger();
        EXPECT_EQ(next.RecentForms(), QStringList{});
    }
    EXPECT_EQ(listed(), QStringList{});
}

}  // namespace
