/*
 * Drives the label hook page of the main window through its numbered controls and checks both what
 * the page shows and the text the window builds from it. Each test starts from the fixture's
 * window. At finds a page control by its number, ClickOn clicks it, and Hooked reads the hook-line
 * list in box 1122. Each line added with an Add button is prefixed with the label name current at
 * that click, and the list goes into the header block of the built text. Ticking the
 * hook-into-other-label check box also switches controls on the main settings page.
 */
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "pages/label/CLabelHookPage.h"
#include "tests/pages/label/LabelPagesFixture.h"

namespace {

class LabelHookPageTest : public LabelPagesFixture {
  protected:
    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    void ClickOn(int id) { gui::Click(At(id)); }
    QString Hooked() { return At<QPlainTextEdit>(1122)->toPlainText(); }

    // Both pages are fetched from the fixture's window when the test object is made, so main is
    // the same page whose controls check box 1093 switches.
    CLabelHookPage* page = window.Page<CLabelHookPage>();
    CLabelMainPage* main = window.Page<CLabelMainPage>();
};

TEST_F(LabelHookPageTest, DeclaresEveryControlWithItsCaptionAndDefault) {
    EXPECT_EQ(page->objectName(), "CLabelHookPage");
    // The nine module check boxes, each expected with its caption and cleared at start.
    const std::pair<int, const char*> checks[] = {
        {1099, "Hook ClockWork Into This Label"},
        {1098, "Hook LSXCommand Into This Label"},
        {1101, "Hook Rainmeter Into This Label"},
        {1095, "Hook Taskbar Into This Label"},
        {1096, "Hook Tasks Into This Label"},
        {1097, "Hook VTray Into This Label"},
        {1100, "Hook Quillon Into This Label"},
        {1126, "Hook RabitVWM Into This Label"},
        {1093, "Hook This Label Into LSBox Or Other Label"}};
    for (const auto& [id, caption] : checks) {
        ASSERT_NE(At<QCheckBox>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QCheckBox>(id)->text()), caption);
        EXPECT_FALSE(At<QCheckBox>(id)->isChecked());
    }
    struct EditCase {
        int id;
        const char* caption;
        const char* shown;
        bool centred;
    };
    // Offset, Flags, Slidermode and Options open with the values an untouched slider line writes,
    // and only these four are centred. 1110 and 1111 have no caption; they are the boxes the
    // Choose Background and Choose Handle buttons fill.
    const EditCase edits[] = {
        {1115, "Enter Labelname To Hook", "", false},
        {1103, "Caption", "", false},
        {1104, "X", "", false},
        {1105, "Y", "", false},
        {1106, "Offset", "1", true},
        {1107, "Flags", "0I", true},
        {1108, "Slidermode", "WINAMP", true},
        {1109, "Options", "0", true},
        {1110, "", "", false},
        {1111, "", "", false},
    };
    for (const EditCase& e : edits) {
        SCOPED_TRACE(e.id);
        auto* edit = At<QLineEdit>(e.id);
        ASSERT_NE(edit, nullptr);
        // A box without a caption takes its name from beside it (tests/app/WindowLayoutTest).
        if (*e.caption) EXPECT_EQ(edit->accessibleName(), e.caption);
        EXPECT_EQ(edit->text(), e.shown);
        EXPECT_EQ(edit->alignment().testFlag(Qt::AlignHCenter), e.centred);
    }
    ASSERT_NE(At<QPlainTextEdit>(1122), nullptr);
    EXPECT_EQ(Hooked(), "");
    const std::pair<int, const char*> buttons[] = {{1112, "Choose Background"},
                                                   {1113, "Choose Handle"},
                                                   {1102, "Add LSSlider To Use"},
                                                   {1114, "Add Label To Use"}};
    for (const auto& [id, caption] : buttons) {
        ASSERT_NE(At<QPushButton>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QPushButton>(id)->text()), caption);
    }
    EXPECT_EQ(Groups(page),
              QStringList({"Hook Other Modules Into This Label",
                           "Hook Another Label Into This Label", "Hook LSSlider Into This Label"}));
    EXPECT_TRUE(Texts(page).contains("Hooked Labels"));
    // Every control named by a number must start enabled; children whose object name is empty or
    // starts with a letter are skipped.
    for (QWidget* control : page->findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && control->objectName()[0].isDigit())
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(LabelHookPageTest, AddButtonsAppendHookLinesWithTheCurrentLabelName) {
    TypeLabelName("clock");
    Show<CLabelHookPage>();
    ClickOn(1102);
    // With nothing typed, the slider line holds Caption, X, Y, Offset, background and handle in
    // quotes, then Flags after #, Slidermode in brackets, and Options.
    EXPECT_EQ(Hooked(),
              "*clockModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\n");

    gui::Retype(At(1103), "Vol");
    gui::Retype(At(1104), "4");
    gui::Retype(At(1105), "8");
    gui::Retype(At(1108), "MASTER");
    gui::Retype(At(1115), "volume");
    ClickOn(1102);
    ClickOn(1114);
    ClickOn(1114);
    const QString expected =
        "*clockModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"\" \"\" #0I [WINAMP] 0\n"
        "*clockModuleHook !SliderHook \"Vol\" \"4\" \"8\" \"1\" \"\" \"\" #0I [MASTER] 0\n"
        "*clockModuleHook !LabelLsBoxHook volume\n"
        "*clockModuleHook !LabelLsBoxHook volume\n";
    EXPECT_EQ(Hooked(), expected);
    EXPECT_EQ(At<QLineEdit>(1115)->text(), "volume");  // the fields stay for the next line

    // The list goes into the header block unchanged, followed by one empty line.
    std::string lines = expected.toStdString();
    // Converts the expected lines to CRLF. After each replacement, at moves two places past the
    // inserted pair, so with a\nb\n the newlines are found at 1 and then at 4. A step of one would
    // meet the same newline again and never end.
    for (size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 2)
        lines.replace(at, 1, "\r\n");
    // The built text starts with an empty line and the ;Modules Hook heading, then the hook lines,
    // then a blank line, and only then the *Label line.
    EXPECT_TRUE(Text().starts_with("\r\n;Modules Hook\r\n" + lines + "\r\n*Label clock\r\n"));

    // A line typed by hand without Return keeps a line of its own.
    gui::Retype(At(1122), "*clockModuleHook !vTrayHook");
    ClickOn(1114);
    EXPECT_EQ(Hooked(), "*clockModuleHook !vTrayHook\n*clockModuleHook !LabelLsBoxHook volume\n");

    // A later name change does not rewrite lines already added.
    TypeLabelName("date");
    Show<CLabelHookPage>();
    ClickOn(1114);
    EXPECT_TRUE(
        Hooked().endsWith("!LabelLsBoxHook volume\n*dateModuleHook !LabelLsBoxHook volume\n"));
}

