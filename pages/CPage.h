#pragma once

#include <QWidget>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>

#include "pages/ControlBinder.h"
#include "pages/ControlRows.h"
#include "widgets/ValuePickers.h"

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The six fields of a font group that a font button fills.
struct FontFields {
    std::string& face;
    std::string& colour;
    int& bold;
    std::string& size;
    int& italic;
    int& underline;
};

// Common base of every page of the two tab sets. A page declares each control once, in a group of
// rows (Group, Area, Header) inside DeclareControls, with its field and limits; the base creates
// the widgets, names them by resource number and moves values between controls and fields. Long
// pages scroll. Enter and Escape inside a page do nothing.
//
// The window opens with fifteen pages but shows one, so a page makes its widgets only when it is
// first shown or a control of it is asked for (BuildControls); OpenPage then runs the page's own
// opening steps. Until then its controls would show exactly its fields, so reading them gives
// the fields as the data-exchange rules leave them, without any widget.
class CPage : public QWidget {
    Q_OBJECT
  public:
    CPage(const char* className, QWidget* parent);
    ~CPage() override;

    // Data exchange: controls into fields, fields into controls. A page edits the part of the
    // window's form it is given when it is made; it owns no settings of its own.
    void ReadControls();
    void PutFields();

    // Make the page's widgets now, if it has none yet.
    void BuildControls();
    // Letters the window around the page takes for its own mnemonics; the page's captions get
    // others. Given before the page is built.
    void ReserveMnemonics(const QString& letters) { reservedMnemonics_ = letters; }
    bool HasControls() const { return state_ == State::Built; }

    // Control access makes the widgets first. Handlers name a control by its field
    // (EnableControl(&fields.SnapLabel, ...)), a control without one by its named number.
    QWidget* Control(ControlRef control);
    // why: what switched the control off, in a few words ("needs Set Desktop"); kept until the
    // control is switched on or off again.
    void EnableControl(ControlRef control, bool enable, const QString& why = {});
    void EnableControls(std::span<const ControlRef> controls, bool enable, const QString& why = {});
    void EnableControls(std::initializer_list<ControlRef> controls, bool enable,
                        const QString& why = {}) {
        EnableControls({controls.begin(), controls.size()}, enable, why);
    }
    // Why the control is greyed, as its page last said; empty when it did not say.
    QString WhyOff(int id) const;
    void ShowControl(ControlRef control, bool show);
    bool IsChecked(ControlRef control);
    void SetChecked(ControlRef control, bool checked);
    // The control's number; 0 when no control of the page is bound to its field. Makes no widgets.
    int IdOf(ControlRef control);
    std::vector<int> ControlIds();
    // Every declared control that is bound to a field, with the field; makes no widgets.
    std::vector<ControlBinder::BoundField> BoundFields();

    // Open Form, in two steps around the module type: first every control gets the look of a
    // freshly opened page for the fields as they are now; then DeriveStates gives the states that
    // the fields imply, as if the user had set them one by one, by calling the page's own handlers
    // in an order a user could click them. Pages whose opening already follows every field keep
    // the empty DeriveStates.
    void ResetToOpening();
    virtual void DeriveStates() {}

    // The user chose one of the four label module types; pages whose controls depend on it
    // follow. (Dockline changes no label page.)
    virtual void ModuleTypeChanged(const std::string& /*type*/) {}

    // Whether a control of the page is bound to field (a member of the page's settings); makes no
    // widgets.
    bool Binds(const void* field);
    // The control bound to field, or nullptr; makes the widgets.
    QWidget* ControlOf(const void* field);

    // Leads the user to control id: makes the widgets and shows the set that holds the control
    // as the user would choose it. Empty when the control can take the focus now; otherwise why
    // not, in a few words ("needs Use Active Button").
    QString Reveal(int id);
    // Scrolls the shown page so that control id is in view.
    void ScrollTo(int id);

    // "needs Moveable", "needs Ghosted Image clear": what a check box of this page must be for
    // something it switches, in the box's own words.
    QString Needs(const int& box, bool set = true);
    // "needs Use Colors Instead Of Images or Use Alpha Map clear"
    QString Needs(const int& box, bool set, const int& orBox, bool orSet);

    // The size the page's controls ask for, without scrolling; makes the widgets.
    QSize WholeSize();
    // Defaults. With them the page marks each control whose value differs from its field's
    // default, offers "Reset To Default" in each one's context menu and a Reset Page button.
    void SetDefaults(DefaultLookup defaults);
    // Shows the marks or hides them.
    void ShowChangeMarks(bool shown);
    // Whether a control bound to a field differs from its default; makes no widgets.
    bool DiffersFromDefaults();
    // Every control back to its default as the user would put it back, so that the handlers
    // switch what the values switch; makes the widgets.
    void ResetPage();
    // One round of a reset (ControlBinder::ResetRound): the controls that are switched on, or all;
    // whether any was reset. Makes the widgets.
    bool ResetRound(bool switchedOff);

  signals:
    // The page has just made its widgets.
    void ControlsBuilt();
    // Reset Page has put every control back to its default.
    void PageReset();

  protected:
    // The page's table of controls. Runs once to record the fields and their rules and again
    // when the widgets are made, so it declares and does nothing else.
    virtual void DeclareControls() {}
    // The page's opening steps, right after its widgets were made; by default the fields are put
    // into the controls.
    virtual void OpenPage() { PutFields(); }

    // A control hidden because another set of controls shares its cells: show its set as the
    // user would; empty when it shows now, else why it cannot.
    virtual QString ShowSetOf(int /*id*/) { return {}; }

    // For pages with many lists and boxes side by side: the lists share the width instead of each
    // asking for its longest item, and rows and group frames sit close.
    void CompactLayout();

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

    // For a page whose settings all wait for one check box: while box is clear, a line below the
    // box says so ("Use Label Regions is off: nothing on this page is written"), so that the
    // greyed page does not look broken. Call from OpenPage; calling again changes nothing.
    void NoteWhileClear(ControlRef box);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // A page of one or a few text boxes that fill it: the rows take the page's whole height, the
    // boxes scroll by themselves and the page does not. Call from OpenPage.
    void FillHeight();

  private:
    enum class State { Empty, Recording, Recorded, Built };
    // Once the page is built (PageKeys.cpp): the Tab order by columns and every caption's
    // mnemonic.
    void FinishKeys();
    // Reset Page's letter: one the page's captions and the window leave free.
    void KeyResetPage();
    // Once the page is built (PageLayout.cpp): boxes as wide as what they hold.
    void FitFieldWidths();
    void Record();
    // "Moveable", "Ghosted Image clear"
    QString BoxState(const int& box, bool set);
    ControlRows& AddRows(QWidget* holder);
    ControlRows& MakeRows(QWidget* holder);
    ControlRows& RecordingRows();
    // The marks, the context menus and the Reset Page button, once there are widgets and defaults.
    void WatchDefaults();

    State state_ = State::Empty;
    ControlBinder binder_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* header_ = nullptr;
    QHBoxLayout* columns_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    std::vector<std::unique_ptr<ControlRows>> rows_;
    std::map<int, QString> whyOff_;
    QString reservedMnemonics_;
    std::map<int, QWidget*> clearNotes_;  // NoteWhileClear's lines, by their box
    bool hasDefaults_ = false;
    bool marksShown_ = true;
    QPushButton* resetPage_ = nullptr;
    bool keysFinished_ = false;  // the captions have their letters
};
