/*
 * Lists each label page's settings members in one fixed order, so form code can walk them by name
 * through one VisitFields overload per type. Most members go through CORVID_FIELD. A member that
 * only feeds an Add button goes through CORVID_FIELD_NO_LINE with one of three reason strings,
 * while the list it feeds is visited plainly. Each overload is a header template, so every
 * caller's F gets its own walk.
 */
#pragma once

#include "document/FieldTable.h"
#include "document/label/DesktopSettings.h"
#include "document/label/LabelAnimationSettings.h"
#include "document/label/LabelEventsSettings.h"
#include "document/label/LabelHookSettings.h"
#include "document/label/LabelMainSettings.h"
#include "document/label/LabelRegionsSettings.h"
#include "document/label/LabelTextSettings.h"
#include "document/label/ShortcutsSettings.h"

// Why a field writes no line of its own: it is an input of an Add button, which puts the line it
// composes into a list field, and the list is written.
inline constexpr const char* kAddRegionInput = "composes a line that Add puts into RegionLines";
// Each reason names its own list field, so an input is paired with the constant of the page whose
// Add button it feeds.
inline constexpr const char* kAddHookInput = "composes a line that Add puts into HookedLabels";
inline constexpr const char* kAddShortcutInput =
    "composes a line that Add puts into AddedShortcuts";

// The fields of each label page's settings by name, for form files: CORVID_FIELD(member) once per
// member, in the struct's order. A member added to a settings struct belongs here too, or forms
// lose it (FormFieldsTest finds one left out). DesktopSettings::SetDesktopOptional is left out:
// the module type decides it.

template <class F>
void VisitFields(DesktopSettings& s, F&& field) {
    // Follows DesktopSettings' member order one for one. The body uses s and field only through
    // the macros, so those parameter names stay as they are.
    CORVID_FIELD(ConfigFile);
    CORVID_FIELD(TextPosition);
    // AlphaTransparency, RememberPosition and Cursor are kept in forms under either desktop
    // prefix, although AppendDesktopSection writes them only under TesselDesktop.
    CORVID_FIELD(AlphaTransparency);
    CORVID_FIELD(AutoCreate);
    CORVID_FIELD(Cursor);
    CORVID_FIELD(Direction);
    CORVID_FIELD(Font);
    CORVID_FIELD(FontBold);
    CORVID_FIELD(FontColor);
    CORVID_FIELD(FontHeight);
    CORVID_FIELD(FontShadowX);
    CORVID_FIELD(FontShadowY);
    CORVID_FIELD(FontUnderline);
    CORVID_FIELD(ItemHeight);
    CORVID_FIELD(HueIntensity);
    CORVID_FIELD(IconSize);
    CORVID_FIELD(RememberPosition);
    CORVID_FIELD(SaturationIntensity);
    CORVID_FIELD(FontItalic);
    CORVID_FIELD(FontShadowColor);
    CORVID_FIELD(StartHidden);
    CORVID_FIELD(TextBackground);
    CORVID_FIELD(TextSpacing);
    CORVID_FIELD(FontShadow);
    CORVID_FIELD(ItemWidth);
    CORVID_FIELD(WrapCount);
    CORVID_FIELD(WrapDirection);
    CORVID_FIELD(X);
    CORVID_FIELD(XSpacing);
    CORVID_FIELD(Y);
    CORVID_FIELD(YSpacing);
    CORVID_FIELD(HueColor);
    CORVID_FIELD(TextBorderDark);
    CORVID_FIELD(TextBorderLight);
    // SetDesktop is visited like any check box, though AppendDesktopSection writes no line for it.
    CORVID_FIELD(SetDesktop);
    CORVID_FIELD(EasyFocus);
    CORVID_FIELD(OnLeftClick);
    CORVID_FIELD(OnLeftDoubleClick);
    CORVID_FIELD(OnMiddleClick);
    CORVID_FIELD(OnMiddleDoubleClick);
    CORVID_FIELD(Moveable);
    CORVID_FIELD(OnRightClick);
    CORVID_FIELD(OnRightDoubleClick);
    CORVID_FIELD(NoMyDocuments);
    CORVID_FIELD(NoNetwork);
    CORVID_FIELD(NoTrashcan);
    CORVID_FIELD(NoWorkspace);
}

