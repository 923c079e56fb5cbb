/*
 * Declares the desktop page's controls as builder chains bound to a DesktopSettings, then switches
 * them on or off from SetDesktop, SetDesktopOptional and FontShadow. OpenPage puts the fields into
 * the controls and turns everything but "Set Desktop" off. SetDesktopAction turns the controls
 * back on while the box is checked, leaving the shadow controls off unless the shadow is used.
 * ModuleTypeChanged rewrites SetDesktop and SetDesktopOptional for the chosen module type and
 * reruns SetDesktopAction, and DeriveStates replays it when a form opens with the box checked.
 * Handlers call ReadControls before they change fields, so that PutFields does not overwrite what
 * was typed.
 */
#include "pages/label/CDesktopPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

#include "document/LabelDocument.h"
#include "document/ModuleTypes.h"

namespace {
// Pickers that handlers switch: the cursor's, which the desktop module has no key for, and the
// shadow colour's, which "Use Font Shadow" switches.
constexpr int kSearchCursor = 1002;
// These two buttons have no field, so TesselDesktopOnly and ShadowControls refer to them by these
// ids.
constexpr int kShadowColourButton = 1021;

// Both direction lists, the three mouse button lists and the text position list.
const ComboItems kDirections{{"left", "right", "up", "down"}, true};
const ComboItems kButtonActions{{".none", ".open", ".move", ".properties", ".context"}, true};
const ComboItems kTextPositions{{"top", "bottom", "left", "right"}, true};

// Edit presets: kByte allows three characters and values up to 255, kByteDigits also allows digits
// only, kTwo and kOne cap the length, and kColour allows six characters, upper-cased.
constexpr EditStyle kCentred{.center = true};
constexpr EditStyle kByte{.maxLength = 3, .center = true, .maxValue = 255};
constexpr EditStyle kByteDigits{.maxLength = 3, .digits = true, .center = true, .maxValue = 255};
constexpr EditStyle kTwo{.maxLength = 2, .center = true};
constexpr EditStyle kOne{.maxLength = 1, .center = true};
constexpr EditStyle kColour{.maxLength = 6, .upper = true, .center = true};
}  // namespace

// The page edits the DesktopSettings it is given in place; the roster passes the form's desktop
// member.
CDesktopPage::CDesktopPage(DesktopSettings& fields, QWidget* parent)
    : CPage("CDesktopPage", parent), fields(fields) {}

