#include "document/label/LabelMainSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "document/KeyLines.h"
#include "document/label/LabelHookSettings.h"

namespace {
bool IsNone(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "none";
}
}  // namespace

void AppendLabelMainSection(SettingText& out, const LabelMainSettings& s,
                            const LabelHookSettings& hook) {
    static const LabelMainSettings defaults;
    const KeyLines line(out, s.LabelName);

    const bool images = s.UseSolidColors == 0;
    const bool solid = s.UseSolidColors == 1;
    const bool notGhosted = s.Ghosted == 0;
    const bool overblend = s.TransparencyMode != "true" && !IsNone(s.OverblendStyle);
    const bool moveable = hook.HookIntoOther == 0 && s.Moveable == 1;

    AppendLabelSectionComment(out, "Label Main Settings");
    if (!s.AddToGroup.empty()) line.Quoted("AddToGroup", s.AddToGroup);
    line.Quoted("X", s.X);
    line.Quoted("Y", s.Y);
    line.Quoted("Width", s.Width);
    line.Quoted("Height", s.Height);
    if (!s.AutoWidthMode.empty()) line.Quoted("AutoWidthMode", s.AutoWidthMode);
    if (!s.AutoHeightMode.empty()) line.Quoted("AutoHeightMode", s.AutoHeightMode);
    if (!s.AutoMaxHeight.empty()) line.Quoted("AutoMaxHeight", s.AutoMaxHeight);
    if (!s.AutoMaxWidth.empty()) line.Quoted("AutoMaxWidth", s.AutoMaxWidth);
    if ((s.AlphaMap == 0 || solid) &&
        (s.BorderMethodNormal != ".none" || s.BorderMethodHover != ".none" ||
         s.BorderMethodPressed != ".none"))
        line.Bare("BorderMethod",
                  {s.BorderMethodNormal, s.BorderMethodHover, s.BorderMethodPressed});

    if (images) {
        line.Quoted("Image", s.Image);
        if (notGhosted && !s.HoverImage.empty()) line.Quoted("HoverImage", s.HoverImage);
        if (notGhosted && !s.PressedImage.empty()) line.Quoted("PressedImage", s.PressedImage);
        if (notGhosted && (!s.HoverImage.empty() || !s.PressedImage.empty()) && overblend)
            line.Quoted("OverblendStyle", s.OverblendStyle);
        line.QuotedUnless("ImageMode", s.ImageMode, defaults.ImageMode);
        line.QuotedUnless("ImageBottomEdge", s.ImageBottomEdge, defaults.ImageBottomEdge);
        line.QuotedUnless("ImageLeftEdge", s.ImageLeftEdge, defaults.ImageLeftEdge);
        line.QuotedUnless("ImageRightEdge", s.ImageRightEdge, defaults.ImageRightEdge);
        line.QuotedUnless("ImageTopEdge", s.ImageTopEdge, defaults.ImageTopEdge);
    } else if (solid) {
        if (s.SolidNormal == 1)
            line.Bare("SolidColors", {s.SolidBackground, s.SolidLightBorder, s.SolidDarkBorder});
        if (notGhosted && s.SolidHover == 1)
            line.Bare("SolidHoverColors",
                      {s.SolidHoverBackground, s.SolidHoverLightBorder, s.SolidHoverDarkBorder});
        if (notGhosted && s.SolidPressed == 1)
            line.Bare("SolidPressedColors", {s.SolidPressedBackground, s.SolidPressedLightBorder,
                                             s.SolidPressedDarkBorder});
        if (notGhosted && (s.SolidPressed == 1 || s.SolidHover == 1) && overblend)
            line.Quoted("OverblendStyle", s.OverblendStyle);
        line.BareUnless("SolidBevelSize", s.SolidBevelSize, kOmittedSolidBevelSize);
    }

    if (s.AlphaMap == 0) {
        if (!s.HueColor.empty()) line.Quoted("HueColor", s.HueColor);
        line.QuotedUnless("HueIntensity", s.HueIntensity, defaults.HueIntensity);
        line.QuotedUnless("SaturationIntensity", s.SaturationIntensity,
                          defaults.SaturationIntensity);
        line.QuotedUnless("TransparencyMode", s.TransparencyMode, defaults.TransparencyMode);
    }
    if (hook.HookIntoOther == 0)
        line.QuotedUnless("AlphaTransparency", s.AlphaTransparency, defaults.AlphaTransparency);
    if (moveable) {
        line.Key("Moveable ");  // with its trailing blank
        line.QuotedUnless("MoveButton", s.MoveButton, defaults.MoveButton);
        line.QuotedUnless("MoveModifierKey", s.MoveModifierKey, defaults.MoveModifierKey);
        if (s.SnapLabel == 1) line.Bare("SnapTo", {s.SnapDistance, s.SnapTarget});
    }
    line.Flag("AlwaysOnTop", s.AlwaysOnTop);
    if (images && s.AlphaMap == 1) line.Key("AlphaMap");
    if (hook.HookIntoOther == 0 && s.AlphaFade == 1) line.Key("AlphaFade");
    line.Flag("DropShadow", s.DropShadow);
    line.Flag("FocusOnEnter", s.FocusOnEnter);
    line.Flag("Ghosted", s.Ghosted);
    line.Flag("StartHidden", s.StartHidden);
    if (notGhosted && !s.Cursor.empty()) line.Bare("Cursor", {s.Cursor});
}
