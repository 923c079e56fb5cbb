/*
 * Composes a click region line from the chosen button's fields. AddRegionLine stores that line,
 * and AppendRegionSection writes the stored lines unchanged.
 */
#include "document/label/LabelRegionsSettings.h"

std::string RegionLine(const LabelRegionsSettings& s, RegionButton button,
                       const std::string& label) {
    // Holds references into s, so r is valid only while s lives; the strings are read only when
    // the line is joined.
    struct Region {
        const char* key;
        const std::string &left, &right, &top, &bottom, &action;
    };
    // The immediately invoked lambda picks the key and fields. With the left button's defaults and
    // label "Clock", the line becomes "*ClockOnLeftClickRegion  0 0 0 0 !none" and CR LF, with two
    // blanks after the key.
    const Region r = [&]() -> Region {
        switch (button) {
            case RegionButton::Right:
                return {"OnRightClickRegion",  s.RightClickRegionLeft,   s.RightClickRegionRight,
                        s.RightClickRegionTop, s.RightClickRegionBottom, s.RightClickRegionAction};
            case RegionButton::Middle:
                return {"OnMiddleClickRegion",     s.MiddleClickRegionLeft,
                        s.MiddleClickRegionRight,  s.MiddleClickRegionTop,
                        s.MiddleClickRegionBottom, s.MiddleClickRegionAction};
            // Left, and any other value of the enum, falls here.
            default:
                return {"OnLeftClickRegion",  s.LeftClickRegionLeft,   s.LeftClickRegionRight,
                        s.LeftClickRegionTop, s.LeftClickRegionBottom, s.LeftClickRegionAction};
        }
    }();
    // Coordinates go left, right, top, bottom: not the order the page shows them in.
    return "*" + label + r.key + "  " + r.left + " " + r.right + " " + r.top + " " + r.bottom +
           " !" + r.action + "\r\n";
}

void AddRegionLine(LabelRegionsSettings& s, RegionButton button, const std::string& label) {
    AddListLine(s.RegionLines, RegionLine(s, button, label));
}

void AppendRegionSection(SettingText& out, const LabelRegionsSettings& s,
                         const LabelMainSettings& main) {
    // Nothing is written, not even the heading, while the label is ghosted or UseLabelRegions is
    // not 1.
    if (main.Ghosted != 0 || s.UseLabelRegions != 1) return;
    AppendLabelSectionComment(out, "Region Settings");
    out.Raw(s.RegionLines);
    out.EmptyLine();
}