// One line per grid row, as the page shows it. The two columns keep their longest captions in
// the first cell of a row, so that both fit side by side.
// clang-format off
void CDesktopPage::DeclareControls() {
    auto& f = fields;
    // In this header only column 2 stretches, so the extra width goes to the cells of that column.
    Header()
        .Row().Check(1124, tr("Set Desktop"), f.SetDesktop).Click([this] { SetDesktopAction(); })
              .Edit(1077, tr("Config File"), f.ConfigFile)
              .Button(1084, tr("Search Config File")).Click([this] { OnSearchConfigFile(); })
        .ColumnStretch(1, 0).ColumnStretch(2, 1).ColumnStretch(3, 0).ColumnStretch(5, 0);
    Header()
        .Row().DropList(1172, tr("Left Button"), f.OnLeftClick, kButtonActions)
              .DropList(1174, tr("Middle Button"), f.OnMiddleClick, kButtonActions)
              .DropList(1173, tr("Right Button"), f.OnRightClick, kButtonActions)
        .Row().Check(1177, tr("Left Double Click Open"), f.OnLeftDoubleClick).Span(2)
              .Check(1180, tr("Middle Double Click Open"), f.OnMiddleDoubleClick).Span(2)
              .Check(1179, tr("Right Double Click Open"), f.OnRightDoubleClick).Span(2);

    Area()
        .Row().Edit(1082, tr("Desktop X"), f.X).Edit(1003, tr("Desktop Y"), f.Y)
        .Row().Edit(1004, tr("Item Width"), f.ItemWidth).Edit(1005, tr("Item Height"), f.ItemHeight)
        .Row().Edit(1006, tr("X Spacing"), f.XSpacing, kTwo).Edit(1007, tr("Y Spacing"), f.YSpacing, kTwo)
        .Row().Edit(1085, tr("Desktop Icon Size"), f.IconSize, kTwo)
              .Edit(1011, tr("Text Spacing"), f.TextSpacing, kTwo)
        .Row().DropList(1086, tr("Text Position"), f.TextPosition, kTextPositions).Span(3)
        .Row().DropList(1078, tr("Desktop Direction"), f.Direction, kDirections).Span(3)
        .Row().DropList(1079, tr("Desktop Wrap Direction"), f.WrapDirection, kDirections).Span(3)
        .Row().Edit(1008, tr("Desktop Wrap Count"), f.WrapCount, kCentred)
        .ColumnStretch(5, 0);

    Area()
        .Row().Edit(1012, tr("Desktop Alpha Transparency"), f.AlphaTransparency, kByte)
        .Row().Edit(1009, tr("Desktop Saturation Intensity"), f.SaturationIntensity, kByteDigits)
        .Row().Edit(1010, tr("Desktop Hue Intensity"), f.HueIntensity, kByteDigits)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    Area()
        .Row().Check(1076, tr("TesselDesktopAutoCreate"), f.AutoCreate)
              .Check(1081, tr("Desktop Start Hidden"), f.StartHidden)
        .Row().Check(1080, tr("Remember Position"), f.RememberPosition)
              .Check(1175, tr("Moveable"), f.Moveable)
        .Row().Check(1171, tr("Easy Focus (Focus On Hover)"), f.EasyFocus).Span(2)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    // The cursor picker uses kSearchCursor, because TesselDesktopOnly switches it off by that id.
    Group(tr("Very Special Setting"))
        .Row().Edit(1083, tr("Desktop Cursor"), f.Cursor)
              .Button(kSearchCursor, tr("Search Cursor"))
              .Click([this] { PickFileInto(fields.Cursor, kCursorFilter); })
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    // The groups that follow go into the page's second column.
    NextColumn();
    Group(tr("Font Settings"))
        .Row().Button(1087, tr("Choose Font"))
              .Click([this] {
                  // One font dialog fills all six font fields together: face, colour, bold,
                  // height, italic and underline.
                  PickFontInto({fields.Font, fields.FontColor, fields.FontBold, fields.FontHeight,
                                fields.FontItalic, fields.FontUnderline});
              })
              .Edit(1088, {}, f.Font).Span(2)
        .Row().Edit(1018, tr("Font Color"), f.FontColor, kColour)
              .Button(1019, tr("Choose Color")).Name(tr("Choose Font Color"))
              .Click([this] { PickColourInto(fields.FontColor); })
        .Row().Edit(1017, tr("Font Height"), f.FontHeight, kCentred)
        .Row().Check(1089, tr("Font Bold"), f.FontBold).Check(1090, tr("Font Italic"), f.FontItalic)
        .Row().Check(1091, tr("Font Underline"), f.FontUnderline)
              .Check(1092, tr("Use Font Shadow"), f.FontShadow)
              .Click([this] { OnUseFontShadow(); })
        .Row().Edit(1093, tr("Font Shadow X"), f.FontShadowX, kOne)
        .Row().Edit(1022, tr("Font Shadow Y"), f.FontShadowY, kOne)
        .Row().Button(kShadowColourButton, tr("Font Shadow Color"))
              .Click([this] { PickColourInto(fields.FontShadowColor); })
              .Edit(1020, {}, f.FontShadowColor, kColour)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    Area()
        .Row().Button(1016, tr("Choose Hue Color")).Click([this] { PickColourInto(fields.HueColor); })
              .Edit(1015, {}, f.HueColor, kColour)
        .Row().Edit(1013, tr("Text Background"), f.TextBackground, kColour)
              .Button(1014, tr("Choose Color")).Name(tr("Choose Text Background"))
              .Click([this] { PickColourInto(fields.TextBackground); })
        .Row().Edit(1023, tr("Text Background Border Light"), f.TextBorderLight, kColour)
              .Button(1024, tr("Choose Color")).Name(tr("Choose Text Background Border Light"))
              .Click([this] { PickColourInto(fields.TextBorderLight); })
        .Row().Edit(1025, tr("Text Background Border Dark"), f.TextBorderDark, kColour)
              .Button(1026, tr("Choose Color")).Name(tr("Choose Text Background Border Dark"))
              .Click([this] { PickColourInto(fields.TextBorderDark); })
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    Area()
        .Row().Check(1359, tr("Disable Workspace Icon"), f.NoWorkspace)
        .Row().Check(1361, tr("Disable \"My Documents\" Icon"), f.NoMyDocuments)
        .Row().Check(1360, tr("Disable Network Icon"), f.NoNetwork)
        .Row().Check(1362, tr("Disable Trashcan Icon"), f.NoTrashcan)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);
}
// clang-format on

