/*
 * Lays out the Text page in two columns: text and font, borders and updates, and scrolling on the
 * left; shadow options and special settings on the right. Picker buttons write straight into the
 * fields through PickFontInto and PickColourInto. Two check boxes have handlers. Font Shadow reads
 * the controls and greys or enables the shadow's colour, picker and offsets, and unchecking Font
 * Smoothing shows a warning. TooltipControls lets the Main Settings page reach the tooltip's
 * controls.
 */
#include "pages/label/CLabelTextPage.h"

#include <QMessageBox>

#include "widgets/AppResources.h"

namespace {
// The shadow colour's picker, which "Font Shadow" switches with the shadow's boxes.
constexpr int kShadowColourButton = 1054;

// The three alignments the drop list offers, in this order; the vertical list follows the same
// pattern.
const ComboItems kHorizontalAligns{{"left", "right", "center"}, true};
const ComboItems kVerticalAligns{{"top", "bottom", "center"}, true};
const ComboItems kScrollDirections{{"horizontal", "horizontal-right", "vertical", "vertical-up"},
                                   true};

constexpr EditStyle kCentred{.center = true};
constexpr EditStyle kNumber{.digits = true, .center = true};
// One digit only, so a shadow offset runs from 0 to 9.
constexpr EditStyle kOffset{.maxLength = 1, .digits = true, .center = true};
// Up to six characters, shown in upper case.
constexpr EditStyle kColour{.maxLength = 6, .upper = true, .center = true};
// Digits from the keyboard; the picker still writes the letters A to F.
constexpr EditStyle kShadowColour{.maxLength = 6, .digits = true, .upper = true, .center = true};
}  // namespace

CLabelTextPage::CLabelTextPage(LabelTextSettings& fields, QWidget* parent)
    : CPage("CLabelTextPage", parent), fields(fields) {}

