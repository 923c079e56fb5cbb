#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <variant>
#include "document/KeyFinder.h"

namespace {

using Why = KeyFound::Why;

FieldId Field(std::string_view path) {
    for (int i = 0; i < FieldCount(); ++i)
        if (FieldPath(FieldId{i}) == path) return FieldId{i};
    ADD_FAILURE() << "no field " << path;
    return {};
}

std::string_view PageOf(std::string_view path) {
    return path.substr(0, path.find('.'));
}

bool OnTaskbar(std::string_view path) {
    return path.starts_with("Task");
}

// The check boxes as the window would list them: every box of the side's pages, and every box
// of the field's own page.
KeyQuery Query(TextSide side, std::string_view path) {
    KeyQuery query;
    query.field = Field(path);
    query.conditions = true;
    for (int i = 0; i < FieldCount(); ++i) {
        const FieldId id{i};
        const std::string& box = FieldPath(id);
        if (!IsNumber(id)) continue;
        if (OnTaskbar(box) == (side == TextSide::Taskbar)) query.sideBoxes.push_back(id);
        if (PageOf(box) == PageOf(path)) query.ownBoxes.push_back(id);
    }
    return query;
}

FormSettings Form() {
    FormSettings form;
    form.labelMain.LabelName = "MyClock";
    return form;
}

// "LabelMain.Ghosted=1 LabelMain.UseSolidColors=1": each box and its value now.
std::string BoxesOf(const KeyFound& found) {
    std::string boxes;
    for (const auto& [box, value] : found.boxes)
        boxes += (boxes.empty() ? "" : " ") + FieldPath(box) + "=" + std::to_string(value);
    return boxes;
}

TEST(KeyFinderTest, TheNameFieldsGiveThePrefixOfEveryKey) {
    const std::pair<TextSide, const char*> cases[] = {
        {TextSide::Label, "LabelMain.LabelName"},
        {TextSide::Taskbar, "TaskMain.TaskbarName"},
    };
    for (const auto& [side, path] : cases) {
        const KeyFound found = FindKey(Form(), side, Query(side, path));
        EXPECT_TRUE(found.found && found.prefix) << path;
    }
}

TEST(KeyFinderTest, AFieldsKeyAndWhetherItIsWrittenNow) {
    struct Case {
        const char* what;
        TextSide side;
        const char* field;
        std::function<void(FormSettings&)> setUp;
        const char* key;
        bool written;
        Why why;
        std::vector<std::string> items = {};
        bool shown = true;
    };
    const auto none = [](FormSettings&) {};
    const Case cases[] = {
        {"text written", TextSide::Label, "LabelMain.HoverImage",
         [](FormSettings& f) { f.labelMain.HoverImage = "h.png"; }, "MyClockHoverImage", true,
         Why::None},
        {"text at its default", TextSide::Label, "LabelMain.HoverImage", none, "MyClockHoverImage",
         false, Why::HoldsDefault},
        {"box clear", TextSide::Label, "LabelMain.Ghosted", none, "MyClockGhosted", false,
         Why::BoxClear},
        {"label name with a blank", TextSide::Label, "LabelMain.X",
         [](FormSettings& f) { f.labelMain.LabelName = "My Clock"; }, "My ClockX", true, Why::None},
        {"Show/Save clear",
         TextSide::Label,
         "LabelMain.X",
         none,
         "MyClockX",
         false,
         Why::ShowSaveClear,
         {},
         false},
        // No drop path: only one item of the list writes a line.
        {"list item",
         TextSide::Label,
         "LabelEvents.OnDropAction",
         none,
         "MyClockOnDrop",
         false,
         Why::HoldsDefault,
         {"copy", "delete files", "move"}},
        {"desktop prefix", TextSide::Label, "Desktop.X",
         [](FormSettings& f) {
             f.ModuleType = "TesselLight+Plinth";
             f.desktop.SetDesktop = 1;
             f.desktop.X = "7";
         },
         "PlinthX", true, Why::None},
        {"taskbar default prefix", TextSide::Taskbar, "TaskButton.Sets[0].ButtonImage", none,
         "DocklineButtonImage", true, Why::None},
        // The hover set starts at "255"; "0" is left out as in every set.
        {"value left out", TextSide::Taskbar, "TaskButton.Sets[4].ButtonHueIntensity",
         [](FormSettings& f) {
             f.taskButton.UseOneImage = 0;
             f.taskButton.UseHoverButton = 1;
             f.taskButton.Sets[HoverState].ButtonHueIntensity = "0";
         },
         "DocklineHoverButtonHueIntensity", false, Why::ThisValue},
    };
    for (const Case& c : cases) {
        FormSettings form = Form();
        c.setUp(form);
        KeyQuery query = Query(c.side, c.field);
        query.items = c.items;
        query.shown = c.shown;
        const KeyFound found = FindKey(form, c.side, query);
        ASSERT_TRUE(found.found) << c.what;
        EXPECT_FALSE(found.prefix) << c.what;
        EXPECT_EQ(found.key, c.key) << c.what;
        EXPECT_EQ(found.written, c.written) << c.what;
        EXPECT_EQ(found.why, c.why) << c.what;
        EXPECT_EQ(found.byDefault, DefaultOf(query.field)) << c.what;
        EXPECT_TRUE(found.boxes.empty()) << c.what;
    }
}

TEST(KeyFinderTest, WhatLeavesALineOut) {
    struct Case {
        const char* what;
        TextSide side;
        const char* field;
        std::function<void(FormSettings&)> setUp;
        const char* key;
        Why why;
        const char* boxes = "";  // each box and its value now
    };
    const auto ghosted = [](FormSettings& f) {
        f.labelMain.Ghosted = 1;
        f.labelMain.HoverImage = "h.png";
        f.labelEvents.OnEnter = "!about";
    };
    const Case cases[] = {
        // Tessel is tried first, and the key keeps its own prefix.
        {"desktop under TesselLight", TextSide::Label, "Desktop.X",
         [](FormSettings& f) {
             f.ModuleType = "TesselLight";
             f.desktop.SetDesktop = 1;
         },
         "TesselDesktopX", Why::ModuleType},
        {"shortcuts under TesselLight", TextSide::Label, "Shortcuts.ShortcutConfigFile",
         [](FormSettings& f) {
             f.ModuleType = "TesselLight";
             f.shortcuts.UseShortcut2 = 1;
         },
         "ShortcutConfigFile", Why::ModuleType},
        {"label under Plinth", TextSide::Label, "LabelMain.X",
         [](FormSettings& f) { f.ModuleType = "Plinth"; }, "MyClockX", Why::ModuleType},
        {"own page's box", TextSide::Label, "LabelMain.HoverImage", ghosted, "MyClockHoverImage",
         Why::Boxes, "LabelMain.Ghosted=1"},
        {"another page's box", TextSide::Label, "LabelEvents.OnEnter", ghosted, "MyClockOnEnter",
         Why::Boxes, "LabelMain.Ghosted=1"},
        {"Set Desktop", TextSide::Label, "Desktop.X", [](FormSettings&) {}, "TesselDesktopX",
         Why::Boxes, "Desktop.SetDesktop=0"},
        {"two boxes of the label page", TextSide::Label, "LabelMain.HoverImage",
         [&](FormSettings& f) {
             ghosted(f);
             f.labelMain.UseSolidColors = 1;
         },
         "MyClockHoverImage", Why::Boxes, "LabelMain.Ghosted=1 LabelMain.UseSolidColors=1"},
        // Flipping "one for all" gives the key its state's name.
        {"one for all", TextSide::Taskbar, "TaskFont.Sets[1].FontHeight",
         [](FormSettings& f) { f.taskFont.UseActiveFont = 1; }, "DocklineActiveFontHeight",
         Why::Boxes, "TaskFont.UseOneFont=1"},
        {"one for all and the state's Use box", TextSide::Taskbar,
         "TaskButton.Sets[1].ButtonImageLeftEdge",
         [](FormSettings& f) { f.taskMain.TaskbarName = "Bar"; }, "BarActiveButtonImageLeftEdge",
         Why::Boxes, "TaskButton.UseOneImage=1 TaskButton.UseActiveButton=0"},
        {"font state set", TextSide::Taskbar, "TaskFont.Sets[2].FontHeight", [](FormSettings&) {},
         "DocklineMinimizedFontHeight", Why::Boxes,
         "TaskFont.UseOneFont=1 TaskFont.UseMinimizedFont=0"},
        // Each state its own font, Normal's in use: Active's shadow needs its Use box and its
        // shadow box, not "one for all".
        {"state's Use box and a box of its set", TextSide::Taskbar, "TaskFont.Sets[1].FontShadowX",
         [](FormSettings& f) {
             f.taskFont.UseOneFont = 0;
             f.taskFont.UseNormalFont = 1;
         },
         "DocklineActiveFontShadowX", Why::Boxes,
         "TaskFont.UseActiveFont=0 TaskFont.Sets[1].FontShadow=0"},
    };
    for (const Case& c : cases) {
        FormSettings form = Form();
        c.setUp(form);
        const KeyFound found = FindKey(form, c.side, Query(c.side, c.field));
        ASSERT_TRUE(found.found) << c.what;
        EXPECT_FALSE(found.prefix) << c.what;
        EXPECT_EQ(found.key, c.key) << c.what;
        EXPECT_FALSE(found.written) << c.what;
        EXPECT_EQ(found.why, c.why) << c.what;
        EXPECT_EQ(BoxesOf(found), c.boxes) << c.what;
    }
}

// A check box is looked at from clear to set, whichever state it is in: a line that appears is its
// key; a box clear by default that only takes lines out leaves its key's line out.
TEST(KeyFinderTest, ABoxThatTakesALineOutLeavesItOut) {
    struct Case {
        const char* what;
        const char* field;
        std::function<void(FormSettings&)> setUp;
        const char* key;
        bool leavesOut;
        bool written;
        Why why;
    };
    const auto none = [](FormSettings&) {};
    const Case cases[] = {
        {"hooked into another, clear", "LabelHook.HookIntoOther", none, "*Label", true, true,
         Why::None},
        {"hooked into another, set", "LabelHook.HookIntoOther",
         [](FormSettings& f) { f.labelHook.HookIntoOther = 1; }, "*Label", true, false,
         Why::BoxSet},
        // Plinth writes no label: Tessel is tried, and the box still leaves the line out.
        {"hooked into another, Plinth", "LabelHook.HookIntoOther",
         [](FormSettings& f) { f.ModuleType = "Plinth"; }, "*Label", true, false, Why::ModuleType},
        // Setting it also takes the *Label line out; the line it adds is its key.
        {"alpha map, set", "LabelMain.AlphaMap", [](FormSettings& f) { f.labelMain.AlphaMap = 1; },
         "MyClockAlphaMap", false, true, Why::None},
        {"alpha map, clear", "LabelMain.AlphaMap", none, "MyClockAlphaMap", false, false,
         Why::BoxClear},
        // Set by default, it writes its own line when cleared ("FontSmoothing FALSE").
        {"font smoothing, set", "LabelText.FontSmoothing", none, "MyClockFontSmoothing", false,
         false, Why::HoldsDefault},
        {"font smoothing, clear", "LabelText.FontSmoothing",
         [](FormSettings& f) { f.labelText.FontSmoothing = 0; }, "MyClockFontSmoothing", false,
         true, Why::None},
    };
    for (const Case& c : cases) {
        FormSettings form = Form();
        c.setUp(form);
        const KeyFound found = FindKey(form, TextSide::Label, Query(TextSide::Label, c.field));
        ASSERT_TRUE(found.found) << c.what;
        EXPECT_EQ(found.key, c.key) << c.what;
        EXPECT_EQ(found.leavesOut, c.leavesOut) << c.what;
        EXPECT_EQ(found.written, c.written) << c.what;
        EXPECT_EQ(found.why, c.why) << c.what;
        EXPECT_TRUE(found.boxes.empty()) << c.what;
    }
}

// A list's lines carry no key of their own: the finder says so, and names the section they go
// into by its title, not by a note inside it.
TEST(KeyFinderTest, AListsLinesAreWrittenAsTheyStand) {
    struct Case {
        const char* what;
        TextSide side;
        const char* field;
        std::function<void(FormSettings&)> setUp;
        const char* section;
        bool written;
        Why why;
        const char* boxes = "";
    };
    const Case cases[] = {
        {"regions not used", TextSide::Label, "LabelRegions.RegionLines",
         [](FormSettings& f) {
             f.labelRegions.RegionLines = "*MyClockOnLeftClickRegion  1 2 3 4 !none\r\n";
         },
         "Region Settings", false, Why::Boxes, "LabelRegions.UseLabelRegions=0"},
        {"regions used", TextSide::Label, "LabelRegions.RegionLines",
         [](FormSettings& f) {
             f.labelRegions.UseLabelRegions = 1;
             f.labelRegions.RegionLines = "*MyClockOnLeftClickRegion  1 2 3 4 !none\r\n";
         },
         "Region Settings", true, Why::None},
        {"no hooked labels", TextSide::Label, "LabelHook.HookedLabels", [](FormSettings&) {},
         "Modules Hook", false, Why::NoLines},
        {"shortcuts after the file's note", TextSide::Label, "Shortcuts.AddedShortcuts",
         [](FormSettings& f) {
             f.shortcuts.UseShortcut2 = 1;
             f.shortcuts.ShortcutConfigFile = "shortcuts.rc";
             f.shortcuts.AddedShortcuts = "*shortcut \"a\"\r\n";
         },
         "Shortcut Settings", true, Why::None},
        {"taskbar remove", TextSide::Taskbar, "TaskMain.RemoveLines",
         [](FormSettings& f) { f.taskMain.RemoveLines = "*DocklineRemove .none .none\r\n"; },
         "Taskbar Remove Settings", true, Why::None},
    };
    for (const Case& c : cases) {
        FormSettings form = Form();
        c.setUp(form);
        const KeyFound found = FindKey(form, c.side, Query(c.side, c.field));
        ASSERT_TRUE(found.found) << c.what;
        EXPECT_TRUE(found.lines) << c.what;
        EXPECT_FALSE(found.prefix) << c.what;
        EXPECT_EQ(found.key, "") << c.what;
        EXPECT_EQ(found.section, c.section) << c.what;
        EXPECT_EQ(found.written, c.written) << c.what;
        EXPECT_EQ(found.why, c.why) << c.what;
        EXPECT_EQ(BoxesOf(found), c.boxes) << c.what;
    }
}

// Every field of both texts: the value tried on text fields is never given back as a key.
TEST(KeyFinderTest, NoKeyHoldsTheTrialValue) {
    FormSettings ghosted = Form();
    ghosted.labelMain.Ghosted = 1;
    for (const FormSettings& form : {Form(), ghosted})
        for (int i = 0; i < FieldCount(); ++i) {
            const std::string& path = FieldPath(FieldId{i});
            const TextSide side = OnTaskbar(path) ? TextSide::Taskbar : TextSide::Label;
            const KeyFound found = FindKey(form, side, Query(side, path));
            EXPECT_EQ(found.key.find(kKeyProbe), std::string::npos) << path;
            EXPECT_EQ(found.section.find(kKeyProbe), std::string::npos) << path;
        }
}

TEST(KeyFinderTest, NoKeyForWhatNoLineHolds) {
    struct Case {
        const char* what;
        TextSide side;
        const char* field;
        std::function<void(FormSettings&)> setUp;
        bool conditions = true;
    };
    const Case cases[] = {
        {"no writer reads it", TextSide::Taskbar, "TaskFont.Sets[0].FontBold",
         [](FormSettings&) {}},
        {"list item not tried", TextSide::Label, "LabelEvents.OnDropAction", [](FormSettings&) {}},
        {"reason not asked for", TextSide::Label, "LabelMain.HoverImage",
         [](FormSettings& f) { f.labelMain.Ghosted = 1; }, false},
        {"field of the other text", TextSide::Taskbar, "LabelMain.X", [](FormSettings&) {}},
    };
    for (const Case& c : cases) {
        FormSettings form = Form();
        c.setUp(form);
        KeyQuery query = Query(c.side, c.field);
        query.conditions = c.conditions;
        const KeyFound found = FindKey(form, c.side, query);
        EXPECT_FALSE(found.found) << c.what;
        EXPECT_EQ(found.byDefault, DefaultOf(query.field)) << c.what;
    }
}

// Every field reaches its text for some setting of the form, unless its field table says why it
// writes no line of its own; and a field said to write none is found writing none. A writer line
// or a section call left out fails here, naming the field. Each field is looked for as the window
// looks (each check box of its text flipped, each module type) on a fresh form, on one whose
// texts that are empty by default are filled, and on one with every text changed, since some
// lines wait for another text to hold something or to differ from its default.
TEST(KeyFinderTest, EveryFieldWritesALineUnlessItsTableSaysWhyNot) {
    FormSettings filled = Form(), replaced = Form();
    for (const FieldMember& member : FieldMembers(filled))
        if (auto* value = std::get_if<std::string*>(&member); value && (*value)->empty())
            **value = "7";
    for (const FieldMember& member : FieldMembers(replaced))
        if (auto* value = std::get_if<std::string*>(&member)) **value = "7";
    replaced.labelMain.LabelName = "MyClock";
    std::string faults;
    for (int i = 0; i < FieldCount(); ++i) {
        const FieldId field{i};
        const std::string& path = FieldPath(field);
        const TextSide side = OnTaskbar(path) ? TextSide::Taskbar : TextSide::Label;
        bool found = false;
        for (const FormSettings& form : {Form(), filled, replaced})
            if (!found) found = FindKey(form, side, Query(side, path)).found;
        const char* why = WhyNoLine(field);
        if (!why && !found)
            faults += path +
                      ": writes no line (a writer line or a section call left out? a field "
                      "that never writes one says why in its table)\n";
        else if (why && found)
            faults += path + ": writes a line, though its table says \"" + why + "\"\n";
    }
    EXPECT_EQ(faults, "");
}

}  // namespace
