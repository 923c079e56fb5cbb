#pragma once

#include "document/label/DesktopSettings.h"
#include "document/label/LabelAnimationSettings.h"
#include "document/label/LabelEventsSettings.h"
#include "document/label/LabelHookSettings.h"
#include "document/label/LabelMainSettings.h"
#include "document/label/LabelRegionsSettings.h"
#include "document/label/LabelTextSettings.h"
#include "document/label/ShortcutsSettings.h"

// The fields of each label page's settings by name, for form files: field(name, member) once per
// member, in the struct's order. A member added to a settings struct belongs here too, or forms
// lose it. DesktopSettings::SetDesktopOptional is left out: the module type decides it.

template <class F>
void VisitFields(DesktopSettings& s, F&& field) {
    field("ConfigFile", s.ConfigFile);
    field("TextPosition", s.TextPosition);
    field("AlphaTransparency", s.AlphaTransparency);
    field("AutoCreate", s.AutoCreate);
    field("Cursor", s.Cursor);
    field("Direction", s.Direction);
    field("Font", s.Font);
    field("FontBold", s.FontBold);
    field("FontColor", s.FontColor);
    field("FontHeight", s.FontHeight);
    field("FontShadowX", s.FontShadowX);
    field("FontShadowY", s.FontShadowY);
    field("FontUnderline", s.FontUnderline);
    field("ItemHeight", s.ItemHeight);
    field("HueIntensity", s.HueIntensity);
    field("IconSize", s.IconSize);
    field("RememberPosition", s.RememberPosition);
    field("SaturationIntensity", s.SaturationIntensity);
    field("FontItalic", s.FontItalic);
    field("FontShadowColor", s.FontShadowColor);
    field("StartHidden", s.StartHidden);
    field("TextBackground", s.TextBackground);
    field("TextSpacing", s.TextSpacing);
    field("FontShadow", s.FontShadow);
    field("ItemWidth", s.ItemWidth);
    field("WrapCount", s.WrapCount);
    field("WrapDirection", s.WrapDirection);
    field("X", s.X);
    field("XSpacing", s.XSpacing);
    field("Y", s.Y);
    field("YSpacing", s.YSpacing);
    field("HueColor", s.HueColor);
    field("TextBorderDark", s.TextBorderDark);
    field("TextBorderLight", s.TextBorderLight);
    field("SetDesktop", s.SetDesktop);
    field("EasyFocus", s.EasyFocus);
    field("OnLeftClick", s.OnLeftClick);
    field("OnLeftDoubleClick", s.OnLeftDoubleClick);
    field("OnMiddleClick", s.OnMiddleClick);
    field("OnMiddleDoubleClick", s.OnMiddleDoubleClick);
    field("Moveable", s.Moveable);
    field("OnRightClick", s.OnRightClick);
    field("OnRightDoubleClick", s.OnRightDoubleClick);
    field("NoMyDocuments", s.NoMyDocuments);
    field("NoNetwork", s.NoNetwork);
    field("NoTrashcan", s.NoTrashcan);
    field("NoWorkspace", s.NoWorkspace);
}

template <class F>
void VisitFields(LabelAnimationSettings& s, F&& field) {
    field("FrameCount", s.FrameCount);
    field("FrameDeley", s.FrameDeley);
    field("FrameHeight", s.FrameHeight);
    field("FrameLoops", s.FrameLoops);
    field("FrameWidth", s.FrameWidth);
    field("HoverFrameCount", s.HoverFrameCount);
    field("HoverFrameHeight", s.HoverFrameHeight);
    field("HoverFrameLoops", s.HoverFrameLoops);
    field("HoverFrameWidth", s.HoverFrameWidth);
    field("ImageFrame", s.ImageFrame);
    field("HoverImageFrame", s.HoverImageFrame);
}

template <class F>
void VisitFields(LabelEventsSettings& s, F&& field) {
    field("OnDropAction", s.OnDropAction);
    field("OnDropPath", s.OnDropPath);
    field("OnEnter", s.OnEnter);
    field("OnLeave", s.OnLeave);
    field("OnLeftClick", s.OnLeftClick);
    field("OnLeftDoubleClick", s.OnLeftDoubleClick);
    field("OnMiddleClick", s.OnMiddleClick);
    field("OnMiddleDoubleClick", s.OnMiddleDoubleClick);
    field("OnResize", s.OnResize);
    field("OnRightClick", s.OnRightClick);
    field("OnRightDoubleClick", s.OnRightDoubleClick);
    field("OnTextChange", s.OnTextChange);
    field("OnWheelDown", s.OnWheelDown);
    field("OnWheelUp", s.OnWheelUp);
    field("LeftSingleClick", s.LeftSingleClick);
    field("MiddleSingleClick", s.MiddleSingleClick);
    field("RightSingleClick", s.RightSingleClick);
    field("OnMove", s.OnMove);
    field("OnLeftClickDown", s.OnLeftClickDown);
    field("OnMiddleClickDown", s.OnMiddleClickDown);
    field("OnRightClickDown", s.OnRightClickDown);
}

