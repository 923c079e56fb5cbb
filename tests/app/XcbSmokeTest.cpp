// The tool on a real X server (scripts/test runs this under xvfb-run with the xcb platform): the
// window opens, every tab of both tab sets shows its page, Show Settings opens and closes. This
// catches a missing platform plugin or library that the offscreen tests never load.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "app/CConfigToolDlg.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

TEST(XcbSmokeTest, WindowOpensShowsEveryTabAndThePreview) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run me with QT_QPA_PLATFORM=xcb";
    CConfigToolDlg window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* module = gui::Control<QComboBox>(&window, 1262);
    for (const auto& [type, tabs] :
         {std::pair{"Tessel", window.LabelTabs()}, std::pair{"Dockline", window.TaskbarTabs()}}) {
        gui::ChooseByKeyboard(module, type);
        ASSERT_EQ(module->currentText(), type);
        ASSERT_TRUE(tabs->isVisible());
        for (int i = 0; i < tabs->Count(); ++i) {
            gui::ClickTab(tabs, i);
            EXPECT_EQ(tabs->CurrentTab(), i) << type << " tab " << i;
            EXPECT_TRUE(tabs->Page(i)->isVisible()) << type << " tab " << i;
        }
    }

    auto seen = gui::AnswerNextDialog([](QWidget* dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        gui::Click(gui::Control(dialog, 1));
    });
    gui::Click(gui::Control<QPushButton>(&window, 1304));
    EXPECT_TRUE(seen->answered);
    EXPECT_EQ(seen->objectName, "CShowSettingsDlg");
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
