/*
 * Checks the label regions page: its three click-region groups, the Use Label Regions check box
 * that switches them, the Add buttons that append lines to box 1123, and when the window's built
 * text carries the Region Settings section. Each line is prefixed with the current label name, and
 * the coordinates are written in a different order from the one the boxes are laid out in.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "pages/label/CLabelRegionsPage.h"
#include "tests/pages/label/LabelPagesFixture.h"

namespace {

// The groups' edits and Add buttons, which "Use Label Regions" switches.
const std::vector<int> kGroupControls = {1040, 1042, 1044, 1041, 1043, 1055, 1046, 1048, 1045,
                                         1047, 1049, 1056, 1051, 1053, 1050, 1052, 1054, 1057};

class LabelRegionsPageTest : public LabelPagesFixture {
  protected:
    template <class T = QWidget>
    T* At(int id) {
        return gui::Control<T>(page, id);
    }
    QString Lines() { return At<QPlainTextEdit>(1123)->toPlainText(); }

    CLabelRegionsPage* page = window.Page<CLabelRegionsPage>();
};

TEST_F(LabelRegionsPageTest, GroupsShowLeftTopRightBottomActionAndAddOffUntilRegionsAreUsed) {
    EXPECT_EQ(page->objectName(), "CLabelRegionsPage");
    EXPECT_EQ(Groups(page), QStringList({"On Left Click Region", "On Right Click Region",
                                         "On Middle Click Region"}));
    const char* captions[] = {"Left", "Top", "Right", "Bottom", "Action"};
    // kGroupControls runs in blocks of six per group, five boxes then the Add button, so i % 6
    // picks the caption. For example, i = 5 is button 1055, and i = 8 is box 1045 with caption
    // Right.
    for (size_t i = 0; i < kGroupControls.size(); ++i) {
        const int id = kGroupControls[i];
        SCOPED_TRACE(id);
        if (i % 6 == 5) {
            ASSERT_NE(At<QPushButton>(id), nullptr);
            continue;
        }
        auto* edit = At<QLineEdit>(id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->accessibleName(), captions[i % 6]);
        // Coordinate boxes open at 0 and centred; the Action box opens at none and is not centred.
        EXPECT_EQ(edit->text(), i % 6 == 4 ? "none" : "0");
        EXPECT_EQ(edit->alignment().testFlag(Qt::AlignHCenter), i % 6 != 4);
    }
    EXPECT_EQ(ShownText(At<QPushButton>(1055)->text()), "Add Left Click Regions To Use");
    EXPECT_EQ(ShownText(At<QPushButton>(1056)->text()), "Add Right Click Regions To Use");
    EXPECT_EQ(ShownText(At<QPushButton>(1057)->text()), "Add Middle Click Regions To Use");
    EXPECT_EQ(ShownText(At<QCheckBox>(1058)->text()), "Use Label Regions");
    ASSERT_NE(At<QPlainTextEdit>(1123), nullptr);

    EXPECT_EQ(NotEnabled(page, kGroupControls, false), std::vector<int>());
    // The check box and the line list stay usable while the groups are off.
    EXPECT_EQ(NotEnabled(page, {1058, 1123}, true), std::vector<int>());
    Show<CLabelRegionsPage>();
    Toggle(At(1058));
    EXPECT_EQ(NotEnabled(page, kGroupControls, true), std::vector<int>());
    Toggle(At(1058));
    EXPECT_EQ(NotEnabled(page, kGroupControls, false), std::vector<int>());
    EXPECT_TRUE(At(1123)->isEnabled());
}

TEST_F(LabelRegionsPageTest, AddButtonsAppendRegionLinesWithTheCurrentLabelName) {
    TypeLabelName("clock");
    Show<CLabelRegionsPage>();
    Toggle(At(1058));
    gui::Click(At(1055));
    // An untouched left group writes zeros and !none, with two spaces after the region name.
    EXPECT_EQ(Lines(), "*clockOnLeftClickRegion  0 0 0 0 !none\n");

    // Typed in the on-screen order left, top, right, bottom; written left, right, top, bottom.
    gui::Retype(At(1046), "10");
    gui::Retype(At(1048), "20");
    gui::Retype(At(1045), "30");
    gui::Retype(At(1047), "40");
    gui::Retype(At(1049), "Popup");
    // In the right group 1046 is Left, 1048 Top, 1045 Right and 1047 Bottom, so 10, 20, 30, 40
    // comes out as 10 30 20 40.
    gui::Click(At(1056));
    gui::Retype(At(1053), "");  // an empty coordinate leaves its blank
    gui::Retype(At(1054), "Recycle");
    // With Top blank in the middle group, left 0, right 0, an empty top and bottom 0 give 0 0  0.
    gui::Click(At(1057));
    gui::Click(At(1057));
    const std::string lines =
        "*clockOnLeftClickRegion  0 0 0 0 !none\r\n"
        "*clockOnRightClickRegion  10 30 20 40 !Popup\r\n"
        "*clockOnMiddleClickRegion  0 0  0 !Recycle\r\n"
        "*clockOnMiddleClickRegion  0 0  0 !Recycle\r\n";
    EXPECT_EQ(At<QLineEdit>(1046)->text(), "10");  // the group keeps its values
    // The section heading, the lines with CRLF endings, then a blank line.
    EXPECT_TRUE(Has("; ----------------Region Settings----------------\r\n" + lines + "\r\n"));

    // A line typed by hand without Return keeps a line of its own.
    gui::Retype(At(1123), "*clockOnLeftClickRegion  1 2 3 4 !x");
    gui::Click(At(1055));
    EXPECT_EQ(Lines(),
              "*clockOnLeftClickRegion  1 2 3 4 !x\n*clockOnLeftClickRegion  0 0 0 0 !none\n");
}

TEST_F(LabelRegionsPageTest, SectionOnlyWhileRegionsAreUsedAndTheLabelIsNotGhosted) {
    const std::string comment = "; ----------------Region Settings----------------\r\n";
    Show<CLabelRegionsPage>();
    gui::Type(At(1123), "*LabelOnLeftClickRegion  0 0 5 5 !Run\n");
    EXPECT_FALSE(Has(comment));  // typed lines alone do not switch regions on
    Toggle(At(1058));
    // Turning regions on writes the section with the typed line in CRLF, followed by a blank line.
    EXPECT_TRUE(Has(comment + "*LabelOnLeftClickRegion  0 0 5 5 !Run\r\n\r\n"));

    Show<CLabelMainPage>();
    Toggle(gui::Control(window.Page<CLabelMainPage>(), 1036));  // Ghosted Image
    // Ghosted Image greys the Regions tab and drops the section from the text; clearing it brings
    // both back, and the typed lines stay in RegionLines with CRLF endings.
    EXPECT_EQ(tabs->IsTabEnabled(TabOf<CLabelRegionsPage>()), 0);
    EXPECT_FALSE(Has(comment));
    Toggle(gui::Control(window.Page<CLabelMainPage>(), 1036));
    EXPECT_EQ(tabs->IsTabEnabled(TabOf<CLabelRegionsPage>()), 1);
    EXPECT_TRUE(Has(comment));
    EXPECT_EQ(page->fields.RegionLines, "*LabelOnLeftClickRegion  0 0 5 5 !Run\r\n");
}

}  // namespace
