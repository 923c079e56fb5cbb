#include "document/taskbar/TaskIconSettings.h"

#include "document/KeyLines.h"

namespace {
void AppendIconBlock(const KeyLines& line, const IconStateSettings& s) {
    static const IconStateSettings defaults;
    // The place is always written, even when empty.
    line.Bare("IconX", {s.IconX});
    line.Bare("IconY", {s.IconY});
    line.BareUnless("IconSize", s.IconSize, defaults.IconSize);
    line.BareUnless("IconHueColor", s.IconHueColor, defaults.IconHueColor);
    line.BareUnless("IconHueIntensity", s.IconHueIntensity, defaults.IconHueIntensity);
    line.BareUnless("IconSaturationIntensity", s.IconSaturationIntensity,
                    defaults.IconSaturationIntensity);
}
}  // namespace

void AppendTaskbarIconSection(SettingText& out, const TaskIconSettings& s, const std::string& task,
                              const StateNames& names) {
    AppendTaskbarSectionComment(out, "Taskbar Icon Settings");
    const int use[] = {s.UseNormalIcon, s.UseActiveIcon, s.UseMinimizedIcon, s.UseFlashingIcon};
    for (std::size_t state = 0; state < s.Sets.size(); ++state)
        if (IsStateWritten(state, s.UseOneIcon, use[state]))
            AppendIconBlock(KeyLines(out, task, names[state]), s.Sets[state]);
}
