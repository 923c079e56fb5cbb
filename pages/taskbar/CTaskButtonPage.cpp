/*
 * Lays out the task-button page. A switch for one image for all buttons comes first, then a use
 * and a modify switch per state. Below them one group holds a set of twenty controls for each of
 * five states. sets_ declares the switches and the sets, taking a callback with a state index that
 * adds that state's rows, with ids from kSets and fields from fields.Sets. Each set's Use Color
 * Instead Of Images box swaps between its image controls and its solid-colour controls; OpenPage
 * applies that swap to every state after the fields are put.
 */
#include "pages/taskbar/CTaskButtonPage.h"

#include <QSizePolicy>
#include <QWidget>
#include <array>

namespace {
// The controls of one state's set, in the order of the ids below.
enum SetControl {
    // The order here is the column order of kSets; kControls, last, is the count of columns.
    ImageMode,
    Image,
    ImageButton,
    LeftEdge,
    RightEdge,
    TopEdge,
    BottomEdge,
    Saturation,
    HueIntensity,
    HueColor,
    HueColorButton,
    AlphaBlend,
    UseSolidColors,
    SolidBg,
    SolidBgButton,
    SolidLight,
    SolidLightButton,
    SolidDark,
    SolidDarkButton,
    BevelSize,
    kControls
};

// One row per state; the columns follow SetControl.
// clang-format off
constexpr std::array<std::array<int, kControls>, 5> kSets{{
    // Mode  Image Btn   Left  Right Top   Bott. Sat.  Hue   HueC  HueB  Alpha
    // Solid Bg    BgB   Light LigB  Dark  DarkB Bevel
    {1221, 1263, 1264, 1222, 1223, 1224, 1225, 1217, 1218, 1219, 1297, 1220,
     1327, 1331, 1335, 1339, 1343, 1347, 1351, 1355},  // All/Normal
    {1226, 1265, 1276, 1229, 1232, 1235, 1238, 1241, 1244, 1247, 1298, 1250,
     1328, 1332, 1336, 1340, 1344, 1348, 1352, 1356},  // Active
    {1227, 1284, 1281, 1230, 1233, 1236, 1239, 1242, 1245, 1248, 1299, 1251,
     1329, 1333, 1337, 1341, 1345, 1349, 1353, 1357},  // Minimized
    {1228, 1285, 1282, 1231, 1234, 1237, 1240, 1243, 1246, 1249, 1300, 1252,
     1330, 1334, 1338, 1342, 1346, 1350, 1354, 1358},  // Flashing
    {1253, 1287, 1288, 1256, 1257, 1254, 1255, 1258, 1259, 1260, 1301, 1261,
     1366, 1360, 1361, 1362, 1363, 1364, 1365, 1359},  // Hover
}};
// clang-format on

// Controls of a set that solid colours switch on and the image controls they switch off; the
// alpha blend serves both.
constexpr SetControl kColourControls[] = {SolidBg,   SolidBgButton,   SolidLight, SolidLightButton,
                                          SolidDark, SolidDarkButton, BevelSize};
// AlphaBlend and UseSolidColors are in neither list, so the swap never greys them.
constexpr SetControl kImageControls[] = {ImageMode,    LeftEdge, RightEdge,     TopEdge,
                                         BottomEdge,   Image,    ImageButton,   Saturation,
                                         HueIntensity, HueColor, HueColorButton};

// A set's colour boxes, each beside the button that picks its colour.
struct ColourRow {
    // Indexes into a kSets row, not control ids themselves.
    SetControl button, edit;
    const char* caption;
    std::string ButtonStateSettings::*field;
};
// Top to bottom: background, light, dark.
constexpr ColourRow kSolidColours[] = {
    {SolidBgButton, SolidBg, QT_TRANSLATE_NOOP("CTaskButtonPage", "Solid BG Color"),
     &ButtonStateSettings::ButtonSolidBgColor},
    {SolidLightButton, SolidLight, QT_TRANSLATE_NOOP("CTaskButtonPage", "Solid Color Light"),
     &ButtonStateSettings::ButtonSolidLightColor},
    {SolidDarkButton, SolidDark, QT_TRANSLATE_NOOP("CTaskButtonPage", "Solid Color Dark"),
     &ButtonStateSettings::ButtonSolidDarkColor},
};

const ComboItems kImageModes{{"stretch", "tile", "tile-horizontal", "tile-vertical"}, true};
constexpr EditStyle kDigits{.digits = true};
// Up to three digits, at most 255.
constexpr EditStyle kByte{.maxLength = 3, .digits = true, .maxValue = 255};
}  // namespace

CTaskButtonPage::CTaskButtonPage(TaskButtonSettings& fields, QWidget* parent)
    : CPage("CTaskButtonPage", parent), fields(fields) {}

