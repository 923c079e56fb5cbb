#pragma once

#include <string>
#include <vector>

// The state words that stand between the taskbar prefix and a key ("Normal", "Active", ...). When
// a page uses one set for all buttons, every name is empty.
using StateNames = std::vector<std::string>;

inline StateNames ChooseStateNames(int useOneForAll, std::vector<std::string> names) {
    if (useOneForAll == 1) return StateNames(names.size());
    return names;
}
