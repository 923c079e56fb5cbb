/*
 * Builds the label's Main Settings page and keeps its controls, some whole tabs and some controls
 * on other pages enabled or shown to match the settings. OpenPage hides the Hover and Pressed
 * colour sets and switches dependent controls off, mostly with a reason. After that, each click
 * handler reads the controls into fields and then enables or disables whatever depends on the
 * clicked value. Tabs are reached through the tab control and page pointers handed in by
 * SetReferences, which EnableTab needs before it does anything. DeriveStates runs the same
 * handlers, in a fixed order, for loaded settings.
 */
#include "pages/label/CLabelMainPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <array>

#include "document/ModuleTypes.h"
#include "widgets/CStateTabCtrl.h"

namespace {
// Controls without a field, by number; handlers name every other control by its field.
constexpr int kImageButton = 1009;
constexpr int kHoverImageButton = 1011;
constexpr int kPressedImageButton = 1013;
constexpr int kCursorButton = 1015;
constexpr int kHueColourButton = 1016;
// Each button state's "Conf." radio, which shows the state's colour set.
constexpr std::array<ControlRef, 3> kConfRadios{1153, 1154, 1155};
// Each state's check box (bound to SolidNormal, SolidHover, SolidPressed).
constexpr std::array<int, 3> kStateChecks{1150, 1151, 1152};

// The colour rows of each button state: box, picker button, caption and field. The three sets
// share one place on the page; one is shown at a time.
struct ColourRow {
    // Control numbers of the colour box and of its picker button.
    int edit, button;
    const char* caption;
    // A member pointer, so the same table reaches the field of whichever settings object fields
    // refers to.
    std::string LabelMainSettings::*field;
};
// Indexed first by State (Normal, Hover, Pressed) and then by row (background, light border, dark
// border); kColourRows[Hover][2], for example, is the hover dark border row with box 1146 and
// button 1147.
constexpr std::array<std::array<ColourRow, 3>, 3> kColourRows{{
    {{{1135, 1138, QT_TRANSLATE_NOOP("CLabelMainPage", "BG Color"),
       &LabelMainSettings::SolidBackground},
      {1137, 1139, QT_TRANSLATE_NOOP("CLabelMainPage", "Light Border Color"),
       &LabelMainSettings::SolidLightBorder},
      {1140, 1141, QT_TRANSLATE_NOOP("CLabelMainPage", "Dark Border Color"),
       &LabelMainSettings::SolidDarkBorder}}},
    {{{1142, 1143, QT_TRANSLATE_NOOP("CLabelMainPage", "BG Color"),
       &LabelMainSettings::SolidHoverBackground},
      {1144, 1145, QT_TRANSLATE_NOOP("CLabelMainPage", "Light Border Color"),
       &LabelMainSettings::SolidHoverLightBorder},
      {1146, 1147, QT_TRANSLATE_NOOP("CLabelMainPage", "Dark Border Color"),
       &LabelMainSettings::SolidHoverDarkBorder}}},
    {{{1148, 1149, QT_TRANSLATE_NOOP("CLabelMainPage", "BG Color"),
       &LabelMainSettings::SolidPressedBackground},
      {1156, 1157, QT_TRANSLATE_NOOP("CLabelMainPage", "Light Border Color"),
       &LabelMainSettings::SolidPressedLightBorder},
      {1158, 1159, QT_TRANSLATE_NOOP("CLabelMainPage", "Dark Border Color"),
       &LabelMainSettings::SolidPressedDarkBorder}}},
}};

const ComboItems kAutoWidthModes{{"left", "right", "center"}};
const ComboItems kAutoHeightModes{{"top", "bottom", "center"}};
const ComboItems kImageModes{{"stretch", "tile", "tile-horizontal", "tile-vertical"}, true};
const ComboItems kTransparencyModes{{"true", "fake", "false"}, true};
const ComboItems kMoveButtons{{"left", "right", "middle"}, true};
const ComboItems kMoveModifierKeys{{".none", "ctrl", "shift", "ctrl+shift"}, true};
const ComboItems kBorderMethodItems{{".none", "raised", "etched", "sunken", "bump"}};
const ComboItems kOverblendStyles{
    {"None",          "Random",     "Pixelize",    "Border",      "HorizontalLines",
     "VerticalLines", "Switch(lr)", "Switch(rl)",  "Wave(lr)",    "Wave(rl)",
     "Wave(tb)",      "Wave(bt)",   "Stretch(lr)", "Stretch(rl)", "Stretch(tb)",
     "Stretch(bt)",   "Slide(lr)",  "Slide(rl)",   "Slide(tb)",   "Slide(bt)"},
    true};

constexpr EditStyle kNumber{.digits = true};
// Byte-sized values: up to three digits, with 255 as the upper bound.
constexpr EditStyle kByte{.maxLength = 3, .digits = true, .maxValue = 255};
}  // namespace

