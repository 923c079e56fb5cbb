// The window in German, chosen as the program chooses the user's language: translated captions,
// menus and messages, and setting lines that do not change with the language.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include "app/CConfigToolDlg.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"
#include "widgets/Translations.h"

namespace {

// Every test leaves the process in English, as the other tests expect it.
class TranslationTest : public ::testing::Test {
  protected:
    void TearDown() override { UseLanguage(QLocale::c()); }
};

// A form that reaches check boxes, drop lists, edits and the taskbar's state sets, so that any
// translated item or caption that leaked into a value would show in the lines.
FormSettings SampleForm() {
    FormSettings form;
    form.labelMain.LabelName = "Clock";
    form.labelMain.Moveable = 1;
    form.labelMain.MoveModifierKey = ".none";
    form.labelMain.MoveButton = "middle";
    form.labelMain.ImageMode = "tile-vertical";
    form.labelMain.TransparencyMode = "fake";
    form.labelMain.AutoWidthMode = "center";
    form.labelMain.AlwaysOnTop = 1;
    form.labelText.FontShadow = 1;
    form.taskMain.TaskbarName = "Dock";
    form.taskButton.UseOneImage = 0;
    form.taskButton.UseNormalButton = 1;
    form.taskButton.Sets[0].ButtonImageMode = "tile";
    return form;
}

std::string TextOf(const FormSettings& form) {
    CConfigToolDlg window;
    window.ApplyForm(form);
    return window.TextToAppend();
}

QStringList MenuTitles(CConfigToolDlg& window) {
    QStringList titles;
    for (QAction* menu : window.findChild<QMenuBar*>()->actions()) titles << menu->text();
    return titles;
}

TEST_F(TranslationTest, EnglishAndCLocaleKeepTheTextsOfTheCode) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        EXPECT_FALSE(UseLanguage(locale)) << locale.name().toStdString();
        CConfigToolDlg window;
        EXPECT_EQ(MenuTitles(window), QStringList({"&File", "E&dit", "&View", "&Help"}));
        EXPECT_EQ(window.LabelTabs()->TabBar()->tabText(TabOf<CLabelMainPage>()), "Main Settings");
    }
}

TEST_F(TranslationTest, GermanWindowShowsGermanCaptionsMenusAndMessages) {
    ASSERT_TRUE(UseLanguage(QLocale(QLocale::German, QLocale::Germany)));
    CConfigToolDlg window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(MenuTitles(window), QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
    EXPECT_EQ(qobject_cast<QPushButton*>(window.Control(1))->text(), "Speichern &und schließen");
    EXPECT_EQ(window.LabelTabs()->TabBar()->tabText(TabOf<CLabelMainPage>()), "Haupteinstellungen");
    EXPECT_EQ(window.TaskbarTabs()->TabBar()->tabText(TabOf<CTaskButtonPage>()), "Schaltfläche");
    // Page captions, a group's title, and the reason a control is greyed built from a caption.
    EXPECT_EQ(gui::Control(&window, 1049)->accessibleName(), "Verschiebbar");
    EXPECT_EQ(gui::Control(&window, 1006)->accessibleName(), "Label-Name");
    CPage* main = window.Page<CLabelMainPage>();
    EXPECT_EQ(main->WhyOff(1050), "erfordert Verschiebbar");
    EXPECT_EQ(main->Reveal(1050), "erfordert Verschiebbar");

    // A message, with Qt's own buttons in German too where Qt's translations are installed.
    QLineEdit* name = qobject_cast<QLineEdit*>(gui::Control(&window, 1006));
    gui::Retype(name, "Changed");
    QStringList buttons;
    auto seen = gui::AnswerNextDialog([&buttons](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        box->button(QMessageBox::No)->click();
    });
    window.reject();
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Wirklich beenden?");
    EXPECT_EQ(seen->text, "Sie haben Einstellungen geändert. Wollen Sie wirklich beenden?");
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        EXPECT_TRUE(buttons.contains("&Nein")) << buttons.join(", ").toStdString();
}

TEST_F(TranslationTest, FindSettingIndexesGermanCaptionsAndPages) {
    ASSERT_TRUE(UseLanguage(QLocale(QLocale::German, QLocale::Germany)));
    CConfigToolDlg window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    auto* field = window.findChild<QLineEdit*>("FindField");
    auto* list = window.findChild<QTreeView*>("FindResults");
    ASSERT_TRUE(field && list);
    QTest::keyClicks(field, "verschiebbar");
    ASSERT_GE(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Haupteinstellungen");
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Verschiebbar");
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "Seite");
    EXPECT_TRUE(window.findChild<QLabel*>("FindCount")->text().contains("Einstellung"));
}

TEST_F(TranslationTest, SettingLinesAreTheSameInEveryLanguage) {
    const FormSettings form = SampleForm();
    ASSERT_FALSE(UseLanguage(QLocale::c()));
    const std::string english = TextOf(form);
    ASSERT_NE(english.find("Clock"), std::string::npos);
    ASSERT_NE(english.find("fake"), std::string::npos);
    ASSERT_TRUE(UseLanguage(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(TextOf(form), english);
}

}  // namespace
