#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/FieldValue.h"
#include "document/FormSettings.h"

// Every field of a form by its place in the VisitPages/VisitFields walk, state sets entered set by
// set, so tools outside the pages can name, read and change one field of any form.
//
// Functions that look into a form take it mutable only because the walk does; those that only
// read never change it.

int FieldCount();

// The field of form at address; nullopt for anything the walk leaves out
// (DesktopSettings::SetDesktopOptional) or that lies outside form.
std::optional<FieldId> FindField(FormSettings& form, const void* address);
std::optional<FieldId> FindField(const FormSettings& form, const void* address);

FieldValue ValueOf(FormSettings& form, FieldId field);
FieldValue ValueOf(const FormSettings& form, FieldId field);
// A value of the wrong kind (a text for a check box) is ignored.
void SetValue(FormSettings& form, FieldId field, const FieldValue& value);

// Every field's member in form, indexed by FieldId::index, for many reads and changes of one form;
// valid as long as form is.
using FieldMember = std::variant<int*, std::string*>;
std::vector<FieldMember> FieldMembers(FormSettings& form);

// The value in a default-made form.
const FieldValue& DefaultOf(FieldId field);
bool IsNumber(FieldId field);
// The form file's name: "LabelMain.Ghosted", "TaskFont.Sets[2].FontHeight".
const std::string& FieldPath(FieldId field);
// Why the field writes no setting line of its own (its declaration in the field table says);
// nullptr for a field that writes one.
const char* WhyNoLine(FieldId field);
