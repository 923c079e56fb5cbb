#include "pages/label/CLabelTextPage.h"

#include <QMessageBox>

#include "widgets/AppResources.h"

namespace {
// The shadow's colour, its picker and its offsets, switched by "Font Shadow".
constexpr int kShadowControls[] = {1035, 1054, 1036, 1037};

const ComboItems kHorizontalAligns{{"left", "right", "center"}, true};
const ComboItems kVerticalAligns{{"top", "bottom", "center"}, true};
const ComboItems kScrollDirections{{"horizontal", "horizontal-right", "vertical", "vertical-up"},
                                   true};

constexpr EditStyle kCentred{.center = true};
constexpr EditStyle kNumber{.digits = true, .center = true};
constexpr EditStyle kOffset{.maxLength = 1, .digits = true, .center = true};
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
        .Row().Edit(1026, "Text", f.Text).ColumnStretch(3, 0).ColumnStretch(5, 0);

    Area()
        .Row().Button(1028, "Font")
              .Click([this] {
                  PickFontInto({fields.Font, fields.FontColor, fields.FontBold, fields.FontHeight,
                                fields.FontItalic, fields.FontUnderline});
              })
              .Edit(1119, {}, f.Font).Span(3)
        .Row().Button(1051, "Font Color").Click([this] { PickColourInto(fields.FontColor); })
              .Edit(1033, {}, f.FontColor, kColour)
              .Edit(1029, "Font Height", f.FontHeight, kCentred)
        .Row().Check(1030, "Font Bold", f.FontBold).Span(2)
              .Check(1031, "Font Italic", f.FontItalic).Span(2)
        .Row().Check(1032, "Font Underline", f.FontUnderline).Span(2)
              .Check(1064, "Font Smoothing", f.FontSmoothing).Span(2)
              .Click([this] { OnFontSmoothing(); })
        .Row().DropList(1038, "Horizontal Align", f.FontAlign, kHorizontalAligns)
              .DropList(1039, "Vertical Align", f.FontVertAlign, kVerticalAligns)
        .Row().Check(1027, "Auto Line Break", f.AutoLineBreak).Span(2)
        .ColumnStretch(5, 0);

    Area()
        .Row().Edit(1042, "Left Border", f.LeftBorder, kNumber)
              .Edit(1043, "Right Border", f.RightBorder, kNumber)
        .Row().Edit(1044, "Top Border", f.TopBorder, kNumber)
              .Edit(1045, "Bottom Border", f.BottomBorder, kNumber)
        .Row().Edit(1046, "Update Interval", f.UpdateIntervall, kNumber)
              .Check(1040, "Update Always", f.UpdateAlways).Span(2)
        .Row().Check(1041, "Use Fahrenheit", f.UseFahrenheit).Span(2)
        .ColumnStretch(5, 0);

    Area()
        .Row().DropList(1047, "Scroll Direction", f.Scroll, kScrollDirections).Span(3)
        .Row().Edit(1048, "Scroll Interval", f.ScrollInterval, kNumber)
              .Edit(1049, "Scroll Pad", f.ScrollPad, kNumber)
        .Row().Edit(1050, "Scroll Speed", f.ScrollSpeed, kNumber)
        .ColumnStretch(5, 0);

    NextColumn();
    Group("Font Shadow Options")
        .Row().Check(1034, "Font Shadow", f.FontShadow).Span(2).Click([this] { OnFontShadow(); })
        .Row().Edit(1035, "Font Shadow Color", f.FontShadowColor, kShadowColour)
              .Button(1054, "Shadow Color")
              .Click([this] { PickColourInto(fields.FontShadowColor); })
        .Row().Edit(1036, "Font Shadow X", f.FontShadowX, kOffset)
        .Row().Edit(1037, "Font Shadow Y", f.FontShadowY, kOffset)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);

    Group("Special Settings")
        .Row().Edit(1052, "Tooltip", f.Tooltip).Span(3)
        .Row().Edit(1053, "Tooltip Max Width", f.TooltipMaxWidth, {.digits = true})
              .Check(1163, "Use Balloon Tips", f.BalloonToolTip).Span(2)
        .Row().Edit(1164, "New Line Space", f.NewLineSpace, kNumber)
        .Row().Check(1165, "No Escape Sequence", f.NoEscapeSequence).Span(2)
              .Check(1357, "No Text Splitting", f.NoTextSplit).Span(2)
        .Row().Edit(1178, "Hover href Config (pre)", f.HrefHoverPre).Span(3)
        .Row().Edit(1179, "Hover href Config (post)", f.HrefHoverPost).Span(3)
        .Row().Note("*Tutorial:\nPre: <b><u>\nPost: </u></b>\n= Bold and Underline Hover Link")
              .Span(4)
        .ColumnStretch(3, 0).ColumnStretch(5, 0);
}
// clang-format on

void CLabelTextPage::OpenPage() {
    PutFields();
    EnableShadowControls();
}

void CLabelTextPage::OnFontShadow() {
    ReadControls();
    EnableShadowControls();
}

void CLabelTextPage::EnableShadowControls() {
    const QString why = Needs(fields.FontShadow);
    for (int id : kShadowControls) EnableControl(id, fields.FontShadow == 1, why);
}

void CLabelTextPage::OnFontSmoothing() {
    ReadControls();
    if (fields.FontSmoothing != 0) return;
    QMessageBox warning(
        QMessageBox::Warning, kToolName,
        "IMPORTANT:\nIf you disable this, some font's does not look as they should.",
        QMessageBox::Ok, this);
    warning.exec();
}
