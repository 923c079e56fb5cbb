// Reading a label from a configuration file into the window, and updating it there.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "app/CConfigToolDlg.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"
#include "pages/label/CLabelMainPage.h"
#include "tests/support/GuiTest.h"

namespace {

std::string Read(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// Block builds the label text of a Tessel form with only a name and an X value. It makes both the
// file's contents and the results expected.
std::string Block(const std::string& name, const std::string& x) {
    FormSettings form;
    form.ModuleType = "Tessel";
    form.labelMain.LabelName = name;
    form.labelMain.X = x;
    return AssembleLabelText(form);
}

class ConfigFileOpenUpdate : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        // The file holds two labels, Clock and Date, with lines between and after them that belong
        // to neither label block, and comments ending in LF.
        Write(path, "; my theme\n" + Block("Clock", "1") + "Foreign 1\r\n" + Block("Date", "2") +
                        "ClockOwnKey 5\r\n; the end\n");
    }
    QLineEdit* NameBox() { return gui::Control<QLineEdit>(window.Page<CLabelMainPage>(), 1006); }

    // File > Update In Configuration File, Update in the view of the changes, OK in the message
    // that follows: that message.
    std::shared_ptr<gui::SeenDialog> UpdateAndConfirm() {
        // done is filled inside the handler. The handler arms the message-box answer before it
        // clicks Update, because the message appears during that click.
        std::shared_ptr<gui::SeenDialog> done;
        auto update = gui::AnswerNextDialog([&](QWidget* dialog) {
            done = gui::AnswerMessageBox(QMessageBox::Ok);
            dialog->findChild<QPushButton*>("Update")->click();
        });
        window.findChild<QAction*>("UpdateInConfigFile")->trigger();
        // The test needs both the view of the changes and the message after it to have been
        // answered.
        EXPECT_TRUE(update->answered && done && done->answered);
        return done;
    }

    // Opens the file and picks the label in the list of labels.
    void Open(int row) {
        auto chooser = gui::AnswerNextDialog([row](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>("Labels");
            ASSERT_TRUE(list);
            // Two entries are expected: Clock at row 0 and Date at row 1.
            EXPECT_EQ(list->count(), 2);
            list->setCurrentRow(row);
            static_cast<QDialog*>(dialog)->accept();
        });
        window.OpenConfigFile(path);
        ASSERT_TRUE(chooser->answered);
    }

    CConfigToolDlg window;
    QTemporaryDir dir;
    QString path = dir.filePath("theme.rc");
};

TEST_F(ConfigFileOpenUpdate, TheChosenLabelFillsThePagesAndUpdatingReplacesOnlyItsLines) {
    Open(1);
    EXPECT_EQ(NameBox()->text(), "Date");
    EXPECT_EQ(window.Form().labelMain.X, "2");
    // Opening the file makes it the window's save path, which is where the update goes.
    EXPECT_EQ(window.SavePath, path.toStdString());

    gui::Retype(gui::Control<QLineEdit>(window.Page<CLabelMainPage>(), 1007), "42");
    const std::string before = Read(path);
    // Cancel in the view of what changes: nothing is written.
    QStringList shown;
    auto cancel = gui::AnswerNextDialog([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "ConfirmUpdate");
        shown = dialog->findChild<QPlainTextEdit*>("UpdateDiff")->toPlainText().split('\n');
        static_cast<QDialog*>(dialog)->reject();
    });
    window.findChild<QAction*>("UpdateInConfigFile")->trigger();
    ASSERT_TRUE(cancel->answered);
    EXPECT_EQ(Read(path), before);
    // Only the changed line is marked; the others are shown as kept.
    EXPECT_EQ(shown.filter(QRegularExpression("^[-+]")),
              QStringList({R"(- 24  DateX "2")", R"(+ 24  DateX "42")"}))
        << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains(R"(  25  DateY "")"));

    const std::shared_ptr<gui::SeenDialog> done = UpdateAndConfirm();
    ASSERT_TRUE(done && done->answered);
    EXPECT_EQ(done->text, "Settings Are Updated In " + path);
    EXPECT_EQ(Read(path), "; my theme\n" + Block("Clock", "1") + "Foreign 1\r\n" +
                              Block("Date", "42") + "ClockOwnKey 5\r\n; the end\n");
    // After the update, the snapshot equals the current label text, so quitting does not ask to
    // save.
    EXPECT_EQ(window.LabelSnapshot, window.BuildLabelText(false)) << "the quit check starts anew";
}

