/*
 * Tells list fields apart by exact, case-sensitive comparison of the name with four fixed field
 * names.
 */
#include "document/FormSettings.h"

#include <algorithm>
#include <array>

bool IsListField(std::string_view name) {
    constexpr std::array<std::string_view, 4> lists{"HookedLabels", "RegionLines", "AddedShortcuts",
                                                    "RemoveLines"};
    return std::find(lists.begin(), lists.end(), name) != lists.end();
}
