// Marks on controls that differ from their defaults, View > Show Changed Settings, and putting
// defaults back: Reset To Default in a control's context menu, Reset Page, File > Reset All
// Settings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/CConfigToolDlg.h"
#include "app/CLivePreview.h"
#include "app/FormFile.h"
#include "document/FormFields.h"
#include "pages/label/CDesktopPage.h"
#include "pages/label/CLabelHookPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelTextPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CChangeMark.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// Text that a change mark adds to the end of its control's accessible description.
const QString kNote = "changed from the default";

// Searches every mark in the control's top-level window; returns null when the control has none.
CChangeMark* MarkOf(QWidget* control) {
    for (CChangeMark* mark : control->window()->findChildren<CChangeMark*>())
        if (mark->Control() == control) return mark;
    return nullptr;
}

// The mark is on and says so to a screen reader.
::testing::AssertionResult Marked(QWidget* control) {
    // Fails when the mark and the description disagree either way, so a mark whose screen-reader
    // note lags behind does not pass in either direction.
    CChangeMark* mark = MarkOf(control);
    if (!mark) return ::testing::AssertionFailure() << "no mark";
    const bool said = control->accessibleDescription().endsWith(kNote);
    if (mark->IsOn() != said)
        return ::testing::AssertionFailure() << "the description does not follow the mark";
    if (!mark->IsOn()) return ::testing::AssertionFailure() << "not marked";
    return ::testing::AssertionSuccess();
}

// The context menu as a right click opens it (an editable list's comes from its edit box).
QMenu* ContextMenu(QWidget* control) {
    // For an editable list the menu comes from its edit box, so the event is sent there.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        control = combo->lineEdit();
    const QPoint at = control->rect().center();
    // A mouse-type context menu event at the control's centre, with both local and global
    // positions, as a right click would give.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    // Null when no popup is active after the event has been handled.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* ResetItem(QMenu* menu) {
    // A null menu gives an empty list, and so a null item.
    for (QAction* action : menu ? menu->actions() : QList<QAction*>())
        if (action->objectName() == "ResetToDefault") return action;
    return nullptr;
}

// Picks Reset To Default from the control's context menu; its text.
QString ResetByMenu(QWidget* control) {
    QMenu* menu = ContextMenu(control);
    QAction* reset = ResetItem(menu);
    // Returns a readable text instead of null, so the caller's comparison shows why it failed.
    if (!reset) return "no item";
    const QString text = reset->text();
    reset->trigger();
    // Closes the popup so that the next context menu starts from none.
    menu->close();
    return text;
}

QAction* MenuItem(CConfigToolDlg& window, const char* name) {
    // Top-level actions without a menu are skipped; items are matched by objectName, not by their
    // shown text.
    for (QAction* menu : window.findChild<QMenuBar*>()->actions())
        if (menu->menu())
            for (QAction* item : menu->menu()->actions())
                if (item->objectName() == name) return item;
    return nullptr;
}

// One entry per tab, 1 for enabled and 0 for greyed, so whole tab sets compare in one check.
std::vector<int> TabFlags(CStateTabCtrl* tabs) {
    std::vector<int> flags;
    for (int i = 0; i < tabs->Count(); ++i) flags.push_back(tabs->IsTabEnabled(i));
    return flags;
}

class ChangedSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { window.show(); }
    const FormSettings& Form() { return window.Form(); }
    template <class P>
    QWidget* ControlOf(const void* field) {
        return window.Page<P>()->ControlOf(field);
    }
    void ChooseModule(const QString& type) {
        gui::ChooseByKeyboard(qobject_cast<QComboBox*>(window.Control(1262)), type);
    }
    void ResetAll(QMessageBox::StandardButton answer) {
        // Armed before the menu item is triggered, because the question is modal.
        auto seen = gui::AnswerMessageBox(answer);
        MenuItem(window, "ResetAllSettings")->trigger();
        ASSERT_TRUE(seen->answered);
        EXPECT_EQ(seen->text, "Do you really want to reset all settings to their defaults?");
    }

    CConfigToolDlg window;
};

