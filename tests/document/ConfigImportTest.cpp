#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "document/ConfigImport.h"
#include "document/ConfigLines.h"
#include "document/ConfigUpdate.h"
#include "document/KeyFinder.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const FormSettings& form) {
    return AssembleLabelText(form) + AssembleTaskbarText(form);
}

std::string Shown(const FieldValue& value) {
    return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                              : "\"" + std::get<std::string>(value) + "\"";
}

std::string_view Member(FieldId field) {
    const std::string& path = FieldPath(field);
    return std::string_view(path).substr(path.rfind('.') + 1);
}

bool OnTaskbar(FieldId field) {
    return FieldPath(field).starts_with("Task");
}

// The check boxes as the window lists them for the key finder.
KeyQuery Query(FieldId field) {
    KeyQuery query;
    query.field = field;
    query.conditions = true;
    const std::string& path = FieldPath(field);
    const std::string page = path.substr(0, path.find('.') + 1);
    for (int i = 0; i < FieldCount(); ++i) {
        const FieldId box{i};
        if (!IsNumber(box) || OnTaskbar(box) != OnTaskbar(field)) continue;
        query.sideBoxes.push_back(box);
        if (FieldPath(box).starts_with(page)) query.ownBoxes.push_back(box);
    }
    return query;
}

// A form in which field holds value and its line is written, when any form writes it: the boxes
// and module type the key finder names. Lines that depend on other texts (a drop action needs a
// path, a hover link needs a text) find them filled in.
FormSettings Writing(FieldId field, const FieldValue& value) {
    FormSettings form;
    form.labelMain.LabelName = "Clock";
    form.taskMain.TaskbarName = "Bar";
    form.labelText.Text = "t";
    form.labelMain.HoverImage = "hover.bmp";
    form.labelMain.TransparencyMode = "false";
    form.labelAnimation.ImageFrame = "frames.bmp";
    form.labelEvents.OnDropPath = "C:\\drop";
    SetValue(form, field, value);
    const TextSide side = OnTaskbar(field) ? TextSide::Taskbar : TextSide::Label;
    const KeyFound found = FindKey(form, side, Query(field));
    if (!found.written && found.why == KeyFound::Why::Boxes)
        for (const auto& [box, now] : found.boxes) SetValue(form, box, 1 - now);
    if (!found.written && found.why == KeyFound::Why::ModuleType)
        for (const char* type : {"TesselLight+Plinth", "Plinth", "TesselLight", "Dockline"}) {
            FormSettings other = form;
            other.ModuleType = type;
            if (FindKey(other, side, Query(field)).written) {
                form = other;
                break;
            }
        }
    form.desktop.SetDesktopOptional = DesktopIsOptional(form.ModuleType) ? 1 : 0;
    return form;
}

// Whether form's text tells value from the field's default.
bool Shows(const FormSettings& form, FieldId field, const FieldValue& value) {
    FormSettings with = form, without = form;
    SetValue(with, field, value);
    SetValue(without, field, DefaultOf(field));
    return Text(with) != Text(without);
}

// Lines with several bare values in a row: a value with a blank or a quote in it cannot be told
// from two values, so only the line itself comes back.
const std::set<std::string_view> kBareRows = {"BorderMethodNormal",
                                              "BorderMethodHover",
                                              "BorderMethodPressed",
                                              "SolidBackground",
                                              "SolidLightBorder",
                                              "SolidDarkBorder",
                                              "SolidHoverBackground",
                                              "SolidHoverLightBorder",
                                              "SolidHoverDarkBorder",
                                              "SolidPressedBackground",
                                              "SolidPressedLightBorder",
                                              "SolidPressedDarkBorder",
                                              "SnapDistance",
                                              "SnapTarget",
                                              "SolidBgColor",
                                              "SolidLightColor",
                                              "SolidDarkColor",
                                              "ButtonSolidBgColor",
                                              "ButtonSolidLightColor",
                                              "ButtonSolidDarkColor"};

