#pragma once

#include <string>

#include "document/SettingText.h"

// Desktop page: desktop-icon settings, written under the desktop prefix ("TesselDesktop" when the
// label module emulates the desktop, "Plinth" for the desktop module). Members follow the page's
// data exchange order; check boxes are 0/1.
struct DesktopSettings {
    std::string ConfigFile = "$themedir$desktop.rc";
    std::string TextPosition = "bottom";
    std::string AlphaTransparency = "255";
    int AutoCreate = 1;
    std::string Cursor;
    std::string Direction = "right";
    std::string Font = "Arial";
    int FontBold = 0;
    std::string FontColor = "000000";
    std::string FontHeight = "15";
    std::string FontShadowX = "1";
    std::string FontShadowY = "1";
    int FontUnderline = 0;
    std::string ItemHeight = "75";
    std::string HueIntensity = "255";
    std::string IconSize = "32";
    int RememberPosition = 1;
    std::string SaturationIntensity = "255";
    int FontItalic = 0;
    std::string FontShadowColor = "808080";
    int StartHidden = 0;
    std::string TextBackground = "FF00FF";
    std::string TextSpacing = "5";
    int FontShadow = 0;
    std::string ItemWidth = "100";
    std::string WrapCount;
    std::string WrapDirection = "down";
    std::string X = "5";
    std::string XSpacing = "5";
    std::string Y = "5";
    std::string YSpacing = "5";
    std::string HueColor;
    std::string TextBorderDark = "FF00FF";
    std::string TextBorderLight = "FF00FF";
    int SetDesktop = 0;
    int EasyFocus = 0;
    std::string OnLeftClick = ".move";
    int OnLeftDoubleClick = 1;
    std::string OnMiddleClick = ".none";
    int OnMiddleDoubleClick = 0;
    int Moveable = 1;
    std::string OnRightClick = ".context";
    int OnRightDoubleClick = 0;
    int NoMyDocuments = 0;
    int NoNetwork = 0;
    int NoTrashcan = 0;
    int NoWorkspace = 0;

    // Not a control: 1 while "Set Desktop" switches the page on and off, 0 while the page is
    // always on. Only the main window changes it, by module type.
    int SetDesktopOptional = 1;
};

// "; ----------------Desktop Settings----------------" and its lines, every key after the desktop
// prefix.
void AppendDesktopSection(SettingText& out, const DesktopSettings& s,
                          std::string_view desktopPrefix);
