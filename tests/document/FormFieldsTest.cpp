/*
 * Checks the field table that maps each form member to a numbered id. It looks fields up by member
 * address and checks each field's dotted path, whether it holds a number or text, its default, and
 * reads and writes through it. The first test walks sample fields through FindField, FieldPath,
 * DefaultOf, FieldMembers, SetValue and ValueOf on two separate forms. The second gives addresses
 * that must find nothing. The third sweeps every id to show that paths are unique, that defaults
 * match a fresh form, and that writing one field changes no other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "document/FormFields.h"

namespace {

TEST(FormFieldsTest, AFieldFoundByAddressIsReadChangedAndNamedInEveryForm) {
    struct Case {
        std::string path;
        // A lambda rather than a fixed pointer, so the same member can be located in any
        // FormSettings instance, not just one.
        std::function<const void*(FormSettings&)> at;
        // The alternative held also sets the expected kind: an int default means IsNumber must be
        // true, a string means false.
        FieldValue byDefault;
        FieldValue changed;
    };
    const Case cases[] = {
        {"LabelMain.AlwaysOnTop", [](FormSettings& f) { return &f.labelMain.AlwaysOnTop; }, 0, 1},
        {"LabelMain.LabelName", [](FormSettings& f) { return &f.labelMain.LabelName; }, "Label",
         "Clock"},
        {"Desktop.NoWorkspace", [](FormSettings& f) { return &f.desktop.NoWorkspace; }, 0, 1},
        {"TaskFont.Sets[2].FontHeight",
         [](FormSettings& f) { return &f.taskFont.Sets[MinimizedState].FontHeight; }, "15", "20"},
        // The hover set starts with a default of its own.
        {"TaskButton.Sets[4].ButtonHueIntensity",
         [](FormSettings& f) { return &f.taskButton.Sets[HoverState].ButtonHueIntensity; }, "255",
         "0"},
        {"TaskButton.Sets[3].ButtonHueIntensity",
         [](FormSettings& f) { return &f.taskButton.Sets[FlashingState].ButtonHueIntensity; }, "0",
         "9"},
        {"TaskEvents.OnRightClickButton",
         [](FormSettings& f) { return &f.taskEvents.OnRightClickButton; }, ".menu", "!about"},
    };
    for (const Case& c : cases) {
        FormSettings form;
        // Lookup is by address, so the pointer must come from this same form object.
        const std::optional<FieldId> id = FindField(form, c.at(form));
        ASSERT_TRUE(id) << c.path;
        EXPECT_EQ(FieldPath(*id), c.path);
        EXPECT_EQ(IsNumber(*id), std::holds_alternative<int>(c.byDefault)) << c.path;
        EXPECT_EQ(DefaultOf(*id), c.byDefault) << c.path;

        // The id's index doubles as a position in FieldMembers' list, and at() throws if it is
        // past the end, so the list and the table must have the same order and length.
        const FieldMember member = FieldMembers(form).at(static_cast<std::size_t>(id->index));
        // visit turns whichever pointer alternative the member holds into a const void* so it
        // compares with the lambda's address.
        EXPECT_EQ(std::visit([](auto* m) { return static_cast<const void*>(m); }, member),
                  c.at(form))
            << c.path;

        SetValue(form, *id, c.changed);
        EXPECT_EQ(ValueOf(form, *id), c.changed) << c.path;
        // A second form shows ids are not tied to one object, and that the SetValue above left
        // other forms at their defaults.
        FormSettings other;
        EXPECT_EQ(FindField(other, c.at(other)), id) << c.path << ": the same id in another form";
        EXPECT_EQ(ValueOf(other, *id), c.byDefault) << c.path;

        // A value of the other kind leaves the field as it is.
        SetValue(form, *id, IsNumber(*id) ? FieldValue("1") : FieldValue(1));
        EXPECT_EQ(ValueOf(form, *id), c.changed) << c.path;
    }
}

TEST(FormFieldsTest, AddressesThatHoldNoFieldOfTheFormFindNone) {
    FormSettings form;
    FormSettings other;
    int local = 0;
    // Each address carries a label printed on failure; the pointer into LabelName's buffer shows
    // that an address inside a member, not at its start, finds nothing.
    const std::pair<const char*, const void*> cases[] = {
        {"left out of the walk", &form.desktop.SetDesktopOptional},
        {"module type", &form.ModuleType},
        {"another form's field", &other.labelMain.Ghosted},
        {"outside any form", &local},
        {"inside a text", form.labelMain.LabelName.data()},
        {"no address", nullptr},
    };
    for (const auto& [what, address] : cases)
        EXPECT_EQ(FindField(form, address), std::nullopt) << what;
}

// Every field reaches its own member: changing one changes no other, and the defaults the table
// holds are those a form starts with.
TEST(FormFieldsTest, EveryFieldIsItsOwnMember) {
    const FormSettings defaults;
    FormSettings form;
    std::set<std::string> paths;
    // Guards against an empty or tiny table letting both loops pass without checking anything.
    ASSERT_GT(FieldCount(), 400);
    for (int i = 0; i < FieldCount(); ++i) {
        const FieldId id{i};
        // insert reports false in second when the path was already seen.
        EXPECT_TRUE(paths.insert(FieldPath(id)).second) << FieldPath(id) << " named twice";
        EXPECT_EQ(ValueOf(form, id), DefaultOf(id)) << FieldPath(id);
    }
    for (int i = 0; i < FieldCount(); ++i) {
        // Copied fresh from defaults each round so one field's change cannot leak into the next
        // round's check.
        FormSettings changed = defaults;
        const FieldId id{i};
        // The chosen value must differ from the field's default or the check after the inner loop
        // fails.
        SetValue(changed, id, IsNumber(id) ? FieldValue(7) : FieldValue("changed"));
        // Every other field is compared with its default, so a shared or overlapping member shows
        // up as a second field changing.
        for (int j = 0; j < FieldCount(); ++j)
            if (j != i && ValueOf(changed, FieldId{j}) != DefaultOf(FieldId{j}))
                ADD_FAILURE() << FieldPath(id) << " also changed " << FieldPath(FieldId{j});
        EXPECT_NE(ValueOf(changed, id), DefaultOf(id)) << FieldPath(id);
    }
}

}  // namespace