template <class F>
void VisitFields(LabelHookSettings& s, F&& field) {
    field("HookClockWork", s.HookClockWork);
    field("HookLSXCommand", s.HookLSXCommand);
    field("LabelToHook", s.LabelToHook);
    field("SliderBackground", s.SliderBackground);
    field("SliderCaption", s.SliderCaption);
    field("SliderFlags", s.SliderFlags);
    field("SliderHandle", s.SliderHandle);
    field("SliderOffset", s.SliderOffset);
    field("SliderOptions", s.SliderOptions);
    field("SliderMode", s.SliderMode);
    field("SliderY", s.SliderY);
    field("SliderX", s.SliderX);
    field("HookRainmeter", s.HookRainmeter);
    field("HookTaskbar", s.HookTaskbar);
    field("HookTasks", s.HookTasks);
    field("HookVTray", s.HookVTray);
    field("HookQuillon", s.HookQuillon);
    field("HookIntoOther", s.HookIntoOther);
    field("HookedLabels", s.HookedLabels);
    field("HookRabitVWM", s.HookRabitVWM);
}

template <class F>
void VisitFields(LabelMainSettings& s, F&& field) {
    field("AlwaysOnTop", s.AlwaysOnTop);
    field("AlphaTransparency", s.AlphaTransparency);
    field("AlphaMap", s.AlphaMap);
    field("AlphaFade", s.AlphaFade);
    field("AddToGroup", s.AddToGroup);
    field("AutoHeightMode", s.AutoHeightMode);
    field("AutoMaxHeight", s.AutoMaxHeight);
    field("AutoMaxWidth", s.AutoMaxWidth);
    field("AutoWidthMode", s.AutoWidthMode);
    field("Cursor", s.Cursor);
    field("FocusOnEnter", s.FocusOnEnter);
    field("Ghosted", s.Ghosted);
    field("Height", s.Height);
    field("HoverImage", s.HoverImage);
    field("HueColor", s.HueColor);
    field("HueIntensity", s.HueIntensity);
    field("Image", s.Image);
    field("ImageBottomEdge", s.ImageBottomEdge);
    field("ImageLeftEdge", s.ImageLeftEdge);
    field("ImageMode", s.ImageMode);
    field("ImageRightEdge", s.ImageRightEdge);
    field("ImageTopEdge", s.ImageTopEdge);
    field("LabelName", s.LabelName);
    field("Moveable", s.Moveable);
    field("MoveButton", s.MoveButton);
    field("MoveModifierKey", s.MoveModifierKey);
    field("PressedImage", s.PressedImage);
    field("SaturationIntensity", s.SaturationIntensity);
    field("StartHidden", s.StartHidden);
    field("TransparencyMode", s.TransparencyMode);
    field("UseTextEdit", s.UseTextEdit);
    field("Width", s.Width);
    field("X", s.X);
    field("Y", s.Y);
    field("BorderMethodHover", s.BorderMethodHover);
    field("BorderMethodNormal", s.BorderMethodNormal);
    field("BorderMethodPressed", s.BorderMethodPressed);
    field("SolidDarkBorder", s.SolidDarkBorder);
    field("SolidLightBorder", s.SolidLightBorder);
    field("SolidBackground", s.SolidBackground);
    field("SolidBevelSize", s.SolidBevelSize);
    field("UseSolidColors", s.UseSolidColors);
    field("SolidHover", s.SolidHover);
    field("SolidNormal", s.SolidNormal);
    field("SolidPressed", s.SolidPressed);
    field("SolidHoverBackground", s.SolidHoverBackground);
    field("SolidPressedBackground", s.SolidPressedBackground);
    field("SolidHoverLightBorder", s.SolidHoverLightBorder);
    field("SolidPressedLightBorder", s.SolidPressedLightBorder);
    field("SolidHoverDarkBorder", s.SolidHoverDarkBorder);
    field("SolidPressedDarkBorder", s.SolidPressedDarkBorder);
    field("SnapLabel", s.SnapLabel);
    field("SnapDistance", s.SnapDistance);
    field("SnapTarget", s.SnapTarget);
    field("DropShadow", s.DropShadow);
    field("OverblendStyle", s.OverblendStyle);
}

