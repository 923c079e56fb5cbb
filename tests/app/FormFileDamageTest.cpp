/*
 * Tests reading and writing form files and the window's Open Form, Save Form and quit check.
 * Damaged forms are made by editing the bytes of a valid form. Each one is fed through File > Open
 * Form, with every dialog answered by handlers armed in advance, and the test checks the message
 * and that the window is unchanged. Other tests call ReadForm, ReadFormFile and WriteFormFile
 * directly to check size limits, round trips, defaults, warnings and control characters. The last
 * tests check the quit check's snapshot and the Ctrl+S and Ctrl+O keys.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>

#include "app/CConfigToolDlg.h"
#include "app/FormFile.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// Every damage case starts from these bytes, so each refusal can only come from the one edit made
// to them.
QByteArray ValidForm() {
    FormSettings form;
    form.labelMain.LabelName = "Clock";
    return FormBytes(form);
}

// A valid form with one entry's value replaced by json.
QByteArray WithValue(const char* key, const char* json) {
    // Relies on the form being written one entry per line as `"key": value`, and edits only the
    // first entry with that key.
    QByteArray bytes = ValidForm();
    const QByteArray needle = QByteArray("\"") + key + "\": ";
    // `at` is the first byte after `": "`, and `end` is that line's newline.
    const qsizetype at = bytes.indexOf(needle) + needle.size();
    const qsizetype end = bytes.indexOf('\n', at);
    // Keeps a trailing comma: the line `"Version": 1,` with json "2" becomes `"Version": 2,`,
    // because the replaced length stops one byte before the comma.
    bytes.replace(at, end - at - (bytes[end - 1] == ',' ? 1 : 0), json);
    return bytes;
}

// A valid form with one page's entry replaced.
QByteArray WithPage(const char* page, const QJsonValue& value) {
    // Works on the parsed JSON, not the text, so a page can be replaced by any value, even a
    // non-object like an empty array.
    QJsonObject root = QJsonDocument::fromJson(ValidForm()).object();
    root.insert(page, value);
    return QJsonDocument(root).toJson();
}

// `name` becomes the test name, `bytes` builds the file's contents when the test runs, and
// `problem` only needs to appear somewhere in the message.
struct Damage {
    const char* name;
    std::function<QByteArray()> bytes;
    const char* problem;
};

// Test names, not bytes, in the test list.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

// The three "not a form" cases fail JSON parsing, while the rest parse and break one rule of the
// form.
const Damage kDamages[] = {
    {"PlainText", [] { return QByteArray("LabelName Clock\r\n"); }, "The file is not a form"},
    {"Empty", [] { return QByteArray(); }, "The file is not a form"},
    {"Truncated", [] { return ValidForm().left(ValidForm().size() / 2); },
     "The file is not a form"},
    {"ForeignJson", [] { return QByteArray(R"({"name": "x", "Version": 1})"); },
     "has no entry \"Format\": \"Corvid Config Tool form\""},
    {"JsonList", [] { return QByteArray("[1, 2]"); }, "has no entry \"Format\""},
    {"NewerVersion", [] { return WithValue("Version", "2"); }, "The form has version 2"},
    {"NoVersion", [] { return WithValue("Version", "\"1\""); }, "The form has version (none)"},
    {"CheckBoxText", [] { return WithValue("Ghosted", "\"yes\""); },
     "LabelMain.Ghosted must be 0 or 1"},
    {"CheckBoxTwo", [] { return WithValue("Ghosted", "2"); }, "LabelMain.Ghosted must be 0 or 1"},
    {"ShowSaveBoxTwo", [] { return WithValue("ShowSaveTaskbar", "2"); },
     "ShowSaveTaskbar must be 0 or 1"},
    {"ShowSaveBoxText", [] { return WithValue("ShowSaveLabel", "\"1\""); },
     "ShowSaveLabel must be 0 or 1"},
    {"TextNumber", [] { return WithValue("LabelName", "5"); },
     "LabelMain.LabelName must be a text in quotes"},
    {"LineBreakInOneLine", [] { return WithValue("LabelName", R"("Clock\r\nEvilKey 1")"); },
     "LabelMain.LabelName holds a line break"},
    // The window's boxes cut a line at these too, so a form may not smuggle one past them.
    {"VerticalTabInOneLine", [] { return WithValue("LabelName", R"("Clock\u000bEvilKey 1")"); },
     "LabelMain.LabelName holds a line break"},
    {"NextLineInOneLine", [] { return WithValue("Text", R"("a\u0085b")"); },
     "LabelText.Text holds a line break"},
    {"PageNotObject", [] { return WithPage("TaskEvents", QJsonArray()); },
     "TaskEvents must be a set of fields in braces"},
    {"UnknownModule", [] { return WithValue("ModuleType", "\"Tesel\""); },
     "ModuleType must be one of"},
    {"TooManySets",
     [] {
         // The Sets list changed is the first one in the bytes.
         QByteArray bytes = ValidForm();
         // A sixth set on the Button page, which has five.
         const qsizetype sets = bytes.indexOf("\"Sets\": [");
         // 9 is the length of `"Sets": [`, so "{}," is inserted as a new first element of that
         // list.
         return bytes.insert(sets + 9, "{},");
     },
     "TaskButton.Sets must be a list of at most 5 sets"},
    {"SetNotObject",
     [] {
         // A number in place of a set object, so the reader must name index 0 of TaskIcon's Sets.
         QJsonObject icon =
             QJsonDocument::fromJson(ValidForm()).object().value("TaskIcon").toObject();
         icon.insert("Sets", QJsonArray{3});
         return WithPage("TaskIcon", icon);
     },
     "TaskIcon.Sets[0] must be a set in braces"},
};

// Each parameter gets its own temporary directory, which is removed along with the fixture.
class FormDamage : public ::testing::TestWithParam<Damage> {
  protected:
    QTemporaryDir dir;
};

// The user had typed a label name and a taskbar name; the damaged form names its problem and
// changes nothing, not even what the quit check remembers.
TEST_P(FormDamage, ClearMessageAndNothingChanged) {
    const QString path = dir.filePath("damaged.corvidform");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes());
    }
    CConfigToolDlg window;
    window.show();
    // Both pages are changed, so Open Form must ask first, and both label and taskbar texts can be
    // checked afterwards.
    gui::Retype(gui::Control(window.Page<CLabelMainPage>(), 1006), "Mine");
    window.TaskbarTabs()->SelectTab(TabOf<CTaskMainPage>());
    gui::Retype(gui::Control(window.Page<CTaskMainPage>(), 1310), "MyBar");
    // The texts and snapshot are taken after typing, so any change the failed open makes shows up
    // as a difference.
    const std::string label = window.BuildLabelText(false);
    const std::string taskbar = window.BuildTaskbarText();
    const std::string snapshot = window.LabelSnapshot;

    // The window asks first (the settings were changed), then the file dialog, then the message.
    std::shared_ptr<gui::SeenDialog> message;
    auto files = std::make_shared<QString>(path);
    // Each handler arms the one for the next dialog before its own click opens that dialog:
    // question, then file dialog, then message box. Arming later would leave the next dialog
    // unanswered.
    auto question = gui::AnswerNextDialog([&message, files](QWidget* box) {
        // `message` is captured by reference, which only works because these handlers run inside
        // trigger() while the test's frame is still alive.
        gui::AnswerNextDialog([&message, files](QWidget* dialog) {
            message = gui::AnswerMessageBox(QMessageBox::Ok);
            gui::AcceptFile(dialog, *files);
        });
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    window.findChild<QAction*>("OpenForm")->trigger();
    ASSERT_TRUE(question->answered);
    ASSERT_TRUE(message && message->answered);
    EXPECT_TRUE(message->text.contains(path)) << message->text.toStdString();
    EXPECT_TRUE(message->text.contains(GetParam().problem)) << message->text.toStdString();
    EXPECT_EQ(window.BuildLabelText(false), label);
    EXPECT_EQ(window.BuildTaskbarText(), taskbar);
    EXPECT_EQ(window.LabelSnapshot, snapshot);
    // An empty form snapshot shows that no form was taken in.
    EXPECT_TRUE(window.FormSnapshot.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Forms, FormDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case passes in a form with a name already set, to show that a refused read leaves it
// untouched.
TEST(FormFileRead, RefusesHugeFilesFoldersAndMissingFilesWithoutReadingThemWhole) {
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.corvidform");
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(100LL * 1024 * 1024));  // sparse: costs no disk
    file.close();
    FormSettings form;
    form.labelMain.LabelName = "Kept";
    const struct {
        QString path;
        const char* problem;
    } cases[] = {
        {huge, "too large for a form"},
        {dir.path(), "is a folder"},
        {dir.filePath("missing.corvidform"), "cannot be opened"},
    };
    for (const auto& c : cases) {
        // Missing files, folders and oversized files must come back with a problem text rather
        // than a read.
        const FormRead read = ReadFormFile(c.path, form);
        EXPECT_FALSE(read.read);
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        EXPECT_EQ(form.labelMain.LabelName, "Kept");
    }
}

// Every form the tool writes opens again: long lists fit; a form that holds a value the reader
// refuses (or that is larger than it reads) is not written, and the reason says so.
TEST(FormFileWrite, WritesOnlyFormsThatOpenAgain) {
    QTemporaryDir dir;
    FormSettings form;
    // Each line is about 45 to 50 bytes, so 25000 lines come to well over 1 MiB. The ASSERT_GT
    // below makes sure the form really is larger than that.
    for (int i = 0; i < 25000; ++i)
        form.labelRegions.RegionLines +=
            "*LabelOnLeftClickRegion 0 10 0 10 !Execute " + std::to_string(i) + "\r\n";
    ASSERT_GT(FormBytes(form).size(), 1024 * 1024);
    const QString path = dir.filePath("long.corvidform");
    ASSERT_TRUE(WriteFormFile(path, form).saved);
    FormSettings back;
    const FormRead read = ReadFormFile(path, back);
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_EQ(back.labelRegions.RegionLines, form.labelRegions.RegionLines);

    const struct {
        const char* name;
        std::function<void(FormSettings&)> make;
        const char* problem;
    } refused[] = {
        {"a line break in a one-line field",
         [](FormSettings& f) { f.labelMain.LabelName = "Clock\nEvil 1"; },
         "could not be opened again: LabelMain.LabelName holds a line break"},
    };
    // A refused write must leave no file behind, not even an empty or partial one.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        FormSettings bad;
        r.make(bad);
        const QString written = dir.filePath(QString(r.name) + ".corvidform");
        EXPECT_NE(WriteFormFile(written, bad).reason.find(r.problem), std::string::npos);
        EXPECT_FALSE(QFile::exists(written));
    }
}

// Gives every field of the settings a value of its own, unlike its default.
template <class S>
void MarkEveryField(S& settings, int& count) {
    // `count` is shared through the recursion into sets, so every string mark is different across
    // all pages.
    VisitFields(settings, [&count](const char* name, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        // 1 - value turns 0 into 1 and 1 into 0, which keeps check-box ints inside the 0..1 range
        // the reader accepts.
        if constexpr (std::is_same_v<T, int>) {
            value = 1 - value;
            ++count;
        } else if constexpr (std::is_same_v<T, std::string>) {
            // The mark holds a space, a quote, a backslash and a non-ASCII letter, so escaping and
            // encoding must survive the round trip. For example, the third mark is `v3 "\é`.
            const std::string mark = "v" + std::to_string(++count) + " \"\\\u00e9";
            // List fields get two CRLF-ended lines, which matches how the reader stores list
            // lines.
            value = IsListField(name) ? mark + "\r\n" + mark + "\r\n" : mark;
        } else {
            // Any other field is a list of sets, and each set is marked field by field.
            for (auto& set : value) MarkEveryField(set, count);
        }
    });
}

TEST(FormFileRead, EveryFieldOfEveryPageComesBack) {
    FormSettings form;
    form.ModuleType = "TesselLight+Plinth";
    int count = 0;
    VisitPages(form, [&count](const char*, auto& page) { MarkEveryField(page, count); });
    // ShowSaveTaskbar is set to 0 so that it differs from the default, while ShowSaveLabel is left
    // at its default of 1.
    form.ShowSaveTaskbar = 0;
    FormSettings back;
    const FormRead read = ReadForm(FormBytes(form), back);
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_TRUE(read.warnings.empty());
    // Equal bytes show that every field came back, including those in each set.
    EXPECT_EQ(FormBytes(back), FormBytes(form));
    EXPECT_EQ(back.labelMain.LabelName, form.labelMain.LabelName);
    EXPECT_EQ(back.ShowSaveLabel, 1);
    EXPECT_EQ(back.ShowSaveTaskbar, 0);
    EXPECT_EQ(back.taskButton.Sets[4].ButtonSolidBevelSize,
              form.taskButton.Sets[4].ButtonSolidBevelSize);
    EXPECT_EQ(AssembleLabelText(back), AssembleLabelText(form));
    EXPECT_EQ(AssembleTaskbarText(back), AssembleTaskbarText(form));
}

TEST(FormFileRead, MissingKeysKeepDefaultsUnknownKeysWarnListLinesGetCrLf) {
    const QByteArray bytes = R"({"Format": "Corvid Config Tool form", "Version": 1,
        "Theme": "dark",
        "LabelMain": {"LabelName": "Clock", "Colour": "red"},
        "LabelHook": {"HookedLabels": "*Label A\n*Label B\u000b*Label C\u2029*Label D"},
        "TaskButton": {"Sets": [{}, {"ButtonImage": "active.bmp"}]}})";
    FormSettings form;
    // Setting Ghosted to 1 before the read shows that keys missing from the file reset to their
    // defaults rather than keeping the old value.
    form.labelMain.Ghosted = 1;  // not in the file: back to the default
    form.ShowSaveTaskbar = 0;    // as a form from before the Show/Save boxes were kept
    const FormRead read = ReadForm(bytes, form);
    ASSERT_TRUE(read.read) << read.problem;
    // Unknown keys are reported with their page path, and unknown pages by their bare name.
    EXPECT_EQ(read.warnings, (std::vector<std::string>{"unknown key LabelMain.Colour ignored",
                                                       "unknown key Theme ignored"}));
    EXPECT_EQ(form.labelMain.LabelName, "Clock");
    EXPECT_EQ(form.labelMain.Ghosted, 0);
    EXPECT_EQ(form.ModuleType, "Tessel");
    EXPECT_EQ(form.ShowSaveTaskbar, 1);
    // \n, vertical tab and paragraph separator all become CRLF line ends in a list field.
    EXPECT_EQ(form.labelHook.HookedLabels, "*Label A\r\n*Label B\r\n*Label C\r\n*Label D");
    EXPECT_EQ(form.taskButton.Sets[1].ButtonImage, "active.bmp");
    // Sets[1] holds the only value given, so Sets[4] must get its own set's default.
    EXPECT_EQ(form.taskButton.Sets[4].ButtonHueIntensity, "255");  // the hover set's default
}

// Control characters are dropped from every field, as the window's boxes drop them, so a form
// saved with them opens and gives the texts the window gives.
TEST(FormFileRead, ControlCharactersAreDroppedFromEveryField) {
    const QByteArray bytes = R"({"Format": "Corvid Config Tool form", "Version": 1,
        "LabelMain": {"LabelName": "Clo\u0000ck\u001b[2J"},
        "LabelText": {"Text": "a\u0007b\u007f\u009bc\td"},
        "LabelHook": {"HookedLabels": "*A\u0000\u001b\n*B\u0007"}})";
    FormSettings form;
    const FormRead read = ReadForm(bytes, form);
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_EQ(form.labelMain.LabelName, "Clock[2J");
    EXPECT_EQ(form.labelText.Text, "abc\td");
    EXPECT_EQ(form.labelHook.HookedLabels, "*A\r\n*B");
}

// Opening renews the quit check; a change after it, even one the label text does not show, asks.
TEST(FormQuitCheck, OpenedFormQuitsQuietlyUntilChanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("theme.corvidform");
    FormSettings form;
    form.labelMain.LabelName = "Clock";
    form.taskMain.TaskbarName = "Bar";
    // The form is written directly so the window's open is the only thing that sets its snapshot.
    ASSERT_TRUE(WriteFormFile(path, form).saved);

    CConfigToolDlg window;
    window.show();
    // A window that has not been changed opens the form without a question, so only the file
    // dialog is answered.
    auto file = gui::AnswerFile(path);
    window.findChild<QAction*>("OpenForm")->trigger();
    ASSERT_TRUE(file->answered);
    EXPECT_EQ(window.LabelSnapshot, AssembleLabelText(form));

    window.TaskbarTabs()->SelectTab(TabOf<CTaskMainPage>());
    gui::Retype(gui::Control(window.Page<CTaskMainPage>(), 1310), "Other");
    // Answering No to "Really Quit?" must keep the window open.
    auto ask = gui::AnswerMessageBox(QMessageBox::No);
    window.reject();
    ASSERT_TRUE(ask->answered);
    EXPECT_EQ(ask->title, "Really Quit?");
    EXPECT_TRUE(window.isVisible());

    // Typing the old value back counts as no change. The quit check compares settings with the
    // snapshot rather than tracking edits, so the window closes without asking.
    gui::Retype(gui::Control(window.Page<CTaskMainPage>(), 1310), "Bar");
    auto none = gui::AnswerMessageBox(QMessageBox::No);
    window.reject();
    EXPECT_FALSE(none->answered);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

// Ctrl+S and Ctrl+O reach the File menu's actions from the window; the saved form opens again.
TEST(FormKeys, CtrlSSavesAndCtrlOOpens) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keys.corvidform");
    CConfigToolDlg window;
    window.show();
    // Key clicks only reach the actions when the window is active.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    gui::Retype(gui::Control(window.Page<CLabelMainPage>(), 1006), "Keys");
    auto save = gui::AnswerFile(path);
    // The key goes to the line edit, so the shortcut must work with a text box focused.
    QTest::keyClick(gui::Control(window.Page<CLabelMainPage>(), 1006), Qt::Key_S,
                    Qt::ControlModifier);
    ASSERT_TRUE(save->answered);
    FormSettings form;
    ASSERT_TRUE(ReadFormFile(path, form).read);
    EXPECT_EQ(form.labelMain.LabelName, "Keys");

    gui::Retype(gui::Control(window.Page<CLabelMainPage>(), 1006), "Other");
    window.activateWindow();  // the offscreen platform does not give it back after a dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The text has changed, so Ctrl+O first asks. The handler arms the file answer before clicking
    // Yes, which is what opens the file dialog.
    auto ask = gui::AnswerNextDialog([path](QWidget* box) {
        gui::AnswerFile(path);
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(gui::Control(window.Page<CLabelMainPage>(), 1006), Qt::Key_O,
                    Qt::ControlModifier);
    ASSERT_TRUE(ask->answered);
    // Opening the saved form replaces "Other" with the saved "Keys".
    EXPECT_EQ(gui::Control<QLineEdit>(window.Page<CLabelMainPage>(), 1006)->text(), "Keys");
}

}  // namespace
