#include "document/taskbar/TaskFontSettings.h"

#include "document/KeyLines.h"

namespace {
void AppendFontBlock(const KeyLines& line, const FontStateSettings& s) {
    static const FontStateSettings defaults;
    line.BareUnless("Font", s.Font, defaults.Font);
    line.BareUnless("FontColor", s.FontColor, defaults.FontColor);
    line.BareUnless("FontHeight", s.FontHeight, defaults.FontHeight);
    line.BareUnless("FontAlign", s.FontAlign, defaults.FontAlign);
    line.BareUnless("FontVertAlign", s.FontVertAlign, defaults.FontVertAlign);
    line.BareUnless("FontLeftBorder", s.FontLeftBorder, defaults.FontLeftBorder);
    line.BareUnless("FontRightBorder", s.FontRightBorder, defaults.FontRightBorder);
    line.BareUnless("FontTopBorder", s.FontTopBorder, defaults.FontTopBorder);
    line.BareUnless("FontBottomBorder", s.FontBottomBorder, defaults.FontBottomBorder);
    if (s.FontShadow != 1) return;
    line.Key("FontShadow ");  // unlike the other switches, with one blank after the key
    line.BareUnless("FontShadowX", s.FontShadowX, defaults.FontShadowX);
    line.BareUnless("FontShadowY", s.FontShadowY, defaults.FontShadowY);
    line.BareUnless("FontShadowColor", s.FontShadowColor, defaults.FontShadowColor);
}
}  // namespace

void AppendTaskbarFontSection(SettingText& out, const TaskFontSettings& s, const std::string& task,
                              const StateNames& names) {
    AppendTaskbarSectionComment(out, "Taskbar Font Settings");
    const int use[] = {s.UseNormalFont, s.UseActiveFont, s.UseMinimizedFont, s.UseFlashingFont};
    for (std::size_t state = 0; state < s.Sets.size(); ++state)
        if (IsStateWritten(state, s.UseOneFont, use[state]))
            AppendFontBlock(KeyLines(out, task, names[state]), s.Sets[state]);
}
