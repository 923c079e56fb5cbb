#include "widgets/CComboBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

namespace {
// Lent to each new line edit while the box takes it, so that setLineEdit finds a completer and
// makes none; the box then lets it go again. Making one for each box would cost as much as the box.
QCompleter* LentCompleter() {
    static QPointer<QCompleter> lent;
    if (!lent) lent = new QCompleter(QCoreApplication::instance());
    return lent;
}
}  // namespace

CComboBox::CComboBox(bool editable, QWidget* parent) : QComboBox(parent) {
    if (!editable) return;
    // setEditable(true) would make the popup list at once; a line edit of our own does not.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(LentCompleter());
    setLineEdit(edit);
    setCompleter(nullptr);
}

void CComboBox::SetCompactWidth(int characters) {
    if (compact_ == characters) return;
    compact_ = characters;
    updateGeometry();
}

QSize CComboBox::CompactSize() const {
    // What QComboBox computes for AdjustToMinimumContentsLengthWithIcon: room for the characters
    // and an icon, the font's height, then the style's frame and arrow around it.
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    QSize size(compact_ * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
               qMax(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
    size.setHeight(qMax(size.height(), icon.height() + 2));
    if (!placeholderText().isEmpty())
        size.setWidth(qMax(size.width(), metrics.boundingRect(placeholderText()).width()));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
}

QSize CComboBox::sizeHint() const {
    return compact_ > 0 ? CompactSize() : QComboBox::sizeHint();
}

QSize CComboBox::minimumSizeHint() const {
    return compact_ > 0 ? CompactSize() : QComboBox::minimumSizeHint();
}

void CComboBox::showPopup() {
    if (isEditable()) {
        // What setEditable(true) does to the list in styles whose popup scrolls with arrows: an
        // editable box's list has a scroll bar.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QComboBox::showPopup();
}
