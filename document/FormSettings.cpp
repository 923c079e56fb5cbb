#include "document/FormSettings.h"

#include <algorithm>
#include <array>

#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

bool IsModuleType(std::string_view type) {
    constexpr std::array<std::string_view, 5> types{"Tessel", "TesselLight", "TesselLight+Plinth",
                                                    "Plinth", "Dockline"};
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsListField(std::string_view name) {
    constexpr std::array<std::string_view, 4> lists{"HookedLabels", "RegionLines", "AddedShortcuts",
                                                    "RemoveLines"};
    return std::find(lists.begin(), lists.end(), name) != lists.end();
}

std::string FormLabelText(const FormSettings& f) {
    return AssembleLabelText({f.labelMain, f.labelText, f.labelEvents, f.labelRegions, f.labelHook,
                              f.labelAnimation, f.desktop, f.shortcuts},
                             f.ModuleType);
}

std::string FormTaskbarText(const FormSettings& f) {
    return AssembleTaskbarText({f.taskMain, f.taskButton, f.taskFont, f.taskIcon, f.taskEvents});
}
