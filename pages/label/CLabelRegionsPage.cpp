/*
 * Builds the Regions page: a switch, then one group per mouse button from kRegions, then the
 * hand-editable region list. Each group's Add button reads the controls and hands the settings and
 * its button to AddRegionLine, with the label name taken from the Main Settings page. It then puts
 * the fields back into the controls. The switch only enables or greys the groups; the list stays
 * usable either way.
 */
#include "pages/label/CLabelRegionsPage.h"

#include <string>

namespace {
// One group per mouse button: the four coordinates on one row, the action below them, the Add
// button below that.
struct Region {
    const char* title;
    // Control ids of the four coordinate edits, the action edit and the Add button; the Add button
    // has no field, so EnableGroups names it by this id.
    int left, top, right, bottom, action, add;
    const char* addCaption;
    std::string LabelRegionsSettings::*leftField, LabelRegionsSettings::*topField,
        LabelRegionsSettings::*rightField, LabelRegionsSettings::*bottomField,
        LabelRegionsSettings::*actionField;
    RegionButton button;
};
using S = LabelRegionsSettings;
constexpr Region kRegions[] = {
    {QT_TRANSLATE_NOOP("CLabelRegionsPage", "On Left Click Region"), 1040, 1042, 1044, 1041, 1043,
     1055, QT_TRANSLATE_NOOP("CLabelRegionsPage", "Add Left Click Regions To Use"),
     &S::LeftClickRegionLeft, &S::LeftClickRegionTop, &S::LeftClickRegionRight,
     &S::LeftClickRegionBottom, &S::LeftClickRegionAction, RegionButton::Left},
    {QT_TRANSLATE_NOOP("CLabelRegionsPage", "On Right Click Region"), 1046, 1048, 1045, 1047, 1049,
     1056, QT_TRANSLATE_NOOP("CLabelRegionsPage", "Add Right Click Regions To Use"),
     &S::RightClickRegionLeft, &S::RightClickRegionTop, &S::RightClickRegionRight,
     &S::RightClickRegionBottom, &S::RightClickRegionAction, RegionButton::Right},
    {QT_TRANSLATE_NOOP("CLabelRegionsPage", "On Middle Click Region"), 1051, 1053, 1050, 1052, 1054,
     1057, QT_TRANSLATE_NOOP("CLabelRegionsPage", "Add Middle Click Regions To Use"),
     &S::MiddleClickRegionLeft, &S::MiddleClickRegionTop, &S::MiddleClickRegionRight,
     &S::MiddleClickRegionBottom, &S::MiddleClickRegionAction, RegionButton::Middle},
};
constexpr EditStyle kCoordinate{.center = true};
}  // namespace

CLabelRegionsPage::CLabelRegionsPage(LabelRegionsSettings& fields, QWidget* parent)
    : CPage("CLabelRegionsPage", parent), fields(fields) {}

void CLabelRegionsPage::DeclareControls() {
    auto& f = fields;
    Header().Row().Check(1058, tr("Use Label Regions"), f.UseLabelRegions).Click([this] {
        OnUseLabelRegions();
    });

    for (const Region& r : kRegions) {
        // Copied out so each Click closure carries the button of its own group.
        const RegionButton button = r.button;
        Group(tr(r.title))
            .Row()
            .Edit(r.left, tr("Left"), f.*r.leftField, kCoordinate)
            .Edit(r.top, tr("Top"), f.*r.topField, kCoordinate)
            .Edit(r.right, tr("Right"), f.*r.rightField, kCoordinate)
            .Edit(r.bottom, tr("Bottom"), f.*r.bottomField, kCoordinate)
            .Row()
            .Edit(r.action, tr("Action"), f.*r.actionField)
            .Span(7)
            .Row()
            .Button(r.add, tr(r.addCaption))
            .Span(8)
            .Click([this, button] { OnAdd(button); })
            .ColumnStretch(7, 1);
    }
    Area().Row().MultiEdit(1123, {}, f.RegionLines).Span(8).Name(tr("Region Lines"));
}

void CLabelRegionsPage::OpenPage() {
    // At least eight text lines high, set before the fields are put.
    Control(&fields.RegionLines)->setMinimumHeight(fontMetrics().lineSpacing() * 8);
    PutFields();
    EnableGroups();
    NoteWhileClear(&fields.UseLabelRegions);
}

void CLabelRegionsPage::EnableGroups() {
    // The reason shown on the greyed controls; they work only while the switch is exactly 1.
    const QString why = Needs(fields.UseLabelRegions);
    auto& f = fields;
    for (const Region& r : kRegions)
        EnableControls({&(f.*r.leftField), &(f.*r.topField), &(f.*r.rightField),
                        &(f.*r.bottomField), &(f.*r.actionField), r.add},
                       f.UseLabelRegions == 1, why);
}

void CLabelRegionsPage::OnUseLabelRegions() {
    ReadControls();
    EnableGroups();
}

void CLabelRegionsPage::OnAdd(RegionButton button) {
    ReadControls();
    // ReadControls first, so coordinates and an action typed a moment ago reach AddRegionLine.
    // Until the main page is linked, LabelName returns the name of a fresh LabelMainSettings,
    // "Label".
    AddRegionLine(fields, button, mainPage.LabelName(LabelMainSettings{}.LabelName));
    // Shows in the controls whatever AddRegionLine left in the fields.
    PutFields();
}