TEST(ConfigImportTest, EveryFieldComesBackFromTheLinesItWrites) {
    // Each text field with a plain value and, in turn, one of the odd ones.
    const std::vector<std::string> odd = {" two  blanks ", "say \"hi\"", "",
                                          "\xC3\xBC\xE2\x82\xAC"};
    std::size_t turn = 0;
    for (int i = 0; i < FieldCount(); ++i) {
        const FieldId field{i};
        const std::string& path = FieldPath(field);
        if (path == "LabelMain.LabelName" || path == "TaskMain.TaskbarName") continue;
        std::vector<FieldValue> values;
        if (IsNumber(field)) {
            values.push_back(1 - std::get<int>(DefaultOf(field)));
        } else if (IsListField(Member(field))) {
            // As the Add buttons make them: one line, then two.
            const std::string line = Member(field) == "RemoveLines" ? "Bar \"Win\" .none\r\n"
                                     : Member(field) == "AddedShortcuts"
                                         ? "*shortcut \"A\" \"0\" \"0\" .none .none .none #0 .none "
                                           ".none [!none][!none][!none]\r\n"
                                     : Member(field) == "RegionLines"
                                         ? "*ClockOnLeftClickRegion  0 10 0 10 !about\r\n"
                                         : "*ClockModuleHook !LabelLsBoxHook Date\r\n";
            values = {line, line + line};
        } else {
            values = {"v" + std::to_string(i), odd[turn++ % odd.size()]};
        }
        for (const FieldValue& value : values) {
            SCOPED_TRACE(path + " = " + Shown(value));
            const FormSettings written = Writing(field, value);
            const std::string text = Text(written);
            FormSettings read;
            read.taskMain.TaskbarName = "Bar";
            const ImportResult result = ImportLabel(text, "Clock", read);
            ASSERT_TRUE(result.read) << result.problem;
            for (const ImportNote& note : result.notUnderstood)
                ADD_FAILURE() << "line " << note.line << " " << note.text << ": " << note.why;
            // The whole form, as far as its text shows it: the same bytes again.
            EXPECT_EQ(Text(read), text);
            EXPECT_EQ(read.ModuleType, written.ModuleType);
            const std::string& s = std::holds_alternative<std::string>(value)
                                       ? std::get<std::string>(value)
                                       : std::string();
            if (!Shows(read, field, value)) {
                // No line would show the value (a part of a line an Add button makes, a value
                // the writer leaves out, a box whose lines are all left out): the default.
                EXPECT_EQ(ValueOf(read, field), DefaultOf(field));
            } else if (kBareRows.contains(Member(field)) &&
                       s.find_first_of(" \"") != std::string::npos) {
                // Only the line is the same (checked above).
            } else {
                EXPECT_EQ(ValueOf(read, field), value);
            }
        }
    }
}

// Many switches at once, as a user leaves them: solid colours with a hover look, click actions
// on double clicks, hooks and regions, the desktop's lines and taskbar states.
FormSettings FullForm() {
    FormSettings form;
    form.labelMain.LabelName = "Clock";
    form.labelMain.UseSolidColors = 1;
    form.labelMain.SolidBackground = "000000";
    form.labelMain.SolidHover = 1;
    form.labelMain.SolidHoverBackground = "FF0000";
    form.labelMain.SolidBevelSize = std::string(kOmittedSolidBevelSize);
    form.labelMain.Moveable = 1;
    form.labelMain.SnapLabel = 1;
    form.labelText.Text = "[time(\"HH:mm\")]";
    form.labelText.FontShadow = 1;
    form.labelText.FontSmoothing = 0;
    form.labelText.HrefHoverPre = "<u>";
    form.labelEvents.OnDropAction = "delete files";
    form.labelEvents.LeftSingleClick = 0;
    form.labelEvents.OnLeftDoubleClick = "!about";
    form.labelHook.HookVTray = 1;
    AddLabelHookLine(form.labelHook, "Clock");
    form.labelRegions.UseLabelRegions = 1;
    AddRegionLine(form.labelRegions, RegionButton::Middle, "Clock");
    form.desktop.SetDesktop = 1;
    form.desktop.FontShadow = 1;
    form.desktop.AutoCreate = 0;
    form.desktop.OnLeftDoubleClick = 0;
    form.taskMain.ButtonDirection = std::string(kOmittedButtonDirection);
    form.taskMain.AutoLines = 1;
    form.taskButton.UseOneImage = 0;
    form.taskButton.UseActiveButton = 1;
    form.taskButton.UseHoverButton = 1;
    form.taskButton.Sets[ActiveState].ButtonImage = "active.bmp";
    form.taskButton.Sets[HoverState].ButtonUseSolidColors = 1;
    form.taskFont.UseOneFont = 0;
    form.taskFont.UseMinimizedFont = 1;
    form.taskFont.Sets[MinimizedState].FontShadow = 1;
    form.taskIcon.UseOneIcon = 0;
    form.taskIcon.UseFlashingIcon = 1;
    form.taskEvents.OnAdd = "!play add.wav";
    return form;
}

