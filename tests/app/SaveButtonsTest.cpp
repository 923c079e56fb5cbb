/*
 * Tests the dialog's save buttons: button 3 (Save And Add More) and button 1 (Save And Close)
 * append text to the file named in line edit 1002. Files live in a QTemporaryDir and are written
 * and read as raw bytes, so the exact result can be compared. Old "\n" line ends come back as
 * "\r\n", and the appended block is BuildLabelText(false) followed by BuildTaskbarText(). The
 * tests also check when LabelSnapshot is renewed, what happens with nothing chosen or no path, how
 * the typed path is cleaned and resolved, and how pasted control characters are stripped. The last
 * tests cover the message naming a failed save and the question about a copy left by an
 * interrupted save.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <sys/stat.h>

#include "app/CConfigToolDlg.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"

namespace {

class SaveButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override { window.show(); }
    template <class T>
    T* At(int id) {
        return gui::Control<T>(&window, id);
    }
    // Every file a test writes sits inside the temporary folder and goes away with it.
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Binary mode writes the bytes exactly as given, so the test controls the line ends the tool
    // finds.
    static void Write(const QString& path, const std::string& bytes) {
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    }
    static std::optional<std::string> Read(const QString& path) { return Read(path.toStdString()); }
    // Returns nullopt when the file cannot be opened, so a missing file is told apart from an
    // empty one.
    static std::optional<std::string> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Presses "Save And Add More" and answers the message box that follows with OK.
    std::shared_ptr<gui::SeenDialog> SaveAndAddMore() {
        // The answer is registered before the click so it is ready when the confirmation appears.
        auto box = gui::AnswerMessageBox(QMessageBox::Ok);
        gui::Click(At<QPushButton>(3));
        EXPECT_TRUE(box->answered);
        return box;
    }
    // The label text differs from the remembered one once Plinth is chosen.
    void ChangeTheLabelText() {
        // After Plinth is chosen, the label text no longer equals the snapshot taken when the
        // window opened, which the snapshot checks depend on.
        gui::ChooseByKeyboard(At<QComboBox>(1262), "Plinth");
        ASSERT_NE(window.BuildLabelText(false), window.LabelSnapshot);
    }

    CConfigToolDlg window;
    QTemporaryDir dir;
};

TEST_F(SaveButtonsTest, AddMoreAppendsEachBlockBehindTheOldLinesAndConfirms) {
    const QString path = Path("theme.rc");
    // The old text has "\n" line ends and no final line end. After the save it reads "; my
    // theme\r\nold line\r\n" followed by the block.
    Write(path, "; my theme\nold line");
    gui::Retype(At<QLineEdit>(1002), path);
    ChangeTheLabelText();
    const std::string block = window.BuildLabelText(false) + window.BuildTaskbarText();

    auto box = SaveAndAddMore();
    EXPECT_EQ(box->title, "Saving Complete");
    EXPECT_EQ(box->text, "Settings Are Saved In " + path);
    EXPECT_EQ(Read(path), "; my theme\r\nold line\r\n" + block);
    EXPECT_TRUE(window.isVisible());
    // A successful save that includes the label text renews the snapshot to the text just saved.
    EXPECT_EQ(window.LabelSnapshot, window.BuildLabelText(false));

    SaveAndAddMore();  // the path stays set: no file dialog this time
    EXPECT_EQ(Read(path), "; my theme\r\nold line\r\n" + block + block);
}

TEST_F(SaveButtonsTest, TheShowSaveBoxesChooseTheTextsAndOnlyALabelSaveRenewsTheSnapshot) {
    ChangeTheLabelText();
    const std::string label = window.BuildLabelText(false);
    const std::string taskbar = window.BuildTaskbarText();
    const std::string before = window.LabelSnapshot;
    struct Step {
        const char* file;
        bool label, taskbar;
        std::string added;
        std::string snapshot;
    };
    // Saving only the taskbar text leaves the snapshot as it was before. Saving only the label
    // text sets the snapshot to that text.
    const Step steps[] = {
        {"taskbar.rc", false, true, taskbar, before},
        {"label.rc", true, false, label, label},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.file);
        // Toggled just before saving, as a user would.
        if (At<QCheckBox>(1305)->isChecked() != step.label) gui::Click(At<QCheckBox>(1305));
        if (At<QCheckBox>(1306)->isChecked() != step.taskbar) gui::Click(At<QCheckBox>(1306));
        const QString path = Path(step.file);
        Write(path, "old\n");
        gui::Retype(At<QLineEdit>(1002), path);
        SaveAndAddMore();
        EXPECT_EQ(Read(path), "old\r\n" + step.added);
        EXPECT_EQ(window.LabelSnapshot, step.snapshot);
    }
}

// With both Show/Save boxes clear there is nothing to append: the user is told so, no file dialog
// opens, no file is created or rewritten and the window stays open, for either button.
TEST_F(SaveButtonsTest, WithBothBoxesClearNothingIsWrittenAndTheUserIsToldWhy) {
    // Both Show/Save boxes are cleared, so neither text is chosen.
    gui::Click(At<QCheckBox>(1305));
    gui::Click(At<QCheckBox>(1306));
    const QString kept = Path("kept.rc"), fresh = Path("fresh.rc");
    Write(kept, "old\n");
    // The existing file and the new path are each tried with buttons 3 and 1, four presses in all,
    // and each must end in the same message box.
    for (const QString& path : {kept, fresh})
        for (int button : {3, 1}) {
            gui::Retype(At<QLineEdit>(1002), path);
            auto box = gui::AnswerMessageBox(QMessageBox::Ok);
            gui::Click(At<QPushButton>(button));
            ASSERT_TRUE(box->answered);
            EXPECT_EQ(box->className, "QMessageBox");
            EXPECT_TRUE(box->text.startsWith("Nothing is chosen to save")) << box->text.toStdString();
            EXPECT_TRUE(window.isVisible());
        }
    // The existing file keeps its "\n" bytes, which shows it was never rewritten.
    EXPECT_EQ(Read(kept), "old\n");
    EXPECT_FALSE(QFile::exists(fresh));
    // An empty path does not make it ask for a file first.
    gui::Retype(At<QLineEdit>(1002), "");
    auto box = gui::AnswerMessageBox(QMessageBox::Ok);
    gui::Click(At<QPushButton>(3));
    ASSERT_TRUE(box->answered);
    EXPECT_EQ(box->className, "QMessageBox");
}

TEST_F(SaveButtonsTest, AnEmptyPathAsksForTheFileAndCancellingSavesNothing) {
    // With an empty path, the first save press opens a QFileDialog, which is cancelled here.
    auto cancel = gui::CancelNextDialog();
    gui::Click(At<QPushButton>(3));
    ASSERT_TRUE(cancel->answered);
    EXPECT_EQ(cancel->className, "QFileDialog");
    // An empty folder means cancelling wrote nothing, not even an empty file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(window.isVisible());

    const QString path = Path("new.rc");
    std::shared_ptr<gui::SeenDialog> box;
    // The confirmation handler is registered inside the file dialog's handler, just before the
    // file is accepted, so it is ready for the box that follows.
    auto file = gui::AnswerNextDialog([&](QWidget* dialog) {
        box = gui::AnswerMessageBox(QMessageBox::Ok);  // the confirmation that follows
        gui::AcceptFile(dialog, path);
    });
    gui::Click(At<QPushButton>(3));
    ASSERT_TRUE(file->answered && box && box->answered);
    EXPECT_EQ(box->text, "Settings Are Saved In " + path);
    // The chosen file becomes the path in 1002, so later saves do not ask again.
    EXPECT_EQ(At<QLineEdit>(1002)->text(), path);
    EXPECT_EQ(Read(path), window.BuildLabelText(false) + window.BuildTaskbarText());
}

TEST_F(SaveButtonsTest, SaveAndCloseSavesThenClosesWithOk) {
    const QString path = Path("close.rc");
    gui::Retype(At<QLineEdit>(1002), path);
    const std::string block = window.BuildLabelText(false) + window.BuildTaskbarText();
    // Button 1 saves first, then closes the dialog with Accepted.
    gui::Click(At<QPushButton>(1));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(Read(path), block);
}

TEST_F(SaveButtonsTest, ALineBreakTypedOrPastedIntoTheRemoveListIsALineEndInTheFile) {
    gui::ChooseByKeyboard(At<QComboBox>(1262), "Dockline");
    auto* list = gui::Control<QPlainTextEdit>(window.Page<CTaskMainPage>(), 1214);
    ASSERT_TRUE(list && list->isVisible());
    gui::Type(list, "*TaskbarRemove one");
    // A Shift+Return and a plain Return each end a line in the list.
    QTest::keyClick(list, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(list, "*TaskbarRemove two");
    QTest::keyClick(list, Qt::Key_Return);
    // The pasted text joins two lines with QChar::LineSeparator rather than a newline.
    QGuiApplication::clipboard()->setText(QString("*TaskbarRemove three") + QChar::LineSeparator +
                                          "*TaskbarRemove four");
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    const QString path = Path("remove.rc");
    gui::Retype(At<QLineEdit>(1002), path);
    SaveAndAddMore();
    const std::string saved = Read(path).value_or("");
    // All four lines, however they were entered, end in "\r\n" in the file.
    EXPECT_NE(saved.find("\r\n*TaskbarRemove one\r\n*TaskbarRemove two\r\n"
                         "*TaskbarRemove three\r\n*TaskbarRemove four\r\n"),
              std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("\xE2\x80\xA8"), std::string::npos);
}

TEST_F(SaveButtonsTest, PastedControlCharactersNeverReachTheFile) {
    CLabelMainPage* page = window.Page<CLabelMainPage>();
    // The clipboard is set, the box is emptied, then Ctrl+V pastes, as a user would.
    const auto paste = [](QWidget* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        gui::Retype(box, "");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    // The test expects "Face" to be absent from the file, and the NUL inside "sky.png" to vanish
    // while the rest is kept as "sky.png".
    paste(gui::Control(page, 1006), "Clock\vFace");
    paste(gui::Control(page, 1008), QString("sky") + QChar(0) + ".png");
    // The editable combo's line edit receives the paste. Only "grow" is expected in
    // ClockAutoWidthMode.
    paste(gui::Control<QComboBox>(page, 1039)->lineEdit(),
          QString("grow") + QChar::LineSeparator + "shrink");
    const QString path = Path("pasted.rc");
    gui::Retype(At<QLineEdit>(1002), path);
    SaveAndAddMore();
    const std::string saved = Read(path).value_or("");
    EXPECT_NE(saved.find("ClockImage \"sky.png\"\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("ClockAutoWidthMode \"grow\"\r\n"), std::string::npos) << saved;
    // Gathers the value of every control byte below 0x20 other than CR and LF, so a failure lists
    // which bytes got through.
    std::string controls;  // the control bytes but CR and LF
    for (char byte : saved)
        if (static_cast<unsigned char>(byte) < 0x20 && byte != '\r' && byte != '\n')
            controls += std::to_string(int(byte)) + " ";
    EXPECT_EQ(controls, "");
    EXPECT_EQ(saved.find("Face"), std::string::npos);
    EXPECT_EQ(saved.find("\xE2\x80\xA8"), std::string::npos);
}

TEST_F(SaveButtonsTest, TheTypedPathLosesItsBlanksAndIsTakenFromHomeOrTheWorkingFolder) {
    // Home and the working folder inside the test folder, for this test only.
    QDir(dir.path()).mkpath("home");
    QDir(dir.path()).mkpath("work");
    // Restore puts HOME and the working folder back when the test body ends.
    struct Restore {
        QByteArray home = qgetenv("HOME");
        QString working = QDir::currentPath();
        ~Restore() {
            QDir::setCurrent(working);
            qputenv("HOME", home);
        }
    } restore;
    // HOME and the working folder now point inside the temporary folder, so "~" and relative paths
    // land there.
    qputenv("HOME", Path("home").toLocal8Bit());
    QDir::setCurrent(Path("work"));
    // Each case pairs the text typed into 1002 with the file that must receive the save.
    const struct {
        const char* typed;
        QString written;
    } cases[] = {
        {"PATH/abs.rc ", Path("abs.rc")},  // copied from a terminal with a trailing blank
        {"  rel.rc\t", QDir::currentPath() + "/rel.rc"},
        {"~/home.rc", Path("home/home.rc")},
        {" ~/h2.rc ", Path("home/h2.rc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // setText places the text directly. PATH becomes the temporary folder, and the leading and
        // trailing blanks stay in the field.
        At<QLineEdit>(1002)->setText(QString(c.typed).replace("PATH", dir.path()));
        auto box = SaveAndAddMore();
        EXPECT_EQ(box->text.toStdString(), ("Settings Are Saved In " + c.written).toStdString());
        EXPECT_TRUE(Read(c.written).has_value());
    }
    // Nothing was written under a name with blanks or a "~".
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join('|').toStdString(), "abs.rc");
    // The working folder holds rel.rc and nothing else.
    EXPECT_EQ(QDir(Path("work"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                  .join('|')
                  .toStdString(),
              "rel.rc");
}

// Home and the working folder are the system's bytes, which need not be UTF-8: a path typed
// inside one of them appends to the file that is there.
TEST_F(SaveButtonsTest, AFolderNameThatIsNotUtf8LeadsToTheFileInIt) {
    // encodeName gives the folder path in the system's local 8-bit form, onto which the raw folder
    // bytes are added.
    const std::string base = QFile::encodeName(dir.path()).toStdString();
    const std::string home = base + "/home\xE9", work = base + "/work\xE9";
    // Both folders get a theme.rc holding "old\n", so the saves append rather than create.
    for (const std::string& folder : {home, work}) {
        std::filesystem::create_directory(folder);
        std::ofstream(folder + "/theme.rc", std::ios::binary) << "old\n";
    }
    struct Restore {
        QByteArray home = qgetenv("HOME");
        std::filesystem::path working = std::filesystem::current_path();
        ~Restore() {
            std::filesystem::current_path(working);
            qputenv("HOME", home);
        }
    } restore;
    qputenv("HOME", QByteArray::fromStdString(home));
    std::filesystem::current_path(work);
    const std::string block = window.BuildLabelText(false) + window.BuildTaskbarText();
    const struct {
        const char* typed;
        std::string file;
    } cases[] = {{"~/theme.rc", home + "/theme.rc"}, {"theme.rc", work + "/theme.rc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gui::Retype(At<QLineEdit>(1002), c.typed);
        auto box = SaveAndAddMore();
        EXPECT_EQ(box->title.toStdString(), "Saving Complete") << box->text.toStdString();
        // The old "\n" line comes back as "\r\n" followed by the block, proving the existing file
        // was appended to.
        EXPECT_EQ(Read(c.file), "old\r\n" + block);
    }
    // The folder holds only the two created subfolders, so no file was made under a wrongly
    // converted name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(SaveButtonsTest, AFailedSaveNamesFileAndReasonAndKeepsTheWindowAsItWas) {
    ChangeTheLabelText();
    const std::string before = window.LabelSnapshot;
    // The subfolder "missing" does not exist, so the file cannot be opened.
    const QString path = Path("missing/theme.rc");
    gui::Retype(At<QLineEdit>(1002), path);
    auto box = gui::AnswerMessageBox(QMessageBox::Ok);
    gui::Click(At<QPushButton>(1));  // even Save And Close keeps the window open
    ASSERT_TRUE(box->answered);
    EXPECT_EQ(box->title, "Corvid Config Tool");
    EXPECT_TRUE(box->text.contains(path)) << box->text.toStdString();
    // The message carries the system's reason text along with the path.
    EXPECT_TRUE(box->text.contains("No such file or directory")) << box->text.toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.LabelSnapshot, before);
    EXPECT_EQ(At<QLineEdit>(1002)->text(), path);
    // Nothing was created, not the subfolder and not the file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(SaveButtonsTest, ACopyLeftByAnInterruptedSaveIsOfferedBeforeTheNextSave) {
    const QString path = Path("theme.rc");
    gui::Retype(At<QLineEdit>(1002), path);
    const std::string block = window.BuildLabelText(false) + window.BuildTaskbarText();
    // Three answers to the copy question: Finish Save puts the copy's text "finished\r\n" in place
    // and then appends the block; Discard keeps "torn" and appends; Cancel leaves everything
    // untouched.
    const struct {
        const char* button;  // in the question about the copy
        std::string expected;
        bool copyStays;
    } cases[] = {
        {"&Finish Save", "finished\r\n" + block, false},
        {"&Discard", "torn\r\n" + block, false},
        {nullptr, "torn", true},  // Cancel: nothing happens
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Cancel");
        Write(path, "torn");
        // The copy's name is built from the file's inode number in hexadecimal, inside the same
        // folder as the file.
        const std::string copy = [&] {
            struct stat st {};
            stat(path.toStdString().c_str(), &st);
            return Path(QString(".corvid-save-%1-kept").arg(st.st_ino, 0, 16)).toStdString();
        }();
        std::ofstream(copy, std::ios::binary) << "finished\r\n";

        std::shared_ptr<gui::SeenDialog> done;
        auto question = gui::AnswerNextDialog([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_TRUE(box);
            EXPECT_TRUE(box->text().contains(QString::fromStdString(copy))) << copy;
            // Rejecting the question stands for Cancel. No confirmation handler is set up, because
            // no save follows.
            if (!c.button) return box->reject();
            // The confirmation handler is set up before the button is clicked, because that button
            // goes on to save.
            done = gui::AnswerMessageBox(QMessageBox::Ok);  // "Settings Are Saved In ..."
            for (QAbstractButton* button : box->buttons())
                if (button->text() == c.button) button->click();
        });
        gui::Click(At<QPushButton>(3));
        ASSERT_TRUE(question->answered);
        // A confirmation is expected exactly when a button other than Cancel was chosen.
        EXPECT_EQ(done != nullptr && done->answered, c.button != nullptr);
        EXPECT_EQ(Read(path), c.expected);
        EXPECT_EQ(std::filesystem::exists(copy), c.copyStays);
        // The copy is removed so the next case starts from a fresh copy.
        std::filesystem::remove(copy);
    }
}

}  // namespace