CLabelMainPage::CLabelMainPage(LabelMainSettings& fields, QWidget* parent)
    : CPage("CLabelMainPage", parent), fields(fields) {}

void CLabelMainPage::OpenPage() {
    CompactLayout();
    for (ControlRef border : ImageBorders()) Control(border)->setMinimumWidth(48);  // all alike

    // Only the Normal colour set shows at first; moving, snapping, blending and the colour area
    // wait for the check boxes that switch them on.
    auto& f = fields;
    // The three sets share cells, so only one may be visible; OnConfRadio swaps them later.
    for (State hidden : {Hover, Pressed})
        for (ControlRef c : ColourSet(hidden)) ShowControl(c, false);
    EnableControls(
        {&f.MoveModifierKey, &f.MoveButton, &f.SnapLabel, &f.SnapDistance, &f.SnapTarget}, false,
        Needs(f.Moveable));
    // Off with no reason. OnTransparencyMode turns it on for any mode but "true", and DeriveStates
    // calls that only when the loaded mode differs from the default, so this starting state stands
    // for the default mode.
    EnableControl(&f.OverblendStyle, false);
    const QString colours = Needs(f.UseSolidColors);
    EnableControl(&f.SolidBevelSize, false, colours);
    for (State state : {Normal, Hover, Pressed}) EnableControls(ColourSet(state), false, colours);
    EnableControls({&f.SolidNormal, &f.SolidHover, &f.SolidPressed}, false, colours);
    EnableControls(kConfRadios, false, colours);

    // OnStateCheck starts with ReadControls, so the loaded values must be in the controls before
    // it runs, or it would read back whatever the controls showed before.
    PutFields();
    OnStateCheck(Normal);
    PutFields();
    // Whatever OnStateCheck marked, the Normal radio ends checked, matching the Normal set being
    // the one shown.
    SetChecked(kConfRadios[Normal], true);  // the radios exclude each other
}

