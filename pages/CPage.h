#pragma once

#include <QWidget>
#include <memory>

#include "app/ValuePickers.h"
#include "pages/ControlBinder.h"
#include "pages/ControlRows.h"

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// Common base of every page of the two tab sets. A page declares each control once, in a group of
// rows (Group, Area), with its field and limits; the base creates the widgets, names them by
// resource number and moves values between controls and fields. Long pages scroll. Enter and
// Escape inside a page do nothing.
// The six fields of a font group that a font button fills.
struct FontFields {
    std::string& face;
    std::string& colour;
    int& bold;
    std::string& size;
    int& italic;
    int& underline;
};

class CPage : public QWidget {
    Q_OBJECT
  public:
    CPage(const char* className, QWidget* parent);
    ~CPage() override;

    // Data exchange: controls into fields, fields into controls.
    void ReadControls() { binder_.ReadControls(); }
    void PutFields() { binder_.PutFields(); }

    QWidget* Control(int id) const { return binder_.Control(id); }
    void EnableControl(int id, bool enable) { binder_.Enable(id, enable); }
    void ShowControl(int id, bool show) { binder_.Show(id, show); }
    bool IsChecked(int id) const { return binder_.IsChecked(id); }
    void SetChecked(int id, bool checked) { binder_.SetChecked(id, checked); }
    std::vector<int> ControlIds() const { return binder_.Ids(); }

  protected:
    // A titled group box in the current column, laid out in rows.
    ControlRows& Group(const QString& title);
    // Rows without a frame, in the current column.
    ControlRows& Area();
    // Rows without a frame above all columns, across the whole page.
    ControlRows& Header();
    // Following groups go into a new column to the right.
    void NextColumn();

    // Picker buttons: read the page's controls, open the picker, store a confirmed result in the
    // field, put the fields back into the controls (file and font pickers put them back after a
    // cancel too).
    void PickColourInto(std::string& field);
    void PickFileInto(std::string& field, const char* filter,
                      FileResult result = FileResult::NameOnly);
    void PickFontInto(const FontFields& font);

    void keyPressEvent(QKeyEvent* event) override;

  private:
    ControlRows& AddRows(QWidget* holder);
    ControlRows& MakeRows(QWidget* holder);

    ControlBinder binder_;
    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* header_;
    QHBoxLayout* columns_;
    QVBoxLayout* column_ = nullptr;
    std::vector<std::unique_ptr<ControlRows>> rows_;
};
