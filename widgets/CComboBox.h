#pragma once

#include <QComboBox>

// A combo box that is cheap to make, for pages that make dozens at once. Its popup list is made
// when it first opens, not with the box; an editable one gets its line edit without the completer
// that the line edit would otherwise make and that no box of ours uses (typing completes nothing).
// Otherwise it is a QComboBox.
class CComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CComboBox(bool editable, QWidget* parent = nullptr);

    // Asks the layout for the room of this many characters (and an icon) only, whatever the items'
    // widths, as QComboBox::AdjustToMinimumContentsLengthWithIcon does; 0 goes back to the items'
    // widths. Unlike that policy it makes no popup list.
    void SetCompactWidth(int characters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

  private:
    QSize CompactSize() const;

    int compact_ = 0;
};
