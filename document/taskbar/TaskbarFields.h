/*
 * Lists the members of every taskbar settings struct by name, for form files, through one
 * VisitFields overload per struct. The page-level overloads for buttons, fonts and icons end with
 * Sets, which leads to the per-state overloads. The events and main pages have no sets.
 * CORVID_FIELD_NO_LINE marks a member that has no line of its own in the written text, and its
 * second argument gives the reason in words.
 */
#pragma once

#include "document/FieldTable.h"
#include "document/taskbar/TaskButtonSettings.h"
#include "document/taskbar/TaskEventsSettings.h"
#include "document/taskbar/TaskFontSettings.h"
#include "document/taskbar/TaskIconSettings.h"
#include "document/taskbar/TaskMainSettings.h"

// The fields of each taskbar page's settings by name, for form files: CORVID_FIELD(member) once per
// member, in the struct's order; "Sets" is the array of per-state settings, each visited by its
// own VisitFields. A member added to a settings struct belongs here too, or forms lose it
// (FormFieldsTest finds one left out).

// A style box comes with a picked font and can be set by hand; the module takes the style from the
// font's name, so no line is written for it.
inline constexpr const char* kFontStyleBox = "a style of the picked font, which no line names";

// The fields of one button state: an image with its edges and hue, or solid colours with their
// bevel, plus the alpha blend. This overload covers a single state, not the set of states.
template <class F>
void VisitFields(ButtonStateSettings& s, F&& field) {
    CORVID_FIELD(ButtonImageMode);
    CORVID_FIELD(ButtonImage);
    CORVID_FIELD(ButtonImageLeftEdge);
    CORVID_FIELD(ButtonImageRightEdge);
    CORVID_FIELD(ButtonImageTopEdge);
    CORVID_FIELD(ButtonImageBottomEdge);
    CORVID_FIELD(ButtonSaturationIntensity);
    CORVID_FIELD(ButtonHueIntensity);
    CORVID_FIELD(ButtonHueColor);
    CORVID_FIELD(ButtonAlphaBlend);
    CORVID_FIELD(ButtonUseSolidColors);
    CORVID_FIELD(ButtonSolidBgColor);
    CORVID_FIELD(ButtonSolidLightColor);
    CORVID_FIELD(ButtonSolidDarkColor);
    CORVID_FIELD(ButtonSolidBevelSize);
}

// The five Use boxes come first, then Sets, which stands for the whole array of states. Each
// element of Sets goes through its own per-state overload rather than being spelled out member by
// member here.
template <class F>
void VisitFields(TaskButtonSettings& s, F&& field) {
    CORVID_FIELD(UseOneImage);
    CORVID_FIELD(UseNormalButton);
    CORVID_FIELD(UseActiveButton);
    CORVID_FIELD(UseMinimizedButton);
    CORVID_FIELD(UseFlashingButton);
    CORVID_FIELD(UseHoverButton);
    CORVID_FIELD(Sets);
}

// Events have no per-state sets, so every handler member is listed directly. Members are named
// exactly as the struct declares them.
template <class F>
void VisitFields(TaskEventsSettings& s, F&& field) {
    CORVID_FIELD(OnAdd);
    CORVID_FIELD(OnEnter);
    CORVID_FIELD(OnLeave);
    CORVID_FIELD(OnLeftClickDown);
    CORVID_FIELD(OnLeftClickUp);
    CORVID_FIELD(OnMiddleClickDown);
    CORVID_FIELD(OnMiddleClickUp);
    CORVID_FIELD(OnMove);
    CORVID_FIELD(OnRemove);
    CORVID_FIELD(OnResize);
    CORVID_FIELD(OnRightClickDowm);
    CORVID_FIELD(OnRightClickUp);
    CORVID_FIELD(OnWheelDown);
    CORVID_FIELD(OnWheelUp);
    CORVID_FIELD(OnLeftClickButton);
    CORVID_FIELD(OnMiddleClickButton);
    CORVID_FIELD(OnRightClickButton);
}

// Font fields of one state. Bold, underline and italic are still kept in forms, but they are
// marked as having no line, because the font's name carries the style. The picker fills them
// through PickFontInto.
template <class F>
void VisitFields(FontStateSettings& s, F&& field) {
    CORVID_FIELD(FontLeftBorder);
    CORVID_FIELD(FontRightBorder);
    CORVID_FIELD(FontTopBorder);
    CORVID_FIELD(FontBottomBorder);
    CORVID_FIELD_NO_LINE(FontBold, kFontStyleBox);
    CORVID_FIELD_NO_LINE(FontUnderline, kFontStyleBox);
    CORVID_FIELD_NO_LINE(FontItalic, kFontStyleBox);
    CORVID_FIELD(Font);
    CORVID_FIELD(FontColor);
    CORVID_FIELD(FontHeight);
    CORVID_FIELD(FontAlign);
    CORVID_FIELD(FontVertAlign);
    CORVID_FIELD(FontShadow);
    CORVID_FIELD(FontShadowColor);
    CORVID_FIELD(FontShadowX);
    CORVID_FIELD(FontShadowY);
}

