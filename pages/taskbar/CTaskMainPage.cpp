/*
 * Declares and drives the Task Main page in two columns. The left column holds window place and
 * size, button layout, the background image and the solid colours. The right column holds the
 * switches, the taskbar name and the remove list. OpenPage sizes the boxes, fills them from the
 * fields, and then sets the enabled states that follow Auto Lines and Use Color Instead Of Images.
 * Every click handler calls ReadControls first, so the fields match what the user sees before
 * anything is decided from them. Show Icon and Show Text switch the icon and font tabs through the
 * tab set given by SetTaskbarTabs, and do nothing until it is given.
 */
#include "pages/taskbar/CTaskMainPage.h"

#include "widgets/CStateTabCtrl.h"

namespace {
// Controls without a field that handlers name: the pickers.
constexpr int kImageButton = 1206;
// EnableImageOrColourControls uses these ids to switch the buttons along with their colour boxes.
constexpr int kHueColourButton = 1297;
constexpr int kBgColourButton = 1319;
constexpr int kLightColourButton = 1323;
constexpr int kDarkColourButton = 1324;

// Used for the four image edge boxes.
constexpr EditStyle kDigits{.digits = true};
// At most three digits with a top value of 255, so the saturation and hue intensity boxes hold 0
// to 255.
constexpr EditStyle kIntensity{.maxLength = 3, .digits = true, .maxValue = 255};
}  // namespace

CTaskMainPage::CTaskMainPage(TaskMainSettings& fields, QWidget* parent)
    : CPage("CTaskMainPage", parent), fields(fields) {}

