/*
 * Builds the slider and label hook lines of the Label Hook page; each Add function composes one
 * line with its builder and stores it in HookedLabels, CR LF included.
 */
#include "document/label/LabelHookSettings.h"

namespace {
// Wraps a value in quotes and adds one blank, so fields joined with it need no separator of their
// own.
std::string Quoted(const std::string& value) {
    return "\"" + value + "\" ";
}
}  // namespace

std::string SliderHookLine(const LabelHookSettings& s, const std::string& label) {
    return "*" + label + "ModuleHook !SliderHook " + Quoted(s.SliderCaption) + Quoted(s.SliderX) +
           Quoted(s.SliderY) + Quoted(s.SliderOffset) + Quoted(s.SliderBackground) +
           Quoted(s.SliderHandle) + "#" + s.SliderFlags + " [" + s.SliderMode + "] " +
           s.SliderOptions + "\r\n";
}

std::string LabelHookLine(const LabelHookSettings& s, const std::string& label) {
    return "*" + label + "ModuleHook !LabelLsBoxHook " + s.LabelToHook + "\r\n";
}

void AddSliderHookLine(LabelHookSettings& s, const std::string& label) {
    AddListLine(s.HookedLabels, SliderHookLine(s, label));
}

void AddLabelHookLine(LabelHookSettings& s, const std::string& label) {
    AddListLine(s.HookedLabels, LabelHookLine(s, label));
}
