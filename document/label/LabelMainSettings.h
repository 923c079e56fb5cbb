#pragma once

#include <string>
#include <string_view>

#include "document/SettingText.h"

// Main Settings page: name, place, look and the switches that steer the rest of the label text.
// Members follow the page's data exchange order; check boxes are 0/1.
struct LabelMainSettings {
    int AlwaysOnTop = 0;
    std::string AlphaTransparency = "255";
    int AlphaMap = 0;
    int AlphaFade = 0;
    std::string AddToGroup;
    std::string AutoHeightMode;
    std::string AutoMaxHeight;
    std::string AutoMaxWidth;
    std::string AutoWidthMode;
    std::string Cursor;
    int FocusOnEnter = 0;
    int Ghosted = 0;
    std::string Height;
    std::string HoverImage;
    std::string HueColor;
    std::string HueIntensity = "255";
    std::string Image;
    std::string ImageBottomEdge = "0";
    std::string ImageLeftEdge = "0";
    std::string ImageMode = "stretch";
    std::string ImageRightEdge = "0";
    std::string ImageTopEdge = "0";
    std::string LabelName = "Label";
    int Moveable = 0;
    std::string MoveButton = "left";
    std::string MoveModifierKey = "ctrl";
    std::string PressedImage;
    std::string SaturationIntensity = "255";
    int StartHidden = 0;
    std::string TransparencyMode = "true";
    int UseTextEdit = 0;
    std::string Width;
    std::string X;
    std::string Y;
    std::string BorderMethodHover = ".none";
    std::string BorderMethodNormal = ".none";
    std::string BorderMethodPressed = ".none";
    std::string SolidDarkBorder;
    std::string SolidLightBorder;
    std::string SolidBackground;
    std::string SolidBevelSize = "0";
    int UseSolidColors = 0;
    int SolidHover = 0;
    int SolidNormal = 1;
    int SolidPressed = 0;
    std::string SolidHoverBackground;
    std::string SolidPressedBackground;
    std::string SolidHoverLightBorder;
    std::string SolidPressedLightBorder;
    std::string SolidHoverDarkBorder;
    std::string SolidPressedDarkBorder;
    int SnapLabel = 0;
    std::string SnapDistance = "0";
    std::string SnapTarget = "Desktop";
    int DropShadow = 0;
    std::string OverblendStyle = "none";
};

struct LabelHookSettings;

// The SolidBevelSize line is left out only at 1, not at the page's default 0, so an untouched page
// writes its 0; a file without the line means 1.
inline constexpr std::string_view kOmittedSolidBevelSize = "1";

// "; ----------------Label Main Settings----------------" and its lines.
void AppendLabelMainSection(SettingText& out, const LabelMainSettings& s,
                            const LabelHookSettings& hook);
