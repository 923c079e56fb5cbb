/*
 * Drives the configuration window through its Taskbar Events page and checks both the widgets and
 * the text the window builds from them. The fixture shows the window with Dockline picked, so
 * every key carries that prefix until a taskbar name is typed. Section cuts the event block out of
 * BuildTaskbarText, so each test compares only that block. The first test walks a table of the
 * page's seventeen controls for kind, caption, group, default, placement and Tab order. The others
 * type or choose values and compare which lines are written, in what order and under which name.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <limits>

#include "app/CConfigToolDlg.h"
#include "pages/taskbar/CTaskEventsPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// The main window with Dockline chosen; the Events tab is opened by the tests that need it.
class TaskEventsPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        // Dockline is chosen by keyboard in the window's combo 1262 before any test runs, so the
        // expected lines start with Dockline unless the main page's name box is filled.
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), "Dockline");
    }
    void OpenEventsTab() {
        // The page pointer was taken at construction, so it is valid here, but the page is only
        // visible once its tab has been clicked.
        gui::ClickTab<CTaskEventsPage>(window.TaskbarTabs());
        ASSERT_TRUE(page->isVisible());
    }
    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    // The Taskbar Event Settings section of a fresh taskbar text, up to the Remove section.
    std::string Section() {
        const std::string text = window.BuildTaskbarText();
        const auto from = text.find("; --------------Taskbar Event Settings");
        const auto to = text.find("; --------------Taskbar Remove Settings");
        // If either header is missing, or they come in the wrong order, the whole text is returned
        // so that a failed comparison prints everything. For example, headers found at 100 and 300
        // give the 200 characters from the Event header up to, but not including, the Remove
        // header.
        if (from == std::string::npos || to == std::string::npos || to < from) return text;
        return text.substr(from, to - from);
    }

    CConfigToolDlg window;
    CTaskEventsPage* page = window.Page<CTaskEventsPage>();
};

// Every expected section starts with this header line, ending in CR LF like the written lines.
const char* kComment = "; --------------Taskbar Event Settings--------------\r\n";

QString GroupTitle(QWidget* w) {
    // Walks up from the widget's parent and returns the title of the nearest enclosing group box,
    // or an empty string if no ancestor is a group box.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(p)) return group->title();
    return {};
}

TEST_F(TaskEventsPageTest, ShowsEveryControlInPageOrderWithItsKindCaptionAndDefault) {
    OpenEventsTab();
    struct Declared {
        int id;
        const char* kind;
        const char* caption;
        const char* group;
        const char* shown;
    };
    // In the order the page shows them, which is also the Tab order.
    const Declared controls[] = {
        {1252, "QLineEdit", "On Left Click Up", "Taskbar Actions", ""},
        {1187, "QLineEdit", "On Left Click Down", "Taskbar Actions", ""},
        {1188, "QLineEdit", "On Middle Click Up", "Taskbar Actions", ""},
        {1189, "QLineEdit", "On Middle Click Down", "Taskbar Actions", ""},
        {1190, "QLineEdit", "On Right Click Up", "Taskbar Actions", ""},
        {1191, "QLineEdit", "On Right Click Down", "Taskbar Actions", ""},
        {1253, "QLineEdit", "On Wheel Down", "Taskbar Actions", ""},
        {1254, "QLineEdit", "On Wheel Up", "Taskbar Actions", ""},
        {1255, "QLineEdit", "On Enter", "Taskbar Actions", ""},
        {1256, "QLineEdit", "On Leave", "Taskbar Actions", ""},
        {1196, "QLineEdit", "On Add", "Taskbar Actions", ""},
        {1257, "QLineEdit", "On Remove", "Taskbar Actions", ""},
        {1258, "QLineEdit", "On Move", "Taskbar Actions", ""},
        {1259, "QLineEdit", "On Resize", "Taskbar Actions", ""},
        {1312, "QComboBox", "On Left Click Button", "Button Actions", ".select"},
        {1313, "QComboBox", "On Right Click Button", "Button Actions", ".menu"},
        {1314, "QComboBox", "On Middle Click Button", "Button Actions", ".none"},
    };
    // The page must declare exactly the seventeen rows of the table, so an extra or missing
    // control fails here as well as in the loop.
    EXPECT_EQ(page->ControlIds().size(), std::size(controls));
    QWidget* previous = nullptr;
    for (const Declared& c : controls) {
        SCOPED_TRACE(c.id);
        QWidget* w = At(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(gui::IsKind(w, c.kind));
        EXPECT_EQ(w->accessibleName(), c.caption);
        EXPECT_EQ(GroupTitle(w), c.group);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_TRUE(w->isVisible());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->text(), c.shown);
            // A line edit's default maxLength is the largest int, so this checks that no limit was
            // set.
            EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max());  // no limit of its own
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            EXPECT_FALSE(combo->isEditable());
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            // All three combos hold the same five sorted items and differ only in their default.
            EXPECT_EQ(items, QStringList({".close", ".menu", ".none", ".ontop", ".select"}));
            EXPECT_EQ(combo->currentText(), c.shown);
        }
        if (previous) {
            // Edits stand one below the other; the combos side by side in one row below them.
            const QPoint here = w->mapTo(page, QPoint());
            const QPoint before = previous->mapTo(page, QPoint());
            // The check compares against the previous control. For 1312, the previous control is
            // the edit 1259, so y must grow and the combos sit below the edits. For 1313 and 1314,
            // the previous control is a combo, so x must grow.
            if (qobject_cast<QComboBox*>(previous))
                EXPECT_GT(here.x(), before.x());
            else
                EXPECT_GT(here.y(), before.y());
        }
        previous = w;
    }

    // Tab walks the controls in that order.
    window.activateWindow();
    // Key clicks move focus only inside the active window, so the test waits for activation before
    // pressing Tab.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    At(controls[0].id)->setFocus(Qt::TabFocusReason);
    for (const Declared& c : controls) {
        EXPECT_EQ(QApplication::focusWidget(), At(c.id)) << c.id;
        // The Tab after the last combo leaves the page, and where focus lands is not checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(TaskEventsPageTest, UntouchedPageWritesTheButtonActionsAtTheirDefaults) {
    const std::string defaults = std::string(kComment) +
                                 "DocklineOnLeftClickButton .select\r\n"
                                 "DocklineOnMiddleClickButton .none\r\n"
                                 "DocklineOnRightClickButton .menu\r\n";
    // Even before the page is shown, the three button keys are written at their defaults in left,
    // middle, right order, and no edit writes a line.
    EXPECT_EQ(Section(), defaults);  // the page has not been shown yet
    OpenEventsTab();
    EXPECT_EQ(Section(), defaults);
    // A second build gives the same section, so building does not add lines or change state.
    EXPECT_EQ(Section(), defaults);
}

TEST_F(TaskEventsPageTest, EachControlFeedsItsOwnKeyUnderTheTaskbarName) {
    // Typing Bottom into the main page's box 1310 makes Bottom the prefix of every event key.
    gui::Type(gui::Control(window.Page<CTaskMainPage>(), 1310), "Bottom");
    OpenEventsTab();
    const std::pair<int, const char*> typed[] = {
        {1252, "!LeftUp"},  {1187, "!LeftDown"},  {1188, "!MiddleUp"},  {1189, "!MiddleDown"},
        {1190, "!RightUp"}, {1191, "!RightDown"}, {1253, "!WheelDown"}, {1254, "!WheelUp"},
        {1255, "!Enter"},   {1256, "!Leave"},     {1196, "!Add"},       {1257, "!Remove"},
        {1258, "!Move"},    {1259, "!Resize"},
    };
    for (const auto& [id, text] : typed) gui::Type(At(id), text);
    // Both mouse and keyboard choices must reach the written text.
    gui::ChooseByMouse(At<QComboBox>(1312), ".close");
    gui::ChooseByKeyboard(At<QComboBox>(1313), ".ontop");
    gui::ChooseByMouse(At<QComboBox>(1314), ".select");

    // The written order differs from the page order. The three button keys come first, then Add,
    // Remove, Enter and Leave, the click pairs with Down before Up, the wheel, and finally Move
    // and Resize.
    EXPECT_EQ(Section(), std::string(kComment) +
                             "BottomOnLeftClickButton .close\r\n"
                             "BottomOnMiddleClickButton .select\r\n"
                             "BottomOnRightClickButton .ontop\r\n"
                             "BottomOnAdd !Add\r\n"
                             "BottomOnRemove !Remove\r\n"
                             "BottomOnEnter !Enter\r\n"
                             "BottomOnLeave !Leave\r\n"
                             "BottomOnLeftClickDown !LeftDown\r\n"
                             "BottomOnLeftClickUp !LeftUp\r\n"
                             "BottomOnMiddleClickDown !MiddleDown\r\n"
                             "BottomOnMiddleClickUp !MiddleUp\r\n"
                             "BottomOnRightClickDowm !RightDown\r\n"
                             "BottomOnRightClickUp !RightUp\r\n"
                             "BottomOnWheelDown !WheelDown\r\n"
                             "BottomOnWheelUp !WheelUp\r\n"
                             "BottomOnMove !Move\r\n"
                             "BottomOnResize !Resize\r\n");
    // The right-click-down key is written as OnRightClickDowm, and the plain spelling appears
    // nowhere in the whole text.
    EXPECT_EQ(window.BuildTaskbarText().find("OnRightClickDown"), std::string::npos);

    // Emptied again, an edit's line goes; the name gone, Dockline is the prefix again.
    gui::Retype(At(1191), "");
    gui::Retype(gui::Control(window.Page<CTaskMainPage>(), 1310), "");
    const std::string section = Section();
    // An emptied edit writes no line at all, rather than a key with an empty value.
    EXPECT_EQ(section.find("OnRightClickDowm"), std::string::npos);
    // RightUp is still preceded by a line break and directly followed by WheelDown, so no blank
    // line is left where RightDown was.
    EXPECT_NE(section.find("\r\nDocklineOnRightClickUp !RightUp\r\nDocklineOnWheelDown"),
              std::string::npos);
    EXPECT_EQ(section.find("Bottom"), std::string::npos);
}

}  // namespace