// One line per grid row, as the page shows it.
// clang-format off
void CTaskButtonPage::DeclareControls() {
    auto& f = fields;
    // The five state switches are listed in the same order as the rows of kSets.
    sets_.DeclareSwitches(Area(), 1266, QT_TR_NOOP("Use One Image For All Buttons"), f.UseOneImage, {
        {1267, QT_TR_NOOP("Use Normal Button"), f.UseNormalButton, 1271, QT_TR_NOOP("Modify Normal")},
        {1268, QT_TR_NOOP("Use Active Button"), f.UseActiveButton, 1272, QT_TR_NOOP("Modify Active")},
        {1269, QT_TR_NOOP("Use Minimized Button"), f.UseMinimizedButton, 1273, QT_TR_NOOP("Modify Minimized")},
        {1270, QT_TR_NOOP("Use Flashing Button"), f.UseFlashingButton, 1274, QT_TR_NOOP("Modify Flashing")},
        {1283, QT_TR_NOOP("Use Hover Button"), f.UseHoverButton, 1286, QT_TR_NOOP("Modify Hover")},
    });

    // One group shared by all states; the callback below captures it by reference and adds each
    // state's rows to it.
    auto& rows = Group(tr("Current Modification: All Task Buttons")).ColumnStretch(5, 0);
    sets_.DeclareSets(rows, kSets, [&](std::size_t state) {
        const auto& id = kSets[state];
        // Picker closures capture this set's fields by reference, so a pick writes straight into
        // fields.Sets[state].
        ButtonStateSettings& set = f.Sets[state];
        rows.Row().DropList(id[ImageMode], tr("Image Mode"), set.ButtonImageMode, kImageModes)
                  .Button(id[ImageButton], tr("Image"))
                  .Click([this, &set] { PickFileInto(set.ButtonImage, kImageFilter); })
                  .Edit(id[Image], {}, set.ButtonImage)
            .Row().Edit(id[LeftEdge], tr("Image Left Edge"), set.ButtonImageLeftEdge, kDigits)
                  .Edit(id[RightEdge], tr("Image Right Edge"), set.ButtonImageRightEdge, kDigits)
            .Row().Edit(id[TopEdge], tr("Image Top Edge"), set.ButtonImageTopEdge, kDigits)
                  .Edit(id[BottomEdge], tr("Image Bottom Edge"), set.ButtonImageBottomEdge, kDigits)
            .Row().Edit(id[Saturation], tr("Saturation Intensity"), set.ButtonSaturationIntensity, kByte)
                  .Edit(id[HueIntensity], tr("Hue Intensity"), set.ButtonHueIntensity, kByte)
            .Row().Button(id[HueColorButton], tr("Hue Color"))
                  .Click([this, &set] { PickColourInto(set.ButtonHueColor); })
                  .Edit(id[HueColor], {}, set.ButtonHueColor, kColourEdit)
            .Row().Edit(id[AlphaBlend], tr("Alpha Blend"), set.ButtonAlphaBlend, kByte)
                  .Check(id[UseSolidColors], tr("Use Color Instead Of Images"), set.ButtonUseSolidColors)
                  .Span(2).Click([this, state] { SolidColorsClicked(state); });
        // One row per solid colour: its picker button, then its box, both taken from the
        // ColourRow.
        for (const ColourRow& c : kSolidColours) {
            std::string& colour = set.*c.field;
            rows.Row().Button(id[c.button], tr(c.caption))
                      .Click([this, &colour] { PickColourInto(colour); })
                      .Edit(id[c.edit], {}, colour, kColourEdit);
            // The bevel size shares the background colour's row.
            if (c.button == SolidBgButton)
                rows.Edit(id[BevelSize], tr("Bevel Size"), set.ButtonSolidBevelSize,
                          {.maxLength = 2, .digits = true});
        }
    });
}
// clang-format on

void CTaskButtonPage::OpenPage() {
    // The wide solid-colour box is only as wide as its caption.
    for (const auto& set : kSets)
        Control(set[UseSolidColors])->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    PutFields();
    sets_.Open();
    // Runs after PutFields and sets_.Open, so each state's swap works from its loaded
    // UseSolidColors value.
    for (std::size_t state = 0; state < kSets.size(); ++state) EnableImageOrColours(state);
}

void CTaskButtonPage::SolidColorsClicked(std::size_t state) {
    // Brings the clicked box's new value into the fields before the swap reads it.
    ReadControls();
    EnableImageOrColours(state);
}

void CTaskButtonPage::EnableImageOrColours(std::size_t state) {
    const int& box = fields.Sets[state].ButtonUseSolidColors;
    // Solid only at exactly 1; any other value leaves the image controls on.
    const bool solid = box == 1;
    const QString colours = Needs(box), images = Needs(box, false);
    // Example: Active (state 1) with its box at 1 enables 1332, 1336, 1340, 1344, 1348, 1352 and
    // 1356 and greys 1226, 1265 and the other image ids of its row, while 1250, its alpha blend,
    // is untouched.
    for (SetControl c : kColourControls) EnableControl(kSets[state][c], solid, colours);
    for (SetControl c : kImageControls) EnableControl(kSets[state][c], !solid, images);
}
