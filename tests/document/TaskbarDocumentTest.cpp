/*
 * Checks how the taskbar text is built from the form pages: the key prefix, when state names are
 * left empty, the order of the sections and when they appear, how each state section follows its
 * own page's one-for-all box, and the closing remove section. Each test builds a fresh Pages,
 * changes some fields and compares the assembled text.
 */
#include <gtest/gtest.h>

#include "document/TaskbarDocument.h"

namespace {

// Lets a test change page fields and rebuild the text from the same object.
struct Pages : FormSettings {
    std::string Build() const { return AssembleTaskbarText(*this); }
};

// A default-constructed TaskbarName gives the prefix "Dockline".
TEST(TaskbarDocumentTest, PrefixIsTheTaskbarNameOrDockline) {
    TaskMainSettings main;
    EXPECT_EQ(TaskbarPrefix(main), "Dockline");
    main.TaskbarName = "Bottom";
    EXPECT_EQ(TaskbarPrefix(main), "Bottom");
}

TEST(TaskbarDocumentTest, StateNamesAreEmptyOnlyWhenOneSetServesAllButtons) {
    const StateNames four = {"Normal", "Active", "Minimized", "Flashing"};
    // Only the value 1 yields StateNames(4) instead of the given names; 0 and 2 return the names
    // unchanged.
    EXPECT_EQ(ChooseStateNames(1, four), StateNames(4));
    EXPECT_EQ(ChooseStateNames(0, four), four);
    EXPECT_EQ(ChooseStateNames(2, four), four);  // only the value 1 counts as checked
}

TEST(TaskbarDocumentTest, TextOpensWithTheSettingsSectionUnderTheTaskbarPrefix) {
    Pages p;
    EXPECT_TRUE(p.Build().starts_with(
        "; --------------Taskbar Settings--------------\r\n"
        "DocklineShowTooltip\r\nDocklineX 0\r\nDocklineY 0\r\nDocklineHeight 32\r\n"
        "DocklineWidth $resolutionx$\r\nDocklineImage \r\nDocklineButtonDirection .right\r\n"
        "DocklineShowIcon\r\nDocklineShowText\r\n"
        "; --------------Taskbar Image Settings--------------\r\n"));

    // With a name set, a "*Dockline Bottom" line follows the header and the keys take the name as
    // their prefix.
    p.taskMain.TaskbarName = "Bottom";
    const std::string named = p.Build();
    EXPECT_TRUE(
        named.starts_with("; --------------Taskbar Settings--------------\r\n"
                          "*Dockline Bottom\r\n"
                          "BottomShowTooltip\r\n"));
    // The "*Dockline" line starts with '*', so after a line break no line may start with
    // "Dockline".
    EXPECT_EQ(named.find("\r\nDockline"), std::string::npos);
}

TEST(TaskbarDocumentTest, IconAndFontSectionsFollowShowIconAndShowText) {
    Pages p;
    const std::string text = p.Build();
    const auto at = [&](const char* title) { return text.find(title); };
    EXPECT_LT(at("Taskbar Settings"), at("Taskbar Image Settings"));
    EXPECT_LT(at("Taskbar Image Settings"), at("Taskbar Icon Settings"));
    EXPECT_LT(at("Taskbar Icon Settings"), at("Taskbar Font Settings"));
    EXPECT_LT(at("Taskbar Font Settings"), at("Taskbar Event Settings"));
    EXPECT_LT(at("Taskbar Event Settings"), at("Taskbar Remove Settings"));

    // With both set to 0, the icon and font sections are left out altogether.
    p.taskMain.ShowIcon = 0;
    p.taskMain.ShowText = 0;
    const std::string bare = p.Build();
    EXPECT_EQ(bare.find("Icon Settings"), std::string::npos);
    EXPECT_EQ(bare.find("Font Settings"), std::string::npos);
}

// Each of the Image, Icon and Font sections takes the state names of its own page.
TEST(TaskbarDocumentTest, StateSectionsFollowTheirOwnPagesOneForAllBox) {
    // Cuts the text from the Image header up to the Event header, which covers the Image, Icon and
    // Font sections.
    const auto middle = [](const Pages& p) {
        const std::string text = p.Build();
        const auto from = text.find("; --------------Taskbar Image Settings");
        return text.substr(from, text.find("; --------------Taskbar Event") - from);
    };
    Pages p;
    // The Normal set's font height appears as "DocklineFontHeight 12" while one font serves all
    // states, and as "DocklineNormalFontHeight 12" once fonts go by state.
    p.taskFont.Sets[NormalState].FontHeight = "12";
    p.taskButton.UseOneImage = 0;
    p.taskButton.UseNormalButton = 1;
    EXPECT_EQ(
        middle(p),
        "; --------------Taskbar Image Settings--------------\r\nDocklineNormalButtonImage \r\n"
        "; --------------Taskbar Icon Settings--------------\r\n"
        "DocklineIconX 0\r\nDocklineIconY 0\r\n"
        "; --------------Taskbar Font Settings--------------\r\nDocklineFontHeight 12\r\n");

    // Reverses the first setup: the image goes back to one set, while icon and font go by state.
    p.taskButton.UseOneImage = 1;
    p.taskIcon.UseOneIcon = 0;
    p.taskIcon.UseNormalIcon = 1;
    p.taskFont.UseOneFont = 0;
    p.taskFont.UseNormalFont = 1;
    EXPECT_EQ(middle(p),
              "; --------------Taskbar Image Settings--------------\r\nDocklineButtonImage \r\n"
              "; --------------Taskbar Icon Settings--------------\r\n"
              "DocklineNormalIconX 0\r\nDocklineNormalIconY 0\r\n"
              "; --------------Taskbar Font Settings--------------\r\n"
              "DocklineNormalFontHeight 12\r\n");
}

// One CRLF always follows RemoveLines. An empty value gives "\r\n" after the header, "Dockline
// .none .none\r\n" gives a blank line at the end, and text typed without a line end gets exactly
// one.
TEST(TaskbarDocumentTest, RemoveSectionEndsTheTextWithItsLinesAndOneLineEnd) {
    Pages p;
    EXPECT_TRUE(
        p.Build().ends_with("; --------------Taskbar Remove Settings--------------\r\n\r\n"));
    p.taskMain.RemoveLines = "Dockline .none .none\r\n";
    EXPECT_TRUE(p.Build().ends_with(
        "; --------------Taskbar Remove Settings--------------\r\nDockline .none .none\r\n\r\n"));
    p.taskMain.RemoveLines = "typed by hand";
    EXPECT_TRUE(p.Build().ends_with("--------------\r\ntyped by hand\r\n"));
}

}  // namespace
