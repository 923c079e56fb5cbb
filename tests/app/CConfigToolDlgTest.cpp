/*
 * Drives the main window through its real widgets and checks what a user meets: the controls, the
 * label and taskbar tab sets, which set each module type shows and which label pages it greys, the
 * quit check behind Cancel, Escape and close, the Show Settings preview, the file search dialog,
 * focus order and the About box. Controls are found by their dialog ids through gui::Control. The
 * fixture shows its window in SetUp, so pages and controls exist before any lookup. A modal dialog
 * is answered by a handler armed before the click that opens it, and the record that handler
 * returns is checked after the click.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/CConfigToolDlg.h"
#include "pages/label/CDesktopPage.h"
#include "pages/label/CLabelAnimationPage.h"
#include "pages/label/CLabelEventsPage.h"
#include "pages/label/CLabelHookPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelReferencePage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CLabelTextPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "pages/taskbar/CTaskEventsPage.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "pages/taskbar/CTaskIconPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "pages/taskbar/CTaskReferencePage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// Every page as the user finds it: its tab set, its class and its caption. TabOf<P> must lead to
// the page's tab wherever the roster puts it.
struct PageTab {
    // Picks the tab set, through window.Tabs, in which this page's tab is looked up.
    TextSide side;
    // A TabOf<P> instantiation, called only inside the loop, so the row follows whatever index the
    // roster gives the page rather than a fixed number.
    int (*tab)();
    // Compared with the objectName of the widget that sits at the tab; the captions repeat
    // ("Events", "Misc Settings") but these names do not.
    const char* page;
    const char* caption;
};
// One-letter aliases keep each roster row on a single line.
constexpr TextSide L = TextSide::Label;
constexpr TextSide T = TextSide::Taskbar;
// Rows are checked one by one, so their order need not follow the tabs. Because every row's page
// name is distinct, the count check in the test shows that no tab is left without a row.
const PageTab kPageTabs[] = {
    {L, TabOf<CLabelMainPage>, "CLabelMainPage", "Main Settings"},
    {L, TabOf<CLabelTextPage>, "CLabelTextPage", "Text"},
    {L, TabOf<CLabelEventsPage>, "CLabelEventsPage", "Events"},
    {L, TabOf<CLabelRegionsPage>, "CLabelRegionsPage", "Regions"},
    {L, TabOf<CLabelHookPage>, "CLabelHookPage", "Label Hook"},
    {L, TabOf<CLabelAnimationPage>, "CLabelAnimationPage", "Animation"},
    {L, TabOf<CDesktopPage>, "CDesktopPage", "Desktop"},
    {L, TabOf<CShortcutsPage>, "CShortcutsPage", "Shortcuts"},
    {L, TabOf<CLabelReferencePage>, "CLabelReferencePage", "Misc Settings"},
    {T, TabOf<CTaskMainPage>, "CTaskMainPage", "Task Main Settings"},
    {T, TabOf<CTaskButtonPage>, "CTaskButtonPage", "Button"},
    {T, TabOf<CTaskFontPage>, "CTaskFontPage", "Font Settings"},
    {T, TabOf<CTaskIconPage>, "CTaskIconPage", "Icon Settings"},
    {T, TabOf<CTaskEventsPage>, "CTaskEventsPage", "Events"},
    {T, TabOf<CTaskReferencePage>, "CTaskReferencePage", "Misc Settings"},
};

// gtest builds a new fixture, and so a new window, for each test; no state carries from one test
// to the next.
class MainWindowTest : public ::testing::Test {
  protected:
    // Showing first matters: the visibility checks, the focus chain and controls that pages make
    // when first shown all need a shown window.
    void SetUp() override { window.show(); }
    template <class T>
    T* At(int id) {
        // Uses the same id lookup that the tests use inside dialogs, scoped to the main window.
        return gui::Control<T>(&window, id);
    }
    // The choice is made by keyboard on the module list, so the window reacts as it would to a
    // user's pick instead of having the index set directly.
    void ChooseModule(const QString& type) { gui::ChooseByKeyboard(At<QComboBox>(1262), type); }
    // Opens the preview and returns what its box showed.
    QString Preview() {
        QString shown;
        // The preview is modal, so its handler must be armed before the click. It copies the text
        // of box 1120 and then closes the dialog with its control 1.
        auto seen = gui::AnswerNextDialog([&shown](QWidget* dialog) {
            shown = gui::Control<QPlainTextEdit>(dialog, 1120)->toPlainText();
            gui::Click(gui::Control(dialog, 1));
        });
        gui::Click(At<QPushButton>(1304));
        // If no dialog appeared, answered stays false and the empty string is returned, so the
        // caller's comparison fails as well.
        EXPECT_TRUE(seen->answered);
        EXPECT_EQ(seen->objectName, "CShowSettingsDlg");
        EXPECT_EQ(seen->title, "Show Settings");
        return shown;
    }
    // Built with the fixture and destroyed after each test.
    CConfigToolDlg window;
};

TEST_F(MainWindowTest, OpensWithEveryControlAndBothTabSets) {
    EXPECT_EQ(window.objectName(), "CConfigToolDlg");
    EXPECT_EQ(window.windowTitle(), "Corvid Config Tool");
    EXPECT_FALSE(window.windowIcon().isNull());
    // The icon's pictures are read when it is first drawn: they must be there then.
    const QImage icon = window.windowIcon().pixmap(48, 48).toImage();
    ASSERT_EQ(icon.size(), QSize(48, 48));
    // A centre pixel with nonzero alpha shows that a real picture was loaded, not just an empty
    // transparent image of the right size.
    EXPECT_GT(qAlpha(icon.pixel(24, 24)), 0);
    ASSERT_NE(At<QLineEdit>(1002), nullptr);
    EXPECT_EQ(At<QPushButton>(1001)->text(), "&Search");
    EXPECT_EQ(At<QPushButton>(1001)->accessibleName(), "Search Config File");
    auto* module = At<QComboBox>(1262);
    ASSERT_NE(module, nullptr);
    // A drop list: only the five listed types can be chosen.
    EXPECT_FALSE(module->isEditable());
    // On Linux a screen reader names a combo box by the label whose buddy it is.
    QStringList moduleLabels;
    // relations() yields (interface, relation) pairs; only the names of the label interfaces are
    // gathered.
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(module)->relations(QAccessible::Label))
        moduleLabels << label->text(QAccessible::Name);
    EXPECT_EQ(moduleLabels, QStringList{"Module"});
    QStringList items;
    for (int i = 0; i < module->count(); ++i) items << module->itemText(i);
    EXPECT_EQ(items,
              QStringList({"Tessel", "TesselLight", "TesselLight+Plinth", "Plinth", "Dockline"}));
    EXPECT_EQ(module->currentText(), "Tessel");
    EXPECT_EQ(At<QPushButton>(1)->accessibleName(), "Save And Close");
    EXPECT_EQ(At<QPushButton>(3)->accessibleName(), "Save And Add More");
    EXPECT_EQ(At<QPushButton>(2)->accessibleName(), "Cancel");
    EXPECT_EQ(At<QPushButton>(1304)->accessibleName(), "Show Settings");
    EXPECT_TRUE(At<QCheckBox>(1305)->isChecked());
    EXPECT_TRUE(At<QCheckBox>(1306)->isChecked());
    // No button may be a default or auto-default one; otherwise Enter in a text box would press it
    // (see the Enter and Escape test).
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_FALSE(button->autoDefault() || button->isDefault()) << button->text().toStdString();

    auto* label = At<CStateTabCtrl>(1117);
    auto* taskbar = At<CStateTabCtrl>(1182);
    ASSERT_TRUE(label && taskbar);
    // Under the default Tessel type the label set is the one shown.
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(taskbar->isVisible());
    // Each page on its own tab under its caption, and no tab besides; under Tessel no label tab
    // is greyed.
    for (const PageTab& p : kPageTabs) {
        SCOPED_TRACE(p.page);
        CStateTabCtrl* tabs = window.Tabs(p.side);
        const int tab = p.tab();
        // ASSERT stops this row before Page(tab) or tabText(tab) is called with an out-of-range
        // index.
        ASSERT_TRUE(tab >= 0 && tab < tabs->Count()) << tab;
        EXPECT_EQ(tabs->Page(tab)->objectName().toStdString(), p.page);
        EXPECT_EQ(tabs->TabBar()->tabText(tab).toStdString(), p.caption);
    }
    // Equal counts mean there is no tab outside the roster.
    EXPECT_EQ(std::size_t(label->Count() + taskbar->Count()), std::size(kPageTabs));
    EXPECT_EQ(gui::GreyedTabs(label), std::vector<std::string>{});
    EXPECT_EQ(label->CurrentTab(), 0);
    EXPECT_FALSE(window.LabelSnapshot.empty());
    // The remembered label text is what the quit check compares against, so at start it must equal
    // a fresh build of the same text.
    EXPECT_EQ(window.LabelSnapshot, window.BuildLabelText(false));
}

TEST_F(MainWindowTest, ModuleChoiceShowsTheTabSetAndSwitchesLabelTabs) {
    auto* label = At<CStateTabCtrl>(1117);
    auto* taskbar = At<CStateTabCtrl>(1182);
    // The label pages each module type greys; the type's first page comes to the front.
    const std::vector<std::string> plinthGreys = {
        "CLabelAnimationPage", "CLabelEventsPage", "CLabelHookPage", "CLabelMainPage",
        "CLabelRegionsPage",   "CLabelTextPage",   "CShortcutsPage"};
    struct Step {
        const char* type;
        bool labelShown;
        const char* selected;
        std::vector<std::string> greyed;
    };
    // The steps run in order, each starting where the last one left off. Dockline hides the label
    // set and leaves it alone, so it keeps Plinth's front page (CDesktopPage) and Plinth's seven
    // greyed pages.
    const Step steps[] = {
        {"TesselLight", true, "CLabelMainPage", {"CDesktopPage", "CShortcutsPage"}},
        {"Plinth", true, "CDesktopPage", plinthGreys},
        {"Dockline", false, "CDesktopPage", plinthGreys},  // label set untouched
        {"TesselLight+Plinth", true, "CLabelMainPage", {"CShortcutsPage"}},
        {"Tessel", true, "CLabelMainPage", {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.type);
        ChooseModule(step.type);
        EXPECT_EQ(window.ModuleType, step.type);
        EXPECT_EQ(label->isVisible(), step.labelShown);
        EXPECT_EQ(taskbar->isVisible(), !step.labelShown);
        // The front page must be shown too, not just selected: isHidden is checked on the widget
        // at the current tab.
        QWidget* selected = label->Page(label->CurrentTab());
        EXPECT_EQ(selected->objectName().toStdString(), step.selected);
        EXPECT_FALSE(selected->isHidden());
        EXPECT_EQ(gui::GreyedTabs(label), step.greyed);
    }
}

TEST_F(MainWindowTest, CancelAsksOnlyWhenTheLabelTextChanged) {
    ChooseModule("Plinth");  // Plinth writes no label sections: the label text differs
    // Armed before Cancel; answering No must leave the window open.
    auto no = gui::AnswerMessageBox(QMessageBox::No);
    gui::Click(At<QPushButton>(2));
    ASSERT_TRUE(no->answered);
    EXPECT_EQ(no->title, "Really Quit?");
    EXPECT_EQ(no->text, "You have changed Settings, do you really want to quit?");
    EXPECT_TRUE(window.isVisible());

    // Tessel brings the label text back to the remembered one, so Cancel closes at once and the
    // dialog ends Rejected.
    ChooseModule("Tessel");  // back to the remembered text: no question
    gui::Click(At<QPushButton>(2));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(MainWindowTest, OnlyLabelSettingsMakeCancelAsk) {
    // Taskbar pages are edited only after their set is shown.
    ChooseModule("Dockline");
    gui::Retype(gui::Control<QLineEdit>(window.Page<CTaskMainPage>(), 1183), "25");  // taskbar X
    ChooseModule("Tessel");
    auto* labelName = gui::Control<QLineEdit>(window.Page<CLabelMainPage>(), 1006);
    // A label change made after the taskbar change is what makes Cancel ask here.
    gui::Retype(labelName, "clock");
    auto no = gui::AnswerMessageBox(QMessageBox::No);
    gui::Click(At<QPushButton>(2));
    EXPECT_TRUE(no->answered);
    EXPECT_TRUE(window.isVisible());

    gui::Retype(labelName, "Label");  // back as it was: the taskbar change alone asks nothing
    gui::Click(At<QPushButton>(2));
    EXPECT_FALSE(window.isVisible());
}

// Escape in the path box goes through the same quit check as Cancel; with the label changed it
// asks, and Yes closes.
TEST_F(MainWindowTest, CloseButtonAndEscapeOnWindowControlsRunTheQuitCheck) {
    ChooseModule("Plinth");
    auto yes = gui::AnswerMessageBox(QMessageBox::Yes);
    At<QLineEdit>(1002)->setFocus();
    QTest::keyClick(At<QLineEdit>(1002), Qt::Key_Escape);
    EXPECT_TRUE(yes->answered);
    EXPECT_FALSE(window.isVisible());

    // A second, unchanged window checks the close path with no question armed.
    CConfigToolDlg other;
    other.show();
    other.close();  // the window's close button; nothing changed, so no question
    EXPECT_FALSE(other.isVisible());
}

TEST_F(MainWindowTest, EnterAndEscapeInsideAPageLeaveTheWindowOpen) {
    auto* labelName = gui::Control<QLineEdit>(window.Page<CLabelMainPage>(), 1006);
    ASSERT_NE(labelName, nullptr);
    labelName->setFocus();
    // Escape and Return go to a page's edit box; neither may reach the window's reject or accept.
    QTest::keyClick(labelName, Qt::Key_Escape);
    QTest::keyClick(labelName, Qt::Key_Return);
    At<QLineEdit>(1002)->setFocus();
    QTest::keyClick(At<QLineEdit>(1002), Qt::Key_Return);  // Enter presses no button
    EXPECT_TRUE(window.isVisible());
    // Result 0 together with the visible window shows that no key ended the dialog.
    EXPECT_EQ(window.result(), 0);
}

TEST_F(MainWindowTest, ShowSettingsPreviewsTheTextsTheBoxesAskFor) {
    const QString both = Preview();
    // With both boxes ticked the label text comes first and the taskbar text ends the preview, its
    // remove section being last.
    EXPECT_TRUE(both.startsWith("\n;Modules Hook\n\n*Label Label\n"));
    EXPECT_TRUE(both.contains("; --------------Taskbar Settings--------------"));
    EXPECT_TRUE(both.endsWith("; --------------Taskbar Remove Settings--------------\n\n"));

    // Clearing box 1306 drops the taskbar part. The preview box shows LF line ends, so CR LF is
    // changed to LF in the built label text before comparing.
    gui::Click(At<QCheckBox>(1306));
    EXPECT_EQ(Preview(),
              QString::fromStdString(window.BuildLabelText(false)).replace("\r\n", "\n"));

    // With box 1305 cleared as well, nothing is asked for and the preview is empty.
    gui::Click(At<QCheckBox>(1305));
    EXPECT_EQ(Preview(), "");
}

TEST_F(MainWindowTest, SearchTakesTheFullPathOfANewFileAndCancelKeepsThePath) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new-theme.rc");
    QStringList filters;
    // The handler reads the filters and accepts a path in a new temporary folder; the file does
    // not exist yet.
    auto answer = gui::AnswerNextDialog([&](QWidget* dialog) {
        filters = qobject_cast<QFileDialog*>(dialog)->nameFilters();
        gui::AcceptFile(dialog, path);
    });
    gui::Click(At<QPushButton>(1001));
    ASSERT_TRUE(answer->answered);
    EXPECT_EQ(answer->className, "QFileDialog");
    EXPECT_EQ(filters, QStringList({"RC Files (*.rc)", "Box Files (*.box)"}));
    EXPECT_EQ(At<QLineEdit>(1002)->text(), path);

    // After a cancelled search the path chosen before stays.
    auto cancel = gui::CancelNextDialog();
    gui::Click(At<QPushButton>(1001));
    EXPECT_TRUE(cancel->answered);
    EXPECT_EQ(At<QLineEdit>(1002)->text(), path);
}

// The file to save into may be new: a save-style dialog that says "Choose" and starts in the
// folder of the path typed so far.
TEST_F(MainWindowTest, SearchIsASaveStyleDialogThatStartsAtTheTypedPath) {
    QTemporaryDir dir;
    gui::Retype(At<QLineEdit>(1002), dir.filePath("theme.rc"));
    QString folder, button;
    // Starts at AcceptOpen, so only a dialog really set to save mode passes the check below.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    auto cancel = gui::AnswerNextDialog([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        folder = files->directory().absolutePath();
        mode = files->acceptMode();
        button = files->labelText(QFileDialog::Accept);
        // Rejecting closes the dialog without giving a path; only its setup is checked.
        files->reject();
    });
    gui::Click(At<QPushButton>(1001));
    ASSERT_TRUE(cancel->answered);
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_EQ(button, "Choose");
    // Both sides are made absolute so the two spellings of the same folder compare equal.
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
}

TEST_F(MainWindowTest, TabOrderRunsFromTheTopRowThroughThePagesToTheBottomRow) {
    // Showing the taskbar set makes its pages build their controls, so both sets' controls are in
    // the chain before it is walked.
    ChooseModule("Dockline");  // a page makes its controls when first shown
    std::vector<QWidget*> chain;
    // Walks the focus chain from the window until it comes back to the window.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        chain.push_back(w);
    const auto at = [&](QWidget* w) {
        // A widget missing from the chain gets chain.size(), which puts it after every real entry.
        return std::find(chain.begin(), chain.end(), w) - chain.begin();
    };
    std::vector<long> order;
    for (QWidget* w :
         {At<QWidget>(1002), At<QWidget>(1001), At<QWidget>(1262),
          static_cast<QWidget*>(window.LabelTabs()->TabBar()), At<QWidget>(1), At<QWidget>(3),
          At<QWidget>(2), At<QWidget>(1305), At<QWidget>(1306), At<QWidget>(1304)})
        order.push_back(at(w));
    // Sorted positions mean focus runs path, Search, module list, label tab bar, the three bottom
    // buttons, the two check boxes, then Show Settings.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    for (CStateTabCtrl* tabs : {window.LabelTabs(), window.TaskbarTabs()})
        for (QWidget* inside : tabs->findChildren<QWidget*>())
            if ((inside->focusPolicy() & Qt::TabFocus) && inside->window() == &window)
                EXPECT_LT(at(inside),
                          at(At<QWidget>(1)));  // combo pop-ups are windows of their own
}

TEST_F(MainWindowTest, HelpMenuOpensTheAboutBox) {
    QStringList texts;
    // Gathers every non-empty label of the About box, in the order findChildren returns them, then
    // closes it with control 1.
    auto seen = gui::AnswerNextDialog([&texts](QWidget* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts << label->text();
        gui::Click(gui::Control(dialog, 1));
    });
    QAction* about = nullptr;
    // The About item is found by its text in any top-level menu.
    for (QAction* menu : window.findChild<QMenuBar*>()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == "About CorvidCFG...") about = action;
    ASSERT_NE(about, nullptr);
    about->trigger();
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->objectName, "CAboutDlg");
    EXPECT_EQ(seen->title, "About Corvids Config Tool");
    EXPECT_EQ(
        texts,
        QStringList({
            "Corvids DonfigTool Version 1.0",
            "This Tool is created for Corvids 3.x (Plinth-1.1)\nIt is Possible that there will be "
            "settings missing in further Corvids versions.",
            "Improtant Information:\nThis tool is not able to do all the stuff for you, so you "
            "have "
            "to read also the Tessel document for understanding the Settings and use the right.\n ",
            "* To use these Settings right, please read the FAQ ",
        }));
}

}  // namespace
