/*
 * Checks the taskbar Font page, whose nineteen controls repeat in four sets, one per button state.
 * Page-wide switches choose which sets are used and which one is shown. kSets maps a Row and a
 * State to a control id, so every test addresses a control as kSets[row][state]. Clicking,
 * retyping and searching the built text go through the helpers of TaskbarPageTest. The tests cover
 * declared kinds and defaults, Tab and focus-chain order, per-set input limits, the state words
 * the switches put in the written keys, the shadow switch, the font and colour pickers, and column
 * widths.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "pages/PageKeys.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "tests/pages/taskbar/TaskbarPageTest.h"

namespace {

using FontPageTest = TaskbarPageTest<CTaskFontPage>;

// The controls of the four sets, one row per control, one column per state: All/Normal, Active,
// Minimized, Flashing.
// clang-format off
enum Row {
    // The enumerators index the rows of kSets, so their order must match the table's nineteen rows
    // one for one.
    LeftBorder, RightBorder, TopBorder, BottomBorder, Bold, Underline, Italic, Face, FontButton,
    Colour, ColourButton, Height, Align, VertAlign, Shadow, ShadowColour, ShadowColourButton,
    ShadowX, ShadowY
};
// Each inner array is indexed by State, so column 0 is the Normal (all states) set and column 3
// the Flashing set.
const std::array<std::array<int, 4>, 19> kSets{{
    {1262, 1270, 1271, 1272},  // LeftBorder
    {1263, 1276, 1277, 1278},  // RightBorder
    {1264, 1273, 1274, 1275},  // TopBorder
    {1265, 1279, 1280, 1281},  // BottomBorder
    {1307, 1312, 1313, 1314},  // Bold
    {1309, 1315, 1316, 1317},  // Underline
    {1308, 1318, 1319, 1320},  // Italic
    {1303, 1321, 1322, 1323},  // Face
    {1304, 1324, 1325, 1326},  // FontButton
    {1305, 1327, 1328, 1329},  // Colour
    {1306, 1330, 1331, 1332},  // ColourButton
    {1301, 1333, 1334, 1335},  // Height
    {1310, 1336, 1337, 1338},  // Align
    {1311, 1339, 1340, 1341},  // VertAlign
    {1266, 1282, 1283, 1284},  // Shadow
    {1267, 1285, 1286, 1342},  // ShadowColour
    {1268, 1343, 1344, 1345},  // ShadowColourButton
    {1269, 1346, 1347, 1348},  // ShadowX
    {1302, 1349, 1350, 1351},  // ShadowY
}};
// clang-format on
const Row kShadowRows[] = {ShadowColour, ShadowColourButton, ShadowX, ShadowY};
// kUseBoxes and kModifyRadios are indexed by State, in the same column order as kSets.
const int kUseBoxes[] = {1288, 1289, 1290, 1291};
const int kModifyRadios[] = {1292, 1293, 1294, 1295};

enum State { Normal, Active, Minimized, Flashing };
constexpr State kStates[] = {Normal, Active, Minimized, Flashing};

class TaskFontPageTest : public FontPageTest {
  protected:
    // Passes the One Font box 1287, together with the state's Use box and Modify radio, to
    // ShowOwnSet.
    void ModifyOwnSet(State state) { ShowOwnSet(1287, kUseBoxes[state], kModifyRadios[state]); }
    QString Shown(Row row, State state) { return At<QLineEdit>(kSets[row][state])->text(); }
    // Only the shadow colour, its button and the two offsets follow the shadow switch, and they
    // are checked one state at a time.
    void ExpectShadow(State state, bool on) {
        for (Row row : kShadowRows) EXPECT_EQ(At(kSets[row][state])->isEnabled(), on) << row;
    }
};

TEST_F(TaskFontPageTest, DeclaresEveryControlWithItsKindCaptionAndStartingState) {
    const Declared pageWide[] = {
        {1287, "QCheckBox", "Use One Font For All Buttons"},
        {1288, "QCheckBox", "Use Normal Font"},
        {1289, "QCheckBox", "Use Active Font"},
        {1290, "QCheckBox", "Use Minimized Font"},
        {1291, "QCheckBox", "Use Flashing Font"},
        {1292, "QRadioButton", "Modify Normal"},
        {1293, "QRadioButton", "Modify Active"},
        {1294, "QRadioButton", "Modify Minimized"},
        {1295, "QRadioButton", "Modify Flashing"},
    };
    // The page-wide table is passed together with the Normal Modify radio 1292.
    ExpectStateSwitchesAtOpening(pageWide, 1292);

    struct SetRow {
        const char* kind;
        const char* caption;
        const char* text;  // a box's starting text, a combo's shown item
    };
    const SetRow rows[] = {
        {"QLineEdit", "Left Border", "0"},
        {"QLineEdit", "Right Boder", "0"},
        {"QLineEdit", "Top Border", "0"},
        {"QLineEdit", "Bottom Border", "0"},
        {"QCheckBox", "Font Bold", "Font Bold"},
        {"QCheckBox", "Font Underline", "Font Underline"},
        {"QCheckBox", "Font Italic", "Font Italic"},
        {"QLineEdit", "", "Arial"},
        {"QPushButton", "Font", "Font"},
        {"QLineEdit", "", "000000"},
        {"QPushButton", "Font Color", "Font Color"},
        {"QLineEdit", "Font Height", "15"},
        {"QComboBox", "Align", "left"},
        {"QComboBox", "Vertical Align", "center"},
        {"QCheckBox", "Enable Font Shadow", "Enable Font Shadow"},
        {"QLineEdit", "", "000000"},
        {"QPushButton", "Font Shadow Color", "Font Shadow Color"},
        {"QLineEdit", "Font Shadow X", "1"},
        {"QLineEdit", "Font Shadow Y", "1"},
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
            // A combo has no text property and yields an empty string here, so its current item
            // replaces the text in the branch below.
            QString text = ShownText(w->property("text").toString());
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                text = combo->currentText();
                EXPECT_FALSE(combo->isEditable());
                EXPECT_EQ(Items(combo), QStringList({"center", "left", "right"}));
            }
            EXPECT_EQ(text, rows[row].text);
        }
        // The style and shadow boxes start unchecked; only the Normal column is checked for this.
        if (auto* box = qobject_cast<QCheckBox*>(At(kSets[row][Normal])))
            EXPECT_FALSE(box->isChecked());
    }
    // With no shadow switched on, the shadow rows of all four sets start greyed.
    for (State state : kStates) ExpectShadow(state, false);
    ExpectShownSet<4>(kSets, Normal);
    // 9 page-wide switches plus 4 × 19 set controls gives 85 declared ids.
    EXPECT_EQ(page->ControlIds().size(), std::size(pageWide) + 4 * kSets.size());
}

TEST_F(TaskFontPageTest, TabReachesTheUsableControlsInReadingOrder) {
    // One font for all, plus the Minimized Use box, sets up the switches whose stops appear in the
    // expected order.
    ClickOn(1287);
    ClickOn(1290);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    At(1287)->setFocus();
    QStringList order{"1287"};
    // Twenty Tab presses after the starting control give twenty-one names in the list.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // Row by row: the switches; then the style boxes down their column, and the edits beside
    // them. The Modify radios are one stop, the checked one; the arrow keys move among them.
    EXPECT_EQ(order.join(' ').toStdString(),
              "1287 1288 1292 1289 1290 1291 1307 1308 1309 1262 1263 1264 1265 1304 1303 1306 "
              "1305 1301 1310 1311 1266");
}

TEST_F(TaskFontPageTest, LengthLimitsHoldInTheFirstSetOnly) {
    // Shadow is switched on in the Normal and Active sets first, because a greyed shadow box takes
    // no typing.
    for (State state : {Normal, Active}) ClickOn(kSets[Shadow][state]);
    struct Typing {
        Row row;
        State state;
        const char* typed;
        const char* shown;
    };
    // Traced: "ab12cd9" becomes capitals and is cut to six characters in Normal, but keeps all
    // seven in Active. "1x23" loses the x in both sets, yet is cut to two digits only in Normal's
    // ShadowX. The Normal border drops letters, and Height takes "12pt" unchanged.
    const Typing cases[] = {
        {Colour, Normal, "ab12cd9", "AB12CD"},
        {Colour, Active, "ab12cd9", "AB12CD9"},
        {ShadowColour, Normal, "1234567", "123456"},
        {ShadowColour, Active, "1234567", "1234567"},
        {ShadowX, Normal, "1x23", "12"},
        {ShadowY, Active, "1x23", "123"},
        {LeftBorder, Normal, "5a5", "55"},
        {Height, Normal, "12pt", "12pt"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(kSets[c.row][c.state]);
        gui::Retype(At(kSets[c.row][c.state]), c.typed);
        EXPECT_EQ(Shown(c.row, c.state), c.shown);
    }
}

TEST_F(TaskFontPageTest, OneFontBoxSetsTheNormalUseAndTheStateWords) {
    ClickOn(1287);
    EXPECT_TRUE(At<QCheckBox>(1288)->isChecked());
    for (int id : kUseBoxes) EXPECT_TRUE(At(id)->isEnabled()) << id;
    // Only the Normal Use box is checked, so only Normal's Modify radio is usable.
    for (int id : kModifyRadios) EXPECT_EQ(At(id)->isEnabled(), id == 1292) << id;
    auto white = gui::AnswerColour(Qt::white);
    ClickOn(kSets[ColourButton][Normal]);
    ASSERT_TRUE(white->answered);
    // The picked white is written as FFFFFF, with the Normal state word, directly after the
    // header.
    EXPECT_TRUE(Has("Font Settings--------------\r\nDocklineNormalFontColor FFFFFF\r\n; "));

    ClickOn(1289);
    ClickOn(1293);
    ExpectShownSet<4>(kSets, Active);
    gui::Retype(At(kSets[BottomBorder][Active]), "4");
    // Only the changed border goes into the Active set's lines, after the Normal colour.
    EXPECT_TRUE(Has("DocklineNormalFontColor FFFFFF\r\nDocklineActiveFontBottomBorder 4\r\n; "));

    // Checked again: the Normal state's box is cleared with the others resting; the shown set
    // stays.
    ClickOn(1287);
    EXPECT_FALSE(At<QCheckBox>(1288)->isChecked());
    EXPECT_TRUE(At<QCheckBox>(1289)->isChecked());
    for (int id : kUseBoxes) EXPECT_FALSE(At(id)->isEnabled()) << id;
    for (int id : kModifyRadios) EXPECT_FALSE(At(id)->isEnabled()) << id;
    ExpectShownSet<4>(kSets, Active);
    // With one font for all, only the Normal set is written, and without a state word. The Active
    // border line is gone even though Use Active stays checked.
    EXPECT_TRUE(Has("Font Settings--------------\r\nDocklineFontColor FFFFFF\r\n; "));
}

TEST_F(TaskFontPageTest, EnableFontShadowSwitchesItsOwnSetOnly) {
    ClickOn(kSets[Shadow][Normal]);
    ExpectShadow(Normal, true);
    // A checked shadow box writes its key with an empty value, leaving a trailing space before the
    // line break.
    EXPECT_TRUE(Has("Font Settings--------------\r\nDocklineFontShadow \r\n; "));
    gui::Retype(At(kSets[ShadowX][Normal]), "2");
    EXPECT_TRUE(Has("DocklineFontShadow \r\nDocklineFontShadowX 2\r\n; "));

    ModifyOwnSet(Minimized);
    ClickOn(kSets[Shadow][Minimized]);
    ExpectShadow(Minimized, true);
    // Switching shadow on in the Minimized set leaves the other sets' shadow rows greyed.
    for (State other : {Active, Flashing}) ExpectShadow(other, false);
    ClickOn(kSets[Shadow][Minimized]);
    ExpectShadow(Minimized, false);
    // Turning Minimized's shadow off again leaves Normal's shadow on.
    ExpectShadow(Normal, true);

    // Shadow values stay unwritten while the shadow is off.
    ClickOn(1292);
    ClickOn(kSets[Shadow][Normal]);
    gui::Retype(At(kSets[ShadowX][Normal]), "3");  // a disabled box takes no typing
    EXPECT_EQ(Shown(ShadowX, Normal), "2");
    // Once the shadow is off, even Normal's kept X of 2 is left out, and the text holds no Shadow
    // key at all.
    EXPECT_FALSE(Has("Shadow"));
}

TEST_F(TaskFontPageTest, PickersFillTheirOwnSetOnly) {
    ModifyOwnSet(Flashing);
    QFont font("DejaVu Sans");
    // The 10.5 point size is shown as 10 in the Height box.
    font.setPointSizeF(10.5);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    auto seen = gui::AnswerFont(font, Qt::red);
    ClickOn(kSets[FontButton][Flashing]);
    ASSERT_TRUE(seen->answered);
    // The font dialog that opens is a CFontDialog, the class the answering helper saw.
    EXPECT_EQ(seen->className, "CFontDialog");
    EXPECT_EQ(Shown(Face, Flashing), "DejaVu Sans");
    EXPECT_EQ(Shown(Colour, Flashing), "FF0000");
    // Bold and italic from the dialog check their boxes, while underline stays off as in the given
    // font.
    EXPECT_EQ(Shown(Height, Flashing), "10");
    EXPECT_TRUE(At<QCheckBox>(kSets[Bold][Flashing])->isChecked());
    EXPECT_TRUE(At<QCheckBox>(kSets[Italic][Flashing])->isChecked());
    EXPECT_FALSE(At<QCheckBox>(kSets[Underline][Flashing])->isChecked());
    // No line for bold or italic.
    EXPECT_TRUE(
        Has("DocklineFlashingFont DejaVu Sans\r\nDocklineFlashingFontColor FF0000\r\n"
            "DocklineFlashingFontHeight 10\r\n; "));

    // The shadow is switched on first so that the shadow colour button can be used.
    ClickOn(kSets[Shadow][Flashing]);
    auto blue = gui::AnswerColour(Qt::blue);
    ClickOn(kSets[ShadowColourButton][Flashing]);
    ASSERT_TRUE(blue->answered);
    EXPECT_EQ(Shown(ShadowColour, Flashing), "0000FF");
    // The other three sets keep their starting face, colours and style, so both pickers fill only
    // the clicked set.
    for (State other : {Normal, Active, Minimized}) {
        EXPECT_EQ(Shown(Face, other), "Arial");
        EXPECT_EQ(Shown(Colour, other), "000000");
        EXPECT_EQ(Shown(ShadowColour, other), "000000");
        EXPECT_FALSE(At<QCheckBox>(kSets[Bold][other])->isChecked());
    }
}

TEST_F(TaskFontPageTest, EverySetIsChainedWithItsStyleBoxesAsAColumn) {
    // In the window's chain, whichever set shows; Tab skips what is hidden or greyed.
    const Row reading[] = {Bold,         Italic,     Underline,          LeftBorder,   RightBorder,
                           TopBorder,    BottomBorder, FontButton,       Face,         ColourButton,
                           Colour,       Height,     Align,              VertAlign,    Shadow,
                           ShadowColourButton, ShadowColour, ShadowX,    ShadowY};
    for (State state : kStates) {
        SCOPED_TRACE(state);
        std::vector<QWidget*> wanted, chain;
        for (Row row : reading) wanted.push_back(At(kSets[row][state]));
        // Walks the whole focus chain from the window back round to itself, keeping only this
        // state's controls in the order they are met, so sets that are hidden are checked too.
        for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
            if (std::find(wanted.begin(), wanted.end(), w) != wanted.end()) chain.push_back(w);
        EXPECT_EQ(chain, wanted);
    }
}

TEST_F(TaskFontPageTest, NumberAndColourBoxesOfAColumnShareAWidthNarrowerThanTheFace) {
    const int width = At(kSets[LeftBorder][Normal])->width();
    for (Row row : {TopBorder, Colour, ShadowColour, ShadowX})
        EXPECT_EQ(At(kSets[row][Normal])->width(), width) << row;
    EXPECT_EQ(At(kSets[RightBorder][Normal])->width(), At(kSets[BottomBorder][Normal])->width());
    // The shared width must be less than half the face box's width.
    EXPECT_LT(width, At(kSets[Face][Normal])->width() / 2);
    // Wide enough for what they hold.
    auto* border = At<QLineEdit>(kSets[LeftBorder][Normal]);
    // The box must still be wider than six zeros in its own font, the length of a colour value.
    EXPECT_GT(width, border->fontMetrics().horizontalAdvance("000000"));
}

}  // namespace
