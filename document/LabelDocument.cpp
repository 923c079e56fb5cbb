#include "document/LabelDocument.h"

std::string DesktopPrefix(const std::string& moduleType) {
    if (moduleType == "Tessel") return "TesselDesktop";
    if (moduleType == "TesselLight+Plinth" || moduleType == "Plinth") return "Plinth";
    return {};
}

std::string AssembleLabelText(const LabelPagesSettings& p, const std::string& type) {
    const bool ghosted = p.main.Ghosted != 0;
    SettingText out;
    if (type != "Plinth") {
        const bool labelType =
            type == "Tessel" || type == "TesselLight" || type == "TesselLight+Plinth";
        if (labelType && !ghosted) AppendHeaderBlock(out, p.hook, p.main);
        AppendLabelMainSection(out, p.main, p.hook);
        AppendLabelTextSection(out, p.text, p.main);
        if (!ghosted) AppendLabelEventsSection(out, p.events, p.main);
        if (!ghosted && p.regions.UseLabelRegions != 0) AppendRegionSection(out, p.regions, p.main);
        if (p.main.AlphaMap == 0) AppendAnimationLines(out, p.animation, p.main);
        if ((type == "Tessel" || type == "Dockline") && p.shortcuts.UseShortcut2 != 0)
            AppendShortcutSection(out, p.shortcuts, p.main);
    }
    if ((type == "Tessel" || type == "TesselLight+Plinth" || type == "Plinth") &&
        p.desktop.SetDesktop != 0)
        AppendDesktopSection(out, p.desktop, DesktopPrefix(type));
    for (int i = 0; i < 4; ++i) out.EmptyLine();
    return out.Text();
}
