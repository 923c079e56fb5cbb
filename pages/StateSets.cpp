#include "pages/StateSets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSizePolicy>
#include <QWidget>
#include <algorithm>

#include "pages/CPage.h"
#include "pages/ControlRows.h"

namespace {
constexpr std::size_t kSwitchRows = 4;

// The states' names, as the sets of controls are told apart ("Modify Normal" shows Normal's).
[[maybe_unused]] constexpr const char* kStateNames[] = {
    QT_TRANSLATE_NOOP("StateSets", "Normal"), QT_TRANSLATE_NOOP("StateSets", "Active"),
    QT_TRANSLATE_NOOP("StateSets", "Minimized"), QT_TRANSLATE_NOOP("StateSets", "Flashing"),
    QT_TRANSLATE_NOOP("StateSets", "Hover")};
}  // namespace

// A caption the page marked for translation, in the page's words.
QString StateSets::Tr(const char* caption) const {
    return QCoreApplication::translate(page_.metaObject()->className(), caption);
}

void StateSets::DeclareSwitches(ControlRows& rows, int oneForAllBox, const char* caption,
                                int& oneForAll, std::initializer_list<StateSwitch> states) {
    oneForAllBox_ = oneForAllBox;
    oneForAll_ = &oneForAll;
    switches_.clear();
    for (const StateSwitch& s : states) {
        QString name = QString::fromUtf8(s.modifyCaption);
        if (name.startsWith(QLatin1String("Modify "))) name.remove(0, 7);
        name = QCoreApplication::translate("StateSets", name.toUtf8().constData());
        switches_.push_back({s.useBox, &s.use, s.modifyRadio, name});
    }

    rows.Row().Check(oneForAllBox, Tr(caption), oneForAll).Span(4).Click([this] {
        OneForAllClicked();
    });
    const std::vector<StateSwitch> list(states);
    for (std::size_t row = 0; row < kSwitchRows && row < list.size(); ++row) {
        rows.Row();
        for (std::size_t state = row; state < list.size(); state += kSwitchRows) {
            const StateSwitch& s = list[state];
            rows.Check(s.useBox, Tr(s.useCaption), s.use).Click([this, state] {
                UseClicked(state);
            });
            rows.Radio(s.modifyRadio, Tr(s.modifyCaption)).Click([this, state] { Show(state); });
        }
    }
    // The switches keep their natural width; the rest of the row stays empty.
    rows.ColumnStretch(1, 0).ColumnStretch(3, 0).ColumnStretch(5, 1);
}

void StateSets::MarkOrGoBack(ControlRows& rows, std::size_t state) {
    if (state == 0)
        rows.Mark();
    else
        rows.BackToMark();
}

void StateSets::Open() {
    // The switches are only as wide as their captions, the spanning "one for all" box included,
    // so that a click beside a caption lands on nothing.
    std::vector<int> switches{oneForAllBox_};
    for (const Switch& s : switches_) switches.insert(switches.end(), {s.useBox, s.modifyRadio});
    for (int id : switches)
        page_.Control(id)->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    for (std::size_t state = 0; state < sets_.size(); ++state)
        for (int id : sets_[state]) page_.ShowControl(id, state == 0);
    EnableSwitches();
    if (!switches_.empty()) page_.SetChecked(switches_.front().modifyRadio, true);
}

void StateSets::EnableSwitches() {
    const bool oneForAll = *oneForAll_ != 0;
    for (const Switch& s : switches_) {
        page_.EnableControl(s.useBox, !oneForAll, page_.Needs(*oneForAll_, false));
        // A state that is written can be shown, so a Use box checked before one set served all
        // buttons gets its radio back with the box.
        page_.EnableControl(s.modifyRadio, !oneForAll && *s.use == 1,
                            oneForAll ? page_.Needs(*oneForAll_, false) : page_.Needs(*s.use));
    }
}

QString StateSets::ShowSetOf(int id) {
    for (std::size_t state = 0; state < sets_.size() && state < switches_.size(); ++state) {
        if (std::find(sets_[state].begin(), sets_[state].end(), id) == sets_[state].end()) continue;
        const int radio = switches_[state].modifyRadio;
        auto* modify = qobject_cast<QAbstractButton*>(page_.Control(radio));
        if (!modify) return {};
        if (!modify->isEnabled()) return page_.WhyOff(radio);
        modify->click();
        return {};
    }
    return {};
}

void StateSets::OneForAllClicked() {
    page_.ReadControls();
    if (*oneForAll_ == 0)
        *switches_.front().use = 1;
    else if (onOneForAll_ == NormalUse::Cleared)
        *switches_.front().use = 0;
    EnableSwitches();
    page_.PutFields();
}

void StateSets::UseClicked(std::size_t state) {
    page_.ReadControls();
    page_.EnableControl(switches_[state].modifyRadio, *switches_[state].use == 1);
    page_.PutFields();
}

void StateSets::Show(std::size_t state) {
    for (std::size_t set = 0; set < sets_.size(); ++set)
        for (int id : sets_[set]) page_.ShowControl(id, set == state);
}