void CDesktopPage::OpenPage() {
    // The layout is compacted before the fields are put in and the controls are switched.
    CompactLayout();
    PutFields();
    // Only "Set Desktop" stays live; the module type or a click on the box turns the rest on
    // later.
    EnableAll(false);
    NoteWhileClear(&fields.SetDesktop);
}

// ControlRef takes a field's address or a bare id, so the cursor button can stand among the
// fields.
std::array<ControlRef, 4> CDesktopPage::TesselDesktopOnly() {
    return {&fields.AlphaTransparency, &fields.Cursor, kSearchCursor, &fields.RememberPosition};
}

std::array<ControlRef, 4> CDesktopPage::ShadowControls() {
    return {&fields.FontShadowColor, &fields.FontShadowX, &fields.FontShadowY, kShadowColourButton};
}

// Every disabled control carries the reason from Needs(SetDesktop). "Set Desktop" is skipped, so
// the box can always switch the page back on.
void CDesktopPage::EnableAll(bool enable) {
    const QString why = Needs(fields.SetDesktop);
    const int setDesktop = IdOf(&fields.SetDesktop);
    for (int id : ControlIds())
        if (id != setDesktop) EnableControl(id, enable, why);
}

// The action does anything only when SetDesktopOptional is 0 or 1. With SetDesktop 1 the page
// comes on, and with the box cleared it goes off only when optional is 1. With optional 0 and
// SetDesktop 0 the states stay as they are.
void CDesktopPage::SetDesktopAction() {
    const int optional = fields.SetDesktopOptional;
    if (optional != 0 && optional != 1) return;
    // This read brings the box's new state into fields.SetDesktop before it is tested.
    ReadControls();
    if (fields.SetDesktop == 1) {
        // The shadow controls come on only with the shadow; otherwise they stay off.
        EnableAll(true);
        if (fields.FontShadow != 1)
            EnableControls(ShadowControls(), false, Needs(fields.FontShadow));
    } else if (optional == 1) {
        EnableAll(false);
    }
}

void CDesktopPage::OnUseFontShadow() {
    ReadControls();
    EnableControls(ShadowControls(), fields.FontShadow == 1, Needs(fields.FontShadow));
}

// Reading first keeps other typed values when PutFields runs, and gives the dialog the current
// ConfigFile as its start. A cancelled dialog returns empty and leaves ConfigFile as it was.
void CDesktopPage::OnSearchConfigFile() {
    ReadControls();
    // A desktop file that the module creates itself may not exist yet.
    const QString chosen = PickFile(this, kRcBoxFilter, FileMust::MayBeNew, FileResult::FullPath,
                                    QString::fromStdString(fields.ConfigFile));
    if (!chosen.isEmpty()) fields.ConfigFile = chosen.toStdString();
    PutFields();
}

// For example, a type with desktopOptional false counts as plinth: SetDesktop becomes 1 and
// SetDesktopOptional 0. SetDesktopAction then turns the page on, and the Tessel-only controls are
// turned off again with "needs Tessel".
void CDesktopPage::ModuleTypeChanged(const std::string& type) {
    const ModuleTypeEntry& module = ModuleTypeNamed(type);
    const bool plinth = !module.desktopOptional;
    // The box is the user's where the type has a desktop and leaves it optional.
    EnableControl(&fields.SetDesktop, module.desktopOptional && !module.desktopPrefix.empty());
    // The fields go back into the controls below: read them first, or whatever was typed on the
    // page since it was last read would be replaced by older values.
    ReadControls();
    fields.SetDesktop = plinth ? 1 : 0;
    fields.SetDesktopOptional = plinth ? 0 : 1;
    PutFields();
    // After PutFields, the new values decide the states: for an optional type SetDesktop is 0
    // here, so every control but the box goes off.
    SetDesktopAction();
    if (plinth) EnableControls(TesselDesktopOnly(), false, tr("needs Tessel"));
}

// The action runs only for a checked, optional and enabled box; otherwise the states that OpenPage
// and ModuleTypeChanged left stand.
void CDesktopPage::DeriveStates() {
    if (fields.SetDesktop == 1 && fields.SetDesktopOptional == 1 &&
        Control(&fields.SetDesktop)->isEnabled())
        SetDesktopAction();
}