TEST(ConfigImportTest, AFullFormComesBackWithItsBytes) {
    // Under the desktop module with a named taskbar; under the label module with shortcuts and
    // a taskbar without a name, whose remove lines go to the desktop module.
    for (const bool desktopModule : {true, false}) {
        FormSettings form = FullForm();
        form.ModuleType = desktopModule ? "TesselLight+Plinth" : "Tessel";
        form.desktop.SetDesktopOptional = desktopModule ? 0 : 1;
        form.taskMain.TaskbarName = desktopModule ? "Bar" : "";
        AddTaskbarRemoveLine(form.taskMain);
        if (!desktopModule) {
            form.shortcuts.UseShortcut2 = 1;
            form.shortcuts.ShortcutConfigFile = "shortcuts.rc";
            form.shortcuts.ShortcutCaption = "Mail";
            AddShortcut(form.shortcuts, "Clock");
            form.shortcuts.HookShortcut = 1;
            AddShortcut(form.shortcuts, "Clock");
            form.shortcuts.ShortcutCaption = "";
            form.shortcuts.HookShortcut = 0;
        }
        const std::string text = Text(form);
        SCOPED_TRACE(text);

        FormSettings read;
        const ImportResult result = ImportLabel(text, "Clock", read);
        ASSERT_TRUE(result.read) << result.problem;
        EXPECT_TRUE(result.notUnderstood.empty());
        EXPECT_EQ(Text(read), text);
        for (int i = 0; i < FieldCount(); ++i)
            EXPECT_EQ(ValueOf(read, FieldId{i}), ValueOf(form, FieldId{i}))
                << FieldPath(FieldId{i});
        EXPECT_EQ(read.ModuleType, form.ModuleType);

        // An update of the label and its taskbar replaces all of it.
        const OwnedLines owned =
            FindOwnedLines(text, "Clock", desktopModule ? "Bar" : TaskbarPrefix(form.taskMain));
        ASSERT_EQ(owned.ranges.size(), 1u);
        EXPECT_EQ(owned.ranges[0].offset, 0u);
        EXPECT_EQ(owned.ranges[0].size, text.size());
    }
}

TEST(ConfigImportTest, AHandWrittenLabelReadsIntoItsFields) {
    const std::string text =
        "; my own clock\n"
        "*label clock\r\n"                             // 2
        "CLOCKx 5\n"                                   // 3: other letter case, no quotes
        "clockY\t\"7\"   ; from the top\r\n"           // 4: a tab, a comment
        "ClockText \"it's [time(\"\"HH:mm\"\")]\"\n"   // 5: quotes inside
        "ClockFontColor  FF0000\n"                     // 6: two blanks
        "ClockBlink 1\n"                               // 7: no field writes it
        "ClockX 9\n"                                   // 8: X again
        "ClockOnLeftClick !execute [notepad.exe]\r\n"  // 9
        "clockfontsmoothing FALSE\n"                   // 10
        "ClockImageMode \"stretch\"\n"                 // 11: the default, never written
        "Date 1\n";
    FormSettings form;
    const ImportResult result = ImportLabel(text, "Clock", form);
    ASSERT_TRUE(result.read) << result.problem;
    EXPECT_EQ(form.labelMain.LabelName, "clock");
    EXPECT_EQ(form.labelMain.X, "5");
    EXPECT_EQ(form.labelMain.Y, "7");
    EXPECT_EQ(form.labelText.Text, "it's [time(\"\"HH:mm\"\")]");
    EXPECT_EQ(form.labelText.FontColor, "FF0000");
    EXPECT_EQ(form.labelText.FontSmoothing, 0);
    EXPECT_EQ(form.labelEvents.OnLeftClick, "!execute [notepad.exe]");
    EXPECT_EQ(form.labelEvents.LeftSingleClick, 1);
    EXPECT_EQ(form.ModuleType, "Tessel");

    EXPECT_EQ(form.labelMain.ImageMode, "stretch");

    ASSERT_EQ(result.notUnderstood.size(), 3u);
    EXPECT_EQ(result.notUnderstood[0].line, 7u);
    EXPECT_EQ(result.notUnderstood[0].text, "ClockBlink 1");
    EXPECT_EQ(result.notUnderstood[0].why, "unknown key");
    EXPECT_EQ(result.notUnderstood[1].line, 8u);
    EXPECT_EQ(result.notUnderstood[1].why, "ClockX is given again; line 3 is used");
    EXPECT_EQ(result.notUnderstood[2].line, 11u);
    EXPECT_EQ(result.notUnderstood[2].why,
              "the label leaves this line out at this value, which its field keeps");

    // Built again, the text has every line of the label but the reported ones.
    const std::string built = AssembleLabelText(form);
    for (const char* line : {"*Label clock\r\n", "clockX \"5\"\r\n", "clockY \"7\"\r\n",
                             "clockFontColor \"FF0000\"\r\n", "clockFontSmoothing FALSE\r\n",
                             "clockOnLeftClick !execute [notepad.exe]\r\n"})
        EXPECT_NE(built.find(line), std::string::npos) << line;
}

