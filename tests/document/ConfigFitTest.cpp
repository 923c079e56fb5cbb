#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "document/ConfigImport.h"
#include "document/KeyFinder.h"
#include "tests/document/ConfigReadFixture.h"

// Fitting a form to a label's lines: every field, many switches at once, lines written by hand.
// The fitting is reached through ImportLabel, which hands it the label's lines.
namespace {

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
const std::set<std::string_view> kBareRows = {"OnDropAction",
                                              "BorderMethodNormal",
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

TEST(ConfigFitTest, EveryFieldComesBackFromTheLinesItWrites) {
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

TEST(ConfigFitTest, AFullFormComesBackWithItsBytes) {
    for (const bool desktopModule : {true, false}) {
        const FormSettings form = FullForm(desktopModule);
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
    }
}

TEST(ConfigFitTest, ALabelHookedIntoAnotherComesBackWithItsBoxes) {
    // No "*Label" line and no events: the boxes that say so are found only by turning boxes over
    // one after another, each kept when the text then has more of the file's lines.
    FormSettings form;
    form.labelMain.LabelName = "Date";
    form.labelHook.HookIntoOther = 1;
    form.labelHook.HookClockWork = 1;
    form.labelText.FontShadow = 1;
    form.labelText.FontSmoothing = 0;
    form.labelText.BalloonToolTip = 1;
    const std::string text = AssembleLabelText(form);
    FormSettings read;
    const ImportResult result = ImportLabel(text, "Date", read);
    ASSERT_TRUE(result.read) << result.problem;
    EXPECT_TRUE(result.notUnderstood.empty());
    EXPECT_EQ(AssembleLabelText(read), text);
    EXPECT_EQ(read.labelHook.HookIntoOther, 1);
    EXPECT_EQ(read.labelHook.HookClockWork, 1);
}

TEST(ConfigFitTest, AHandWrittenLabelReadsIntoItsFields) {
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

}  // namespace