TEST_F(ChangedSettingsTest, MarkComesWithAChangeAndGoesWhenTheDefaultIsTypedBack) {
    const auto& main = Form().labelMain;
    struct Case {
        const char* what;
        QWidget* control;
        // change makes the control differ from its default; back puts the default value back by
        // the same kind of input.
        std::function<void(QWidget*)> change, back;
    };
    const auto retype = [](const char* text) {
        return [text](QWidget* w) {
            // Editable lists are typed into through their edit box, plain edit boxes directly.
            auto* combo = qobject_cast<QComboBox*>(w);
            gui::Retype(combo ? combo->lineEdit() : w, text);
        };
    };
    const auto choose = [](const char* item) {
        return [item](QWidget* w) { gui::ChooseByKeyboard(qobject_cast<QComboBox*>(w), item); };
    };
    const Case cases[] = {
        {"check box", ControlOf<CLabelMainPage>(&main.AlwaysOnTop), gui::Click, gui::Click},
        {"edit", ControlOf<CLabelMainPage>(&main.LabelName), retype("Clock"), retype("Label")},
        {"drop list", ControlOf<CLabelMainPage>(&main.ImageMode), choose("tile"),
         choose("stretch")},
        {"editable list", ControlOf<CLabelMainPage>(&main.AutoWidthMode), retype("right"),
         retype("")},
        {"list of lines", ControlOf<CLabelHookPage>(&Form().labelHook.HookedLabels),
         retype("Clock\nDate"), retype("")},
        {"the window's module", window.Control(1262), choose("Plinth"), choose("Tessel")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.control, nullptr);
        EXPECT_FALSE(Marked(c.control));
        // Every case must go unmarked, then marked, then unmarked again; the description must end
        // up empty, not keep a stale note.
        c.change(c.control);
        EXPECT_TRUE(Marked(c.control));
        c.back(c.control);
        EXPECT_FALSE(Marked(c.control));
        EXPECT_EQ(c.control->accessibleDescription(), "");
    }

    // On a shown page the bar stands left of the caption, beside the box; a description the box
    // had stays in front of the note.
    QWidget* name = ControlOf<CLabelMainPage>(&main.LabelName);
    // A description given before the change must survive it: the note is joined after "; " and
    // removed again afterwards.
    name->setAccessibleDescription("Prefix of every key");
    gui::Retype(name, "Clock");
    ASSERT_TRUE(Marked(name));
    EXPECT_EQ(name->accessibleDescription(), "Prefix of every key; " + kNote);
    CChangeMark* mark = MarkOf(name);
    EXPECT_TRUE(mark->isVisible());
    QWidget* caption = nullptr;
    for (QLabel* label : name->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == name) caption = label;
    ASSERT_NE(caption, nullptr);
    const QRect bar(mark->mapTo(&window, QPoint()), mark->size());
    const QRect before(caption->mapTo(&window, QPoint()), caption->size());
    const QRect box(name->mapTo(&window, QPoint()), name->size());
    // The bar ends left of the caption and less than 8 pixels before it, and lies within the
    // height of the box.
    EXPECT_LT(bar.right(), before.left());
    EXPECT_GT(bar.right(), before.left() - 8);
    EXPECT_TRUE(bar.top() >= box.top() && bar.bottom() <= box.bottom());
    gui::Retype(name, "Label");
    EXPECT_EQ(name->accessibleDescription(), "Prefix of every key");
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(ChangedSettingsTest, ResetToDefaultRunsTheHandlersAUsersChangeRuns) {
    const auto& main = Form().labelMain;
    QWidget* ghosted = ControlOf<CLabelMainPage>(&main.Ghosted);
    QWidget* tooltip = ControlOf<CLabelTextPage>(&Form().labelText.Tooltip);
    const std::vector<int> tabs = TabFlags(window.LabelTabs());
    // Turning Ghosted on changes which label tabs are enabled and greys the Text page's tooltip;
    // the reset below must undo both.
    gui::Click(ghosted);
    ASSERT_NE(TabFlags(window.LabelTabs()), tabs);
    ASSERT_FALSE(tooltip->isEnabled());

    // The item's text quotes the default as the control shows it, here "Off" for a check box.
    EXPECT_EQ(ResetByMenu(ghosted), "Reset To Default (\"Off\")");
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(ghosted)->isChecked());
    EXPECT_FALSE(Marked(ghosted));
    EXPECT_EQ(TabFlags(window.LabelTabs()), tabs) << "the Events and Regions tabs come back";
    EXPECT_TRUE(tooltip->isEnabled()) << "so does the Text page's tooltip";
    // CollectForm reads the controls back into the form, so the reset must have reached the stored
    // value too.
    window.CollectForm();
    EXPECT_EQ(Form().labelMain.Ghosted, 0);

    // Each kind names its default as it shows it; edit boxes keep their own menu above the item,
    // which is offered only while there is something to reset.
    QWidget* name = ControlOf<CLabelMainPage>(&main.LabelName);
    QMenu* menu = ContextMenu(name);
    ASSERT_NE(ResetItem(menu), nullptr);
    EXPECT_GT(menu->actions().size(), 5) << "undo, cut, copy, paste, select all";
    // Before any change the item is present in the edit box's own menu but disabled.
    EXPECT_FALSE(ResetItem(menu)->isEnabled());
    menu->close();
    gui::Retype(name, "Clock & Date");
    QWidget* mode = ControlOf<CLabelMainPage>(&main.TransparencyMode);
    // Each control is moved off its default before it is reset: "fake" against "true", "le"
    // against an empty default.
    gui::ChooseByKeyboard(qobject_cast<QComboBox*>(mode), "fake");
    QWidget* width = ControlOf<CLabelMainPage>(&main.AutoWidthMode);
    gui::Retype(qobject_cast<QComboBox*>(width)->lineEdit(), "le");
    EXPECT_EQ(ResetByMenu(name), "Reset To Default (\"Label\")");
    EXPECT_EQ(ResetByMenu(mode), "Reset To Default (\"true\")");
    EXPECT_EQ(ResetByMenu(width), "Reset To Default (\"\")");
    EXPECT_EQ(qobject_cast<QLineEdit*>(name)->text(), "Label");
    EXPECT_EQ(qobject_cast<QComboBox*>(mode)->currentText(), "true");
    EXPECT_EQ(qobject_cast<QComboBox*>(width)->currentText(), "");
    EXPECT_FALSE(window.Page<CLabelMainPage>()->DiffersFromDefaults());
}