// One line per grid row, as the page shows it.
// clang-format off
void CLabelTextPage::DeclareControls() {
    auto& f = fields;
    Header()
        .Row().Edit(1026, tr("Text"), f.Text).ColumnStretch(3, 0).ColumnStretch(5, 0);

    Area()
        .Row().Button(1028, tr("Font"))
              .Click([this] {
                  // One font dialog fills the font name, colour, bold, height, italic and
                  // underline fields together.
                  PickFontInto({fields.Font, fields.FontColor, fields.FontBold, fields.FontHeight,
                                fields.FontItalic, fields.FontUnderline});
              })
              .Edit(1119, {}, f.Font).Span(3)
        .Row().Button(1051, tr("Font Color")).Click([this] { PickColourInto(fields.FontColor); })
              .Edit(1033, {}, f.FontColor, kColour)
              .Edit(1029, tr("Font Height"), f.FontHeight, kCentred)
        .Row().Check(1030, tr("Font Bold"), f.FontBold).Span(2)
              .Check(1031, tr("Font Italic"), f.FontItalic).Span(2)
        .Row().Check(1032, tr("Font Underline"), f.FontUnderline).Span(2)
              .Check(1064, tr("Font Smoothing"), f.FontSmoothing).Span(2)
              .Click([this] { OnFontSmoothing(); })
        .Row().DropList(1038, tr("Horizontal Align"), f.FontAlign, kHorizontalAligns)
              .DropList(1039, tr("Vertical Align"), f.FontVertAlign, kVerticalAligns)
        .Row().Check(1027, tr("Auto Line Break"), f.AutoLineBreak).Span(2)
        .ColumnStretch(5, 0);

    Area()
        .Row().Edit(1042, tr("Left Border"), f.LeftBorder, kNumber)
              .Edit(1043, tr("Right Border"), f.RightBorder, kNumber)
        .Row().Edit(1044, tr("Top Border"), f.TopBorder, kNumber)
              .Edit(1045, tr("Bottom Border"), f.BottomBorder, kNumber)
        .Row().Edit(1046, tr("Update Interval"), f.UpdateIntervall, kNumber)
              .Check(1040, tr("Update Always"), f.UpdateAlways).Span(2)
        .Row().Check(1041, tr("Use Fahrenheit"), f.UseFahrenheit).Span(2)
        .ColumnStretch(5, 0);

    Area()
        .Row().DropList(1047, tr("Scroll Direction"), f.Scroll, kScrollDirections).Span(3)
        .Row().Edit(1048, tr("Scroll Interval"), f.ScrollInterval, kNumber)
              .Edit(1049, tr("Scroll Pad"), f.ScrollPad, kNumber)
        .Row().Edit(1050, tr("Scroll Speed"), f.ScrollSpeed, kNumber)
        .ColumnStretch(5, 0);

    // The groups declared after this start the page's second column.
    NextColumn();
    Group(tr("Font Shadow Options"))
        .Row().Check(1034, tr("Font Shadow"), f.FontShadow).Span(2).Click([this] { OnFontShadow(); })
        .Row().Edit(1035, tr("Font Shadow Color"), f.FontShadowColor, kShadowColour)
              .Button(kShadowColourButton, tr("Shadow Color"))
              .Click([this] { PickColourInto(fields.FontShadowColor); })
        .Row().Edit(1036, tr("Font Shadow X"), f.FontShadowX, kOffset)
        .Row().Edit(1037, tr("Font Shadow Y"), f.FontShadowY, kOffset)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    // Its tooltip, balloon tip and max width controls are the ones TooltipControls hands to the
    // Main Settings page.
    Group(tr("Special Settings"))
        .Row().Edit(1052, tr("Tooltip"), f.Tooltip).Span(3)
        .Row().Edit(1053, tr("Tooltip Max Width"), f.TooltipMaxWidth, {.digits = true})
              .Check(1163, tr("Use Balloon Tips"), f.BalloonToolTip).Span(2)
        .Row().Edit(1164, tr("New Line Space"), f.NewLineSpace, kNumber)
        .Row().Check(1165, tr("No Escape Sequence"), f.NoEscapeSequence).Span(2)
              .Check(1357, tr("No Text Splitting"), f.NoTextSplit).Span(2)
        .Row().Edit(1178, tr("Hover href Config (pre)"), f.HrefHoverPre).Span(3)
        .Row().Edit(1179, tr("Hover href Config (post)"), f.HrefHoverPost).Span(3)
        .Row().Note(tr("*Tutorial:\nPre: <b><u>\nPost: </u></b>\n= Bold and Underline Hover Link"))
              .Span(4)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);
}
// clang-format on

void CLabelTextPage::OpenPage() {
    PutFields();
    // Runs after PutFields and works from the fields, so the shadow controls match the loaded Font
    // Shadow value.
    EnableShadowControls();
}

void CLabelTextPage::OnFontShadow() {
    // Brings the new check state into fields.FontShadow before deciding what to enable.
    ReadControls();
    EnableShadowControls();
}

std::vector<ControlRef> CLabelTextPage::TooltipControls() {
    // Pointers into fields, good for as long as the settings object this page was built with.
    return {&fields.Tooltip, &fields.BalloonToolTip, &fields.TooltipMaxWidth};
}

void CLabelTextPage::EnableShadowControls() {
    const QString why = Needs(fields.FontShadow);
    // Enabled only when Font Shadow is exactly 1; otherwise greyed with the reason from Needs.
    EnableControls(
        {&fields.FontShadowColor, kShadowColourButton, &fields.FontShadowX, &fields.FontShadowY},
        fields.FontShadow == 1, why);
}

void CLabelTextPage::OnFontSmoothing() {
    ReadControls();
    // Checking the box shows nothing; only a value of 0 after the click brings the warning.
    if (fields.FontSmoothing != 0) return;
    QMessageBox warning(
        QMessageBox::Warning, kToolName,
        tr("IMPORTANT:\nIf you disable this, some font's does not look as they should."),
        QMessageBox::Ok, this);
    // Modal: the page waits until the user confirms.
    warning.exec();
}
