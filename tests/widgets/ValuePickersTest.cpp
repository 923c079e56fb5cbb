/*
 * Tests the value pickers pages use: file filter conversion, the font and colour pickers wired to
 * a page's controls, face names, file pickers that remember a folder for each kind of file, and
 * CFontDialog itself. FontProbePage declares one font group whose two buttons call PickFontInto
 * and PickColourInto with its fields, and the tests find its controls by the ids it declares.
 * Dialogs are answered or cancelled from callbacks that run while the dialog is up, which look
 * into the dialog's child widgets by object name. The settings folder is the test run's own, so
 * remembered file folders are cleared first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "pages/CPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CFontDialog.h"
#include "widgets/ValuePickers.h"

namespace {

// Each filter becomes one "name (pattern)" entry per file kind, joined with ";;".
TEST(ValuePickersTest, FileFiltersConvertToQtForm) {
    EXPECT_EQ(QtFileFilter(kImageFilter),
              "BMP Windows Bitmap (*.bmp);;PNG Portable Network Graphics (*.png)");
    EXPECT_EQ(QtFileFilter(kCursorFilter), "Cursor (*.cur);;Animated Cursor (*.ani)");
    EXPECT_EQ(QtFileFilter(kSoundFilter),
              "WAV Sound Files (*.wav);;mp3 Sound Files (*.mp3);;midi Sound Files (*.mid)");
    EXPECT_EQ(QtFileFilter(kRcBoxFilter), "RC Files (*.rc);;Box Files (*.box)");
}

// These defaults are the page's starting values; the cancel test relies on the height staying
// "15".
struct FontProbeSettings {
    std::string Font = "Arial";
    std::string FontColor = "000000";
    int FontBold = 0;
    std::string FontHeight = "15";
    int FontItalic = 0;
    int FontUnderline = 0;
};

// A page with one font group, declared as the pages that have one do.
class FontProbePage : public CPage {
  public:
    FontProbePage() : CPage("FontProbePage", nullptr) {}
    // Ids used by the tests: 1 face, 2 the Font button, 3 colour, 4 height, 5 to 7 the three
    // checks, 8 the Font Color button.
    void DeclareControls() override {
        auto& f = fields;
        Group("Font")
            .Row()
            .Edit(1, "Face", f.Font)
            .Button(2, "Font")
            .Click([this] {
                // The font picker's result is expected in these six fields, in this order: face,
                // colour, bold, height, italic, underline.
                PickFontInto({fields.Font, fields.FontColor, fields.FontBold, fields.FontHeight,
                              fields.FontItalic, fields.FontUnderline});
            })
            .Row()
            .Edit(3, "Colour", f.FontColor, kColourEdit)
            .Edit(4, "Height", f.FontHeight)
            .Row()
            .Check(5, "Bold", f.FontBold)
            .Check(6, "Italic", f.FontItalic)
            .Check(7, "Underline", f.FontUnderline)
            .Row()
            .Button(8, "Font Color")
            .Click([this] { PickColourInto(fields.FontColor); });
    }
    FontProbeSettings fields;
};

class FontPickerTest : public ::testing::Test {
  protected:
    // The page is shown so that its controls can be clicked.
    void SetUp() override { page.show(); }
    FontProbePage page;
};

// Rules the cases pin down: the height keeps only the whole points (10.5 gives "10"), bold is 1
// only for weight 700, so 600 and 800 both give 0, and the colour is six lowercase hex digits.
TEST_F(FontPickerTest, ChoiceFillsTheSixFields) {
    struct Case {
        const char* name;
        double points;
        int weight;
        bool italic, underline;
        QColor colour;
        FontProbeSettings expected;
    };
    const Case cases[] = {
        {"bold, fraction dropped",
         10.5,
         700,
         true,
         true,
         Qt::red,
         {"DejaVu Sans", "ff0000", 1, "10", 1, 1}},
        {"semi-bold is not bold",
         11.5,
         600,
         false,
         false,
         QColor(0, 0, 255),
         {"DejaVu Sans", "0000ff", 0, "11", 0, 0}},
        {"extra-bold is not bold",
         12,
         800,
         false,
         true,
         Qt::black,
         {"DejaVu Sans", "000000", 0, "12", 0, 1}},
        {"regular",
         9,
         400,
         true,
         false,
         QColor(0x12, 0x34, 0x56),
         {"DejaVu Sans", "123456", 0, "9", 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font("DejaVu Sans");
        font.setPointSizeF(c.points);
        font.setWeight(QFont::Weight(c.weight));
        font.setItalic(c.italic);
        font.setUnderline(c.underline);
        // Answers the next font dialog with this font and colour; answer records whether a dialog
        // came and its class name.
        auto answer = gui::AnswerFont(font, c.colour);
        gui::Click(gui::Control(&page, 2));
        ASSERT_TRUE(answer->answered);
        EXPECT_EQ(answer->className, "CFontDialog");
        const FontProbeSettings& f = page.fields;
        EXPECT_EQ(f.Font, c.expected.Font);
        EXPECT_EQ(f.FontColor, c.expected.FontColor);
        EXPECT_EQ(f.FontBold, c.expected.FontBold);
        EXPECT_EQ(f.FontHeight, c.expected.FontHeight);
        EXPECT_EQ(f.FontItalic, c.expected.FontItalic);
        EXPECT_EQ(f.FontUnderline, c.expected.FontUnderline);
        // The controls are refreshed too, not only the fields.
        EXPECT_EQ(gui::Control<QLineEdit>(&page, 4)->text(),
                  QString::fromStdString(c.expected.FontHeight));
        EXPECT_EQ(gui::Control<QCheckBox>(&page, 5)->isChecked(), c.expected.FontBold == 1);
    }
}

TEST_F(FontPickerTest, CancelKeepsTheFieldsAndWhatWasTyped) {
    // The face is typed, not put into the fields, so the test also shows that what was typed
    // survives a cancel.
    gui::Retype(gui::Control(&page, 1), "Typed Face");
    auto cancel = gui::CancelNextDialog();
    gui::Click(gui::Control(&page, 2));
    ASSERT_TRUE(cancel->answered);
    EXPECT_EQ(page.fields.Font, "Typed Face");
    EXPECT_EQ(gui::Control<QLineEdit>(&page, 1)->text(), "Typed Face");
    EXPECT_EQ(page.fields.FontHeight, "15");
}

TEST_F(FontPickerTest, OpensAtTheGroupsFontAndOkAloneKeepsIt) {
    // An installed face is chosen in the list; one that is not installed stays offered as it is.
    const FontProbeSettings cases[] = {
        {"DejaVu Sans", "FF0000", 1, "12", 1, 1},
        {"DejaVu Serif", "12AB9F", 0, "9", 0, 0},
        {"No Such Face", "0000FF", 1, "15", 0, 1},
    };
    for (const FontProbeSettings& c : cases) {
        SCOPED_TRACE(c.Font);
        page.fields = c;
        // PutFields pushes the fields into the controls, from which the dialog takes its starting
        // font and colour.
        page.PutFields();
        QFont opened;
        QColor colour;
        auto answer = gui::AnswerNextDialog([&](QWidget* dialog) {
            opened = dialog->property("currentFont").value<QFont>();
            colour = dialog->property("currentColor").value<QColor>();
            auto* ok = gui::Control<QPushButton>(dialog, 1);
            EXPECT_TRUE(ok->isEnabled());
            EXPECT_EQ(dialog->findChild<QLineEdit*>("family")->text().toStdString(), c.Font);
            gui::Click(ok);
        });
        gui::Click(gui::Control(&page, 2));
        ASSERT_TRUE(answer->answered);
        EXPECT_EQ(opened.family().toStdString(), c.Font);
        // QString::number drops a zero fraction, so 12.0 is "12" and compares equal to the height
        // field.
        EXPECT_EQ(QString::number(opened.pointSizeF()).toStdString(), c.FontHeight);
        EXPECT_EQ(opened.weight() == QFont::Bold, c.FontBold == 1);
        EXPECT_EQ(opened.italic(), c.FontItalic == 1);
        EXPECT_EQ(opened.underline(), c.FontUnderline == 1);
        // RgbHex is lowercase, so "12AB9F" is compared as "12ab9f".
        EXPECT_EQ(RgbHex(colour), QString::fromStdString(c.FontColor).toLower().toStdString());
        // OK alone rewrites nothing: even the capitalised colour "FF0000" reads back unchanged.
        page.ReadControls();
        const FontProbeSettings& f = page.fields;
        EXPECT_EQ(f.Font, c.Font);
        EXPECT_EQ(f.FontColor, c.FontColor);
        EXPECT_EQ(f.FontBold, c.FontBold);
        EXPECT_EQ(f.FontHeight, c.FontHeight);
        EXPECT_EQ(f.FontItalic, c.FontItalic);
        EXPECT_EQ(f.FontUnderline, c.FontUnderline);
    }
}

TEST_F(FontPickerTest, ColourDialogOpensAtTheColourInTheBox) {
    const struct {
        const char* box;
        QColor opened;
    } cases[] = {
        {"FF0000", QColor(255, 0, 0)},
        {"12ab9f", QColor(0x12, 0xab, 0x9f)},  // the box shows it in capitals
        {"00FF", Qt::black},                   // no colour: black
        {"", Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        gui::Retype(gui::Control(&page, 3), c.box);
        QColor opened;
        auto answer = gui::AnswerNextDialog([&](QWidget* dialog) {
            opened = qobject_cast<QColorDialog*>(dialog)->currentColor();
            // Rejected, so the colour field is left as typed for the next case.
            static_cast<QDialog*>(dialog)->reject();
        });
        gui::Click(gui::Control(&page, 8));
        ASSERT_TRUE(answer->answered);
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(FontPickerTest, UserPicksFamilyStyleFractionalSizeEffectsAndColour) {
    // With the face edit emptied the dialog opens with no family, no size and OK disabled.
    gui::Retype(gui::Control(&page, 1), "");  // no face: the dialog opens with nothing chosen
    QFont shown;
    auto answer = gui::AnswerNextDialog([&shown](QWidget* dialog) {
        auto* ok = gui::Control<QPushButton>(dialog, 1);
        auto* families = dialog->findChild<QListWidget*>("families");
        auto* styles = dialog->findChild<QListWidget*>("styles");
        auto* size = dialog->findChild<QComboBox*>("size");
        // Nothing is chosen when the dialog opens.
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(families->currentRow(), -1);
        EXPECT_EQ(size->currentText(), "");

        gui::Type(dialog->findChild<QLineEdit*>("family"), "DejaVu Sans");
        EXPECT_EQ(families->currentItem()->text(), "DejaVu Sans");
        // The family's regular face is upright, whatever its style is called.
        EXPECT_FALSE(dialog->property("currentFont").value<QFont>().italic());
        EXPECT_EQ(dialog->property("currentFont").value<QFont>().weight(), QFont::Normal);

        // Exactly one style must be named "Bold"; clicking it makes the chosen font bold, which
        // gives 1 below.
        const auto bold = styles->findItems("Bold", Qt::MatchExactly);
        EXPECT_EQ(bold.size(), 1);
        if (bold.size() == 1)
            QTest::mouseClick(styles->viewport(), Qt::LeftButton, Qt::NoModifier,
                              styles->visualItemRect(bold.first()).center());
        // The dialog keeps 10.5, as shown is checked for, but the height field gets "10" since
        // fractions are dropped.
        gui::Retype(size->lineEdit(), "10.5");
        gui::Click(dialog->findChild<QCheckBox*>("underline"));
        gui::ChooseByKeyboard(dialog->findChild<QComboBox*>("colour"), "Red");
        shown = dialog->property("currentFont").value<QFont>();
        gui::Click(ok);
    });
    gui::Click(gui::Control(&page, 2));
    ASSERT_TRUE(answer->answered);
    EXPECT_EQ(shown.pointSizeF(), 10.5);
    const FontProbeSettings& f = page.fields;
    EXPECT_EQ(f.Font, "DejaVu Sans");
    EXPECT_EQ(f.FontColor, "ff0000");
    EXPECT_EQ(f.FontBold, 1);
    EXPECT_EQ(f.FontHeight, "10");
    EXPECT_EQ(f.FontItalic, 0);
    EXPECT_EQ(f.FontUnderline, 1);
}

TEST(ValuePickersTest, FaceNameLeavesOutTheSourceOfATwiceInstalledFamily) {
    QFont font;
    // A bracketed suffix after the family is left out of the face name; a family without one is
    // returned whole.
    font.setFamily("C059 [urw]");
    EXPECT_EQ(FaceName(font), "C059");
    font.setFamily("DejaVu Sans");
    EXPECT_EQ(FaceName(font), "DejaVu Sans");
}

TEST(ValuePickersTest, FilePickerStartsWhereTheFieldOrTheLastFileOfItsKindIs) {
    // The tests' settings are their own, never the user's.
    ASSERT_TRUE(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                    .startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    // Both kinds start with nothing remembered, whatever an earlier test picked.
    for (const char* filter : {kImageFilter, kCursorFilter}) RememberFolderFor(filter, {});
    QTemporaryDir images, other;
    // The files are created so pickers that need an existing file can accept them.
    for (const QString& path : {images.filePath("sky.png"), other.filePath("sea.png")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Opens the picker for the field's value; the folder it starts in and the name it selects.
    struct Opened {
        QString folder, name;
    };
    // An empty answer cancels the dialog; otherwise the given file is accepted.
    const auto open = [](const char* filter, const QString& current, const QString& answer) {
        Opened opened;
        auto seen = gui::AnswerNextDialog([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            opened.folder = files->directory().absolutePath();
            opened.name = files->findChild<QLineEdit*>("fileNameEdit")->text();
            if (answer.isEmpty())
                files->reject();
            else
                gui::AcceptFile(dialog, answer);
        });
        PickFile(nullptr, filter, FileMust::Exist, FileResult::NameOnly, current);
        EXPECT_TRUE(seen->answered);
        return opened;
    };
    const QString here = QDir::currentPath();
    const QString imagesDir = QDir(images.path()).absolutePath();
    const QString otherDir = QDir(other.path()).absolutePath();

    // Nothing is remembered yet, so the picker starts in the current directory; accepting sky.png
    // makes its folder the one remembered for images.
    Opened first = open(kImageFilter, "", images.filePath("sky.png"));
    EXPECT_EQ(first.folder, here);  // nothing remembered yet
    EXPECT_EQ(LastFolderFor(kImageFilter), imagesDir);

    const struct {
        const char* name;
        const char* filter;
        QString current;
        QString folder, selected;
    } cases[] = {
        {"the last image's folder, its file selected", kImageFilter, "sky.png", imagesDir,
         "sky.png"},
        {"a name not in that folder", kImageFilter, "gone.png", imagesDir, ""},
        {"a path in the field wins", kImageFilter, other.filePath("sea.png"), otherDir, "sea.png"},
        {"a path whose folder is gone: the same name in the last folder", kImageFilter,
         "/no/such/folder/sky.png", imagesDir, "sky.png"},
        {"another kind remembers its own", kCursorFilter, "", here, ""},
    };
    // Each case cancels, so none of them changes what is remembered; the cursor kind, never
    // picked, still starts in the current directory.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Opened opened = open(c.filter, c.current, {});
        EXPECT_EQ(opened.folder, c.folder);
        EXPECT_EQ(opened.name, c.selected);
    }
    // Cancelled picks leave the memory alone.
    EXPECT_EQ(LastFolderFor(kImageFilter), imagesDir);
    EXPECT_EQ(LastFolderFor(kCursorFilter), "");
}

TEST(FontDialogTest, ListsTheFamiliesOnlyWhenShown) {
    CFontDialog dialog;
    auto* families = dialog.findChild<QListWidget*>("families");
    // Nothing is listed before the dialog is shown.
    EXPECT_EQ(families->count(), 0);
    dialog.show();
    EXPECT_GT(families->count(), 0);
    EXPECT_FALSE(families->findItems("DejaVu Sans", Qt::MatchExactly).isEmpty());
}

TEST(FontDialogTest, TypingAFamilyKeepsWhatIsTypedWhereverTheFocusIs) {
    // With the URW fonts installed, "D050000L" and "DejaVu Math TeX Gyre" come before "DejaVu
    // Sans"; "DejaVu Serif" comes after "DejaVu Sans" with any font set.
    CFontDialog dialog;
    dialog.show();
    auto* family = dialog.findChild<QLineEdit*>("family");
    auto* families = dialog.findChild<QListWidget*>("families");
    auto* size = dialog.findChild<QComboBox*>("size");
    const struct {
        const char* typed;
        const char* family;
    } cases[] = {
        {"DejaVu Sans", "DejaVu Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"dejavu sans mono", "DejaVu Sans Mono"},
    };
    for (const auto& c : cases) {
        for (bool focused : {true, false}) {
            SCOPED_TRACE(std::string(c.typed) + (focused ? ", focused" : ", focus elsewhere"));
            // The edit is cleared before each run, so each typed name starts from nothing.
            family->clear();
            // Keys reach the box without it having the focus, as when the window is not active.
            if (focused)
                family->setFocus();
            else
                size->setFocus();
            // keyClicks sends the keys to the family edit itself, whichever widget has the focus.
            QTest::keyClicks(family, c.typed);
            EXPECT_EQ(family->text().toStdString(), c.typed);
            ASSERT_NE(families->currentItem(), nullptr);
            // Matching ignores case: "dejavu sans mono" selects "DejaVu Sans Mono" while the edit
            // keeps the lower case typed.
            EXPECT_EQ(families->currentItem()->text().toStdString(), c.family);
            EXPECT_EQ(dialog.currentFont().family().toStdString(), c.family);
        }
    }

    // A family chosen in the list is shown in the box.
    const auto serif = families->findItems("DejaVu Serif", Qt::MatchExactly);
    ASSERT_EQ(serif.size(), 1);
    QTest::mouseClick(families->viewport(), Qt::LeftButton, Qt::NoModifier,
                      families->visualItemRect(serif.first()).center());
    EXPECT_EQ(family->text(), "DejaVu Serif");
}

TEST(FontDialogTest, OkIsOfferedOnlyForAnInstalledFamilyAndASizeAndReturnsWhatTheBoxesShow) {
    CFontDialog dialog;
    dialog.show();
    auto* ok = gui::Control<QPushButton>(&dialog, 1);
    auto* family = dialog.findChild<QLineEdit*>("family");
    auto* size = dialog.findChild<QComboBox*>("size")->lineEdit();
    const struct {
        QWidget* box;
        const char* typed;
        bool offered;
    } steps[] = {
        {family, "DejaVu Sans", true},
        {size, "12", true},
        {family, "No Such Family", false},
        {family, "DejaVu", false},
        {family, "", false},
        {family, "dejavu serif", true},
        {size, "", false},
        {size, "0", false},
        {size, "10.5", true},
    };
    // Trace: OK needs an exactly installed family, case aside, so "DejaVu" and "No Such Family"
    // turn it off while "dejavu serif" turns it on; an empty size or "0" turns it off, and "10.5"
    // back on.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        gui::Retype(step.box, step.typed);
        EXPECT_EQ(ok->isEnabled(), step.offered);
    }
    gui::Click(ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The accepted font is what the boxes show: the listed family's own spelling and the
    // fractional size.
    EXPECT_EQ(dialog.currentFont().family(), "DejaVu Serif");
    EXPECT_EQ(dialog.currentFont().pointSizeF(), 10.5);
}

}  // namespace
