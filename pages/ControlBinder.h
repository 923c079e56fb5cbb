#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/FieldValue.h"

class CChangeMark;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QRadioButton;
class QWidget;

// How an edit box takes and shows its text.
struct EditStyle {
    int maxLength = 0;    // characters the box accepts; 0 = no limit
    bool digits = false;  // only digits from the keyboard
    bool upper = false;   // every letter becomes a capital
    bool center = false;  // centred text
    bool right = false;   // right-aligned text
    bool readOnly = false;
    int maxValue = 0;  // a number box's largest meaningful value; 0 = none
};

// Colour boxes hold six upper-case hexadecimal digits.
inline constexpr EditStyle kColourEdit{.maxLength = 6, .upper = true};

// The default of a bound field (the value a default-made settings struct holds there); nullopt
// for a field that has none.
using DefaultLookup = std::function<std::optional<FieldValue>(const void* field)>;

// A control as code names it: by the field it is bound to, or, for a control without one (a
// button, a radio), by its number, a named constant declared once beside the table that declares
// the control. So no number is repeated outside a page's table, and a handler cannot reach for a
// control whose number has moved to another box.
struct ControlRef {
    constexpr ControlRef(int id) : id(id) {}
    constexpr ControlRef(const int* field) : field(field) {}
    constexpr ControlRef(const std::string* field) : field(field) {}
    int id = 0;
    const void* field = nullptr;  // when set, the control bound to it
};

// The items of a combo box and whether the list shows them in alphabetical order.
struct ComboItems {
    QStringList items;
    bool sorted = false;
};

// Creates the controls of one window from their declarations and binds each to its field: the
// controls get their resource number as objectName, and ReadControls/PutFields move values between
// controls and fields by the tool's data-exchange rules. Handlers are connected only to user
// actions (clicked, activated), so putting fields into controls never runs one.
//
// While recording, declarations make no widgets: the binder keeps each field with its rules, and
// NormaliseFields gives the fields the values that putting them into controls and reading them
// back would give. Pages use this to stay cheap until they are first shown.
class ControlBinder {
  public:
    explicit ControlBinder(QWidget* owner) : owner_(owner) {}

    // Start over: forget every declaration; with recording set, later declarations make no widgets.
    void Reset(bool recording);

    QCheckBox* Check(int id, const QString& caption, int& field);
    QRadioButton* Radio(int id, const QString& caption);
    QLineEdit* Edit(int id, std::string& field, EditStyle style = {});
    QPlainTextEdit* MultiEdit(int id, std::string& field, EditStyle style = {});
    // Editable combo box: any text can be typed; the list offers items.
    QComboBox* Combo(int id, std::string& field, const ComboItems& items);
    // Drop-down list: choose only.
    QComboBox* DropList(int id, std::string& field, const ComboItems& items);
    QPushButton* Button(int id, const QString& caption);
    // A caption label for a control; it is greyed and hidden together with the control. It names
    // the control for screen readers.
    QLabel* Caption(int id, const QString& text);
    // The name a screen reader gives the control; kept while recording too, so that tools can
    // read what a page calls its controls without making them.
    void Name(int id, const QString& name);
    QString NameOf(int id) const;
    // The name of the control bound to field; empty when none is.
    QString NameOfField(const void* field) const;
    // Where the control stands: the title of its group box, and the set it belongs to when sets
    // of controls share cells (a button state's); either may be empty.
    void Place(int id, const QString& group, const QString& set);
    // The control's caption label (nullptr for none) and the set it belongs to (empty for none).
    QLabel* CaptionOf(int id) const;
    QString SetOf(int id) const;

    void OnClick(ControlRef control, std::function<void()> handler);
    void OnActivated(ControlRef control, std::function<void()> handler);

    // Data exchange: controls into fields, fields into controls.
    void ReadControls();
    void PutFields();
    // What putting every field into its control and reading it back would leave in the field.
    void NormaliseFields();

