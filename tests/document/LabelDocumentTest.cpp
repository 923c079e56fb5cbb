/*
 * Checks the text AssembleLabelText builds from the label pages. It covers which module types get
 * the header block, how the hook and main switches shape that block, and what DesktopPrefix gives
 * for each type. It also checks that building twice gives the same text. Pages derives from
 * FormSettings so a case edits fields directly, and Build stamps a module type onto a copy before
 * assembling.
 */
#include <gtest/gtest.h>

#include "document/LabelDocument.h"

namespace {

// All label pages at their defaults; each case changes what it needs.
struct Pages : FormSettings {
    // Const and working on a copy, so one Pages can be built under several module types without
    // one type carrying into the next build.
    std::string Build(const std::string& type) const {
        FormSettings form = *this;
        form.ModuleType = type;
        return AssembleLabelText(form);
    }
};

// The four CRLF pairs that end every text, even Plinth's, which holds nothing else.
const std::string kClosing = "\r\n\r\n\r\n\r\n";
const std::string kMainComment = "; ----------------Label Main Settings----------------\r\n";

TEST(LabelDocumentTest, HeaderBlockAndClosingLinesPerModuleType) {
    Pages p;
    // At defaults the block is a blank line, the hook comment, an empty hook list, a blank line,
    // then the label line with the default name.
    const std::string header = "\r\n;Modules Hook\r\n\r\n*Label Label\r\n";
    // At defaults the main section writes five keys, each with an empty quoted value, while the
    // text and event sections hold only their titles.
    const std::string main = kMainComment +
                             "LabelX \"\"\r\nLabelY \"\"\r\nLabelWidth \"\"\r\nLabelHeight \"\"\r\n"
                             "LabelImage \"\"\r\n";
    const std::string text = "; ----------------Label Text Settings----------------\r\n";
    const std::string events = "; ----------------Label Event Settings----------------\r\n";
    const std::string sections = main + text + events;
    EXPECT_EQ(p.Build("Tessel"), header + sections + kClosing);
    EXPECT_EQ(p.Build("TesselLight"), header + sections + kClosing);
    EXPECT_EQ(p.Build("TesselLight+Plinth"), header + sections + kClosing);
    // Plinth alone writes no label at all, only the closing lines.
    EXPECT_EQ(p.Build("Plinth"), kClosing);
    // No header block for the taskbar module.
    EXPECT_EQ(p.Build("Dockline"), sections + kClosing);
}

TEST(LabelDocumentTest, HeaderBlockLinesFollowTheHookAndMainSwitches) {
    struct Case {
        const char* name;
        void (*change)(Pages&);
        std::string expected;
    };
    // Each expected string is the header block alone; the loop appends the main section's title to
    // show the block ends exactly there.
    const Case cases[] = {
        {"label name and text edit",
         [](Pages& p) {
             p.labelMain.LabelName = "clock";
             // Text edit adds its own line ahead of the block's opening blank line, and the label
             // line takes the new name.
             p.labelMain.UseTextEdit = 1;
         },
         "TesselUseTextEdit\r\n\r\n;Modules Hook\r\n\r\n*Label clock\r\n"},
        {"hooks in their fixed order",
         [](Pages& p) {
             p.labelMain.LabelName = "clock";
             // Set here in one order, the expected text lists Tasks, then VWM, then Quillon, each
             // as a hook line under the label's name.
             p.labelHook.HookQuillon = 1;
             p.labelHook.HookTasks = 1;
             p.labelHook.HookRabitVWM = 1;
         },
         "\r\n;Modules Hook\r\n*clockModuleHook !TasksBoxHook\r\n*clockModuleHook "
         "!VWMLoadBoxHook\r\n"
         "*clockModuleHook !QuillonLsBoxHook\r\n\r\n*Label clock\r\n"},
        {"hooked labels copied as typed",
         [](Pages& p) { p.labelHook.HookedLabels = "*LabelModuleHook !LabelLsBoxHook volume\r\n"; },
         "\r\n;Modules Hook\r\n*LabelModuleHook !LabelLsBoxHook volume\r\n\r\n*Label Label\r\n"},
        {"alpha map drops the label line", [](Pages& p) { p.labelMain.AlphaMap = 1; },
         "\r\n;Modules Hook\r\n\r\n"},
        {"hooked into another drops the label line",
         [](Pages& p) { p.labelHook.HookIntoOther = 1; }, "\r\n;Modules Hook\r\n\r\n"},
        {"ghosted drops the whole block",
         [](Pages& p) {
             // Ghosted wins over every other switch here: the block vanishes even with text edit
             // and a hook set.
             p.labelMain.Ghosted = 1;
             p.labelMain.UseTextEdit = 1;
             p.labelHook.HookTasks = 1;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pages p;
        c.change(p);
        // The Label Main Settings section follows the header block directly.
        EXPECT_EQ(p.Build("TesselLight").substr(0, c.expected.size() + kMainComment.size()),
                  c.expected + kMainComment);
    }
}

TEST(LabelDocumentTest, DesktopPrefixFollowsTheModuleType) {
    // Tessel gives its own desktop prefix, both types naming Plinth give Plinth, and TesselLight
    // and Dockline give none.
    EXPECT_EQ(DesktopPrefix("Tessel"), "TesselDesktop");
    EXPECT_EQ(DesktopPrefix("TesselLight+Plinth"), "Plinth");
    EXPECT_EQ(DesktopPrefix("Plinth"), "Plinth");
    EXPECT_EQ(DesktopPrefix("TesselLight"), "");
    EXPECT_EQ(DesktopPrefix("Dockline"), "");
}

TEST(LabelDocumentTest, BuildingTwiceGivesTheSameText) {
    Pages p;
    // A hook switch is on so the repeat covers a header that is not at its defaults.
    p.labelHook.HookClockWork = 1;
    EXPECT_EQ(p.Build("Tessel"), p.Build("Tessel"));
}

}  // namespace
