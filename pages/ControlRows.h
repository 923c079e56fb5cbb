#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>

#include "pages/ControlBinder.h"

class QGridLayout;
class QWidget;

// Lays out declared controls in rows of a grid. Each call appends cells to the current row; Row()
// starts the next one. A control with a caption takes two cells (caption, control), anything else
// one, so that captions and boxes line up in columns across rows. Without a grid the rows only
// declare: the binder records each control's field, rules and name, and no widget is made.
class ControlRows {
  public:
    ControlRows(ControlBinder& binder, QGridLayout* grid) : binder_(binder), grid_(grid) {}

    ControlRows& Row();
    ControlRows& Check(int id, const QString& caption, int& field);
    ControlRows& Radio(int id, const QString& caption);
    ControlRows& Edit(int id, const QString& caption, std::string& field, EditStyle style = {});
    ControlRows& MultiEdit(int id, const QString& caption, std::string& field,
                           EditStyle style = {});
    ControlRows& Combo(int id, const QString& caption, std::string& field, const ComboItems& items);
    ControlRows& DropList(int id, const QString& caption, std::string& field,
                          const ComboItems& items);
    ControlRows& Button(int id, const QString& caption);
    ControlRows& Note(const QString& text);  // a static text, word-wrapped
    ControlRows& Skip(int cells = 1);        // leave cells empty
    // Controls shown one set at a time share cells: Mark() before the first set's rows,
    // BackToMark() before each further set, which then fills the same rows and cells again.
    ControlRows& Mark();
    ControlRows& BackToMark();
    // How much of the spare width a grid column takes (captions sit in even columns, controls in
    // odd ones, which stretch equally unless told otherwise).
    ControlRows& ColumnStretch(int column, int stretch);

    // Modifiers of the control declared last.
    ControlRows& Span(int cells);  // let it take more cells of its row
    ControlRows& Click(std::function<void()> handler);
    ControlRows& Activated(std::function<void()> handler);
    // The name a screen reader gives the control: for a box that has no caption, no button beside
    // it and no note above it to take one from, or for a button whose caption alone does not say
    // what it picks ("Choose Color" beside each of several colour boxes).
    ControlRows& Name(const QString& name);

    // What a box without a caption is called when nothing in its row or above it names it (the
    // title of the group around the rows).
    void SetFallbackName(const QString& name) { fallbackName_ = name; }
    // The controls declared next belong to the named set of controls that share these cells (a
    // button state's); an empty name ends the sets. Tells apart controls whose captions repeat.
    ControlRows& InSet(const QString& name);

  private:
    ControlRows& Place(int id, QWidget* widget, const QString& caption);
    // Gives a box without a caption the name a reader of the page would give it.
    void NameUncaptioned(int id);
    void NameByButton(const QString& caption);

    ControlBinder& binder_;
    QGridLayout* grid_;
    int row_ = 0;
    int column_ = 0;
    int mark_ = 0;
    int lastId_ = 0;  // 0 after a note
    QWidget* last_ = nullptr;
    bool placed_ = false;  // a control or note was placed
    int lastRow_ = 0, lastColumn_ = 0;
    QString set_;
    // Accessible names of boxes without a caption: the button beside the box, else the note above
    // it (by grid column), else the group's title.
    QString fallbackName_;
    QString lastButton_;  // caption of the control placed last, when it was a button
    int unnamedBox_ = 0;  // a box named only by a guess, waiting for a button after it
    std::map<int, std::pair<int, QString>> notes_;  // grid column: row and text of its last note
};
