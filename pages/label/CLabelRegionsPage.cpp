#include "pages/label/CLabelRegionsPage.h"

#include <array>

namespace {
// Each group's edits (Left, Top, Right, Bottom, Action) and its Add button.
constexpr std::array<int, 18> kGroupControls{1040, 1042, 1044, 1041, 1043, 1055, 1046, 1048, 1045,
                                             1047, 1049, 1056, 1051, 1053, 1050, 1052, 1054, 1057};
constexpr EditStyle kCoordinate{.center = true};
}  // namespace

CLabelRegionsPage::CLabelRegionsPage(LabelRegionsSettings& fields, QWidget* parent)
    : CPage("CLabelRegionsPage", parent), fields(fields) {}

void CLabelRegionsPage::DeclareControls() {
    auto& f = fields;
    Header().Row().Check(1058, tr("Use Label Regions"), f.UseLabelRegions).Click([this] {
        OnUseLabelRegions();
    });

    struct Region {
        const char* title;
        int left, top, right, bottom, action, add;
        const char* addCaption;
        std::string &leftField, &topField, &rightField, &bottomField, &actionField;
        RegionButton button;
    };
    const Region regions[] = {
        {QT_TR_NOOP("On Left Click Region"), 1040, 1042, 1044, 1041, 1043, 1055,
         QT_TR_NOOP("Add Left Click Regions To Use"), f.LeftClickRegionLeft, f.LeftClickRegionTop,
         f.LeftClickRegionRight, f.LeftClickRegionBottom, f.LeftClickRegionAction,
         RegionButton::Left},
        {QT_TR_NOOP("On Right Click Region"), 1046, 1048, 1045, 1047, 1049, 1056,
         QT_TR_NOOP("Add Right Click Regions To Use"), f.RightClickRegionLeft,
         f.RightClickRegionTop, f.RightClickRegionRight, f.RightClickRegionBottom,
         f.RightClickRegionAction, RegionButton::Right},
        {QT_TR_NOOP("On Middle Click Region"), 1051, 1053, 1050, 1052, 1054, 1057,
         QT_TR_NOOP("Add Middle Click Regions To Use"), f.MiddleClickRegionLeft,
         f.MiddleClickRegionTop, f.MiddleClickRegionRight, f.MiddleClickRegionBottom,
         f.MiddleClickRegionAction, RegionButton::Middle},
    };
    // The four coordinates on one row, the action below them, the Add button below that.
    for (const Region& r : regions) {
        const RegionButton button = r.button;
        Group(tr(r.title))
            .Row()
            .Edit(r.left, tr("Left"), r.leftField, kCoordinate)
            .Edit(r.top, tr("Top"), r.topField, kCoordinate)
            .Edit(r.right, tr("Right"), r.rightField, kCoordinate)
            .Edit(r.bottom, tr("Bottom"), r.bottomField, kCoordinate)
            .Row()
            .Edit(r.action, tr("Action"), r.actionField)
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
    Control(1123)->setMinimumHeight(fontMetrics().lineSpacing() * 8);
    PutFields();
    EnableGroups();
    NoteWhileClear(1058);
}

void CLabelRegionsPage::EnableGroups() {
    const QString why = Needs(fields.UseLabelRegions);
    for (int id : kGroupControls) EnableControl(id, fields.UseLabelRegions == 1, why);
}

void CLabelRegionsPage::OnUseLabelRegions() {
    ReadControls();
    EnableGroups();
}

void CLabelRegionsPage::OnAdd(RegionButton button) {
    ReadControls();
    AddRegionLine(fields, button, mainPage.LabelName(LabelMainSettings{}.LabelName));
    PutFields();
}
