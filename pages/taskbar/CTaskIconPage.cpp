#include "pages/taskbar/CTaskIconPage.h"

#include <array>
#include <cstddef>

namespace {
// The controls of one state's set, in the order of the ids below.
enum SetControl { IconX, IconY, IconSize, Saturation, HueIntensity, HueColor, HueColorButton };

// One row per state; the columns follow SetControl.
// clang-format off
constexpr std::array<std::array<int, HueColorButton + 1>, 4> kSets{{
    // X     Y     Size  Sat.  Hue   HueC  HueB
    {1243, 1244, 1245, 1246, 1247, 1248, 1285},  // All/Normal
    {1249, 1252, 1255, 1258, 1261, 1264, 1291},  // Active
    {1250, 1253, 1256, 1259, 1262, 1265, 1294},  // Minimized
    {1251, 1254, 1257, 1260, 1263, 1266, 1295},  // Flashing
}};
// clang-format on

constexpr EditStyle kByte{.maxLength = 3, .digits = true, .maxValue = 255};
}  // namespace

CTaskIconPage::CTaskIconPage(TaskIconSettings& fields, QWidget* parent)
    : CPage("CTaskIconPage", parent), fields(fields) {}

// One line per grid row, as the page shows it.
// clang-format off
void CTaskIconPage::DeclareControls() {
    auto& f = fields;
    sets_.DeclareSwitches(Area(), 1276, QT_TR_NOOP("Use One Icon For All Buttons"), f.UseOneIcon, {
        {1277, QT_TR_NOOP("Use Normal Icon"), f.UseNormalIcon, 1281, QT_TR_NOOP("Modify Normal")},
        {1278, QT_TR_NOOP("Use Active Icon"), f.UseActiveIcon, 1282, QT_TR_NOOP("Modify Active")},
        {1279, QT_TR_NOOP("Use Minimized Icon"), f.UseMinimizedIcon, 1283, QT_TR_NOOP("Modify Minimized")},
        {1280, QT_TR_NOOP("Use Flashing Icon"), f.UseFlashingIcon, 1284, QT_TR_NOOP("Modify Flashing")},
    });

    auto& rows = Group(tr("Current Settings: All Taskbutton Icons")).ColumnStretch(5, 0);
    sets_.DeclareSets(rows, kSets, [&](std::size_t state) {
        const auto& id = kSets[state];
        IconStateSettings& set = f.Sets[state];
        rows.Row().Edit(id[IconX], tr("Icon X"), set.IconX)
            .Row().Edit(id[IconY], tr("Icon Y"), set.IconY)
            .Row().Edit(id[IconSize], tr("Icon Size"), set.IconSize, {.maxLength = 2})
            .Row().Edit(id[Saturation], tr("Saturation Intensity"), set.IconSaturationIntensity, kByte)
            .Row().Edit(id[HueIntensity], tr("Hue Intensity"), set.IconHueIntensity, kByte)
                  .Button(id[HueColorButton], tr("Hue Color"))
                  .Click([this, &set] { PickColourInto(set.IconHueColor); })
                  .Edit(id[HueColor], {}, set.IconHueColor, kColourEdit);
    });
}
// clang-format on

void CTaskIconPage::OpenPage() {
    PutFields();
    sets_.Open();
}