// One line per grid row, as the page shows it.
// clang-format off
void CLabelMainPage::DeclareControls() {
    auto& f = fields;
    Header()
        .Row().Edit(1006, tr("Label Name"), f.LabelName, {.right = true})
              .Edit(1007, tr("X Position"), f.X).Edit(1003, tr("Y Position"), f.Y)
              .Edit(1004, tr("Width"), f.Width)
        .Row().Edit(1005, tr("Height"), f.Height).Edit(1030, tr("Add To Group"), f.AddToGroup)
              .DropList(1041, tr("Image Mode"), f.ImageMode, kImageModes)
              .DropList(1043, tr("Transparency Mode"), f.TransparencyMode, kTransparencyModes)
              .Activated([this] { OnTransparencyMode(); })
        .Row().Check(1031, tr("Always On Top"), f.AlwaysOnTop).Span(2)
              .Check(1023, tr("Start Hidden"), f.StartHidden).Span(2)
              .Check(1036, tr("Ghosted Image"), f.Ghosted).Span(2).Click([this] { OnGhosted(); })
              .Check(1037, tr("Focus On Enter"), f.FocusOnEnter).Span(2)
        .ColumnStretch(7, 1);

    Group(tr("Image Settings"))
        .Row().Edit(1008, {}, f.Image).Span(3)
              .Button(kImageButton, tr("Image")).Click([this] { PickFileInto(fields.Image, kImageFilter); })
        .Row().Edit(1010, {}, f.HoverImage).Span(3)
              .Button(kHoverImageButton, tr("Hover Image")).Click([this] { PickFileInto(fields.HoverImage, kImageFilter); })
        .Row().Edit(1012, {}, f.PressedImage).Span(3)
              .Button(kPressedImageButton, tr("Pressed Image")).Click([this] { PickFileInto(fields.PressedImage, kImageFilter); })
        .Row().Edit(1032, tr("Left Border"), f.ImageLeftEdge, kNumber)
              .Edit(1034, tr("Top Border"), f.ImageTopEdge, kNumber)
        .Row().Edit(1033, tr("Right Border"), f.ImageRightEdge, kNumber)
              .Edit(1035, tr("Bottom Border"), f.ImageBottomEdge, kNumber)
        .Row().DropList(1181, tr("Overblend Style"), f.OverblendStyle, kOverblendStyles).Span(3);

    // Kept by reference because the rows are added in a loop rather than in one chain.
    auto& colours = Group(tr("Color Settings"));
    colours.Row().Check(1134, tr("Use Colors Instead Of Images"), f.UseSolidColors).Span(2)
        .Click([this] { OnUseSolidColors(); })
        .Edit(1136, tr("Bevel Size"), f.SolidBevelSize);
    // Each state's three colour rows lie in the same cells; the state check boxes and "Conf."
    // radios stand beside them once.
    const char* stateCaptions[] = {QT_TR_NOOP("Normal"), QT_TR_NOOP("Hover"), QT_TR_NOOP("Pressed")};
    colours.Mark();
    for (State state : {Normal, Hover, Pressed}) {
        // Hover and Pressed rows go back to the mark, so they fill the same cells as Normal's rows
        // and only visibility tells them apart.
        if (state != Normal) colours.BackToMark();
        for (int row = 0; row < 3; ++row) {
            const ColourRow& c = kColourRows[state][row];
            // A reference to the member inside fields itself, so the picker lambda that captures
            // it by reference writes straight into the settings.
            std::string& field = f.*c.field;
            colours.InSet(tr(stateCaptions[state])).Row().Edit(c.edit, {}, field, kColourEdit)
                .Button(c.button, tr(c.caption)).Click([this, &field] { PickColourInto(field); });
            colours.InSet({});
            // Check boxes and radios are added only on the Normal pass, one per row, so the row
            // number also picks the state: row 0 gets the Normal check box and radio, row 2 the
            // Pressed ones.
            if (state != Normal) continue;
            const auto rowState = static_cast<State>(row);
            colours.Check(kStateChecks[row], tr(stateCaptions[row]), StateField(rowState))
                .Click([this, rowState] { OnStateCheck(rowState); })
                .Radio(kConfRadios[row].id, tr("Conf."))
                .Name(tr("Configure %1 Colors").arg(tr(stateCaptions[row])))
                .Click([this, rowState] { OnConfRadio(rowState); });
        }
    }

    Group(tr("Special Settings"))
        .Row().Check(1049, tr("Moveable"), f.Moveable).Span(2).Click([this] { OnMoveable(); })
              .Check(1052, tr("Use Textedit"), f.UseTextEdit).Span(2)
        .Row().DropList(1050, tr("Move Modifier Key"), f.MoveModifierKey, kMoveModifierKeys)
        .Row().DropList(1051, tr("Move Button"), f.MoveButton, kMoveButtons)
              .Check(1180, tr("XP Drop Shadow"), f.DropShadow).Span(2)
        .Row().Edit(1014, {}, f.Cursor).Span(3)
              .Button(kCursorButton, tr("Cursor")).Click([this] { PickFileInto(fields.Cursor, kCursorFilter); });

    NextColumn();
    Group(tr("Special Image Settings"))
        .Row().Combo(1039, tr("Auto Width Mode"), f.AutoWidthMode, kAutoWidthModes)
        .Row().Edit(1044, tr("Auto Max Width"), f.AutoMaxWidth)
        .Row().Combo(1040, tr("Auto Height Mode"), f.AutoHeightMode, kAutoHeightModes)
        .Row().Edit(1045, tr("Auto Max Height"), f.AutoMaxHeight)
        .Row().Note("BorderMethod*").Span(2)
        .Row().Combo(1131, tr("Normal"), f.BorderMethodNormal, kBorderMethodItems)
        .Row().Combo(1132, tr("Hover"), f.BorderMethodHover, kBorderMethodItems)
        .Row().Combo(1133, tr("Pressed"), f.BorderMethodPressed, kBorderMethodItems)
        .Row().Check(1160, tr("Snap Label"), f.SnapLabel).Span(2).Click([this] { OnSnapLabel(); })
        .Row().Edit(1161, tr("Snap Distance"), f.SnapDistance)
        .Row().Edit(1162, tr("Snap To"), f.SnapTarget)
        .Row().Edit(1042, tr("Alpha Transparency"), f.AlphaTransparency, kByte)
              .Check(1066, tr("Use Alpha Map"), f.AlphaMap).Click([this] { OnAlphaMap(); })
        .Row().Edit(1046, tr("Saturation Intensity"), f.SaturationIntensity, kByte)
              .Check(1038, tr("Alpha Fade"), f.AlphaFade)
        .Row().Edit(1048, {}, f.HueColor, kColourEdit)
              .Button(kHueColourButton, tr("Choose Hue Color")).Span(2).Click([this] { PickColourInto(fields.HueColor); })
        .Row().Edit(1047, tr("Hue Intensity"), f.HueIntensity, kByte)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);
}
// clang-format on

