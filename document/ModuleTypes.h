#pragma once

#include <array>
#include <string_view>

// The two texts a save appends, and the two tab sets of pages that feed them.
enum class TextSide { Label, Taskbar };

// Label module types as bits: the types under which a label page's tab is enabled.
enum ModuleBits : unsigned {
    kTessel = 1,
    kTesselLight = 2,
    kTesselLightPlinth = 4,
    kPlinth = 8,
    kLabelTypes = kTessel | kTesselLight | kTesselLightPlinth | kPlinth,
};

// One module type of the window's list: which tab set edits it and what its label text holds.
// The window, the form reader, the reader of setting lines, the key finder and the page roster
// all take the types from kModuleTypes.
struct ModuleTypeEntry {
    std::string_view name;
    // The tab set shown for the type.
    TextSide tabs;
    // Its bit among the label types (the label tabs it enables); 0 for the taskbar's type.
    unsigned bit;
    // The label text: the hook block and *Label line at its head, the label's own sections,
    // the Shortcuts section.
    bool headerBlock;
    bool labelSections;
    bool shortcuts;
    // The Desktop section's key prefix; empty: the type writes no Desktop section.
    std::string_view desktopPrefix;
    // Whether "Set Desktop" is the user's switch; the desktop module's types always write the
    // Desktop section.
    bool desktopOptional;
    // Whether the label may take its text from an edit box (UseTextEdit).
    bool textEdit;
};

// In the window's order; the first is a new form's type.
inline constexpr std::array<ModuleTypeEntry, 5> kModuleTypes{{
    {"Tessel", TextSide::Label, kTessel, true, true, true, "TesselDesktop", true, true},
    {"TesselLight", TextSide::Label, kTesselLight, true, true, false, {}, true, false},
    {"TesselLight+Plinth", TextSide::Label, kTesselLightPlinth, true, true, false, "Plinth", false,
     false},
    {"Plinth", TextSide::Label, kPlinth, false, false, false, "Plinth", false, true},
    {"Dockline", TextSide::Taskbar, 0, false, true, true, {}, true, false},
}};

// The names alone, in the same order.
inline constexpr std::array<std::string_view, kModuleTypes.size()> kModuleTypeNames = [] {
    std::array<std::string_view, kModuleTypes.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kModuleTypes[i].name;
    return names;
}();

// The type of that name; nullptr for a name that is none of them.
constexpr const ModuleTypeEntry* FindModuleType(std::string_view name) {
    for (const ModuleTypeEntry& type : kModuleTypes)
        if (type.name == name) return &type;
    return nullptr;
}

// What a name that is none of the types stands for: the label's sections and nothing else, and
// no label tab enabled.
inline constexpr ModuleTypeEntry kUnknownModuleType{
    {}, TextSide::Label, 0, false, true, false, {}, true, false};

// The type of that name, or kUnknownModuleType.
constexpr const ModuleTypeEntry& ModuleTypeNamed(std::string_view name) {
    const ModuleTypeEntry* type = FindModuleType(name);
    return type ? *type : kUnknownModuleType;
}

// The module types a form may name, as the main window lists them.
constexpr bool IsModuleType(std::string_view name) {
    return FindModuleType(name) != nullptr;
}

// The bit of a label module type; 0 for the taskbar's type and anything else.
constexpr unsigned ModuleBit(std::string_view name) {
    return ModuleTypeNamed(name).bit;
}
