#include "document/taskbar/TaskButtonSettings.h"

#include "document/KeyLines.h"

namespace {
void AppendButtonBlock(const KeyLines& line, const ButtonStateSettings& s) {
    static const ButtonStateSettings defaults;
    // Solid colours and the image exclude each other; the alpha blend applies to both.
    if (s.ButtonUseSolidColors == 1) {
        line.Key("ButtonUseSolidColors");
        line.Bare("ButtonSolidColors",
                  {s.ButtonSolidBgColor, s.ButtonSolidLightColor, s.ButtonSolidDarkColor});
        line.Bare("ButtonSolidBevelSize", {s.ButtonSolidBevelSize});
    } else {
        line.BareUnless("ButtonImageMode", s.ButtonImageMode, defaults.ButtonImageMode);
        line.Bare("ButtonImage", {s.ButtonImage});
        line.BareUnless("ButtonImageLeftEdge", s.ButtonImageLeftEdge, defaults.ButtonImageLeftEdge);
        line.BareUnless("ButtonImageRightEdge", s.ButtonImageRightEdge,
                        defaults.ButtonImageRightEdge);
        line.BareUnless("ButtonImageTopEdge", s.ButtonImageTopEdge, defaults.ButtonImageTopEdge);
        line.BareUnless("ButtonImageBottomEdge", s.ButtonImageBottomEdge,
                        defaults.ButtonImageBottomEdge);
        line.BareUnless("ButtonHueColor", s.ButtonHueColor, defaults.ButtonHueColor);
        // Compared with a set's own default "0" in every set, so an untouched hover set writes its
        // 255.
        line.BareUnless("ButtonHueIntensity", s.ButtonHueIntensity, defaults.ButtonHueIntensity);
        line.BareUnless("ButtonSaturationIntensity", s.ButtonSaturationIntensity,
                        defaults.ButtonSaturationIntensity);
    }
    line.BareUnless("ButtonAlphaBlend", s.ButtonAlphaBlend, defaults.ButtonAlphaBlend);
}
}  // namespace

void AppendTaskbarImageSection(SettingText& out, const TaskButtonSettings& s,
                               const std::string& task, const StateNames& names) {
    AppendTaskbarSectionComment(out, "Taskbar Image Settings");
    const int use[] = {s.UseNormalButton, s.UseActiveButton, s.UseMinimizedButton,
                       s.UseFlashingButton, s.UseHoverButton};
    for (std::size_t state = 0; state < s.Sets.size(); ++state) {
        if (!IsStateWritten(state, s.UseOneImage, use[state])) continue;
        if (state == HoverState) KeyLines(out, task).Key("ShowHoverState");
        AppendButtonBlock(KeyLines(out, task, names[state]), s.Sets[state]);
    }
}
