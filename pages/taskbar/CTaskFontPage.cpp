#include "pages/taskbar/CTaskFontPage.h"

#include <array>

namespace {
// The controls of one state's set, in the order of the ids below.
enum SetControl {
    LeftBorder,
    RightBorder,
    TopBorder,
    BottomBorder,
    Bold,
    Underline,
    Italic,
    Face,
    FontButton,
    Colour,
    ColourButton,
    Height,
    Align,
    VertAlign,
    Shadow,
    ShadowColour,
    ShadowColourButton,
    ShadowX,
    ShadowY,
    kControls
};

// One row per state; the columns follow SetControl.
// clang-format off
constexpr std::array<std::array<int, kControls>, 4> kSets{{
    // Left  Right Top   Bott. Bold  Und.  Ital. Font  FontB Color ColB  Height Align VAlign
    // Shad. SColor SColB ShX  ShY
    {1262, 1263, 1264, 1265, 1307, 1309, 1308, 1303, 1304, 1305, 1306, 1301, 1310, 1311,
     1266, 1267, 1268, 1269, 1302},  // All/Normal
    {1270, 1276, 1273, 1279, 1312, 1315, 1318, 1321, 1324, 1327, 1330, 1333, 1336, 1339,
     1282, 1285, 1343, 1346, 1349},  // Active
    {1271, 1277, 1274, 1280, 1313, 1316, 1319, 1322, 1325, 1328, 1331, 1334, 1337, 1340,
     1283, 1286, 1344, 1347, 1350},  // Minimized
    {1272, 1278, 1275, 1281, 1314, 1317, 1320, 1323, 1326, 1329, 1332, 1335, 1338, 1341,
     1284, 1342, 1345, 1348, 1351},  // Flashing
}};
// clang-format on

// What "Enable Font Shadow" switches in its set.
constexpr SetControl kShadowControls[] = {ShadowColour, ShadowColourButton, ShadowX, ShadowY};

// Both lists hold the same three items; the vertical one too keeps "left" and "right".
const ComboItems kAlignments{{"left", "right", "center"}, true};
constexpr EditStyle kDigits{.digits = true};

// The length limits belong to the first set alone; the other sets' boxes take any length.
EditStyle Limited(std::size_t state, EditStyle style, int maxLength) {
    if (state == NormalState) style.maxLength = maxLength;
    return style;
}
}  // namespace

CTaskFontPage::CTaskFontPage(TaskFontSettings& fields, QWidget* parent)
    : CPage("CTaskFontPage", parent), fields(fields) {}

// One line per grid row, as the page shows it: the style boxes in the first column.
// clang-format off
void CTaskFontPage::DeclareControls() {
    auto& f = fields;
    sets_.DeclareSwitches(Area(), 1287, QT_TR_NOOP("Use One Font For All Buttons"), f.UseOneFont, {
        {1288, QT_TR_NOOP("Use Normal Font"), f.UseNormalFont, 1292, QT_TR_NOOP("Modify Normal")},
        {1289, QT_TR_NOOP("Use Active Font"), f.UseActiveFont, 1293, QT_TR_NOOP("Modify Active")},
        {1290, QT_TR_NOOP("Use Minimized Font"), f.UseMinimizedFont, 1294, QT_TR_NOOP("Modify Minimized")},
        {1291, QT_TR_NOOP("Use Flashing Font"), f.UseFlashingFont, 1295, QT_TR_NOOP("Modify Flashing")},
    });

    auto& rows = Group(tr("Current Settings: All Taskbutton Font"))
        .ColumnStretch(1, 0).ColumnStretch(2, 1).ColumnStretch(3, 0).ColumnStretch(4, 1)
        .ColumnStretch(5, 0);
    sets_.DeclareSets(rows, kSets, [&](std::size_t state) {
        const auto& id = kSets[state];
        FontStateSettings& set = f.Sets[state];
        const EditStyle colour = Limited(state, {.upper = true}, 6);
        const EditStyle shadowOffset = Limited(state, kDigits, 2);
        rows.Row().Check(id[Bold], tr("Font Bold"), set.FontBold)
                  .Edit(id[LeftBorder], tr("Left Border"), set.FontLeftBorder, kDigits)
                  .Edit(id[RightBorder], tr("Right Boder"), set.FontRightBorder, kDigits)
            .Row().Check(id[Italic], tr("Font Italic"), set.FontItalic)
                  .Edit(id[TopBorder], tr("Top Border"), set.FontTopBorder, kDigits)
                  .Edit(id[BottomBorder], tr("Bottom Border"), set.FontBottomBorder, kDigits)
            .Row().Check(id[Underline], tr("Font Underline"), set.FontUnderline)
                  .Button(id[FontButton], tr("Font"))
                  .Click([this, &set] {
                      PickFontInto({set.Font, set.FontColor, set.FontBold, set.FontHeight,
                                    set.FontItalic, set.FontUnderline});
                  })
                  .Edit(id[Face], {}, set.Font).Span(3)
            .Row().Skip()
                  .Button(id[ColourButton], tr("Font Color"))
                  .Click([this, &set] { PickColourInto(set.FontColor); })
                  .Edit(id[Colour], {}, set.FontColor, colour)
                  .Edit(id[Height], tr("Font Height"), set.FontHeight)
            .Row().Skip()
                  .DropList(id[Align], tr("Align"), set.FontAlign, kAlignments)
                  .DropList(id[VertAlign], tr("Vertical Align"), set.FontVertAlign, kAlignments)
            .Row().Check(id[Shadow], tr("Enable Font Shadow"), set.FontShadow)
                  .Click([this, state] { FontShadowClicked(state); })
                  .Button(id[ShadowColourButton], tr("Font Shadow Color"))
                  .Click([this, &set] { PickColourInto(set.FontShadowColor); })
                  .Edit(id[ShadowColour], {}, set.FontShadowColor, colour)
            .Row().Skip()
                  .Edit(id[ShadowX], tr("Font Shadow X"), set.FontShadowX, shadowOffset)
                  .Edit(id[ShadowY], tr("Font Shadow Y"), set.FontShadowY, shadowOffset);
    });
}
// clang-format on

void CTaskFontPage::OpenPage() {
    PutFields();
    sets_.Open();
    for (std::size_t state = 0; state < kSets.size(); ++state) EnableShadowControls(state);
}

void CTaskFontPage::FontShadowClicked(std::size_t state) {
    ReadControls();
    EnableShadowControls(state);
}

void CTaskFontPage::EnableShadowControls(std::size_t state) {
    const int& shadow = fields.Sets[state].FontShadow;
    const QString why = Needs(shadow);
    for (SetControl c : kShadowControls) EnableControl(kSets[state][c], shadow == 1, why);
}
