/*
 * Checks the label Animation page through LabelPagesFixture: edit limits and typing filters,
 * captions and notes, and the Animation Settings lines the window writes. The fixture supplies the
 * window and its Show, Text, Has, Groups, Texts and NotEnabled helpers, while At looks controls up
 * on this page. One test toggles boxes on the main page to show that Ghosted Image drops the hover
 * lines and Use Alpha Map drops every frame line.
 */
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <limits>

#include "pages/label/CLabelAnimationPage.h"
#include "tests/pages/label/LabelPagesFixture.h"

namespace {

// The hover animation controls, which Ghosted Image on the main page disables together.
const std::vector<int> kHoverControls = {1021, 1022, 1027, 1028, 1029, 1026};
const std::string kComment = "; ----------------Animation Settings----------------\r\n";

class LabelAnimationPageTest : public LabelPagesFixture {
  protected:
    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }

    // Initialised from the fixture's window, which exists before this member because base classes
    // are built first.
    CLabelAnimationPage* page = window.Page<CLabelAnimationPage>();
};

TEST_F(LabelAnimationPageTest, EditsTakeTheirLimitsAndTheNotesStandAsWritten) {
    EXPECT_EQ(page->objectName(), "CLabelAnimationPage");
    EXPECT_EQ(Groups(page), QStringList({"Required Settings For Animation"}));
    // digits marks edits that keep only digits when typed into; centred checks the horizontal
    // centre flag.
    struct EditCase {
        int id;
        const char* caption;
        int maxLength;
        bool digits;
        bool centred;
    };
    const EditCase edits[] = {
        {1019, "Frame Count", 3, true, true},
        {1020, "Frame Delay", 2, false, false},
        {1018, "Frame Height", 3, false, true},
        {1014, "FrameLoops", 2, true, true},
        {1017, "Frame Width", 3, false, true},
        {1029, "Hover Frame Count", 3, true, true},
        {1028, "Hover Frame Height", 3, false, true},
        {1026, "HoverFrameLoops", 2, true, true},
        {1027, "Hover Frame Width", 3, false, true},
        {1015, "", std::numeric_limits<int>::max(), false, false},
        {1021, "", std::numeric_limits<int>::max(), false, false},
    };
    Show<CLabelAnimationPage>();
    for (const EditCase& e : edits) {
        SCOPED_TRACE(e.id);
        auto* edit = At<QLineEdit>(e.id);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isEnabled());
        // A box without a caption takes its name from beside it (tests/app/WindowLayoutTest).
        if (*e.caption) EXPECT_EQ(edit->accessibleName(), e.caption);
        EXPECT_EQ(edit->maxLength(), e.maxLength);
        EXPECT_EQ(edit->alignment().testFlag(Qt::AlignHCenter), e.centred);
        // "7x12345" tests both rules at once: a digit filter drops the x, then the length limit
        // trims; max 2 with digits gives "71", max 3 without gives "7x1".
        gui::Type(edit, "7x12345");
        const QString typed = e.digits ? "712345" : "7x12345";
        EXPECT_EQ(edit->text(), typed.left(e.maxLength));
    }
    EXPECT_EQ(ShownText(At<QPushButton>(1016)->text()), "Frame Image");
    EXPECT_EQ(ShownText(At<QPushButton>(1022)->text()), "Hover Frames Image");
    // Captions keep their trailing blanks.
    const QStringList texts = Texts(page);
    for (const char* caption : {"Frame Count ", "Frame Delay ", "Frame Width ",
                                "Hover Frame Count ", "Hover Frame Width "})
        EXPECT_TRUE(texts.contains(caption)) << caption;
    for (const char* note :
         {"Important:\nFor an Animation, you also HAVE to set an \"Normal Image\", otherwise it "
          "could crash, or do not work",
          "Attention: Special Format!\nThe Hover Image MUST contain all animation frames (all "
          "same width and height) in a row (left to right).",
          "This (Hover)FrameCount*(Hover)FrameWidth must be indentical to the "
          "(label-name)HoverFrames file width. In any other case your animation will look kinda "
          "weird.\nExample:\nA animation frames file with 5 frames with a size of 32x32 must "
          "have the size 160x32."})
        EXPECT_TRUE(texts.contains(note)) << note;
}

TEST_F(LabelAnimationPageTest, GhostedImageTakesTheHoverAnimationAndAlphaMapTheWholeSection) {
    CLabelMainPage* main = window.Page<CLabelMainPage>();
    Show<CLabelAnimationPage>();
    gui::Type(At(1015), "walk.bmp");
    gui::Type(At(1029), "4");
    gui::Type(At(1026), "3");
    gui::Type(At(1014), "2");
    gui::Type(At(1020), "50");
    // Hover lines in the order they are written; empty quotes stand for boxes left blank.
    const std::string hover =
        "LabelHoverImageFrame \"\"\r\nLabelHoverFrameCount \"4\"\r\nLabelHoverFrameHeight "
        "\"\"\r\nLabelHoverFrameWidth \"\"\r\nLabelHoverFrameLoops \"3\"\r\n";
    const std::string frames =
        kComment +
        "LabelImageFrame \"walk.bmp\"\r\nLabelFrameCount \"\"\r\nLabelFrameHeight \"\"\r\n"
        "LabelFrameWidth \"\"\r\n";
    // The section ends with blank lines, so ends_with pins the whole tail of the label text.
    const std::string tail = "LabelFrameLoops \"2\"\r\nLabelFrameDeley \"50\"\r\n\r\n\r\n\r\n\r\n";
    EXPECT_TRUE(Text().ends_with(frames + hover + tail));

    Show<CLabelMainPage>();
    Toggle(gui::Control(main, 1036));  // Ghosted Image
    EXPECT_EQ(NotEnabled(page, kHoverControls, false), std::vector<int>());
    EXPECT_EQ(NotEnabled(page, {1015, 1016, 1017, 1018, 1019, 1014, 1020}, true),
              std::vector<int>());
    EXPECT_TRUE(Text().ends_with(frames + tail));
    Toggle(gui::Control(main, 1036));
    EXPECT_EQ(NotEnabled(page, kHoverControls, true), std::vector<int>());
    EXPECT_TRUE(Text().ends_with(frames + hover + tail));

    Toggle(gui::Control(main, 1066));  // Use Alpha Map
    // Use Alpha Map removes every line containing "Frame", not only the hover ones.
    EXPECT_EQ(Text().find("Frame"), std::string::npos);
}

TEST_F(LabelAnimationPageTest, ImageButtonsTakeTheNameWithoutTheFolder) {
    Show<CLabelAnimationPage>();
    // Each entry gives the button, the edit it fills, the picked file and the field expected to
    // hold only the file name.
    ExpectImageButtons<LabelAnimationSettings>(
        page, page->fields,
        {
            {1016, 1015, "walk.bmp", &LabelAnimationSettings::ImageFrame},
            {1022, 1021, "run.png", &LabelAnimationSettings::HoverImageFrame},
        });
    EXPECT_TRUE(Has(kComment + "LabelImageFrame \"walk.bmp\"\r\n"));
    EXPECT_TRUE(Has("LabelHoverImageFrame \"run.png\"\r\n"));
}

}  // namespace