void CTaskMainPage::DeclareControls() {
    auto& f = fields;
    // Rows have room for three caption/box pairs. Boxes in the second pair's place take the rest
    // of the row, so that every part of a column ends at the same right edge.
    constexpr int kWholeRow = 6;
    // The second box starts after the first caption, the first box and the second caption, so it
    // spans 6 - 3 = 3 cells: cells 3, 4 and 5, which ends at the last of the six.
    constexpr int kRowEnd = kWholeRow - 3;

    // Left: window place and size, button layout, background. Captions in the first and third
    // cells with their boxes beside them; the combo boxes take the rest of their row so that their
    // long items do not widen the column.
    auto& window = Area();
    window.Row().Edit(1183, tr("X"), f.X).Edit(1192, tr("Left Boder"), f.LeftBorder).Span(kRowEnd);
    window.Row()
        .Edit(1184, tr("Y"), f.Y)
        .Edit(1193, tr("Right Border"), f.RightBorder)
        .Span(kRowEnd);
    window.Row()
        .Edit(1185, tr("Width"), f.Width)
        .Edit(1194, tr("Top Border"), f.TopBorder)
        .Span(kRowEnd);
    window.Row()
        .Edit(1186, tr("Height"), f.Height)
        .Edit(1195, tr("Bottom Border"), f.BottomBorder)
        .Span(kRowEnd);
    window.Row()
        .Edit(1197, tr("Max Button Width"), f.MaxButtonWidth)
        .Edit(1199, tr("Button X Spacing"), f.ButtonXSpacing)
        .Span(kRowEnd);
    window.Row()
        .Edit(1198, tr("Max Button Height"), f.MaxButtonHeight)
        .Edit(1200, tr("Button Y Spacing"), f.ButtonYSpacing)
        .Span(kRowEnd);
    window.Row()
        .Edit(1316, tr("Taskbar Lines"), f.Lines, {.maxLength = 1, .digits = true})
        .Edit(1320, tr("Max Taskbar Lines"), f.MaxLines, {.maxLength = 2, .digits = true})
        .Span(kRowEnd);
    // Auto Lines has no span and a handler, because its state decides whether the Min Button boxes
    // in the next row are enabled.
    window.Row()
        .Edit(1303, tr("Alpha Transparency"), f.AlphaTransparency, {.maxLength = 3})
        .Check(1317, tr("Auto Lines"), f.AutoLines)
        .Click([this] { AutoLinesClicked(); });
    // These two boxes are enabled only while Auto Lines is checked; see EnableMinButtonEdits.
    window.Row()
        .Edit(1218, tr("Min Button Width"), f.MinButtonWidth)
        .Edit(1219, tr("Min Button Height"), f.MinButtonHeight)
        .Span(kRowEnd);
    window.Row()
        .DropList(1315, tr("Button Display"), f.ButtonDisplay,
                  {{"all", "normal", "active", "minimized", "normal+active", "normal+minimized",
                    "active+minimized"}})
        .Span(3);
    window.Row()
        .DropList(1204, tr("Button Direction"), f.ButtonDirection,
                  {{".left", ".right", ".top", ".bottom"}, true})
        .Span(3);

    // The edge boxes stand left and right of their caption, which tells which box is which.
    auto& image = Area();
    // The picker writes the chosen file into fields.Image. The edit box takes the five cells after
    // the button.
    image.Row()
        .Button(kImageButton, tr("Image"))
        .Click([this] { PickFileInto(fields.Image, kImageFilter); })
        .Edit(1205, tr(""), f.Image)
        .Span(kWholeRow - 1);
    // The edge boxes have empty captions, so Name gives each its own name. The note spans the four
    // middle cells, giving box (1) + note (4) + box (1) = 6 cells.
    image.Row()
        .Edit(1210, tr(""), f.ImageLeftEdge, kDigits)
        .Name(tr("Left Image Edge"))
        .Note(tr("<- Left Image Edge Right ->"))
        .Span(kWholeRow - 2)
        .Edit(1211, tr(""), f.ImageRightEdge, kDigits)
        .Name(tr("Right Image Edge"));
    image.Row()
        .Edit(1212, tr(""), f.ImageTopEdge, kDigits)
        .Name(tr("Top Image Edge"))
        .Note(tr("<- Top Image Edge Bottom ->"))
        .Span(kWholeRow - 2)
        .Edit(1213, tr(""), f.ImageBottomEdge, kDigits)
        .Name(tr("Bottom Image Edge"));

    auto& colours = Area();
    colours.Row()
        .Edit(1207, tr("Saturation Intensity"), f.SaturationIntensity, kIntensity)
        .Edit(1208, tr("Hue Intensity"), f.HueIntensity, kIntensity)
        .Span(kRowEnd);
    // Checking Use Color Instead Of Images swaps which of the image and solid-colour groups is
    // enabled.
    colours.Row()
        .Button(kHueColourButton, tr("Hue Color"))
        .Click([this] { PickColourInto(fields.HueColor); })
        .Edit(1209, tr(""), f.HueColor, kColourEdit)
        .Check(1325, tr("Use Color Instead Of Images"), f.UseSolidColors)
        .Click([this] { SolidColorsClicked(); })
        .Span(2);
    // Each picker button writes into the field of the colour box declared right after it.
    colours.Row()
        .Button(kBgColourButton, tr("BG Color"))
        .Click([this] { PickColourInto(fields.SolidBgColor); })
        .Edit(1318, tr(""), f.SolidBgColor, kColourEdit)
        .Button(kLightColourButton, tr("LightColor"))
        .Click([this] { PickColourInto(fields.SolidLightColor); })
        .Edit(1321, tr(""), f.SolidLightColor, kColourEdit)
        .Span(kRowEnd);
    colours.Row()
        .Button(kDarkColourButton, tr("Dark Color"))
        .Click([this] { PickColourInto(fields.SolidDarkColor); })
        .Edit(1322, tr(""), f.SolidDarkColor, kColourEdit)
        .Edit(1326, tr("Bevel Size"), f.SolidBevelSize)
        .Span(kRowEnd);

    // Right: switches, the taskbar name and the remove list.
    NextColumn();
    auto& switches = Area();
    switches.Row()
        .Check(1187, tr("Always On Top"), f.AlwaysOnTop)
        .Check(1188, tr("Start Hidden"), f.StartHidden);
    switches.Row()
        .Check(1311, tr("No Create At Startup"), f.NoCreateAtStartup)
        .Check(1202, tr("Focus On Enter"), f.FocusOnEnter);
    switches.Row()
        .Check(1201, tr("Load In Box"), f.LoadInBox)
        .Check(1189, tr("True Transparency"), f.TransparencyMode);
    switches.Row()
        .Check(1196, tr("Update Intervall"), f.UpdateIntervall)
        .Check(1203, tr("Show Tooltip"), f.ShowTooltip);
    switches.Row()
        .Check(1356, tr("Tasks Grouping"), f.UseGrouping)
        .Check(1358, tr("No Minimize On Click"), f.NoMinimizeOnClick);
    // These two checks switch the Icon Settings and Font Settings tabs rather than controls on
    // this page.
    switches.Row()
        .Check(1190, tr("Show Icon"), f.ShowIcon)
        .Click([this] { ShowIconClicked(); })
        .Check(1191, tr("Show Text"), f.ShowText)
        .Click([this] { ShowTextClicked(); });

    auto& special = Group(tr("Very Special:"));
    special.Row().Edit(1310, tr("TaskbarName*"), f.TaskbarName).Span(kWholeRow - 1);
    special.Row()
        .Note(tr("*Note: The name is only important if you want to set more then ONE\n"
                 "Taskbar, otherwise keep this empty\n"
                 "Example: A Bottom Bar only with Fonts and a Side Bar with Icons."))
        .Span(kWholeRow);

    // The window and class names are not output as keys of their own. They feed the line that the
    // Add button appends to the multi-line list.
    auto& remove = Group(tr("*Taskbar Remove"));
    remove.Row().Edit(1216, tr("Window Name"), f.RemoveWindowName).Span(kWholeRow - 1);
    remove.Row().Edit(1217, tr("Class Name"), f.RemoveClassName).Span(kWholeRow - 1);
    remove.Row().MultiEdit(1214, tr(""), f.RemoveLines).Span(kWholeRow);
    // Appends one line built from the taskbar name, window name and class name; see AddRemoveLine.
    remove.Row()
        .Button(1215, tr("Add More TaskbarRemove"))
        .Click([this] { AddRemoveLine(); })
        .Span(kWholeRow);
}