TEST_F(LabelHookPageTest, ModuleCheckBoxesWriteTheirHooksInTheHeaderBlock) {
    TypeLabelName("clock");
    Show<CLabelHookPage>();
    Toggle(At(1100));  // Quillon
    Toggle(At(1096));  // Tasks
    // The expected header lists the Tasks hook before the Quillon hook even though Quillon was
    // ticked first, so the order does not follow the clicks.
    EXPECT_TRUE(
        Text().starts_with("\r\n;Modules Hook\r\n*clockModuleHook !TasksBoxHook\r\n"
                           "*clockModuleHook !QuillonLsBoxHook\r\n\r\n*Label clock\r\n"));
}

TEST_F(LabelHookPageTest, HookingIntoAnotherLabelSwitchesMainSettingsControls) {
    const std::vector<int> taken = {1038, 1042, 1049, 1050, 1051};
    Show<CLabelMainPage>();
    Toggle(gui::Control(main, 1038));  // Alpha Fade
    gui::Retype(gui::Control(main, 1042), "200");
    Show<CLabelHookPage>();
    // Ticking 1093 sets HookIntoOther at once and turns off Alpha Fade, Alpha Transparency,
    // Moveable and both move lists on the main page. The built text then loses the *Label line and
    // both alpha settings.
    Toggle(At(1093));
    EXPECT_EQ(page->fields.HookIntoOther, 1);
    EXPECT_EQ(NotEnabled(main, taken, false), std::vector<int>());
    const std::string text = Text();
    EXPECT_EQ(text.find("*Label "), std::string::npos);
    EXPECT_EQ(text.find("AlphaTransparency"), std::string::npos);
    EXPECT_EQ(text.find("AlphaFade"), std::string::npos);

    Toggle(At(1093));  // not moveable: the move lists stay off
    EXPECT_EQ(NotEnabled(main, {1038, 1042, 1049}, true), std::vector<int>());
    EXPECT_EQ(NotEnabled(main, {1050, 1051, 1160}, false), std::vector<int>());
    // The *Label line returns, and the 200 typed before hooking is written again.
    EXPECT_TRUE(Has("\r\n*Label Label\r\n"));
    EXPECT_TRUE(Has("LabelAlphaTransparency \"200\"\r\n"));

    Show<CLabelMainPage>();
    Toggle(gui::Control(main, 1049));  // Moveable
    Show<CLabelHookPage>();
    Toggle(At(1093));
    EXPECT_EQ(NotEnabled(main, taken, false), std::vector<int>());
    // While hooked, LabelMoveable is not written even though Moveable is ticked.
    EXPECT_FALSE(Has("LabelMoveable "));
    Toggle(At(1093));  // a moveable label gets its move lists and Snap Label back
    EXPECT_EQ(NotEnabled(main, {1038, 1042, 1049, 1050, 1051, 1160}, true), std::vector<int>());
    EXPECT_TRUE(Has("LabelMoveable \r\n"));
    EXPECT_TRUE(At<QCheckBox>(1093)->isEnabled());
}

TEST_F(LabelHookPageTest, ImageButtonsTakeTheNameWithoutTheFolder) {
    Show<CLabelHookPage>();
    // Each row gives a button, the box it fills, the file picked and the settings field that must
    // get the bare name.
    ExpectImageButtons<LabelHookSettings>(
        page, page->fields,
        {
            {1112, 1110, "slider-bg.bmp", &LabelHookSettings::SliderBackground},
            {1113, 1111, "knob.png", &LabelHookSettings::SliderHandle},
        });
    ClickOn(1102);
    // The two picked names become the fifth and sixth quoted values of the slider line.
    EXPECT_EQ(
        Hooked(),
        "*LabelModuleHook !SliderHook \"\" \"\" \"\" \"1\" \"slider-bg.bmp\" \"knob.png\" #0I "
        "[WINAMP] 0\n");
}

}  // namespace
