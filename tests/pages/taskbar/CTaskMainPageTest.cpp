/*
 * Drives the taskbar main page through the whole main window, as a user reaches it. Each test gets
 * a fresh CConfigToolDlg; SetUp shows it and chooses "Dockline" in its combo by keyboard, and the
 * test then clicks, types and answers dialogs through the gui helpers. Every test checks the
 * widgets' state together with the text BuildTaskbarText builds from them, so a control that looks
 * right but writes the wrong line still fails.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/CConfigToolDlg.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "pages/taskbar/CTaskIconPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// The main window with Dockline chosen, so the taskbar tab set and this page are on screen.
class TaskMainPageTest : public ::testing::Test {
  protected:
    // Shown first, since a child of a hidden window never reports isVisible; the ASSERT ends the
    // test at once if choosing Dockline did not bring up this page, as every check works on its
    // controls.
    void SetUp() override {
        window.show();
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), "Dockline");
        ASSERT_TRUE(page->isVisible());
    }
    // Looks only inside this page; T narrows by qobject_cast, so asking for the wrong kind gives
    // null rather than a wrongly typed pointer.
    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    void ClickOn(int id) { gui::Click(At(id)); }
    // Rebuilt on every call, so each check sees the page as it is now; Has matches a run of lines
    // with their "\r\n", which also pins their order.
    std::string Text() { return window.BuildTaskbarText(); }
    bool Has(const std::string& lines) { return Text().find(lines) != std::string::npos; }

    // Members are built in declaration order, so page and tabs below are read from a window
    // already constructed; declaring them above window would read from an unbuilt object.
    CConfigToolDlg window;
    CTaskMainPage* page = window.Page<CTaskMainPage>();
    CStateTabCtrl* tabs = window.TaskbarTabs();
};

// Controls enabled only while Use Color Instead Of Images is clear: image box and button, the four
// edge boxes, the two intensity boxes, the hue colour box and button.
const int kImageControls[] = {1205, 1206, 1210, 1211, 1212, 1213, 1207, 1208, 1209, 1297};
// The opposite set, enabled only while that box is checked.
const int kColourControls[] = {1318, 1319, 1321, 1323, 1322, 1324, 1326};

TEST_F(TaskMainPageTest, DeclaresEveryControlWithItsKindCaptionAndStartingState) {
    struct Declared {
        int id;
        const char* kind;
        const char* caption;  // the control's text, or its caption label's
        bool enabled;
    };
    // Only the minimum button edits and the solid colour controls start disabled; they follow Auto
    // Lines and Use Color Instead Of Images, which both start clear.
    const Declared controls[] = {
        {1310, "QLineEdit", "TaskbarName*", true},
        {1187, "QCheckBox", "Always On Top", true},
        {1188, "QCheckBox", "Start Hidden", true},
        {1311, "QCheckBox", "No Create At Startup", true},
        {1202, "QCheckBox", "Focus On Enter", true},
        {1201, "QCheckBox", "Load In Box", true},
        {1189, "QCheckBox", "True Transparency", true},
        {1196, "QCheckBox", "Update Intervall", true},
        {1203, "QCheckBox", "Show Tooltip", true},
        {1356, "QCheckBox", "Tasks Grouping", true},
        {1358, "QCheckBox", "No Minimize On Click", true},
        {1190, "QCheckBox", "Show Icon", true},
        {1191, "QCheckBox", "Show Text", true},
        {1183, "QLineEdit", "X", true},
        {1184, "QLineEdit", "Y", true},
        {1185, "QLineEdit", "Width", true},
        {1186, "QLineEdit", "Height", true},
        {1192, "QLineEdit", "Left Boder", true},
        {1193, "QLineEdit", "Right Border", true},
        {1194, "QLineEdit", "Top Border", true},
        {1195, "QLineEdit", "Bottom Border", true},
        {1197, "QLineEdit", "Max Button Width", true},
        {1198, "QLineEdit", "Max Button Height", true},
        {1199, "QLineEdit", "Button X Spacing", true},
        {1200, "QLineEdit", "Button Y Spacing", true},
        {1317, "QCheckBox", "Auto Lines", true},
        {1218, "QLineEdit", "Min Button Width", false},
        {1219, "QLineEdit", "Min Button Height", false},
        {1316, "QLineEdit", "Taskbar Lines", true},
        {1320, "QLineEdit", "Max Taskbar Lines", true},
        {1303, "QLineEdit", "Alpha Transparency", true},
        {1315, "QComboBox", "Button Display", true},
        {1204, "QComboBox", "Button Direction", true},
        {1205, "QLineEdit", "", true},
        {1206, "QPushButton", "Image", true},
        {1210, "QLineEdit", "", true},
        {1211, "QLineEdit", "", true},
        {1212, "QLineEdit", "", true},
        {1213, "QLineEdit", "", true},
        {1207, "QLineEdit", "Saturation Intensity", true},
        {1208, "QLineEdit", "Hue Intensity", true},
        {1209, "QLineEdit", "", true},
        {1297, "QPushButton", "Hue Color", true},
        {1325, "QCheckBox", "Use Color Instead Of Images", true},
        {1318, "QLineEdit", "", false},
        {1319, "QPushButton", "BG Color", false},
        {1321, "QLineEdit", "", false},
        {1323, "QPushButton", "LightColor", false},
        {1322, "QLineEdit", "", false},
        {1324, "QPushButton", "Dark Color", false},
        {1326, "QLineEdit", "Bevel Size", false},
        {1216, "QLineEdit", "Window Name", true},
        {1217, "QLineEdit", "Class Name", true},
        {1214, "QPlainTextEdit", "", true},
        {1215, "QPushButton", "Add More TaskbarRemove", true},
    };
    // ControlIds must have as many entries as the table, so a control added to or dropped from the
    // page without its row fails here, though the loop only looks up rows.
    EXPECT_EQ(page->ControlIds().size(), std::size(controls));
    for (const Declared& c : controls) {
        SCOPED_TRACE(c.id);
        QWidget* w = At(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(gui::IsKind(w, c.kind));
        // A box without a caption takes its name from beside it (tests/app/WindowLayoutTest).
        if (*c.caption) EXPECT_EQ(w->accessibleName(), c.caption);
        EXPECT_EQ(w->isEnabled(), c.enabled);
    }

    auto items = [](QComboBox* combo) {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
        return list;
    };
    // Both drop lists are fixed and not editable; the starting ".right" is also what the default
    // text writes as DocklineButtonDirection.
    EXPECT_FALSE(At<QComboBox>(1315)->isEditable());
    EXPECT_EQ(items(At<QComboBox>(1315)),
              QStringList({"all", "normal", "active", "minimized", "normal+active",
                           "normal+minimized", "active+minimized"}));
    EXPECT_EQ(At<QComboBox>(1315)->currentText(), "all");
    EXPECT_FALSE(At<QComboBox>(1204)->isEditable());
    EXPECT_EQ(items(At<QComboBox>(1204)), QStringList({".bottom", ".left", ".right", ".top"}));
    EXPECT_EQ(At<QComboBox>(1204)->currentText(), ".right");
}

// The untouched page writes the header and default lines in this order and ends with an empty
// remove section and a blank line; a second build must give the same text, which a build that
// changed the page's state would break.
TEST_F(TaskMainPageTest, UntouchedPageGivesTheDefaultSectionsEveryTime) {
    const std::string text = Text();
    EXPECT_TRUE(text.starts_with(
        "; --------------Taskbar Settings--------------\r\n"
        "DocklineShowTooltip\r\nDocklineX 0\r\nDocklineY 0\r\nDocklineHeight 32\r\n"
        "DocklineWidth $resolutionx$\r\nDocklineImage \r\nDocklineButtonDirection .right\r\n"
        "DocklineShowIcon\r\nDocklineShowText\r\n"));
    EXPECT_TRUE(text.ends_with("; --------------Taskbar Remove Settings--------------\r\n\r\n"));
    EXPECT_EQ(Text(), text);
}

TEST_F(TaskMainPageTest, EditsKeepToTheirLimits) {
    struct Typing {
        int id;
        const char* typed;
        const char* shown;
    };
    const Typing cases[] = {
        {1316, "a23", "2"},     // Taskbar Lines: one digit
        {1320, "1x23", "12"},   // Max Taskbar Lines: two digits
        {1303, "12a4", "12a"},  // Alpha Transparency: three characters of any kind
        {1207, "9x99", "999"},  // Saturation Intensity: three digits
        {1208, "1234", "123"},  // Hue Intensity: three digits
        {1210, "12a", "12"},    // image edges: digits, no limit
        {1213, "12345678", "12345678"},
        {1209, "ab12cd9", "AB12CD"},  // Hue Color: six characters in capitals
        {1310, "Side Bar", "Side Bar"},
    };
    // Retype clears the box first, so each case starts empty; the text shown is what the edit let
    // through, e.g. "a23" into Taskbar Lines drops the letter, keeps 2 and refuses 3 as a second
    // digit.
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.id);
        gui::Retype(At(c.id), c.typed);
        EXPECT_EQ(At<QLineEdit>(c.id)->text(), c.shown);
    }
    EXPECT_TRUE(Has("*Dockline Side Bar\r\nSide BarShowTooltip\r\n"));
    EXPECT_TRUE(Has("Side BarLines 2\r\nSide BarMaxLines 12\r\n"));
    EXPECT_TRUE(Has("Side BarHueColor AB12CD\r\nSide BarHueIntensity 123\r\n"));
}

TEST_F(TaskMainPageTest, ShowIconAndShowTextSwitchTheirTabsAndSections) {
    // Each box greys its page's tab, and only that one, while it is clear.
    struct Switch {
        int box;
        const char* page;
        int (*tab)();
        const char* section;
        const char* line;
    };
    const Switch switches[] = {
        {1190, "CTaskIconPage", TabOf<CTaskIconPage>,
         "; --------------Taskbar Icon Settings--------------", "DocklineShowIcon"},
        {1191, "CTaskFontPage", TabOf<CTaskFontPage>,
         "; --------------Taskbar Font Settings--------------", "DocklineShowText"},
    };
    const auto shown = [&] { return tabs->Page(tabs->CurrentTab())->objectName().toStdString(); };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.box);
        // Both boxes start checked, as the default text holds DocklineShowIcon and
        // DocklineShowText, so this first click clears the box.
        ClickOn(s.box);
        EXPECT_EQ(gui::GreyedTabs(tabs), std::vector<std::string>{s.page});
        // A click on the greyed tab leaves the main page current: the greyed page cannot be
        // opened, and its whole section and Show line leave the text.
        gui::ClickTab(tabs, s.tab());
        EXPECT_EQ(shown(), "CTaskMainPage");
        EXPECT_FALSE(Has(s.section));
        EXPECT_FALSE(Has(s.line));

        ClickOn(s.box);
        EXPECT_EQ(gui::GreyedTabs(tabs), std::vector<std::string>{});
        EXPECT_TRUE(Has(s.section));
        EXPECT_TRUE(Has(s.line));
        gui::ClickTab(tabs, s.tab());
        EXPECT_EQ(shown(), s.page);
        gui::ClickTab<CTaskMainPage>(tabs);
    }
}

TEST_F(TaskMainPageTest, AutoLinesSwitchesTheMinimumButtonEdits) {
    ClickOn(1317);
    EXPECT_TRUE(At(1218)->isEnabled());
    EXPECT_TRUE(At(1219)->isEnabled());
    // With the box checked both Min keys are written even while the edits are empty, as the key
    // and a space with no value.
    EXPECT_TRUE(
        Has("DocklineAutoLines\r\nDocklineMinButtonWidth \r\nDocklineMinButtonHeight \r\n"));
    gui::Type(At(1218), "40");
    gui::Type(At(1219), "20");
    EXPECT_TRUE(
        Has("DocklineAutoLines\r\nDocklineMinButtonWidth 40\r\nDocklineMinButtonHeight 20\r\n"));

    ClickOn(1317);
    EXPECT_FALSE(At(1218)->isEnabled());
    EXPECT_FALSE(At(1219)->isEnabled());
    EXPECT_FALSE(Has("MinButtonWidth"));
}

TEST_F(TaskMainPageTest, SolidColoursTakeTurnsWithTheImageControls) {
    // The box starts clear, so the first pass's click checks it and the second pass's clears it;
    // each pass checks the state its click left.
    for (bool solid : {true, false}) {
        SCOPED_TRACE(solid);
        ClickOn(1325);
        for (int id : kImageControls) EXPECT_EQ(At(id)->isEnabled(), !solid) << id;
        for (int id : kColourControls) EXPECT_EQ(At(id)->isEnabled(), solid) << id;
        EXPECT_TRUE(At(1303)->isEnabled());
        EXPECT_TRUE(At(1317)->isEnabled());
        EXPECT_FALSE(At(1218)->isEnabled());
        // Checked, the solid block follows DocklineWidth: SolidColors with three empty colours,
        // each written after a space, hence three spaces, and an empty bevel size; DocklineImage
        // then leaves the text.
        EXPECT_EQ(Has("DocklineWidth $resolutionx$\r\nDocklineUseSolidColors\r\n"
                      "DocklineSolidColors   \r\nDocklineSolidBevelSize \r\n"),
                  solid);
        EXPECT_EQ(Has("DocklineImage \r\n"), !solid);
    }
}

TEST_F(TaskMainPageTest, ColourButtonsFillTheirOwnBoxes) {
    struct Picker {
        bool solid;  // the button works only with "Use Color Instead Of Images" in this state
        int button;
        int box;
        QColor colour;
        const char* shown;
    };
    // The hue row comes first with the box clear and the three solid rows follow, so the box is
    // clicked only once in the loop.
    const Picker pickers[] = {
        {false, 1297, 1209, Qt::red, "FF0000"},
        {true, 1319, 1318, QColor(0x12, 0xab, 0x3c), "12AB3C"},
        {true, 1323, 1321, Qt::white, "FFFFFF"},
        {true, 1324, 1322, Qt::black, "000000"},
    };
    for (const Picker& p : pickers) {
        SCOPED_TRACE(p.button);
        if (At<QCheckBox>(1325)->isChecked() != p.solid) ClickOn(1325);
        // Armed before the click, as AnswerNextDialog requires; the box shows six upper-case hex
        // digits, e.g. QColor(0x12, 0xab, 0x3c) as "12AB3C".
        auto seen = gui::AnswerColour(p.colour);
        ClickOn(p.button);
        ASSERT_TRUE(seen->answered);
        EXPECT_EQ(seen->className, "QColorDialog");
        EXPECT_EQ(At<QLineEdit>(p.box)->text(), p.shown);

        auto cancel = gui::CancelNextDialog();  // the picker opens on black: Cancel keeps the box
        ClickOn(p.button);
        EXPECT_TRUE(cancel->answered);
        EXPECT_EQ(At<QLineEdit>(p.box)->text(), p.shown);
    }
    EXPECT_TRUE(Has("DocklineSolidColors 12AB3C FFFFFF 000000\r\n"));
    // Clearing the box brings back the image lines with the hue colour from the first row, kept
    // while the solid colours were in use.
    ClickOn(1325);
    EXPECT_TRUE(Has("DocklineImage \r\nDocklineHueColor FF0000\r\n"));
}

TEST_F(TaskMainPageTest, ImageButtonTakesTheFileNameOfAnExistingImage) {
    // An empty file is enough: the dialog is expected in ExistingFile mode, which accepts only a
    // name that exists.
    QTemporaryDir dir;
    const QString path = dir.filePath("bar.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const gui::OfferedFiles offered = gui::PickFileWith(At(1206), path);
    ASSERT_TRUE(offered.answered);
    EXPECT_EQ(offered.filters,
              QStringList({"BMP Windows Bitmap (*.bmp)", "PNG Portable Network Graphics (*.png)"}));
    EXPECT_EQ(offered.mode, QFileDialog::ExistingFile);
    EXPECT_EQ(At<QLineEdit>(1205)->text(), "bar.png");
    EXPECT_TRUE(Has("DocklineImage bar.png\r\n"));

    auto cancel = gui::CancelNextDialog();
    ClickOn(1206);
    EXPECT_TRUE(cancel->answered);
    EXPECT_EQ(At<QLineEdit>(1205)->text(), "bar.png");
}

TEST_F(TaskMainPageTest, AddMoreTaskbarRemoveAppendsRemoveLines) {
    // With every name box empty each click appends "Plinth .none .none" and a newline; .none is
    // written where a window or class name is empty, and a given one is written in double quotes.
    ClickOn(1215);
    ClickOn(1215);
    EXPECT_EQ(At<QPlainTextEdit>(1214)->toPlainText(), "Plinth .none .none\nPlinth .none .none\n");

    gui::Type(At(1310), "Bottom");
    gui::Type(At(1216), "Winamp");
    ClickOn(1215);
    gui::Retype(At(1216), "");
    gui::Type(At(1217), "Shell_TrayWnd");
    ClickOn(1215);
    EXPECT_EQ(At<QLineEdit>(1217)->text(), "Shell_TrayWnd");  // the names stay for the next line
    EXPECT_TRUE(
        Text().ends_with("; --------------Taskbar Remove Settings--------------\r\n"
                         "Plinth .none .none\r\nPlinth .none .none\r\n"
                         "Bottom \"Winamp\" .none\r\nBottom .none \"Shell_TrayWnd\"\r\n\r\n"));

    // A line typed by hand without Return stays a line of its own.
    gui::Retype(At(1214), "Bottom \"Mail\" .none");
    ClickOn(1215);
    // The typed line had no newline, so the click ends it first and then appends its own line.
    EXPECT_EQ(At<QPlainTextEdit>(1214)->toPlainText(),
              "Bottom \"Mail\" .none\nBottom .none \"Shell_TrayWnd\"\n");
}

TEST_F(TaskMainPageTest, ShowSettingsWithDocklineChosenPreviewsBothTexts) {
    // Clicks the window's button, copies the dialog's text and clicks the dialog's control 1;
    // newlines become "\r\n" so the text compares with the built texts.
    auto preview = [this] {
        QString shown;
        auto seen = gui::AnswerNextDialog([&shown](QWidget* dialog) {
            shown = gui::Control<QPlainTextEdit>(dialog, 1120)->toPlainText();
            gui::Click(gui::Control(dialog, 1));
        });
        gui::Click(gui::Control(&window, 1304));
        EXPECT_TRUE(seen->answered);
        return shown.replace("\n", "\r\n").toStdString();
    };
    gui::Type(At(1310), "Side");
    EXPECT_EQ(preview(), window.BuildLabelText(false) + Text());

    gui::Click(gui::Control(&window, 1305));  // Show/Save Label off: the taskbar text alone
    const std::string taskbar = preview();
    // Alone, the preview starts with the taskbar header and the name line right after it.
    EXPECT_TRUE(
        taskbar.starts_with("; --------------Taskbar Settings--------------\r\n"
                            "*Dockline Side\r\n"));
    EXPECT_EQ(taskbar, Text());
}

}  // namespace
