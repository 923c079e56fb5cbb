// Find Setting: Ctrl+F, words, Enter, as a user with the keyboard alone; the index made from the
// pages' declarations; the order of the matches.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QTreeView>

#include "app/CConfigToolDlg.h"
#include "app/SettingSearch.h"
#include "pages/CPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

class FindSettingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field = window.findChild<QLineEdit*>("FindField");
        list = window.findChild<QTreeView*>("FindResults");
        ASSERT_NE(field, nullptr);
        ASSERT_NE(list, nullptr);
    }
    // Ctrl+F where the focus is, then the words as typed.
    void Find(const QString& words) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : &window, Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), field);
        field->selectAll();
        QTest::keyClicks(field, words);
    }
    QString Cell(int row, int column) {
        return list->model()->index(row, column).data().toString();
    }
    CPage* ShownPage(TextSide side) {
        CStateTabCtrl* tabs = window.Tabs(side);
        return qobject_cast<CPage*>(tabs->Page(tabs->CurrentTab()));
    }
    void ChooseModule(const QString& type) {
        gui::ChooseByKeyboard(qobject_cast<QComboBox*>(window.Control(1262)), type);
    }
    // A check box of a page clicked, on a tab that need not be shown (the page is built for it).
    void Click(CPage* page, int id) { qobject_cast<QAbstractButton*>(page->Control(id))->click(); }

    CConfigToolDlg window;
    QLineEdit* field = nullptr;
    QTreeView* list = nullptr;
};

