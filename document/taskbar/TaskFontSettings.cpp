#include "document/taskbar/TaskFontSettings.h"

#include "document/KeyLines.h"

namespace {
void AppendFontBlock(const KeyLines& line, const FontStateSettings& s) {
    line.BareUnless("Font", s.Font, "Arial");
    line.BareUnless("FontColor", s.FontColor, "000000");
    line.BareUnless("FontHeight", s.FontHeight, "15");
    line.BareUnless("FontAlign", s.FontAlign, "left");
    line.BareUnless("FontVertAlign", s.FontVertAlign, "center");
    line.BareUnless("FontLeftBorder", s.FontLeftBorder, "0");
    line.BareUnless("FontRightBorder", s.FontRightBorder, "0");
    line.BareUnless("FontTopBorder", s.FontTopBorder, "0");
    line.BareUnless("FontBottomBorder", s.FontBottomBorder, "0");
    if (s.FontShadow != 1) return;
    line.Key("FontShadow ");  // unlike the other switches, with one blank after the key
    line.BareUnless("FontShadowX", s.FontShadowX, "1");
    line.BareUnless("FontShadowY", s.FontShadowY, "1");
    line.BareUnless("FontShadowColor", s.FontShadowColor, "000000");
}
}  // namespace

void AppendTaskbarFontSection(SettingText& out, const TaskFontSettings& s, const std::string& task,
                              const StateNames& names) {
    out.Line(TaskbarSectionComment("Taskbar Font Settings"));
    const int use[] = {s.UseNormalFont, s.UseActiveFont, s.UseMinimizedFont, s.UseFlashingFont};
    for (std::size_t state = 0; state < s.Sets.size(); ++state)
        if (IsStateWritten(state, s.UseOneFont, use[state]))
            AppendFontBlock(KeyLines(out, task + names[state]), s.Sets[state]);
}
