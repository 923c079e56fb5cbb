/*
 * Builds the Label Hook page: check boxes for the modules hooked into the label, a form for
 * hooking another label, a slider form, and the list of hooked lines those forms fill. Each
 * handler reads the controls into fields first and puts the fields back last, so the page and the
 * settings agree after every click. The "hook into other" box reaches the Main Settings page only
 * through the HookIntoOtherChanged signal, and DeriveStates replays that handler for loaded
 * settings.
 */
#include "pages/label/CLabelHookPage.h"

#include <QPlainTextEdit>

namespace {
// Centres the text of the slider's offset, flags, mode and options edits.
constexpr EditStyle kCentred{.center = true};
}  // namespace

CLabelHookPage::CLabelHookPage(LabelHookSettings& fields, QWidget* parent)
    : CPage("CLabelHookPage", parent), fields(fields) {}

// One line per grid row, as the page shows it.
// clang-format off
void CLabelHookPage::DeclareControls() {
    auto& f = fields;
    Group(tr("Hook Other Modules Into This Label"))
        .Row().Check(1099, tr("Hook ClockWork Into This Label"), f.HookClockWork)
        .Row().Check(1098, tr("Hook LSXCommand Into This Label"), f.HookLSXCommand)
        .Row().Check(1101, tr("Hook Rainmeter Into This Label"), f.HookRainmeter)
        .Row().Check(1095, tr("Hook Taskbar Into This Label"), f.HookTaskbar)
        .Row().Check(1096, tr("Hook Tasks Into This Label"), f.HookTasks)
        .Row().Check(1097, tr("Hook VTray Into This Label"), f.HookVTray)
        .Row().Check(1126, tr("Hook RabitVWM Into This Label"), f.HookRabitVWM)
        .Row().Check(1100, tr("Hook Quillon Into This Label"), f.HookQuillon);

    Area()
        .Row().Check(1093, tr("Hook This Label Into LSBox Or Other Label"), f.HookIntoOther)
              .Click([this] { OnHookIntoOther(); });

    Group(tr("Hook Another Label Into This Label"))
        .Row().Edit(1115, tr("Enter Labelname To Hook"), f.LabelToHook)
        .Row().Button(1114, tr("Add Label To Use")).Span(2).Click([this] { OnAddLabel(); })
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    // The slider form, then the list that both Add buttons fill: its lines are long. Captions in
    // the first and third cells; the picked file names take the rest of their row.
    NextColumn();
    Group(tr("Hook LSSlider Into This Label"))
        .Row().Edit(1103, tr("Caption"), f.SliderCaption).Span(3)
        .Row().Edit(1104, tr("X"), f.SliderX).Edit(1105, tr("Y"), f.SliderY)
        .Row().Edit(1106, tr("Offset"), f.SliderOffset, kCentred).Edit(1107, tr("Flags"), f.SliderFlags, kCentred)
        .Row().Edit(1108, tr("Slidermode"), f.SliderMode, kCentred).Edit(1109, tr("Options"), f.SliderOptions, kCentred)
        .Row().Button(1112, tr("Choose Background"))
              .Click([this] { PickFileInto(fields.SliderBackground, kImageFilter); })
              .Edit(1110, {}, f.SliderBackground).Span(3)
        .Row().Button(1113, tr("Choose Handle"))
              .Click([this] { PickFileInto(fields.SliderHandle, kImageFilter); })
              .Edit(1111, {}, f.SliderHandle).Span(3)
        .Row().Button(1102, tr("Add LSSlider To Use")).Span(4).Click([this] { OnAddSlider(); })
        .ColumnStretch(5, 0);

    Area()
        .Row().Note(tr("Hooked Labels"))
        .Row().MultiEdit(1122, {}, f.HookedLabels).Span(6);
}
// clang-format on

void CLabelHookPage::OpenPage() {
    // The list box has no caption cell of its own: the note above it names it.
    Control(&fields.HookedLabels)->setAccessibleName(tr("Hooked Labels"));
    // Eight text lines high, so several hooked lines show without scrolling.
    Control(&fields.HookedLabels)->setMinimumHeight(fontMetrics().lineSpacing() * 8);
    PutFields();
}

void CLabelHookPage::OnAddSlider() {
    // Reading first puts the typed slider values into fields before the hook line is built from
    // them; PutFields then shows the added line in the Hooked Labels box.
    ReadControls();
    AddSliderHookLine(fields, mainPage.LabelName(LabelMainSettings{}.LabelName));
    PutFields();
}

void CLabelHookPage::OnAddLabel() {
    // Same order as OnAddSlider: read, add the line, put the fields back.
    ReadControls();
    AddLabelHookLine(fields, mainPage.LabelName(LabelMainSettings{}.LabelName));
    PutFields();
}

void CLabelHookPage::OnHookIntoOther() {
    ReadControls();
    // Emitted after the read, so the signal carries the box's new state; it is true only for a
    // value of 1.
    emit HookIntoOtherChanged(fields.HookIntoOther == 1);
    PutFields();
}

void CLabelHookPage::DeriveStates() {
    // Only a set box has controls to take away, so a cleared one sends nothing and the Main
    // Settings page keeps its opening state.
    if (fields.HookIntoOther == 1) OnHookIntoOther();
}
