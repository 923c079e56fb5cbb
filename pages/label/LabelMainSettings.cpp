/*
 * Writes the Label Main Settings section as lines made of the label name followed by a key. Keys
 * at their default values, or with an empty value where that is allowed, are left out. Five flags
 * derived at the top steer the rest: image or solid-colour mode, ghosting, overblending and
 * moving. The Label Hook settings' HookIntoOther drops moving, fading and alpha transparency.
 */
#include "pages/label/LabelMainSettings.h"

#include <algorithm>
#include <cctype>

#include "pages/label/LabelHookSettings.h"

namespace {
// Takes a copy to lower-case it, so "None" and "NONE" both count.
bool IsNone(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "none";
}
}  // namespace

void AppendLabelMainSection(SettingText& out, const LabelMainSettings& s,
                            const LabelHookSettings& hook) {
    const std::string& label = s.LabelName;
    // {Label}Key "value"
    auto quoted = [&](const char* key, const std::string& value) {
        // Example: label "Label", key "X" and value "10" give the line LabelX "10".
        out.Line(label + key + " \"" + value + "\"");
    };
    // {Label}Key a b c: values copied bare; an empty value keeps its blank.
    auto bare = [&](const char* key, std::initializer_list<std::string> values) {
        std::string line = label + key;
        // Each value is joined by one space; values {"a", "", "c"} give "a  c" with two spaces,
        // keeping the empty slot's place.
        for (const std::string& value : values) line += " " + value;
        out.Line(line);
    };

    // A UseSolidColors value other than 0 or 1 takes neither branch below, so neither images nor
    // colours are written.
    const bool images = s.UseSolidColors == 0;
    const bool solid = s.UseSolidColors == 1;
    const bool notGhosted = s.Ghosted == 0;
    // A TransparencyMode of exactly "true" turns overblending off, whatever the style says.
    const bool overblend = s.TransparencyMode != "true" && !IsNone(s.OverblendStyle);
    const bool moveable = hook.HookIntoOther == 0 && s.Moveable == 1;

    out.Line(LabelSectionComment("Label Main Settings"));
    if (!s.AddToGroup.empty()) quoted("AddToGroup", s.AddToGroup);
    // X, Y, Width and Height are always written, even when empty.
    quoted("X", s.X);
    quoted("Y", s.Y);
    quoted("Width", s.Width);
    quoted("Height", s.Height);
    if (!s.AutoWidthMode.empty()) quoted("AutoWidthMode", s.AutoWidthMode);
    if (!s.AutoHeightMode.empty()) quoted("AutoHeightMode", s.AutoHeightMode);
    if (!s.AutoMaxHeight.empty()) quoted("AutoMaxHeight", s.AutoMaxHeight);
    if (!s.AutoMaxWidth.empty()) quoted("AutoMaxWidth", s.AutoMaxWidth);
    // All three states go on one line once any of them is not ".none", and only when there is no
    // alpha map or solid colours are on.
    if ((s.AlphaMap == 0 || solid) &&
        (s.BorderMethodNormal != ".none" || s.BorderMethodHover != ".none" ||
         s.BorderMethodPressed != ".none"))
        bare("BorderMethod", {s.BorderMethodNormal, s.BorderMethodHover, s.BorderMethodPressed});

    if (images) {
        // The normal image is written even when empty; hover, pressed and the overblend style are
        // written only for a label that is not ghosted.
        quoted("Image", s.Image);
        if (notGhosted && !s.HoverImage.empty()) quoted("HoverImage", s.HoverImage);
        if (notGhosted && !s.PressedImage.empty()) quoted("PressedImage", s.PressedImage);
        if (notGhosted && (!s.HoverImage.empty() || !s.PressedImage.empty()) && overblend)
            quoted("OverblendStyle", s.OverblendStyle);
        if (s.ImageMode != "stretch") quoted("ImageMode", s.ImageMode);
        if (s.ImageBottomEdge != "0") quoted("ImageBottomEdge", s.ImageBottomEdge);
        if (s.ImageLeftEdge != "0") quoted("ImageLeftEdge", s.ImageLeftEdge);
        if (s.ImageRightEdge != "0") quoted("ImageRightEdge", s.ImageRightEdge);
        if (s.ImageTopEdge != "0") quoted("ImageTopEdge", s.ImageTopEdge);
    } else if (solid) {
        if (s.SolidNormal == 1)
            bare("SolidColors", {s.SolidBackground, s.SolidLightBorder, s.SolidDarkBorder});
        if (notGhosted && s.SolidHover == 1)
            bare("SolidHoverColors",
                 {s.SolidHoverBackground, s.SolidHoverLightBorder, s.SolidHoverDarkBorder});
        if (notGhosted && s.SolidPressed == 1)
            bare("SolidPressedColors",
                 {s.SolidPressedBackground, s.SolidPressedLightBorder, s.SolidPressedDarkBorder});
        if (notGhosted && (s.SolidPressed == 1 || s.SolidHover == 1) && overblend)
            quoted("OverblendStyle", s.OverblendStyle);
        // Left out only at 1, so the page's default 0 is written.
        if (s.SolidBevelSize != "1") bare("SolidBevelSize", {s.SolidBevelSize});
    }

    // Hue, saturation and transparency mode are written only without an alpha map.
    if (s.AlphaMap == 0) {
        if (!s.HueColor.empty()) quoted("HueColor", s.HueColor);
        if (s.HueIntensity != "255") quoted("HueIntensity", s.HueIntensity);
        if (s.SaturationIntensity != "255") quoted("SaturationIntensity", s.SaturationIntensity);
        if (s.TransparencyMode != "true") quoted("TransparencyMode", s.TransparencyMode);
    }
    if (hook.HookIntoOther == 0 && s.AlphaTransparency != "255")
        quoted("AlphaTransparency", s.AlphaTransparency);
    if (moveable) {
        out.Line(label + "Moveable ");
        if (s.MoveButton != "left") quoted("MoveButton", s.MoveButton);
        if (s.MoveModifierKey != "ctrl") quoted("MoveModifierKey", s.MoveModifierKey);
        if (s.SnapLabel == 1) bare("SnapTo", {s.SnapDistance, s.SnapTarget});
    }
    if (s.AlwaysOnTop == 1) out.Line(label + "AlwaysOnTop");
    // The alpha map line also needs image mode, so a solid-colour label never gets it.
    if (images && s.AlphaMap == 1) out.Line(label + "AlphaMap");
    if (hook.HookIntoOther == 0 && s.AlphaFade == 1) out.Line(label + "AlphaFade");
    if (s.DropShadow == 1) out.Line(label + "DropShadow");
    if (s.FocusOnEnter == 1) out.Line(label + "FocusOnEnter");
    if (s.Ghosted == 1) out.Line(label + "Ghosted");
    if (s.StartHidden == 1) out.Line(label + "StartHidden");
    // A ghosted label gets no cursor line.
    if (notGhosted && !s.Cursor.empty()) bare("Cursor", {s.Cursor});
}