void CTaskMainPage::OpenPage() {
    // Boxes wide enough for their usual text; the remove list shows a few lines and scrolls, so
    // the page fits its tab.
    auto& f = fields;
    // Width and Max Button Width can hold the $resolutionx$ variable, so that text is their sample
    // width.
    ShowWhole({&f.Width, &f.MaxButtonWidth}, "$resolutionx$");
    ShowWhole({&f.LeftBorder, &f.RightBorder, &f.TopBorder, &f.BottomBorder, &f.ButtonXSpacing,
               &f.ButtonYSpacing, &f.MaxLines, &f.MinButtonHeight},
              "0000");
    ShowWhole({&f.HueColor, &f.SolidBgColor, &f.SolidLightColor, &f.SolidDarkColor}, "FFFFFF");
    // The edge boxes hold small numbers, so they are capped at the Image button's width to keep
    // the edge rows narrow.
    for (ControlRef edge :
         {&f.ImageLeftEdge, &f.ImageRightEdge, &f.ImageTopEdge, &f.ImageBottomEdge})
        Control(edge)->setMaximumWidth(Control(kImageButton)->sizeHint().width());
    // For example, with a line spacing of 16 pixels the box is 16 * 5 + 12 = 92 pixels high.
    Control(&f.RemoveLines)->setFixedHeight(fontMetrics().lineSpacing() * 5 + 12);

    // The controls are filled before the enabled states are set, because both Enable methods
    // decide from the field values.
    PutFields();
    EnableMinButtonEdits();
    EnableImageOrColourControls();
}

void CTaskMainPage::ShowWhole(std::initializer_list<ControlRef> boxes, const char* sample) {
    // The width is the sample's text advance in the page font plus 16 pixels of margin. For
    // "FFFFFF" this is the width of six letters plus 16.
    const int width = fontMetrics().horizontalAdvance(QString::fromLatin1(sample)) + 16;
    for (ControlRef box : boxes) Control(box)->setMinimumWidth(width);
}

// ReadControls runs first so fields.ShowIcon already holds the new check state when the tab is
// switched. Needs gives the reason shown for a disabled tab.
void CTaskMainPage::ShowIconClicked() {
    ReadControls();
    if (taskbarTabs_)
        taskbarTabs_->SetPageEnabled(iconPage_, fields.ShowIcon == 1 ? 1 : 0,
                                     Needs(fields.ShowIcon));
}

void CTaskMainPage::ShowTextClicked() {
    ReadControls();
    if (taskbarTabs_)
        taskbarTabs_->SetPageEnabled(fontPage_, fields.ShowText == 1 ? 1 : 0,
                                     Needs(fields.ShowText));
}

// The Min Button boxes follow Auto Lines, so the field is read from its control before they are
// enabled or disabled.
void CTaskMainPage::AutoLinesClicked() {
    ReadControls();
    EnableMinButtonEdits();
}

void CTaskMainPage::SolidColorsClicked() {
    ReadControls();
    EnableImageOrColourControls();
}

// Reading first makes the append see the current window name, class name, taskbar name and any
// hand edits to the list. PutFields then shows the grown list.
void CTaskMainPage::AddRemoveLine() {
    ReadControls();
    AddTaskbarRemoveLine(fields);
    PutFields();
}

void CTaskMainPage::EnableMinButtonEdits() {
    EnableControls({&fields.MinButtonWidth, &fields.MinButtonHeight}, fields.AutoLines == 1,
                   Needs(fields.AutoLines));
}

// The two groups take turns: exactly one of them is enabled for any value of UseSolidColors. Each
// group gets its own reason from Needs, and the image group's is built with false.
void CTaskMainPage::EnableImageOrColourControls() {
    auto& f = fields;
    const bool solid = f.UseSolidColors == 1;
    EnableControls({&f.Image, kImageButton, &f.ImageLeftEdge, &f.ImageRightEdge, &f.ImageTopEdge,
                    &f.ImageBottomEdge, &f.SaturationIntensity, &f.HueIntensity, &f.HueColor,
                    kHueColourButton},
                   !solid, Needs(f.UseSolidColors, false));
    EnableControls({&f.SolidBgColor, kBgColourButton, &f.SolidLightColor, kLightColourButton,
                    &f.SolidDarkColor, kDarkColourButton, &f.SolidBevelSize},
                   solid, Needs(f.UseSolidColors));
}

// Both handlers read the controls before switching tabs, so the tabs follow whatever the page
// controls hold at that moment.
void CTaskMainPage::DeriveStates() {
    ShowIconClicked();
    ShowTextClicked();
}
