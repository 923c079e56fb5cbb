/*
 * Tests the label Events page inside a shown main window: control kinds and start states, the
 * three click-kind boxes that swap single and double click actions, the folder chooser for drops,
 * and the Label Event Settings section written by BuildLabelText. The fixture shows the window and
 * clicks the page's tab first. Toggle clicks a box's indicator as a user would, and Writes looks
 * for a whole line framed by CR LF.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include "app/CConfigToolDlg.h"
#include "pages/PageKeys.h"
#include "pages/label/CLabelEventsPage.h"
#include "pages/label/CLabelMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// The page as it sits in the main window, shown on its tab.
class LabelEventsPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        gui::ClickTab<CLabelEventsPage>(window.LabelTabs());
    }

    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    // A click on the check box's indicator, as a user does.
    void Toggle(int id) { Toggle(At<QCheckBox>(id)); }
    static void Toggle(QCheckBox* box) {
        // A fatal assertion here only returns from Toggle; the calling test carries on.
        ASSERT_NE(box, nullptr);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }
    // Whether the label text holds the line (CR LF included).
    bool Writes(const std::string& line) {
        // Framing with CR LF on both sides keeps "LabelOnLeftClick !up" from matching inside a
        // longer line such as the ClickDown one.
        return window.BuildLabelText(false).find("\r\n" + line + "\r\n") != std::string::npos;
    }

    CConfigToolDlg window;
    // Declared after window, so the lookup runs on a constructed window.
    CLabelEventsPage* page = window.Page<CLabelEventsPage>();
};

TEST_F(LabelEventsPageTest, EveryControlHasItsNumberKindCaptionAndStartState) {
    EXPECT_EQ(page->objectName(), "CLabelEventsPage");
    const std::pair<int, const char*> edits[] = {{1060, "On Enter"},
                                                 {1003, "On Leave"},
                                                 {1005, "On Left Click (Up)"},
                                                 {1006, "On Left Double Click"},
                                                 {1007, "On Middle Click (Up)"},
                                                 {1008, "On Middle Double Click"},
                                                 {1014, "On Resize"},
                                                 {1009, "On Right Click (Up)"},
                                                 {1010, "On Right Double Click"},
                                                 {1011, "On Text Change"},
                                                 {1012, "On Mouse Wheel Down"},
                                                 {1013, "On Mouse Wheel Up"},
                                                 {1015, "On Move"},
                                                 {1166, "On Left Click Down"},
                                                 {1167, "On Middle Click Down"},
                                                 {1168, "On Right Click Down"}};
    for (const auto& [id, caption] : edits) {
        ASSERT_NE(At<QLineEdit>(id), nullptr) << id;
        EXPECT_EQ(At(id)->accessibleName(), caption) << id;
        EXPECT_EQ(At<QLineEdit>(id)->maxLength(), std::numeric_limits<int>::max())
            << id;  // no limit of its own
        // Only the double click actions wait for their check boxes.
        EXPECT_EQ(At(id)->isEnabled(), id != 1006 && id != 1008 && id != 1010) << id;
    }
    ASSERT_NE(At<QLineEdit>(1004), nullptr);
    // The three click-kind boxes have no caption and all start checked, which leaves the single
    // click edits on.
    for (int id : {1127, 1128, 1129}) {
        ASSERT_NE(At<QCheckBox>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QCheckBox>(id)->text()), "");
        EXPECT_TRUE(At<QCheckBox>(id)->isChecked());
    }
    ASSERT_NE(At<QPushButton>(1062), nullptr);
    EXPECT_EQ(ShownText(At<QPushButton>(1062)->text()), "Choose Path");
    auto* drop = At<QComboBox>(1061);
    ASSERT_NE(drop, nullptr);
    EXPECT_FALSE(drop->isEditable());
    EXPECT_EQ(drop->accessibleName(), "On Drop");
    QStringList items;
    for (int i = 0; i < drop->count(); ++i) items << drop->itemText(i);
    EXPECT_EQ(items, (QStringList{"copy", "delete files", "move"}));
    // -1 means no drop action is selected at first.
    EXPECT_EQ(drop->currentIndex(), -1);
    // The tree of folders is read only when the chooser opens.
    EXPECT_EQ(window.findChild<QFileSystemModel*>(), nullptr);
}

TEST_F(LabelEventsPageTest, ClickKindBoxesSwitchTheirButtonsEditsAndLines) {
    // check is the box; up, down and twice are the single click up, single click down and double
    // click edits; field is the member the box sets to 0 or 1.
    struct ButtonCase {
        int check, up, down, twice;
        const char* name;
        int LabelEventsSettings::*field;
    } buttons[] = {
        {1127, 1005, 1166, 1006, "Left", &LabelEventsSettings::LeftSingleClick},
        {1128, 1007, 1167, 1008, "Middle", &LabelEventsSettings::MiddleSingleClick},
        {1129, 1009, 1168, 1010, "Right", &LabelEventsSettings::RightSingleClick},
    };
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.name);
        // With "Left" the key is "LabelOnLeft", giving the lines "LabelOnLeftClick !up" and
        // "LabelOnLeftClickDown !down".
        const std::string key = std::string("LabelOn") + b.name;
        gui::Type(At(b.up), "!up");
        gui::Type(At(b.down), "!down");
        EXPECT_TRUE(Writes(key + "Click !up"));
        EXPECT_TRUE(Writes(key + "ClickDown !down"));

        Toggle(b.check);
        EXPECT_EQ(page->fields.*b.field, 0);
        EXPECT_FALSE(At(b.up)->isEnabled());
        EXPECT_FALSE(At(b.down)->isEnabled());
        EXPECT_TRUE(At(b.twice)->isEnabled());
        // The click actions stay typed but are no longer written; no double click action yet.
        EXPECT_FALSE(Writes(key + "Click !up"));
        EXPECT_FALSE(Writes(key + "ClickDown !down"));
        // The double click edit is still empty, so the key appears nowhere in the text.
        EXPECT_EQ(window.BuildLabelText(false).find(key), std::string::npos);
        gui::Type(At(b.twice), "!twice");
        EXPECT_TRUE(Writes(key + "DoubleClick !twice"));

        Toggle(b.check);
        EXPECT_EQ(page->fields.*b.field, 1);
        EXPECT_TRUE(At(b.up)->isEnabled());
        EXPECT_FALSE(At(b.twice)->isEnabled());
        // The double click text stays in its box but is no longer written once the box is checked
        // again.
        EXPECT_EQ(At<QLineEdit>(b.twice)->text(), "!twice");
        EXPECT_FALSE(Writes(key + "DoubleClick !twice"));
        EXPECT_TRUE(Writes(key + "Click !up"));
    }
}

TEST_F(LabelEventsPageTest, ChoosePathFillsTheFolderAndKeepsWhatWasTyped) {
    QTemporaryDir dir;
    gui::ChooseByMouse(At<QComboBox>(1061), "move");
    gui::Type(At(1060), "!enter");  // typed, not yet read into its field
    auto seen = gui::AnswerFolder(dir.path());
    gui::Click(At(1062));
    EXPECT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Please choose Folder:");
    EXPECT_EQ(page->fields.OnDropPath, dir.path().toStdString());
    EXPECT_EQ(At<QLineEdit>(1004)->text(), dir.path());
    // Choosing the folder must not lose typing in other edits, and the page is read into its
    // fields, so OnEnter is written as well.
    EXPECT_EQ(At<QLineEdit>(1060)->text(), "!enter");
    // A drop action with a folder writes the action followed by the quoted path.
    EXPECT_TRUE(Writes("LabelOnDrop move \"" + dir.path().toStdString() + "\""));
    EXPECT_TRUE(Writes("LabelOnEnter !enter"));

    // Cancel keeps the folder, and again what was typed meanwhile.
    gui::Retype(At(1004), "/srv/typed");
    gui::Type(At(1003), "!leave");
    auto cancelled = gui::CancelNextDialog();
    gui::Click(At(1062));
    EXPECT_TRUE(cancelled->answered);
    EXPECT_EQ(At<QLineEdit>(1004)->text(), "/srv/typed");
    EXPECT_EQ(At<QLineEdit>(1003)->text(), "!leave");

    // "delete files" needs no folder and writes none.
    gui::ChooseByMouse(At<QComboBox>(1061), "delete files");
    EXPECT_TRUE(Writes("LabelOnDrop delete files"));
}

// Ghosting the label on the main page removes the whole events section, while the page's fields
// keep their values.
TEST_F(LabelEventsPageTest, AGhostedLabelWritesNoEventSection) {
    gui::Type(At(1060), "!enter");
    EXPECT_TRUE(Writes("; ----------------Label Event Settings----------------"));
    CLabelMainPage* main = window.Page<CLabelMainPage>();
    gui::ClickTab<CLabelMainPage>(window.LabelTabs());
    Toggle(gui::Control<QCheckBox>(main, 1036));  // "Ghosted Image"
    // Fatal, because the checks below mean nothing unless the click really ghosted the label.
    ASSERT_EQ(main->fields.Ghosted, 1);
    EXPECT_EQ(window.BuildLabelText(false).find("Label Event Settings"), std::string::npos);
    EXPECT_EQ(window.BuildLabelText(false).find("OnEnter"), std::string::npos);
    EXPECT_EQ(page->fields.OnEnter, "!enter");  // kept for when the label is no longer ghosted
}

}  // namespace
