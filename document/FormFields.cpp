/*
 * Builds a table of every check box and text field once, by walking a default form page by page,
 * and keeps each field's path, page, default value and no-line reason. A FieldId is an index into
 * that table. Reading or changing a field walks only its page again, counting leaves from that
 * page's first index until the id comes up. So every walk here must visit leaves in the same order
 * as the table build.
 */
#include "document/FormFields.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace {
// Only int and std::string members are leaves; any other member is entered as a list of state sets
// by index and size().
template <class T>
constexpr bool kLeaf = std::is_same_v<T, int> || std::is_same_v<T, std::string>;

// leaf(member, role) for every check box and text of settings in walk order, each state set's in
// turn.
// With path given, it holds the member's name after what it held while leaf runs.
template <class S, class Leaf>
void WalkLeaves(S& settings, std::string* path, Leaf& leaf) {
    VisitFields(settings, [&](const char* name, auto& value, FieldRole role) {
        using T = std::remove_cvref_t<decltype(value)>;
        // The path's length is kept so the name appended next can be cut off after the visit,
        // leaving the caller's prefix as it was.
        const std::size_t start = path ? path->size() : 0;
        if (path) *path += name;
        if constexpr (kLeaf<T>) {
            leaf(value, role);
        } else {
            const std::size_t named = path ? path->size() : 0;
            for (std::size_t i = 0; i < value.size(); ++i) {
                // For example "TaskFont." + "Sets" + "[2]." + "FontHeight" gives
                // "TaskFont.Sets[2].FontHeight".
                if (path) *path += "[" + std::to_string(i) + "].";
                WalkLeaves(value[i], path, leaf);
                if (path) path->resize(named);
            }
        }
        if (path) path->resize(start);
    });
}

struct Field {
    std::string path;
    int page;
    FieldValue byDefault;
    const char* noLine;
};

struct Table {
    std::vector<Field> fields;
    // Page p owns table indexes pageFirst[p] up to pageFirst[p + 1] - 1; the last entry makes this
    // hold for the last page too.
    std::vector<int> pageFirst;  // each page's first field, then the number of fields
};

// Made once from a default form: finding a field then walks one page, not the form.
const Table& Fields() {
    // A function-local static, so the default form is walked only on the first call.
    static const Table table = [] {
        Table t;
        FormSettings defaults;
        VisitPages(defaults, [&t](const char* name, auto& settings) {
            const int page = static_cast<int>(t.pageFirst.size());
            t.pageFirst.push_back(static_cast<int>(t.fields.size()));
            std::string path = std::string(name) + ".";
            auto leaf = [&](auto& value, FieldRole role) {
                t.fields.push_back({path, page, FieldValue(value), role.noLine});
            };
            WalkLeaves(settings, &path, leaf);
        });
        t.pageFirst.push_back(static_cast<int>(t.fields.size()));
        return t;
    }();
    return table;
}

const Field& FieldAt(FieldId id) {
    // at() throws std::out_of_range for an index outside the table.
    return Fields().fields.at(static_cast<std::size_t>(id.index));
}

// use(member) with the field's member in form.
template <class Use>
void AtField(FormSettings& form, FieldId id, Use&& use) {
    const Field& field = FieldAt(id);
    int page = 0;
    VisitPages(form, [&](const char*, auto& settings) {
        // page counts every page, so pages before and after the field's page return at once.
        if (page++ != field.page) return;
        int index = Fields().pageFirst[static_cast<std::size_t>(field.page)];
        auto leaf = [&](auto& value, FieldRole) {
            // index starts at the page's first table index and counts each leaf, so it meets
            // id.index at the field's member.
            if (index++ == id.index) use(value);
        };
        WalkLeaves(settings, nullptr, leaf);
    });
}
}  // namespace

int FieldCount() {
    return static_cast<int>(Fields().fields.size());
}

std::optional<FieldId> FindField(FormSettings& form, const void* address) {
    const Table& table = Fields();
    std::optional<FieldId> found;
    std::size_t page = 0;
    VisitPages(form, [&](const char*, auto& settings) {
        // page advances before the range check, so skipped pages keep the table index in step.
        int index = table.pageFirst[page++];
        const std::less<const void*> before;
        // std::less gives a total order even for unrelated pointers; only the page whose object
        // spans the address is walked.
        if (before(address, static_cast<const void*>(&settings)) ||
            !before(address, static_cast<const void*>(&settings + 1)))
            return;
        auto leaf = [&](auto& value, FieldRole) {
            if (static_cast<const void*>(&value) == address) found = FieldId{index};
            ++index;
        };
        WalkLeaves(settings, nullptr, leaf);
    });
    return found;
}

FieldValue ValueOf(FormSettings& form, FieldId field) {
    FieldValue value;
    AtField(form, field, [&value](auto& member) { value = member; });
    return value;
}

// The walk takes mutable settings only so that one table serves reading and changing; these two
// only read.
std::optional<FieldId> FindField(const FormSettings& form, const void* address) {
    return FindField(const_cast<FormSettings&>(form), address);
}

FieldValue ValueOf(const FormSettings& form, FieldId field) {
    return ValueOf(const_cast<FormSettings&>(form), field);
}

void SetValue(FormSettings& form, FieldId field, const FieldValue& value) {
    AtField(form, field, [&value](auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        // get_if yields null when the variant holds the other kind, leaving the member untouched.
        if (const T* v = std::get_if<T>(&value)) member = *v;
    });
}

std::vector<FieldMember> FieldMembers(FormSettings& form) {
    std::vector<FieldMember> members;
    members.reserve(Fields().fields.size());
    // The pointer type picks the variant's int* or std::string* alternative; walk order makes the
    // position equal FieldId::index.
    auto leaf = [&members](auto& value, FieldRole) { members.emplace_back(&value); };
    VisitPages(form, [&leaf](const char*, auto& settings) { WalkLeaves(settings, nullptr, leaf); });
    return members;
}

const FieldValue& DefaultOf(FieldId field) {
    return FieldAt(field).byDefault;
}

bool IsNumber(FieldId field) {
    // A field's kind comes from its default value, which has the member's type.
    return std::holds_alternative<int>(FieldAt(field).byDefault);
}

const std::string& FieldPath(FieldId field) {
    return FieldAt(field).path;
}

const char* WhyNoLine(FieldId field) {
    return FieldAt(field).noLine;
}