template <class F>
void VisitFields(LabelAnimationSettings& s, F&& field) {
    // All eleven members, in struct order. HoverFrameLoops is visited although it never helps
    // decide whether AppendAnimationLines counts an animation as described.
    CORVID_FIELD(FrameCount);
    CORVID_FIELD(FrameDeley);
    CORVID_FIELD(FrameHeight);
    CORVID_FIELD(FrameLoops);
    CORVID_FIELD(FrameWidth);
    CORVID_FIELD(HoverFrameCount);
    CORVID_FIELD(HoverFrameHeight);
    CORVID_FIELD(HoverFrameLoops);
    CORVID_FIELD(HoverFrameWidth);
    CORVID_FIELD(ImageFrame);
    CORVID_FIELD(HoverImageFrame);
}

template <class F>
void VisitFields(LabelEventsSettings& s, F&& field) {
    // OnDropAction and OnDropPath are two fields here but become one OnDrop line in the written
    // text.
    CORVID_FIELD(OnDropAction);
    CORVID_FIELD(OnDropPath);
    CORVID_FIELD(OnEnter);
    CORVID_FIELD(OnLeave);
    CORVID_FIELD(OnLeftClick);
    CORVID_FIELD(OnLeftDoubleClick);
    CORVID_FIELD(OnMiddleClick);
    CORVID_FIELD(OnMiddleDoubleClick);
    CORVID_FIELD(OnResize);
    CORVID_FIELD(OnRightClick);
    CORVID_FIELD(OnRightDoubleClick);
    CORVID_FIELD(OnTextChange);
    CORVID_FIELD(OnWheelDown);
    CORVID_FIELD(OnWheelUp);
    // The three SingleClick check boxes are visited as plain fields. In the written text they only
    // decide which event actions AppendLabelEventsSection writes.
    CORVID_FIELD(LeftSingleClick);
    CORVID_FIELD(MiddleSingleClick);
    CORVID_FIELD(RightSingleClick);
    // OnMove and the ClickDown actions come last, where the struct declares them, rather than
    // where their lines are written.
    CORVID_FIELD(OnMove);
    CORVID_FIELD(OnLeftClickDown);
    CORVID_FIELD(OnMiddleClickDown);
    CORVID_FIELD(OnRightClickDown);
}

template <class F>
void VisitFields(LabelHookSettings& s, F&& field) {
    // The hook flags go through the plain macro. The target and slider inputs below reach the form
    // only through what Add puts into HookedLabels.
    CORVID_FIELD(HookClockWork);
    CORVID_FIELD(HookLSXCommand);
    // LabelToHook and the nine Slider inputs all carry kAddHookInput.
    CORVID_FIELD_NO_LINE(LabelToHook, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderBackground, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderCaption, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderFlags, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderHandle, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderOffset, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderOptions, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderMode, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderY, kAddHookInput);
    CORVID_FIELD_NO_LINE(SliderX, kAddHookInput);
    CORVID_FIELD(HookRainmeter);
    CORVID_FIELD(HookTaskbar);
    CORVID_FIELD(HookTasks);
    CORVID_FIELD(HookVTray);
    CORVID_FIELD(HookQuillon);
    CORVID_FIELD(HookIntoOther);
    // HookedLabels, the list that Add fills, is visited with the plain macro among the hook flags.
    CORVID_FIELD(HookedLabels);
    CORVID_FIELD(HookRabitVWM);
}

