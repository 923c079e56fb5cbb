/*
 * Tests the Shortcuts label page with the module type set to Tessel. It covers the declared
 * controls and their defaults, the Use Shortcut2 switch that enables the other controls, the tab
 * order, and the line that Add Shortcut appends to the list. It also covers the file pickers and
 * when the Shortcut Settings section is written. The fixture shows the window and clicks the
 * page's tab as a user would. `HasSection()` looks for the section's comment line in
 * `BuildLabelText(false)`.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/CConfigToolDlg.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CShortcutsPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// This is the first line of the section; `HasSection` searches the built text for it.
const std::string kComment = "; ----------------Shortcut Settings----------------\r\n";

// The page on screen in the main window, module type Tessel.
class ShortcutsPageTest : public ::testing::Test {
  protected:
    // An `ASSERT` failing in `SetUp` stops the test before its body runs.
    void SetUp() override {
        window.show();
        gui::ClickTab<CShortcutsPage>(window.LabelTabs());
        ASSERT_TRUE(page->isVisible());
    }
    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    void ClickOn(int id) { gui::Click(At(id)); }
    QString List() { return At<QPlainTextEdit>(1121)->toPlainText(); }
    bool HasSection() { return window.BuildLabelText(false).find(kComment) != std::string::npos; }

    CConfigToolDlg window;
    CShortcutsPage* page = window.Page<CShortcutsPage>();
};

// Every control but the switch itself, the list last.
const std::vector<int> kSwitched = {1073, 1003, 1004, 1005, 1006, 1007, 1013, 1014, 1015,
                                    1070, 1071, 1139, 1140, 1149, 1075, 1076, 1118, 1069,
                                    1008, 1009, 1141, 1142, 1147, 1074, 1121};

TEST_F(ShortcutsPageTest, DeclaresEveryControlWithItsKindCaptionAndDefault) {
    struct Declared {
        int id;
        const char* kind;
        const char* caption;  // the control's text, or its caption label's
        const char* shown;    // an edit's text
    };
    const Declared controls[] = {
        {1068, "QCheckBox", "Use Shortcut2 Emulation", ""},
        {1073, "QLineEdit", "Shortcut2 Caption", ""},
        {1003, "QLineEdit", "X Position", "0"},
        {1075, "QCheckBox", "X Relative To Pre-Shortcut", ""},
        {1004, "QLineEdit", "Y Position", "0"},
        {1076, "QCheckBox", "Y Relative To Pre-Shortcut", ""},
        {1070, "QLineEdit", "Shortcut Group", "0"},
        {1071, "QLineEdit", "Shortcut Flags*", ""},
        {1005, "QLineEdit", "", ".none"},
        {1069, "QPushButton", "Normal Image", ""},
        {1006, "QLineEdit", "", ".none"},
        {1008, "QPushButton", "Hover Image", ""},
        {1007, "QLineEdit", "", ".none"},
        {1009, "QPushButton", "Pressed Image", ""},
        {1139, "QLineEdit", "", ".none"},
        {1141, "QPushButton", "Hover Sound", ""},
        {1140, "QLineEdit", "", ".none"},
        {1142, "QPushButton", "Pressed Sound", ""},
        {1013, "QLineEdit", "Leftclick Action(s)", "!none"},
        {1015, "QLineEdit", "Middleclick Action(s)", "!none"},
        {1014, "QLineEdit", "Rightclick Action(s)", "!none"},
        {1149, "QLineEdit", "", ""},
        {1147, "QPushButton", "Config File (only if flag \"S\" is set)", ""},
        {1118, "QCheckBox", "Hook Shortcut Into This Label", ""},
        {1074, "QPushButton", "Add Shortcut To Use", ""},
        {1121, "QPlainTextEdit", "Already Added Shortcuts", ""},
    };
    // The page must declare exactly these controls, no more.
    EXPECT_EQ(page->ControlIds().size(), std::size(controls));
    for (const Declared& c : controls) {
        SCOPED_TRACE(c.id);
        QWidget* w = At(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(gui::IsKind(w, c.kind));
        // A box without a caption takes its name from beside it (tests/app/WindowLayoutTest).
        if (*c.caption) EXPECT_EQ(w->accessibleName(), c.caption);
        // Starting text is checked for line edits only; other kinds have an empty entry in
        // `shown`.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) EXPECT_EQ(edit->text(), c.shown);
    }
    for (int id : {1003, 1004, 1070, 1071})
        EXPECT_EQ(At<QLineEdit>(id)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << id;
}

TEST_F(ShortcutsPageTest, UseShortcut2SwitchesEveryOtherControlAndTheList) {
    // Collects the `kSwitched` ids whose enabled state differs from `enabled`.
    auto wrongState = [this](bool enabled) {
        std::vector<int> wrong;
        for (int id : kSwitched)
            if (At(id)->isEnabled() != enabled) wrong.push_back(id);
        return wrong;
    };
    // At first only the switch and the list can be used.
    EXPECT_TRUE(At(1068)->isEnabled());
    EXPECT_TRUE(At(1121)->isEnabled());
    // Takes every switched id except the list, which is last in `kSwitched` and starts enabled.
    const std::vector<int> beforeList(kSwitched.begin(), kSwitched.end() - 1);
    for (int id : beforeList) EXPECT_FALSE(At(id)->isEnabled()) << id;

    ClickOn(1068);
    EXPECT_EQ(page->fields.UseShortcut2, 1);
    EXPECT_EQ(wrongState(true), std::vector<int>{});
    ClickOn(1068);
    // A round trip through the switch leaves the list disabled, although it started enabled.
    EXPECT_EQ(wrongState(false), std::vector<int>{});  // now the list too
    EXPECT_TRUE(At(1068)->isEnabled());
}

TEST_F(ShortcutsPageTest, TabRunsThroughTheControlsInReadingOrder) {
    // The switch is turned on first, because the walk below skips disabled widgets.
    ClickOn(1068);
    // The two positions down their column, then the check boxes beside them.
    const QStringList order = {"1068", "1073", "1003", "1004", "1075", "1076", "1070",
                               "1071", "1005", "1069", "1006", "1008", "1007", "1009",
                               "1139", "1141", "1140", "1142", "1013", "1015", "1014",
                               "1149", "1147", "1118", "1074", "1121"};
    // The focus chain from the switch on, as Tab walks it (the window may not have the focus).
    QStringList seen;
    QWidget* w = At(1068);
    // Walks the focus chain from the switch and keeps tab-focusable, enabled widgets inside the
    // page. It stops after a full circle, or once as many names as expected are collected.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && page->isAncestorOf(w))
            seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w != At(1068) && seen.size() < order.size());
    EXPECT_EQ(seen, order);
}

TEST_F(ShortcutsPageTest, AddShortcutAppendsTheLineInBothForms) {
    // The label name typed on Main Settings ("clock") shows up later in the hooked line's prefix.
    gui::Retype(gui::Control(window.Page<CLabelMainPage>(), 1006), "clock");
    ClickOn(1068);
    // X Relative To Pre-Shortcut adds an "r" to the X position, giving "0r".
    ClickOn(1075);
    ClickOn(1074);
    EXPECT_EQ(List(),
              "*shortcut \"\" \"0r\" \"0\" \".none\" \".none\" \".none\" #0 \".none\" \".none\" "
              "[!none][!none][!none]\n");

    // With the hook on, the line starts with `*clockModuleHook !labellsboxhook` instead of
    // `*shortcut`. Group 2 and flags "MS" form "#2MS".
    ClickOn(1118);
    gui::Retype(At(1070), "2");
    gui::Type(At(1071), "MS");
    ClickOn(1074);
    EXPECT_TRUE(List().endsWith(
        "\n*clockModuleHook !labellsboxhook \"\" \"0r\" \"0\" \".none\" \".none\" \".none\" #2MS "
        "\".none\" \".none\" [!none][!none][!none]\n"));
    EXPECT_EQ(At<QLineEdit>(1071)->text(), "MS");  // the fields stay for the next shortcut

    // A line typed by hand without Return stays a line of its own; the list goes out unchanged.
    gui::Retype(At(1121), "*shortcut typed");
    ClickOn(1118);
    ClickOn(1074);
    // The stored field uses CRLF line ends, unlike the `"\n"` shown in the list box.
    EXPECT_EQ(page->fields.AddedShortcuts,
              "*shortcut typed\r\n*shortcut \"\" \"0r\" \"0\" \".none\" \".none\" \".none\" #2MS "
              "\".none\" \".none\" [!none][!none][!none]\r\n");
    const std::string text = window.BuildLabelText(false);
    // The section is the comment line, `TesselUseShortcut2`, the added shortcuts as stored, and
    // one more CRLF.
    EXPECT_NE(text.find(kComment + "TesselUseShortcut2\r\n" + page->fields.AddedShortcuts + "\r\n"),
              std::string::npos)
        << text;
}

TEST_F(ShortcutsPageTest, PickersTakeTheFileNameAndTheConfigurationFileItsPath) {
    ClickOn(1068);
    QTemporaryDir dir;
    struct Case {
        int button, edit;
        const char* file;
        const char* firstFilter;
        bool fullPath;
    };
    const Case cases[] = {
        {1069, 1005, "normal.png", "BMP Windows Bitmap (*.bmp)", false},
        {1008, 1006, "hover.bmp", "BMP Windows Bitmap (*.bmp)", false},
        {1009, 1007, "pressed.png", "BMP Windows Bitmap (*.bmp)", false},
        {1141, 1139, "hover.wav", "WAV Sound Files (*.wav)", false},
        {1142, 1140, "pressed.mid", "WAV Sound Files (*.wav)", false},
        {1147, 1149, "shortcuts.rc", "RC Files (*.rc)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(c.file);
        // Creates an empty file, since the dialogs accept only files that exist.
        QFile(path).open(QIODevice::WriteOnly);
        QString filter;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        // Records the selected filter and mode while the dialog is open, then accepts `path`.
        auto seen = gui::AnswerNextDialog([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            filter = files->selectedNameFilter();
            mode = files->fileMode();
            gui::AcceptFile(dialog, path);
        });
        ClickOn(c.button);
        ASSERT_TRUE(seen->answered);
        EXPECT_EQ(filter, c.firstFilter);
        EXPECT_EQ(mode, QFileDialog::ExistingFile);
        // Only the configuration file keeps its full path, in native separators; the images and
        // sounds take the bare file name.
        EXPECT_EQ(At<QLineEdit>(c.edit)->text(),
                  c.fullPath ? QDir::toNativeSeparators(path) : QString(c.file));
    }
    const std::string config = page->fields.ShortcutConfigFile;
    EXPECT_NE(window.BuildLabelText(false).find("TesselUseShortcut2\r\nShortcutConfigFile \" " +
                                                config + "\"\r\n"),
              std::string::npos);

    // Cancel keeps what was typed just before.
    gui::Retype(At(1139), "typed.wav");
    // Cancelling still updates the field from the box, so the page reads the edit before opening
    // the dialog.
    auto cancel = gui::CancelNextDialog();
    ClickOn(1141);
    EXPECT_TRUE(cancel->answered);
    EXPECT_EQ(page->fields.ShortcutHoverSound, "typed.wav");
    EXPECT_EQ(At<QLineEdit>(1139)->text(), "typed.wav");
}

TEST_F(ShortcutsPageTest, SectionFollowsTheModuleTypeNotTheTab) {
    EXPECT_FALSE(HasSection());
    ClickOn(1068);
    EXPECT_TRUE(HasSection());
    // The section is written for Tessel and Dockline only, whichever tab is showing.
    const std::pair<const char*, bool> steps[] = {
        {"TesselLight", false}, {"Dockline", true}, {"TesselLight+Plinth", false},
        {"Plinth", false},      {"Tessel", true},
    };
    for (const auto& [type, written] : steps) {
        SCOPED_TRACE(type);
        // Chooses the module type by typing into the window's combo box 1262.
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), type);
        EXPECT_EQ(HasSection(), written);
    }
    EXPECT_EQ(page->fields.UseShortcut2, 1);  // a module change leaves the page alone
}

}  // namespace