TEST(ConfigImportTest, AValueNoBoxCanHoldIsReported) {
    // A lone CR is a byte of the line to the file, but a line break to every box.
    const std::string text = "*Label Clock\nClockText \"a\rb\"\nClockX \"1\"\n";
    FormSettings form;
    const ImportResult result = ImportLabel(text, "Clock", form);
    ASSERT_TRUE(result.read);
    EXPECT_EQ(form.labelText.Text, "");
    EXPECT_EQ(form.labelMain.X, "1");
    ASSERT_EQ(result.notUnderstood.size(), 1u);
    EXPECT_EQ(result.notUnderstood[0].line, 2u);
    EXPECT_NE(result.notUnderstood[0].why.find("line break"), std::string::npos);
}

// Three labels (Clock named by its "*Label" line; ClockHover, ghosted, only by its keys and with
// Clock's name at its start, so that its ClockHoverImage line could be Clock's HoverImage; Date
// with the desktop module's lines), a taskbar, keys of the
// taskbar without a name and of the desktop module that are no label's, comments, LF and CR LF,
// a lone CR and bytes that are not UTF-8.
struct Sample {
    FormSettings clock, big, date;
    std::string before, clockText, middle, bigText, dateText, after;
    std::string Whole() const { return before + clockText + middle + bigText + dateText + after; }
};

