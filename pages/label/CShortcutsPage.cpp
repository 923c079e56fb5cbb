/*
 * Lays out the Shortcuts page. The emulation switch sits in the header. Below it come the
 * shortcut's caption, place, group and flags, its images, sounds and click actions. A config file
 * and the list of added shortcuts fill the second column. The Add button reads the controls,
 * passes the settings and the Main Settings page's label name to AddShortcut, then puts the fields
 * back. The switch enables or greys every other control; OpenPage starts with them off, and
 * DeriveStates turns them on when the loaded switch is 1.
 */
#include "pages/label/CShortcutsPage.h"

namespace {
// Used both as the list group's title and as the list's accessible name.
constexpr const char* kListCaption = QT_TRANSLATE_NOOP("CShortcutsPage", "Already Added Shortcuts");

constexpr EditStyle kCentred{.center = true};
}  // namespace

CShortcutsPage::CShortcutsPage(ShortcutsSettings& fields, QWidget* parent)
    : CPage("CShortcutsPage", parent), fields(fields) {}

// One line per grid row, as the page shows it.
// clang-format off
void CShortcutsPage::DeclareControls() {
    auto& f = fields;
    Header()
        .Row().Check(1068, tr("Use Shortcut2 Emulation"), f.UseShortcut2).Click([this] { OnUseShortcut2(); });

    Group(tr("Shortcut"))
        .Row().Edit(1073, tr("Shortcut2 Caption"), f.ShortcutCaption).Span(3)
        .Row().Edit(1003, tr("X Position"), f.ShortcutX, kCentred)
              .Check(1075, tr("X Relative To Pre-Shortcut"), f.ShortcutXRelative).Span(2)
        .Row().Edit(1004, tr("Y Position"), f.ShortcutY, kCentred)
              .Check(1076, tr("Y Relative To Pre-Shortcut"), f.ShortcutYRelative).Span(2)
        .Row().Edit(1070, tr("Shortcut Group"), f.ShortcutGroup, kCentred)
              .Edit(1071, tr("Shortcut Flags*"), f.ShortcutFlags, kCentred)
        .ColumnStretch(5, 0);

    Group(tr("Images And Sounds"))
        .Row().Edit(1005, {}, f.ShortcutNormalImage)
              .Button(1069, tr("Normal Image")).Click([this] { PickFileInto(fields.ShortcutNormalImage, kImageFilter); })
        .Row().Edit(1006, {}, f.ShortcutHoverImage)
              .Button(1008, tr("Hover Image")).Click([this] { PickFileInto(fields.ShortcutHoverImage, kImageFilter); })
        .Row().Edit(1007, {}, f.ShortcutPressedImage)
              .Button(1009, tr("Pressed Image")).Click([this] { PickFileInto(fields.ShortcutPressedImage, kImageFilter); })
        .Row().Edit(1139, {}, f.ShortcutHoverSound)
              .Button(1141, tr("Hover Sound")).Click([this] { PickFileInto(fields.ShortcutHoverSound, kSoundFilter); })
        .Row().Edit(1140, {}, f.ShortcutPressedSound)
              .Button(1142, tr("Pressed Sound")).Click([this] { PickFileInto(fields.ShortcutPressedSound, kSoundFilter); })
        .ColumnStretch(0, 1).ColumnStretch(1, 0).ColumnStretch(3, 0).ColumnStretch(5, 0);

    Group(tr("Click Actions"))
        .Row().Edit(1013, tr("Leftclick Action(s)"), f.ShortcutLeftAction)
        .Row().Edit(1015, tr("Middleclick Action(s)"), f.ShortcutMiddleAction)
        .Row().Edit(1014, tr("Rightclick Action(s)"), f.ShortcutRightAction)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    NextColumn();
    Group(tr("Shortcut Configuration File"))
        .Row().Edit(1149, {}, f.ShortcutConfigFile)
        .Row().Button(1147, tr("Config File (only if flag \"S\" is set)"))
              .Click([this] { PickFileInto(fields.ShortcutConfigFile, kRcBoxFilter, FileResult::FullPath); })
        .ColumnStretch(0, 1).ColumnStretch(1, 0).ColumnStretch(3, 0).ColumnStretch(5, 0);

    Group(tr(kListCaption))
        .Row().Check(1118, tr("Hook Shortcut Into This Label"), f.HookShortcut)
              .Button(1074, tr("Add Shortcut To Use")).Click([this] { OnAddShortcut(); })
        .Row().MultiEdit(1121, {}, f.AddedShortcuts).Span(2)
        .ColumnStretch(0, 1).ColumnStretch(1, 0).ColumnStretch(3, 0).ColumnStretch(5, 0);
}
// clang-format on

void CShortcutsPage::OpenPage() {
    QWidget* list = Control(&fields.AddedShortcuts);
    list->setAccessibleName(
        tr(kListCaption));  // the list has its group's title instead of a caption
    list->setMinimumHeight(280);
    PutFields();
    // Until the emulation is switched on only its switch and the list can be used.
    EnableShortcutControls(false);
    // The call above greys the list too, so it is turned back on here.
    EnableControl(&fields.AddedShortcuts, true);
    NoteWhileClear(&fields.UseShortcut2);
}

void CShortcutsPage::EnableShortcutControls(bool enable) {
    // Everything but the switch itself, the list included.
    const QString why = Needs(fields.UseShortcut2);
    // Skipped by id, so switching off never greys the switch that turns everything on again.
    const int useShortcut2 = IdOf(&fields.UseShortcut2);
    // Walks every declared control, so switching off by the check box greys the list as well,
    // unlike OpenPage.
    for (int id : ControlIds())
        if (id != useShortcut2) EnableControl(id, enable, why);
}

void CShortcutsPage::OnUseShortcut2() {
    ReadControls();
    // Enabled only when the switch is exactly 1.
    EnableShortcutControls(fields.UseShortcut2 == 1);
}

void CShortcutsPage::OnAddShortcut() {
    ReadControls();
    // Until the main page is linked, LabelName returns the empty string given here.
    AddShortcut(fields, mainPage.LabelName({}));
    PutFields();
}

void CShortcutsPage::DeriveStates() {
    // Only the on state needs work: OpenPage has already left the controls off.
    if (fields.UseShortcut2 == 1) OnUseShortcut2();
}
