/*
 * Tests the label and taskbar reference pages of the config tool, which show fixed texts in
 * read-only boxes. The fixture shows a CConfigToolDlg and holds both pages; each test first calls
 * OpenBothPages, which shows the label page, sets combo 1262 to "Dockline", then shows the taskbar
 * page. Each expected text is a vector of lines, and Lines joins it with "\r\n" to match the
 * page's stored field or with "\n" to match what its box displays. The tests check the exact
 * texts, that typing changes neither the boxes nor the built output, that Cancel then closes
 * without asking, and that the boxes fill their pages without the page scrolling.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "app/CConfigToolDlg.h"
#include "pages/label/CLabelReferencePage.h"
#include "pages/taskbar/CTaskReferencePage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// The texts as the user must see them, one string per line.
const std::vector<std::string> kBangCommands = {
    "!SetEvar",
    "!labelrefresh (label-name)",
    "!LabelRefresh (label-name) labelsetting newvalue",
    "!LabelRefresh (label-group) labelgroupsetting newvalue",
    "!LabelRefresh (label-group) '*'setting newvalue",
    "!LabelAlwaysOnTop (label-name)]",
    "!LabelClipboardCopy (label-name) [(text)]",
    "!LabelClipboardPaste (label-name) [(text)]",
    "!LabelCreate (label-name)",
    "!LabelDestroy (label-name)",
    "!LabelResizeBy (label-name) (cx) (cy)",
    "!LabelHide (label-name)",
    "!LabelInfoExport (label-name) (mzscript var/%#evar%#)",
    "!LabelInfoExport (mzscript var/%#evar%#) (text escape sequence)",
    "!LabelMove (label-name) (x-coordinate) (y-coordinate) [(steps) (time)]",
    "!LabelMoveBy (label-name) (x) (y)",
    "!LabelNext (label-name)",
    "!LabelPinToDesktop (label-name)",
    "!LabelPrevious (label-name)",
    "!LabelReposition (label-name) (x-coordinate) (y-coordinate) (width) (height) [(steps) (time)]",
    "!LabelRepositionBy (label-name) (x-coordinate) (y-coordinate) (width) (height)",
    "!LabelResize (label-name) (width) (height) [(steps) (time)]]",
    "!LabelScroll (label-name) ((number), \"on\", \"off\", \"toggle\" or \"freeze\") (ScrollMode "
    "1-4)",
    "!LabelSetAlpha (label-name) (number)",
    "!LabelSetAnimation (label) (\"on\"|\"off\") [(loops)]",
    "!LabelSetFontColor (label-name) (color)",
    "!LabelSetFontShadowColor (label-name) (color)",
    "!LabelSetText (label-name) [(text)]",
    "!LabelShow (label-name)",
    "!LabelShowHide (label-name) (seconds)",
    "!LabelToggle (label-name)",
    "!LabelToggleAlwaysOnTop (label-name)",
    "!LabelToggleGhosted (label-name)",
    "!LabelUpdate (label-name)",
    "",
    "-----------------Tessel Desktop Emulation-----------------",
    "!LabelDesktopCreate replace \".desktop\"",
    "!LabelDesktopCreate update \".desktop\"",
    "!LabelDesktopCreate \"append\"|\"replace\"|\"update\" \"(Quoted Path to Folder)\"",
    "!LabelDesktopSave",
    "!labeldestroy tesseldesktop",
    "!labelshow tesseldesktop",
    "!labelhide tesseldesktop",
    "!labeltoggle tesseldesktop",
    "!labelshowhide tesseldesktop (number)",
    "!labelsetfontcolor tesseldesktop (color)",
    "!labelsetfontshadowcolor tesseldesktop [(color)]",
    "!labelsetalpha tesseldesktop (number)",
    "!labeltoggleghosted tesseldesktop",
    "!labelupdate tesseldesktop",
    "",
    "-----------------Plinth Bangs-----------------",
    "!PlinthCreate replace \".desktop\"",
    "!PlinthCreate update \".desktop\"",
    "!PlinthCreate \"append\"|\"replace\"|\"update\" \"(Quoted Path to Folder)\"",
    "!Plinthdestroy",
    "!Plinthshow",
    "!Plinthhide",
    "!Plinthtoggle",
    "!Plinthsetfontcolor (color)",
    "!Plinthsetfontshadowcolor [(color)]",
    "!Plinthsetalpha (number)",
};
// Expected lines of label box 1143.
const std::vector<std::string> kEvarCommands = {
    "$(label-name)CurrentX$",
    "$(label-name)CurrentY$",
    "$(label-name)CurrentWidth$",
    "$(label-name)CurrentHeight$",
};
// Expected lines of label box 1144; there are six entries, and the layout of two or three per
// source row carries no meaning.
const std::vector<std::string> kShortcutFlags = {
    "H = Start Hidden", "T = Always On Top", "O = Opaque, keeps Magic Pink as color",
    "A = Alpha Mapped", "M = Moveable",      "S = Save Position (Needs ShortcutConfigFile [Path])",
};
// Expected lines of label box 1162; each empty string becomes a blank line, since Lines still
// appends the line ending to it.
const std::vector<std::string> kEscapeSequences = {
    "----------Valid data sources and parameters----------",
    "activeTask('Default Value')",
    "battery",
    "clipboardtext",
    "computerName",
    "cpu",
    "cpuinfo",
    "cpuspeed",
    "date('format')",
    "dateCreated('file', 'format')",
    "dateLastModified('file', 'format')",
    "diskAvailable('drive', units)",
    "diskInUse('drive', units)",
    "diskTotal('drive', units)",
    "firstLine('file')",
    "hostName",
    "ip",
    "iTime",
    "kblayout",
    "lastLine('file')",
    "line('file', number)",
    "lineCount('file')",
    "mbmCPUUsage",
    "mbmFanSpeed",
    "mbmTemperature",
    "mbmVoltage",
    "memAvailable(units)",
    "memInUse(units)",
    "memTotal(units)",
    "mousepos",
    "netIn(units)",
    "netOut(units)",
    "os",
    "powerSource('AC', 'Battery')",
    "randomLine('file')",
    "skblayout",
    "size('file', units)",
    "swapAvailable(units)",
    "swapInUse(units)",
    "swapTotal(units)",
    "tasks('separator')",
    "time('format')",
    "uptime('format')",
    "userName",
    "volume('channel')",
    "winampSong('Default Value')",
    "winampTime(' ')",
    "winampRemainTime(' ')",
    "winampTotalTime(' ')",
    "winampbitrate",
    "winampsamplerate",
    "winampStatus('Default Value')",
    "windowTitle('class')",
    "",
    "",
    "----------Valid modifier functions and parameters----------",
    "after(x, delim)",
    "afterLast(x, delim)",
    "before(x, delim)",
    "beforeLast(x, delim)",
    "between(x, delim1, delim2)",
    "capitalize(x)",
    "hideIfEmpty(x)",
    "lowerCase(x)",
    "trim(x)",
    "upperCase(x)",
    "verticaldown(x)",
    "verticalup(x)",
    "",
    "",
    "----------Valid formats for [date], [time], and [uptime]----------",
    "m = month (1-12)",
    "mm = month with leading zero (01-12)",
    "mmm = abbreviated month name (Jan, Feb, etc)",
    "mmmm = full month name (January, February, etc)",
    "d = day (1-31)",
    "dd = day with leading zero (01-31)",
    "ddd = abbreviated weekday name (Sun, Mon, etc)",
    "dddd = full weekday name (Sunday, Monday, etc)",
    "y = day of the year",
    "yy = 2-digit year",
    "yyyy = 4-digit year",
    "h = hour (1-12)",
    "hh = hour with leading zero (01-12)",
    "i = hour (0-23)",
    "ii = hour with leading zero (00-23)",
    "n = minute (0-59)",
    "nn = minute with leading zero (00-59)",
    "s = second (0-59)",
    "ss =second with leading zero (00-59)",
    "am/pm = am/pm indicator",
    "",
    "",
    "----------Valid units for data sources that return a size in bytes----------",
    "  Data sources KB, MB, GB, and % (percent)",
    "  Expamples:",
    "  [memAvailable(bytes)] --> 25165824",
    "  [memAvailable(KB)] --> 24576",
    "  [memAvailable(MB)] --> 24",
    "  [memAvailable(GB)] --> 0.02",
    "  [memAvailable(%)] --> 38",
    "",
    "",
    "----------Conditional Text Escape Sequences----------",
    "connected ",
    "empty(x)",
    "fileExists('file')",
    "mbmLoaded",
    "notEmpty(x)",
    "winampPlaying",
    "winampPaused",
    "winampStopped",
    "winampRepeat",
    "winampShuffle",
    "  Example:",
    "  LabelText \"[if(winampPlaying)]Playing: [winampSong][else][date][endIf]\"",
    "",
    "",
    "----------HTML Text Escape Sequences----------",
    "<b> </b>",
    "<strong> </strong>",
    "<u> </u>",
    "<a href=''> </a>",
    "<i> </i>",
    "<em> </em>",
    "<br>",
    "<p> <p align=''> </p>",
    "<center> </center>",
    "<font size='' face='' color=''> </font>",
    "&quot; is converted to: \"",
    "&lt; is converted to: <",
    "&gt; is converted to: >",
    "&amp; is converted to: &",
};
// Expected lines of taskbar box 1307, the one box here with no caption.
const std::vector<std::string> kDocklineBangs = {
    "!DocklineAlwaysOnTop",
    "!DocklineCreate",
    "!DocklineDestroy",
    "!DocklineHide",
    "!DocklineLSBoxHook",
    "!DocklineMove",
    "!DocklineMoveBy",
    "!DocklinePinToDesktop",
    "!DocklineReposition",
    "!DocklineRepositionBy",
    "!DocklineResize",
    "!DocklineResizeBy",
    "!DocklineSetAlpha",
    "!DocklineShow",
    "!DocklineSwitch",
    "!DocklineToggle",
    "!DocklineToggleAlwaysOnTop",
    "!DocklineDisplay",
    "!DocklineLines",
};

// Appends the ending after every line, the last included, so {"a", "", "b"} with "\r\n" gives
// "a\r\n\r\nb\r\n", and an empty vector gives "".
std::string Lines(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// Members initialise in declaration order, so window must stay declared before label and taskbar,
// which are read from it.
class ReferencePagesTest : public ::testing::Test {
  protected:
    // Qt reports a widget visible only when all its ancestors are shown, so the isVisible checks
    // after each tab click depend on this.
    void SetUp() override { window.show(); }
    // Both pages on screen once, so that they have filled their boxes.
    void OpenBothPages() {
        gui::ClickTab<CLabelReferencePage>(window.LabelTabs());
        ASSERT_TRUE(label->isVisible());
        // The combo is set to "Dockline" only after the label page is checked and before the
        // taskbar tab is clicked; later tests set it to "Tessel" before returning to the label
        // page.
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), "Dockline");
        gui::ClickTab<CTaskReferencePage>(window.TaskbarTabs());
        ASSERT_TRUE(taskbar->isVisible());
    }
    // Finds the box by its control number within the given page; the result can be null, which the
    // first test asserts against before using it.
    QPlainTextEdit* Box(QWidget* page, int id) { return gui::Control<QPlainTextEdit>(page, id); }

    CConfigToolDlg window;
    CLabelReferencePage* label = window.Page<CLabelReferencePage>();
    CTaskReferencePage* taskbar = window.Page<CTaskReferencePage>();
};

// Checks the stored field and the displayed text of all five boxes, plus each caption that is not
// empty and the read-only flag.
TEST_F(ReferencePagesTest, EveryTextExactlyWithCrLfInTheFields) {
    OpenBothPages();
    struct Text {
        QWidget* page;
        int id;
        const char* caption;
        // A reference to the page's own field, so the comparison reads that field as it stands
        // after the pages have been opened.
        const std::string& field;
        const std::vector<std::string>& lines;
    };
    // The taskbar entry has an empty caption, so the accessible-name check is skipped for it.
    const Text texts[] = {
        {label, 1142, "Bang Commands", label->fields.BangCommandsText, kBangCommands},
        {label, 1143, "!ParseEvars Commands", label->fields.EvarCommandsText, kEvarCommands},
        {label, 1144, "Shortcut Flags", label->fields.ShortcutFlagsText, kShortcutFlags},
        {label, 1162, "Text Escape Sequences", label->fields.EscapeSequencesText, kEscapeSequences},
        {taskbar, 1307, "", taskbar->fields.DocklineBangsText, kDocklineBangs},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.id);
        // Stored fields end every line with CR LF; for kEvarCommands the field is the four lines,
        // each followed by "\r\n".
        EXPECT_EQ(t.field, Lines(t.lines, "\r\n"));
        ASSERT_NE(Box(t.page, t.id), nullptr);
        // The box shows the same lines separated by "\n", with a trailing "\n" after the last one.
        EXPECT_EQ(Box(t.page, t.id)->toPlainText().toStdString(), Lines(t.lines, "\n"));
        // A box without a caption takes its name from beside it (tests/app/WindowLayoutTest).
        if (*t.caption) EXPECT_EQ(Box(t.page, t.id)->accessibleName(), t.caption);
        EXPECT_TRUE(Box(t.page, t.id)->isReadOnly());  // to read and copy
    }
}

// Typing into any box must leave its text and the output built from the window unchanged, and must
// not make Cancel ask anything.
TEST_F(ReferencePagesTest, TypingChangesNeitherTheTextsNorAnyOutput) {
    OpenBothPages();
    // The output is captured before typing so that the comparison afterwards isolates the effect
    // of the keystrokes.
    const std::string taskbarText = window.BuildTaskbarText();
    QPlainTextEdit* bangs = Box(taskbar, 1307);
    const QString shown = bangs->toPlainText();
    // The trailing newline also tests Enter, which would add a line to an editable box.
    gui::Type(bangs, "*typed\n");
    EXPECT_EQ(bangs->toPlainText(), shown);
    EXPECT_EQ(window.BuildTaskbarText(), taskbarText);

    // The label page is reached again with the combo set to "Tessel", as in the layout test.
    gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), "Tessel");
    gui::ClickTab<CLabelReferencePage>(window.LabelTabs());
    ASSERT_TRUE(label->isVisible());
    // The same argument is used for both builds, so any difference comes only from the typing.
    const std::string labelText = window.BuildLabelText(false);
    // These are the four label boxes checked in the first test.
    for (int id : {1142, 1143, 1144, 1162}) {
        SCOPED_TRACE(id);
        QPlainTextEdit* box = Box(label, id);
        const QString before = box->toPlainText();
        gui::Type(box, "*typed\n");
        EXPECT_EQ(box->toPlainText(), before);
        // The keyboard still selects, to copy.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // QTextCursor::selectedText gives each line break as one U+2029 character, so a full
        // selection has the same length as the plain text.
        EXPECT_EQ(box->textCursor().selectedText().size(), before.size());
    }
    EXPECT_EQ(window.BuildLabelText(false), labelText);

    // Nothing to lose: Cancel closes the window without asking.
    auto question = gui::AnswerMessageBox(QMessageBox::No);
    window.reject();
    // The helper stands ready to answer No; this check requires that no message box ever reached
    // it.
    EXPECT_FALSE(question->answered);
    EXPECT_FALSE(window.isVisible());
}

// Checks that the boxes fill each page, that the page's scroll area has nothing to scroll, and
// that long lists scroll inside their boxes.
TEST_F(ReferencePagesTest, TextsFillThePageWhichDoesNotScrollItself) {
    OpenBothPages();
    // The taskbar page goes first because OpenBothPages leaves it on screen; the label page must
    // be brought back by resetting the combo and clicking its tab.
    for (CPage* page : {static_cast<CPage*>(taskbar), static_cast<CPage*>(label)}) {
        SCOPED_TRACE(page->objectName().toStdString());
        if (page == label) {
            gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), "Tessel");
            gui::ClickTab<CLabelReferencePage>(window.LabelTabs());
        }
        ASSERT_TRUE(page->isVisible());
        // Lets pending layout and resize events run, so the heights read below are final.
        QApplication::processEvents();
        // A maximum of 0 means the page's own scroll bar has no range to scroll.
        EXPECT_EQ(page->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
        int filled = 0;
        for (QPlainTextEdit* box : page->findChildren<QPlainTextEdit*>()) filled += box->height();
        // Multiplying before dividing keeps integer precision: a page 600 pixels high needs boxes
        // totalling more than 400, whereas 2 / 3 would be 0.
        EXPECT_GT(filled, page->height() * 2 / 3);
    }
    // The long lists scroll in their boxes, which take the height that the short ones leave.
    EXPECT_GT(Box(taskbar, 1307)->height(), Box(taskbar, 1307)->fontMetrics().lineSpacing() * 8);
    // Box 1142 holds the longest label list, which must overflow and scroll within the box.
    EXPECT_GT(Box(label, 1142)->verticalScrollBar()->maximum(), 0);
    // The bang-command box takes at least the height of the short four-line box 1143.
    EXPECT_GE(Box(label, 1142)->height(), Box(label, 1143)->height());
}

}  // namespace
