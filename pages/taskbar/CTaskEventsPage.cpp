/*
 * Declares the Events page's controls in two groups. The first holds one edit box per taskbar
 * event, each bound to the command field for that event. The second holds three drop lists that
 * choose what each mouse button does to a task button. Only DeclareControls is overridden, so the
 * page has no handlers of its own.
 */
#include "pages/taskbar/CTaskEventsPage.h"

CTaskEventsPage::CTaskEventsPage(TaskEventsSettings& fields, QWidget* parent)
    : CPage("CTaskEventsPage", parent), fields(fields) {}

void CTaskEventsPage::DeclareControls() {
    auto& f = fields;
    // Commands are long: each edit takes the rest of its row.
    constexpr int kRestOfRow = 5;
    // Each row holds a caption and one edit box, and the boxes are spanned so they line up at a
    // common right edge.
    auto& taskbar = Group(tr("Taskbar Actions"));
    taskbar.Row().Edit(1252, tr("On Left Click Up"), f.OnLeftClickUp).Span(kRestOfRow);
    taskbar.Row().Edit(1187, tr("On Left Click Down"), f.OnLeftClickDown).Span(kRestOfRow);
    taskbar.Row().Edit(1188, tr("On Middle Click Up"), f.OnMiddleClickUp).Span(kRestOfRow);
    taskbar.Row().Edit(1189, tr("On Middle Click Down"), f.OnMiddleClickDown).Span(kRestOfRow);
    taskbar.Row().Edit(1190, tr("On Right Click Up"), f.OnRightClickUp).Span(kRestOfRow);
    taskbar.Row().Edit(1191, tr("On Right Click Down"), f.OnRightClickDowm).Span(kRestOfRow);
    taskbar.Row().Edit(1253, tr("On Wheel Down"), f.OnWheelDown).Span(kRestOfRow);
    taskbar.Row().Edit(1254, tr("On Wheel Up"), f.OnWheelUp).Span(kRestOfRow);
    taskbar.Row().Edit(1255, tr("On Enter"), f.OnEnter).Span(kRestOfRow);
    taskbar.Row().Edit(1256, tr("On Leave"), f.OnLeave).Span(kRestOfRow);
    taskbar.Row().Edit(1196, tr("On Add"), f.OnAdd).Span(kRestOfRow);
    taskbar.Row().Edit(1257, tr("On Remove"), f.OnRemove).Span(kRestOfRow);
    taskbar.Row().Edit(1258, tr("On Move"), f.OnMove).Span(kRestOfRow);
    taskbar.Row().Edit(1259, tr("On Resize"), f.OnResize).Span(kRestOfRow);

    // All three drop lists share this one item list, so each mouse button offers the same five
    // actions.
    const ComboItems actions{{".none", ".select", ".menu", ".close", ".ontop"}, true};
    Group(tr("Button Actions"))
        .Row()
        .DropList(1312, tr("On Left Click Button"), f.OnLeftClickButton, actions)
        .DropList(1313, tr("On Right Click Button"), f.OnRightClickButton, actions)
        .DropList(1314, tr("On Middle Click Button"), f.OnMiddleClickButton, actions);
}