void CLabelMainPage::SetReferences(CStateTabCtrl* labelTabs, SwitchedTabs tabs,
                                   std::vector<OtherControls> ghosted) {
    labelTabs_ = labelTabs;
    switchedTabs_ = tabs;
    ghostedElsewhere_ = std::move(ghosted);
}

void CLabelMainPage::EnableTab(const CPage* page, bool enable, const QString& why) {
    // Nothing happens until SetReferences has supplied a tab control; the bool is passed on as 1
    // or 0.
    if (labelTabs_) labelTabs_->SetPageEnabled(page, enable ? 1 : 0, why);
}

// Any value other than Hover and Pressed falls to SolidNormal.
int& CLabelMainPage::StateField(State state) {
    switch (state) {
        case Hover:
            return fields.SolidHover;
        case Pressed:
            return fields.SolidPressed;
        default:
            return fields.SolidNormal;
    }
}

// Six references in pairs: background box and button, light border box and button, dark border box
// and button. Boxes are named by field, buttons by number.
std::array<ControlRef, 6> CLabelMainPage::ColourSet(State state) {
    const auto& [bg, light, dark] = kColourRows[state];
    return {&(fields.*bg.field),   bg.button,  &(fields.*light.field), light.button,
            &(fields.*dark.field), dark.button};
}

std::array<ControlRef, 3> CLabelMainPage::BorderMethods() {
    return {&fields.BorderMethodNormal, &fields.BorderMethodHover, &fields.BorderMethodPressed};
}

// The image box and picker button for each state, in the order Normal, Hover, Pressed.
std::array<ControlRef, 6> CLabelMainPage::ImageRows() {
    return {&fields.Image,     kImageButton,         &fields.HoverImage,
            kHoverImageButton, &fields.PressedImage, kPressedImageButton};
}

std::array<ControlRef, 4> CLabelMainPage::ImageBorders() {
    return {&fields.ImageLeftEdge, &fields.ImageRightEdge, &fields.ImageTopEdge,
            &fields.ImageBottomEdge};
}

void CLabelMainPage::OnMoveable() {
    ReadControls();
    // The snap edits keep their state.
    EnableControls({&fields.MoveModifierKey, &fields.MoveButton, &fields.SnapLabel},
                   fields.Moveable == 1, Needs(fields.Moveable));
}

void CLabelMainPage::OnSnapLabel() {
    ReadControls();
    // The reason names the condition that fails first: with Moveable cleared it points at
    // Moveable, even if Snap Label is set.
    EnableControls({&fields.SnapDistance, &fields.SnapTarget},
                   fields.Moveable == 1 && fields.SnapLabel == 1,
                   fields.Moveable == 1 ? Needs(fields.SnapLabel) : Needs(fields.Moveable));
}

void CLabelMainPage::OnTransparencyMode() {
    ReadControls();
    // Overblend is offered for "fake" and "false" but not for "true".
    EnableControl(&fields.OverblendStyle, fields.TransparencyMode != "true");
}

