#pragma once

#include "document/taskbar/TaskButtonSettings.h"
#include "document/taskbar/TaskEventsSettings.h"
#include "document/taskbar/TaskFontSettings.h"
#include "document/taskbar/TaskIconSettings.h"
#include "document/taskbar/TaskMainSettings.h"

// The fields of each taskbar page's settings by name, for form files: field(name, member) once per
// member, in the struct's order; "Sets" is the array of per-state settings, each visited by its
// own VisitFields. A member added to a settings struct belongs here too, or forms lose it.

template <class F>
void VisitFields(ButtonStateSettings& s, F&& field) {
    field("ButtonImageMode", s.ButtonImageMode);
    field("ButtonImage", s.ButtonImage);
    field("ButtonImageLeftEdge", s.ButtonImageLeftEdge);
    field("ButtonImageRightEdge", s.ButtonImageRightEdge);
    field("ButtonImageTopEdge", s.ButtonImageTopEdge);
    field("ButtonImageBottomEdge", s.ButtonImageBottomEdge);
    field("ButtonSaturationIntensity", s.ButtonSaturationIntensity);
    field("ButtonHueIntensity", s.ButtonHueIntensity);
    field("ButtonHueColor", s.ButtonHueColor);
    field("ButtonAlphaBlend", s.ButtonAlphaBlend);
    field("ButtonUseSolidColors", s.ButtonUseSolidColors);
    field("ButtonSolidBgColor", s.ButtonSolidBgColor);
    field("ButtonSolidLightColor", s.ButtonSolidLightColor);
    field("ButtonSolidDarkColor", s.ButtonSolidDarkColor);
    field("ButtonSolidBevelSize", s.ButtonSolidBevelSize);
}

template <class F>
void VisitFields(TaskButtonSettings& s, F&& field) {
    field("UseOneImage", s.UseOneImage);
    field("UseNormalButton", s.UseNormalButton);
    field("UseActiveButton", s.UseActiveButton);
    field("UseMinimizedButton", s.UseMinimizedButton);
    field("UseFlashingButton", s.UseFlashingButton);
    field("UseHoverButton", s.UseHoverButton);
    field("Sets", s.Sets);
}

template <class F>
void VisitFields(TaskEventsSettings& s, F&& field) {
    field("OnAdd", s.OnAdd);
    field("OnEnter", s.OnEnter);
    field("OnLeave", s.OnLeave);
    field("OnLeftClickDown", s.OnLeftClickDown);
    field("OnLeftClickUp", s.OnLeftClickUp);
    field("OnMiddleClickDown", s.OnMiddleClickDown);
    field("OnMiddleClickUp", s.OnMiddleClickUp);
    field("OnMove", s.OnMove);
    field("OnRemove", s.OnRemove);
    field("OnResize", s.OnResize);
    field("OnRightClickDowm", s.OnRightClickDowm);
    field("OnRightClickUp", s.OnRightClickUp);
    field("OnWheelDown", s.OnWheelDown);
    field("OnWheelUp", s.OnWheelUp);
    field("OnLeftClickButton", s.OnLeftClickButton);
    field("OnMiddleClickButton", s.OnMiddleClickButton);
    field("OnRightClickButton", s.OnRightClickButton);
}

template <class F>
void VisitFields(FontStateSettings& s, F&& field) {
    field("FontLeftBorder", s.FontLeftBorder);
    field("FontRightBorder", s.FontRightBorder);
    field("FontTopBorder", s.FontTopBorder);
    field("FontBottomBorder", s.FontBottomBorder);
    field("FontBold", s.FontBold);
    field("FontUnderline", s.FontUnderline);
    field("FontItalic", s.FontItalic);
    field("Font", s.Font);
    field("FontColor", s.FontColor);
    field("FontHeight", s.FontHeight);
    field("FontAlign", s.FontAlign);
    field("FontVertAlign", s.FontVertAlign);
    field("FontShadow", s.FontShadow);
    field("FontShadowColor", s.FontShadowColor);
    field("FontShadowX", s.FontShadowX);
    field("FontShadowY", s.FontShadowY);
}

