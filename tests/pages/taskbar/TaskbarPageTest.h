#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStringList>
#include <array>
#include <span>
#include <string>

#include "app/CConfigToolDlg.h"
#include "pages/PageKeys.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

// A control as a page declares it: resource number, kind, and caption (its accessible name).
struct Declared {
    int id;
    const char* kind;
    const char* caption;
};

// The main window with Dockline chosen and one taskbar tab open, as a user reaches a taskbar page.
template <class Page>
class TaskbarPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        gui::ChooseByKeyboard(gui::Control<QComboBox>(&window, 1262), "Dockline");
        gui::ClickTab<Page>(tabs);
        ASSERT_TRUE(page->isVisible());
    }
    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    void ClickOn(int id) { gui::Click(At(id)); }
    std::string Text() { return window.BuildTaskbarText(); }
    bool Has(const std::string& lines) { return Text().find(lines) != std::string::npos; }

    // Exactly the controls of the shown set are visible (the sets are given per state).
    template <std::size_t States>
    void ExpectShownSet(std::span<const std::array<int, States>> controls, std::size_t shown) {
        for (const auto& ids : controls)
            for (std::size_t state = 0; state < States; ++state)
                EXPECT_EQ(At(ids[state])->isVisible(), state == shown) << ids[state];
    }

    // The page-wide switches of a page of state sets, declared in order: the "one for all" box,
    // the Use boxes, the Modify radios. At opening each is there with its kind and caption, only
    // the "one for all" box is enabled, and it and the first state's Modify radio are set.
    void ExpectStateSwitchesAtOpening(std::span<const Declared> switches, int firstModify) {
        for (const Declared& c : switches) {
            SCOPED_TRACE(c.id);
            ASSERT_NE(At(c.id), nullptr);
            EXPECT_TRUE(gui::IsKind(At(c.id), c.kind));
            EXPECT_EQ(At(c.id)->accessibleName(), c.caption);
            EXPECT_EQ(At(c.id)->isEnabled(), c.id == switches.front().id);
        }
        EXPECT_TRUE(At<QCheckBox>(switches.front().id)->isChecked());
        EXPECT_TRUE(At<QRadioButton>(firstModify)->isChecked());
    }

    // On a page of state sets: the "one for all" box cleared, the state's Use box checked and its
    // Modify radio chosen, so that the state's own set is shown.
    void ShowOwnSet(int oneForAll, int useBox, int modifyRadio) {
        if (At<QCheckBox>(oneForAll)->isChecked()) ClickOn(oneForAll);
        if (!At<QCheckBox>(useBox)->isChecked()) ClickOn(useBox);
        ClickOn(modifyRadio);
    }

    static QStringList Items(QComboBox* combo) {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
        return list;
    }

    CConfigToolDlg window;
    CStateTabCtrl* tabs = window.TaskbarTabs();
    Page* page = window.template Page<Page>();
};
