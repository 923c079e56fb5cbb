/*
 * Checks CStateTabCtrl's per-tab enabled flags: a disabled tab stays reachable as long as it is
 * current, but no click, key, wheel turn or accessibility action can move onto it. The fixture
 * fills a 600 by 400 control with four label pages, keeps their indices and pointers, and shows it
 * before each test. Shown and ShownCount look at the pages directly, so each check that exactly
 * one page is shown proves the control hid the old page when it showed the new one. Greyed tabs
 * are also checked for their text colour and for what assistive tools report.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

class TabControlTest : public ::testing::Test {
  protected:
    // Each page is inserted with the same third argument, and the first test shows they get
    // indices 0 to 3 in order.
    void SetUp() override {
        tabs.resize(600, 400);
        for (const char* caption : {"Zero", "One", "Two", "Three"}) {
            auto* page = new QLabel(caption);
            indices.push_back(tabs.InsertPage(page, caption, 0));
            pages.push_back(page);
        }
        tabs.show();
    }
    // isHidden reads the page's own hide flag, unlike isVisible, which would also depend on
    // whether the control is shown.
    bool Shown(int i) const { return !pages[i]->isHidden(); }
    // Counts pages whose hide flag is clear; every test expects exactly one.
    int ShownCount() const {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += Shown(i);
        return n;
    }
    CStateTabCtrl tabs;
    std::vector<int> indices;
    std::vector<QWidget*> pages;
};

TEST_F(TabControlTest, InsertedPagesStartEnabledWithOnlyTheFirstShownAndPlacedInside) {
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs.IsTabEnabled(i), 1);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(ShownCount(), 1);
    const QRect bar = tabs.TabBar()->geometry();
    const QRect page = pages[0]->geometry();
    // The page keeps a fixed left inset and stays inside the control, below the tab bar.
    EXPECT_EQ(page.left(), 4);
    EXPECT_GE(page.top(), bar.bottom());  // below the tabs, never under them
    EXPECT_LE(page.right(), tabs.width() - 1);
    EXPECT_LE(page.bottom(), tabs.height() - 1);
}

TEST_F(TabControlTest, ClickingADisabledTabLeavesThePreviousTabSelected) {
    tabs.SetTabEnabled(2, 0);
    gui::ClickTab(&tabs, 2);
    EXPECT_EQ(tabs.CurrentTab(), 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(ShownCount(), 1);
    // A disabled tab differs only in its text colour; a re-enabled one gets back the colour of the
    // others.
    EXPECT_NE(tabs.TabBar()->tabTextColor(2), tabs.TabBar()->tabTextColor(1));  // drawn grey

    gui::ClickTab(&tabs, 1);
    EXPECT_EQ(tabs.CurrentTab(), 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(ShownCount(), 1);
}

TEST_F(TabControlTest, DisablingTheSelectedTabKeepsItUntilTheUserLeavesIt) {
    gui::ClickTab(&tabs, 1);
    tabs.SetTabEnabled(1, 0);
    EXPECT_EQ(tabs.CurrentTab(), 1);
    EXPECT_TRUE(Shown(1));
    // SelectTab answers true for the tab already current, disabled or not.
    EXPECT_TRUE(tabs.SelectTab(1));  // already selected: true even though disabled

    gui::ClickTab(&tabs, 3);
    EXPECT_EQ(tabs.CurrentTab(), 3);
    gui::ClickTab(&tabs, 1);
    EXPECT_EQ(tabs.CurrentTab(), 3);
    // Once left, a disabled tab can't be selected in code either: false, and the current tab
    // stays.
    EXPECT_FALSE(tabs.SelectTab(1));
    EXPECT_EQ(tabs.CurrentTab(), 3);
    EXPECT_TRUE(Shown(3));

    tabs.SetTabEnabled(1, 1);
    EXPECT_EQ(tabs.TabBar()->tabTextColor(1), tabs.TabBar()->tabTextColor(0));
    EXPECT_TRUE(tabs.SelectTab(1));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(ShownCount(), 1);
}

TEST_F(TabControlTest, AssistiveToolsHearAGreyedTabAsUnavailableAndWhy) {
    tabs.SetTabEnabled(2, 0, "needs Show Icon");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs.TabBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->childCount(), 4);
    QAccessibleInterface* greyed = bar->child(2);
    QAccessibleInterface* other = bar->child(1);
    EXPECT_EQ(greyed->role(), QAccessible::PageTab);
    EXPECT_EQ(greyed->text(QAccessible::Name), "Two");
    EXPECT_TRUE(greyed->state().disabled);
    EXPECT_EQ(greyed->text(QAccessible::Description), "needs Show Icon");
    // A greyed tab offers no actions at all, while the reason given to SetTabEnabled is its
    // description.
    EXPECT_TRUE(greyed->actionInterface()->actionNames().isEmpty());
    EXPECT_FALSE(other->state().disabled);
    // indexOfChild maps the child back to the same tab index that SetTabEnabled used.
    EXPECT_EQ(bar->indexOfChild(greyed), 2);

    // The Press action opens an enabled tab as a click does; a greyed one stays shut.
    greyed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Pressing the greyed tab leaves tab 0 current.
    EXPECT_EQ(tabs.CurrentTab(), 0);
    other->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs.CurrentTab(), 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(other->state().selected);

    tabs.SetTabEnabled(2, 1);
    // Re-enabling clears the description as well as the disabled state.
    EXPECT_FALSE(greyed->state().disabled);
    EXPECT_EQ(greyed->text(QAccessible::Description), "");
}

TEST_F(TabControlTest, KeyboardSkipsDisabledTabsAndNeverLandsOnOne) {
    tabs.SetTabEnabled(1, 0);
    tabs.SetTabEnabled(2, 0);
    QTabBar* bar = tabs.TabBar();
    bar->setFocus();
    // With 1 and 2 disabled, Right from 0 jumps straight to 3, and Left from 3 back to 0.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(tabs.CurrentTab(), 3);
    EXPECT_TRUE(Shown(3));
    QTest::keyClick(bar, Qt::Key_Right);  // no enabled tab further right
    EXPECT_EQ(tabs.CurrentTab(), 3);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(tabs.CurrentTab(), 0);
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(tabs.CurrentTab(), 3);
    tabs.SetTabEnabled(0, 0);
    tabs.SetTabEnabled(2, 1);
    QTest::keyClick(bar, Qt::Key_Home);
    // Home lands on the first enabled tab: with 0 and 1 disabled and 2 enabled, that is 2.
    EXPECT_EQ(tabs.CurrentTab(), 2);
    tabs.SetTabEnabled(0, 1);
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(tabs.CurrentTab(), 0);

    tabs.SetTabEnabled(2, 0);  // Ctrl+Tab from anywhere in the control skips 1 and 2
    tabs.activateWindow();
    // A Ctrl+Tab shortcut reaches the control only in the active window, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tabs));
    // The key comes from inside a page rather than from the tab bar, so the control handles it as
    // a whole.
    pages[0]->setFocusPolicy(Qt::StrongFocus);
    pages[0]->setFocus();
    QTest::keyClick(pages[0], Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.CurrentTab(), 3);
    EXPECT_EQ(ShownCount(), 1);
}

TEST_F(TabControlTest, MouseWheelOverTheTabsSkipsDisabledTabs) {
    // As under Plinth: from the one enabled page to the last tab across disabled ones.
    tabs.SetTabEnabled(1, 0);
    tabs.SetTabEnabled(2, 0);
    QTabBar* bar = tabs.TabBar();
    // Each turn is sent over the first tab's centre; which tab is current is decided by the
    // control, not by where the pointer is.
    const auto wheel = [bar](int delta) {
        const QPointF at = bar->tabRect(0).center();
        QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bar, &event);
    };
    const struct {
        const char* turn;
        int delta;  // one notch of a wheel is 120, away from the user positive
        int tab;
    } steps[] = {
        {"down", -120, 3},
        {"down at the last tab", -120, 3},
        {"up", 120, 0},
        {"up at the first tab", 120, 0},
        {"half a notch down", -60, 0},  // a fine-grained wheel moves once per whole notch
        {"another half", -60, 3},
    };
    // Trace: -120 moves 0 to 3 across the disabled 1 and 2; at 3 another -120 stays; +120 returns
    // to 0 and then stays; -60 leaves 0 in place, and the second -60 completes the notch and moves
    // to 3.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.turn);
        wheel(step.delta);
        EXPECT_EQ(tabs.CurrentTab(), step.tab);
        EXPECT_TRUE(Shown(step.tab));
        EXPECT_EQ(ShownCount(), 1);
    }
}

TEST_F(TabControlTest, HiddenControlKeepsItsFlagsAndSelection) {
    tabs.SetTabEnabled(3, 0);
    // Selection and flags are set while shown and must survive a hide and show.
    tabs.SelectTab(2);
    tabs.hide();
    tabs.show();
    EXPECT_EQ(tabs.CurrentTab(), 2);
    EXPECT_EQ(tabs.IsTabEnabled(3), 0);
    EXPECT_TRUE(Shown(2));
}

}  // namespace
