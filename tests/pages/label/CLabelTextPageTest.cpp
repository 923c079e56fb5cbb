/*
 * Tests the label Text page inside the main window: each control's kind, caption, starting text
 * and input filter, and how the controls behave. It covers the Font Shadow switch, the Font
 * Smoothing warning, the colour and font pickers, and the ghosting that the Main Settings page
 * applies to the tooltip controls. The fixture shows the window and brings the Text tab forward
 * before each test. `Section()` cuts the Label Text Settings block out of `BuildLabelText(false)`,
 * so a test can compare exactly what the page writes. The last test builds its own window so that
 * the page has never been shown.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "app/CConfigToolDlg.h"
#include "pages/PageKeys.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelTextPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// The Font Shadow check box enables and disables these four ids: the colour box, its button and
// the X and Y boxes.
constexpr int kShadowControls[] = {1035, 1054, 1036, 1037};
// These are the tooltip box, Use Balloon Tips and Tooltip Max Width, which ghosting the label on
// Main Settings turns off.
constexpr int kTooltipControls[] = {1052, 1163, 1053};

// The page as it sits in the main window, shown on its tab.
class LabelTextPageTest : public ::testing::Test {
  protected:
    // Each test starts with the Text tab selected on a shown window, so clicks land on visible
    // widgets.
    void SetUp() override {
        window.show();
        window.LabelTabs()->SelectTab(TabOf<CLabelTextPage>());
    }

    template <class T = QWidget>
    T* At(int id) {
        // Looks up a control of the page by its numeric id, cast to `T`; tests check for null
        // where the kind matters.
        return gui::Control<T>(page, id);
    }
    // A user's click on a check box's indicator (the box may be wider than its caption).
    static void Toggle(QWidget* widget) {
        // A widget that is not a button casts to null, and `ASSERT_NE` then ends this helper with
        // a failure.
        auto* box = qobject_cast<QAbstractButton*>(widget);
        ASSERT_NE(box, nullptr);
        QStyleOptionButton option;
        option.initFrom(box);
        // The style gives the indicator's rectangle, so the click hits the box itself and not some
        // point on a long caption.
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }
    void Toggle(int id) { Toggle(At(id)); }
    // Returns the ids whose enabled state differs from `enabled`. Comparing the result with an
    // empty vector makes a failure print the wrong ids.
    std::vector<int> WronglyEnabled(std::initializer_list<int> ids, bool enabled) {
        std::vector<int> wrong;
        for (int id : ids)
            if (At(id)->isEnabled() != enabled) wrong.push_back(id);
        return wrong;
    }
    // The section starts at its comment line. It ends just before the next comment line or the
    // blank lines, whichever comes first. The `+ 2` keeps the section's last CRLF. For example,
    // with shadow off the next `"\r\n; -"` follows the comment line directly, and the result is
    // only that line and its `"\r\n"`.
    std::string Section() {
        const std::string text = window.BuildLabelText(false);
        const auto begin = text.find("; ----------------Label Text Settings");
        // Up to the next section's comment line or the closing empty lines.
        const auto end = std::min(text.find("\r\n; -", begin), text.find("\r\n\r\n", begin));
        return text.substr(begin, end - begin + 2);
    }

    // `window` is declared before `page`, so it is built first and `Page<CLabelTextPage>()` can be
    // called in `page`'s initialiser.
    CConfigToolDlg window;
    CLabelTextPage* page = window.Page<CLabelTextPage>();
};

TEST_F(LabelTextPageTest, EveryControlWithItsKindCaptionAndStyle) {
    EXPECT_EQ(page->objectName(), "CLabelTextPage");
    const std::pair<int, const char*> checks[] = {
        {1030, "Font Bold"},          {1027, "Auto Line Break"},   {1031, "Font Italic"},
        {1034, "Font Shadow"},        {1064, "Font Smoothing"},    {1032, "Font Underline"},
        {1040, "Update Always"},      {1041, "Use Fahrenheit"},    {1163, "Use Balloon Tips"},
        {1165, "No Escape Sequence"}, {1357, "No Text Splitting"},
    };
    for (const auto& [id, caption] : checks) {
        ASSERT_NE(At<QCheckBox>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QCheckBox>(id)->text()), caption);
    }
    // Font Smoothing is the one check box here that starts ticked.
    EXPECT_TRUE(At<QCheckBox>(1064)->isChecked());
    for (const auto& [id, caption] :
         {std::pair{1028, "Font"}, {1051, "Font Color"}, {1054, "Shadow Color"}}) {
        ASSERT_NE(At<QPushButton>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QPushButton>(id)->text()), caption);
    }

    // Each row gives an edit's id, its accessible name, starting text, length limit, whether it is
    // centred, and whether it takes only digits.
    struct Edit {
        int id;
        const char* caption;  // "" for the boxes beside a button
        QString shown;
        int maxLength;  // 0: none
        bool centred;
        bool digits;
    };
    const Edit edits[] = {
        {1033, "", "000000", 6, true, false},
        {1119, "", "Arial", 0, false, false},
        {1045, "Bottom Border", "0", 0, true, true},
        {1029, "Font Height", "15", 0, true, false},
        {1035, "Font Shadow Color", "808080", 6, true, true},
        {1036, "Font Shadow X", "1", 1, true, true},
        {1037, "Font Shadow Y", "1", 1, true, true},
        {1042, "Left Border", "0", 0, true, true},
        {1043, "Right Border", "0", 0, true, true},
        {1048, "Scroll Interval", "100", 0, true, true},
        {1049, "Scroll Pad", "10", 0, true, true},
        {1050, "Scroll Speed", "1", 0, true, true},
        {1026, "Text", "", 0, false, false},
        {1052, "Tooltip", "", 0, false, false},
        {1053, "Tooltip Max Width", "300", 0, false, true},
        {1044, "Top Border", "0", 0, true, true},
        {1046, "Update Interval", "1000", 0, true, true},
        {1164, "New Line Space", "", 0, true, true},
        {1179, "Hover href Config (post)", "", 0, false, false},
        {1178, "Hover href Config (pre)", "", 0, false, false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.id);
        auto* edit = At<QLineEdit>(e.id);
        ASSERT_NE(edit, nullptr);
        // An empty caption skips the name check.
        if (*e.caption) EXPECT_EQ(edit->accessibleName(), e.caption);
        EXPECT_EQ(edit->text(), e.shown);
        // A zero in the table stands for int's largest value as the expected limit.
        EXPECT_EQ(edit->maxLength(), e.maxLength ? e.maxLength : std::numeric_limits<int>::max());
        EXPECT_EQ(bool(edit->alignment() & Qt::AlignHCenter), e.centred);
        // Digits-only boxes refuse a letter from the keyboard; the others take it.
        edit->setEnabled(true);
        gui::Retype(edit, "7x");
        const bool upper = e.id == 1033 || e.id == 1035;  // the colour boxes show capitals
        // Typing "7x" gives "7" in a digits-only box, "7X" in the font colour box (1033, which
        // takes letters but shows capitals), and "7x" elsewhere; 1035 is digits-only, so it shows
        // "7".
        EXPECT_EQ(edit->text(), e.digits ? "7" : upper ? "7X" : "7x");
    }

    // Each entry is an id, its caption, its items in order and the starting choice; Scroll
    // Direction starts with none chosen.
    gui::ExpectDropLists(page,
                         {
                             {1038, "Horizontal Align", {"center", "left", "right"}, "center"},
                             {1039, "Vertical Align", {"bottom", "center", "top"}, "center"},
                             {1047,
                              "Scroll Direction",
                              {"horizontal", "horizontal-right", "vertical", "vertical-up"},
                              ""},
                         });

    QStringList groups;
    for (auto* group : page->findChildren<QGroupBox*>()) groups << group->title();
    EXPECT_EQ(groups, QStringList({"Font Shadow Options", "Special Settings"}));
    // The hint shows its markup as typed.
    bool hint = false;
    for (auto* label : page->findChildren<QLabel*>())
        if (label->text() ==
            "*Tutorial:\nPre: <b><u>\nPost: </u></b>\n= Bold and Underline Hover Link")
            hint = label->textFormat() == Qt::PlainText;
    EXPECT_TRUE(hint);
}

// The X value typed while the shadow was on must survive turning it off and on again.
TEST_F(LabelTextPageTest, FontShadowSwitchesItsFourControlsAndKeepsTheirValues) {
    EXPECT_EQ(WronglyEnabled({1035, 1054, 1036, 1037}, false), std::vector<int>());
    Toggle(1034);
    EXPECT_EQ(WronglyEnabled({1035, 1054, 1036, 1037}, true), std::vector<int>());
    gui::Retype(At(1036), "3");
    Toggle(1034);
    EXPECT_EQ(WronglyEnabled({1035, 1054, 1036, 1037}, false), std::vector<int>());
    EXPECT_EQ(At<QLineEdit>(1036)->text(), "3");
    // With shadow off, the section holds only its comment line, so no shadow key is written.
    EXPECT_EQ(Section(), "; ----------------Label Text Settings----------------\r\n");
    Toggle(1034);
    EXPECT_EQ(Section(),
              "; ----------------Label Text Settings----------------\r\n"
              "LabelFontShadow\r\nLabelFontShadowX \"3\"\r\nLabelFontShadowY \"1\"\r\n"
              "LabelFontShadowColor \"808080\"\r\n");
}

// The message box helper answers the next box with Ok and records its title and text.
TEST_F(LabelTextPageTest, SwitchingFontSmoothingOffWarns) {
    auto warning = gui::AnswerMessageBox(QMessageBox::Ok);
    Toggle(1064);
    ASSERT_TRUE(warning->answered);
    EXPECT_EQ(warning->title, "Corvid Config Tool");
    EXPECT_EQ(warning->text,
              "IMPORTANT:\nIf you disable this, some font's does not look as they should.");
    EXPECT_EQ(page->fields.FontSmoothing, 0);

    // Switching it back on shows nothing.
    auto none = gui::AnswerMessageBox(QMessageBox::Ok);
    Toggle(1064);
    // Waits briefly so that a box opened late would be caught before the check that none came.
    QTest::qWait(50);
    EXPECT_FALSE(none->answered);
    EXPECT_EQ(page->fields.FontSmoothing, 1);
}

// The Font Shadow switch is turned on first so that the Shadow Color button (1054) is enabled.
TEST_F(LabelTextPageTest, ColourButtonsFillTheirBoxesInCapitals) {
    Toggle(1034);
    gui::Type(At(1026), "typed");  // just before the click: the picker reads the page first
    for (const auto& [button, edit] : {std::pair{1051, 1033}, {1054, 1035}}) {
        SCOPED_TRACE(button);
        // Answers the next colour dialog with white, which the box then shows as "FFFFFF".
        auto answer = gui::AnswerColour(Qt::white);
        gui::Click(At(button));
        ASSERT_TRUE(answer->answered);
        EXPECT_EQ(At<QLineEdit>(edit)->text(), "FFFFFF");
    }
    // No other step read the Text box, so "typed" in the fields shows that a colour click reads
    // the page first.
    EXPECT_EQ(page->fields.Text, "typed");
    EXPECT_NE(Section().find("LabelFontColor \"FFFFFF\"\r\n"), std::string::npos);
    EXPECT_NE(Section().find("LabelFontShadowColor \"FFFFFF\"\r\n"), std::string::npos);

    // A cancelled colour dialog leaves the earlier colour in the fields.
    auto cancel = gui::CancelNextDialog();
    gui::Click(At(1051));
    ASSERT_TRUE(cancel->answered);
    EXPECT_EQ(page->fields.FontColor, "FFFFFF");
}

TEST_F(LabelTextPageTest, FontButtonFillsTheFontFieldsButNotSmoothingOrShadow) {
    auto warning = gui::AnswerMessageBox(QMessageBox::Ok);
    // Smoothing and shadow are changed before the font pick, to check that the picker leaves them
    // as they are.
    Toggle(1064);  // smoothing off
    ASSERT_TRUE(warning->answered);
    Toggle(1034);
    gui::Retype(At(1036), "4");
    gui::ExpectFontPicks(page, 1028, 1033, gui::FontFieldsOf(page->fields));
    const auto& f = page->fields;
    EXPECT_EQ(f.FontSmoothing, 0);
    EXPECT_EQ(f.FontShadowX, "4");  // read before the picker, kept after it
    EXPECT_FALSE(At<QCheckBox>(1030)->isChecked());  // the last font is not bold

    // Cancel leaves the fields, and still puts them into the controls.
    gui::Retype(At(1119), "Typed Face");
    auto cancel = gui::CancelNextDialog();
    gui::Click(At(1028));
    ASSERT_TRUE(cancel->answered);
    EXPECT_EQ(f.Font, "Typed Face");
    EXPECT_EQ(At<QLineEdit>(1119)->text(), "Typed Face");
}

// Turning image ghosting on for the label disables the tooltip controls and removes their lines
// from the section; turning it off restores both.
TEST_F(LabelTextPageTest, GhostedImageOnMainSettingsTakesTheTooltipAway) {
    gui::Type(At(1052), "tip");
    Toggle(At(1163));
    gui::Retype(At(1053), "120");
    const std::string tooltip =
        "LabelBalloonToolTip\r\nLabelTooltip \"tip\"\r\n"
        "LabelTooltipMaxWidth \"120\"\r\n";
    EXPECT_NE(Section().find(tooltip), std::string::npos);

    // Id 1036 here belongs to the Main Settings page; the same number on the Text page is the
    // Shadow X box.
    QWidget* ghosted = gui::Control(window.Page<CLabelMainPage>(), 1036);
    // The Main Settings tab is brought forward so that the mouse click reaches a visible check
    // box.
    window.LabelTabs()->SelectTab(TabOf<CLabelMainPage>());
    Toggle(ghosted);
    EXPECT_EQ(WronglyEnabled({1052, 1163, 1053}, false), std::vector<int>());
    EXPECT_EQ(Section(), "; ----------------Label Text Settings----------------\r\n");
    Toggle(ghosted);
    EXPECT_EQ(WronglyEnabled({1052, 1163, 1053}, true), std::vector<int>());
    EXPECT_NE(Section().find(tooltip), std::string::npos);
}

// Uses a fixture-free window, so the Text tab is never selected and `HasControls()` starts false.
TEST(LabelTextPageUnshownTest, GhostedBeforeTheTextPageWasEverShown) {
    // The Text page makes its controls late; ghosting the label first must still reach them.
    CConfigToolDlg window;
    window.show();
    CLabelTextPage* page = window.Page<CLabelTextPage>();
    EXPECT_FALSE(page->HasControls());
    auto* ghosted = qobject_cast<QCheckBox*>(gui::Control(window.Page<CLabelMainPage>(), 1036));
    // `click()` toggles the box without the mouse, so it works while the box's tab may not be the
    // current one.
    ghosted->click();
    for (int id : kTooltipControls) EXPECT_FALSE(gui::Control(page, id)->isEnabled()) << id;
    // The shadow controls must also come out disabled, since Font Shadow is off by default.
    for (int id : kShadowControls) EXPECT_FALSE(gui::Control(page, id)->isEnabled()) << id;
}

}  // namespace