std::string WithLf(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

Sample MakeSample() {
    Sample s;
    s.clock.labelMain.LabelName = "Clock";
    s.clock.labelMain.X = "10";
    s.clock.labelText.Text = "[time]";
    s.clock.taskMain.TaskbarName = "Bar";
    s.clock.taskMain.X = "4";
    s.big.labelMain.LabelName = "ClockHover";
    s.big.labelMain.Ghosted = 1;
    s.big.labelMain.X = "20";
    s.big.labelMain.Image = "big.bmp";
    s.big.labelText.FontHeight = "40";
    s.date.ModuleType = "TesselLight+Plinth";
    s.date.labelMain.LabelName = "Date";
    s.date.desktop.SetDesktop = 1;
    s.date.desktop.X = "3";
    s.before = "; my settings\n*Theme \xFF\xFE old\r\nWallpaper \"a\rb\"\n";
    s.clockText = Text(s.clock);
    s.middle = "; ---- my own section ----\nSomeModuleOption 5\nDocklineX 0\n";
    s.bigText = WithLf(AssembleLabelText(s.big));
    s.dateText = AssembleLabelText(s.date);
    s.after = "PlinthWallpaperX 3\n; end";
    return s;
}

std::uint64_t LineOf(const std::string& text, const std::string& line) {
    const std::size_t at = text.find("\n" + line) + 1;
    return 1 + static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

TEST(ConfigImportTest, ScanFindsTheLabelsAndTaskbarsOfAFile) {
    const Sample s = MakeSample();
    const std::string text = s.Whole();
    const ConfigOverview overview = ScanConfigText(text);
    ASSERT_TRUE(overview.read) << overview.problem;
    ASSERT_EQ(overview.labels.size(), 3u);
    EXPECT_EQ(overview.labels[0].name, "Clock");
    EXPECT_EQ(overview.labels[0].line, LineOf(text, "*Label Clock"));
    EXPECT_EQ(overview.labels[1].name, "ClockHover");
    EXPECT_EQ(overview.labels[1].line, LineOf(text, "ClockHoverX"));
    EXPECT_EQ(overview.labels[2].name, "Date");
    EXPECT_EQ(overview.labels[2].line, LineOf(text, "*Label Date"));
    ASSERT_EQ(overview.taskbars.size(), 1u);
    EXPECT_EQ(overview.taskbars[0].name, "Bar");
    EXPECT_EQ(overview.taskbars[0].line, LineOf(text, "*Dockline Bar"));

    // Each label reads back from its own lines only, with the module type its lines imply;
    // a ghosted label's lines are the same under every label type, so the form's type stays.
    const std::pair<const FormSettings*, const char*> labels[] = {
        {&s.clock, "Tessel"}, {&s.big, "Dockline"}, {&s.date, "TesselLight+Plinth"}};
    for (const auto& [label, type] : labels) {
        FormSettings read;
        read.ModuleType = "Dockline";
        const ImportResult result = ImportLabel(text, label->labelMain.LabelName, read);
        ASSERT_TRUE(result.read) << result.problem;
        EXPECT_TRUE(result.notUnderstood.empty()) << label->labelMain.LabelName;
        EXPECT_EQ(AssembleLabelText(read), AssembleLabelText(*label));
        EXPECT_EQ(read.ModuleType, type);
    }
    FormSettings read;
    ASSERT_TRUE(ImportLabel(text, "Clock", read).read);
    EXPECT_EQ(AssembleTaskbarText(read), AssembleTaskbarText(s.clock));

    const ConfigOverview notText = ScanConfigText(std::string("*Label A\n\0", 10));
    EXPECT_FALSE(notText.read);
    EXPECT_EQ(notText.problem, "The file is not text: it holds NUL bytes");
}

TEST(ConfigImportTest, AnUpdateReplacesTheLabelsBlockAndLeavesEveryOtherByte) {
    const Sample s = MakeSample();
    const std::string text = s.Whole();
    struct Case {
        std::string label, taskbar;
        std::size_t from, size;  // the block's bytes in the text
    };
    const std::size_t clockAt = s.before.size();
    const std::size_t bigAt = clockAt + s.clockText.size() + s.middle.size();
    const Case cases[] = {
        {"Clock", "Bar", clockAt, s.clockText.size()},
        {"ClockHover", "", bigAt, s.bigText.size()},
        {"Date", "", bigAt + s.bigText.size(), s.dateText.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const OwnedLines owned = FindOwnedLines(text, c.label, c.taskbar);
        ASSERT_TRUE(owned.read) << owned.problem;
        ASSERT_FALSE(owned.ranges.empty());
        // The ranges are the block, whole lines in order; the numbered lines are those lines.
        std::string removed;
        for (const ByteRange& range : owned.ranges)
            removed += text.substr(range.offset, range.size);
        EXPECT_EQ(owned.ranges.front().offset, c.from);
        EXPECT_EQ(removed, text.substr(c.from, c.size));
        std::string lines;
        for (const NumberedLine& line : owned.lines) lines += line.text + "\n";
        EXPECT_EQ(lines, WithLf(removed));

        std::string updated = text;
        for (auto range = owned.ranges.rbegin(); range != owned.ranges.rend(); ++range)
            updated.erase(range->offset, range->size);
        updated.insert(owned.ranges.front().offset, "NEW\r\n");
        EXPECT_EQ(updated, text.substr(0, c.from) + "NEW\r\n" + text.substr(c.from + c.size));
    }

    // Lines typed into the block stay where they are, and the block goes on after them while
    // its label's lines or the tool's comments follow: a key of the label that the tool does not
    // write, a comment, a setting of another module. What follows the block (a section of the
    // user's own with a desktop module's line in it) stays too.
    const std::string label = s.dateText;
    const std::size_t at = label.find("DateY");
    const std::size_t desktop = label.find("; ----------------Desktop");
    const std::string key = "DateBlink 1\r\n", typed = "; my note\r\nOther 1\r\n";
    const std::string after = "; my desktop\r\n\r\nPlinthX 5\r\n";
    const std::string edited = label.substr(0, at) + key + label.substr(at, desktop - at) + typed +
                               label.substr(desktop) + after;
    const OwnedLines owned = FindOwnedLines(edited, "Date", "");
    ASSERT_TRUE(owned.read);
    std::string left = edited;
    for (auto range = owned.ranges.rbegin(); range != owned.ranges.rend(); ++range)
        left.erase(range->offset, range->size);
    EXPECT_EQ(left, key + typed + after);
}

TEST(ConfigImportTest, TheOnePassFindsWhatTheWalkOverEveryNameFinds) {
    // Files put together at random from the tool's blocks and lines a user adds: labels whose
    // names start alike, a taskbar, a label's own keys out of its block, comments, empty lines,
    // switches; LF and CR LF. The update of each label finds the same lines either way, and the
    // one pass answers for the tool's own files.
    const Sample s = MakeSample();
    FormSettings clock2 = s.clock;
    clock2.labelMain.LabelName = "Clock2";
    // One of the tool's section comments, alone.
    const std::size_t at = s.clockText.find("\n; -") + 1;
    const std::string comment = s.clockText.substr(at, s.clockText.find('\n', at) + 1 - at);
    const std::vector<std::string> pieces = {
        s.clockText, AssembleLabelText(s.big), WithLf(s.bigText), s.dateText,
        AssembleLabelText(clock2), AssembleTaskbarText(s.clock), s.before, s.middle, s.after + "\n",
        "\n", "\r\n", "  \t\n", comment, "; my note\n", ";Modules Hook\r\n", "ClockBlink 1\n",
        "ClockX 5\r\n", "ClockHoverImage x.bmp\n", "*Label ClockHover\n", "*ClockModuleHook !x\n",
        "*clockhoverOnLeftClickRegion 0 1 0 1 !about\n", "Other 1\n", "Clo 5\n", "DateY 2\n",
        "PlinthX 5\r\n", "*Dockline Bar\n", "BarX 3\n", "Include \"a.rc\"\n",
        "TesselUseShortcut2 1\n", "*Label Clo\n", "clockhoverx 3\n", "ClockHoverBlink 1\n",
        "  ClockY 7\n", "*Label Clock2\n", "Clock2Blink 1\n", "*Label Clock Big\r\n",
        "Clock BigX 3\n", "Plinth \"Win\" .none\n"};
    std::mt19937 random(7);
    int answered = 0, files = 0;
    for (int file = 0; file < 400; ++file) {
        std::string text;
        const int count = 2 + static_cast<int>(random() % 10);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        ++files;
        for (const char* label : {"Clock", "ClockHover", "Date", "Clock2", "Clo", "Nope"}) {
            const OwnedLines all = config_read::FindOwnedLinesByNames(text, label, "");
            const std::optional<OwnedLines> one = config_read::FindOwnedLinesInOnePass(text, label);
            if (!one) continue;
            ++answered;
            ASSERT_EQ(one->lines.size(), all.lines.size()) << label << "\n" << text;
            for (std::size_t i = 0; i < all.lines.size(); ++i)
                ASSERT_EQ(one->lines[i].number, all.lines[i].number) << label << "\n" << text;
            ASSERT_EQ(one->ranges.size(), all.ranges.size());
            for (std::size_t i = 0; i < all.ranges.size(); ++i) {
                EXPECT_EQ(one->ranges[i].offset, all.ranges[i].offset);
                EXPECT_EQ(one->ranges[i].size, all.ranges[i].size);
            }
        }
    }
    // The comparison means something only when the one pass answers often.
    EXPECT_GT(answered, files * 6 / 4) << "of " << files * 6;
    const std::string tools = s.clockText + s.dateText + AssembleLabelText(clock2);
    for (const char* label : {"Clock", "Date", "Clock2"})
        EXPECT_TRUE(config_read::FindOwnedLinesInOnePass(tools, label)) << label;
}

// A file of its own for each test, removed afterwards.
class ConfigFileImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 (std::string("corvid_import_") + info->name() + "_" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
};

TEST_F(ConfigFileImportTest, AFileReadInPiecesGivesWhatItsTextGives) {
    // Pieces of a mebibyte: a CR LF across the first boundary, a line longer than a piece, a
    // last line without its line end.
    const Sample s = MakeSample();
    std::string text = s.before;
    const std::string filler = "Filler 0123456789012345678901234567890123456789\r\n";
    while (text.size() + filler.size() < (1u << 20) - 20) text += filler;
    text += std::string((1u << 20) - 18 - text.size(), 'x') + "\r\n";
    text += "ClockWidth \"33\"\r\n";  // its CR LF is split by the boundary
    text += "Long " + std::string(3u << 20, 'y') + "\r\n";
    text += s.clockText + s.middle + s.bigText + s.dateText + "ClockHeight \"12\"";
    const std::string path = Write("big.rc", text);

    const ConfigOverview fromFile = ScanConfigFile(path), fromText = ScanConfigText(text);
    ASSERT_TRUE(fromFile.read) << fromFile.problem;
    ASSERT_EQ(fromFile.labels.size(), fromText.labels.size());
    for (std::size_t i = 0; i < fromText.labels.size(); ++i) {
        EXPECT_EQ(fromFile.labels[i].name, fromText.labels[i].name);
        EXPECT_EQ(fromFile.labels[i].line, fromText.labels[i].line);
    }
    for (const char* label : {"Clock", "ClockHover", "Date"}) {
        FormSettings a, b;
        const ImportResult file = ImportLabelFromFile(path, label, a);
        const ImportResult inText = ImportLabel(text, label, b);
        ASSERT_TRUE(file.read) << file.problem;
        EXPECT_EQ(Text(a), Text(b));
        EXPECT_EQ(file.notUnderstood.size(), inText.notUnderstood.size());
        const OwnedLines ownedFile = FindOwnedLinesInFile(path, label, "Bar");
        const OwnedLines ownedText = FindOwnedLines(text, label, "Bar");
        ASSERT_EQ(ownedFile.ranges.size(), ownedText.ranges.size());
        for (std::size_t i = 0; i < ownedText.ranges.size(); ++i) {
            EXPECT_EQ(ownedFile.ranges[i].offset, ownedText.ranges[i].offset);
            EXPECT_EQ(ownedFile.ranges[i].size, ownedText.ranges[i].size);
        }
    }
    FormSettings clock;
    ASSERT_TRUE(ImportLabelFromFile(path, "Clock", clock).read);
    EXPECT_EQ(clock.labelMain.Width, "33");
    EXPECT_EQ(clock.labelMain.Height, "");  // the line after the block: given again, not used
}

TEST_F(ConfigFileImportTest, WhatCannotBeReadSaysWhy) {
    const std::string rc = Write("a.rc", "*Label Clock\nClockX \"1\"\n");
    // Not "nul.rc": on Windows that name is the null device, whatever the extension.
    const std::string nul = Write("zero-bytes.rc", std::string("*Label Clock\n\0\n", 15));
    struct Case {
        std::string path, label, problem;
    };
    std::vector<Case> cases = {
        {rc, "Date", "There is no label Date in the file"},
        {folder.string(), "Clock", "The file cannot be opened: It is a folder"},
        {(folder / "missing.rc").string(), "Clock", "The file cannot be opened: "},
        {nul, "Clock", "The file is not text: it holds NUL bytes"},
    };
#ifndef _WIN32
    // A pipe without a writer would block a plain open: it is refused at once.
    const std::string fifo = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    cases.push_back({fifo, "Clock", "The file cannot be opened: It is not a regular file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FormSettings form;
        form.labelMain.X = "unchanged";
        const ImportResult result = ImportLabelFromFile(c.path, c.label, form);
        EXPECT_FALSE(result.read);
        EXPECT_TRUE(result.problem.starts_with(c.problem)) << result.problem;
        EXPECT_EQ(form.labelMain.X, "unchanged");
        if (c.label == "Date") continue;
        const ConfigOverview overview = ScanConfigFile(c.path);
        EXPECT_FALSE(overview.read);
        EXPECT_TRUE(overview.problem.starts_with(c.problem)) << overview.problem;
        const OwnedLines owned = FindOwnedLinesInFile(c.path, c.label, "");
        EXPECT_FALSE(owned.read);
        EXPECT_TRUE(owned.problem.starts_with(c.problem)) << owned.problem;
        // An update is refused before anything is written.
        const bool missing = !fs::exists(c.path);
        const std::string bytes = fs::is_regular_file(c.path) ? Read(c.path) : "";
        const UpdatePlan plan = PlanUpdate(c.path, c.label, "", "*Label Clock\r\n");
        if (missing) {
            EXPECT_TRUE(plan.read) << "a missing file is created, as a save creates it";
            EXPECT_FALSE(fs::exists(c.path));
            continue;
        }
        EXPECT_FALSE(plan.read);
        EXPECT_TRUE(plan.problem.starts_with(c.problem)) << plan.problem;
        if (fs::is_regular_file(c.path)) EXPECT_EQ(Read(c.path), bytes);
    }
    FormSettings form;
    EXPECT_EQ(ImportLabelFromFile(rc, "clock", form).read, true);
    EXPECT_EQ(form.labelMain.X, "1");
}

#ifndef _WIN32
TEST_F(ConfigFileImportTest, AFileThatMayNotBeReadIsNamedSoAndStaysAsItWas) {
    const std::string path = Write("locked.rc", "*Label Clock\nClockX \"1\"\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    // The superuser reads any file: the check runs as nobody, in a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        const std::string expected = "The file cannot be opened: Permission denied";
        FormSettings form;
        const bool refused = !ScanConfigFile(path).read &&
                             ImportLabelFromFile(path, "Clock", form).problem == expected &&
                             FindOwnedLinesInFile(path, "Clock", "").problem == expected &&
                             PlanUpdate(path, "Clock", "", "*Label Clock\r\n").problem == expected;
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot become another user here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the problem is not the one expected";
    chmod(path.c_str(), 0644);
    EXPECT_EQ(Read(path), "*Label Clock\nClockX \"1\"\n");
}

// The peak resident memory of the process, in KB (reset by ResetPeak).
long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

TEST_F(ConfigFileImportTest, AHugeFileIsUpdatedInBoundedMemoryWithEveryOtherByteKept) {
    // A file much larger than the memory an update may take: 48 MB of labels, the one to update
    // at the end. No file is read whole, so no size is refused: a 200 MB file takes the same
    // path in the same memory (the benchmark updates one of 100 MB).
    std::string chunk;
    for (int i = 0; chunk.size() < (1u << 20); ++i) {
        FormSettings form;
        form.labelMain.LabelName = "Label" + std::to_string(i);
        form.labelText.Text = std::string(200, 'x');
        chunk += AssembleLabelText(form);
    }
    FormSettings target;
    target.labelMain.LabelName = "Target";
    target.labelMain.X = "1";
    const std::string tail = AssembleLabelText(target);
    const fs::path path = folder / "huge.rc";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 48; ++i) out << chunk;
        out << tail;
    }
    const std::uint64_t size = fs::file_size(path);
    target.labelMain.X = "2";
    const std::string block = AssembleLabelText(target);

    config_read::Keys();  // learnt once per process, whatever the file
    if (!ResetPeak()) GTEST_SKIP() << "the peak memory cannot be measured here";
    const long before = PeakKb();
    const UpdatePlan plan = PlanUpdate(path.string(), "Target", "", block);
    ASSERT_TRUE(plan.read) << plan.problem;
    ASSERT_TRUE(CarryOutUpdate(path.string(), plan).saved);
    const long grew = PeakKb() - before;
    EXPECT_LT(grew, 16 * 1024) << "KB for a file of " << size / 1024 << " KB";

    // The empty line that parts the block from the one before stands there already.
    ASSERT_EQ(plan.block, block.substr(2));
    ASSERT_EQ(fs::file_size(path), size - tail.size() + plan.block.size());
    std::ifstream in(path, std::ios::binary);
    std::string piece(chunk.size(), '\0');
    for (int i = 0; i < 48; ++i) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        ASSERT_EQ(piece, chunk) << "piece " << i;
    }
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), plan.block);
}
#endif

}  // namespace