template <class F>
void VisitFields(LabelMainSettings& s, F&& field) {
    // Several of these members steer other pages' output. LabelName is the key prefix for the
    // animation and event lines, Ghosted drops the event section and the hover animation keys, and
    // AlphaMap 1 drops the animation lines.
    CORVID_FIELD(AlwaysOnTop);
    CORVID_FIELD(AlphaTransparency);
    CORVID_FIELD(AlphaMap);
    CORVID_FIELD(AlphaFade);
    CORVID_FIELD(AddToGroup);
    CORVID_FIELD(AutoHeightMode);
    CORVID_FIELD(AutoMaxHeight);
    CORVID_FIELD(AutoMaxWidth);
    CORVID_FIELD(AutoWidthMode);
    CORVID_FIELD(Cursor);
    CORVID_FIELD(FocusOnEnter);
    CORVID_FIELD(Ghosted);
    CORVID_FIELD(Height);
    CORVID_FIELD(HoverImage);
    CORVID_FIELD(HueColor);
    CORVID_FIELD(HueIntensity);
    CORVID_FIELD(Image);
    CORVID_FIELD(ImageBottomEdge);
    CORVID_FIELD(ImageLeftEdge);
    CORVID_FIELD(ImageMode);
    CORVID_FIELD(ImageRightEdge);
    CORVID_FIELD(ImageTopEdge);
    CORVID_FIELD(LabelName);
    CORVID_FIELD(Moveable);
    CORVID_FIELD(MoveButton);
    CORVID_FIELD(MoveModifierKey);
    CORVID_FIELD(PressedImage);
    CORVID_FIELD(SaturationIntensity);
    CORVID_FIELD(StartHidden);
    CORVID_FIELD(TransparencyMode);
    CORVID_FIELD(UseTextEdit);
    CORVID_FIELD(Width);
    CORVID_FIELD(X);
    CORVID_FIELD(Y);
    CORVID_FIELD(BorderMethodHover);
    CORVID_FIELD(BorderMethodNormal);
    CORVID_FIELD(BorderMethodPressed);
    CORVID_FIELD(SolidDarkBorder);
    CORVID_FIELD(SolidLightBorder);
    CORVID_FIELD(SolidBackground);
    CORVID_FIELD(SolidBevelSize);
    CORVID_FIELD(UseSolidColors);
    CORVID_FIELD(SolidHover);
    CORVID_FIELD(SolidNormal);
    CORVID_FIELD(SolidPressed);
    CORVID_FIELD(SolidHoverBackground);
    CORVID_FIELD(SolidPressedBackground);
    CORVID_FIELD(SolidHoverLightBorder);
    CORVID_FIELD(SolidPressedLightBorder);
    CORVID_FIELD(SolidHoverDarkBorder);
    CORVID_FIELD(SolidPressedDarkBorder);
    CORVID_FIELD(SnapLabel);
    CORVID_FIELD(SnapDistance);
    CORVID_FIELD(SnapTarget);
    CORVID_FIELD(DropShadow);
    CORVID_FIELD(OverblendStyle);
}

