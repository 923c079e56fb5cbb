#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "tests/support/GuiTest.h"
#include "widgets/CComboBox.h"

namespace {

const QStringList kItems{".none", "stretch", "a rather long item that would widen the box"};

// Boxes made as the pages make them: no popup list exists until the list first opens.
bool HasPopupList(const QComboBox& box) {
    return box.findChild<QAbstractItemView*>() != nullptr;
}

TEST(ComboBoxTest, CompactWidthAsksForWhatQtsMinimumContentsPolicyAsksFor) {
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "drop list");
        // Each box is asked only once it is set up: QComboBox keeps the first answer.
        CComboBox ours(editable);
        ours.addItems(kItems);
        ours.SetCompactWidth(4);
        QComboBox qt;
        qt.setEditable(editable);
        qt.addItems(kItems);
        qt.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        qt.setMinimumContentsLength(4);
        EXPECT_EQ(ours.sizeHint(), qt.sizeHint());
        EXPECT_EQ(ours.minimumSizeHint(), qt.minimumSizeHint());
        EXPECT_FALSE(HasPopupList(ours));

        // Without a compact width the box asks for room for its widest item.
        ours.SetCompactWidth(0);
        EXPECT_GT(ours.sizeHint().width(), ours.fontMetrics().horizontalAdvance(kItems.last()));
    }
    CComboBox ours(false);
    ours.addItems(kItems);
    QComboBox qt;
    qt.addItems(kItems);
    EXPECT_EQ(ours.sizeHint(), qt.sizeHint());
    EXPECT_EQ(ours.minimumSizeHint(), qt.minimumSizeHint());
}

TEST(ComboBoxTest, EditableBoxTypesWithoutCompletionAndListsItsItemsWhenOpened) {
    CComboBox box(true);
    box.addItems(kItems);
    box.setCurrentIndex(-1);
    box.show();
    ASSERT_TRUE(box.isEditable());
    ASSERT_NE(box.lineEdit(), nullptr);
    EXPECT_EQ(box.completer(), nullptr);
    EXPECT_EQ(box.lineEdit()->completer(), nullptr);
    EXPECT_FALSE(HasPopupList(box));

    gui::Type(&box, "st");  // an item begins so: completion would make it "stretch"
    EXPECT_EQ(box.currentText(), "st");

    // The list, made now, is an editable box's list: items as a list shows them, a scroll bar.
    QComboBox qt;
    qt.setEditable(true);
    box.showPopup();
    ASSERT_TRUE(HasPopupList(box));
    EXPECT_EQ(box.view()->model()->rowCount(), kItems.size());
    EXPECT_EQ(box.view()->verticalScrollBarPolicy(), qt.view()->verticalScrollBarPolicy());
    EXPECT_STREQ(box.view()->itemDelegate()->metaObject()->className(),
                 qt.view()->itemDelegate()->metaObject()->className());
    box.hidePopup();
}

TEST(ComboBoxTest, DropListMakesItsListOnlyWhenOpenedAndThenMatchesQt) {
    CComboBox box(false);
    box.addItems(kItems);
    box.show();
    EXPECT_FALSE(box.isEditable());
    EXPECT_FALSE(HasPopupList(box));
    box.showPopup();
    ASSERT_TRUE(HasPopupList(box));
    QComboBox qt;
    qt.addItems(kItems);
    EXPECT_EQ(box.view()->verticalScrollBarPolicy(), qt.view()->verticalScrollBarPolicy());
    box.hidePopup();
}

}  // namespace
