#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/FormSettings.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

// What the tests of the reader's parts share: a form's whole text, a file of labels whose names
// start alike, a form with many switches set, a folder for files.

inline std::string Text(const FormSettings& form) {
    return AssembleLabelText(form) + AssembleTaskbarText(form);
}

// Three labels (Clock named by its "*Label" line; ClockHover, ghosted, only by its keys and with
// Clock's name at its start, so that its ClockHoverImage line could be Clock's HoverImage; Date
// with the desktop module's lines), a taskbar, keys of the taskbar without a name and of the
// desktop module that are no label's, comments, LF and CR LF, a lone CR and bytes that are not
// UTF-8.
struct Sample {
    FormSettings clock, big, date;
    std::string before, clockText, middle, bigText, dateText, after;
    std::string Whole() const { return before + clockText + middle + bigText + dateText + after; }
};

inline std::string WithLf(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

inline Sample MakeSample() {
    Sample s;
    s.clock.labelMain.LabelName = "Clock";
    s.clock.labelMain.X = "10";
    s.clock.labelText.Text = "[time]";
    s.clock.taskMain.TaskbarName = "Bar";
    s.clock.taskMain.X = "4";
    s.big.labelMain.LabelName = "ClockHover";
    s.big.labelMain.Ghosted = 1;
    s.big.labelMain.X = "20";
    s.big.labelMain.Image = "big.bmp";
    s.big.labelText.FontHeight = "40";
    s.date.ModuleType = "TesselLight+Plinth";
    s.date.labelMain.LabelName = "Date";
    s.date.desktop.SetDesktop = 1;
    s.date.desktop.X = "3";
    s.before = "; my settings\n*Theme \xFF\xFE old\r\nWallpaper \"a\rb\"\n";
    s.clockText = Text(s.clock);
    s.middle = "; ---- my own section ----\nSomeModuleOption 5\nDocklineX 0\n";
    s.bigText = WithLf(AssembleLabelText(s.big));
    s.dateText = AssembleLabelText(s.date);
    s.after = "PlinthWallpaperX 3\n; end";
    return s;
}

// Many switches at once, as a user leaves them: solid colours with a hover look, click actions
// on double clicks, hooks and regions, the desktop's lines and taskbar states. Under the desktop
// module with a named taskbar; else under the label module with shortcuts and a taskbar without
// a name, whose remove lines go to the desktop module.
inline FormSettings FullForm(bool desktopModule) {
    FormSettings form;
    form.labelMain.LabelName = "Clock";
    form.labelMain.UseSolidColors = 1;
    form.labelMain.SolidBackground = "000000";
    form.labelMain.SolidHover = 1;
    form.labelMain.SolidHoverBackground = "FF0000";
    form.labelMain.SolidBevelSize = std::string(kOmittedSolidBevelSize);
    form.labelMain.Moveable = 1;
    form.labelMain.SnapLabel = 1;
    form.labelText.Text = "[time(\"HH:mm\")]";
    form.labelText.FontShadow = 1;
    form.labelText.FontSmoothing = 0;
    form.labelText.HrefHoverPre = "<u>";
    form.labelEvents.OnDropAction = "delete files";
    form.labelEvents.LeftSingleClick = 0;
    form.labelEvents.OnLeftDoubleClick = "!about";
    form.labelHook.HookVTray = 1;
    AddLabelHookLine(form.labelHook, "Clock");
    form.labelRegions.UseLabelRegions = 1;
    AddRegionLine(form.labelRegions, RegionButton::Middle, "Clock");
    form.desktop.SetDesktop = 1;
    form.desktop.FontShadow = 1;
    form.desktop.AutoCreate = 0;
    form.desktop.OnLeftDoubleClick = 0;
    form.taskMain.ButtonDirection = std::string(kOmittedButtonDirection);
    form.taskMain.AutoLines = 1;
    form.taskButton.UseOneImage = 0;
    form.taskButton.UseActiveButton = 1;
    form.taskButton.UseHoverButton = 1;
    form.taskButton.Sets[ActiveState].ButtonImage = "active.bmp";
    form.taskButton.Sets[HoverState].ButtonUseSolidColors = 1;
    form.taskFont.UseOneFont = 0;
    form.taskFont.UseMinimizedFont = 1;
    form.taskFont.Sets[MinimizedState].FontShadow = 1;
    form.taskIcon.UseOneIcon = 0;
    form.taskIcon.UseFlashingIcon = 1;
    form.taskEvents.OnAdd = "!play add.wav";
    form.ModuleType = desktopModule ? "TesselLight+Plinth" : "Tessel";
    form.desktop.SetDesktopOptional = desktopModule ? 0 : 1;
    form.taskMain.TaskbarName = desktopModule ? "Bar" : "";
    AddTaskbarRemoveLine(form.taskMain);
    if (!desktopModule) {
        form.shortcuts.UseShortcut2 = 1;
        form.shortcuts.ShortcutConfigFile = "shortcuts.rc";
        form.shortcuts.ShortcutCaption = "Mail";
        AddShortcut(form.shortcuts, "Clock");
        form.shortcuts.HookShortcut = 1;
        AddShortcut(form.shortcuts, "Clock");
        form.shortcuts.ShortcutCaption = "";
        form.shortcuts.HookShortcut = 0;
    }
    return form;
}

// A file of its own for each test, removed afterwards.
class ConfigReadFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("corvid_import_") + info->name() + "_" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
};