TEST_F(ChangedSettingsTest, ResetPagePutsBackOnlyItsPage) {
    CPage* main = window.Page<CLabelMainPage>();
    auto* resetPage = main->findChild<QPushButton*>("ResetPage");
    ASSERT_NE(resetPage, nullptr);
    EXPECT_FALSE(resetPage->isEnabled()) << "nothing to reset";
    const auto& f = Form().labelMain;
    // A change on another page that Reset Page must leave as it is.
    gui::Retype(ControlOf<CLabelTextPage>(&Form().labelText.Tooltip), "Time");
    for (const int* box : {&f.Moveable, &f.SnapLabel, &f.UseSolidColors, &f.Ghosted}) {
        auto* button = qobject_cast<QAbstractButton*>(main->ControlOf(box));
        button->click();
        ASSERT_TRUE(button->isChecked());
    }
    gui::Retype(main->ControlOf(&f.LabelName), "Clock");
    // The button is enabled only while the page differs from its defaults.
    ASSERT_TRUE(resetPage->isEnabled());

    gui::Click(resetPage);
    CConfigToolDlg fresh;
    const FormSettings now = window.CollectForm();
    // Only labelMain is copied into otherwise default settings, so the byte comparison covers the
    // main page alone.
    EXPECT_EQ(FormBytes(FormSettings{.labelMain = now.labelMain}).toStdString(),
              FormBytes(FormSettings{.labelMain = fresh.CollectForm().labelMain}).toStdString());
    EXPECT_EQ(now.labelText.Tooltip, "Time") << "another page keeps its changes";
    EXPECT_FALSE(resetPage->isEnabled());
    EXPECT_EQ(TabFlags(window.LabelTabs()), TabFlags(fresh.LabelTabs()));
    // Every control on the page must be enabled or greyed as in a fresh window, showing that the
    // handlers ran after the reset.
    for (int id : main->ControlIds())
        EXPECT_EQ(main->Control(id)->isEnabled(),
                  fresh.Page<CLabelMainPage>()->Control(id)->isEnabled())
            << id;

    // Under the desktop module "Set Desktop" is the module's, not the page's.
    ChooseModule("Plinth");
    CPage* desktop = window.Page<CDesktopPage>();
    gui::Retype(desktop->ControlOf(&Form().desktop.FontHeight), "20");
    desktop->findChild<QPushButton*>("ResetPage")->click();
    // Reset Page under Plinth puts back the font height default of "15" but leaves Set Desktop at
    // 1.
    EXPECT_EQ(window.CollectForm().desktop.FontHeight, "15");
    EXPECT_EQ(window.CollectForm().desktop.SetDesktop, 1);
}

