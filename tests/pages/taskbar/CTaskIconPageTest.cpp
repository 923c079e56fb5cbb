/*
 * Checks the taskbar Icon page in the same way as the Font page: seven controls repeated in four
 * state sets, addressed as kSets[row][state], with page-wide Use boxes and Modify radios. The
 * tests check declared kinds, captions and defaults, what each edit accepts and writes, and how
 * the switches change the state words in the written lines and which set stays shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "pages/taskbar/CTaskIconPage.h"
#include "tests/pages/taskbar/TaskbarPageTest.h"

namespace {

using IconPageTest = TaskbarPageTest<CTaskIconPage>;

// The controls of the four sets, one row per control, one column per state: All/Normal, Active,
// Minimized, Flashing.
enum Row { IconX, IconY, IconSize, Saturation, HueIntensity, HueColor, HueColorButton };
// Rows follow the Row enumerators and columns follow State, just as in the Font page's table.
const std::array<std::array<int, 4>, 7> kSets{{
    {1243, 1249, 1250, 1251},  // IconX
    {1244, 1252, 1253, 1254},  // IconY
    {1245, 1255, 1256, 1257},  // IconSize
    {1246, 1258, 1259, 1260},  // Saturation
    {1247, 1261, 1262, 1263},  // HueIntensity
    {1248, 1264, 1265, 1266},  // HueColor
    {1285, 1291, 1294, 1295},  // HueColorButton
}};
// Both arrays are indexed by State.
const int kUseBoxes[] = {1277, 1278, 1279, 1280};
const int kModifyRadios[] = {1281, 1282, 1283, 1284};

enum State { Normal, Active, Minimized, Flashing };
constexpr State kStates[] = {Normal, Active, Minimized, Flashing};

class TaskIconPageTest : public IconPageTest {
  protected:
    QString Shown(Row row, State state) { return At<QLineEdit>(kSets[row][state])->text(); }
};

TEST_F(TaskIconPageTest, DeclaresEveryControlWithItsKindCaptionAndStartingState) {
    const Declared pageWide[] = {
        {1276, "QCheckBox", "Use One Icon For All Buttons"},
        {1277, "QCheckBox", "Use Normal Icon"},
        {1278, "QCheckBox", "Use Active Icon"},
        {1279, "QCheckBox", "Use Minimized Icon"},
        {1280, "QCheckBox", "Use Flashing Icon"},
        {1281, "QRadioButton", "Modify Normal"},
        {1282, "QRadioButton", "Modify Active"},
        {1283, "QRadioButton", "Modify Minimized"},
        {1284, "QRadioButton", "Modify Flashing"},
    };
    ExpectStateSwitchesAtOpening(pageWide, 1281);

    struct SetRow {
        const char* kind;
        const char* caption;
        const char* text;
    };
    const SetRow rows[] = {
        {"QLineEdit", "Icon X", "0"},
        {"QLineEdit", "Icon Y", "0"},
        {"QLineEdit", "Icon Size", "16"},
        {"QLineEdit", "Saturation Intensity", "255"},
        {"QLineEdit", "Hue Intensity", "0"},
        {"QLineEdit", "", "FFFFFF"},
        {"QPushButton", "Hue Color", "Hue Color"},
    };
    for (std::size_t row = 0; row < kSets.size(); ++row) {
        for (State state : kStates) {
            const int id = kSets[row][state];
            SCOPED_TRACE(id);
            QWidget* w = At(id);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(gui::IsKind(w, rows[row].kind));
            // A box without a caption takes its name from beside it (tests/app/WindowLayoutTest).
            if (*rows[row].caption) EXPECT_EQ(w->accessibleName(), rows[row].caption);
            EXPECT_EQ(ShownText(w->property("text").toString()), rows[row].text);
            // Unlike the font shadow rows, every control of every set starts enabled.
            EXPECT_TRUE(w->isEnabled());
        }
    }
    ExpectShownSet<4>(kSets, Normal);
    // 9 switches plus 4 × 7 set controls gives 37 ids.
    EXPECT_EQ(page->ControlIds().size(), std::size(pageWide) + 4 * kSets.size());
}

TEST_F(TaskIconPageTest, EditsKeepToTheirLimits) {
    struct Typing {
        Row row;
        const char* typed;
        const char* shown;
    };
    const Typing cases[] = {
        {IconX, "-12a", "-12a"},           // the place takes any text
        {IconSize, "2x4", "2x"},           // two characters of any kind
        {Saturation, "1a234", "123"},      // three digits
        {HueIntensity, "00", "00"},        // differs from "0" and is written
        {HueColor, "00ff00ff", "00FF00"},  // six characters in capitals
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.row);
        gui::Retype(At(kSets[c.row][Normal]), c.typed);
        EXPECT_EQ(Shown(c.row, Normal), c.shown);
    }
    // Icon X and Y are written even at their starting 0. A changed value is written in the order
    // X, Y, size, hue colour, hue intensity, saturation, and unchanged values are left out.
    EXPECT_TRUE(
        Has("Icon Settings--------------\r\nDocklineIconX -12a\r\nDocklineIconY 0\r\n"
            "DocklineIconSize 2x\r\nDocklineIconHueColor 00FF00\r\n"
            "DocklineIconHueIntensity 00\r\nDocklineIconSaturationIntensity 123\r\n; "));
}

TEST_F(TaskIconPageTest, SwitchesChooseTheStatesWrittenAndTheSetShown) {
    ClickOn(1276);
    EXPECT_TRUE(At<QCheckBox>(1277)->isChecked());
    // Only the Normal Use box is checked, so only Normal's Modify radio is usable.
    for (int id : kModifyRadios) EXPECT_EQ(At(id)->isEnabled(), id == 1281) << id;
    EXPECT_TRUE(
        Has("Icon Settings--------------\r\nDocklineNormalIconX 0\r\nDocklineNormalIconY 0"
            "\r\n; "));

    ClickOn(1280);
    ClickOn(1284);
    // After the Flashing Use box and radio are clicked, the Flashing set is the one shown.
    ExpectShownSet<4>(kSets, Flashing);
    gui::Retype(At(kSets[IconSize][Flashing]), "24");
    gui::Retype(At(kSets[HueIntensity][Flashing]), "128");
    auto green = gui::AnswerColour(Qt::green);
    ClickOn(kSets[HueColorButton][Flashing]);
    ASSERT_TRUE(green->answered);
    for (State other : {Normal, Active, Minimized}) EXPECT_EQ(Shown(HueColor, other), "FFFFFF");
    // Flashing's lines follow Normal's, and only its changed values join its X and Y.
    EXPECT_TRUE(
        Has("DocklineNormalIconY 0\r\nDocklineFlashingIconX 0\r\nDocklineFlashingIconY 0\r\n"
            "DocklineFlashingIconSize 24\r\nDocklineFlashingIconHueColor 00FF00\r\n"
            "DocklineFlashingIconHueIntensity 128\r\n; "));

    ClickOn(1277);  // Normal out of use: its radio rests, the shown set stays
    EXPECT_FALSE(At(1281)->isEnabled());
    ExpectShownSet<4>(kSets, Flashing);
    // The Normal lines are gone, so the Flashing X line directly follows the header.
    EXPECT_TRUE(Has("Icon Settings--------------\r\nDocklineFlashingIconX 0\r\n"));

    ClickOn(1276);  // one icon for all again
    EXPECT_FALSE(At<QCheckBox>(1277)->isChecked());
    for (int id : kUseBoxes) EXPECT_FALSE(At(id)->isEnabled()) << id;
    for (int id : kModifyRadios) EXPECT_FALSE(At(id)->isEnabled()) << id;
    ExpectShownSet<4>(kSets, Flashing);
    // With one icon for all, only the Normal set's X and Y are written, without a state word; the
    // Flashing values drop out.
    EXPECT_TRUE(Has("Icon Settings--------------\r\nDocklineIconX 0\r\nDocklineIconY 0\r\n; "));
}

}  // namespace
