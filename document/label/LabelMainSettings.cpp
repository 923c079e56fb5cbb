/*
 * Writes the Label Main Settings section under the label's name. Flags worked out first from the
 * main page and the hook page decide which groups appear: the image keys or the solid colour keys,
 * hover and pressed looks only for a label that is not ghosted, and the move keys only for a
 * moveable label that is not hooked into another. The Unless calls leave out keys that hold their
 * defaults. Explicit empty checks skip optional fields that are empty.
 */
#include "document/label/LabelMainSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "document/KeyLines.h"
#include "document/label/LabelHookSettings.h"

namespace {
// Takes the string by value so it can lower-case its own copy; "None" and "NONE" both count as
// none.
bool IsNone(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "none";
}
}  // namespace

void AppendLabelMainSection(SettingText& out, const LabelMainSettings& s,
                            const LabelHookSettings& hook) {
    // Default-constructed, so it holds the member initializers that the Unless lines compare
    // against.
    static const LabelMainSettings defaults;
    const KeyLines line(out, s.LabelName);

    // UseSolidColors picks images at 0 and solid colours at 1; any other value writes neither
    // group.
    const bool images = s.UseSolidColors == 0;
    const bool solid = s.UseSolidColors == 1;
    const bool notGhosted = s.Ghosted == 0;
    // Overblend needs a transparency mode other than "true" and a style other than none, so with
    // the page's defaults ("true", "none") it is off.
    const bool overblend = s.TransparencyMode != "true" && !IsNone(s.OverblendStyle);
    // A label hooked into a box or another label never gets the move keys, whatever Moveable
    // holds.
    const bool moveable = hook.HookIntoOther == 0 && s.Moveable == 1;

    AppendLabelSectionComment(out, "Label Main Settings");
    if (!s.AddToGroup.empty()) line.Quoted(CORVID_KEY(AddToGroup));
    line.Quoted(CORVID_KEY(X));
    line.Quoted(CORVID_KEY(Y));
    line.Quoted(CORVID_KEY(Width));
    line.Quoted(CORVID_KEY(Height));
    if (!s.AutoWidthMode.empty()) line.Quoted(CORVID_KEY(AutoWidthMode));
    if (!s.AutoHeightMode.empty()) line.Quoted(CORVID_KEY(AutoHeightMode));
    if (!s.AutoMaxHeight.empty()) line.Quoted(CORVID_KEY(AutoMaxHeight));
    if (!s.AutoMaxWidth.empty()) line.Quoted(CORVID_KEY(AutoMaxWidth));
    // The keys below that are not their members' names hold several fields each: a state's
    // border method or colours, the snap distance and target.
    if ((s.AlphaMap == 0 || solid) &&
        (s.BorderMethodNormal != ".none" || s.BorderMethodHover != ".none" ||
         s.BorderMethodPressed != ".none"))
        line.Bare("BorderMethod",
                  {s.BorderMethodNormal, s.BorderMethodHover, s.BorderMethodPressed});

    if (images) {
        line.Quoted(CORVID_KEY(Image));
        if (notGhosted && !s.HoverImage.empty()) line.Quoted(CORVID_KEY(HoverImage));
        if (notGhosted && !s.PressedImage.empty()) line.Quoted(CORVID_KEY(PressedImage));
        // Besides overblend, this needs a hover or pressed image, so an image label with neither
        // writes no style line.
        if (notGhosted && (!s.HoverImage.empty() || !s.PressedImage.empty()) && overblend)
            line.Quoted(CORVID_KEY(OverblendStyle));
        line.QuotedUnless(CORVID_KEY_UNLESS(ImageMode));
        line.QuotedUnless(CORVID_KEY_UNLESS(ImageBottomEdge));
        line.QuotedUnless(CORVID_KEY_UNLESS(ImageLeftEdge));
        line.QuotedUnless(CORVID_KEY_UNLESS(ImageRightEdge));
        line.QuotedUnless(CORVID_KEY_UNLESS(ImageTopEdge));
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
            line.Quoted(CORVID_KEY(OverblendStyle));
        line.BareUnless(CORVID_KEY(SolidBevelSize), kOmittedSolidBevelSize);
    }

    if (s.AlphaMap == 0) {
        if (!s.HueColor.empty()) line.Quoted(CORVID_KEY(HueColor));
        line.QuotedUnless(CORVID_KEY_UNLESS(HueIntensity));
        line.QuotedUnless(CORVID_KEY_UNLESS(SaturationIntensity));
        line.QuotedUnless(CORVID_KEY_UNLESS(TransparencyMode));
    }
    // For a label hooked into another, both the alpha transparency line and the alpha fade line
    // are left out.
    if (hook.HookIntoOther == 0) line.QuotedUnless(CORVID_KEY_UNLESS(AlphaTransparency));
    if (moveable) {
        line.Key("Moveable ");  // the module's files have it with a trailing blank
        line.QuotedUnless(CORVID_KEY_UNLESS(MoveButton));
        line.QuotedUnless(CORVID_KEY_UNLESS(MoveModifierKey));
        if (s.SnapLabel == 1) line.Bare("SnapTo", {s.SnapDistance, s.SnapTarget});
    }
    line.Flag(CORVID_KEY(AlwaysOnTop));
    if (images) line.Flag(CORVID_KEY(AlphaMap));
    if (hook.HookIntoOther == 0) line.Flag(CORVID_KEY(AlphaFade));
    line.Flag(CORVID_KEY(DropShadow));
    line.Flag(CORVID_KEY(FocusOnEnter));
    line.Flag(CORVID_KEY(Ghosted));
    line.Flag(CORVID_KEY(StartHidden));
    // A ghosted label gets no cursor line, just as it gets no hover or pressed looks.
    if (notGhosted && !s.Cursor.empty()) line.Bare(CORVID_KEY(Cursor));
}