TEST_F(FindSettingTest, EditMenuOffersFindSettingWithCtrlF) {
    QStringList menus;
    QAction* find = nullptr;
    for (QAction* menu : window.findChild<QMenuBar*>()->actions()) {
        menus << menu->text();
        if (menu->menu())
            for (QAction* item : menu->menu()->actions())
                if (item->objectName() == "FindSetting") find = item;
    }
    EXPECT_EQ(menus, QStringList({"&File", "E&dit", "&View", "&Help"}));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->text(), "&Find Setting...");
    EXPECT_EQ(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_FALSE(field->isVisible());
    find->trigger();
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// Caption words, a key, values (in another letter case), on both tab sets: Enter opens the best
// match's page on its tab set, the control has the focus, is in view and is marked.
TEST_F(FindSettingTest, EnterOpensTheBestMatchOnItsTabSetWithTheFocusOnTheControl) {
    struct Case {
        const char* words;
        TextSide side;
        const char* page;
        int id;
    } cases[] = {
        {"tooltip max", TextSide::Label, "CLabelTextPage", 1053},
        {"taskbar lines", TextSide::Taskbar, "CTaskMainPage", 1316},  // not Max Taskbar Lines
        {"DocklineFontHeight", TextSide::Taskbar, "CTaskFontPage", 1301},
        {"winamp", TextSide::Label, "CLabelHookPage", 1108},
        {".menu", TextSide::Taskbar, "CTaskEventsPage", 1313},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Find(c.words);
        QTest::keyClick(field, Qt::Key_Return);  // at once: Enter finds the keys still missing
        EXPECT_FALSE(field->isVisible());
        EXPECT_FALSE(list->isVisible());
        const TextSide other = c.side == TextSide::Label ? TextSide::Taskbar : TextSide::Label;
        EXPECT_TRUE(window.Tabs(c.side)->isVisible());
        EXPECT_FALSE(window.Tabs(other)->isVisible());
        CPage* page = ShownPage(c.side);
        ASSERT_EQ(page->objectName(), c.page);
        QWidget* control = page->Control(c.id);
        EXPECT_EQ(QApplication::focusWidget(), control);
        QWidget* viewport = page->findChild<QScrollArea*>()->viewport();
        EXPECT_TRUE(
            viewport->rect().contains(QRect(control->mapTo(viewport, QPoint()), control->size())));
        // A frame around the control, above it.
        QPointer<QWidget> mark;
        const QRect around(control->mapTo(page, QPoint()), control->size());
        for (QWidget* m : page->findChildren<QWidget*>("FoundMark"))
            if (m->isVisible() && QRect(m->mapTo(page, QPoint()), m->size()).contains(around))
                mark = m;
        ASSERT_FALSE(mark.isNull());
        if (&c == cases)
            EXPECT_TRUE(QTest::qWaitFor([&] { return mark.isNull(); }, 5000));  // it goes again
    }
}

TEST_F(FindSettingTest, ArrowKeysChooseTheRowAndAClickOpensOne) {
    Find("font height");
    ASSERT_GE(list->model()->rowCount(), 3);
    EXPECT_EQ(Cell(0, 1), "Font Height");  // the label's, on the Text page
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(Cell(1, 0), "Desktop");
    EXPECT_EQ(Cell(1, 1), "Font Height");
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Up);  // stays on the first
    EXPECT_EQ(list->currentIndex().row(), 0);

    // The Desktop page's controls are greyed until Set Desktop: the first row is opened by a click.
    const QRect first = list->visualRect(list->model()->index(0, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(ShownPage(TextSide::Label)->objectName(), "CLabelTextPage");
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Font Height");
}

// A setting that cannot be used now is listed greyed with its reason; Enter leaves the list as it
// is and opens nothing.
TEST_F(FindSettingTest, AGreyedSettingShowsWhyAndEnterKeepsTheList) {
    struct Case {
        const char* words;
        std::function<void()> before;
        const char* why;
    } cases[] = {
        // The tab, by the module type (from the roster) and by a check box of another page.
        {"shortcut2 caption", [&] { ChooseModule("TesselLight"); }, "needs Tessel"},
        {"icon size", [&] { Click(window.Page<CTaskMainPage>(), 1190); }, "needs Show Icon"},
        // The control on its page: a built page says so at once, a page not yet built when the
        // setting is tried; a set of another button state that its radio cannot show.
        {"snap distance", [] {}, "needs Moveable"},
        {"action left click region", [] {}, "needs Use Label Regions"},
        {"DocklineActiveFontHeight", [] {}, "needs Use One Font For All Buttons clear"},
        {"on enter", [&] { Click(window.Page<CLabelMainPage>(), 1036); },
         "needs Ghosted Image clear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        c.before();
        CStateTabCtrl* tabs = window.Tabs(TextSide::Label);
        const int tab = tabs->CurrentTab();
        window.Control(1002)->setFocus();
        Find(c.words);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(list->currentIndex().row(), 0);
        EXPECT_EQ(Cell(0, 4), c.why);
        EXPECT_EQ(list->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                  QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        EXPECT_TRUE(tabs->isVisible());  // the window stays on the label tabs and their page
        EXPECT_EQ(tabs->CurrentTab(), tab);
        QTest::keyClick(field, Qt::Key_Escape);
    }
    // A tab greyed by the module type does not build its page to say so.
    EXPECT_FALSE(window.Page<CShortcutsPage>()->HasControls());
}

TEST_F(FindSettingTest, AnotherStatesSetIsShownByItsModifyRadio) {
    CPage* font = window.Page<CTaskFontPage>();
    Click(font, 1287);  // Use One Font For All Buttons: clear
    Click(font, 1289);  // Use Active Font: set
    Find("DocklineActiveFontHeight");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(font->Control(1293))->isChecked());  // Modify Active
    EXPECT_EQ(QApplication::focusWidget(), font->Control(1333));
    EXPECT_TRUE(font->Control(1333)->isVisible());
    EXPECT_FALSE(font->Control(1301)->isVisible());  // the Normal set's
}

TEST_F(FindSettingTest, EscapeClosesAndGivesTheFocusBack) {
    QWidget* x = window.Page<CLabelMainPage>()->Control(1007);
    x->setFocus();
    Find("font");
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);  // again: the field stays, text chosen
    EXPECT_EQ(field->selectedText(), "font");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), x);
    EXPECT_TRUE(window.isVisible());  // Escape did not reach the window's Cancel
    EXPECT_EQ(ShownPage(TextSide::Label)->objectName(), "CLabelMainPage");
}

TEST_F(FindSettingTest, SearchingBuildsNoPageAndRowsReadAsPageCaptionKeyValue) {
    Find("tooltip max width");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "h 300");
    ASSERT_EQ(list->model()->rowCount(), 1);
    // Keys come from the key finder a few at a time while the user types.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cell(0, 2) == "LabelTooltipMaxWidth"; }, 5000));
    EXPECT_EQ(field->accessibleName(), "Find Setting");
    EXPECT_EQ(list->accessibleName(), "Matching Settings");
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
              "Text, Tooltip Max Width, LabelTooltipMaxWidth, 300");
    EXPECT_EQ(field->accessibleDescription(), "Text, Tooltip Max Width, LabelTooltipMaxWidth, 300");
    QStringList built;
    for (TextSide side : {TextSide::Label, TextSide::Taskbar})
        for (CPage* page : window.SidePages(side))
            if (page->HasControls()) built << page->objectName();
    EXPECT_EQ(built, QStringList({"CLabelMainPage"}));  // the page the window opens with
}

