/*
 * Lays out the label's normal animation and hover animation fields side by side, with notes on the
 * format the hover frame strip needs. OpenPage narrows the numeric boxes before putting the fields
 * in. HoverControls names the hover side's controls; LinkPages hands them to the Main Settings
 * page, which switches them.
 */
#include "pages/label/CLabelAnimationPage.h"

namespace {
// The hover frames' picker, which the Main Settings page greys with the hover boxes.
constexpr int kHoverFramesButton = 1022;

// kSize allows three characters, kCount and kLoops allow digits only, and the delay box allows two
// characters and is not centred.
constexpr EditStyle kSize{.maxLength = 3, .center = true};
constexpr EditStyle kCount{.maxLength = 3, .digits = true, .center = true};
constexpr EditStyle kLoops{.maxLength = 2, .digits = true, .center = true};
constexpr EditStyle kDelay{.maxLength = 2};
}  // namespace

// The page edits the LabelAnimationSettings it is given in place; the roster passes the form's
// labelAnimation member.
CLabelAnimationPage::CLabelAnimationPage(LabelAnimationSettings& fields, QWidget* parent)
    : CPage("CLabelAnimationPage", parent), fields(fields) {}

// One line per grid row, as the page shows it: the normal animation on the left, the hover
// animation on the right.
// clang-format off
void CLabelAnimationPage::DeclareControls() {
    auto& f = fields;
    Header().Row().Note(tr("Important:\nFor an Animation, you also HAVE to set an \"Normal Image\", "
                        "otherwise it could crash, or do not work")).Span(8);

    // The hover frames picker has no field, so it is declared with kHoverFramesButton for
    // HoverControls to name it by id.
    Group(tr("Required Settings For Animation"))
        .Row().Button(1016, tr("Frame Image")).Click([this] { PickFileInto(fields.ImageFrame, kImageFilter); })
              .Edit(1015, {}, f.ImageFrame)
              .Button(kHoverFramesButton, tr("Hover Frames Image"))
              .Click([this] { PickFileInto(fields.HoverImageFrame, kImageFilter); })
              .Edit(1021, {}, f.HoverImageFrame)
        .Row().Edit(1017, tr("Frame Width "), f.FrameWidth, kSize)
              .Edit(1027, tr("Hover Frame Width "), f.HoverFrameWidth, kSize)
        .Row().Edit(1018, tr("Frame Height"), f.FrameHeight, kSize)
              .Edit(1028, tr("Hover Frame Height"), f.HoverFrameHeight, kSize)
        .Row().Edit(1019, tr("Frame Count "), f.FrameCount, kCount)
              .Edit(1029, tr("Hover Frame Count "), f.HoverFrameCount, kCount)
        .ColumnStretch(5, 0);

    Area()
        .Row().Edit(1014, tr("FrameLoops"), f.FrameLoops, kLoops)
              .Edit(1026, tr("HoverFrameLoops"), f.HoverFrameLoops, kLoops)
        .Row().Edit(1020, tr("Frame Delay "), f.FrameDeley, kDelay);

    Area()
        .Row().Note(tr("Attention: Special Format!\nThe Hover Image MUST contain all animation frames "
                    "(all same width and height) in a row (left to right).")).Span(8)
        .Row().Note(tr("This (Hover)FrameCount*(Hover)FrameWidth must be indentical to the "
                    "(label-name)HoverFrames file width. In any other case your animation will "
                    "look kinda weird.\nExample:\nA animation frames file with 5 frames with a "
                    "size of 32x32 must have the size 160x32.")).Span(8);
}
// clang-format on

void CLabelAnimationPage::OpenPage() {
    // Sizes, counts and loops hold a few digits; the file names take the room.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16;
    // All nine numeric boxes share one maximum width, measured as five zeros in the page's font
    // plus 16 pixels.
    auto& f = fields;
    for (ControlRef box :
         {&f.FrameWidth, &f.FrameHeight, &f.FrameCount, &f.HoverFrameWidth, &f.HoverFrameHeight,
          &f.HoverFrameCount, &f.FrameLoops, &f.HoverFrameLoops, &f.FrameDeley})
        Control(box)->setMaximumWidth(width);
    // The fields are put in after the widths are set, so the controls open with the form's values.
    PutFields();
}

// Six refs: the hover image edit, its picker by id, and the hover width, height, count and loops.
std::vector<ControlRef> CLabelAnimationPage::HoverControls() {
    auto& f = fields;
    return {&f.HoverImageFrame,  kHoverFramesButton, &f.HoverFrameWidth,
            &f.HoverFrameHeight, &f.HoverFrameCount, &f.HoverFrameLoops};
}
