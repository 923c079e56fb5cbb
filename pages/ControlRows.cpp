#include "pages/ControlRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

ControlRows& ControlRows::Row() {
    if (column_ > 0) ++row_;
    column_ = 0;
    return *this;
}

ControlRows& ControlRows::Place(int id, QWidget* widget, const QString& caption) {
    lastId_ = id;
    if (!grid_) return *this;  // recording: the binder keeps the declaration, no widgets
    if (!caption.isEmpty()) {
        QLabel* label = binder_.Caption(id, caption);
        grid_->addWidget(label, row_, column_++);
    } else if (widget->accessibleName().isEmpty()) {
        NameUncaptioned(widget);
    }
    lastId_ = id;
    last_ = widget;
    lastRow_ = row_;
    lastColumn_ = column_;
    lastButton_.clear();
    grid_->addWidget(widget, row_, column_++);
    return *this;
}

void ControlRows::NameUncaptioned(QWidget* box) {
    if (!lastButton_.isEmpty() && lastRow_ == row_) return box->setAccessibleName(lastButton_);
    const auto note = notes_.find(column_);
    if (note != notes_.end() && note->second.first == row_ - 1)
        box->setAccessibleName(note->second.second);
    else
        box->setAccessibleName(fallbackName_);
    unnamedBox_ = box;  // a button right after it names it better
}

void ControlRows::NameByButton(const QString& caption) {
    if (unnamedBox_ && lastRow_ == row_ && last_ == unnamedBox_)
        unnamedBox_->setAccessibleName(caption);
    unnamedBox_ = nullptr;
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
    const QString name = button ? button->accessibleName() : QString();  // without its mnemonic
    if (grid_) NameByButton(name);
    Place(id, button, {});
    lastButton_ = name;
    return *this;
}

ControlRows& ControlRows::Note(const QString& text) {
    if (!grid_) return *this;
    auto* label = new QLabel(text, grid_->parentWidget());
    label->setTextFormat(Qt::PlainText);  // a note may quote markup, "<b>" shows as typed
    label->setWordWrap(true);
    grid_->addWidget(label, row_, column_++);
    last_ = label;
    lastId_ = 0;
    lastRow_ = row_;
    lastColumn_ = column_ - 1;
    notes_[lastColumn_] = {row_, text};
    lastButton_.clear();
    return *this;
}

ControlRows& ControlRows::Skip(int cells) {
    column_ += cells;
    return *this;
}

ControlRows& ControlRows::Mark() {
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
    if (last_) {
        grid_->removeWidget(last_);
        grid_->addWidget(last_, lastRow_, lastColumn_, 1, cells);
        column_ = lastColumn_ + cells;
    }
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
    if (last_) last_->setAccessibleName(name);
    if (last_ == unnamedBox_) unnamedBox_ = nullptr;
    return *this;
}