TEST_F(ConfigFileOpenUpdate, UpdatingWithNothingChangedSaysSoAndWritesNothing) {
    Open(1);
    const std::string before = Read(path);
    auto said = gui::AnswerMessageBox(QMessageBox::Ok);
    window.findChild<QAction*>("UpdateInConfigFile")->trigger();
    ASSERT_TRUE(said->answered);
    // With nothing changed, a plain message box appears instead of the view of changes.
    EXPECT_EQ(said->className, "QMessageBox") << "no view of changes: there are none";
    EXPECT_EQ(said->text, "Nothing to update: the file already holds these settings.");
    EXPECT_EQ(Read(path), before);
}

TEST_F(ConfigFileOpenUpdate, ALabelThatIsNotThereIsAppendedAndCancellingTheListChangesNothing) {
    auto chooser = gui::AnswerNextDialog([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    window.OpenConfigFile(path);
    ASSERT_TRUE(chooser->answered);
    // Cancelling the list keeps the window's fields, so the name is still the default "Label".
    EXPECT_EQ(NameBox()->text(), "Label") << "the window keeps its fields";

    // Control 1002 takes the configuration file's path, so the update targets this file although
    // no label was opened from it.
    gui::Retype(gui::Control<QLineEdit>(&window, 1002), path);
    gui::Retype(NameBox(), "Weather");
    const std::shared_ptr<gui::SeenDialog> done = UpdateAndConfirm();
    ASSERT_TRUE(done && done->answered);
    // Appended as a save appends: the file's own lines end with CR LF now.
    EXPECT_EQ(Read(path), "; my theme\r\n" + Block("Clock", "1") + "Foreign 1\r\n" +
                              Block("Date", "2") + "ClockOwnKey 5\r\n; the end\r\n" +
                              window.BuildLabelText(false) + window.BuildTaskbarText());
}

TEST_F(ConfigFileOpenUpdate, UpdatingTheSecondOfThreeLabelsKeepsEveryOtherByte) {
    // Three labels and a taskbar, comments, CR LF and LF, a lone CR and bytes that are not UTF-8;
    // the second label (with the taskbar after it) is opened, one field changed and updated.
    FormSettings date;
    date.ModuleType = "Tessel";
    date.labelMain.LabelName = "Date";
    date.labelMain.X = "2";
    date.taskMain.TaskbarName = "Bar";
    date.taskMain.X = "4";
    std::string weather = Block("Weather", "3");
    // Each CR LF in Weather's block is cut to LF, so that block differs in line ends from the text
    // the tool writes.
    for (std::size_t at = weather.find("\r\n"); at != std::string::npos; at = weather.find("\r\n"))
        weather.erase(at, 1);
    // Non-UTF-8 bytes, a lone CR inside a quoted value and mixed line ends must all come through
    // the update unchanged.
    const std::string before = "; my theme \xFF\xFE\n*Theme old\r\nWallpaper \"a\rb\"\n" +
                               Block("Clock", "1") + "; between \xE9t\xE9\n";
    const std::string after = "Foreign 1\n" + weather + "ClockOwnKey 5\r\n; the end \x80";
    Write(path, before + AssembleLabelText(date) + AssembleTaskbarText(date) + after);

    auto chooser = gui::AnswerNextDialog([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>("Labels");
        ASSERT_TRUE(list);
        // Three labels are listed, Clock, Date and Weather, and row 1 picks Date.
        ASSERT_EQ(list->count(), 3);
        list->setCurrentRow(1);
        static_cast<QDialog*>(dialog)->accept();
    });
    window.OpenConfigFile(path);
    ASSERT_TRUE(chooser->answered);
    ASSERT_EQ(NameBox()->text(), "Date");
    gui::Retype(gui::Control<QLineEdit>(window.Page<CLabelMainPage>(), 1007), "42");

    const std::shared_ptr<gui::SeenDialog> done = UpdateAndConfirm();
    ASSERT_TRUE(done && done->answered);
    date.labelMain.X = "42";
    // Only the Date label's text and the taskbar text after it change; every byte before and after
    // stays as it was.
    EXPECT_EQ(Read(path), before + AssembleLabelText(date) + AssembleTaskbarText(date) + after);
}

}  // namespace
