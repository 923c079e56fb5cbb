/*
 * Drives CFolderChooser through its path edit, folder tree and OK button as a user would, then
 * checks what it shows, what it creates on disk and what GetFolderPath and DoModal report. Message
 * boxes the chooser raises are answered by AnswerBoxesInTurn, which records each one into a shared
 * list so a test can compare title, text, informative text and icon afterwards. The fixture gives
 * every test its own temporary folder, with Path building names inside it and the controls fetched
 * by their numeric ids. The table test builds a new chooser per case, but all cases share one
 * folder, so what a case creates stays for the cases after it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>
#include <vector>

#include "document/FolderPath.h"
#include "tests/support/GuiTest.h"
#include "widgets/AppResources.h"
#include "widgets/CFolderChooser.h"

namespace {

// Both strings are only compared against the window title and a label, so changing them changes
// nothing but the expectations.
const QString kCaption = "Please choose Folder:";
const QString kPrompt = "The Files will be moved/copied in this Folder.";

// One message box as the user saw it.
struct SeenBox {
    // A box shown without informative text is recorded with an empty string there, which is what
    // the cases expect.
    QString title, text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
using SeenBoxes = std::shared_ptr<std::vector<SeenBox>>;

// Answers message boxes that come up one after another with the buttons in turn; each watcher is
// armed while the box before it is up.
void AnswerBoxesInTurn(std::vector<QMessageBox::StandardButton> buttons, SeenBoxes seen,
                       std::size_t next = 0) {
    // Recursion stops once every button has been used: a box that comes up after that gets no
    // answer from here, so a case must list one button per box it expects.
    if (next == buttons.size()) return;
    // Everything is captured by value because the callback runs later, when the dialog appears,
    // after this call has returned.
    gui::AnswerNextDialog([=](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // Other dialogs are neither recorded nor answered, and no further watcher is armed for
        // them.
        if (!box) return;
        seen->push_back({box->windowTitle(), box->text(), box->informativeText(), box->icon()});
        // The next watcher must be armed before the click, because the click can bring the
        // following box up at once, as the failure box does after Yes in the "a file in the way"
        // case.
        AnswerBoxesInTurn(buttons, seen, next + 1);
        // If the box has no such button, nothing is clicked.
        if (QAbstractButton* button = box->button(buttons[next])) button->click();
    });
}

class FolderChooserTest : public ::testing::Test {
  protected:
    // Joined with a plain "/", so Path("a/") keeps its trailing separator, which the "trailing
    // separator" case needs.
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    // Static so they also work on a dialog that is only seen as a QWidget, as in the DoModal
    // test's callback.
    static QLineEdit* Edit(QWidget* chooser) { return gui::Control<QLineEdit>(chooser, 14148); }
    static QPushButton* Ok(QWidget* chooser) { return gui::Control<QPushButton>(chooser, 1); }
    static QTreeView* Tree(QWidget* chooser) { return gui::Control<QTreeView>(chooser, 14145); }

    // QTemporaryDir removes the folder and everything the test put in it when the fixture is
    // destroyed.
    QTemporaryDir dir;
};

TEST_F(FolderChooserTest, OpensOnTheWorkingFolderAndReadsNoFolderBefore) {
    CFolderChooser chooser(kCaption, kPrompt);
    EXPECT_EQ(chooser.objectName(), "CFolderChooser");
    EXPECT_EQ(chooser.windowTitle(), kCaption);
    // No file system model exists before the dialog is shown, so constructing it reads no folder.
    EXPECT_EQ(chooser.findChild<QFileSystemModel*>(), nullptr);

    chooser.show();
    ASSERT_NE(Edit(&chooser), nullptr);
    ASSERT_NE(Tree(&chooser), nullptr);
    ASSERT_NE(Ok(&chooser), nullptr);
    bool prompted = false;
    for (QLabel* label : chooser.findChildren<QLabel*>()) prompted |= label->text() == kPrompt;
    EXPECT_TRUE(prompted);
    // The path edit stands above the tree.
    EXPECT_LT(Edit(&chooser)->geometry().bottom(), Tree(&chooser)->geometry().top());
    // With no start folder the edit holds the process's current directory, and the tree's current
    // item points at the same place.
    EXPECT_EQ(Edit(&chooser)->text(), QDir::currentPath());
    EXPECT_TRUE(Ok(&chooser)->isEnabled());
    auto* model = chooser.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->filePath(Tree(&chooser)->currentIndex()), QDir::currentPath());
}

TEST_F(FolderChooserTest, OkIsOfferedExactlyWhileTheEditHoldsText) {
    CFolderChooser chooser(kCaption, kPrompt, dir.path());
    chooser.show();
    EXPECT_EQ(Edit(&chooser)->text(), dir.path());
    // OK follows only whether the edit is empty; the path itself is checked only when OK is
    // clicked, so "/" enables it as readily as any folder.
    gui::Retype(Edit(&chooser), "");
    EXPECT_FALSE(Ok(&chooser)->isEnabled());
    gui::Type(Edit(&chooser), "/");
    EXPECT_TRUE(Ok(&chooser)->isEnabled());
    QTest::keyClick(Edit(&chooser), Qt::Key_Backspace);
    EXPECT_FALSE(Ok(&chooser)->isEnabled());
    // Enter presses no button: the dialog stays open.
    gui::Type(Edit(&chooser), dir.path() + "\n");
    EXPECT_TRUE(chooser.isVisible());
}

TEST_F(FolderChooserTest, SelectingAFolderPutsItsPathIntoTheEdit) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("alpha"));
    CFolderChooser chooser(kCaption, kPrompt, dir.path());
    chooser.show();
    QTreeView* tree = Tree(&chooser);
    auto* model = chooser.findChild<QFileSystemModel*>();
    // Open the folder with the keyboard and go down to its first subfolder once it is listed.
    tree->setFocus();
    // Right expands the current folder; the model lists its children later, so the wait holds
    // until "alpha" is listed before Down can reach it.
    QTest::keyClick(tree, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(tree->currentIndex()) == 1; }));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(Edit(&chooser)->text(), Path("alpha"));
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(Edit(&chooser)->text(), dir.path());
    EXPECT_TRUE(Ok(&chooser)->isEnabled());

    // An item without a local path empties the edit and takes OK away.
    tree->setCurrentIndex({});
    EXPECT_EQ(Edit(&chooser)->text(), "");
    EXPECT_FALSE(Ok(&chooser)->isEnabled());
}

TEST_F(FolderChooserTest, OkChecksThePathAndReportsWhatIsWrong) {
    QFile file(Path("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The name alone already has limit characters, so with the folder and "/" in front the path is
    // longer than the limit: with a limit of 10 and a folder of /tmp/q, the path would be 17
    // characters.
    const std::size_t limit = MaxFolderPathLength(PathPlatform::Posix);
    const QString tooLong = Path(QString(qsizetype(limit), u'x'));
    using B = QMessageBox::StandardButton;
    const auto invalid = [](const QString& path) {
        return "The choosen element:\n\n" + path + "\n\nis invalid. Please retry.";
    };
    const auto question = [](const QString& path) {
        return "The folder:\n\n" + path +
               "\n\ndoes not exist. Do you want the folder to be created?";
    };
    const auto failed = [](const QString& path) {
        return "The folder:\n\n" + path + "\n\ncan not be created. Please double check.";
    };
    // answers are the buttons clicked in order, boxes the boxes expected in that order, closes
    // whether OK accepts the dialog, made the folders that must exist afterwards.
    struct Case {
        const char* name;
        QString path;
        std::vector<B> answers;
        std::vector<SeenBox> boxes;
        bool closes;
        std::vector<QString> made;  // folders that exist afterwards
    };
    const std::vector<Case> cases = {
        {"relative",
         "drop/box",
         {B::Ok},
         {{kToolName, invalid("drop/box"), "", QMessageBox::Warning}},
         false,
         {}},
        {"trailing separator",
         Path("a/"),
         {B::Ok},
         {{kToolName, invalid(Path("a/")), "", QMessageBox::Warning}},
         false,
         {}},
        {"too long, not cut",
         tooLong,
         {B::Ok},
         {{kToolName, invalid(tooLong), QString("The path is longer than %1 bytes.").arg(limit),
           QMessageBox::Warning}},
         false,
         {}},
        {"declined",
         Path("new/inner"),
         {B::No},
         {{kToolName, question(Path("new/inner")), "", QMessageBox::Question}},
         false,
         {}},
        {"a file in the way",
         Path("file/below"),
         {B::Yes, B::Ok},
         {{kToolName, question(Path("file/below")), "", QMessageBox::Question},
          {kToolName, failed(Path("file/below")), Path("file/below") + ": Not a directory",
           QMessageBox::Warning}},
         false,
         {}},
        {"an existing file counts as there", Path("file"), {}, {}, true, {}},
        {"the root", "/", {}, {}, true, {}},
        {"two missing levels, one question",
         Path("new/inner"),
         {B::Yes},
         {{kToolName, question(Path("new/inner")), "", QMessageBox::Question}},
         true,
         {Path("new"), Path("new/inner")}},
    };
    // Order matters: the case that creates "new" comes last, because the check for "new" after
    // every case that makes nothing would fail once it exists.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFolderChooser chooser(kCaption, kPrompt, dir.path());
        chooser.show();
        auto seen = std::make_shared<std::vector<SeenBox>>();
        AnswerBoxesInTurn(c.answers, seen);
        // setText changes the edit without keystrokes, so only the OK click under test raises
        // boxes.
        Edit(&chooser)->setText(c.path);
        gui::Click(Ok(&chooser));

        // ASSERT stops the case when the count differs, so the indexing below stays in range.
        ASSERT_EQ(seen->size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ((*seen)[i].title, c.boxes[i].title);
            EXPECT_EQ((*seen)[i].text, c.boxes[i].text);
            EXPECT_EQ((*seen)[i].informative, c.boxes[i].informative);
            EXPECT_EQ((*seen)[i].icon, c.boxes[i].icon);
        }
        EXPECT_EQ(chooser.isVisible(), !c.closes);
        // A refused path leaves the dialog open and puts the focus back into the edit.
        if (!c.closes) EXPECT_EQ(chooser.focusWidget(), Edit(&chooser));
        // GetFolderPath gives the edit's text whether the path was accepted or not.
        EXPECT_EQ(chooser.GetFolderPath(), c.path);
        for (const QString& folder : c.made)
            EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        if (c.made.empty()) EXPECT_FALSE(QFileInfo::exists(Path("new")));
    }
}

TEST_F(FolderChooserTest, DoModalGivesOneForAConfirmedFolderAndMinusOneOtherwise) {
    CFolderChooser chosen(kCaption, kPrompt);
    // The chooser is answered with the temporary folder; seen records whether a dialog was
    // answered and its object name.
    auto seen = gui::AnswerFolder(dir.path());
    EXPECT_EQ(chosen.DoModal(), 1);
    EXPECT_TRUE(seen->answered);
    EXPECT_EQ(seen->objectName, "CFolderChooser");
    EXPECT_EQ(chosen.GetFolderPath(), dir.path());
    // 0 means no box and no complaint for an existing folder.
    EXPECT_EQ(chosen.CheckFolder(dir.path()), 0);  // an existing folder passes silently

    CFolderChooser cancelled(kCaption, kPrompt);
    gui::CancelNextDialog();
    EXPECT_EQ(cancelled.DoModal(), -1);

    // A missing folder created on the way counts as confirmed.
    CFolderChooser created(kCaption, kPrompt);
    auto boxes = std::make_shared<std::vector<SeenBox>>();
    // The box watcher is armed before OK is clicked, so the creation question that OK raises is
    // already covered and is answered Yes.
    gui::AnswerNextDialog([&](QWidget* dialog) {
        AnswerBoxesInTurn({QMessageBox::Yes}, boxes);
        Edit(dialog)->setText(Path("made/here"));
        Ok(dialog)->click();
    });
    EXPECT_EQ(created.DoModal(), 1);
    EXPECT_EQ(boxes->size(), 1u);
    EXPECT_TRUE(QFileInfo(Path("made/here")).isDir());
}

}  // namespace