void CLabelMainPage::OnUseSolidColors() {
    ReadControls();
    const auto& f = fields;
    const bool solid = f.UseSolidColors == 1;
    // Under an alpha map, the Text and Hook tabs and the border methods follow the colours switch.
    if (f.AlphaMap == 1) {
        EnableTab(switchedTabs_.text, solid, ColoursOrNoAlphaMap());
        EnableTab(switchedTabs_.hook, solid, ColoursOrNoAlphaMap());
        EnableControls(BorderMethods(), solid, ColoursOrNoAlphaMap());
    }
    // Turning colours on enables only the Normal set and its pieces. The Hover and Pressed check
    // boxes come back only while the label is not ghosted, and their colour sets wait for
    // OnStateCheck.
    if (solid) {
        EnableControls(ColourSet(Normal), true);
        EnableControls({&f.SolidBevelSize, kConfRadios[Normal], &f.SolidNormal}, true);
        if (f.Ghosted == 0) EnableControls({&f.SolidHover, &f.SolidPressed}, true);
    } else {
        const QString colours = Needs(f.UseSolidColors);
        for (State state : {Normal, Hover, Pressed})
            EnableControls(ColourSet(state), false, colours);
        EnableControl(&f.SolidBevelSize, false, colours);
        EnableControls({&f.SolidNormal, &f.SolidHover, &f.SolidPressed}, false, colours);
        EnableControls(kConfRadios, false, colours);
    }
    // The image controls take the opposite state to the colour controls.
    const QString images = Needs(f.UseSolidColors, false);
    EnableControls({&f.AlphaMap, &f.TransparencyMode, &f.ImageMode}, !solid, images);
    EnableControls(ImageRows(), !solid, images);
    EnableControls(ImageBorders(), !solid, images);
    PutFields();
}

void CLabelMainPage::OnAlphaMap() {
    ReadControls();
    const auto& f = fields;
    if (f.AlphaMap == 1) {
        // With an alpha map, the hook tab and the border methods stay only while colours are in
        // use, and the listed image-effect controls go off.
        EnableTab(switchedTabs_.hook, f.UseSolidColors != 0, ColoursOrNoAlphaMap());
        EnableControls(BorderMethods(), f.UseSolidColors != 0, ColoursOrNoAlphaMap());
        EnableControls({&f.OverblendStyle, &f.HueIntensity, &f.HueColor, kHueColourButton,
                        &f.TransparencyMode, &f.SaturationIntensity},
                       false, Needs(f.AlphaMap, false));
    } else {
        // Clearing "Use Colors Instead Of Images" under an alpha map also takes the Text tab away;
        // without the alpha map nothing else would ever give it back.
        EnableTab(switchedTabs_.text, true, {});
        EnableTab(switchedTabs_.hook, true, {});
        // Overblend returns only if the transparency mode also allows it.
        EnableControl(&f.OverblendStyle, f.TransparencyMode != "true");
        EnableControls({&f.HueIntensity, &f.HueColor, kHueColourButton, &f.TransparencyMode,
                        &f.SaturationIntensity},
                       true);
        EnableControls(BorderMethods(), true);
    }
}

void CLabelMainPage::OnGhosted() {
    ReadControls();
    const auto& f = fields;
    // enable is true for any Ghosted value but 1.
    const bool enable = f.Ghosted != 1;
    const QString ghosted = Needs(f.Ghosted, false);
    EnableTab(switchedTabs_.events, enable, ghosted);
    EnableTab(switchedTabs_.regions, enable, ghosted);
    EnableControls({&f.Cursor, kCursorButton}, enable, ghosted);
    // Overblend needs all three: not ghosted, a mode other than "true" and no alpha map. Ghosted
    // 0, mode "fake" and AlphaMap 0 enable it, while AlphaMap 1 alone keeps it off.
    EnableControl(&f.OverblendStyle, enable && f.TransparencyMode != "true" && f.AlphaMap == 0);
    // Only the side in use is touched: the hover and pressed images without colours, or the Hover
    // and Pressed colour sets, radios and check boxes with them.
    if (f.UseSolidColors == 0) {
        EnableControls({&f.HoverImage, kHoverImageButton, &f.PressedImage, kPressedImageButton},
                       enable, ghosted);
    } else {
        EnableControls(ColourSet(Hover), enable, ghosted);
        EnableControls(ColourSet(Pressed), enable, ghosted);
        EnableControls({kConfRadios[Hover], kConfRadios[Pressed], &f.SolidHover, &f.SolidPressed},
                       enable, ghosted);
    }
    // Controls on other pages, registered through SetReferences, follow the ghosted state too,
    // with the same reason.
    for (const OtherControls& other : ghostedElsewhere_)
        for (ControlRef control : other.controls)
            other.page->EnableControl(control, enable, ghosted);
}

