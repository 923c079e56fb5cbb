/*
 * Drives the Desktop Settings page inside a shown main window with real clicks and typing, then
 * checks control kinds, captions, enabled states and the text that BuildLabelText produces. Before
 * each test the fixture shows the window and selects the page's tab, so clicks reach visible
 * widgets. The helpers combine: Controls lists the page's ids minus Set Desktop, Without strips
 * groups such as the shadow or Tessel-only ids, and Wrong returns the ids whose enabled state
 * differs, so an empty vector means every control matched. Section cuts the Desktop Settings block
 * out of the label text, so each test compares only that part.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include "app/CConfigToolDlg.h"
#include "pages/PageKeys.h"
#include "pages/label/CDesktopPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

// Id of the "Set Desktop" check box, which the tests expect to switch the rest of the page on and
// off; Controls leaves it out so its own state is checked separately.
constexpr int kSetDesktop = 1124;
// The font shadow controls (the colour box beside the button, Shadow X, Shadow Y and the shadow
// colour button), which the tests expect to stay off until "Use Font Shadow" (1092) is checked,
// even while the page is on.
const std::vector<int> kShadow = {1020, 1093, 1022, 1021};
// Alpha transparency, cursor box, cursor button and Remember Position, which the module tests
// expect to stay disabled under every non-Tessel type, even when the rest of the page is on.
const std::vector<int> kTesselOnly = {1012, 1083, 1002, 1080};
// The heading that opens the section, CR LF included; Section searches for it, and tests measure
// key prefixes from its end.
const std::string kComment = "; ----------------Desktop Settings----------------\r\n";

// The page as it sits in the main window, shown on its tab.
class DesktopPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        window.LabelTabs()->SelectTab(TabOf<CDesktopPage>());
    }

    // Finds a control of this page by its id, typed as T, with QWidget as the default.
    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    // A user's click on a check box's indicator (the box may be wider than its caption).
    void Toggle(int id) {
        auto* box = At<QAbstractButton>(id);
        // A fatal assertion here only returns from Toggle, so the calling test goes on and a
        // missing id shows up as this failure followed by the later ones.
        ASSERT_NE(box, nullptr) << id;
        QStyleOptionButton option;
        option.initFrom(box);
        // The indicator rectangle comes from the box's own style, so the click point follows
        // whatever style the test runs under.
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }
    void ChooseModule(const char* type) {
        // Picks the module type in the window's combo box 1262 by keyboard; the tests expect this
        // to change Set Desktop, SetDesktopOptional, the enabled states and the key prefix of the
        // section.
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), type);
    }
    // Every control of the page but "Set Desktop".
    std::vector<int> Controls() {
        std::vector<int> ids;
        for (int id : page->ControlIds())
            if (id != kSetDesktop) ids.push_back(id);
        return ids;
    }
    // Returns a copy of ids without any id found in out, order kept; ids is taken by value so
    // calls can nest, as in Without(Without(...)).
    std::vector<int> Without(std::vector<int> ids, const std::vector<int>& out) {
        std::erase_if(ids, [&](int id) { return std::ranges::find(out, id) != out.end(); });
        return ids;
    }
    // The ids whose enabled state is not the expected one.
    std::vector<int> Wrong(const std::vector<int>& ids, bool enabled) {
        // An empty result means all matched, so tests compare against an empty vector and a
        // failure prints exactly the offending ids.
        std::vector<int> wrong;
        for (int id : ids)
            if (At(id)->isEnabled() != enabled) wrong.push_back(id);
        return wrong;
    }
    // The Desktop Settings section of the label text, or "" when there is none.
    std::string Section() {
        const std::string text = window.BuildLabelText(false);
        const auto begin = text.find(kComment);
        if (begin == std::string::npos) return {};
        // The section runs up to the first blank line; the "+ 2" keeps the last line's CR LF.
        // Example: heading at 10 and "\r\n\r\n" at 60 gives substr(10, 52), the text through index
        // 61.
        return text.substr(begin, text.find("\r\n\r\n", begin) - begin + 2);
    }

    CConfigToolDlg window;
    // Initialised after window because members are built in declaration order, so the lookup runs
    // on a constructed window; declaring it above window would read an unbuilt object.
    CDesktopPage* page = window.Page<CDesktopPage>();
};

TEST_F(DesktopPageTest, EveryControlWithItsKindCaptionAndStyle) {
    EXPECT_EQ(page->objectName(), "CDesktopPage");
    const std::pair<int, const char*> checks[] = {
        {1076, "TesselDesktopAutoCreate"},
        {1089, "Font Bold"},
        {1091, "Font Underline"},
        {1080, "Remember Position"},
        {1090, "Font Italic"},
        {1081, "Desktop Start Hidden"},
        {1092, "Use Font Shadow"},
        {1124, "Set Desktop"},
        {1171, "Easy Focus (Focus On Hover)"},
        {1177, "Left Double Click Open"},
        {1180, "Middle Double Click Open"},
        {1175, "Moveable"},
        {1179, "Right Double Click Open"},
        {1361, "Disable \"My Documents\" Icon"},
        {1360, "Disable Network Icon"},
        {1362, "Disable Trashcan Icon"},
        {1359, "Disable Workspace Icon"},
    };
    for (const auto& [id, caption] : checks) {
        ASSERT_NE(At<QCheckBox>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QCheckBox>(id)->text()), caption);
    }
    std::vector<int> checked;
    for (const auto& [id, caption] : checks)
        if (At<QCheckBox>(id)->isChecked()) checked.push_back(id);
    // Only these four boxes start checked; the order follows the checks table, not the ids.
    EXPECT_EQ(checked, std::vector<int>({1076, 1080, 1177, 1175}));

    const std::pair<int, const char*> buttons[] = {
        {1016, "Choose Hue Color"}, {1014, "Choose Color"},       {1024, "Choose Color"},
        {1026, "Choose Color"},     {1021, "Font Shadow Color"},  {1087, "Choose Font"},
        {1019, "Choose Color"},     {1084, "Search Config File"}, {1002, "Search Cursor"},
    };
    for (const auto& [id, caption] : buttons) {
        ASSERT_NE(At<QPushButton>(id), nullptr) << id;
        EXPECT_EQ(ShownText(At<QPushButton>(id)->text()), caption);
    }

    struct Edit {
        int id;
        const char* caption;  // "" for the boxes beside a button
        QString shown;
        int maxLength;  // 0: none
        bool centred;
    };
    const Edit edits[] = {
        {1077, "Config File", "$themedir$desktop.rc", 0, false},
        {1012, "Desktop Alpha Transparency", "255", 3, true},
        {1083, "Desktop Cursor", "", 0, false},
        {1088, "", "Arial", 0, false},
        {1018, "Font Color", "000000", 6, true},
        {1017, "Font Height", "15", 0, true},
        {1093, "Font Shadow X", "1", 1, true},
        {1022, "Font Shadow Y", "1", 1, true},
        {1005, "Item Height", "75", 0, false},
        {1010, "Desktop Hue Intensity", "255", 3, true},
        {1085, "Desktop Icon Size", "32", 2, true},
        {1009, "Desktop Saturation Intensity", "255", 3, true},
        {1020, "", "808080", 6, true},
        {1013, "Text Background", "FF00FF", 6, true},
        {1011, "Text Spacing", "5", 2, true},
        {1004, "Item Width", "100", 0, false},
        {1008, "Desktop Wrap Count", "", 0, true},
        {1082, "Desktop X", "5", 0, false},
        {1006, "X Spacing", "5", 2, true},
        {1003, "Desktop Y", "5", 0, false},
        {1007, "Y Spacing", "5", 2, true},
        {1015, "", "", 6, true},
        {1025, "Text Background Border Dark", "FF00FF", 6, true},
        {1023, "Text Background Border Light", "FF00FF", 6, true},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.id);
        auto* edit = At<QLineEdit>(e.id);
        ASSERT_NE(edit, nullptr);
        if (*e.caption) EXPECT_EQ(edit->accessibleName(), e.caption);
        EXPECT_EQ(edit->text(), e.shown);
        // A 0 in the table stands for no limit, which the edit must report as the largest int.
        EXPECT_EQ(edit->maxLength(), e.maxLength ? e.maxLength : std::numeric_limits<int>::max());
        // Only the horizontal centre flag is compared, so vertical alignment bits do not matter.
        EXPECT_EQ(bool(edit->alignment() & Qt::AlignHCenter), e.centred);
    }
    // Keyboard rules: digits only in the two intensities, capitals in the colour boxes.
    Toggle(kSetDesktop);
    gui::Retype(At(1010), "1a2");
    EXPECT_EQ(At<QLineEdit>(1010)->text(), "12");
    // Alpha transparency (1012) has no digit filter, so the letter stays.
    gui::Retype(At(1012), "1a2");
    EXPECT_EQ(At<QLineEdit>(1012)->text(), "1a2");
    // Colour boxes upper-case what is typed: "ab12cd" is shown as "AB12CD".
    gui::Retype(At(1013), "ab12cd");
    EXPECT_EQ(At<QLineEdit>(1013)->text(), "AB12CD");

    const QStringList directions = {"down", "left", "right", "up"};
    const QStringList actions = {".context", ".move", ".none", ".open", ".properties"};
    gui::ExpectDropLists(page,
                         {
                             {1086, "Text Position", {"bottom", "left", "right", "top"}, "bottom"},
                             {1078, "Desktop Direction", directions, "right"},
                             {1079, "Desktop Wrap Direction", directions, "down"},
                             {1172, "Left Button", actions, ".move"},
                             {1174, "Middle Button", actions, ".none"},
                             {1173, "Right Button", actions, ".context"},
                         });

    QStringList groups;
    for (auto* group : page->findChildren<QGroupBox*>()) groups << group->title();
    // The order findChildren returns is not relied on, so the titles are sorted before comparing.
    groups.sort();
    EXPECT_EQ(groups, QStringList({"Font Settings", "Very Special Setting"}));
}

// Walks Set Desktop through on, off and on again, with the shadow box toggled in between, checking
// that the shadow controls follow 1092 only while the page is on.
TEST_F(DesktopPageTest, SetDesktopSwitchesThePageAndLeavesTheShadowToItsBox) {
    EXPECT_EQ(page->fields.SetDesktopOptional, 1);
    EXPECT_TRUE(At(kSetDesktop)->isEnabled());
    // At start every control but Set Desktop is off, and no section is written.
    EXPECT_EQ(Wrong(Controls(), false), std::vector<int>());
    EXPECT_EQ(Section(), "");

    Toggle(kSetDesktop);
    EXPECT_EQ(Wrong(Without(Controls(), kShadow), true), std::vector<int>());
    EXPECT_EQ(Wrong(kShadow, false), std::vector<int>());
    EXPECT_EQ(Section().substr(0, kComment.size()), kComment);

    Toggle(1092);  // Use Font Shadow
    EXPECT_EQ(Wrong(kShadow, true), std::vector<int>());
    // Turning the page off also disables the shadow controls, but the shadow box keeps its check,
    // so turning the page back on brings them back enabled.
    Toggle(kSetDesktop);
    EXPECT_EQ(Wrong(Controls(), false), std::vector<int>());
    EXPECT_EQ(Section(), "");
    Toggle(kSetDesktop);  // on again, with the shadow
    EXPECT_EQ(Wrong(Controls(), true), std::vector<int>());
    Toggle(1092);
    EXPECT_EQ(Wrong(kShadow, false), std::vector<int>());
    EXPECT_EQ(Wrong(Without(Controls(), kShadow), true), std::vector<int>());
}

TEST_F(DesktopPageTest, SetDesktopActionFollowsTheOptionalFlag) {
    // Always on, but not set: nothing changes.
    page->fields.SetDesktopOptional = 0;
    page->SetDesktopAction();
    EXPECT_EQ(Wrong(Controls(), false), std::vector<int>());
    // Any other value: the page is neither read nor switched.
    page->fields.SetDesktopOptional = 2;
    // The box is set with setChecked rather than a click, so only SetDesktopAction can carry its
    // state into the fields and the enabled states.
    At<QCheckBox>(kSetDesktop)->setChecked(true);
    page->SetDesktopAction();
    // SetDesktop stays 0 although the box is checked, which shows that value 2 skips reading the
    // control.
    EXPECT_EQ(page->fields.SetDesktop, 0);
    EXPECT_EQ(Wrong(Controls(), false), std::vector<int>());
    // Always on and set.
    page->fields.SetDesktopOptional = 0;
    page->SetDesktopAction();
    EXPECT_EQ(page->fields.SetDesktop, 1);
    // The shadow box was never checked, so the shadow ids stay off.
    EXPECT_EQ(Wrong(Without(Controls(), kShadow), true), std::vector<int>());
}

TEST_F(DesktopPageTest, ColourAndFontButtonsFillTheirFields) {
    Toggle(kSetDesktop);
    Toggle(1092);
    // Each case pairs a colour button with the edit it fills and the DesktopSettings member
    // expected to hold the picked colour.
    struct Case {
        int button, edit;
        std::string DesktopSettings::*field;
    };
    const Case cases[] = {
        {1016, 1015, &DesktopSettings::HueColor},
        {1014, 1013, &DesktopSettings::TextBackground},
        {1024, 1023, &DesktopSettings::TextBorderLight},
        {1026, 1025, &DesktopSettings::TextBorderDark},
        {1021, 1020, &DesktopSettings::FontShadowColor},
        {1019, 1018, &DesktopSettings::FontColor},
    };
    gui::Retype(At(1082), "40");  // typed just before: each picker reads the page first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Set up before the click so that it can answer the dialog the click opens.
        auto answer = gui::AnswerColour(QColor(0, 0xab, 0xff));
        gui::Click(At(c.button));
        ASSERT_TRUE(answer->answered);
        EXPECT_EQ(answer->className, "QColorDialog");
        // The field holds lower-case hex, so (0, 0xab, 0xff) becomes "00abff", while the box shows
        // it upper-cased.
        EXPECT_EQ(page->fields.*c.field, "00abff");
        EXPECT_EQ(At<QLineEdit>(c.edit)->text(), "00ABFF");
    }
    // X still holds the "40" typed before the first picker, so picking colours did not overwrite
    // it with a stale value.
    EXPECT_EQ(page->fields.X, "40");
    // A cancelled pick writes no colour, yet HueColor changes from "00abff" to the box's "00ABFF",
    // because the page is read back into the fields.
    auto cancel = gui::CancelNextDialog();
    gui::Click(At(1016));
    ASSERT_TRUE(cancel->answered);
    EXPECT_EQ(page->fields.HueColor, "00ABFF");  // as read back from the box

    // The font picker fills the font fields and the font colour box 1018.
    gui::ExpectFontPicks(page, 1087, 1018, gui::FontFieldsOf(page->fields));
    EXPECT_EQ(page->fields.FontShadowColor, "00ABFF");  // untouched by the font
}

TEST_F(DesktopPageTest, SearchButtonsPickTheConfigFileAndTheCursor) {
    Toggle(kSetDesktop);
    QTemporaryDir dir;
    // The desktop file may not exist yet: the module creates it. Its whole path is kept.
    const QString config = dir.filePath("desk.box");
    QString filter;
    // Inspects the next dialog before it is answered and records its selected filter.
    auto seen = gui::AnswerNextDialog([&filter](QWidget* dialog) {
        filter = qobject_cast<QFileDialog*>(dialog)->selectedNameFilter();
    });
    auto answer = gui::AnswerFile(config);
    gui::Click(At(1084));
    ASSERT_TRUE(seen->answered);
    ASSERT_TRUE(answer->answered);
    EXPECT_EQ(filter, "RC Files (*.rc)");
    EXPECT_EQ(page->fields.ConfigFile, config.toStdString());
    EXPECT_EQ(At<QLineEdit>(1077)->text(), config);

    // The cursor: only its name, as the Main Settings cursor button takes it.
    const QString cursor = dir.filePath("hand.cur");
    // Unlike the config file, the cursor file is created on disk before it is picked.
    QFile(cursor).open(QIODevice::WriteOnly);
    answer = gui::AnswerFile(cursor);
    gui::Click(At(1002));
    ASSERT_TRUE(answer->answered);
    EXPECT_EQ(page->fields.Cursor, "hand.cur");
    EXPECT_EQ(At<QLineEdit>(1083)->text(), "hand.cur");

    // A typed path survives a cancelled search: the box is read into ConfigFile, and the dialog
    // then writes nothing.
    gui::Retype(At(1077), "typed.rc");
    auto cancel = gui::CancelNextDialog();
    gui::Click(At(1084));
    ASSERT_TRUE(cancel->answered);
    EXPECT_EQ(page->fields.ConfigFile, "typed.rc");
    EXPECT_EQ(At<QLineEdit>(1077)->text(), "typed.rc");
}

TEST_F(DesktopPageTest, ModuleTypesSwitchThePageAndItsSection) {
    // One row per module choice with the state expected afterwards; rows run in order, so each
    // starts from the state the row before left.
    struct Step {
        const char* type;
        bool setDesktopEnabled;
        bool setDesktopChecked;
        int optional;
        bool pageOn;         // every control but the shadow ones
        bool tesselOnlyOn;   // 1012, 1083, 1002, 1080
        const char* prefix;  // of the section; nullptr: no section
    };
    const Step steps[] = {
        {"TesselLight", false, false, 1, false, false, nullptr},
        {"TesselLight+Plinth", false, true, 0, true, false, "Plinth"},
        {"Plinth", false, true, 0, true, false, "Plinth"},
        {"Dockline", false, true, 0, true, false, nullptr},  // the page is not touched
        {"Tessel", true, false, 1, false, false, nullptr},
        {"Plinth", false, true, 0, true, false, "Plinth"},
        {"TesselLight", false, false, 1, false, false, nullptr},
        {"Tessel", true, false, 1, false, false, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.type);
        ChooseModule(s.type);
        EXPECT_EQ(At(kSetDesktop)->isEnabled(), s.setDesktopEnabled);
        EXPECT_EQ(At<QCheckBox>(kSetDesktop)->isChecked(), s.setDesktopChecked);
        // Plinth types set 0 and force Set Desktop checked and disabled; TesselLight and Tessel
        // set 1 and uncheck it, and only Tessel leaves it enabled.
        EXPECT_EQ(page->fields.SetDesktopOptional, s.optional);
        EXPECT_EQ(Wrong(Without(Without(Controls(), kShadow), kTesselOnly), s.pageOn),
                  std::vector<int>());
        EXPECT_EQ(Wrong(kTesselOnly, s.tesselOnlyOn), std::vector<int>());
        EXPECT_EQ(Wrong(kShadow, false), std::vector<int>());
        const std::string section = Section();
        if (!s.prefix) {
            EXPECT_EQ(section, "");
            continue;
        }
        // The length taken is the prefix plus 10, the length of "ConfigFile", right after the
        // heading; with "Plinth" that is 16 characters, "PlinthConfigFile".
        EXPECT_EQ(section.substr(kComment.size(), std::string(s.prefix).size() + 10),
                  std::string(s.prefix) + "ConfigFile");
    }
    // Under Tessel the section comes back once "Set Desktop" is checked again, with every
    // control on.
    Toggle(kSetDesktop);
    EXPECT_EQ(Wrong(Without(Controls(), kShadow), true), std::vector<int>());
    // 23 is the length of "TesselDesktopConfigFile": 6 for Tessel, 7 for Desktop and 10 for
    // ConfigFile.
    EXPECT_EQ(Section().substr(kComment.size(), 23), "TesselDesktopConfigFile");
}

// Typed values and box states outlive a module switch, and the Plinth keys come out with Moveable
// right before X.
TEST_F(DesktopPageTest, ModuleChangeKeepsWhatWasTypedOnThePage) {
    ChooseModule("Plinth");
    gui::Retype(At(1082), "40");
    Toggle(1175);                        // Moveable off
    ChooseModule("TesselLight+Plinth");  // puts the page's fields back into its controls
    EXPECT_EQ(At<QLineEdit>(1082)->text(), "40");
    EXPECT_FALSE(At<QCheckBox>(1175)->isChecked());
    const std::string section = Section();
    // Moveable is written unquoted as FALSE while X is quoted; the search needs these two lines
    // next to each other.
    EXPECT_NE(section.find("PlinthMoveable FALSE\r\nPlinthX \"40\"\r\n"), std::string::npos);
}

// Lines only Tessel writes are dropped from the section under Plinth, but their controls keep
// their values, so switching back to Tessel writes them again.
TEST_F(DesktopPageTest, TesselOnlyLinesSurviveASwitchToPlinthUnwritten) {
    Toggle(kSetDesktop);
    Toggle(1080);  // Remember Position off
    gui::Retype(At(1012), "200");
    gui::Retype(At(1083), "hand.cur");
    const std::vector<std::string> lines = {"TesselDesktopRememberPosition FALSE\r\n",
                                            "TesselDesktopAlphaTransparency \"200\"\r\n",
                                            "TesselDesktopCursor \"hand.cur\"\r\n"};
    std::string section = Section();
    for (const std::string& line : lines) EXPECT_NE(section.find(line), std::string::npos) << line;

    ChooseModule("Plinth");
    section = Section();
    for (const char* key : {"RememberPosition", "AlphaTransparency", "Cursor"})
        EXPECT_EQ(section.find(key), std::string::npos) << key;
    EXPECT_EQ(At<QLineEdit>(1012)->text(), "200");
    EXPECT_EQ(At<QLineEdit>(1083)->text(), "hand.cur");
    EXPECT_FALSE(At<QCheckBox>(1080)->isChecked());

    ChooseModule("Tessel");
    // Tessel leaves Set Desktop unchecked, so the box is clicked again before the section
    // reappears.
    Toggle(kSetDesktop);
    section = Section();
    for (const std::string& line : lines) EXPECT_NE(section.find(line), std::string::npos) << line;
}

}  // namespace
