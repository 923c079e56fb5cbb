#include "document/FormSettings.h"

#include <algorithm>
#include <array>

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
