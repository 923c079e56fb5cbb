/*
 * Turns a chain of declaring calls into grid cells and tells the binder of each control, whether
 * or not a grid exists. row_ and column_ advance as cells are placed. last_, lastId_, lastRow_ and
 * lastColumn_ remember the control declared last, so Span, Click, Activated and Name act on it and
 * must follow its declaring call. A box without a caption is named from a button just before it in
 * its row, else a note in the row above in its column, else the fallback name. A button placed
 * right after such a box renames it.
 */
#include "pages/ControlRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// Moves down only when the row holds a cell, so a second Row(), or one before anything is placed,
// adds no empty row.
ControlRows& ControlRows::Row() {
    if (column_ > 0) ++row_;
    column_ = 0;
    return *this;
}

ControlRows& ControlRows::Place(int id, QWidget* widget, const QString& caption) {
    // The same steps with a grid or without one, so that a recorded control gets the name it
    // would have on the page.
    lastId_ = id;
    binder_.Place(id, fallbackName_, set_);
    if (!caption.isEmpty()) {
        QLabel* label = binder_.Caption(id, caption);
        // The caption takes the cell left of its control, so lastColumn_ below is the control's
        // cell, not the caption's.
        if (grid_) grid_->addWidget(label, row_, column_);
        ++column_;
    } else if (binder_.NameOf(id).isEmpty()) {
        NameUncaptioned(id);
    }
    last_ = widget;
    placed_ = true;
    lastRow_ = row_;
    lastColumn_ = column_;
    // Cleared only after NameUncaptioned has read it, so a button counts only for the box placed
    // right after it.
    lastButton_.clear();
    if (grid_) grid_->addWidget(widget, row_, column_);
    ++column_;
    return *this;
}

void ControlRows::NameUncaptioned(int id) {
    if (!lastButton_.isEmpty() && lastRow_ == row_) return binder_.Name(id, lastButton_);
    // Example: a note at row 2, column 1 names an uncaptioned box at row 3, column 1, while a note
    // at row 1 does not.
    const auto note = notes_.find(column_);
    if (note != notes_.end() && note->second.first == row_ - 1)
        binder_.Name(id, note->second.second);
    else
        binder_.Name(id, fallbackName_);
    unnamedBox_ = id;  // a button right after it names it better
}

void ControlRows::NameByButton(const QString& caption) {
    // The box is renamed only while it is the last thing declared and on this row; any button ends
    // the wait.
    if (unnamedBox_ && lastRow_ == row_ && lastId_ == unnamedBox_)
        binder_.Name(unnamedBox_, caption);
    unnamedBox_ = 0;
}

ControlRows& ControlRows::Check(int id, const QString& caption, int& field) {
    return Place(id, binder_.Check(id, caption, field), {});
}

ControlRows& ControlRows::Radio(int id, const QString& caption) {
    return Place(id, binder_.Radio(id, caption), {});
}

ControlRows& ControlRows::Edit(int id, const QString& caption, std::string& field,
                               EditStyle style) {
    return Place(id, binder_.Edit(id, field, style), caption);
}

ControlRows& ControlRows::MultiEdit(int id, const QString& caption, std::string& field,
                                    EditStyle style) {
    return Place(id, binder_.MultiEdit(id, field, style), caption);
}

ControlRows& ControlRows::Combo(int id, const QString& caption, std::string& field,
                                const ComboItems& items) {
    return Place(id, binder_.Combo(id, field, items), caption);
}

ControlRows& ControlRows::DropList(int id, const QString& caption, std::string& field,
                                   const ComboItems& items) {
    return Place(id, binder_.DropList(id, field, items), caption);
}

ControlRows& ControlRows::Button(int id, const QString& caption) {
    QPushButton* button = binder_.Button(id, caption);
    const QString name = binder_.NameOf(id);  // without its mnemonic
    // Runs before Place, which overwrites the lastId_ and lastRow_ it compares; lastButton_ is set
    // after Place because Place clears it.
    NameByButton(name);
    Place(id, button, {});
    lastButton_ = name;
    return *this;
}

ControlRows& ControlRows::Note(const QString& text) {
    QLabel* label = nullptr;
    if (grid_) {
        label = new QLabel(text, grid_->parentWidget());
        label->setTextFormat(Qt::PlainText);  // a note may quote markup, "<b>" shows as typed
        label->setWordWrap(true);
        grid_->addWidget(label, row_, column_);
    }
    last_ = label;
    placed_ = true;
    // Zero keeps Click, Activated and Name from reaching the control declared before the note.
    lastId_ = 0;
    lastRow_ = row_;
    lastColumn_ = column_++;
    notes_[lastColumn_] = {row_, text};
    lastButton_.clear();
    return *this;
}

ControlRows& ControlRows::Skip(int cells) {
    column_ += cells;
    return *this;
}

ControlRows& ControlRows::Mark() {
    // Example: after cells on row 4 the mark is row 5; on a still empty row 4 it is 4.
    mark_ = column_ > 0 ? row_ + 1 : row_;
    return *this;
}

ControlRows& ControlRows::BackToMark() {
    row_ = mark_;
    column_ = 0;
    return *this;
}

ControlRows& ControlRows::ColumnStretch(int column, int stretch) {
    if (grid_) grid_->setColumnStretch(column, stretch);
    return *this;
}

ControlRows& ControlRows::Span(int cells) {
    if (!placed_) return *this;
    if (grid_ && last_) {
        grid_->removeWidget(last_);
        grid_->addWidget(last_, lastRow_, lastColumn_, 1, cells);
    }
    // Example: a control at column 1 with Span(3) takes columns 1 to 3, and the next cell is
    // column 4, with or without a grid.
    column_ = lastColumn_ + cells;
    return *this;
}

ControlRows& ControlRows::Click(std::function<void()> handler) {
    binder_.OnClick(lastId_, std::move(handler));
    return *this;
}

ControlRows& ControlRows::Activated(std::function<void()> handler) {
    binder_.OnActivated(lastId_, std::move(handler));
    return *this;
}

ControlRows& ControlRows::Name(const QString& name) {
    if (lastId_)
        binder_.Name(lastId_, name);
    else if (last_)
        last_->setAccessibleName(name);
    // An explicit name keeps a later button from renaming the box.
    if (lastId_ == unnamedBox_) unnamedBox_ = 0;
    return *this;
}

ControlRows& ControlRows::InSet(const QString& name) {
    set_ = name;
    return *this;
}
