#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>

#include "app/CConfigToolDlg.h"
#include "app/CLivePreview.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"
#include "pages/label/CDesktopPage.h"
#include "pages/label/CLabelAnimationPage.h"
#include "pages/label/CLabelEventsPage.h"
#include "pages/label/CLabelHookPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CLabelTextPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "pages/taskbar/CTaskEventsPage.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "pages/taskbar/CTaskIconPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

class LivePreviewTest : public ::testing::Test {
  protected:
    void SetUp() override { window.show(); }
    template <class T>
    T* At(int id) {
        return gui::Control<T>(&window, id);
    }
    QPlainTextEdit* Pane() { return window.findChild<QPlainTextEdit*>("LivePreview"); }
    // Waits for the pane to follow the last change, as a user waits a moment.
    QString Followed() {
        QTest::qWait(80);
        return Pane()->toPlainText();
    }
    void ChooseModule(const QString& type) { gui::ChooseByKeyboard(At<QComboBox>(1262), type); }
    QString ShowSettings() {
        QString shown;
        auto seen = gui::AnswerNextDialog([&shown](QWidget* dialog) {
            shown = gui::Control<QPlainTextEdit>(dialog, 1120)->toPlainText();
            gui::Click(gui::Control(dialog, 1));
        });
        gui::Click(At<QPushButton>(1304));
        EXPECT_TRUE(seen->answered);
        return shown;
    }
    // The tooltip a user sees when resting the mouse on the control.
    QString ToolTip(QWidget* control) {
        QHelpEvent help(QEvent::ToolTip, control->rect().center(),
                        control->mapToGlobal(control->rect().center()));
        QApplication::sendEvent(control, &help);
        return control->toolTip();
    }
    // The texts the pages' fields make as they are, without reading any control.
    std::string FieldTexts() {
        const auto& l = window.Label();
        const auto& t = window.Taskbar();
        return AssembleLabelText(
                   {l.main->fields, l.text->fields, l.events->fields, l.regions->fields,
                    l.hook->fields, l.animation->fields, l.desktop->fields, l.shortcuts->fields},
                   window.ModuleType) +
               AssembleTaskbarText({t.main->fields, t.button->fields, t.font->fields,
                                    t.icon->fields, t.events->fields});
    }
    CConfigToolDlg window;
};

TEST_F(LivePreviewTest, PaneIsAReadOnlyBoxThatShowsWhatShowSettingsShows) {
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(Pane()->isReadOnly());
    EXPECT_TRUE(Pane()->isVisible());
    EXPECT_EQ(Followed(), ShowSettings());
}

TEST_F(LivePreviewTest, FollowsChangesOnSeveralPagesAsShowSettingsDoes) {
    const auto& l = window.Label();
    const auto& t = window.Taskbar();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"label name", [&] { gui::Retype(l.main->Control(1006), "MyClock"); }},
        {"hover image", [&] { gui::Retype(l.main->Control(1010), "hover.png"); }},
        {"ghosted image", [&] { gui::Click(l.main->Control(1036)); }},
        {"text page",
         [&] {
             window.LabelTabs()->SelectTab(1);
             gui::Retype(l.text->Control(l.text->BoundFields().front().id), "Hello");
         }},
        {"no taskbar text", [&] { gui::Click(At<QCheckBox>(1306)); }},
        {"desktop module", [&] { ChooseModule("TesselLight+Plinth"); }},
        {"taskbar again", [&] { gui::Click(At<QCheckBox>(1306)); }},
        {"no label text", [&] { gui::Click(At<QCheckBox>(1305)); }},
        {"taskbar module", [&] { ChooseModule("Dockline"); }},
        {"taskbar name", [&] { gui::Retype(t.main->Control(1310), "Bar"); }},
        {"button page",
         [&] {
             window.TaskbarTabs()->SelectTab(1);
             gui::Retype(t.button->Control(1221), "button.bmp");
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const QString followed = Followed();
        EXPECT_EQ(followed, ShowSettings()) << what;
    }
    EXPECT_TRUE(Pane()->toPlainText().contains("Bar")) << "the taskbar name reached the pane";
}

TEST_F(LivePreviewTest, BuildingThePreviewAndHintsChangesNoFieldAndNoSnapshot) {
    const std::string opened = window.LabelSnapshot;
    gui::Retype(window.Label().main->Control(1006), "MyClock");
    Followed();
    const std::string fields = FieldTexts();
    // Hints try values on copies of the fields: every control of two pages, one per text.
    for (CPage* page :
         {static_cast<CPage*>(window.Label().main), static_cast<CPage*>(window.Taskbar().button)})
        for (const ControlBinder::BoundField& bound : page->BoundFields())
            ToolTip(page->Control(bound.id));
    window.LivePreview()->UpdateNow();
    EXPECT_EQ(FieldTexts(), fields);
    EXPECT_EQ(window.LabelSnapshot, opened);
    EXPECT_EQ(At<QLineEdit>(1002)->text(), "");  // nothing was put back either

    // The quit check still sees the change the preview has shown.
    auto seen = gui::AnswerMessageBox(QMessageBox::No);
    gui::Click(At<QPushButton>(2));
    EXPECT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Really Quit?");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LivePreviewTest, DISABLED_DumpHints) {
    for (CPage* page :
         {static_cast<CPage*>(window.Label().main), static_cast<CPage*>(window.Label().desktop),
          static_cast<CPage*>(window.Taskbar().main), static_cast<CPage*>(window.Taskbar().button)})
        for (const ControlBinder::BoundField& bound : page->BoundFields()) {
            QElapsedTimer clock;
            clock.start();
            const QString tip = ToolTip(page->Control(bound.id));
            std::printf("%s %d (%lld ms): %s\n", qPrintable(page->objectName()), bound.id,
                        clock.elapsed(), qPrintable(QString(tip).replace('\n', " | ")));
        }
}

}  // namespace
