#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Text page: the label's text, font, scrolling, tooltip and shadow. Members follow the page's
// data exchange order; check boxes are 0/1.
struct LabelTextSettings {
    int FontBold = 0;
    std::string FontColor = "000000";
    std::string Font = "Arial";
    std::string FontAlign = "center";
    int AutoLineBreak = 0;
    std::string BottomBorder = "0";
    std::string FontHeight = "15";
    int FontItalic = 0;
    int FontShadow = 0;
    std::string FontShadowColor = "808080";
    std::string FontShadowX = "1";
    std::string FontShadowY = "1";
    int FontSmoothing = 1;
    int FontUnderline = 0;
    std::string LeftBorder = "0";
    std::string RightBorder = "0";
    std::string Scroll;
    std::string ScrollInterval = "100";
    std::string ScrollPad = "10";
    std::string ScrollSpeed = "1";
    std::string Text;
    std::string Tooltip;
    std::string TooltipMaxWidth = "300";
    std::string TopBorder = "0";
    int UpdateAlways = 0;
    std::string UpdateIntervall = "1000";  // the key is spelled with a double l
    int UseFahrenheit = 0;
    std::string FontVertAlign = "center";
    int BalloonToolTip = 0;
    std::string NewLineSpace;
    int NoEscapeSequence = 0;
    std::string HrefHoverPost;
    std::string HrefHoverPre;
    int NoTextSplit = 0;
};

// "; ----------------Label Text Settings----------------" and its lines, under the Main Settings
// page's label name. A ghosted label gets no tooltip lines.
void AppendLabelTextSection(SettingText& out, const LabelTextSettings& s,
                            const LabelMainSettings& main);
