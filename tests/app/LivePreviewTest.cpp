/*
 * Drives a shown CConfigToolDlg through its controls and checks the live preview pane against what
 * the tool reports elsewhere. The fixture reads the tool back in three ways: Followed waits for
 * the pane's UpToDate and returns its text, ShowSettings captures the text of the dialog that
 * button 1304 opens, and ToolTip sends a help event and reads the control's tooltip. The tests
 * compare these after edits on several pages. They also check that building the preview and the
 * hints leaves the form fields and LabelSnapshot untouched, and that key and value hints give
 * exact wording. The rest cover highlighting of the focused control's line and the View toggle,
 * whose choice is kept in a settings file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <functional>

#include "app/CConfigToolDlg.h"
#include "app/CLivePreview.h"
#include "document/KeyFinder.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"
#include "pages/label/CDesktopPage.h"
#include "pages/label/CLabelAnimationPage.h"
#include "pages/label/CLabelEventsPage.h"
#include "pages/label/CLabelHookPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CLabelTextPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "pages/taskbar/CTaskEventsPage.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "pages/taskbar/CTaskIconPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// Each TEST_F gets a fresh fixture, so every test starts from a newly opened dialog.
class LivePreviewTest : public ::testing::Test {
  protected:
    // The window is shown first so that isVisible, focus and tab-order checks in the tests are
    // meaningful.
    void SetUp() override { window.show(); }
    template <class T>
    T* At(int id) {
        // Finds a control of the main window by its numeric id and returns it as T.
        return gui::Control<T>(&window, id);
    }
    // findChild returns nullptr when no child has that object name, which the first test asserts
    // against.
    QPlainTextEdit* Pane() { return window.findChild<QPlainTextEdit*>("LivePreview"); }
    // Waits for the pane to follow the last change, as a user waits a moment.
    QString Followed() {
        // qWaitFor keeps processing events until UpToDate holds or 5000 ms pass. EXPECT rather
        // than ASSERT lets the caller still compare whatever the pane holds after a timeout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.LivePreview()->UpToDate(); }, 5000));
        return Pane()->toPlainText();
    }
    void ChooseModule(const QString& type) { gui::ChooseByKeyboard(At<QComboBox>(1262), type); }
    QString ShowSettings() {
        QString shown;
        // The handler is registered before the click so it is in place when the dialog opens. It
        // copies the text of control 1120, then clicks control 1 to close the dialog.
        auto seen = gui::AnswerNextDialog([&shown](QWidget* dialog) {
            shown = gui::Control<QPlainTextEdit>(dialog, 1120)->toPlainText();
            gui::Click(gui::Control(dialog, 1));
        });
        gui::Click(At<QPushButton>(1304));
        // If no dialog appeared, answered stays false and the returned text stays empty.
        EXPECT_TRUE(seen->answered);
        return shown;
    }
    // The tooltip a user sees when resting the mouse on the control.
    QString ToolTip(QWidget* control) {
        // The event carries the control's centre in both local and global coordinates, as a real
        // hover would. The control can set its tooltip while handling the event, so toolTip() is
        // read only after sendEvent.
        QHelpEvent help(QEvent::ToolTip, control->rect().center(),
                        control->mapToGlobal(control->rect().center()));
        QApplication::sendEvent(control, &help);
        return control->toolTip();
    }
    // The texts the pages' fields make as they are, without reading any control.
    std::string FieldTexts() {
        // Both texts are built straight from window.Form(), so comparing before and after shows
        // whether anything wrote to the form data itself.
        return AssembleLabelText(window.Form()) + AssembleTaskbarText(window.Form());
    }
    CConfigToolDlg window;
};

TEST_F(LivePreviewTest, PaneIsAReadOnlyBoxThatShowsWhatShowSettingsShows) {
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(Pane()->isReadOnly());
    EXPECT_TRUE(Pane()->isVisible());
    // Tab reaches it after the pages and before the buttons below it.
    QWidget* w = window.LabelTabs()->TabBar();
    while (w != Pane() && w != At<QWidget>(1)) w = w->nextInFocusChain();
    EXPECT_EQ(w, Pane());
    // As opened, before any edit, the pane already matches the Show Settings text.
    EXPECT_EQ(Followed(), ShowSettings());
}

TEST_F(LivePreviewTest, FollowsChangesOnSeveralPagesAsShowSettingsDoes) {
    CPage* main = window.Page<CLabelMainPage>();
    CPage* text = window.Page<CLabelTextPage>();
    CPage* taskMain = window.Page<CTaskMainPage>();
    CPage* button = window.Page<CTaskButtonPage>();
    // Each step is paired with a name that is streamed into failure messages. The steps build on
    // one another, for example 1306 is clicked twice so the module changes while the taskbar text
    // is left out and then included again.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"label name", [&] { gui::Retype(main->Control(1006), "MyClock"); }},
        {"hover image", [&] { gui::Retype(main->Control(1010), "hover.png"); }},
        {"ghosted image", [&] { gui::Click(main->Control(1036)); }},
        {"text page",
         [&] {
             // The tab is selected before typing so the text page's first bound field is on screen
             // when it is retyped.
             window.LabelTabs()->SelectTab(TabOf<CLabelTextPage>());
             gui::Retype(text->Control(text->BoundFields().front().id), "Hello");
         }},
        {"no taskbar text", [&] { gui::Click(At<QCheckBox>(1306)); }},
        {"desktop module", [&] { ChooseModule("TesselLight+Plinth"); }},
        {"taskbar again", [&] { gui::Click(At<QCheckBox>(1306)); }},
        {"no label text", [&] { gui::Click(At<QCheckBox>(1305)); }},
        {"taskbar module", [&] { ChooseModule("Dockline"); }},
        {"taskbar name", [&] { gui::Retype(taskMain->Control(1310), "Bar"); }},
        {"button page",
         [&] {
             window.TaskbarTabs()->SelectTab(TabOf<CTaskButtonPage>());
             gui::Retype(button->Control(1221), "button.bmp");
         }},
    };
    // After every step, the pane, once up to date, must equal the dialog's text for the same
    // state.
    for (const auto& [what, change] : changes) {
        change();
        const QString followed = Followed();
        EXPECT_EQ(followed, ShowSettings()) << what;
    }
    // A spot check that the last taskbar-name edit shows up in the pane's text and does not just
    // match the dialog.
    EXPECT_TRUE(Pane()->toPlainText().contains("Bar")) << "the taskbar name reached the pane";
}

TEST_F(LivePreviewTest, BuildingThePreviewAndHintsChangesNoFieldAndNoSnapshot) {
    // The snapshot is taken before the edit below, so the label text then differs from it. The
    // quit check at the end relies on that difference.
    const std::string opened = window.LabelSnapshot;
    gui::Retype(window.Page<CLabelMainPage>()->Control(1006), "MyClock");
    Followed();
    // The field texts after the edit are the reference that hints and rebuilding must leave as
    // they are.
    const std::string fields = FieldTexts();
    // Hints try values on copies of the fields: every control of two pages, one per text.
    for (CPage* page : {static_cast<CPage*>(window.Page<CLabelMainPage>()),
                        static_cast<CPage*>(window.Page<CTaskButtonPage>())})
        for (const ControlBinder::BoundField& bound : page->BoundFields())
            ToolTip(page->Control(bound.id));
    // A forced rebuild after all the tooltips, so a rebuild that follows hint building is covered
    // as well.
    window.LivePreview()->UpdateNow();
    EXPECT_EQ(FieldTexts(), fields);
    EXPECT_EQ(window.LabelSnapshot, opened);
    EXPECT_EQ(At<QLineEdit>(1002)->text(), "");  // nothing was put back either

    // The quit check still sees the change the preview has shown.
    auto seen = gui::AnswerMessageBox(QMessageBox::No);
    gui::Click(At<QPushButton>(2));
    EXPECT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Really Quit?");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LivePreviewTest, KeyHintsNameTheKeyWithThePrefixOfTheMomentAndWhyItIsLeftOut) {
    using Window = CConfigToolDlg;
    // Each case holds the module to choose, the name to type, any extra setup, and the page and
    // control id whose tooltip must equal tip exactly.
    struct Case {
        const char* module;
        const char* name;  // the label name, or the taskbar name for Dockline
        std::function<void(Window&)> setUp;
        std::function<CPage*(Window&)> page;
        int id;
        const char* tip;
    };
    const auto main = [](Window& w) -> CPage* { return w.Page<CLabelMainPage>(); };
    const auto desktop = [](Window& w) -> CPage* { return w.Page<CDesktopPage>(); };
    const auto button = [](Window& w) -> CPage* { return w.Page<CTaskButtonPage>(); };
    const auto events = [](Window& w) -> CPage* { return w.Page<CLabelEventsPage>(); };
    const auto hook = [](Window& w) -> CPage* { return w.Page<CLabelHookPage>(); };
    const auto regions = [](Window& w) -> CPage* { return w.Page<CLabelRegionsPage>(); };
    const auto taskMain = [](Window& w) -> CPage* { return w.Page<CTaskMainPage>(); };
    const auto none = [](Window&) {};
    const auto hoverImage = [](Window& w) {
        gui::Retype(w.Page<CLabelMainPage>()->Control(1010), "h.png");
    };
    // Worked examples from the cases: the name MyClock with the key Ghosted gives MyClockGhosted.
    // With TesselLight+Plinth the desktop key is PlinthX rather than TesselDesktopX. An empty
    // taskbar name under Dockline gives DocklineButtonImage.
    const Case cases[] = {
        {"Tessel", "MyClock", none, main, 1006,
         "Gives the prefix of every key of the label text (default \"Label\")."},
        {"Tessel", "MyClock", none, main, 1036,
         "Writes MyClockGhosted (default clear).\nNot written now: left out while the box is "
         "clear."},
        {"Tessel", "MyClock", hoverImage, main, 1010,
         "Writes MyClockHoverImage (default empty).\nWritten now."},
        {"Tessel", "MyClock",
         [&](Window& w) {
             hoverImage(w);
             gui::Click(w.Page<CLabelMainPage>()->Control(1036));
         },
         main, 1010,
         "Writes MyClockHoverImage (default empty).\nNot written now: left out while Ghosted Image "
         "is set."},
        {"Tessel", "Clock", [](Window& w) { gui::Click(gui::Control(&w, 1305)); }, main, 1007,
         "Writes ClockX (default empty).\nNot written now: left out while Show/Save Label is "
         "clear."},
        {"Tessel", "My Clock", none, main, 1007, "Writes My ClockX (default empty).\nWritten now."},
        {"Tessel", "Clock", none, desktop, 1082,
         "Writes TesselDesktopX (default \"5\").\nNot written now: left out while Set Desktop is "
         "clear."},
        {"TesselLight+Plinth", "Clock",
         [](Window& w) { gui::Retype(w.Page<CDesktopPage>()->Control(1082), "7"); }, desktop, 1082,
         "Writes PlinthX (default \"5\").\nWritten now."},
        {"Dockline", "", none, button, 1263,
         "Writes DocklineButtonImage (default empty).\nWritten now."},
        {"Dockline", "Bar", none, button, 1229,
         "Writes BarActiveButtonImageLeftEdge (default \"0\").\nNot written now: left out while "
         "Use One Image For All Buttons is set and Use Active Button is clear."},
        // The click-kind box has no caption: its group's title names it.
        {"Tessel", "Clock", none, events, 1006,
         "Writes ClockOnLeftDoubleClick (default empty).\nNot written now: left out while Left "
         "Click Actions is set."},
        // Setting the box takes the *Label line out; it writes no line of its own.
        {"Tessel", "Clock", none, hook, 1093,
         "Leaves out *Label while set (default clear).\n*Label is written now."},
        {"Tessel", "Clock", [](Window& w) { gui::Click(w.Page<CLabelHookPage>()->Control(1093)); },
         hook, 1093, "Leaves out *Label while set (default clear).\n*Label is left out now."},
        // Lists have no key: their lines go out as typed.
        {"Tessel", "Clock", none, regions, 1123,
         "Writes each line as it stands, in the Region Settings section.\nNot written now: left "
         "out while Use Label Regions is clear."},
        {"Tessel", "Clock", none, hook, 1122,
         "Writes each line as it stands, in the Modules Hook section.\nNot written now: the box "
         "holds no lines."},
        {"Dockline", "",
         [](Window& w) { gui::Type(w.Page<CTaskMainPage>()->Control(1214), "*DocklineRemove x"); },
         taskMain, 1214,
         "Writes each line as it stands, in the Taskbar Remove Settings section.\nWritten now."},
    };
    // The fixture's window is hidden so that each case's own window is the only one shown.
    window.hide();
    for (const Case& c : cases) {
        // w is destroyed at the end of each iteration, so no setup carries over from one case to
        // the next.
        Window w;  // each case on a window of its own
        w.show();
        // The module is chosen before the name is typed, because for Dockline the name is typed
        // into field 1310 on the taskbar main page.
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&w, 1262), c.module);
        const bool dockline = std::string(c.module) == "Dockline";
        CPage* named =
            dockline ? static_cast<CPage*>(w.Page<CTaskMainPage>()) : w.Page<CLabelMainPage>();
        // Dockline cases type into 1310 and all other cases into 1006. An empty name clears the
        // field.
        gui::Retype(named->Control(dockline ? 1310 : 1006), c.name);
        c.setUp(w);
        // Module and id are streamed into the failure message so a wrong tooltip points at its
        // case.
        EXPECT_EQ(ToolTip(c.page(w)->Control(c.id)), c.tip) << c.module << " " << c.id;
    }
}

// Every control of every page, in a few states of the window: a hint never shows the value the
// key finder tries, and names every check box it gives as a reason.
TEST_F(LivePreviewTest, NoHintShowsTheTrialValueOrAnUnnamedBox) {
    // kKeyProbe is the value the key finder tries. No tooltip may ever show it.
    const QString probe = QString::fromStdString(std::string(kKeyProbe));
    // Matches a reason whose box name is missing, such as "while is set" or ", are clear", where a
    // conjunction or comma runs straight into the verb.
    const QRegularExpression unnamed(QStringLiteral("(while|and|,) +(is|are) (set|clear)"));
    // The states run one after another on the same window, so each keeps the edits of the ones
    // before it.
    const std::vector<std::pair<const char*, std::function<void()>>> states = {
        {"as opened", [] {}},
        {"ghosted, named Clock, with a region line",
         [&] {
             CPage* main = window.Page<CLabelMainPage>();
             gui::Retype(main->Control(1006), "Clock");
             gui::Click(main->Control(1036));
             gui::Type(window.Page<CLabelRegionsPage>()->Control(1123),
                       "*ClockOnLeftClickRegion  1 2 3 4 !none");
         }},
        {"TesselLight", [&] { ChooseModule("TesselLight"); }},
    };
    for (const auto& [state, setUp] : states) {
        setUp();
        // Every bound field of every page on both sides is hovered in each state.
        for (TextSide side : {TextSide::Label, TextSide::Taskbar})
            for (CPage* page : window.SidePages(side))
                for (const ControlBinder::BoundField& bound : page->BoundFields()) {
                    const QString tip = ToolTip(page->Control(bound.id));
                    // The prefix names the state, the page's object name and the id, and the
                    // tooltip follows it.
                    const QString where =
                        QStringLiteral("%1 %2 %3: ").arg(state, page->objectName()).arg(bound.id) +
                        tip;
                    EXPECT_FALSE(tip.contains(probe)) << where.toStdString();
                    EXPECT_FALSE(tip.contains(unnamed)) << where.toStdString();
                }
    }
}

TEST_F(LivePreviewTest, TheLineOfTheFocusedControlIsHighlighted) {
    // Lists the text of the pane block under each extra selection, which is what the user sees
    // highlighted.
    const auto marked = [&] {
        QStringList lines;
        for (const QTextEdit::ExtraSelection& mark : Pane()->extraSelections())
            lines << mark.cursor.block().text();
        return lines;
    };
    CPage* main = window.Page<CLabelMainPage>();
    // With the name "My Clock" and 20 typed into 1003, the highlighted line becomes My ClockY
    // "20".
    gui::Retype(main->Control(1006), "My Clock");
    gui::Retype(main->Control(1003), "20");
    Followed();
    EXPECT_EQ(marked(), QStringList{"My ClockY \"20\""});
    gui::Retype(main->Control(1042), "255");  // the default: no line to mark
    Followed();
    EXPECT_EQ(marked(), QStringList{});
    main->Control(1007)->setFocus();  // moving the focus is enough
    // No Followed is needed here, because the highlight follows focus without any text change.
    EXPECT_EQ(marked(), QStringList{"My ClockX \"\""});
    // A list has no key to find its lines by: no comment or empty line is marked for it.
    CPage* hook = window.Page<CLabelHookPage>();
    window.LabelTabs()->SelectTab(TabOf<CLabelHookPage>());
    // The typed line is the list's own text. Its pane line has no key, so it is not highlighted
    // even though the list has focus.
    gui::Type(hook->Control(1122), "*My ClockModuleHook !x");
    Followed();
    // Asserting focus first ensures that the empty result comes from the list rule and not from
    // focus being elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), hook->Control(1122));
    EXPECT_EQ(marked(), QStringList{});
}

TEST_F(LivePreviewTest, ValueHintsMarkTheBoxAndSayWhyButWriteWhatWasTyped) {
    // A box counts as marked when its Base colour equals the application's tooltip base colour.
    const QColor marked = QApplication::palette().color(QPalette::ToolTipBase);
    const auto isMarked = [&](QWidget* box) {
        return box->palette().color(QPalette::Base) == marked;
    };
    QWidget* name = window.Page<CLabelMainPage>()->Control(1006);
    gui::Retype(name, "My Clock");
    EXPECT_TRUE(isMarked(name));
    // The reason for the mark comes first in the tooltip. Here the blank in "My Clock" would split
    // the key into two words.
    EXPECT_TRUE(ToolTip(name).startsWith(
        "The module reads a key up to the first blank, so \"My ClockX\" would be two words"));
    EXPECT_TRUE(Followed().contains("My ClockX")) << "what was typed is written";
    gui::Retype(name, "MyClock");
    EXPECT_FALSE(isMarked(name));
    // Once the value is valid, the mark goes and the tooltip is back to the key description.
    EXPECT_TRUE(ToolTip(name).startsWith("Gives the prefix"));

    ChooseModule("Dockline");
    CPage* taskbar = window.Page<CTaskMainPage>();
    // An empty why works for both checks: isMarked must be false, and startsWith("") is always
    // true.
    struct Case {
        int id;
        const char* typed;
        const char* why;  // empty: not marked
    };
    const Case cases[] = {
        {1310, "My Bar", "The module reads a key up to the first blank"},
        {1310, "MyBar", ""},
        {1209, "12345", "A colour is six hexadecimal digits (RRGGBB)"},
        {1209, "12345F", ""},
        {1207, "300", "The module expects a number from 0 to 255"},
        {1207, "255", ""},
        {1207, "", ""},
    };
    for (const Case& c : cases) {
        QWidget* box = taskbar->Control(c.id);
        gui::Retype(box, c.typed);
        // *c.why != 0 is true exactly when why is non-empty.
        EXPECT_EQ(isMarked(box), *c.why != 0) << c.id << " " << c.typed;
        EXPECT_EQ(ToolTip(box).startsWith(c.why), true) << c.id << " " << c.typed;
        // The box keeps exactly what was typed; marking never corrects it.
        EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text(), c.typed);
    }
    gui::Retype(taskbar->Control(1207), "300");
    // The last name case left 1310 as MyBar, so the out-of-range 300 is written as
    // MyBarSaturationIntensity 300.
    EXPECT_TRUE(ShowSettings().contains("MyBarSaturationIntensity 300"));
}

TEST_F(LivePreviewTest, ViewMenuShowsOrHidesThePaneAndTheChoiceIsRemembered) {
    // Tests run with a configuration folder of their own: the file is never the user's.
    const QString file = CLivePreview::SettingsFile();
    // The settings file lies under the XDG_CONFIG_HOME folder set for the tests.
    EXPECT_TRUE(file.startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))));
    QAction* toggle = window.LivePreview()->ToggleAction();
    ASSERT_TRUE(toggle->isChecked());
    // Triggering the action unchecks it and hides the pane. The file exists right after, so the
    // choice is written at once.
    toggle->trigger();
    EXPECT_FALSE(Pane()->isVisible());
    EXPECT_TRUE(QFile::exists(file));
    {
        // next lives in this block and is destroyed before third is created. Its own toggle back
        // on is what third reads.
        CConfigToolDlg next;
        next.show();
        EXPECT_FALSE(next.LivePreview()->ToggleAction()->isChecked());
        EXPECT_FALSE(next.findChild<QPlainTextEdit*>("LivePreview")->isVisible());
        // Hidden, it still shows the current text as soon as it is shown again.
        gui::Retype(next.Page<CLabelMainPage>()->Control(1006), "Later");
        // The pane was hidden while "Later" was typed, yet it shows LaterX as soon as it is turned
        // back on.
        next.LivePreview()->ToggleAction()->trigger();
        EXPECT_TRUE(
            next.findChild<QPlainTextEdit*>("LivePreview")->toPlainText().contains("LaterX"));
    }
    CConfigToolDlg third;
    // third reads the choice that next left behind, so the toggle starts checked again.
    EXPECT_TRUE(third.LivePreview()->ToggleAction()->isChecked());
    // The tool's own settings do not go where Qt's dialogs keep theirs.
    EXPECT_NE(QSettings().fileName(), file);
}

}  // namespace