TEST_F(ChangedSettingsTest, ResetAllGivesAFreshWindowAfterAskingFirst) {
    // Every field of every page changed, under the desktop module, as an opened form gives them.
    FormSettings changed;
    changed.ModuleType = "Plinth";
    changed.ShowSaveTaskbar = 0;
    for (const FieldMember& member : FieldMembers(changed)) {
        // 1 - n swaps 0 and 1, so every check box flips; every text field becomes "7".
        if (auto* number = std::get_if<int*>(&member)) **number = 1 - **number;
        if (auto* text = std::get_if<std::string*>(&member)) **text = "7";
    }
    // The form is applied as an opened file would apply it, not typed in control by control.
    window.ApplyForm(changed);
    const std::string changedLabel = window.BuildLabelText(false);

    ResetAll(QMessageBox::No);
    // Answering No must leave every setting, and so the label text, as it was.
    EXPECT_EQ(window.BuildLabelText(false), changedLabel);

    ResetAll(QMessageBox::Yes);
    CConfigToolDlg fresh;
    // After Yes the whole form, both texts, the tab flags and the visible set all match a new
    // window.
    EXPECT_EQ(FormBytes(window.CollectForm()), FormBytes(fresh.CollectForm()));
    EXPECT_EQ(window.BuildLabelText(false), fresh.BuildLabelText(false));
    EXPECT_EQ(window.BuildTaskbarText(), fresh.BuildTaskbarText());
    EXPECT_EQ(TabFlags(window.LabelTabs()), TabFlags(fresh.LabelTabs()));
    EXPECT_TRUE(window.LabelTabs()->isVisible());
    // The handlers ran: every control is switched on or off as in the fresh window.
    for (TextSide side : {TextSide::Label, TextSide::Taskbar}) {
        const std::vector<CPage*> pages = window.SidePages(side),
                                  freshPages = fresh.SidePages(side);
        for (std::size_t i = 0; i < pages.size(); ++i)
            for (int id : pages[i]->ControlIds()) {
                // The Shortcuts page greys its list when Use Shortcut2 is cleared, by a click too.
                if (id == 1121 && pages[i] == window.Page<CShortcutsPage>()) continue;
                EXPECT_EQ(pages[i]->Control(id)->isEnabled(),
                          freshPages[i]->Control(id)->isEnabled())
                    << pages[i]->objectName().toStdString() << " " << id;
            }
    }
    // No mark may stay on after Reset All.
    for (const CChangeMark* mark : window.findChildren<CChangeMark*>())
        EXPECT_FALSE(mark->IsOn()) << mark->Control()->objectName().toStdString();
    // The quit check still sees that the label differs from the one last remembered.
    auto asked = gui::AnswerMessageBox(QMessageBox::No);
    // reject() runs the quit check directly; the window is no longer in its remembered state, so
    // it asks.
    window.reject();
    EXPECT_TRUE(asked->answered);
}

TEST_F(ChangedSettingsTest, ViewMenuHidesTheMarksAndTheChoiceIsRemembered) {
    QAction* toggle = MenuItem(window, "ShowChangedSettings");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_TRUE(toggle->isChecked());
    QWidget* name = ControlOf<CLabelMainPage>(&Form().labelMain.LabelName);
    gui::Retype(name, "Clock");
    ASSERT_TRUE(Marked(name));

    // Hiding the marks also takes the note out of the description, while the change itself stays.
    toggle->trigger();
    EXPECT_FALSE(MarkOf(name)->isVisible());
    EXPECT_EQ(name->accessibleDescription(), "");
    // Tests keep their settings in a folder of their own.
    EXPECT_TRUE(
        CLivePreview::SettingsFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/"));
    EXPECT_TRUE(QFile::exists(CLivePreview::SettingsFile()));
    {
        // A window opened after the toggle starts with marks hidden and still keeps them up to
        // date, so turning them on shows the mark at once.
        CConfigToolDlg next;
        next.show();
        QAction* nextToggle = MenuItem(next, "ShowChangedSettings");
        EXPECT_FALSE(nextToggle->isChecked());
        QWidget* nextName =
            next.Page<CLabelMainPage>()->ControlOf(&next.Form().labelMain.LabelName);
        gui::Retype(nextName, "Clock");
        EXPECT_FALSE(MarkOf(nextName)->isVisible());
        nextToggle->trigger();
        EXPECT_TRUE(MarkOf(nextName)->isVisible()) << "kept up to date while hidden";
    }
    CConfigToolDlg third;
    // The window made in the block turned the marks back on before it was destroyed, so the next
    // window starts with them shown again.
    EXPECT_TRUE(MenuItem(third, "ShowChangedSettings")->isChecked());
}

}  // namespace
