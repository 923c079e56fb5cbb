#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "document/FormSettings.h"
#include "pages/CPage.h"
#include "pages/PageRoster.h"

namespace {
// Every field of the form that form files keep, by address, with its name.
std::map<const void*, std::string> FormFields(FormSettings& form) {
    std::map<const void*, std::string> fields;
    VisitPages(form, [&](const char* part, auto& settings) {
        const auto visit = [&](const std::string& where, auto& s, auto& self) -> void {
            VisitFields(s, [&](const char* name, auto& value) {
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
                    fields[&value] = where + "." + name;
                } else {
                    for (std::size_t i = 0; i < value.size(); ++i)
                        self(where + "." + name + "[" + std::to_string(i) + "]", value[i], self);
                }
            });
        };
        visit(part, settings, visit);
    });
    return fields;
}
}  // namespace

// Each part of the form has one page, and each page's controls are bound to fields of its own
// part that form files keep: a control whose field the form's table leaves out, or a field no
// control shows, fails here.
TEST(PageRosterTest, EveryFormPartHasOnePageAndEveryControlAFieldThatFormsKeep) {
    FormSettings form;
    const std::map<const void*, std::string> fields = FormFields(form);
    std::set<const void*> parts, bound;
    VisitPages(form, [&](const char*, auto& settings) { parts.insert(&settings); });

    for (const PageEntry& entry : PageRoster()) {
        SCOPED_TRACE(entry.caption);
        std::unique_ptr<CPage> page(entry.make(form));
        const void* part = entry.part(form);
        if (!part) continue;  // a reference page
        EXPECT_EQ(parts.erase(part), 1u) << "a form part with two pages, or none of the form's";
        for (const ControlBinder::BoundField& control : page->BoundFields()) {
            const auto field = fields.find(control.Address());
            ASSERT_NE(field, fields.end())
                << page->objectName().toStdString() << " control " << control.id
                << " is bound to a field that form files leave out";
            bound.insert(field->first);
        }
    }
    EXPECT_TRUE(parts.empty()) << parts.size() << " form parts have no page";
    for (const auto& [address, name] : fields)
        EXPECT_TRUE(bound.count(address)) << name << " has no control";
}

// A page may stand anywhere in the roster; a label page's tab must be of use under some label
// module type.
TEST(PageRosterTest, EveryLabelPageIsEnabledUnderSomeLabelModuleType) {
    for (const PageEntry& entry : PageRoster()) {
        SCOPED_TRACE(entry.caption);
        if (entry.tabs == TextSide::Label) EXPECT_NE(entry.modules & kLabelTypes, 0u);
    }
}

// A control's number names it within its page: tests, tools and the look-ups of the binder find
// the control by it. Of two controls that share one, the look-ups reach the one declared last,
// which then takes the states and tooltips meant for the other.
TEST(PageRosterTest, NoTwoControlsOfAPageShareANumber) {
    FormSettings form;
    for (const PageEntry& entry : PageRoster()) {
        std::unique_ptr<CPage> page(entry.make(form));
        SCOPED_TRACE(page->objectName().toStdString());
        page->BuildControls();
        std::map<int, QStringList> named;  // number: the names of the controls that have it
        for (const QWidget* control : page->findChildren<QWidget*>()) {
            bool isNumber = false;
            const int id = control->objectName().toInt(&isNumber);
            if (isNumber) named[id] << control->accessibleName();
        }
        for (const auto& [id, names] : named)
            EXPECT_EQ(names.size(), 1)
                << "control " << id << " names " << names.join(", ").toStdString();
        // The declarations, which the binder reads without widgets, say the same.
        EXPECT_EQ(page->ControlIds().size(), named.size());
    }
}
