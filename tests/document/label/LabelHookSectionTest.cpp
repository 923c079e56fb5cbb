/*
 * Checks the hook text for a label. AddSliderHookLine and AddLabelHookLine each append one
 * ModuleHook line to the HookedLabels text, and AppendHeaderBlock writes the module hooks, the
 * hooked labels and the label's own line. Each add case sets its fields, seeds HookedLabels with
 * the text already typed, and adds one line for the label "clock".
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/LabelDocument.h"
#include "document/label/LabelHookSettings.h"
#include "document/label/LabelMainSettings.h"

namespace {

TEST(LabelHookLineTest, AddButtonsAppendTheirLinesInExactForm) {
    struct Case {
        const char* name;
        std::function<void(LabelHookSettings&)> change;
        // add is the button function under test; both functions take the settings and the label
        // name that becomes the key prefix.
        void (*add)(LabelHookSettings&, const std::string&);
        std::string before;
        std::string after;
    };
    // With untouched fields the slider line carries "1" for the offset, "0I" after "#", "WINAMP"
    // in the brackets and "0" at the end. Emptied flags, mode and options still leave "#", "[]"
    // and the trailing space.
    const Case cases[] = {
        {"slider defaults", [](LabelHookSettings&) {}, AddSliderHookLine, "",
         "*clockModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\r\n"},
        {"slider every field",
         [](LabelHookSettings& s) {
             s.SliderCaption = "Volume";
             s.SliderX = "4";
             s.SliderY = "-2";
             s.SliderOffset = "3";
             s.SliderBackground = "bg.bmp";
             s.SliderHandle = "knob.png";
             s.SliderFlags = "2V";
             s.SliderMode = "MASTER";
             s.SliderOptions = "15";
         },
         AddSliderHookLine, "",
         "*clockModuleHook !SliderHook \"Volume\" \"4\" \"-2\" \"3\" \"bg.bmp\" \"knob.png\" #2V "
         "[MASTER] 15\r\n"},
        {"slider with empty flags, mode and options",
         [](LabelHookSettings& s) {
             s.SliderFlags.clear();
             s.SliderMode.clear();
             s.SliderOptions.clear();
         },
         AddSliderHookLine, "",
         "*clockModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" # [] \r\n"},
        {"label", [](LabelHookSettings& s) { s.LabelToHook = "volume"; }, AddLabelHookLine, "",
         "*clockModuleHook !LabelLsBoxHook volume\r\n"},
        {"label without a name", [](LabelHookSettings&) {}, AddLabelHookLine, "",
         "*clockModuleHook !LabelLsBoxHook \r\n"},
        {"second press duplicates", [](LabelHookSettings& s) { s.LabelToHook = "volume"; },
         AddLabelHookLine, "*clockModuleHook !LabelLsBoxHook volume\r\n",
         "*clockModuleHook !LabelLsBoxHook volume\r\n*clockModuleHook !LabelLsBoxHook volume\r\n"},
        // A last line typed without Return is ended first, not glued to the new line.
        {"after a hand-typed line", [](LabelHookSettings& s) { s.LabelToHook = "volume"; },
         AddLabelHookLine, "*clockModuleHook !vTrayHook",
         "*clockModuleHook !vTrayHook\r\n*clockModuleHook !LabelLsBoxHook volume\r\n"},
        {"slider after a hand-typed line", [](LabelHookSettings&) {}, AddSliderHookLine, "x",
         "x\r\n*clockModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelHookSettings s;
        c.change(s);
        // Set after change so that each case starts from exactly its own before text.
        s.HookedLabels = c.before;
        c.add(s, "clock");
        EXPECT_EQ(s.HookedLabels, c.after);
    }
}

TEST(LabelHookHeaderTest, EveryModuleHookInItsOrderThenTheHookedLabels) {
    LabelHookSettings s;
    // AppendHeaderBlock fixes the output order, not this assignment: the VWMLoadBoxHook line comes
    // before the Quillon one.
    s.HookClockWork = s.HookLSXCommand = s.HookRainmeter = s.HookTaskbar = s.HookTasks =
        s.HookVTray = s.HookQuillon = s.HookRabitVWM = 1;
    // The output ends this list with CR LF even though it was typed without one, and the block
    // closes with the "*Label" line for the name.
    s.HookedLabels = "*clockModuleHook !LabelLsBoxHook volume";  // no line end typed
    LabelMainSettings main;
    main.LabelName = "clock";
    SettingText out;
    AppendHeaderBlock(out, s, main);
    // The block opens with an empty line, followed by the ";Modules Hook" comment.
    EXPECT_EQ(out.Text(),
              "\r\n"
              ";Modules Hook\r\n"
              "*clockModuleHook !ClockWorkHook\r\n"
              "*clockModuleHook !CommandBoxHook\r\n"
              "*clockModuleHook !RainmeterLsBoxHook\r\n"
              "*clockModuleHook !TaskbarBoxHook\r\n"
              "*clockModuleHook !TasksBoxHook\r\n"
              "*clockModuleHook !vTrayHook\r\n"
              "*clockModuleHook !VWMLoadBoxHook\r\n"
              "*clockModuleHook !QuillonLsBoxHook\r\n"
              "*clockModuleHook !LabelLsBoxHook volume\r\n"
              "*Label clock\r\n");
}

}  // namespace
