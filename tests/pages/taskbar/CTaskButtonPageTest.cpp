/*
 * Tests the taskbar button page, which holds five sets of image and colour controls: All/Normal,
 * Active, Minimized, Flashing and Hover. Use One Image For All Buttons, the per-state Use boxes
 * and the Modify radios decide which set is shown and which sets are written. The tests cover
 * declared controls and defaults, typing limits, the solid-colour switch of each set, and the
 * colour and image pickers. They also check that building the taskbar text does not create the
 * page's controls. `kSets` is indexed by `Row` and then by `State`, so both enums must keep the
 * order of its rows and columns.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "pages/taskbar/CTaskButtonPage.h"
#include "tests/pages/taskbar/TaskbarPageTest.h"

namespace {

using ButtonPageTest = TaskbarPageTest<CTaskButtonPage>;

// The controls of the five sets, one row per control, one column per state: All/Normal, Active,
// Minimized, Flashing, Hover.
// clang-format off
enum Row {
    // The enumerator order must match the rows of `kSets`, since each `Row` is used as an index.
    ImageMode, Image, ImageButton, LeftEdge, RightEdge, TopEdge, BottomEdge,
    Saturation, HueIntensity, HueColor, HueColorButton, AlphaBlend, UseSolid, SolidBg,
    SolidBgButton, SolidLight, SolidLightButton, SolidDark, SolidDarkButton, BevelSize
};
// Twenty rows of five ids; the column is the `State` value.
const std::array<std::array<int, 5>, 20> kSets{{
    {1221, 1226, 1227, 1228, 1253},  // ImageMode
    {1263, 1265, 1284, 1285, 1287},  // Image
    {1264, 1276, 1281, 1282, 1288},  // ImageButton
    {1222, 1229, 1230, 1231, 1256},  // LeftEdge
    {1223, 1232, 1233, 1234, 1257},  // RightEdge
    {1224, 1235, 1236, 1237, 1254},  // TopEdge
    {1225, 1238, 1239, 1240, 1255},  // BottomEdge
    {1217, 1241, 1242, 1243, 1258},  // Saturation
    {1218, 1244, 1245, 1246, 1259},  // HueIntensity
    {1219, 1247, 1248, 1249, 1260},  // HueColor
    {1297, 1298, 1299, 1300, 1301},  // HueColorButton
    {1220, 1250, 1251, 1252, 1261},  // AlphaBlend
    {1327, 1328, 1329, 1330, 1366},  // UseSolid
    {1331, 1332, 1333, 1334, 1360},  // SolidBg
    {1335, 1336, 1337, 1338, 1361},  // SolidBgButton
    {1339, 1340, 1341, 1342, 1362},  // SolidLight
    {1343, 1344, 1345, 1346, 1363},  // SolidLightButton
    {1347, 1348, 1349, 1350, 1364},  // SolidDark
    {1351, 1352, 1353, 1354, 1365},  // SolidDarkButton
    {1355, 1356, 1357, 1358, 1359},  // BevelSize
}};
// clang-format on
const Row kColourRows[] = {SolidBg,   SolidBgButton,   SolidLight, SolidLightButton,
                           SolidDark, SolidDarkButton, BevelSize};
// These rows are disabled while their set uses solid colours. Alpha Blend and the Use Color switch
// are in neither list.
const Row kImageRows[] = {ImageMode,  Image,      ImageButton,  LeftEdge, RightEdge,     TopEdge,
                          BottomEdge, Saturation, HueIntensity, HueColor, HueColorButton};

// Like `kModifyRadios`, this array is indexed by `State`.
const int kUseBoxes[] = {1267, 1268, 1269, 1270, 1283};
const int kModifyRadios[] = {1271, 1272, 1273, 1274, 1286};

// Must keep the column order of `kSets`, `kUseBoxes` and `kModifyRadios`.
enum State { Normal, Active, Minimized, Flashing, Hover };

class TaskButtonPageTest : public ButtonPageTest {
  protected:
    // One image for all cleared, the state's Use box checked and its set shown.
    void ModifyOwnSet(State state) { ShowOwnSet(1266, kUseBoxes[state], kModifyRadios[state]); }
    QString Shown(Row row, State state) { return At<QLineEdit>(kSets[row][state])->text(); }
    // In a solid set, the colour rows are enabled and the image rows disabled; in an image set it
    // is the other way round. Alpha Blend stays enabled in both.
    void ExpectSolid(State state, bool solid) {
        for (Row row : kColourRows) EXPECT_EQ(At(kSets[row][state])->isEnabled(), solid) << row;
        for (Row row : kImageRows) EXPECT_EQ(At(kSets[row][state])->isEnabled(), !solid) << row;
        EXPECT_TRUE(At(kSets[AlphaBlend][state])->isEnabled());
    }
};

TEST_F(TaskButtonPageTest, DeclaresEveryControlWithItsKindCaptionAndStartingState) {
    const Declared pageWide[] = {
        {1266, "QCheckBox", "Use One Image For All Buttons"},
        {1267, "QCheckBox", "Use Normal Button"},
        {1268, "QCheckBox", "Use Active Button"},
        {1269, "QCheckBox", "Use Minimized Button"},
        {1270, "QCheckBox", "Use Flashing Button"},
        {1283, "QCheckBox", "Use Hover Button"},
        {1271, "QRadioButton", "Modify Normal"},
        {1272, "QRadioButton", "Modify Active"},
        {1273, "QRadioButton", "Modify Minimized"},
        {1274, "QRadioButton", "Modify Flashing"},
        {1286, "QRadioButton", "Modify Hover"},
    };
    ExpectStateSwitchesAtOpening(pageWide, 1271);

    // Each set: kind, caption, starting text and whether it starts enabled.
    const Declared rows[] = {
        {kSets[ImageMode][0], "QComboBox", "Image Mode"},
        {kSets[Image][0], "QLineEdit", ""},
        {kSets[ImageButton][0], "QPushButton", "Image"},
        {kSets[LeftEdge][0], "QLineEdit", "Image Left Edge"},
        {kSets[RightEdge][0], "QLineEdit", "Image Right Edge"},
        {kSets[TopEdge][0], "QLineEdit", "Image Top Edge"},
        {kSets[BottomEdge][0], "QLineEdit", "Image Bottom Edge"},
        {kSets[Saturation][0], "QLineEdit", "Saturation Intensity"},
        {kSets[HueIntensity][0], "QLineEdit", "Hue Intensity"},
        {kSets[HueColor][0], "QLineEdit", ""},
        {kSets[HueColorButton][0], "QPushButton", "Hue Color"},
        {kSets[AlphaBlend][0], "QLineEdit", "Alpha Blend"},
        {kSets[UseSolid][0], "QCheckBox", "Use Color Instead Of Images"},
        {kSets[SolidBg][0], "QLineEdit", ""},
        {kSets[SolidBgButton][0], "QPushButton", "Solid BG Color"},
        {kSets[SolidLight][0], "QLineEdit", ""},
        {kSets[SolidLightButton][0], "QPushButton", "Solid Color Light"},
        {kSets[SolidDark][0], "QLineEdit", ""},
        {kSets[SolidDarkButton][0], "QPushButton", "Solid Color Dark"},
        {kSets[BevelSize][0], "QLineEdit", "Bevel Size"},
    };
    // Parallel to `rows`: a button or check box shows its caption, an edit its starting text, and
    // the combo box its current item.
    const char* texts[] = {"stretch",
                           "",
                           "Image",
                           "0",
                           "0",
                           "0",
                           "0",
                           "255",
                           "0",
                           "FFFFFF",
                           "Hue Color",
                           "255",
                           "Use Color Instead Of Images",
                           "",
                           "Solid BG Color",
                           "",
                           "Solid Color Light",
                           "",
                           "Solid Color Dark",
                           "0"};
    for (std::size_t row = 0; row < kSets.size(); ++row) {
        for (State state : {Normal, Active, Minimized, Flashing, Hover}) {
            const int id = kSets[row][state];
            SCOPED_TRACE(id);
            QWidget* w = At(id);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(gui::IsKind(w, rows[row].kind));
            // A box without a caption takes its name from beside it (tests/app/WindowLayoutTest).
            if (*rows[row].caption) EXPECT_EQ(w->accessibleName(), rows[row].caption);
            // The combo box has no `text` property, so its current item is read instead.
            QString text = ShownText(w->property("text").toString());
            if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
            // The Hover set alone starts fully hued.
            EXPECT_EQ(text, row == HueIntensity && state == Hover ? "255" : texts[row]);
        }
    }
    // No set starts with solid colours.
    for (State state : {Normal, Active, Minimized, Flashing, Hover}) ExpectSolid(state, false);
    ExpectShownSet<5>(kSets, Normal);
    // 11 page-wide controls plus 5 × 20 set controls gives 111.
    EXPECT_EQ(page->ControlIds().size(), std::size(pageWide) + 5 * kSets.size());

    // 1253 is the Hover set's Image Mode list.
    auto* mode = At<QComboBox>(1253);
    EXPECT_FALSE(mode->isEditable());
    EXPECT_EQ(Items(mode), QStringList({"stretch", "tile", "tile-horizontal", "tile-vertical"}));
}

TEST_F(TaskButtonPageTest, EditsKeepToTheirLimits) {
    struct Typing {
        int id;
        const char* typed;
        const char* shown;
    };
    const Typing cases[] = {
        {1222, "12a345678", "12345678"},  // edges: digits, no limit
        {1217, "9x999", "999"},           // saturation, hue intensity, alpha blend: three digits
        {1218, "1234", "123"},           {1220, "2a001", "200"},
        {1219, "ab12cd9", "AB12CD"},  // hue colour: six characters in capitals
        {1263, "bar.bmp", "bar.bmp"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.id);
        gui::Retype(At(c.id), c.typed);
        EXPECT_EQ(At<QLineEdit>(c.id)->text(), c.shown);
    }
    // Turns on solid colours for the Normal set, which enables its bevel and colour boxes.
    ClickOn(1327);
    gui::Retype(At(1355), "1x23");  // bevel size: two digits
    EXPECT_EQ(At<QLineEdit>(1355)->text(), "12");
    gui::Retype(At(1331), "c0c0c0c");
    // With One Image For All on, the keys have no state name. Empty light and dark colours leave
    // two trailing spaces. The alpha blend of 200 comes from the typing above.
    EXPECT_TRUE(
        Has("DocklineButtonUseSolidColors\r\nDocklineButtonSolidColors C0C0C0  \r\n"
            "DocklineButtonSolidBevelSize 12\r\nDocklineButtonAlphaBlend 200\r\n"));
}

TEST_F(TaskButtonPageTest, UntouchedPageIsReadWithoutMakingItsControls) {
    // A new window whose pages were never shown still writes the image section from its fields.
    CConfigToolDlg fresh;
    EXPECT_NE(
        fresh.BuildTaskbarText().find("; --------------Taskbar Image Settings--------------\r\n"
                                      "DocklineButtonImage \r\n"
                                      "; --------------Taskbar Icon Settings"),
        std::string::npos);
    EXPECT_FALSE(fresh.Page<CTaskButtonPage>()->HasControls());
}

TEST_F(TaskButtonPageTest, OneImageBoxUseBoxesAndModifyRadiosChooseWhatIsWrittenAndShown) {
    ClickOn(1266);  // each state its own set: the Normal state is in use at once
    EXPECT_TRUE(At<QCheckBox>(1267)->isChecked());
    for (int id : kUseBoxes) EXPECT_TRUE(At(id)->isEnabled()) << id;
    for (int id : kModifyRadios) EXPECT_EQ(At(id)->isEnabled(), id == 1271) << id;
    EXPECT_TRUE(Has("Settings--------------\r\nDocklineNormalButtonImage \r\n"));

    // Putting Active in use enables its Modify radio.
    ClickOn(1268);
    EXPECT_TRUE(At(1272)->isEnabled());
    ClickOn(1272);
    ExpectShownSet<5>(kSets, Active);
    EXPECT_TRUE(At(1266)->isVisible());
    EXPECT_TRUE(At(1286)->isVisible());
    gui::Retype(At(kSets[Image][Active]), "active.bmp");
    EXPECT_TRUE(Has("DocklineNormalButtonImage \r\nDocklineActiveButtonImage active.bmp\r\n"));

    // One image for all again: the Use boxes rest with their ticks, the Active set stays shown
    // but is not written.
    ClickOn(1266);
    EXPECT_TRUE(At<QCheckBox>(1268)->isChecked());
    for (int id : kUseBoxes) EXPECT_FALSE(At(id)->isEnabled()) << id;
    for (int id : kModifyRadios) EXPECT_FALSE(At(id)->isEnabled()) << id;
    ExpectShownSet<5>(kSets, Active);
    EXPECT_TRUE(Has("Settings--------------\r\nDocklineButtonImage \r\n; "));
    EXPECT_FALSE(Has("Active"));

    // Cleared again: a state still in use can be shown again at once.
    ClickOn(1266);
    EXPECT_TRUE(At(1272)->isEnabled());
    // Minimized is not in use, so its radio stays disabled.
    EXPECT_FALSE(At(1273)->isEnabled());
    ClickOn(1268);
    EXPECT_FALSE(At(1272)->isEnabled());
    ExpectShownSet<5>(kSets, Active);  // only the radios change the shown set

    // With no state in use, nothing is written between the image and icon section comments.
    ClickOn(1267);
    EXPECT_FALSE(At(1271)->isEnabled());
    EXPECT_TRUE(Has("Image Settings--------------\r\n; --------------Taskbar Icon"));
}

TEST_F(TaskButtonPageTest, ArrowKeysMoveToTheNextUsableModifyRadio) {
    ClickOn(1266);
    ClickOn(1270);  // Flashing in use; Active and Minimized are not
    // Key presses need an active window with a focused radio.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    At(1271)->setFocus();
    // Down skips the disabled Active and Minimized radios and lands on Flashing.
    QTest::keyClick(At(1271), Qt::Key_Down);
    EXPECT_TRUE(At<QRadioButton>(1274)->isChecked());
    ExpectShownSet<5>(kSets, Flashing);
}

TEST_F(TaskButtonPageTest, HoverStateWritesItsSwitchLineAndFullHue) {
    ModifyOwnSet(Hover);
    ExpectShownSet<5>(kSets, Hover);
    EXPECT_EQ(Shown(HueIntensity, Hover), "255");
    // The switch line `DocklineShowHoverState` comes before the Hover lines, and the hue intensity
    // of 255 is written.
    EXPECT_TRUE(
        Has("DocklineNormalButtonImage \r\nDocklineShowHoverState\r\n"
            "DocklineHoverButtonImage \r\nDocklineHoverButtonHueIntensity 255\r\n; "));
}

TEST_F(TaskButtonPageTest, UseColorInsteadOfImagesSwitchesItsOwnSetOnly) {
    ModifyOwnSet(Active);
    ClickOn(kSets[UseSolid][Active]);
    ExpectSolid(Active, true);
    for (State other : {Normal, Minimized, Flashing, Hover}) ExpectSolid(other, false);
    // The three colours are empty, so the value is three blanks separated by spaces.
    EXPECT_TRUE(
        Has("DocklineNormalButtonImage \r\nDocklineActiveButtonUseSolidColors\r\n"
            "DocklineActiveButtonSolidColors   \r\nDocklineActiveButtonSolidBevelSize 0\r\n"
            "; "));

    // Switches to the Normal set to show that each set's switch is separate.
    ClickOn(1271);
    ClickOn(kSets[UseSolid][Normal]);
    ExpectSolid(Normal, true);
    ClickOn(1272);
    ClickOn(kSets[UseSolid][Active]);
    ExpectSolid(Active, false);
    ExpectSolid(Normal, true);
    EXPECT_TRUE(Has("DocklineNormalButtonSolidBevelSize 0\r\nDocklineActiveButtonImage \r\n"));
}

TEST_F(TaskButtonPageTest, PickersFillTheirOwnSetOnly) {
    ModifyOwnSet(Hover);
    auto green = gui::AnswerColour(Qt::green);
    ClickOn(kSets[HueColorButton][Hover]);
    ASSERT_TRUE(green->answered);
    // The hue colour opens a standard colour dialog; green is written as "00FF00".
    EXPECT_EQ(green->className, "QColorDialog");
    EXPECT_TRUE(Has("DocklineHoverButtonImage \r\nDocklineHoverButtonHueColor 00FF00\r\n"));

    ClickOn(kSets[UseSolid][Hover]);
    const std::pair<Row, QColor> solids[] = {
        {SolidBgButton, Qt::red}, {SolidLightButton, Qt::white}, {SolidDarkButton, Qt::blue}};
    for (const auto& [button, colour] : solids) {
        auto seen = gui::AnswerColour(colour);
        ClickOn(kSets[button][Hover]);
        ASSERT_TRUE(seen->answered);
    }
    auto cancel = gui::CancelNextDialog();  // Cancel keeps the colour
    ClickOn(kSets[SolidBgButton][Hover]);
    EXPECT_TRUE(cancel->answered);
    // The colours are written in the order background, light, dark.
    EXPECT_TRUE(Has("DocklineHoverButtonSolidColors FF0000 FFFFFF 0000FF\r\n"));
    for (State other : {Normal, Active, Minimized, Flashing}) {
        EXPECT_EQ(Shown(HueColor, other), "FFFFFF");
        for (Row row : {SolidBg, SolidLight, SolidDark}) EXPECT_EQ(Shown(row, other), "");
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("min.png");
    QFile file(path);
    // The file must exist, because the picker accepts existing files only.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ModifyOwnSet(Minimized);
    const gui::OfferedFiles offered = gui::PickFileWith(At(kSets[ImageButton][Minimized]), path);
    ASSERT_TRUE(offered.answered);
    EXPECT_EQ(offered.filters,
              QStringList({"BMP Windows Bitmap (*.bmp)", "PNG Portable Network Graphics (*.png)"}));
    EXPECT_EQ(Shown(Image, Minimized), "min.png");
    for (State other : {Normal, Active, Flashing, Hover}) EXPECT_EQ(Shown(Image, other), "");
    EXPECT_TRUE(Has("DocklineMinimizedButtonImage min.png\r\n"));
}

}  // namespace