template <class F>
void VisitFields(LabelRegionsSettings& s, F&& field) {
    // All fifteen region inputs, three buttons by five fields, are Add inputs. The Middle group
    // lists Left before Bottom, unlike the other two groups.
    CORVID_FIELD_NO_LINE(LeftClickRegionAction, kAddRegionInput);
    CORVID_FIELD_NO_LINE(LeftClickRegionBottom, kAddRegionInput);
    CORVID_FIELD_NO_LINE(LeftClickRegionLeft, kAddRegionInput);
    CORVID_FIELD_NO_LINE(LeftClickRegionRight, kAddRegionInput);
    CORVID_FIELD_NO_LINE(LeftClickRegionTop, kAddRegionInput);
    CORVID_FIELD_NO_LINE(MiddleClickRegionAction, kAddRegionInput);
    CORVID_FIELD_NO_LINE(MiddleClickRegionLeft, kAddRegionInput);
    CORVID_FIELD_NO_LINE(MiddleClickRegionBottom, kAddRegionInput);
    CORVID_FIELD_NO_LINE(MiddleClickRegionRight, kAddRegionInput);
    CORVID_FIELD_NO_LINE(MiddleClickRegionTop, kAddRegionInput);
    CORVID_FIELD_NO_LINE(RightClickRegionAction, kAddRegionInput);
    CORVID_FIELD_NO_LINE(RightClickRegionBottom, kAddRegionInput);
    CORVID_FIELD_NO_LINE(RightClickRegionLeft, kAddRegionInput);
    CORVID_FIELD_NO_LINE(RightClickRegionRight, kAddRegionInput);
    CORVID_FIELD_NO_LINE(RightClickRegionTop, kAddRegionInput);
    // UseLabelRegions and RegionLines are the only members of this page visited with the plain
    // macro.
    CORVID_FIELD(UseLabelRegions);
    CORVID_FIELD(RegionLines);
}

template <class F>
void VisitFields(LabelTextSettings& s, F&& field) {
    // Thirty-four members, all through the plain macro. None of this page's fields is an Add
    // input.
    CORVID_FIELD(FontBold);
    CORVID_FIELD(FontColor);
    CORVID_FIELD(Font);
    CORVID_FIELD(FontAlign);
    CORVID_FIELD(AutoLineBreak);
    CORVID_FIELD(BottomBorder);
    CORVID_FIELD(FontHeight);
    CORVID_FIELD(FontItalic);
    CORVID_FIELD(FontShadow);
    CORVID_FIELD(FontShadowColor);
    CORVID_FIELD(FontShadowX);
    CORVID_FIELD(FontShadowY);
    CORVID_FIELD(FontSmoothing);
    CORVID_FIELD(FontUnderline);
    CORVID_FIELD(LeftBorder);
    CORVID_FIELD(RightBorder);
    CORVID_FIELD(Scroll);
    CORVID_FIELD(ScrollInterval);
    CORVID_FIELD(ScrollPad);
    CORVID_FIELD(ScrollSpeed);
    CORVID_FIELD(Text);
    CORVID_FIELD(Tooltip);
    CORVID_FIELD(TooltipMaxWidth);
    CORVID_FIELD(TopBorder);
    CORVID_FIELD(UpdateAlways);
    CORVID_FIELD(UpdateIntervall);
    CORVID_FIELD(UseFahrenheit);
    CORVID_FIELD(FontVertAlign);
    CORVID_FIELD(BalloonToolTip);
    CORVID_FIELD(NewLineSpace);
    CORVID_FIELD(NoEscapeSequence);
    CORVID_FIELD(HrefHoverPost);
    CORVID_FIELD(HrefHoverPre);
    CORVID_FIELD(NoTextSplit);
}

template <class F>
void VisitFields(ShortcutsSettings& s, F&& field) {
    // Fourteen inputs come before the list and two sound inputs after it. All sixteen,
    // HookShortcut among them, carry kAddShortcutInput.
    CORVID_FIELD_NO_LINE(ShortcutLeftAction, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutMiddleAction, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutRightAction, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutCaption, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutHoverImage, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutNormalImage, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutPressedImage, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutXRelative, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutYRelative, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutX, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutY, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutFlags, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutGroup, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(HookShortcut, kAddShortcutInput);
    // UseShortcut2, AddedShortcuts and ShortcutConfigFile are this page's plain fields. The list
    // sits among the inputs, placed by the struct's order rather than by grouping.
    CORVID_FIELD(UseShortcut2);
    CORVID_FIELD(AddedShortcuts);
    CORVID_FIELD_NO_LINE(ShortcutHoverSound, kAddShortcutInput);
    CORVID_FIELD_NO_LINE(ShortcutPressedSound, kAddShortcutInput);
    CORVID_FIELD(ShortcutConfigFile);
}
