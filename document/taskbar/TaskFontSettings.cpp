/*
 * Writes the Taskbar Font Settings section. It adds one block of font keys for each button state
 * that is written, each block under the task and that state's name. Keys at their defaults are
 * skipped.
 */
#include "document/taskbar/TaskFontSettings.h"

#include "document/KeyLines.h"

namespace {
void AppendFontBlock(const KeyLines& line, const FontStateSettings& s) {
    // Default-constructed, giving the values the Unless lines compare against.
    static const FontStateSettings defaults;
    line.BareUnless(CORVID_KEY_UNLESS(Font));
    line.BareUnless(CORVID_KEY_UNLESS(FontColor));
    line.BareUnless(CORVID_KEY_UNLESS(FontHeight));
    line.BareUnless(CORVID_KEY_UNLESS(FontAlign));
    line.BareUnless(CORVID_KEY_UNLESS(FontVertAlign));
    line.BareUnless(CORVID_KEY_UNLESS(FontLeftBorder));
    line.BareUnless(CORVID_KEY_UNLESS(FontRightBorder));
    line.BareUnless(CORVID_KEY_UNLESS(FontTopBorder));
    line.BareUnless(CORVID_KEY_UNLESS(FontBottomBorder));
    // Without the shadow switch the block ends here, so no shadow key is written.
    if (s.FontShadow != 1) return;
    line.Key("FontShadow ");  // unlike the other switches, with one blank after the key
    line.BareUnless(CORVID_KEY_UNLESS(FontShadowX));
    line.BareUnless(CORVID_KEY_UNLESS(FontShadowY));
    line.BareUnless(CORVID_KEY_UNLESS(FontShadowColor));
}
}  // namespace

void AppendTaskbarFontSection(SettingText& out, const TaskFontSettings& s, const std::string& task,
                              const StateNames& names) {
    AppendTaskbarSectionComment(out, "Taskbar Font Settings");
    const int use[] = {s.UseNormalFont, s.UseActiveFont, s.UseMinimizedFont, s.UseFlashingFont};
    // use holds four switches, one per set, matching the four Sets; IsStateWritten decides from
    // the index, UseOneFont and that state's switch.
    for (std::size_t state = 0; state < s.Sets.size(); ++state)
        if (IsStateWritten(state, s.UseOneFont, use[state]))
            AppendFontBlock(KeyLines(out, task, names[state]), s.Sets[state]);
}
