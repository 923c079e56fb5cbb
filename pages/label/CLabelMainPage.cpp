#include "pages/label/CLabelMainPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <array>

#include "widgets/CStateTabCtrl.h"

namespace {
// Label tabs this page switches.
constexpr int kTextTab = 1;
constexpr int kEventsTab = 2;
constexpr int kRegionsTab = 3;
constexpr int kLabelHookTab = 4;

// The colour set of each button state (edits and their picker buttons), its state check box and
// its "Conf." radio. The three sets share one place on the page; one is shown at a time.
constexpr std::array<std::array<int, 6>, 3> kColourSets{{
    {1135, 1138, 1137, 1139, 1140, 1141},
    {1142, 1143, 1144, 1145, 1146, 1147},
    {1148, 1149, 1156, 1157, 1158, 1159},
}};
constexpr std::array<int, 3> kStateChecks{1150, 1151, 1152};
constexpr std::array<int, 3> kConfRadios{1153, 1154, 1155};

constexpr std::array<int, 3> kBorderMethods{1131, 1132, 1133};
constexpr std::array<int, 6> kImageRows{1008, 1009, 1010, 1011, 1012, 1013};
constexpr std::array<int, 4> kImageBorders{1032, 1033, 1034, 1035};

// Controls of other pages that a ghosted label has no use for.
constexpr std::array<int, 6> kAnimationHoverFrames{1021, 1022, 1027, 1028, 1029, 1026};
constexpr std::array<int, 3> kTextTooltip{1052, 1163, 1053};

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
constexpr EditStyle kByte{.maxLength = 3, .digits = true, .maxValue = 255};
}  // namespace

CLabelMainPage::CLabelMainPage(LabelMainSettings& fields, QWidget* parent)
    : CPage("CLabelMainPage", parent), fields(fields) {}

