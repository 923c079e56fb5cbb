#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The state words that stand between the taskbar prefix and a key ("Normal", "Active", ...). When
// a page uses one set for all buttons, every name is empty.
using StateNames = std::vector<std::string>;

inline StateNames ChooseStateNames(int useOneForAll, std::vector<std::string> names) {
    if (useOneForAll == 1) return StateNames(names.size());
    return names;
}

// The button states in the order of the per-state sets of the Button, Font and Icon pages. The
// first set is the Normal state's, or every button's while one set serves them all.
enum ButtonState : std::size_t {
    NormalState,
    ActiveState,
    MinimizedState,
    FlashingState,
    HoverState
};

// Whether a state's set is written: the first set while it serves every button or while its Use
// box is checked, any other set only while each state has its own and its Use box is checked.
inline bool IsStateWritten(std::size_t state, int useOneForAll, int useState) {
    if (state == NormalState && useOneForAll == 1) return true;
    return useOneForAll != 1 && useState == 1;
}
