#include "pages/label/CLabelEventsPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "widgets/CFolderChooser.h"

namespace {
const ComboItems kDropActions{{"move", "copy", "delete files"}, true};
}  // namespace

CLabelEventsPage::CLabelEventsPage(LabelEventsSettings& fields, QWidget* parent)
    : CPage("CLabelEventsPage", parent), fields(fields) {}

// clang-format off
void CLabelEventsPage::DeclareControls() {
    auto& f = fields;
    Header()
        .Row().DropList(1061, tr("On Drop"), f.OnDropAction, kDropActions)
              .Edit(1004, {}, f.OnDropPath)
              .Button(1062, tr("Choose Path")).Name(tr("Choose On Drop Path"))
              .Click([this] { ChoosePath(); })
        .ColumnStretch(1, 0).ColumnStretch(2, 1).ColumnStretch(3, 0).ColumnStretch(5, 0);

    Area()
        .Row().Edit(1060, tr("On Enter"), f.OnEnter)
        .Row().Edit(1003, tr("On Leave"), f.OnLeave)
        .Row().Edit(1011, tr("On Text Change"), f.OnTextChange)
        .Row().Edit(1014, tr("On Resize"), f.OnResize)
        .Row().Edit(1015, tr("On Move"), f.OnMove)
        .Row().Edit(1013, tr("On Mouse Wheel Up"), f.OnWheelUp)
        .Row().Edit(1012, tr("On Mouse Wheel Down"), f.OnWheelDown)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    // The check box beside a button's click actions: set, they are used; cleared, the double
    // click action is.
    NextColumn();
    Group(tr("Left Click Actions"))
        .Row().Edit(1005, tr("On Left Click (Up)"), f.OnLeftClick)
              .Check(1127, {}, f.LeftSingleClick).Click([this] { OnSingleClick(Left); })
        .Row().Edit(1166, tr("On Left Click Down"), f.OnLeftClickDown)
        .Row().Edit(1006, tr("On Left Double Click"), f.OnLeftDoubleClick)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);
    Group(tr("Middle Click Actions"))
        .Row().Edit(1007, tr("On Middle Click (Up)"), f.OnMiddleClick)
              .Check(1128, {}, f.MiddleSingleClick).Click([this] { OnSingleClick(Middle); })
        .Row().Edit(1167, tr("On Middle Click Down"), f.OnMiddleClickDown)
        .Row().Edit(1008, tr("On Middle Double Click"), f.OnMiddleDoubleClick)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);
    Group(tr("Right Click Actions"))
        .Row().Edit(1009, tr("On Right Click (Up)"), f.OnRightClick)
              .Check(1129, {}, f.RightSingleClick).Click([this] { OnSingleClick(Right); })
        .Row().Edit(1168, tr("On Right Click Down"), f.OnRightClickDown)
        .Row().Edit(1010, tr("On Right Double Click"), f.OnRightDoubleClick)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);
}
// clang-format on

void CLabelEventsPage::OpenPage() {
    // The three click groups stand one above the other: their captions share one width, so that
    // their edits line up.
    const QList<QGroupBox*> groups = findChildren<QGroupBox*>();
    int captionWidth = 0;
    for (QGroupBox* group : groups)
        for (QLabel* caption : group->findChildren<QLabel*>())
            captionWidth = qMax(captionWidth, caption->sizeHint().width());
    for (QGroupBox* group : groups)
        if (auto* grid = qobject_cast<QGridLayout*>(group->layout()))
            grid->setColumnMinimumWidth(0, captionWidth);

    // The check boxes have no caption of their own; their group's title names them.
    Control(&fields.LeftSingleClick)->setAccessibleName(tr("Left Click Actions"));
    Control(&fields.MiddleSingleClick)->setAccessibleName(tr("Middle Click Actions"));
    Control(&fields.RightSingleClick)->setAccessibleName(tr("Right Click Actions"));
    PutFields();
    for (Button button : {Left, Middle, Right}) EnableClickEdits(button);
}

void CLabelEventsPage::OnSingleClick(Button button) {
    ReadControls();
    EnableClickEdits(button);
}

void CLabelEventsPage::EnableClickEdits(Button button) {
    // The button's check box, the click edits (up, down) it enables while set and the double
    // click edit it enables while cleared.
    struct ClickSet {
        const int& single;
        ControlRef up, down, twice;
    };
    const auto& f = fields;
    const ClickSet set = button == Left     ? ClickSet{f.LeftSingleClick, &f.OnLeftClick,
                                                   &f.OnLeftClickDown, &f.OnLeftDoubleClick}
                         : button == Middle ? ClickSet{f.MiddleSingleClick, &f.OnMiddleClick,
                                                       &f.OnMiddleClickDown, &f.OnMiddleDoubleClick}
                                            : ClickSet{f.RightSingleClick, &f.OnRightClick,
                                                       &f.OnRightClickDown, &f.OnRightDoubleClick};
    // Values in disabled edits stay; the section leaves them out.
    EnableControls({set.up, set.down}, set.single == 1, Needs(set.single));
    EnableControl(set.twice, set.single == 0, Needs(set.single, false));
}

void CLabelEventsPage::ChoosePath() {
    // What was typed elsewhere on the page reaches its field first, so putting the fields back
    // keeps it.
    ReadControls();
    CFolderChooser chooser(tr("Please choose Folder:"),
                           tr("The Files will be moved/copied in this Folder."));
    if (chooser.DoModal() == 1) {
        const QString path = chooser.GetFolderPath();
        if (chooser.CheckFolder(path) == 0) fields.OnDropPath = path.toStdString();
    }
    PutFields();
}
