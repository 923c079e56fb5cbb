#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "app/CConfigToolDlg.h"
#include "pages/PageKeys.h"
#include "pages/label/CLabelMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

// The open main window, for tests of a label page and of what the Main Settings page switches on
// it. Show<P>() brings the tab of page class P to the front as a user does.
class LabelPagesFixture : public ::testing::Test {
  protected:
    void SetUp() override { window.show(); }

    template <class P>
    void Show() {
        gui::ClickTab<P>(tabs);
        ASSERT_EQ(tabs->Page(tabs->CurrentTab()), window.Page<P>());
    }
    // A user's click on a check box: on its indicator, since the box may be wider than its caption.
    static void Toggle(QWidget* widget) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        ASSERT_NE(button, nullptr);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator =
            button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }
    // The ids among these whose enabled state is not the expected one.
    static std::vector<int> NotEnabled(QWidget* page, const std::vector<int>& ids, bool enabled) {
        std::vector<int> wrong;
        for (int id : ids)
            if (gui::Control(page, id)->isEnabled() != enabled) wrong.push_back(id);
        return wrong;
    }
    // The page's static texts (captions and notes).
    static QStringList Texts(CPage* page) {
        page->BuildControls();
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>()) texts << ShownText(label->text());
        return texts;
    }
    // The titles of the page's group boxes, in the order the page declares them.
    static QStringList Groups(CPage* page) {
        page->BuildControls();
        QStringList titles;
        for (const QGroupBox* box : page->findChildren<QGroupBox*>()) titles << box->title();
        return titles;
    }
    void TypeLabelName(const QString& name) {
        Show<CLabelMainPage>();
        gui::Retype(gui::Control(window.Page<CLabelMainPage>(), 1006), name);
    }
    // Image buttons (button, its box, a file name, the field): each picks a BMP or PNG that must
    // exist, and its box and field take the name without the folder; a cancelled pick keeps it.
    template <class S>
    static void ExpectImageButtons(
        QWidget* page, const S& fields,
        std::initializer_list<std::tuple<int, int, const char*, std::string S::*>> cases) {
        QTemporaryDir dir;
        for (const auto& [button, edit, file, field] : cases) {
            SCOPED_TRACE(file);
            const gui::PickedFile picked =
                gui::PickFileAndCancel(page, button, edit, dir.filePath(file));
            ASSERT_TRUE(picked.offered.answered);
            EXPECT_EQ(picked.offered.filters,
                      QStringList(
                          {"BMP Windows Bitmap (*.bmp)", "PNG Portable Network Graphics (*.png)"}));
            EXPECT_EQ(picked.offered.mode, QFileDialog::ExistingFile);
            EXPECT_EQ(fields.*field, file);
            EXPECT_EQ(picked.shown, file);
            EXPECT_TRUE(picked.cancelKeptIt);
        }
    }

    std::string Text() { return window.BuildLabelText(false); }
    bool Has(const std::string& lines) { return Text().find(lines) != std::string::npos; }

    CConfigToolDlg window;
    CStateTabCtrl* tabs = window.LabelTabs();
};
