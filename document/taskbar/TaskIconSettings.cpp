/*
 * Writes the Taskbar Icon Settings section: one icon block for each button state that is written,
 * under the task and that state's name.
 */
#include "document/taskbar/TaskIconSettings.h"

#include "document/KeyLines.h"

namespace {
void AppendIconBlock(const KeyLines& line, const IconStateSettings& s) {
    // Default-constructed, giving the values the Unless lines compare against.
    static const IconStateSettings defaults;
    // The place is always written, even when empty.
    line.Bare(CORVID_KEY(IconX));
    line.Bare(CORVID_KEY(IconY));
    line.BareUnless(CORVID_KEY_UNLESS(IconSize));
    line.BareUnless(CORVID_KEY_UNLESS(IconHueColor));
    line.BareUnless(CORVID_KEY_UNLESS(IconHueIntensity));
    line.BareUnless(CORVID_KEY_UNLESS(IconSaturationIntensity));
}
}  // namespace

void AppendTaskbarIconSection(SettingText& out, const TaskIconSettings& s, const std::string& task,
                              const StateNames& names) {
    AppendTaskbarSectionComment(out, "Taskbar Icon Settings");
    const int use[] = {s.UseNormalIcon, s.UseActiveIcon, s.UseMinimizedIcon, s.UseFlashingIcon};
    // IsStateWritten decides from the state index, UseOneIcon and that state's Use box; use has
    // four entries, one per set.
    for (std::size_t state = 0; state < s.Sets.size(); ++state)
        if (IsStateWritten(state, s.UseOneIcon, use[state]))
            AppendIconBlock(KeyLines(out, task, names[state]), s.Sets[state]);
}
