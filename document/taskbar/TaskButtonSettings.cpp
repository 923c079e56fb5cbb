#include "document/taskbar/TaskButtonSettings.h"

#include "document/KeyLines.h"

namespace {
void AppendButtonBlock(const KeyLines& line, const ButtonStateSettings& s) {
    static const ButtonStateSettings defaults;
    // Solid colours and the image exclude each other; the alpha blend applies to both.
    if (s.ButtonUseSolidColors == 1) {
        line.Key(CORVID_KEY_NAME(ButtonUseSolidColors));
        // One key for the three colours.
        line.Bare("ButtonSolidColors",
                  {s.ButtonSolidBgColor, s.ButtonSolidLightColor, s.ButtonSolidDarkColor});
        line.Bare(CORVID_KEY(ButtonSolidBevelSize));
    } else {
        line.BareUnless(CORVID_KEY_UNLESS(ButtonImageMode));
        line.Bare(CORVID_KEY(ButtonImage));
        line.BareUnless(CORVID_KEY_UNLESS(ButtonImageLeftEdge));
        line.BareUnless(CORVID_KEY_UNLESS(ButtonImageRightEdge));
        line.BareUnless(CORVID_KEY_UNLESS(ButtonImageTopEdge));
        line.BareUnless(CORVID_KEY_UNLESS(ButtonImageBottomEdge));
        line.BareUnless(CORVID_KEY_UNLESS(ButtonHueColor));
        // Compared with a set's own default "0" in every set, so an untouched hover set writes its
        // 255.
        line.BareUnless(CORVID_KEY_UNLESS(ButtonHueIntensity));
        line.BareUnless(CORVID_KEY_UNLESS(ButtonSaturationIntensity));
    }
    line.BareUnless(CORVID_KEY_UNLESS(ButtonAlphaBlend));
}
}  // namespace

void AppendTaskbarImageSection(SettingText& out, const TaskButtonSettings& s,
                               const std::string& task, const StateNames& names) {
    AppendTaskbarSectionComment(out, "Taskbar Image Settings");
    const int use[] = {s.UseNormalButton, s.UseActiveButton, s.UseMinimizedButton,
                       s.UseFlashingButton, s.UseHoverButton};
    for (std::size_t state = 0; state < s.Sets.size(); ++state) {
        if (!IsStateWritten(state, s.UseOneImage, use[state])) continue;
        // The module's switch for the hover state is a key of the taskbar, not of the state.
        if (state == HoverState) KeyLines(out, task).Key("ShowHoverState");
        AppendButtonBlock(KeyLines(out, task, names[state]), s.Sets[state]);
    }
}
