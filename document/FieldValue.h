#pragma once

#include <compare>
#include <string>
#include <variant>

// A field's value and a field's identity, apart from the form that holds them: code that passes
// values around (the page bindings, Find Setting) does not depend on every settings struct.

// A check box's 0/1 or a text.
using FieldValue = std::variant<int, std::string>;

// The same field in every form.
struct FieldId {
    int index = 0;  // place in the VisitPages/VisitFields walk, from 0 to FieldCount() - 1
    auto operator<=>(const FieldId&) const = default;
};