    // Defaults. Where the bound fields' defaults come from; kept when the binder starts over.
    void SetDefaults(DefaultLookup defaults);
    // Once the controls are made: marks each bound control whose value differs from its default
    // with a bar in layer (an ancestor with room left of every control), from now on as values
    // change, and adds "Reset To Default" to each one's context menu.
    void WatchDefaults(QWidget* layer);
    // The marks are shown (the default) or not; they are kept up to date either way.
    void ShowMarks(bool shown);
    // Runs after a control may have come to differ from its default or gone back to it.
    void OnChangedFromDefault(std::function<void()> changed) { changed_ = std::move(changed); }
    // Whether the control differs from its default; while recording, whether the field differs as
    // the control would show it.
    bool Differs(int id) const;
    bool AnyDiffers() const;
    // Whether any control has a default.
    bool HasDefaults() const;
    // Puts the default into the control as the user would: the value, then, if the control is
    // switched on, the signals a user's change sends (clicked, activated, textEdited), so that
    // the handlers run. A switched-off control takes the value only: the user could not change it,
    // and its handler would switch on what its own switch keeps off. False when it has no default
    // or holds it already.
    bool ResetToDefault(int id);
    // One round over every control with a default: those that are switched on, or with
    // switchedOff set all of them (the switched-off ones take the value only, see ResetToDefault);
    // whether any was reset.
    bool ResetRound(bool switchedOff);
    // The default as the control shows it: "On" or "Off", a list's item, a text.
    QString DefaultText(int id) const;

    // The control's number; 0 when no declared control is bound to its field.
    int IdOf(ControlRef control) const;
    QWidget* Control(ControlRef control) const;  // nullptr when there is no such control
    void Enable(ControlRef control, bool enable);
    void Show(ControlRef control, bool show);
    bool IsChecked(ControlRef control) const;
    void SetChecked(ControlRef control, bool checked);
    std::vector<int> Ids() const;

    // A declared control and the field it is bound to, for tools that look at a window's table
    // from outside (the live preview and the key hints).
    struct BoundField {
        int id;
        std::variant<std::monostate, int*, std::string*> field;
        EditStyle style;
        QStringList items;  // a combo box's list
        bool edit;          // a one-line edit box
        QString name;       // what a screen reader calls it (its caption, as a rule)
        QString group;      // the title of its group box
        QString set;        // the set of controls it belongs to, when sets share cells
        // The bound field's address, to compare with a field of the form.
        const void* Address() const {
            if (auto* number = std::get_if<int*>(&field)) return *number;
            if (auto* text = std::get_if<std::string*>(&field)) return *text;
            return nullptr;
        }
    };
    std::vector<BoundField> BoundFields() const;

  private:
    using Field = std::variant<std::monostate, int*, std::string*>;
    enum class Kind { Check, Radio, Edit, MultiEdit, Combo, DropList, Button };
    struct Binding {
        int id = 0;
        Kind kind = Kind::Check;
        QWidget* widget = nullptr;
        Field field;
        EditStyle style;
        QStringList items;  // a combo box's list, in the order shown
        QLabel* caption = nullptr;
        QString name, group, set;
        std::optional<FieldValue> byDefault;  // as the control shows it
        CChangeMark* mark = nullptr;
        bool differs = false;  // as the mark last found, while there is one
    };

    QWidget* Add(int id, Kind kind, QWidget* widget, Field field, EditStyle style = {},
                 QStringList items = {});
    static const void* Address(const Field& field);
    Binding* Find(int id);
    const Binding* Find(int id) const;
    QComboBox* MakeCombo(int id, std::string& field, const ComboItems& items, bool editable);
    void SetUpLineEdit(QLineEdit* edit, const EditStyle& style);
    static void Read(const Binding& b);
    static void Put(const Binding& b);
    static void Normalise(const Binding& b);
    // The value the control holds, as reading it would give it; while recording, the field as
    // the control would show it.
    static FieldValue Current(const Binding& b);
    // A text as putting it into the control and reading it back would leave it.
    static std::string Shown(const Binding& b, const std::string& text);
    std::optional<FieldValue> DefaultOf(const Binding& b) const;
    static bool Differs(const Binding& b);
    bool ResetToDefault(Binding& b);
    void UpdateMark(int id);
    void ShowResetMenu(int id, QWidget* target, const QPoint& at);

    QWidget* owner_;
    bool recording_ = false;
    std::vector<Binding> bindings_;
    DefaultLookup defaults_;
    bool marksShown_ = true;
    std::function<void()> changed_;
};

// The combo rule: the first item that begins with the text, ignoring letter case; -1 for none or
// for an empty text.
int MatchComboItem(const QStringList& items, const QString& text);
