/*
 * Checks CPage, the base of the settings pages, through a probe page. The probe declares one
 * control of each kind, each bound by address to a field of ProbeSettings. PutFields copies the
 * fields into the widgets, and only ReadControls copies what the widgets hold back into the
 * fields. Widgets are made lazily: on show, on a Control(id) request, or on BuildControls.
 * ReadControls on a page without widgets applies the same rules to the fields as its widgets
 * would. These rules cover line breaks, control characters, length limits, letter case and list
 * matching.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <array>

#include "pages/CPage.h"
#include "tests/support/GuiTest.h"

namespace {

// The defaults are chosen to exercise matching: Mode "none" differs in case from the item "None",
// and Key "ctrl" is the beginning of two items of the sorted list.
struct ProbeSettings {
    int Flag = 1;
    std::string Name = "Label";
    std::string Colour;
    std::string Number = "255";
    std::string Lines;
    std::string Mode = "none";
    std::string Align;
    std::string Key = "ctrl";
};

// A page that declares one control of every kind, the way real pages do.
class ProbePage : public CPage {
  public:
    ProbePage() : CPage("ProbePage", nullptr) {}
    // Declares ids 10 to 20, eleven controls in all. The two radio buttons and the button have no
    // field. The options under test are: 11 right-aligned; 12 the colour style (capitals, six
    // units); 14 limited to three digits; 18 a drop list whose items are sorted.
    void DeclareControls() override {
        // The controls are bound to these fields by address, which is how Control(&fields.X) later
        // finds them.
        auto& f = fields;
        Group("Probe")
            .Row()
            .Check(10, "Flag", f.Flag)
            .Click([this] { ++clicks; })
            .Row()
            .Edit(11, "Name", f.Name, {.right = true})
            .Row()
            .Edit(12, "Colour", f.Colour, kColourEdit)
            .Button(13, "Pick")
            .Click([this] { ++clicks; })
            .Row()
            .Edit(14, "Number", f.Number, {.maxLength = 3, .digits = true})
            .Row()
            .MultiEdit(15, "Lines", f.Lines)
            .Row()
            .DropList(16, "Mode", f.Mode, {{"None", "Random", "Border"}})
            .Activated([this] { ++activations; })
            .Row()
            .Combo(17, "Align", f.Align, {{"left", "right", "center"}})
            .Row()
            .DropList(18, "Key", f.Key, {{"shift", ".none", "ctrl+shift", "ctrl"}, true})
            .Row()
            .Radio(19, "One")
            .Radio(20, "Two");
    }
    ProbeSettings fields;
    // Raised only by the handlers, so the counts tell whether the user or the program changed a
    // control.
    int clicks = 0;
    int activations = 0;
};

class PageBaseTest : public ::testing::Test {
  protected:
    // Showing the page builds its widgets, which every test of this fixture relies on.
    void SetUp() override {
        page.resize(500, 600);
        page.show();
    }
    // Looks up control id through gui::Control, as widget type T.
    template <class T>
    T* At(int id) {
        return gui::Control<T>(&page, id);
    }
    ProbePage page;
};

TEST_F(PageBaseTest, EveryDeclaredControlHasItsNumberAndKind) {
    EXPECT_EQ(page.objectName(), "ProbePage");
    EXPECT_NE(At<QCheckBox>(10), nullptr);
    EXPECT_NE(At<QLineEdit>(11), nullptr);
    EXPECT_NE(At<QPushButton>(13), nullptr);
    EXPECT_NE(At<QPlainTextEdit>(15), nullptr);
    EXPECT_NE(At<QRadioButton>(19), nullptr);
    ASSERT_NE(At<QComboBox>(16), nullptr);
    // DropList makes a fixed combo box, Combo makes an editable one, and a declared Button is not
    // an auto-default button.
    EXPECT_FALSE(At<QComboBox>(16)->isEditable());
    EXPECT_TRUE(At<QComboBox>(17)->isEditable());
    EXPECT_FALSE(At<QPushButton>(13)->autoDefault());
    EXPECT_EQ(At<QLineEdit>(11)->accessibleName(), "Name");
}

// Handlers name a control by its field: the control bound to that field and no other, and none
// for a field the page does not bind (another struct's, say).
TEST_F(PageBaseTest, AControlIsFoundByTheFieldItIsBoundTo) {
    EXPECT_EQ(page.Control(&page.fields.Flag), At<QCheckBox>(10));
    EXPECT_EQ(page.Control(&page.fields.Key), At<QComboBox>(18));
    ProbeSettings other;
    // The address of a field the page never bound finds no control and gives id 0.
    EXPECT_EQ(page.Control(&other.Name), nullptr);
    EXPECT_EQ(page.IdOf(&other.Name), 0);
    // Turning off the control bound to Colour leaves the Pick button on the same row untouched.
    // The reason is kept under the control's id and returned by WhyOff.
    page.EnableControl(&page.fields.Colour, false, "needs Flag");
    EXPECT_FALSE(At<QLineEdit>(12)->isEnabled());
    EXPECT_TRUE(At<QPushButton>(13)->isEnabled());
    EXPECT_EQ(page.WhyOff(12), "needs Flag");
}

TEST_F(PageBaseTest, PuttingFieldsShowsThemAndReadingTakesThemBack) {
    EXPECT_TRUE(At<QCheckBox>(10)->isChecked());
    EXPECT_EQ(At<QLineEdit>(11)->text(), "Label");
    gui::Retype(At<QLineEdit>(11), "clock");
    gui::Click(At<QCheckBox>(10));
    EXPECT_EQ(page.fields.Name, "Label");  // fields change only when the page reads its controls
    page.ReadControls();
    EXPECT_EQ(page.fields.Name, "clock");
    // The click turned Flag from its default 1 to 0, seen only once ReadControls has run.
    EXPECT_EQ(page.fields.Flag, 0);
}

TEST_F(PageBaseTest, ComboRuleMatchesTheFirstItemByItsBeginningIgnoringCase) {
    struct Case {
        int id;
        std::string field;
        int index;
        QString shown;
        std::string readBack;
    };
    // The field is matched against the items by its beginning, ignoring case, and the first match
    // wins. "B" selects index 2, "Border", and ReadControls then stores the item's text, not the
    // field's.
    const Case cases[] = {
        {16, "none", 0, "None", "None"},  // a default in other letters reads back as the item
        {16, "B", 2, "Border", "Border"},
        {16, "Wave", -1, "", ""},  // a drop-down list shows nothing for no match
        {16, "", -1, "", ""},
        {17, "RI", 1, "right", "right"},
        {17, "middle", -1, "middle", "middle"},  // an editable box shows the text itself
        {17, "", -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        (c.id == 16 ? page.fields.Mode : page.fields.Align) = c.field;
        page.PutFields();
        auto* combo = At<QComboBox>(c.id);
        EXPECT_EQ(combo->currentIndex(), c.index);
        EXPECT_EQ(combo->currentText(), c.shown);
        page.ReadControls();
        EXPECT_EQ(c.id == 16 ? page.fields.Mode : page.fields.Align, c.readBack);
    }
}

TEST_F(PageBaseTest, SortedListShowsItsItemsInAlphabeticalOrder) {
    auto* combo = At<QComboBox>(18);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    // The items are sorted for display. The default "ctrl" is the beginning of both "ctrl" and
    // "ctrl+shift", and after sorting "ctrl" comes first, so it is chosen.
    EXPECT_EQ(shown, QStringList({".none", "ctrl", "ctrl+shift", "shift"}));
    EXPECT_EQ(combo->currentText(), "ctrl");
}

TEST_F(PageBaseTest, EditStylesApplyToTypingButProgramTextOnlyWhereTheBoxAlwaysDoes) {
    // Typing is turned to capitals and stopped at six characters: "ab12cdef" gives "AB12CD".
    gui::Type(At<QLineEdit>(12), "ab12cdef");
    EXPECT_EQ(At<QLineEdit>(12)->text(), "AB12CD");  // capitals, six characters at most

    page.fields.Colour = "ff0000";
    // PutFields shows the colour in capitals but leaves the field alone. The field takes the
    // capitals only when ReadControls reads the box back.
    page.PutFields();
    EXPECT_EQ(At<QLineEdit>(12)->text(), "FF0000");
    EXPECT_EQ(page.fields.Colour, "ff0000");
    page.ReadControls();
    EXPECT_EQ(page.fields.Colour, "FF0000");

    // Letters and '-' are refused, and the three-digit limit holds "123".
    gui::Retype(At<QLineEdit>(14), "1a2-b3");
    EXPECT_EQ(At<QLineEdit>(14)->text(), "123");  // digits only from the keyboard
    // After Backspace leaves "12", neither the AltGr key nor the composed "x" gets in; the
    // composed "7" does, giving "127".
    QTest::keyClick(At<QLineEdit>(14), Qt::Key_Backspace);
    QTest::keyClick(At<QLineEdit>(14), '@', Qt::ControlModifier | Qt::AltModifier);  // AltGr
    QInputMethodEvent composed;
    composed.setCommitString("x");
    QCoreApplication::sendEvent(At<QLineEdit>(14), &composed);
    EXPECT_EQ(At<QLineEdit>(14)->text(), "12");
    composed.setCommitString("7");
    QCoreApplication::sendEvent(At<QLineEdit>(14), &composed);
    EXPECT_EQ(At<QLineEdit>(14)->text(), "127");
    // The digits-only rule applies to input from the keyboard; text put by the program is shown as
    // given.
    page.fields.Number = "$x";
    page.PutFields();
    EXPECT_EQ(At<QLineEdit>(14)->text(), "$x");  // the program may put any text
}

TEST_F(PageBaseTest, OneLineEditNeverHoldsALineBreak) {
    // A paste keeps only the text before its first line break and goes in at the cursor: "X" +
    // "abc" + "Y".
    auto* edit = At<QLineEdit>(11);
    edit->setText("XY");
    edit->setCursorPosition(1);
    QGuiApplication::clipboard()->setText("abc\r\ndef");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "XabcY");

    // insert() is cut at the break as well, and so is text put by PutFields.
    edit->setText("");
    edit->insert("one\ntwo");
    EXPECT_EQ(edit->text(), "one");

    page.fields.Name = "first\r\nsecond";
    page.PutFields();
    EXPECT_EQ(edit->text(), "first");
}

TEST_F(PageBaseTest, OneLineBoxesCutAtAnyLineBreakAndDropControlCharacters) {
    // Builds a one-character QString from a single UTF-16 unit, for control and separator
    // characters.
    const auto ch = [](char16_t c) { return QString(QChar(c)); };
    const struct {
        const char* name;
        QString text;
        QString kept;
    } cases[] = {
        {"LF", "ab\ncd", "ab"},
        {"CR LF", "ab\r\ncd", "ab"},
        {"CR", "ab\rcd", "ab"},
        {"vertical tab (a word processor's soft line break)", "Clock\vFace", "Clock"},
        {"form feed", "ab\fcd", "ab"},
        {"next line", "ab" + ch(0x85) + "cd", "ab"},
        {"line separator", "ab" + ch(0x2028) + "cd", "ab"},
        {"paragraph separator", "ab" + ch(0x2029) + "cd", "ab"},
        {"NUL", "sky" + ch(0) + ".png", "sky.png"},
        {"other controls", "a" + ch(1) + "b" + ch(0x1b) + "c" + ch(0x7f) + "d" + ch(0x9b) + "e",
         "abcde"},
        {"controls before the break", "a" + ch(0) + "b\vc" + ch(1), "ab"},
        {"tab stays", "a\tb", "a\tb"},
    };
    auto* edit = At<QLineEdit>(11);
    auto* comboEdit = At<QComboBox>(17)->lineEdit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain edit and the editable combo's own line edit follow the same rules. The cursor
        // ends just past the kept text, at 1 plus its length.
        for (QLineEdit* box : {edit, comboEdit}) {
            box->setText("XY");
            box->setCursorPosition(1);
            QGuiApplication::clipboard()->setText(c.text);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "X" + c.kept + "Y");
            EXPECT_EQ(box->cursorPosition(), 1 + c.kept.size());
        }
        page.ReadControls();
        EXPECT_EQ(page.fields.Name, ("X" + c.kept + "Y").toStdString());
        EXPECT_EQ(page.fields.Align, ("X" + c.kept + "Y").toStdString());

        // Put by the program, and read from a page that has not made its widgets yet.
        page.fields.Name = page.fields.Align = c.text.toStdString();
        page.PutFields();
        EXPECT_EQ(edit->text(), c.kept);
        EXPECT_EQ(comboEdit->text(), c.kept);
        // A page that has not built its widgets must give the same cut text from ReadControls
        // alone.
        ProbePage lazy;
        lazy.fields.Name = lazy.fields.Align = c.text.toStdString();
        lazy.ReadControls();
        EXPECT_EQ(lazy.fields.Name, c.kept.toStdString());
        EXPECT_EQ(lazy.fields.Align, c.kept.toStdString());
    }
}

// A box declared without a limit takes a text of any length, as the unbuilt page's fields do.
TEST_F(PageBaseTest, BoxesWithoutALimitKeepALongTextWhole) {
    // At 100,003 characters, the text is far above QLineEdit's default limit of 32767.
    const std::string text = QString("0123456789").repeated(10000).toStdString() + "end";
    auto* name = At<QLineEdit>(11);
    auto* align = At<QComboBox>(17)->lineEdit();
    // EXPECT_TRUE keeps a failure from printing the whole text, and the size check shows how much
    // was kept.
    const auto expectWhole = [&text](const std::string& field) {
        EXPECT_EQ(field.size(), text.size());
        EXPECT_TRUE(field == text);
    };

    page.fields.Name = page.fields.Align = text;
    page.PutFields();
    page.ReadControls();
    expectWhole(page.fields.Name);
    expectWhole(page.fields.Align);

    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    for (QLineEdit* box : {name, align}) {
        box->clear();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    page.ReadControls();
    expectWhole(page.fields.Name);
    expectWhole(page.fields.Align);

    ProbePage lazy;
    lazy.fields.Name = lazy.fields.Align = text;
    lazy.ReadControls();
    expectWhole(lazy.fields.Name);
    expectWhole(lazy.fields.Align);
}

// A limit counts UTF-16 units, as QLineEdit does, and leaves out whole a pair it would cut.
TEST_F(PageBaseTest, ALimitedBoxNeverSplitsACharacter) {
    // One character outside the Basic Multilingual Plane, so it takes a surrogate pair. Against
    // the six-unit limit: "ABCDE" plus the pair is seven units, so the pair is dropped whole; four
    // pairs are eight units, so three are kept.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const struct {
        const char* name;
        QString text;
        QString kept;  // in the colour box, which takes six units
    } cases[] = {
        {"pair across the limit", "ABCDE" + smile, "ABCDE"},
        {"pair up to the limit", "ABCD" + smile, "ABCD" + smile},
        {"pair past the limit", "ABCDEF" + smile, "ABCDEF"},
        {"pairs only", smile + smile + smile + smile, smile + smile + smile},
        {"third pair across", "A" + smile + smile + smile, "A" + smile + smile},
    };
    auto* colour = At<QLineEdit>(12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        colour->clear();
        QGuiApplication::clipboard()->setText(c.text);
        colour->setFocus();
        QTest::keyClick(colour, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(colour->text(), c.kept);

        page.fields.Colour = c.text.toStdString();
        page.PutFields();
        EXPECT_EQ(colour->text(), c.kept);
        page.ReadControls();
        EXPECT_EQ(page.fields.Colour, c.kept.toStdString());
        ProbePage lazy;
        lazy.fields.Colour = c.text.toStdString();
        lazy.ReadControls();
        EXPECT_EQ(lazy.fields.Colour, c.kept.toStdString());
    }

    // Pasted into the middle: what fits goes in, the pair that would be cut stays out.
    colour->setText("AB");
    // Only "A" and "B" are in the box, so four units are free. "X" and one pair take three of
    // them, and the second pair would need two. The cursor ends at 4: A, X and the two units of
    // the pair.
    colour->setCursorPosition(1);
    QGuiApplication::clipboard()->setText("X" + smile + smile);
    QTest::keyClick(colour, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(colour->text(), "AX" + smile + "B");
    EXPECT_EQ(colour->cursorPosition(), 4);
}

TEST_F(PageBaseTest, MultiLineEditShowsLinesAndItsFieldHoldsCrLf) {
    // PutFields shows each CR LF as LF, and ReadControls writes CR LF back, including for the
    // "c\nd" typed after the existing text.
    page.fields.Lines = "a\r\nb\r\n";
    page.PutFields();
    EXPECT_EQ(At<QPlainTextEdit>(15)->toPlainText(), "a\nb\n");
    At<QPlainTextEdit>(15)->moveCursor(QTextCursor::End);
    gui::Type(At<QPlainTextEdit>(15), "c\nd");
    page.ReadControls();
    EXPECT_EQ(page.fields.Lines, "a\r\nb\r\nc\r\nd");

    // A no-break space is kept as typed.
    page.fields.Lines = "no\u00a0break\r\n";  // kept exactly as typed, not turned into a blank
    page.PutFields();
    page.ReadControls();
    EXPECT_EQ(page.fields.Lines, "no\u00a0break\r\n");
}

TEST_F(PageBaseTest, EveryLineAMultiLineBoxShowsIsACrLfLineInItsField) {
    auto* box = At<QPlainTextEdit>(15);
    gui::Type(box, "one");
    // Shift+Return gives a line break within the paragraph, which must still be read as its own CR
    // LF line.
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);  // a line break inside the paragraph
    QTest::keyClicks(box, "two");
    page.ReadControls();
    EXPECT_EQ(page.fields.Lines, "one\r\ntwo");

    const struct {
        const char* name;
        QString separator;
    } cases[] = {
        {"LF", "\n"},
        {"CR LF", "\r\n"},
        {"CR", "\r"},
        {"line separator", QString(QChar::LineSeparator)},
        {"paragraph separator", QString(QChar::ParagraphSeparator)},
    };
    // Each separator, whether pasted or put by the program, is shown as LF and read back as CR LF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = "one" + c.separator + "two";
        box->clear();
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        page.ReadControls();
        EXPECT_EQ(page.fields.Lines, "one\r\ntwo");

        // Put by the program, and read from a page that has not made its widgets yet.
        page.fields.Lines = text.toStdString();
        page.PutFields();
        EXPECT_EQ(box->toPlainText(), "one\ntwo");
        page.ReadControls();
        EXPECT_EQ(page.fields.Lines, "one\r\ntwo");
        ProbePage lazy;
        lazy.fields.Lines = text.toStdString();
        lazy.ReadControls();
        EXPECT_EQ(lazy.fields.Lines, "one\r\ntwo");
    }
}

TEST_F(PageBaseTest, MultiLineBoxesDropControlCharactersAsOneLineBoxesDo) {
    const auto ch = [](char16_t c) { return QString(QChar(c)); };
    const struct {
        const char* name;
        QString text;
        std::string field;
    } cases[] = {
        {"NUL", "*A" + ch(0) + "\n*B", "*A\r\n*B"},
        {"ESC and BEL", "*A" + ch(0x1b) + "[31m\n*B" + ch(7), "*A[31m\r\n*B"},
        {"DEL and C1", "*A" + ch(0x7f) + "\n" + ch(0x9b) + "*B", "*A\r\n*B"},
        {"tab stays", "*A\t1\n*B", "*A\t1\r\n*B"},
    };
    auto* box = At<QPlainTextEdit>(15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box shows each line end as LF, so the expected display is the field with CR LF
        // turned into LF.
        const QString shown = QString::fromStdString(c.field).replace("\r\n", "\n");
        box->clear();
        QGuiApplication::clipboard()->setText(c.text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), shown);
        page.ReadControls();
        EXPECT_EQ(page.fields.Lines, c.field);

        box->clear();
        // Text committed by an input method is filtered in the same way as a paste.
        QInputMethodEvent composed;
        composed.setCommitString(c.text);
        QCoreApplication::sendEvent(box, &composed);
        EXPECT_EQ(box->toPlainText(), shown);

        // Put by the program, and read from a page that has not made its widgets yet.
        page.fields.Lines = c.text.toStdString();
        page.PutFields();
        EXPECT_EQ(box->toPlainText(), shown);
        page.ReadControls();
        EXPECT_EQ(page.fields.Lines, c.field);
        ProbePage lazy;
        lazy.fields.Lines = c.text.toStdString();
        lazy.ReadControls();
        EXPECT_EQ(lazy.fields.Lines, c.field);
    }
}

TEST_F(PageBaseTest, LineEndsNextToEachOtherAndAtTheEndsEachEndALine) {
    const struct {
        const char* put;
        const char* read;
    } cases[] = {
        {"one\r\r\ntwo", "one\r\n\r\ntwo"},  // a lone CR, then CR LF
        {"one\n\rtwo", "one\r\n\r\ntwo"},    // LF CR is two line ends, not one
        {"\rone\r", "\r\none\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"a\nb\r\nc\rd\u2028e", "a\r\nb\r\nc\r\nd\r\ne"},  // U+2028 too
        // Each line end a one-line box cuts at ends a line here too.
        {"a\vb\fc\u0085d\u2029e", "a\r\nb\r\nc\r\nd\r\ne"},
        {"no line end", "no line end"},
        {"", ""},
    };
    auto* box = At<QPlainTextEdit>(15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.put);
        page.fields.Lines = c.put;
        page.PutFields();
        page.ReadControls();
        EXPECT_EQ(page.fields.Lines, c.read);
        // After PutFields the widget holds only LF line ends, never CR.
        EXPECT_FALSE(box->toPlainText().contains(u'\r'));
        ProbePage lazy;
        lazy.fields.Lines = c.put;
        lazy.ReadControls();
        EXPECT_EQ(lazy.fields.Lines, c.read);
    }
}

TEST_F(PageBaseTest, HandlersRunOnUserActionsOnly) {
    // Changes made by PutFields must not run the click or activation handlers.
    page.fields.Flag = 0;
    page.fields.Mode = "Random";
    page.PutFields();
    EXPECT_EQ(page.clicks, 0);
    EXPECT_EQ(page.activations, 0);

    gui::Click(At<QCheckBox>(10));
    gui::Click(At<QPushButton>(13));
    EXPECT_EQ(page.clicks, 2);
    // Choosing by keyboard and by mouse each counts one activation and leaves the chosen item
    // shown.
    gui::ChooseByKeyboard(At<QComboBox>(16), "Border");
    EXPECT_EQ(page.activations, 1);
    EXPECT_EQ(At<QComboBox>(16)->currentText(), "Border");
    gui::ChooseByMouse(At<QComboBox>(16), "None");
    EXPECT_EQ(page.activations, 2);
    EXPECT_EQ(At<QComboBox>(16)->currentText(), "None");
}

TEST_F(PageBaseTest, EnterAndEscapeInsideAPageDoNothing) {
    // The page is placed in a dialog whose one button is not an auto-default button. Return and
    // Escape in the page's edit must leave the dialog open with result 0 and must not press the
    // button.
    QDialog host;
    auto* layout = new QVBoxLayout(&host);
    auto* hosted = new ProbePage;
    layout->addWidget(hosted);
    auto* button = new QPushButton("Host button", &host);
    button->setAutoDefault(false);
    layout->addWidget(button);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    host.show();
    auto* edit = gui::Control<QLineEdit>(hosted, 11);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(host.isVisible());
    EXPECT_EQ(host.result(), 0);
    EXPECT_EQ(pressed, 0);
}

TEST_F(PageBaseTest, WheelOverAnUnfocusedComboLeavesItAlone) {
    auto* combo = At<QComboBox>(16);
    const int before = combo->currentIndex();
    // One notch down (a delta of -120) is sent straight to a combo that has no focus, and its
    // choice must stay the same.
    QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(combo->currentIndex(), before);
}

TEST_F(PageBaseTest, DisablingOrHidingAControlTakesItsCaptionAlong) {
    // EnableControl and ShowControl by id; the captions are the labels whose buddy is the control.
    page.EnableControl(11, false);
    page.ShowControl(14, false);
    QLabel* nameCaption = nullptr;
    QLabel* numberCaption = nullptr;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (label->buddy() == At<QLineEdit>(11)) nameCaption = label;
        if (label->buddy() == At<QLineEdit>(14)) numberCaption = label;
    }
    ASSERT_TRUE(nameCaption && numberCaption);
    EXPECT_FALSE(At<QLineEdit>(11)->isEnabled());
    EXPECT_FALSE(nameCaption->isEnabled());
    EXPECT_TRUE(At<QLineEdit>(14)->isHidden());
    EXPECT_TRUE(numberCaption->isHidden());
}

// Compares every field of ProbeSettings, so the lazy and built pages must agree on all of them.
bool SameFields(const ProbeSettings& a, const ProbeSettings& b) {
    return a.Flag == b.Flag && a.Name == b.Name && a.Colour == b.Colour && a.Number == b.Number &&
           a.Lines == b.Lines && a.Mode == b.Mode && a.Align == b.Align && a.Key == b.Key;
}

TEST(LazyPageTest, APageMakesItsWidgetsOnlyWhenShownOrAskedFor) {
    // Reading a page that was never shown builds no widgets, yet the declaration still lists all
    // eleven ids.
    ProbePage hidden;
    hidden.ReadControls();
    EXPECT_FALSE(hidden.HasControls());
    EXPECT_TRUE(hidden.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(hidden.ControlIds().size(), 11u);

    ProbePage asked;
    // Asking for a control builds the page's widgets and puts the fields into them, so the edit
    // shows the default "Label".
    ASSERT_NE(qobject_cast<QLineEdit*>(asked.Control(11)), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(asked.Control(11))->text(), "Label");  // fields put in

    ProbePage shown;
    shown.show();
    EXPECT_TRUE(shown.HasControls());
    EXPECT_TRUE(gui::Control(&shown, 11)->isVisible());
}

TEST(LazyPageTest, ReadingAPageWithoutWidgetsGivesWhatItsControlsWouldGive) {
    // The cases cover a flag of 2, a two-line name, a colour and a number that are too long,
    // prefix matches in other letters, no match, and empty fields.
    const auto cases = std::to_array<void (*)(ProbeSettings&)>({
        [](ProbeSettings&) {},
        [](ProbeSettings& f) {
            f.Flag = 2;
            f.Name = "two\r\nlines";
            f.Colour = "abcdef12";
            f.Number = "12345";
        },
        [](ProbeSettings& f) {
            f.Lines = "a\r\nb\nc\rd";
            f.Mode = "b";
            f.Align = "CEN";
            f.Key = "CTRL+";
        },
        [](ProbeSettings& f) {
            f.Mode = "zzz";
            f.Align = "free\ntext";
            f.Key = "";
            f.Name = "";
        },
    });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        ProbePage lazy;
        ProbePage built;
        // BuildControls makes the widgets without showing the page. The built page goes through
        // PutFields then ReadControls, the lazy page through ReadControls only, and both must give
        // the same fields.
        built.BuildControls();
        cases[i](lazy.fields);
        cases[i](built.fields);
        built.PutFields();
        lazy.ReadControls();
        built.ReadControls();
        EXPECT_FALSE(lazy.HasControls());
        EXPECT_TRUE(SameFields(lazy.fields, built.fields))
            << lazy.fields.Name << "|" << built.fields.Name << "|" << lazy.fields.Lines << "|"
            << built.fields.Lines << "|" << lazy.fields.Align << "|" << built.fields.Align;
    }
}

}  // namespace