// Like the button page: the Use boxes first, then Sets for the per-state font fields.
template <class F>
void VisitFields(TaskFontSettings& s, F&& field) {
    CORVID_FIELD(UseOneFont);
    CORVID_FIELD(UseNormalFont);
    CORVID_FIELD(UseActiveFont);
    CORVID_FIELD(UseMinimizedFont);
    CORVID_FIELD(UseFlashingFont);
    CORVID_FIELD(Sets);
}

// The fields of one icon state: position, size and colouring.
template <class F>
void VisitFields(IconStateSettings& s, F&& field) {
    CORVID_FIELD(IconX);
    CORVID_FIELD(IconY);
    CORVID_FIELD(IconSize);
    CORVID_FIELD(IconSaturationIntensity);
    CORVID_FIELD(IconHueIntensity);
    CORVID_FIELD(IconHueColor);
}

// Like the button and font pages: the Use boxes first, then Sets for the per-state icon fields.
template <class F>
void VisitFields(TaskIconSettings& s, F&& field) {
    CORVID_FIELD(UseOneIcon);
    CORVID_FIELD(UseNormalIcon);
    CORVID_FIELD(UseActiveIcon);
    CORVID_FIELD(UseMinimizedIcon);
    CORVID_FIELD(UseFlashingIcon);
    CORVID_FIELD(Sets);
}

// The main page is flat. Every member from TaskbarName to RemoveLines is listed in declaration
// order, with no Sets.
template <class F>
void VisitFields(TaskMainSettings& s, F&& field) {
    CORVID_FIELD(TaskbarName);
    CORVID_FIELD(AlwaysOnTop);
    CORVID_FIELD(StartHidden);
    CORVID_FIELD(NoCreateAtStartup);
    CORVID_FIELD(FocusOnEnter);
    CORVID_FIELD(LoadInBox);
    CORVID_FIELD(TransparencyMode);
    CORVID_FIELD(UpdateIntervall);
    CORVID_FIELD(ShowTooltip);
    CORVID_FIELD(UseGrouping);
    CORVID_FIELD(NoMinimizeOnClick);
    CORVID_FIELD(ShowIcon);
    CORVID_FIELD(ShowText);
    CORVID_FIELD(X);
    CORVID_FIELD(Y);
    CORVID_FIELD(Width);
    CORVID_FIELD(Height);
    CORVID_FIELD(LeftBorder);
    CORVID_FIELD(RightBorder);
    CORVID_FIELD(TopBorder);
    CORVID_FIELD(BottomBorder);
    CORVID_FIELD(MaxButtonWidth);
    CORVID_FIELD(MaxButtonHeight);
    CORVID_FIELD(ButtonXSpacing);
    CORVID_FIELD(ButtonYSpacing);
    CORVID_FIELD(AutoLines);
    CORVID_FIELD(MinButtonWidth);
    CORVID_FIELD(MinButtonHeight);
    CORVID_FIELD(Lines);
    CORVID_FIELD(MaxLines);
    CORVID_FIELD(AlphaTransparency);
    CORVID_FIELD(ButtonDisplay);
    CORVID_FIELD(ButtonDirection);
    CORVID_FIELD(Image);
    CORVID_FIELD(ImageLeftEdge);
    CORVID_FIELD(ImageRightEdge);
    CORVID_FIELD(ImageTopEdge);
    CORVID_FIELD(ImageBottomEdge);
    CORVID_FIELD(SaturationIntensity);
    CORVID_FIELD(HueIntensity);
    CORVID_FIELD(HueColor);
    CORVID_FIELD(UseSolidColors);
    CORVID_FIELD(SolidBgColor);
    CORVID_FIELD(SolidLightColor);
    CORVID_FIELD(SolidDarkColor);
    CORVID_FIELD(SolidBevelSize);
    // The two name boxes are kept in forms, but what gets written comes only through RemoveLines,
    // once Add has turned them into a line.
    CORVID_FIELD_NO_LINE(RemoveWindowName, "composes a line that Add puts into RemoveLines");
    CORVID_FIELD_NO_LINE(RemoveClassName, "composes a line that Add puts into RemoveLines");
    // The whole remove list, with its CR LF line ends, is one field.
    CORVID_FIELD(RemoveLines);
}