void CLabelMainPage::OnStateCheck(State state) {
    ReadControls();
    if (StateField(state) != 1) {
        // The "Conf." mark goes to the first state still set; the shown colour set stays.
        State marked = Normal;
        // Example: with Normal cleared and Hover and Pressed set, Hover gets the radio; with all
        // three cleared, Normal keeps it.
        for (State s : {Normal, Hover, Pressed})
            if (StateField(s) == 1) {
                marked = s;
                break;
            }
        for (State s : {Normal, Hover, Pressed}) SetChecked(kConfRadios[s], s == marked);
    }
    // The set is usable only when colours are on and this state is checked; the reason names
    // colours first when they are off.
    const bool enable = fields.UseSolidColors == 1 && StateField(state) == 1;
    const QString why =
        fields.UseSolidColors == 1 ? Needs(StateField(state)) : Needs(fields.UseSolidColors);
    EnableControls(ColourSet(state), enable, why);
    EnableControl(kConfRadios[state], enable, why);
    PutFields();
}

// Finds the state whose colour set holds id. If that state's radio is disabled, returns WhyOff for
// it; otherwise clicks the radio so OnConfRadio shows that set. An empty result means the set is
// now shown or id is not a colour control.
QString CLabelMainPage::ShowSetOf(int id) {
    for (State state : {Normal, Hover, Pressed}) {
        const auto set = ColourSet(state);
        if (std::none_of(set.begin(), set.end(), [&](ControlRef c) { return IdOf(c) == id; }))
            continue;
        auto* conf = qobject_cast<QAbstractButton*>(Control(kConfRadios[state]));
        if (!conf->isEnabled()) return WhyOff(kConfRadios[state].id);
        conf->click();  // as the user shows a state's colours
    }
    return {};
}

void CLabelMainPage::OnConfRadio(State state) {
    // Shows the chosen state's six controls and hides the other two sets, which share their cells.
    for (State s : {Normal, Hover, Pressed})
        for (ControlRef c : ColourSet(s)) ShowControl(c, s == state);
}

void CLabelMainPage::HookIntoOtherChanged(bool hooked) {
    auto& f = fields;
    // Hooking disables with no reason given. Unhooking restores three controls directly; the move
    // key and button come back only through OnMoveable when Moveable is set, so a cleared Moveable
    // leaves them off.
    if (hooked) {
        EnableControls(
            {&f.AlphaFade, &f.AlphaTransparency, &f.Moveable, &f.MoveModifierKey, &f.MoveButton},
            false);
        return;
    }
    EnableControls({&f.AlphaFade, &f.AlphaTransparency, &f.Moveable}, true);
    if (f.Moveable == 1) OnMoveable();
}

void CLabelMainPage::ModuleTypeChanged(const std::string& type) {
    // Use Textedit is offered only for module types whose textEdit flag is set.
    EnableControl(&fields.UseTextEdit, ModuleTypeNamed(type).textEdit);
}

// OpenPage leaves the page in the state the default settings call for; this replays the handlers,
// as if clicked, for each loaded value that differs.
void CLabelMainPage::DeriveStates() {
    const LabelMainSettings defaults;
    if (fields.TransparencyMode != defaults.TransparencyMode) OnTransparencyMode();
    if (fields.Moveable == 1) OnMoveable();
    // Snapping matters only while the label is moveable, so both must be set.
    if (fields.Moveable == 1 && fields.SnapLabel == 1) OnSnapLabel();
    // "Use Alpha Map" can be clicked only while the colours are off, so it comes first.
    if (fields.AlphaMap == 1) OnAlphaMap();
    // Normal is expected set and Hover and Pressed cleared. Each state that differs runs
    // OnStateCheck, so SolidHover 1 alone runs it once, for Hover.
    if (fields.UseSolidColors == 1) {
        OnUseSolidColors();
        // Hover and Pressed can be clicked only before the label is ghosted.
        for (State state : {Normal, Hover, Pressed})
            if (StateField(state) != (state == Normal ? 1 : 0)) OnStateCheck(state);
    }
    // Ghosted goes last, so it can switch off hover and pressed pieces that the colour calls above
    // turned on.
    if (fields.Ghosted == 1) OnGhosted();
}