template <class F>
void VisitFields(TaskFontSettings& s, F&& field) {
    field("UseOneFont", s.UseOneFont);
    field("UseNormalFont", s.UseNormalFont);
    field("UseActiveFont", s.UseActiveFont);
    field("UseMinimizedFont", s.UseMinimizedFont);
    field("UseFlashingFont", s.UseFlashingFont);
    field("Sets", s.Sets);
}

template <class F>
void VisitFields(IconStateSettings& s, F&& field) {
    field("IconX", s.IconX);
    field("IconY", s.IconY);
    field("IconSize", s.IconSize);
    field("IconSaturationIntensity", s.IconSaturationIntensity);
    field("IconHueIntensity", s.IconHueIntensity);
    field("IconHueColor", s.IconHueColor);
}

template <class F>
void VisitFields(TaskIconSettings& s, F&& field) {
    field("UseOneIcon", s.UseOneIcon);
    field("UseNormalIcon", s.UseNormalIcon);
    field("UseActiveIcon", s.UseActiveIcon);
    field("UseMinimizedIcon", s.UseMinimizedIcon);
    field("UseFlashingIcon", s.UseFlashingIcon);
    field("Sets", s.Sets);
}

template <class F>
void VisitFields(TaskMainSettings& s, F&& field) {
    field("TaskbarName", s.TaskbarName);
    field("AlwaysOnTop", s.AlwaysOnTop);
    field("StartHidden", s.StartHidden);
    field("NoCreateAtStartup", s.NoCreateAtStartup);
    field("FocusOnEnter", s.FocusOnEnter);
    field("LoadInBox", s.LoadInBox);
    field("TransparencyMode", s.TransparencyMode);
    field("UpdateIntervall", s.UpdateIntervall);
    field("ShowTooltip", s.ShowTooltip);
    field("UseGrouping", s.UseGrouping);
    field("NoMinimizeOnClick", s.NoMinimizeOnClick);
    field("ShowIcon", s.ShowIcon);
    field("ShowText", s.ShowText);
    field("X", s.X);
    field("Y", s.Y);
    field("Width", s.Width);
    field("Height", s.Height);
    field("LeftBorder", s.LeftBorder);
    field("RightBorder", s.RightBorder);
    field("TopBorder", s.TopBorder);
    field("BottomBorder", s.BottomBorder);
    field("MaxButtonWidth", s.MaxButtonWidth);
    field("MaxButtonHeight", s.MaxButtonHeight);
    field("ButtonXSpacing", s.ButtonXSpacing);
    field("ButtonYSpacing", s.ButtonYSpacing);
    field("AutoLines", s.AutoLines);
    field("MinButtonWidth", s.MinButtonWidth);
    field("MinButtonHeight", s.MinButtonHeight);
    field("Lines", s.Lines);
    field("MaxLines", s.MaxLines);
    field("AlphaTransparency", s.AlphaTransparency);
    field("ButtonDisplay", s.ButtonDisplay);
    field("ButtonDirection", s.ButtonDirection);
    field("Image", s.Image);
    field("ImageLeftEdge", s.ImageLeftEdge);
    field("ImageRightEdge", s.ImageRightEdge);
    field("ImageTopEdge", s.ImageTopEdge);
    field("ImageBottomEdge", s.ImageBottomEdge);
    field("SaturationIntensity", s.SaturationIntensity);
    field("HueIntensity", s.HueIntensity);
    field("HueColor", s.HueColor);
    field("UseSolidColors", s.UseSolidColors);
    field("SolidBgColor", s.SolidBgColor);
    field("SolidLightColor", s.SolidLightColor);
    field("SolidDarkColor", s.SolidDarkColor);
    field("SolidBevelSize", s.SolidBevelSize);
    field("RemoveWindowName", s.RemoveWindowName);
    field("RemoveClassName", s.RemoveClassName);
    field("RemoveLines", s.RemoveLines);
}