template <class F>
void VisitFields(LabelRegionsSettings& s, F&& field) {
    field("LeftClickRegionAction", s.LeftClickRegionAction);
    field("LeftClickRegionBottom", s.LeftClickRegionBottom);
    field("LeftClickRegionLeft", s.LeftClickRegionLeft);
    field("LeftClickRegionRight", s.LeftClickRegionRight);
    field("LeftClickRegionTop", s.LeftClickRegionTop);
    field("MiddleClickRegionAction", s.MiddleClickRegionAction);
    field("MiddleClickRegionLeft", s.MiddleClickRegionLeft);
    field("MiddleClickRegionBottom", s.MiddleClickRegionBottom);
    field("MiddleClickRegionRight", s.MiddleClickRegionRight);
    field("MiddleClickRegionTop", s.MiddleClickRegionTop);
    field("RightClickRegionAction", s.RightClickRegionAction);
    field("RightClickRegionBottom", s.RightClickRegionBottom);
    field("RightClickRegionLeft", s.RightClickRegionLeft);
    field("RightClickRegionRight", s.RightClickRegionRight);
    field("RightClickRegionTop", s.RightClickRegionTop);
    field("UseLabelRegions", s.UseLabelRegions);
    field("RegionLines", s.RegionLines);
}

template <class F>
void VisitFields(LabelTextSettings& s, F&& field) {
    field("FontBold", s.FontBold);
    field("FontColor", s.FontColor);
    field("Font", s.Font);
    field("FontAlign", s.FontAlign);
    field("AutoLineBreak", s.AutoLineBreak);
    field("BottomBorder", s.BottomBorder);
    field("FontHeight", s.FontHeight);
    field("FontItalic", s.FontItalic);
    field("FontShadow", s.FontShadow);
    field("FontShadowColor", s.FontShadowColor);
    field("FontShadowX", s.FontShadowX);
    field("FontShadowY", s.FontShadowY);
    field("FontSmoothing", s.FontSmoothing);
    field("FontUnderline", s.FontUnderline);
    field("LeftBorder", s.LeftBorder);
    field("RightBorder", s.RightBorder);
    field("Scroll", s.Scroll);
    field("ScrollInterval", s.ScrollInterval);
    field("ScrollPad", s.ScrollPad);
    field("ScrollSpeed", s.ScrollSpeed);
    field("Text", s.Text);
    field("Tooltip", s.Tooltip);
    field("TooltipMaxWidth", s.TooltipMaxWidth);
    field("TopBorder", s.TopBorder);
    field("UpdateAlways", s.UpdateAlways);
    field("UpdateIntervall", s.UpdateIntervall);
    field("UseFahrenheit", s.UseFahrenheit);
    field("FontVertAlign", s.FontVertAlign);
    field("BalloonToolTip", s.BalloonToolTip);
    field("NewLineSpace", s.NewLineSpace);
    field("NoEscapeSequence", s.NoEscapeSequence);
    field("HrefHoverPost", s.HrefHoverPost);
    field("HrefHoverPre", s.HrefHoverPre);
    field("NoTextSplit", s.NoTextSplit);
}

template <class F>
void VisitFields(ShortcutsSettings& s, F&& field) {
    field("ShortcutLeftAction", s.ShortcutLeftAction);
    field("ShortcutMiddleAction", s.ShortcutMiddleAction);
    field("ShortcutRightAction", s.ShortcutRightAction);
    field("ShortcutCaption", s.ShortcutCaption);
    field("ShortcutHoverImage", s.ShortcutHoverImage);
    field("ShortcutNormalImage", s.ShortcutNormalImage);
    field("ShortcutPressedImage", s.ShortcutPressedImage);
    field("ShortcutXRelative", s.ShortcutXRelative);
    field("ShortcutYRelative", s.ShortcutYRelative);
    field("ShortcutX", s.ShortcutX);
    field("ShortcutY", s.ShortcutY);
    field("ShortcutFlags", s.ShortcutFlags);
    field("ShortcutGroup", s.ShortcutGroup);
    field("HookShortcut", s.HookShortcut);
    field("UseShortcut2", s.UseShortcut2);
    field("AddedShortcuts", s.AddedShortcuts);
    field("ShortcutHoverSound", s.ShortcutHoverSound);
    field("ShortcutPressedSound", s.ShortcutPressedSound);
    field("ShortcutConfigFile", s.ShortcutConfigFile);
}