void CLabelMainPage::OpenPage() {
    CompactLayout();
    for (int id : {1032, 1033, 1034, 1035}) Control(id)->setMinimumWidth(48);  // border edits alike

    // Only the Normal colour set shows at first; moving, snapping, blending and the colour area
    // wait for the check boxes that switch them on.
    for (State hidden : {Hover, Pressed})
        for (int id : kColourSets[hidden]) ShowControl(id, false);
    Enable({1050, 1051, 1160, 1161, 1162}, false, Needs(fields.Moveable));
    Enable({1181}, false);
    const QString colours = Needs(fields.UseSolidColors);
    Enable({1136}, false, colours);
    for (const auto& set : kColourSets) Enable(set, false, colours);
    Enable(kStateChecks, false, colours);
    Enable(kConfRadios, false, colours);

    PutFields();
    OnStateCheck(Normal);
    PutFields();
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
              .Button(1009, tr("Image")).Click([this] { PickFileInto(fields.Image, kImageFilter); })
        .Row().Edit(1010, {}, f.HoverImage).Span(3)
              .Button(1011, tr("Hover Image")).Click([this] { PickFileInto(fields.HoverImage, kImageFilter); })
        .Row().Edit(1012, {}, f.PressedImage).Span(3)
              .Button(1013, tr("Pressed Image")).Click([this] { PickFileInto(fields.PressedImage, kImageFilter); })
        .Row().Edit(1032, tr("Left Border"), f.ImageLeftEdge, kNumber)
              .Edit(1034, tr("Top Border"), f.ImageTopEdge, kNumber)
        .Row().Edit(1033, tr("Right Border"), f.ImageRightEdge, kNumber)
              .Edit(1035, tr("Bottom Border"), f.ImageBottomEdge, kNumber)
        .Row().DropList(1181, tr("Overblend Style"), f.OverblendStyle, kOverblendStyles).Span(3);

    auto& colours = Group(tr("Color Settings"));
    colours.Row().Check(1134, tr("Use Colors Instead Of Images"), f.UseSolidColors).Span(2)
        .Click([this] { OnUseSolidColors(); })
        .Edit(1136, tr("Bevel Size"), f.SolidBevelSize);
    // Each state's three colour rows lie in the same cells; the state check boxes and "Conf."
    // radios stand beside them once.
    struct ColourRow { int edit, button; const char* caption; std::string LabelMainSettings::*field; };
    const std::array<std::array<ColourRow, 3>, 3> sets{{
        {{{1135, 1138, QT_TR_NOOP("BG Color"), &LabelMainSettings::SolidBackground},
          {1137, 1139, QT_TR_NOOP("Light Border Color"), &LabelMainSettings::SolidLightBorder},
          {1140, 1141, QT_TR_NOOP("Dark Border Color"), &LabelMainSettings::SolidDarkBorder}}},
        {{{1142, 1143, QT_TR_NOOP("BG Color"), &LabelMainSettings::SolidHoverBackground},
          {1144, 1145, QT_TR_NOOP("Light Border Color"), &LabelMainSettings::SolidHoverLightBorder},
          {1146, 1147, QT_TR_NOOP("Dark Border Color"), &LabelMainSettings::SolidHoverDarkBorder}}},
        {{{1148, 1149, QT_TR_NOOP("BG Color"), &LabelMainSettings::SolidPressedBackground},
          {1156, 1157, QT_TR_NOOP("Light Border Color"), &LabelMainSettings::SolidPressedLightBorder},
          {1158, 1159, QT_TR_NOOP("Dark Border Color"), &LabelMainSettings::SolidPressedDarkBorder}}},
    }};
    const char* stateCaptions[] = {QT_TR_NOOP("Normal"), QT_TR_NOOP("Hover"), QT_TR_NOOP("Pressed")};
    colours.Mark();
    for (State state : {Normal, Hover, Pressed}) {
        if (state != Normal) colours.BackToMark();
        for (int row = 0; row < 3; ++row) {
            const ColourRow& c = sets[state][row];
            std::string& field = f.*c.field;
            colours.InSet(tr(stateCaptions[state])).Row().Edit(c.edit, {}, field, kColourEdit)
                .Button(c.button, tr(c.caption)).Click([this, &field] { PickColourInto(field); });
            colours.InSet({});
            if (state != Normal) continue;
            const auto rowState = static_cast<State>(row);
            colours.Check(kStateChecks[row], tr(stateCaptions[row]), StateField(rowState))
                .Click([this, rowState] { OnStateCheck(rowState); })
                .Radio(kConfRadios[row], tr("Conf."))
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
              .Button(1015, tr("Cursor")).Click([this] { PickFileInto(fields.Cursor, kCursorFilter); });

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
              .Button(1016, tr("Choose Hue Color")).Span(2).Click([this] { PickColourInto(fields.HueColor); })
        .Row().Edit(1047, tr("Hue Intensity"), f.HueIntensity, kByte)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);
}
// clang-format on

void CLabelMainPage::SetReferences(CStateTabCtrl* labelTabs, CPage* animation, CPage* text) {
    labelTabs_ = labelTabs;
    animationPage_ = animation;
    textPage_ = text;
}

void CLabelMainPage::Enable(std::span<const int> ids, bool enable, const QString& why) {
    for (int id : ids) EnableControl(id, enable, why);
}

void CLabelMainPage::EnableTab(int tab, bool enable, const QString& why) {
    if (labelTabs_) labelTabs_->SetTabEnabled(tab, enable ? 1 : 0, why);
}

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

void CLabelMainPage::OnMoveable() {
    ReadControls();
    // The snap edits keep their state.
    Enable({1050, 1051, 1160}, fields.Moveable == 1, Needs(fields.Moveable));
}

void CLabelMainPage::OnSnapLabel() {
    ReadControls();
    Enable({1161, 1162}, fields.Moveable == 1 && fields.SnapLabel == 1,
           fields.Moveable == 1 ? Needs(fields.SnapLabel) : Needs(fields.Moveable));
}

void CLabelMainPage::OnTransparencyMode() {
    ReadControls();
    EnableControl(1181, fields.TransparencyMode != "true");
}

void CLabelMainPage::OnUseSolidColors() {
    ReadControls();
    const auto& f = fields;
    const bool solid = f.UseSolidColors == 1;
    if (f.AlphaMap == 1) {
        EnableTab(kTextTab, solid, ColoursOrNoAlphaMap());
        EnableTab(kLabelHookTab, solid, ColoursOrNoAlphaMap());
        Enable(kBorderMethods, solid, ColoursOrNoAlphaMap());
    }
    if (solid) {
        Enable(kColourSets[Normal], true);
        Enable({1136, kConfRadios[Normal], kStateChecks[Normal]}, true);
        if (f.Ghosted == 0) Enable({kStateChecks[Hover], kStateChecks[Pressed]}, true);
    } else {
        const QString colours = Needs(f.UseSolidColors);
        for (const auto& set : kColourSets) Enable(set, false, colours);
        Enable({1136}, false, colours);
        Enable(kStateChecks, false, colours);
        Enable(kConfRadios, false, colours);
    }
    const QString images = Needs(f.UseSolidColors, false);
    Enable({1066, 1043, 1041}, !solid, images);
    Enable(kImageRows, !solid, images);
    Enable(kImageBorders, !solid, images);
    PutFields();
}

void CLabelMainPage::OnAlphaMap() {
    ReadControls();
    const auto& f = fields;
    if (f.AlphaMap == 1) {
        EnableTab(kLabelHookTab, f.UseSolidColors != 0, ColoursOrNoAlphaMap());
        Enable(kBorderMethods, f.UseSolidColors != 0, ColoursOrNoAlphaMap());
        Enable({1181, 1047, 1048, 1016, 1043, 1046}, false, Needs(f.AlphaMap, false));
    } else {
        // Clearing "Use Colors Instead Of Images" under an alpha map also takes the Text tab away;
        // without the alpha map nothing else would ever give it back.
        EnableTab(kTextTab, true, {});
        EnableTab(kLabelHookTab, true, {});
        EnableControl(1181, f.TransparencyMode != "true");
        Enable({1047, 1048, 1016, 1043, 1046}, true);
        Enable(kBorderMethods, true);
    }
}

void CLabelMainPage::OnGhosted() {
    ReadControls();
    const auto& f = fields;
    const bool enable = f.Ghosted != 1;
    const QString ghosted = Needs(f.Ghosted, false);
    EnableTab(kEventsTab, enable, ghosted);
    EnableTab(kRegionsTab, enable, ghosted);
    Enable({1014, 1015}, enable, ghosted);
    EnableControl(1181, enable && f.TransparencyMode != "true" && f.AlphaMap == 0);
    if (f.UseSolidColors == 0) {
        Enable({1010, 1011, 1012, 1013}, enable, ghosted);
    } else {
        Enable(kColourSets[Hover], enable, ghosted);
        Enable(kColourSets[Pressed], enable, ghosted);
        Enable(
            {kConfRadios[Hover], kConfRadios[Pressed], kStateChecks[Hover], kStateChecks[Pressed]},
            enable, ghosted);
    }
    if (animationPage_)
        for (int id : kAnimationHoverFrames) animationPage_->EnableControl(id, enable, ghosted);
    if (textPage_)
        for (int id : kTextTooltip) textPage_->EnableControl(id, enable, ghosted);
}

void CLabelMainPage::OnStateCheck(State state) {
    ReadControls();
    if (StateField(state) != 1) {
        // The "Conf." mark goes to the first state still set; the shown colour set stays.
        State marked = Normal;
        for (State s : {Normal, Hover, Pressed})
            if (StateField(s) == 1) {
                marked = s;
                break;
            }
        for (State s : {Normal, Hover, Pressed}) SetChecked(kConfRadios[s], s == marked);
    }
    const bool enable = fields.UseSolidColors == 1 && StateField(state) == 1;
    const QString why =
        fields.UseSolidColors == 1 ? Needs(StateField(state)) : Needs(fields.UseSolidColors);
    Enable(kColourSets[state], enable, why);
    EnableControl(kConfRadios[state], enable, why);
    PutFields();
}

QString CLabelMainPage::ShowSetOf(int id) {
    for (State state : {Normal, Hover, Pressed}) {
        if (std::find(kColourSets[state].begin(), kColourSets[state].end(), id) ==
            kColourSets[state].end())
            continue;
        auto* conf = qobject_cast<QAbstractButton*>(Control(kConfRadios[state]));
        if (!conf->isEnabled()) return WhyOff(kConfRadios[state]);
        conf->click();  // as the user shows a state's colours
    }
    return {};
}

void CLabelMainPage::OnConfRadio(State state) {
    for (State s : {Normal, Hover, Pressed})
        for (int id : kColourSets[s]) ShowControl(id, s == state);
}

void CLabelMainPage::HookIntoOtherChanged(bool hooked) {
    if (hooked) {
        Enable({1038, 1042, 1049, 1050, 1051}, false);
        return;
    }
    Enable({1038, 1042, 1049}, true);
    if (fields.Moveable == 1) OnMoveable();
}

void CLabelMainPage::ModuleTypeChanged(const std::string& type) {
    EnableControl(1052, type == "Tessel" || type == "Plinth");
}

void CLabelMainPage::DeriveStates() {
    const LabelMainSettings defaults;
    if (fields.TransparencyMode != defaults.TransparencyMode) OnTransparencyMode();
    if (fields.Moveable == 1) OnMoveable();
    if (fields.Moveable == 1 && fields.SnapLabel == 1) OnSnapLabel();
    // "Use Alpha Map" can be clicked only while the colours are off, so it comes first.
    if (fields.AlphaMap == 1) OnAlphaMap();
    if (fields.UseSolidColors == 1) {
        OnUseSolidColors();
        // Hover and Pressed can be clicked only before the label is ghosted.
        for (State state : {Normal, Hover, Pressed})
            if (StateField(state) != (state == Normal ? 1 : 0)) OnStateCheck(state);
    }
    if (fields.Ghosted == 1) OnGhosted();
}
