#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "pages/ControlRows.h"

class CPage;

// One button state's page-wide switches: its Use box, which decides whether the state is written,
// and its Modify radio, which shows the state's set. The captions are the page's, marked with
// QT_TR_NOOP; they are shown translated in the page's context.
struct StateSwitch {
    int useBox;
    const char* useCaption;
    int& use;
    int modifyRadio;
    const char* modifyCaption;
};

// What the Button, Font Settings and Icon Settings pages share: one set of controls per button
// state, all in the same cells, one set shown at a time. While the "one for all" box is checked the
// first set serves every button and the Use boxes and Modify radios rest; otherwise the first set
// is the Normal state's, each Use box chooses whether its state is written and lets its Modify
// radio show the state's set. Which set is shown changes only by the radios.
class StateSets {
  public:
    // Whether checking the "one for all" box again also clears the Normal state's Use box.
    enum class NormalUse { Kept, Cleared };

    StateSets(CPage& page, NormalUse onOneForAll) : page_(page), onOneForAll_(onOneForAll) {}

    // The "one for all" box, below it each state's Use box with its Modify radio beside it; the
    // states after the fourth stand to the right of the first ones.
    void DeclareSwitches(ControlRows& rows, int oneForAllBox, const char* caption, int& oneForAll,
                         std::initializer_list<StateSwitch> states);

    // Declares every state's set into the same cells of rows: declareSet(state) declares one set,
    // whose controls are ids[state].
    template <std::size_t States, std::size_t Controls>
    void DeclareSets(ControlRows& rows, const std::array<std::array<int, Controls>, States>& ids,
                     const std::function<void(std::size_t state)>& declareSet) {
        sets_.clear();
        for (const auto& set : ids) sets_.emplace_back(set.begin(), set.end());
        for (std::size_t state = 0; state < States; ++state) {
            MarkOrGoBack(rows, state);
            rows.InSet(state < switches_.size() ? switches_[state].name : QString());
            declareSet(state);
        }
        rows.InSet({});
    }

    // The opening look: the first set shown and its Modify radio checked, the switches enabled as
    // the fields say.
    void Open();

    // Shows the set that holds control id by its Modify radio, as the user would; empty when it
    // shows now, else why it cannot ("needs Use Active Button").
    QString ShowSetOf(int id);

  private:
    QString Tr(const char* caption) const;
    struct Switch {
        int useBox;
        int* use;
        int modifyRadio;
        QString name;  // the state's, as its Modify radio names it: "Active"
    };

    static void MarkOrGoBack(ControlRows& rows, std::size_t state);
    void OneForAllClicked();
    void UseClicked(std::size_t state);
    void Show(std::size_t state);
    void EnableSwitches();

    CPage& page_;
    NormalUse onOneForAll_;
    int oneForAllBox_ = 0;
    int* oneForAll_ = nullptr;
    std::vector<Switch> switches_;
    std::vector<std::vector<int>> sets_;
};
