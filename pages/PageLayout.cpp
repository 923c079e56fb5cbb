// How a built page sizes its boxes and rows: CPage::FitFieldWidths and CPage::FillHeight.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <vector>

#include "pages/CPage.h"

namespace {
// The characters a one-line box is made wide for; 0 for a text box, which takes the width its
// column has.
int CharactersHeld(const EditStyle& style) {
    int held = 0;
    if (style.maxValue > 0)
        held = int(QString::number(style.maxValue).size());
    else if (style.upper)
        held = 6;  // a colour, RRGGBB
    else if (style.maxLength > 0 && style.maxLength <= 8)
        held = style.maxLength;
    else if (style.digits)
        held = 5;  // a number without a limit, as a size in pixels
    return held > 0 ? std::max(held, 3) : 0;
}

// The width of a box that shows that many digits, frame and margins included.
int WidthFor(const QLineEdit* edit, int characters) {
    const QFontMetrics metrics = edit->fontMetrics();
    // QLineEdit's own size hint is made for 17 "x"; take those out and put the digits in, with
    // room for the cursor.
    return edit->sizeHint().width() - 17 * metrics.horizontalAdvance(u'x') +
           (characters + 1) * metrics.horizontalAdvance(u'0');
}
}  // namespace

void CPage::FitFieldWidths() {
    // The short boxes of one page column and grid column are as wide as the widest of them
    // needs; text boxes keep the column's width.
    struct Short {
        QLineEdit* edit;
        int characters;
    };
    // The page column (-1 for the header above the columns) of a group or area.
    const auto pageColumn = [this](QWidget* holder) {
        for (int i = 0; columns_ && i < columns_->count(); ++i)
            if (QLayout* column = columns_->itemAt(i)->layout();
                column && column->indexOf(holder) >= 0)
                return i;
        return -1;
    };
    struct Place {
        int pageColumn, gridColumn;
        bool operator<(const Place& o) const {
            return std::pair(pageColumn, gridColumn) < std::pair(o.pageColumn, o.gridColumn);
        }
    };
    std::map<Place, std::vector<Short>> columns;
    for (const ControlBinder::BoundField& bound : binder_.BoundFields()) {
        const int characters = bound.edit ? CharactersHeld(bound.style) : 0;
        auto* edit = qobject_cast<QLineEdit*>(binder_.Control(bound.id));
        if (!characters || !edit || !edit->parentWidget()) continue;
        auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
        const int index = grid ? grid->indexOf(edit) : -1;
        if (index < 0) continue;
        int row, column, rows, columnsSpanned;
        grid->getItemPosition(index, &row, &column, &rows, &columnsSpanned);
        columns[{pageColumn(edit->parentWidget()), column}].push_back({edit, characters});
    }
    for (const auto& [place, boxes] : columns) {
        int width = 0;
        for (const Short& box : boxes) width = std::max(width, WidthFor(box.edit, box.characters));
        for (const Short& box : boxes) {
            box.edit->setMaximumWidth(width);  // narrower only where the page has no room
            box.edit->parentWidget()->layout()->setAlignment(box.edit,
                                                             Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

void CPage::FillHeight() {
    // A word-wrapped caption would make the scrolled page as high as its boxes would like to be;
    // the captions here are short.
    for (QLabel* label : findChildren<QLabel*>()) label->setWordWrap(false);
    // No stretch below the rows: they take the height, and a row with a multi-line box takes
    // what is spare.
    for (int i = 0; columns_ && i < columns_->count(); ++i) {
        QLayout* column = columns_->itemAt(i)->layout();
        for (int j = column ? column->count() - 1 : -1; j >= 0; --j)
            if (QLayoutItem* item = column->itemAt(j); item->spacerItem()) {
                column->removeItem(item);
                delete item;
            }
        if (auto* box = qobject_cast<QBoxLayout*>(column))
            for (int j = 0; j < box->count(); ++j) box->setStretch(j, 1);
    }
    for (QGridLayout* grid : findChildren<QGridLayout*>())
        for (int i = 0; i < grid->count(); ++i)
            if (qobject_cast<QPlainTextEdit*>(grid->itemAt(i)->widget())) {
                int row, column, rows, columnsSpanned;
                grid->getItemPosition(i, &row, &column, &rows, &columnsSpanned);
                grid->setRowStretch(row, 1);
            }
}
