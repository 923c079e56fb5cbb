/*
 * Gives a built page its keyboard use: mnemonic letters on captions and a Tab order read from each
 * grid's cells. MnemonicOf and WithMnemonic read and set the "&" markers, and UsedMnemonics
 * gathers the letters already taken under a widget. CPage::FinishKeys needs the page's widgets
 * built. It reorders Tab in every grid, then marks captions, the common ones first and each set of
 * cell-sharing controls apart. Last, it gives the reset button a letter nothing else on the page
 * holds.
 */
#include "pages/PageKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "pages/CPage.h"

namespace {
// The character after a single "&"; none for a text without a mnemonic.
QChar MnemonicOf(const QString& text) {
    // A "&&" is a literal ampersand and is stepped over, and a "&" at the very end marks nothing.
    // Example: "Save && &Load" gives 'L'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1];
        ++i;
    }
    return {};
}

void AddLetter(QString& letters, QChar c) {
    // Letters are kept upper case and once each, so every check against them is case-blind.
    if (!c.isNull() && !letters.contains(c.toUpper())) letters += c.toUpper();
}

bool IsSwitch(const QWidget* w) {
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

bool TakesTab(const QWidget* w) {
    // A widget with a focus proxy hands its focus on and is not itself a stop in the Tab chain.
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}
}  // namespace

QString UsedMnemonics(const QWidget* root) {
    QString letters;
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        AddLetter(letters, MnemonicOf(button->text()));
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->buddy()) AddLetter(letters, MnemonicOf(label->text()));
    for (const QGroupBox* group : root->findChildren<QGroupBox*>())
        if (group->isCheckable()) AddLetter(letters, MnemonicOf(group->title()));
    for (const QMenuBar* bar : root->findChildren<QMenuBar*>())
        for (const QAction* menu : bar->actions()) AddLetter(letters, MnemonicOf(menu->text()));
    return letters;
}

QString WithMnemonic(const QString& text, QString& used) {
    const auto isFree = [&](qsizetype i) {
        return text[i].isLetterOrNumber() && !used.contains(text[i].toUpper());
    };
    qsizetype pick = -1;
    for (qsizetype i = 0; i < text.size() && pick < 0; ++i)  // a word's first letter
        if (isFree(i) && (i == 0 || !text[i - 1].isLetterOrNumber())) pick = i;
    // Only when no word start is free does a free letter or digit inside a word take the mnemonic.
    for (qsizetype i = 0; i < text.size() && pick < 0; ++i)
        if (isFree(i)) pick = i;
    QString marked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == pick) marked += u'&';
        marked += text[i];
        if (text[i] == u'&') marked += u'&';
    }
    if (pick >= 0) used += text[pick].toUpper();
    return marked;
}

QString ShownText(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" shows the character after it, so "&&" yields one "&" and a trailing "&" yields
        // nothing.
        if (caption[i] == u'&' && ++i == caption.size()) break;
        text += caption[i];
    }
    return text;
}

