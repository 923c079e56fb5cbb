/*
 * Exercises the label main settings page as it sits in the main window. It checks the captions,
 * kinds and length limits of the page's numbered controls, and the items and defaults of its
 * lists. It also checks the rules by which check boxes and lists switch other controls, show one
 * colour set at a time and grey the tabs of other label pages. Clicks land on each check box's
 * indicator. NotEnabled and NotShown return the ids that break an expectation, so a failure names
 * the controls at fault. Colour and file dialogs are answered through the gui helpers, and the
 * settings fields are checked after each answer.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/CConfigToolDlg.h"
#include "pages/PageKeys.h"
#include "pages/label/CLabelMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// The colour sets of the Normal, Hover and Pressed states: edits and buttons.
const std::vector<int> kNormalSet = {1135, 1138, 1137, 1139, 1140, 1141};
// Like the Normal set, each set runs background edit, its button, light border edit, its button,
// dark border edit, its button, matching the pairs in ColourButtonsFillTheirFields.
const std::vector<int> kHoverSet = {1142, 1143, 1144, 1145, 1146, 1147};
const std::vector<int> kPressedSet = {1148, 1149, 1156, 1157, 1158, 1159};

// The page as it sits in the main window, with the label tabs it switches.
class LabelMainPageTest : public ::testing::Test {
  protected:
    // Showing the window lays out its pages, so the indicator rectangles and the control positions
    // compared between colour sets come from real geometry.
    void SetUp() override { window.show(); }

    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    // A user's click on a check box or radio button: on its indicator, since the widget may be
    // wider than its caption.
    void Toggle(int id) {
        auto* button = At<QAbstractButton>(id);
        // ASSERT_NE returns from Toggle only: the failure is recorded, but the calling test
        // carries on.
        ASSERT_NE(button, nullptr) << id;
        QStyleOptionButton option;
        option.initFrom(button);
        // Radio buttons and check boxes draw their indicators through different style elements, so
        // the element is chosen by type. The rectangle returned is in the button's own
        // coordinates, which mouseClick expects.
        const auto element = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonIndicator
                                                                 : QStyle::SE_CheckBoxIndicator;
        const QRect indicator = button->style()->subElementRect(element, &option, button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }
    // The ids among these whose enabled state is not the expected one.
    std::vector<int> NotEnabled(const std::vector<int>& ids, bool enabled) {
        std::vector<int> wrong;
        for (int id : ids)
            if (At(id)->isEnabled() != enabled) wrong.push_back(id);
        return wrong;
    }
    std::vector<int> NotShown(const std::vector<int>& ids, bool shown) {
        std::vector<int> wrong;
        for (int id : ids)
            if (At(id)->isHidden() == shown) wrong.push_back(id);
        return wrong;
    }
    // The label pages whose tabs are greyed, sorted.
    std::vector<std::string> Greyed() { return gui::GreyedTabs(tabs); }
    // The Conf. marks of the Normal, Hover and Pressed radios as 1 or 0, so {0, 0, 1} means
    // Pressed is marked.
    std::vector<int> ConfMarks() {
        return {At<QRadioButton>(1153)->isChecked(), At<QRadioButton>(1154)->isChecked(),
                At<QRadioButton>(1155)->isChecked()};
    }

    CConfigToolDlg window;
    CLabelMainPage* page = window.Page<CLabelMainPage>();
    CStateTabCtrl* tabs = window.LabelTabs();
    // An empty list, for expecting that no tab is greyed.
    const std::vector<std::string> kNone;
};

TEST_F(LabelMainPageTest, EveryControlHasItsNumberKindAndCaption) {
    EXPECT_EQ(page->objectName(), "CLabelMainPage");
    const std::pair<int, const char*> checks[] = {
        {1031, "Always On Top"},  {1066, "Use Alpha Map"}, {1038, "Alpha Fade"},
        {1037, "Focus On Enter"}, {1036, "Ghosted Image"}, {1049, "Moveable"},
        {1023, "Start Hidden"},   {1052, "Use Textedit"},  {1134, "Use Colors Instead Of Images"},
        {1151, "Hover"},          {1150, "Normal"},        {1152, "Pressed"},
        {1160, "Snap Label"},     {1180, "XP Drop Shadow"}};
    for (const auto& [id, caption] : checks) {
        ASSERT_NE(At<QCheckBox>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QCheckBox>(id)->text()), caption);
    }
    for (int id : {1153, 1154, 1155}) {
        ASSERT_NE(At<QRadioButton>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QRadioButton>(id)->text()), "Conf.");
    }
    const std::pair<int, const char*> buttons[] = {{1009, "Image"},
                                                   {1011, "Hover Image"},
                                                   {1013, "Pressed Image"},
                                                   {1015, "Cursor"},
                                                   {1016, "Choose Hue Color"},
                                                   {1138, "BG Color"},
                                                   {1139, "Light Border Color"},
                                                   {1141, "Dark Border Color"},
                                                   {1143, "BG Color"},
                                                   {1145, "Light Border Color"},
                                                   {1147, "Dark Border Color"},
                                                   {1149, "BG Color"},
                                                   {1157, "Light Border Color"},
                                                   {1159, "Dark Border Color"}};
    for (const auto& [id, caption] : buttons) {
        ASSERT_NE(At<QPushButton>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QPushButton>(id)->text()), caption);
    }
    // Captioned boxes: the caption is their accessible name.
    const std::pair<int, const char*> edits[] = {{1042, "Alpha Transparency"},
                                                 {1030, "Add To Group"},
                                                 {1045, "Auto Max Height"},
                                                 {1044, "Auto Max Width"},
                                                 {1005, "Height"},
                                                 {1047, "Hue Intensity"},
                                                 {1035, "Bottom Border"},
                                                 {1032, "Left Border"},
                                                 {1033, "Right Border"},
                                                 {1034, "Top Border"},
                                                 {1006, "Label Name"},
                                                 {1046, "Saturation Intensity"},
                                                 {1004, "Width"},
                                                 {1007, "X Position"},
                                                 {1003, "Y Position"},
                                                 {1136, "Bevel Size"},
                                                 {1161, "Snap Distance"},
                                                 {1162, "Snap To"}};
    for (const auto& [id, caption] : edits) {
        ASSERT_NE(At<QLineEdit>(id), nullptr) << id;
        EXPECT_EQ(At<QLineEdit>(id)->accessibleName(), caption);
    }
    // Boxes outside the captioned list are only checked to exist.
    for (int id :
         {1014, 1048, 1010, 1008, 1012, 1140, 1137, 1135, 1142, 1148, 1144, 1156, 1146, 1158})
        EXPECT_NE(At<QLineEdit>(id), nullptr) << id;
    // The colour boxes hold six characters, as in the 0000FF the colour buttons write; the alpha
    // transparency and the two intensity boxes hold three.
    for (int id : {1048, 1140, 1137, 1135, 1142, 1148, 1144, 1156, 1146, 1158})
        EXPECT_EQ(At<QLineEdit>(id)->maxLength(), 6) << id;
    for (int id : {1042, 1046, 1047}) EXPECT_EQ(At<QLineEdit>(id)->maxLength(), 3) << id;

    const std::pair<int, const char*> combos[] = {{1040, "Auto Height Mode"},
                                                  {1039, "Auto Width Mode"},
                                                  {1041, "Image Mode"},
                                                  {1051, "Move Button"},
                                                  {1050, "Move Modifier Key"},
                                                  {1043, "Transparency Mode"},
                                                  {1131, "Normal"},
                                                  {1132, "Hover"},
                                                  {1133, "Pressed"},
                                                  {1181, "Overblend Style"}};
    for (const auto& [id, caption] : combos) {
        ASSERT_NE(At<QComboBox>(id), nullptr) << id;
        EXPECT_EQ(At<QComboBox>(id)->accessibleName(), caption);
        // Only the auto width and height modes and the Normal, Hover and Pressed lists take typed
        // text; every other list is fixed.
        const bool editable = id == 1039 || id == 1040 || (id >= 1131 && id <= 1133);
        EXPECT_EQ(At<QComboBox>(id)->isEditable(), editable) << id;
    }
}

TEST_F(LabelMainPageTest, ListsShowTheirItemsAndTheDefaults) {
    struct Case {
        int id;
        QStringList items;
        QString shown;
    };
    // The two editable auto mode lists open empty; every other list opens on one of its items.
    const Case cases[] = {
        {1039, {"left", "right", "center"}, ""},
        {1040, {"top", "bottom", "center"}, ""},
        {1041, {"stretch", "tile", "tile-horizontal", "tile-vertical"}, "stretch"},
        {1043, {"fake", "false", "true"}, "true"},
        {1051, {"left", "middle", "right"}, "left"},
        {1050, {".none", "ctrl", "ctrl+shift", "shift"}, "ctrl"},
        {1131, {".none", "raised", "etched", "sunken", "bump"}, ".none"},
        {1181,
         {"Border",        "HorizontalLines", "None",        "Pixelize",   "Random",
          "Slide(bt)",     "Slide(lr)",       "Slide(rl)",   "Slide(tb)",  "Stretch(bt)",
          "Stretch(lr)",   "Stretch(rl)",     "Stretch(tb)", "Switch(lr)", "Switch(rl)",
          "VerticalLines", "Wave(bt)",        "Wave(lr)",    "Wave(rl)",   "Wave(tb)"},
         "None"},  // the default "none" shows as the item
    };
    // Opening the page made none of the lists' popups: each is made when it first opens.
    EXPECT_TRUE(page->findChildren<QAbstractItemView*>().isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* combo = At<QComboBox>(c.id);
        QStringList items;
        // Items are read in order, so a reordered list fails as well as a changed one.
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(combo->currentText(), c.shown);
    }
    // The label name opens as Label, right-aligned, Snap To opens as Desktop, and the Normal state
    // starts ticked.
    EXPECT_EQ(At<QLineEdit>(1006)->text(), "Label");
    EXPECT_TRUE(At<QLineEdit>(1006)->alignment() & Qt::AlignRight);
    EXPECT_EQ(At<QLineEdit>(1162)->text(), "Desktop");
    EXPECT_TRUE(At<QCheckBox>(1150)->isChecked());

    // Read back, the untouched page still writes no Overblend Style.
    page->ReadControls();
    EXPECT_EQ(page->fields.OverblendStyle, "None");
    EXPECT_EQ(window.BuildLabelText(false), window.LabelSnapshot);
}

TEST_F(LabelMainPageTest, OpensWithOnlyTheNormalColourSetShownAndTheSwitchedControlsOff) {
    EXPECT_TRUE(NotShown(kNormalSet, true).empty());
    EXPECT_TRUE(NotShown(kHoverSet, false).empty());
    EXPECT_TRUE(NotShown(kPressedSet, false).empty());
    EXPECT_EQ(ConfMarks(), std::vector<int>({1, 0, 0}));

    // Off at start: both move lists, Snap Label and its two edits, Overblend Style, Bevel Size,
    // the three state check boxes, the three Conf. radios and all three colour sets.
    std::vector<int> off = {1050, 1051, 1160, 1161, 1162, 1181, 1136,
                            1150, 1151, 1152, 1153, 1154, 1155};
    for (const auto* set : {&kNormalSet, &kHoverSet, &kPressedSet})
        off.insert(off.end(), set->begin(), set->end());
    EXPECT_EQ(NotEnabled(off, false), std::vector<int>());
    // On at start: Use Colors, Moveable, Use Alpha Map, Ghosted Image, Use Textedit, the
    // transparency and image mode lists, the image, cursor and hue controls, and the Normal, Hover
    // and Pressed lists.
    EXPECT_EQ(NotEnabled({1134, 1049, 1066, 1036, 1052, 1043, 1041, 1008, 1009, 1010,
                          1011, 1012, 1013, 1014, 1015, 1016, 1048, 1131, 1132, 1133},
                         true),
              std::vector<int>());
    EXPECT_EQ(Greyed(), kNone);
}

TEST_F(LabelMainPageTest, MoveableAndSnapLabelSwitchTheMoveControls) {
    // Moveable switches the move lists and Snap Label. The snap edits follow Snap Label alone, so
    // clearing Moveable later leaves them on. The fields below are set by the clicks themselves,
    // without ReadControls.
    Toggle(1049);
    EXPECT_EQ(NotEnabled({1050, 1051, 1160}, true), std::vector<int>());
    EXPECT_EQ(NotEnabled({1161, 1162}, false), std::vector<int>());
    Toggle(1160);
    EXPECT_EQ(NotEnabled({1161, 1162}, true), std::vector<int>());
    Toggle(1049);  // the snap edits keep their state
    EXPECT_EQ(NotEnabled({1050, 1051, 1160}, false), std::vector<int>());
    EXPECT_EQ(NotEnabled({1161, 1162}, true), std::vector<int>());
    EXPECT_EQ(page->fields.Moveable, 0);
    EXPECT_EQ(page->fields.SnapLabel, 1);
}

TEST_F(LabelMainPageTest, OverblendStyleOnlyWithoutTrueTransparency) {
    // Overblend Style follows the transparency list whether the choice is made by mouse or
    // keyboard: on for fake, off for true.
    gui::ChooseByMouse(At<QComboBox>(1043), "fake");
    EXPECT_TRUE(At(1181)->isEnabled());
    gui::ChooseByKeyboard(At<QComboBox>(1043), "true");
    EXPECT_FALSE(At(1181)->isEnabled());
}

TEST_F(LabelMainPageTest, UseColorsSwapsTheImageControlsForTheColourArea) {
    const std::vector<int> images = {1066, 1043, 1041, 1008, 1009, 1010, 1011,
                                     1012, 1013, 1032, 1033, 1034, 1035};
    // Use Colors turns on the Normal set, Bevel Size, the Normal Conf. radio and the three state
    // check boxes. The Hover and Pressed sets and their radios wait for their own state check
    // boxes. The alpha map, transparency, image and border controls go off.
    Toggle(1134);
    std::vector<int> on = kNormalSet;
    on.insert(on.end(), {1136, 1153, 1150, 1151, 1152});
    EXPECT_EQ(NotEnabled(on, true), std::vector<int>());
    std::vector<int> stillOff = kHoverSet;
    stillOff.insert(stillOff.end(), kPressedSet.begin(), kPressedSet.end());
    stillOff.insert(stillOff.end(), {1154, 1155});
    EXPECT_EQ(NotEnabled(stillOff, false), std::vector<int>());
    EXPECT_EQ(NotEnabled(images, false), std::vector<int>());
    EXPECT_EQ(Greyed(), kNone);  // tabs move only under an alpha map

    // Clearing Use Colors turns off everything it switched, including the sets that were already
    // off, and gives the image controls back.
    Toggle(1134);
    on.insert(on.end(), stillOff.begin(), stillOff.end());
    EXPECT_EQ(NotEnabled(on, false), std::vector<int>());
    EXPECT_EQ(NotEnabled(images, true), std::vector<int>());
}

TEST_F(LabelMainPageTest, GhostedLabelGetsNoHoverOrPressedStateCheckBoxes) {
    // Under Ghosted Image, Use Colors offers only the Normal state: its check box and radio come
    // on while Hover and Pressed stay off.
    Toggle(1036);
    Toggle(1134);
    EXPECT_EQ(NotEnabled({1150, 1153}, true), std::vector<int>());
    EXPECT_EQ(NotEnabled({1151, 1152}, false), std::vector<int>());
}

TEST_F(LabelMainPageTest, AlphaMapSwitchesTheHookTabAndTheColourFilters) {
    const std::vector<int> filters = {1181, 1047, 1048, 1016, 1043, 1046};
    // Fake transparency is chosen first so the end of the test can tell whether Overblend Style
    // comes back.
    gui::ChooseByKeyboard(At<QComboBox>(1043), "fake");
    Toggle(1066);
    // The alpha map greys only the Hook tab and turns off Overblend Style, the hue and saturation
    // controls, the transparency list and the three state lists.
    EXPECT_EQ(Greyed(), std::vector<std::string>{"CLabelHookPage"});
    EXPECT_EQ(NotEnabled(filters, false), std::vector<int>());
    EXPECT_EQ(NotEnabled({1131, 1132, 1133}, false), std::vector<int>());

    Toggle(1134);  // colours under an alpha map bring back the Text and Label Hook tabs
    EXPECT_EQ(Greyed(), kNone);
    EXPECT_EQ(NotEnabled({1131, 1132, 1133}, true), std::vector<int>());
    Toggle(1134);
    // Clearing the colours under the alpha map greys the Text tab as well; Greyed is sorted, so
    // Hook comes first.
    EXPECT_EQ(Greyed(), (std::vector<std::string>{"CLabelHookPage", "CLabelTextPage"}));
    EXPECT_EQ(NotEnabled({1131, 1132, 1133}, false), std::vector<int>());

    Toggle(1066);  // clearing the alpha map gives back every tab it or the colours took
    EXPECT_EQ(Greyed(), kNone);
    EXPECT_EQ(NotEnabled(filters, true), std::vector<int>());  // "fake" allows Overblend Style
    EXPECT_EQ(NotEnabled({1131, 1132, 1133}, true), std::vector<int>());

    // With true transparency, switching the alpha map on and off leaves Overblend Style off.
    gui::ChooseByKeyboard(At<QComboBox>(1043), "true");
    Toggle(1066);
    Toggle(1066);
    EXPECT_FALSE(At(1181)->isEnabled());
}

TEST_F(LabelMainPageTest, GhostedImageSwitchesEventsRegionsHoverAndCursor) {
    gui::ChooseByKeyboard(At<QComboBox>(1043), "fake");
    const std::vector<int> imageSide = {1014, 1015, 1181, 1010, 1011, 1012, 1013};
    Toggle(1036);
    // Ghosted Image greys the Events and Regions tabs and turns off the cursor, Overblend Style
    // and the hover and pressed images; the main image keeps its edit and button.
    EXPECT_EQ(Greyed(), (std::vector<std::string>{"CLabelEventsPage", "CLabelRegionsPage"}));
    EXPECT_EQ(NotEnabled(imageSide, false), std::vector<int>());
    EXPECT_EQ(NotEnabled({1008, 1009}, true), std::vector<int>());
    Toggle(1036);
    EXPECT_EQ(Greyed(), kNone);
    EXPECT_EQ(NotEnabled(imageSide, true), std::vector<int>());

    // Overblend Style comes back only without true transparency and without an alpha map.
    Toggle(1066);
    Toggle(1036);
    Toggle(1036);
    EXPECT_FALSE(At(1181)->isEnabled());
}

TEST_F(LabelMainPageTest, GhostedImageWithColoursSwitchesTheHoverAndPressedStates) {
    Toggle(1134);
    std::vector<int> states = kHoverSet;
    states.insert(states.end(), kPressedSet.begin(), kPressedSet.end());
    states.insert(states.end(), {1154, 1155, 1151, 1152});
    // With colours on, ghosting turns off the Hover and Pressed sets, their radios and state check
    // boxes, the hover image and the cursor box.
    Toggle(1036);
    EXPECT_EQ(NotEnabled(states, false), std::vector<int>());
    EXPECT_EQ(NotEnabled({1010, 1011, 1014}, false), std::vector<int>());
    Toggle(1036);  // back on, whatever the state check boxes say
    EXPECT_FALSE(At<QCheckBox>(1151)->isChecked());
    EXPECT_EQ(NotEnabled(states, true), std::vector<int>());
}

TEST_F(LabelMainPageTest, ClearingAStateMovesTheConfMarkToTheFirstStateStillSet) {
    Toggle(1134);
    Toggle(1152);  // Pressed
    // Ticking Pressed enables its set and radio but leaves the mark on Normal.
    EXPECT_EQ(NotEnabled({1148, 1149, 1156, 1157, 1158, 1159, 1155}, true), std::vector<int>());
    EXPECT_EQ(ConfMarks(), std::vector<int>({1, 0, 0}));

    Toggle(1150);  // Normal cleared while only Pressed is set
    // The mark moves to Pressed, the only state still ticked, and Normal's set and radio go off.
    EXPECT_EQ(ConfMarks(), std::vector<int>({0, 0, 1}));
    EXPECT_EQ(NotEnabled(kNormalSet, false), std::vector<int>());
    EXPECT_FALSE(At(1153)->isEnabled());
    EXPECT_TRUE(NotShown(kNormalSet, true).empty());  // only the mark moved
    EXPECT_TRUE(NotShown(kPressedSet, false).empty());

    Toggle(1152);  // no state left: the mark goes to Normal
    EXPECT_EQ(ConfMarks(), std::vector<int>({1, 0, 0}));
    // Both state fields read 0 straight after the clicks.
    EXPECT_EQ(page->fields.SolidNormal, 0);
    EXPECT_EQ(page->fields.SolidPressed, 0);
}

TEST_F(LabelMainPageTest, ConfRadiosShowOneColourSetInTheSamePlace) {
    Toggle(1134);
    Toggle(1151);  // Hover
    // Taken while the Normal set is shown, to compare with where the Hover set appears.
    const QPoint normalPlace = At(1135)->pos();
    Toggle(1154);
    EXPECT_TRUE(NotShown(kHoverSet, true).empty());
    EXPECT_TRUE(NotShown(kNormalSet, false).empty());
    EXPECT_TRUE(NotShown(kPressedSet, false).empty());
    // The Hover background edit sits exactly where the Normal one did.
    EXPECT_EQ(At(1142)->pos(), normalPlace);
    Toggle(1153);
    EXPECT_TRUE(NotShown(kNormalSet, true).empty());
    EXPECT_TRUE(NotShown(kHoverSet, false).empty());
}

TEST_F(LabelMainPageTest, ColourButtonsFillTheirFields) {
    struct Case {
        int button, edit;
        std::string LabelMainSettings::*field;
        int showRadio;  // the "Conf." radio that shows the button's set; 0 for none
    };
    const Case cases[] = {
        {1016, 1048, &LabelMainSettings::HueColor, 0},
        {1138, 1135, &LabelMainSettings::SolidBackground, 1153},
        {1139, 1137, &LabelMainSettings::SolidLightBorder, 1153},
        {1141, 1140, &LabelMainSettings::SolidDarkBorder, 1153},
        {1143, 1142, &LabelMainSettings::SolidHoverBackground, 1154},
        {1145, 1144, &LabelMainSettings::SolidHoverLightBorder, 1154},
        {1147, 1146, &LabelMainSettings::SolidHoverDarkBorder, 1154},
        {1149, 1148, &LabelMainSettings::SolidPressedBackground, 1155},
        {1157, 1156, &LabelMainSettings::SolidPressedLightBorder, 1155},
        {1159, 1158, &LabelMainSettings::SolidPressedDarkBorder, 1155},
    };
    // All three states are ticked so that every set can be shown and its buttons clicked.
    Toggle(1134);
    Toggle(1151);
    Toggle(1152);
    gui::Type(At(1006), "s");  // typed just before the click; the picker reads it first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.showRadio) Toggle(c.showRadio);
        // The answer is arranged before the click that opens the dialog; answered and className
        // then show that a dialog was met and that it was a QColorDialog.
        auto answer = gui::AnswerColour(QColor(0, 0, 255));
        gui::Click(At(c.button));
        ASSERT_TRUE(answer->answered);
        EXPECT_EQ(answer->className, "QColorDialog");
        // The field takes the colour in lower case while the box shows it in upper case; after
        // ReadControls the field holds the box's upper-case text, as HueColor shows below.
        EXPECT_EQ(page->fields.*c.field, "0000ff");
        EXPECT_EQ(At<QLineEdit>(c.edit)->text(), "0000FF");
    }
    // The s typed before the first click reached LabelName, making Labels.
    EXPECT_EQ(page->fields.LabelName, "Labels");
    page->ReadControls();
    EXPECT_EQ(page->fields.HueColor, "0000FF");

    // A cancelled colour dialog leaves HueColor as it was.
    auto cancel = gui::CancelNextDialog();
    gui::Click(At(1016));
    EXPECT_TRUE(cancel->answered);
    EXPECT_EQ(page->fields.HueColor, "0000FF");
}

TEST_F(LabelMainPageTest, FileButtonsTakeTheNameWithoutTheFolder) {
    QTemporaryDir dir;
    struct Case {
        int button, edit;
        const char* file;
        std::string LabelMainSettings::*field;
        const char* firstFilter;
    };
    // Each row gives a button, the box it fills, a name in the temporary folder, the field that
    // must get that name without the folder, and the filter the dialog must have selected.
    const Case cases[] = {
        {1009, 1008, "sky.png", &LabelMainSettings::Image, "BMP Windows Bitmap (*.bmp)"},
        {1011, 1010, "sky-hover.bmp", &LabelMainSettings::HoverImage, "BMP Windows Bitmap (*.bmp)"},
        {1013, 1012, "sky-down.png", &LabelMainSettings::PressedImage,
         "BMP Windows Bitmap (*.bmp)"},
        {1015, 1014, "hand.cur", &LabelMainSettings::Cursor, "Cursor (*.cur)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The result tells whether the dialog was answered, which filter it had selected, what the
        // box shows, and whether a later cancel kept the name.
        const gui::PickedFile picked =
            gui::PickFileAndCancel(page, c.button, c.edit, dir.filePath(c.file));
        ASSERT_TRUE(picked.offered.answered);
        EXPECT_EQ(picked.selectedFilter, c.firstFilter);
        EXPECT_EQ(page->fields.*c.field, c.file);
        EXPECT_EQ(picked.shown, c.file);
        EXPECT_TRUE(picked.cancelKeptIt);
    }

    // A cancel changes nothing, and what was typed just before survives.
    gui::Retype(At(1008), "typed.png");
    auto cancel = gui::CancelNextDialog();
    gui::Click(At(1009));
    EXPECT_TRUE(cancel->answered);
    EXPECT_EQ(page->fields.Image, "typed.png");
    EXPECT_EQ(At<QLineEdit>(1008)->text(), "typed.png");
}

TEST_F(LabelMainPageTest, UseTexteditFollowsTheModuleType) {
    // Use Textedit is on for Tessel and Plinth and off for TesselLight and TesselLight+Plinth;
    // after Dockline the check box keeps the state TesselLight left.
    const std::pair<const char*, bool> steps[] = {
        {"TesselLight", false}, {"Tessel", true},       {"TesselLight+Plinth", false},
        {"Plinth", true},       {"TesselLight", false}, {"Dockline", false},  // unchanged
    };
    for (const auto& [type, enabled] : steps) {
        SCOPED_TRACE(type);
        // The module type list 1262 is looked up from the window rather than the page.
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), type);
        EXPECT_EQ(At(1052)->isEnabled(), enabled);
    }
}

TEST_F(LabelMainPageTest, HookingIntoAnotherLabelTakesMovingFadingAndTransparency) {
    // Called directly, as the hook page's check box does. Hooking turns off Alpha Fade, Alpha
    // Transparency, Moveable and both move lists.
    page->HookIntoOtherChanged(true);
    EXPECT_EQ(NotEnabled({1038, 1042, 1049, 1050, 1051}, false), std::vector<int>());
    page->HookIntoOtherChanged(false);
    // Unhooking a label that is not moveable gives back Alpha Fade, Alpha Transparency and
    // Moveable but keeps the move lists off.
    EXPECT_EQ(NotEnabled({1038, 1042, 1049}, true), std::vector<int>());
    EXPECT_EQ(NotEnabled({1050, 1051}, false), std::vector<int>());

    Toggle(1049);
    page->HookIntoOtherChanged(true);
    page->HookIntoOtherChanged(false);  // a moveable label gets its move lists back
    EXPECT_EQ(NotEnabled({1049, 1050, 1051, 1160}, true), std::vector<int>());
}

}  // namespace