// The index is the pages' declarations: the same names a built page gives its controls, the
// group or state where a caption repeats, and no widget made for it.
TEST_F(FindSettingTest, TheIndexNamesEveryControlAsItsBuiltPageDoes) {
    TaskButtonSettings settings;
    CTaskButtonPage button(settings);
    const std::vector<SettingEntry> entries =
        DeclaredSettings({{TextSide::Taskbar, 1, "Button", &button}});
    EXPECT_FALSE(button.HasControls());
    QStringList images;
    for (const SettingEntry& e : entries)
        if (e.caption == "Image") images << e.Title();
    EXPECT_EQ(images, QStringList({"Image (Normal)", "Image (Active)", "Image (Minimized)",
                                   "Image (Flashing)", "Image (Hover)"}));

    std::vector<SearchPage> pages;
    for (TextSide side : {TextSide::Label, TextSide::Taskbar})
        for (CPage* page : window.SidePages(side)) pages.push_back({side, 0, "", page});
    const std::vector<SettingEntry> all = DeclaredSettings(pages);
    QStringList differ;
    for (const SettingEntry& e : all)
        if (e.owner->Control(e.id)->accessibleName() != e.caption)
            differ << e.owner->objectName() + " " + QString::number(e.id);
    EXPECT_TRUE(differ.isEmpty()) << differ.join(", ").toStdString();

    const auto title = [&](const char* page, int id) {
        for (const SettingEntry& e : all)
            if (e.owner->objectName() == page && e.id == id) return e.Title();
        return QString();
    };
    EXPECT_EQ(title("CLabelRegionsPage", 1040), "Left (On Left Click Region)");
    EXPECT_EQ(title("CLabelMainPage", 1142), "BG Color (Hover)");
    EXPECT_EQ(title("CLabelMainPage", 1150), "Normal (Color Settings)");
    EXPECT_EQ(title("CLabelMainPage", 1131), "Normal (Special Image Settings)");
    EXPECT_EQ(title("CLabelMainPage", 1006), "Label Name");
}

// Ranking, on a small index: a caption that is the query, then one that starts with the word, one
// with a word that starts with it, one that holds it, then a key, then a value; ties stay in index
// order.
TEST(SettingIndexTest, RanksCaptionStartsBeforeContainsBeforeKeysBeforeValues) {
    const auto entry = [](const char* caption, const char* key = "", const char* value = "") {
        SettingEntry e;
        e.caption = caption;
        e.key = key;
        e.value = value;
        return e;
    };
    SettingIndex index({
        entry("Shadow Font"),                     // 0: a word starts with it
        entry("Image", "LabelFontSize"),          // 1: the key
        entry("Fonts"),                           // 2: starts with it
        entry("Cursor", "", "Fontana.ttf"),       // 3: the value
        entry("Pixfont"),                         // 4: holds it
        entry("Font Height", "LabelFontHeight"),  // 5: starts with it
        entry("Width", "LabelWidth", "10"),       // 6: nothing
        entry("Font"),                            // 7: is the word
    });
    const auto found = [&](const char* query) {
        std::vector<int> ids;
        for (std::size_t i : index.Find(QString::fromUtf8(query))) ids.push_back(int(i));
        return ids;
    };
    EXPECT_EQ(found("font"), (std::vector<int>{7, 2, 5, 0, 4, 1, 3}));  // the whole caption first
    EXPECT_EQ(found("FONT"), found("font"));
    // Every word must match; the sum of the words' matches orders the rows.
    EXPECT_EQ(found("font  h"), (std::vector<int>{5, 0}));  // "Shadow Font" holds an h
    EXPECT_EQ(found("h font"), (std::vector<int>{5, 0}));
    EXPECT_EQ(found("font zzz"), (std::vector<int>{}));
    EXPECT_EQ(found("labelwidth 10"), (std::vector<int>{6}));
    EXPECT_EQ(found("   "), (std::vector<int>{}));
}

}  // namespace
