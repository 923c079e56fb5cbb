#pragma once

#include <type_traits>

// What a field is for, beside its member: most fields write a setting line of their own; the few
// that do not (names that prefix other keys, the inputs of an Add button, style boxes that a
// writer folds into another field's line) say why, so that a forgotten writer line can be told
// from a field that never had one.
struct FieldRole {
    const char* noLine = nullptr;  // why the field writes no line of its own; nullptr: it writes
};

// Gives a field to a VisitFields visitor: with its role where the visitor takes one
// (field(name, member, role)), without it otherwise (field(name, member)).
template <class F, class T>
void DeclareField(F& field, const char* name, T& member, FieldRole role = {}) {
    if constexpr (std::is_invocable_v<F&, const char*, T&, FieldRole>)
        field(name, member, role);
    else
        field(name, member);
}

// One entry of a VisitFields(S& s, F&& field) body with the member named once, so a form file's
// name for a field cannot drift from the member it stands for.
#define CORVID_FIELD(member) DeclareField(field, #member, s.member)
// The same for a field that writes no line of its own; why says what it is for instead.
#define CORVID_FIELD_NO_LINE(member, why) DeclareField(field, #member, s.member, FieldRole{why})