void OrderTabsByColumns(QGridLayout* grid, const std::function<QString(QWidget*)>& setOf) {
    struct Item {
        QWidget* w;
        int row, col, rows, cols;
        QString set;
        int End() const { return col + cols - 1; }
    };
    std::vector<Item> items;
    std::vector<QString> sets;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        if (!w) continue;
        Item item{w, 0, 0, 0, 0, setOf(w)};
        grid->getItemPosition(i, &item.row, &item.col, &item.rows, &item.cols);
        items.push_back(item);
        if (!item.set.isEmpty() && std::find(sets.begin(), sets.end(), item.set) == sets.end())
            sets.push_back(item.set);
    }
    // With no sets, one pass still reads every item under the empty set.
    if (sets.empty()) sets.push_back({});

    // Each control's place in the reading: the row its block of rows starts at, the part of the
    // block (left of a column of check boxes, the column, right of it), its row and column.
    using Key = std::tuple<int, int, int, int>;
    std::map<QWidget*, Key> keys;
    for (const QString& set : sets) {
        std::vector<const Item*> view;
        for (const Item& item : items)
            if (item.set.isEmpty() || item.set == set) view.push_back(&item);
        std::map<const Item*, Key> viewKeys;
        // By default an item reads in plain row order: its row, then its column.
        for (const Item* item : view) viewKeys[item] = {item->row, 0, item->row, item->col};
        std::set<int> readByColumns;
        int lastColumn = 0;
        for (const Item* item : view) lastColumn = std::max(lastColumn, item->End());
        for (int column = 0; column <= lastColumn; ++column) {
            std::vector<int> switchRows;
            // Collects the rows where a one-row check box or radio starts at this column, skipping
            // rows an earlier block has claimed.
            for (const Item* item : view)
                if (item->col == column && item->rows == 1 && IsSwitch(item->w) &&
                    !readByColumns.count(item->row))
                    switchRows.push_back(item->row);
            std::sort(switchRows.begin(), switchRows.end());
            for (size_t first = 0; first < switchRows.size();) {
                size_t last = first;
                // Splits those rows into runs of consecutive rows; a run of a single row forms no
                // block.
                while (last + 1 < switchRows.size() && switchRows[last + 1] == switchRows[last] + 1)
                    ++last;
                const int top = switchRows[first], bottom = switchRows[last];
                first = last + 1;
                if (top == bottom) continue;
                std::vector<const Item*> block;
                for (const Item* item : view)
                    if (item->row + item->rows - 1 >= top && item->row <= bottom)
                        block.push_back(item);
                // The column of check boxes, with radios or check boxes right beside them.
                int end = column;
                // Widens the band over controls that start inside it but span further, and over
                // the next column when every block item there is a switch; repeats until nothing
                // grows.
                for (bool grown = true; grown;) {
                    grown = false;
                    for (const Item* item : block)
                        if (item->col >= column && item->col <= end && item->End() > end)
                            end = item->End(), grown = true;
                    bool allSwitches = true, any = false;
                    for (const Item* item : block)
                        if (item->col == end + 1) {
                            any = true;
                            allSwitches &= IsSwitch(item->w);
                        }
                    if (any && allSwitches) ++end, grown = true;
                }
                // The block is read by columns only if no item spans rows or straddles the band's
                // edge, and something beside the band is a Tab stop that is not a switch.
                bool apart = true, others = false;
                for (const Item* item : block) {
                    const bool inside = item->col >= column && item->End() <= end;
                    const bool beside = item->End() < column || item->col > end;
                    apart &= item->rows == 1 && (inside || beside);
                    others |= beside && TakesTab(item->w) && !IsSwitch(item->w);
                }
                if (!apart || !others) continue;
                for (const Item* item : block) {
                    const int part = item->End() < column ? 0 : item->col <= end ? 1 : 2;
                    // The block's top row sorts first, so the block keeps its place among the
                    // rows; then come the parts left of the band, the band, and right of it, each
                    // read in row order.
                    viewKeys[item] = {top, part, item->row, item->col};
                }
                // Claimed rows keep a later column from starting another block in them.
                for (int row = top; row <= bottom; ++row) readByColumns.insert(row);
            }
        }
        for (const Item* item : view)
            if (!item->set.isEmpty() || !keys.count(item->w)) keys[item->w] = viewKeys[item];
    }

    std::vector<QWidget*> controls;
    for (const Item& item : items)
        if (TakesTab(item.w)) controls.push_back(item.w);
    if (controls.size() < 2) return;
    // Where the grid's controls stand in the window's chain now.
    QWidget* top = grid->parentWidget()->window();
    std::vector<QWidget*> chain;
    for (QWidget* w = top->nextInFocusChain(); w != top; w = w->nextInFocusChain())
        if (std::find(controls.begin(), controls.end(), w) != controls.end()) chain.push_back(w);
    // If any of these controls is missing from the window's chain, the order is left as it is.
    if (chain.size() != controls.size()) return;
    std::vector<QWidget*> wanted = chain;
    // Stable, so controls with equal keys keep their present order.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [&](QWidget* a, QWidget* b) { return keys[a] < keys[b]; });
    if (wanted == chain) return;
    // The controls are chained one after another from whatever stood before the first of them, so
    // the rest of the window keeps its place.
    QWidget* before = chain.front()->previousInFocusChain();
    for (QWidget* w : wanted) {
        QWidget::setTabOrder(before, w);
        before = w;
    }
}

void CPage::FinishKeys() {
    const auto setOf = [this](QWidget* w) {
        // A caption belongs to the set of the control it names. The id is read from the object
        // name, and a name that is not a number means no set.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) w = label->buddy();
        bool number = false;
        const int id = w->objectName().toInt(&number);
        return number ? binder_.SetOf(id) : QString();
    };
    for (QGridLayout* grid : findChildren<QGridLayout*>()) OrderTabsByColumns(grid, setOf);

    // Captions in reading order; those of controls that share cells take their letters in each
    // set apart, as only one set shows at a time.
    std::vector<std::pair<QWidget*, QString>> captions;
    // The empty set comes first, so common captions pick their letters before any set does.
    std::vector<QString> sets{QString()};
    for (int id : binder_.Ids()) {
        QWidget* control = binder_.Control(id);
        QWidget* caption = binder_.CaptionOf(id);
        // A button, check box or radio without a separate caption carries its own mnemonic.
        if (!caption && qobject_cast<QAbstractButton*>(control)) caption = control;
        if (!caption) continue;
        const QString set = binder_.SetOf(id);
        captions.emplace_back(caption, set);
        if (std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
    }
    for (QGroupBox* group : findChildren<QGroupBox*>())
        if (group->isCheckable()) captions.emplace_back(group, QString());

    QString common = reservedMnemonics_.toUpper();
    for (const QString& set : sets) {
        // Each set starts from the letters the common captions took, never from another set's, as
        // only one set shows at a time.
        QString used = common;
        for (auto& [caption, captionSet] : captions) {
            if (captionSet != set) continue;
            if (auto* label = qobject_cast<QLabel*>(caption))
                label->setText(WithMnemonic(label->text(), used));
            else if (auto* button = qobject_cast<QAbstractButton*>(caption))
                button->setText(WithMnemonic(button->text(), used));
            else if (auto* group = qobject_cast<QGroupBox*>(caption))
                group->setTitle(WithMnemonic(group->title(), used));
        }
        if (set.isEmpty()) common = used;
    }
    keysFinished_ = true;
    KeyResetPage();
}

void CPage::KeyResetPage() {
    if (!resetPage_) return;
    // Counts every letter on the page, including those of sets now hidden, so the reset button's
    // letter clashes with none of them.
    QString used = reservedMnemonics_.toUpper() + UsedMnemonics(this);
    // The text is built from the plain caption each time, so calling this again does not double an
    // ampersand.
    resetPage_->setText(WithMnemonic(tr("Reset Page"), used));
}
