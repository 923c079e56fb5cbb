/*
 * Checks the taskbar icon section writer against exact CR LF text. Each case starts from a default
 * TaskIconSettings, applies its change and writes the section under a task prefix, passing the
 * state names that ChooseStateNames gives for UseOneIcon. With one icon, the keys carry no state
 * word and the per-state use boxes are ignored. Without it, each state in use writes its own
 * block, in the order of the names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "document/taskbar/TaskIconSettings.h"

namespace {

// Ends every line, the last included, with CR LF so expected texts match the writer byte for byte;
// an empty list gives an empty text.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The section as the taskbar text writes it, with the state names the one-icon box chooses.
std::string Section(const TaskIconSettings& s, const std::string& task) {
    SettingText out;
    AppendTaskbarIconSection(
        out, s, task,
        ChooseStateNames(s.UseOneIcon, {"Normal", "Active", "Minimized", "Flashing"}));
    return out.Text();
}

// One row of the table: a name for the test, a change applied to default settings, the prefix
// every key is written under, and the whole expected section.
struct SectionCase {
    const char* name;
    std::function<void(TaskIconSettings&)> change;
    std::string task;
    std::string expected;
};

// gtest calls this to describe a parameter in its messages, so a failing row is shown by its name.
void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kComment = "; --------------Taskbar Icon Settings--------------";

// In every written block the X and Y lines appear, even with an empty value ("EveryLine"); the
// other keys appear only in rows that set them.
const SectionCase kCases[] = {
    {"Defaults", [](TaskIconSettings&) {}, "Dockline",
     Lines({kComment, "DocklineIconX 0", "DocklineIconY 0"})},
    {"OneIconCleared",
     [](TaskIconSettings& s) {
         // Clearing UseOneIcon switches to per-state keys, so the state name sits between the
         // prefix and the key, as in "DocklineNormalIconX".
         s.UseOneIcon = 0;
         s.UseNormalIcon = 1;
     },
     "Dockline", Lines({kComment, "DocklineNormalIconX 0", "DocklineNormalIconY 0"})},
    {"NoStateInUse", [](TaskIconSettings& s) { s.UseOneIcon = 0; }, "Dockline", Lines({kComment})},
    {"FlashingSizeAndHue",
     [](TaskIconSettings& s) {
         // Only the Flashing box is on, so that state's block is the only one written.
         s.UseOneIcon = 0;
         s.UseFlashingIcon = 1;
         s.Sets[FlashingState].IconSize = "24";
         s.Sets[FlashingState].IconHueIntensity = "128";
     },
     "Dockline",
     Lines({kComment, "DocklineFlashingIconX 0", "DocklineFlashingIconY 0",
            "DocklineFlashingIconSize 24", "DocklineFlashingIconHueIntensity 128"})},
    // The place is written even when empty; the rest in its order, compared as exact text.
    {"EveryLine",
     [](TaskIconSettings& s) {
         // The values are set in a different order from the one they are written in: HueColor,
         // then HueIntensity, then SaturationIntensity follow Size.
         IconStateSettings& i = s.Sets[NormalState];
         i.IconX = "";
         i.IconY = "4";
         i.IconSize = "32";
         i.IconSaturationIntensity = "100";
         i.IconHueIntensity = "00";
         i.IconHueColor = "ff0000";
     },
     "Dockline",
     Lines({kComment, "DocklineIconX ", "DocklineIconY 4", "DocklineIconSize 32",
            "DocklineIconHueColor ff0000", "DocklineIconHueIntensity 00",
            "DocklineIconSaturationIntensity 100"})},
    {"UseBoxesRestWhileOneIconServesAll",
     [](TaskIconSettings& s) {
         // UseOneIcon is still on from the defaults, so the Active box and its changed X are
         // ignored, and only the NormalState set is written under the plain names.
         s.UseActiveIcon = 1;
         s.Sets[ActiveState].IconX = "5";
     },
     "Dockline", Lines({kComment, "DocklineIconX 0", "DocklineIconY 0"})},
    {"EveryStateUnderTheTaskbarName",
     [](TaskIconSettings& s) {
         s.UseOneIcon = 0;
         // With all four boxes on, the blocks follow the Normal, Active, Minimized, Flashing order
         // of the names given to ChooseStateNames.
         s.UseNormalIcon = s.UseActiveIcon = s.UseMinimizedIcon = s.UseFlashingIcon = 1;
         s.Sets[MinimizedState].IconSize = "8";
     },
     "Side",
     Lines({kComment, "SideNormalIconX 0", "SideNormalIconY 0", "SideActiveIconX 0",
            "SideActiveIconY 0", "SideMinimizedIconX 0", "SideMinimizedIconY 0",
            "SideMinimizedIconSize 8", "SideFlashingIconX 0", "SideFlashingIconY 0"})},
};

class TaskbarIconSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(TaskbarIconSectionTest, WritesTheBlocksOfTheStatesInUse) {
    TaskIconSettings s;
    GetParam().change(s);
    EXPECT_EQ(Section(s, GetParam().task), GetParam().expected);
}

// The name generator gives each instance its row name, such as ".../Defaults", in place of an
// index.
INSTANTIATE_TEST_SUITE_P(Cases, TaskbarIconSectionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
