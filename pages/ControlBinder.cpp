/*
 * Turns a page's control declarations into Qt widgets, or, while recording, into bare records, and
 * keeps one Binding per declaration in bindings_, in declaration order. Put moves a bound int or
 * std::string field into its widget, and Read with Current moves it back. Shown gives the same
 * result without a widget, so NormaliseFields leaves what a put-and-read round would leave.
 * SetDefaults supplies the defaults, which each binding stores in its shown form. WatchDefaults
 * then hangs a change mark and a reset menu item on each control, and ResetToDefault puts a
 * default back and sends the user signals so that handlers run.
 */
#include "pages/ControlBinder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <algorithm>
#include <limits>

#include "document/LineBreaks.h"
#include "pages/EditRules.h"
#include "widgets/CChangeMark.h"
#include "widgets/CComboBox.h"

namespace {
// Fields keep their text as std::string in UTF-8, which is what fromStdString reads and
// toStdString writes.
QString FromField(const std::string& s) {
    return QString::fromStdString(s);
}
std::string ToField(const QString& s) {
    return s.toStdString();
}

// Multi-line boxes show lines; their fields hold CR LF line ends. Every line end (IsLineBreak: a
// lone CR, CR LF, and the separators that Shift+Enter and pasted text bring) ends a line. Left
// in, one of those would join two setting lines in the file. One pass that copies the runs
// between line ends, so that a list of many thousand lines costs in proportion to its length.
QString WithLineEnds(QStringView text, QStringView end) {
    QString out;
    // The extra sixteenth leaves room for ends that grow when end is longer than the break it
    // replaces, such as CR LF written for a one-character break.
    out.reserve(text.size() + text.size() / 16);
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!IsLineBreak(c.unicode())) continue;
        out.append(text.mid(from, i - from)).append(end);
        // CR LF is one break: the LF is skipped, so "a\r\nb" gives "a", end, "b" and not an empty
        // line between them.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        from = i + 1;
    }
    // The run after the last break is kept; a text ending in a break ends in end, and an empty
    // text stays empty.
    return out.append(text.mid(from));
}
// Both ways drop the control characters, as the box does with what is pasted into it.
QString ShownLines(const std::string& field) {
    // A field "a\r\nb" is shown as "a\nb", and FieldLines turns that back into "a\r\nb".
    return WithLineEnds(SettingCharactersOnly(FromField(field)), u"\n");
}
std::string FieldLines(const QString& shown) {
    return ToField(WithLineEnds(SettingCharactersOnly(shown), u"\r\n"));
}

// The box's text as typed: toPlainText() would also turn no-break spaces into blanks.
QString ShownText(const QPlainTextEdit* edit) {
    return edit->document()->toRawText();
}

// A caption as a screen reader says it: without the mnemonic marker ("&&" stands for "&").
QString Spoken(const QString& caption) {
    // "&Save" gives "Save" and "A && B" gives "A & B": each '&' is dropped and the character after
    // it is kept; a lone '&' at the end is dropped.
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size()) break;
        text += caption[i];
    }
    return text;
}

QStringList Sorted(QStringList items) {
    // The sort is stable, so items that differ only in letter case keep the order they were given
    // in.
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return items;
}
}  // namespace

int MatchComboItem(const QStringList& items, const QString& text) {
    // A prefix match in list order: with items "Arial" and "Arial Black", "arial" picks index 0
    // and "Ar" also picks 0; a text longer than every item matches nothing.
    if (text.isEmpty()) return -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].startsWith(text, Qt::CaseInsensitive)) return i;
    return -1;
}

void ControlBinder::Reset(bool recording) {
    // The lookup given to SetDefaults, the change callback and marksShown_ stay as they were.
    bindings_.clear();
    recording_ = recording;
}

QWidget* ControlBinder::Add(int id, Kind kind, QWidget* widget, Field field, EditStyle style,
                            QStringList items) {
    // A number names one control of its window: tests, tools and handlers find the control by it,
    // and of two with one number the look-ups reach only the later, which would take the states
    // and tooltips meant for the other. page_roster_tests checks every page; a debug build stops
    // here.
    Q_ASSERT_X(!Find(id), "ControlBinder",
               qPrintable(QStringLiteral("%1 declares control %2 twice")
                              .arg(owner_ ? owner_->objectName() : QString())
                              .arg(id)));
    // The objectName is the number in decimal; while recording there is no widget to name.
    if (widget) widget->setObjectName(QString::number(id));
    bindings_.push_back({.id = id,
                         .kind = kind,
                         .widget = widget,
                         .field = field,
                         .style = style,
                         .items = std::move(items)});
    // The default is taken at declaration, so a control declared after SetDefaults gets one at
    // once; those declared before get theirs when SetDefaults runs.
    bindings_.back().byDefault = DefaultOf(bindings_.back());
    return widget;
}

QCheckBox* ControlBinder::Check(int id, const QString& caption, int& field) {
    // Checkboxes are the only declarations here that bind an int field, which is why Current and
    // Put may cast an int-bound widget to QAbstractButton.
    auto* box = recording_ ? nullptr : new QCheckBox(caption, owner_);
    Add(id, Kind::Check, box, &field);
    Name(id, Spoken(caption));
    return box;
}

QRadioButton* ControlBinder::Radio(int id, const QString& caption) {
    auto* radio = recording_ ? nullptr : new QRadioButton(caption, owner_);
    // A radio has no field, so data exchange, defaults and marks pass it by; it is reached by
    // number only.
    Add(id, Kind::Radio, radio, std::monostate{});
    Name(id, Spoken(caption));
    return radio;
}

void ControlBinder::SetUpLineEdit(QLineEdit* edit, const EditStyle& style) {
    edit->setValidator(new OneLineValidator(style.upper, edit));
    // Without a limit of its own a box would cut at QLineEdit's 32767 characters, silently.
    edit->setMaxLength(style.maxLength > 0 ? style.maxLength : std::numeric_limits<int>::max());
    if (style.digits) edit->installEventFilter(new DigitsOnlyFilter(edit));
    if (style.center) edit->setAlignment(Qt::AlignCenter);
    if (style.right) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setReadOnly(style.readOnly);
}

QLineEdit* ControlBinder::Edit(int id, std::string& field, EditStyle style) {
    // The comma expression records the binding, rules and all, and returns nullptr, so Shown can
    // apply the same rules later.
    if (recording_) return Add(id, Kind::Edit, nullptr, &field, style), nullptr;
    auto* edit = new QLineEdit(owner_);
    SetUpLineEdit(edit, style);
    Add(id, Kind::Edit, edit, &field, style);
    return edit;
}

QPlainTextEdit* ControlBinder::MultiEdit(int id, std::string& field, EditStyle style) {
    if (recording_) return Add(id, Kind::MultiEdit, nullptr, &field, style), nullptr;
    auto* edit = new MultiLineEdit(owner_);
    // Tab moves focus instead of typing a tab, and without wrapping each field line stays one line
    // on screen.
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setReadOnly(style.readOnly);
    Add(id, Kind::MultiEdit, edit, &field, style);
    return edit;
}

QComboBox* ControlBinder::MakeCombo(int id, std::string& field, const ComboItems& items,
                                    bool editable) {
    // Binding::items receives this same list, so an index from MatchComboItem on it is also an
    // index into the widget's items.
    const QStringList shown = items.sorted ? Sorted(items.items) : items.items;
    const Kind kind = editable ? Kind::Combo : Kind::DropList;
    if (recording_) return Add(id, kind, nullptr, &field, {}, shown), nullptr;
    auto* combo = new CComboBox(editable, owner_);
    combo->addItems(shown);
    // Nothing is chosen until PutFields puts the field in.
    combo->setCurrentIndex(-1);
    // StrongFocus leaves out wheel focus, so scrolling over the box does not give it focus.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(new WheelGuard(combo));
    if (editable) {
        // Enter does not add typed text as an item, so the widget's list stays equal to
        // Binding::items.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The default style: no length limit and no capitals.
        SetUpLineEdit(combo->lineEdit(), {});
    }
    Add(id, kind, combo, &field, {}, shown);
    return combo;
}

QComboBox* ControlBinder::Combo(int id, std::string& field, const ComboItems& items) {
    return MakeCombo(id, field, items, true);
}

QComboBox* ControlBinder::DropList(int id, std::string& field, const ComboItems& items) {
    return MakeCombo(id, field, items, false);
}

QPushButton* ControlBinder::Button(int id, const QString& caption) {
    QPushButton* button = nullptr;
    if (!recording_) {
        button = new QPushButton(caption, owner_);
        button->setAutoDefault(false);  // Enter presses no button anywhere
        button->setDefault(false);
    }
    Add(id, Kind::Button, button, std::monostate{});
    Name(id, Spoken(caption));
    return button;
}

QLabel* ControlBinder::Caption(int id, const QString& text) {
    // The label ties to the latest control with this number; with none, it is made but tied to
    // nothing.
    Binding* b = Find(id);
    auto* label = recording_ ? nullptr : new QLabel(text, owner_);
    if (b) {
        b->caption = label;
        if (label) label->setBuddy(b->widget);
        // The trimmed label text replaces the name that Check, Radio or Button took from its own
        // caption.
        Name(id, Spoken(text.trimmed()));
    }
    return label;
}

void ControlBinder::Name(int id, const QString& name) {
    Binding* b = Find(id);
    if (!b) return;
    // The name is kept even while recording, where there is no widget to give it to.
    b->name = name;
    if (b->widget) b->widget->setAccessibleName(name);
}

QString ControlBinder::NameOf(int id) const {
    const Binding* b = Find(id);
    return b ? b->name : QString();
}

QString ControlBinder::NameOfField(const void* field) const {
    // Searches in declaration order by field address, so the first control bound to the field
    // gives its name.
    for (const Binding& b : bindings_) {
        const auto* number = std::get_if<int*>(&b.field);
        const auto* text = std::get_if<std::string*>(&b.field);
        if ((number && *number == field) || (text && *text == field)) return b.name;
    }
    return {};
}

void ControlBinder::Place(int id, const QString& group, const QString& set) {
    if (Binding* b = Find(id)) {
        b->group = group;
        b->set = set;
    }
}

QLabel* ControlBinder::CaptionOf(int id) const {
    const Binding* b = Find(id);
    return b ? b->caption : nullptr;
}

QString ControlBinder::SetOf(int id) const {
    const Binding* b = Find(id);
    return b ? b->set : QString();
}

void ControlBinder::OnClick(ControlRef control, std::function<void()> handler) {
    Binding* b = Find(IdOf(control));
    // Connected to clicked, which setChecked does not send, so Put runs no handler; while
    // recording the widget is null and nothing is connected.
    if (auto* button = qobject_cast<QAbstractButton*>(b ? b->widget : nullptr))
        QObject::connect(button, &QAbstractButton::clicked, owner_,
                         [h = std::move(handler)] { h(); });
}

void ControlBinder::OnActivated(ControlRef control, std::function<void()> handler) {
    Binding* b = Find(IdOf(control));
    // activated comes from a user's choice; setCurrentIndex in Put does not send it.
    if (auto* combo = qobject_cast<QComboBox*>(b ? b->widget : nullptr))
        QObject::connect(combo, &QComboBox::activated, owner_, [h = std::move(handler)] { h(); });
}

void ControlBinder::Read(const Binding& b) {
    // Buttons and radios have no field to read into.
    if (std::holds_alternative<std::monostate>(b.field)) return;
    const FieldValue value = Current(b);
    if (auto* number = std::get_if<int*>(&b.field))
        **number = std::get<int>(value);
    else
        *std::get<std::string*>(b.field) = std::get<std::string>(value);
}

FieldValue ControlBinder::Current(const Binding& b) {
    if (auto* number = std::get_if<int*>(&b.field)) {
        // While recording the field is its own value, kept to 0 or 1: 5 gives 1.
        if (!b.widget) return **number != 0 ? 1 : 0;
        return static_cast<QAbstractButton*>(b.widget)->isChecked() ? 1 : 0;
    }
    auto* text = std::get_if<std::string*>(&b.field);
    if (!text) return std::string();
    // While recording, the field as the control would show it.
    if (!b.widget) return Shown(b, **text);
    switch (b.kind) {
        case Kind::Edit:
            return ToField(static_cast<QLineEdit*>(b.widget)->text());
        case Kind::MultiEdit:
            return FieldLines(ShownText(static_cast<QPlainTextEdit*>(b.widget)));
        case Kind::Combo:
        case Kind::DropList:
            return ToField(static_cast<QComboBox*>(b.widget)->currentText());
        default:
            return std::string();
    }
}

void ControlBinder::Put(const Binding& b) {
    if (auto* number = std::get_if<int*>(&b.field)) {
        // The caller makes sure there is a widget: PutFields and ResetToDefault check it first.
        static_cast<QAbstractButton*>(b.widget)->setChecked(**number != 0);
        return;
    }
    auto* text = std::get_if<std::string*>(&b.field);
    if (!text) return;
    switch (b.kind) {
        case Kind::Edit:
            static_cast<QLineEdit*>(b.widget)->setText(
                WithinLength(OneLineText(FromField(**text), b.style.upper), b.style.maxLength));
            break;
        case Kind::MultiEdit:
            static_cast<QPlainTextEdit*>(b.widget)->setPlainText(ShownLines(**text));
            break;
        case Kind::Combo:
        case Kind::DropList: {
            auto* combo = static_cast<QComboBox*>(b.widget);
            const QString value = FromField(**text);
            // With items "Left" and "Right", a field "ri" picks index 1 and the box reads back
            // "Right"; no match gives -1, which clears the choice.
            combo->setCurrentIndex(MatchComboItem(b.items, value));
            // An editable box shows text that matches no item; a drop-down list then shows nothing.
            if (b.kind == Kind::Combo && combo->currentIndex() < 0)
                combo->setEditText(OneLineText(value, false));
            break;
        }
        default:
            break;
    }
}

void ControlBinder::ReadControls() {
    for (const Binding& b : bindings_)
        if (b.widget) Read(b);
}

// Mirrors Put followed by Current for each kind, so a recorded field ends up as a made control
// would leave it.
std::string ControlBinder::Shown(const Binding& b, const std::string& text) {
    switch (b.kind) {
        case Kind::Edit:
            return ToField(
                WithinLength(OneLineText(FromField(text), b.style.upper), b.style.maxLength));
        case Kind::MultiEdit:
            return FieldLines(ShownLines(text));
        case Kind::Combo:
        case Kind::DropList: {
            const QString value = FromField(text);
            const int index = MatchComboItem(b.items, value);
            if (index >= 0) return ToField(b.items[index]);
            // A drop-down list with no match is cleared, and its currentText is then empty; an
            // editable box keeps the text, made into one line.
            return b.kind == Kind::Combo ? ToField(OneLineText(value, false)) : std::string();
        }
        default:
            // Kinds without a text field never reach here with one; their text passes unchanged.
            return text;
    }
}

void ControlBinder::Normalise(const Binding& b) {
    if (auto* number = std::get_if<int*>(&b.field))
        **number = **number != 0 ? 1 : 0;
    else if (auto* text = std::get_if<std::string*>(&b.field))
        **text = Shown(b, **text);
}

void ControlBinder::NormaliseFields() {
    // Works on fields alone and touches no widget, so it runs the same while recording.
    for (const Binding& b : bindings_) Normalise(b);
}

void ControlBinder::PutFields() {
    for (const Binding& b : bindings_)
        if (b.widget) Put(b);
}

ControlBinder::Binding* ControlBinder::Find(int id) {
    // From the back: while a page declares its controls, the one asked for was declared last.
    auto it = std::find_if(bindings_.rbegin(), bindings_.rend(),
                           [id](const Binding& b) { return b.id == id; });
    return it == bindings_.rend() ? nullptr : &*it;
}

const ControlBinder::Binding* ControlBinder::Find(int id) const {
    // The const form reuses the search; the search itself changes nothing.
    return const_cast<ControlBinder*>(this)->Find(id);
}

const void* ControlBinder::Address(const Field& field) {
    if (auto* number = std::get_if<int*>(&field)) return *number;
    if (auto* text = std::get_if<std::string*>(&field)) return *text;
    return nullptr;
}

int ControlBinder::IdOf(ControlRef control) const {
    // A field reference is matched by address in declaration order; 0 comes back when none
    // matches, and Find(0) then finds nothing unless a control numbered 0 was declared.
    if (!control.field) return control.id;
    for (const Binding& b : bindings_)
        if (Address(b.field) == control.field) return b.id;
    return 0;
}

QWidget* ControlBinder::Control(ControlRef control) const {
    const Binding* b = Find(IdOf(control));
    return b ? b->widget : nullptr;
}

void ControlBinder::Enable(ControlRef control, bool enable) {
    if (Binding* b = Find(IdOf(control)); b && b->widget) {
        b->widget->setEnabled(enable);
        // The caption label is greyed together with its control.
        if (b->caption) b->caption->setEnabled(enable);
    }
}

void ControlBinder::Show(ControlRef control, bool show) {
    if (Binding* b = Find(IdOf(control)); b && b->widget) {
        b->widget->setVisible(show);
        if (b->caption) b->caption->setVisible(show);
    }
}

bool ControlBinder::IsChecked(ControlRef control) const {
    // qobject_cast gives null for a widget that is no button and for an unknown control, so either
    // reads as unchecked.
    auto* button = qobject_cast<QAbstractButton*>(Control(control));
    return button && button->isChecked();
}

void ControlBinder::SetChecked(ControlRef control, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(Control(control)))
        button->setChecked(checked);
}

std::vector<int> ControlBinder::Ids() const {
    std::vector<int> ids;
    for (const Binding& b : bindings_) ids.push_back(b.id);
    return ids;
}

std::vector<ControlBinder::BoundField> ControlBinder::BoundFields() const {
    std::vector<BoundField> fields;
    for (const Binding& b : bindings_)
        if (!std::holds_alternative<std::monostate>(b.field))
            fields.push_back(
                {b.id, b.field, b.style, b.items, b.kind == Kind::Edit, b.name, b.group, b.set});
    return fields;
}

// Defaults

std::optional<FieldValue> ControlBinder::DefaultOf(const Binding& b) const {
    // Without a lookup, or for a control without a field, there is no default, so Differs is false
    // and no mark is made.
    if (!defaults_ || std::holds_alternative<std::monostate>(b.field)) return std::nullopt;
    std::optional<FieldValue> value = defaults_(Address(b.field));
    if (!value) return std::nullopt;
    // As a fresh control shows it, so that a control showing its default is not marked.
    if (auto* number = std::get_if<int>(&*value)) return *number != 0 ? 1 : 0;
    if (auto* text = std::get_if<std::string>(&*value)) return Shown(b, *text);
    return std::nullopt;
}

void ControlBinder::SetDefaults(DefaultLookup defaults) {
    defaults_ = std::move(defaults);
    // Bindings declared before this call get their defaults now.
    for (Binding& b : bindings_) b.byDefault = DefaultOf(b);
}

bool ControlBinder::Differs(const Binding& b) {
    // Without a default a control never differs. While recording, Current is the field as shown,
    // so this compares fields.
    return b.byDefault && Current(b) != *b.byDefault;
}

bool ControlBinder::Differs(int id) const {
    const Binding* b = Find(id);
    return b && Differs(*b);
}

bool ControlBinder::AnyDiffers() const {
    // A marked control's answer is kept: a long list need not be read at every key press.
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [](const Binding& b) { return b.mark ? b.differs : Differs(b); });
}

bool ControlBinder::HasDefaults() const {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [](const Binding& b) { return b.byDefault.has_value(); });
}

void ControlBinder::WatchDefaults(QWidget* layer) {
    for (Binding& b : bindings_) {
        // Skips controls with no widget or no default; skipping marked ones lets a second call
        // connect nothing twice.
        if (!b.widget || !b.byDefault || b.mark) continue;
        b.mark = new CChangeMark(b.widget, b.caption, layer);
        const int id = b.id;
        // Captures the number, not a Binding pointer: a later declaration can reallocate
        // bindings_, and the binding is found again on each signal.
        const auto update = [this, id] { UpdateMark(id); };
        QWidget* menuOf = b.widget;
        switch (b.kind) {
            case Kind::Check:
                QObject::connect(static_cast<QAbstractButton*>(b.widget), &QAbstractButton::toggled,
                                 owner_, update);
                break;
            case Kind::Edit:
                QObject::connect(static_cast<QLineEdit*>(b.widget), &QLineEdit::textChanged, owner_,
                                 update);
                break;
            case Kind::MultiEdit:
                QObject::connect(static_cast<QPlainTextEdit*>(b.widget),
                                 &QPlainTextEdit::textChanged, owner_, update);
                break;
            case Kind::Combo:
            case Kind::DropList: {
                auto* combo = static_cast<QComboBox*>(b.widget);
                QObject::connect(combo, &QComboBox::currentTextChanged, owner_, update);
                // currentTextChanged covers choosing an item, and editTextChanged covers typing in
                // an editable box.
                QObject::connect(combo, &QComboBox::editTextChanged, owner_, update);
                // On an editable box, right clicks land on its line edit, so that widget gets the
                // menu, and ShowResetMenu builds its standard menu.
                if (combo->lineEdit()) menuOf = combo->lineEdit();
                break;
            }
            default:
                break;
        }
        // Boxes keep their own menu (cut, copy, paste, undo), with the item below it.
        menuOf->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(menuOf, &QWidget::customContextMenuRequested, owner_,
                         [this, id, menuOf](const QPoint& at) { ShowResetMenu(id, menuOf, at); });
        // Sets the mark for the value already in the control.
        UpdateMark(id);
    }
}

void ControlBinder::UpdateMark(int id) {
    Binding* b = Find(id);
    if (!b || !b->mark) return;
    b->differs = Differs(*b);
    // differs is updated even while marks are hidden, so ShowMarks can switch them on without
    // reading the controls again.
    b->mark->SetOn(marksShown_ && b->differs);
    if (changed_) changed_();
}

void ControlBinder::ShowMarks(bool shown) {
    marksShown_ = shown;
    for (const Binding& b : bindings_)
        if (b.mark) b.mark->SetOn(shown && b.differs);
}

QString ControlBinder::DefaultText(int id) const {
    const Binding* b = Find(id);
    if (!b || !b->byDefault) return {};
    // A checkbox default is shown as a translated "On" or "Off".
    if (auto* number = std::get_if<int>(&*b->byDefault)) return *number ? QCoreApplication::translate("ControlBinder", "On")
                                                     : QCoreApplication::translate("ControlBinder", "Off");
    QString text = FromField(std::get<std::string>(*b->byDefault));
    // One short line in a menu: a list's first line, a long text's beginning.
    constexpr qsizetype kLongest = 40;
    // Fields end lines with CR LF, so the first CR ends the first line: "one\r\ntwo" gives
    // "one...".
    const qsizetype lineEnd = text.indexOf(u'\r');
    if (lineEnd >= 0) text = text.left(lineEnd) + "...";
    // A 50-character text gives its first 37 characters plus "...", 40 in all; a first line with
    // "..." added is cut the same way when it comes out longer.
    if (text.size() > kLongest) text = text.left(kLongest - 3) + "...";
    return text;
}

void ControlBinder::ShowResetMenu(int id, QWidget* target, const QPoint& at) {
    QMenu* menu = nullptr;
    QPoint global = target->mapToGlobal(at);
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        menu = line->createStandardContextMenu();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(target)) {
        menu = text->createStandardContextMenu();
        // The plain text box maps through its viewport, since that is the widget at whose point
        // the click was given.
        global = text->viewport()->mapToGlobal(at);  // a scroll area's menu comes from its view
    } else {
        menu = new QMenu(target);
    }
    // A separator only when the standard items come first; the plain menu for checkboxes and
    // drop-down lists starts with the reset item.
    if (!menu->isEmpty()) menu->addSeparator();
    QString caption =
        QCoreApplication::translate("ControlBinder", "Reset To Default (\"%1\")").arg(DefaultText(id));
    // A '&' in the default is doubled so that it shows as written instead of making a mnemonic.
    QAction* reset = menu->addAction(caption.replace(u'&', QStringLiteral("&&")));
    reset->setObjectName("ResetToDefault");
    const Binding* b = Find(id);
    // Greyed when the control already holds its default, has none, or is read-only.
    reset->setEnabled(b && Differs(*b) && !b->style.readOnly);
    QObject::connect(reset, &QAction::triggered, owner_, [this, id] { ResetToDefault(id); });
    // popup does not wait, so the menu outlives this call and is deleted when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
}

bool ControlBinder::ResetToDefault(int id) {
    Binding* b = Find(id);
    return b && ResetToDefault(*b);
}

bool ControlBinder::ResetToDefault(Binding& b) {
    // While recording there is no widget, and there is nothing to do when Differs is false, which
    // also covers having no default.
    if (!b.widget || !Differs(b)) return false;
    if (auto* number = std::get_if<int*>(&b.field))
        **number = std::get<int>(*b.byDefault);
    else
        *std::get<std::string*>(b.field) = std::get<std::string>(*b.byDefault);
    // Put's setChecked and setText send toggled and textChanged, which update the mark but run no
    // handler.
    Put(b);
    // A switched-off control takes the value and no signals, as the header explains.
    if (!b.widget->isEnabled()) return true;
    switch (b.kind) {
        case Kind::Check: {
            auto* box = static_cast<QAbstractButton*>(b.widget);
            // Sent by hand with the new state, so OnClick handlers run as after a user's click.
            emit box->clicked(box->isChecked());
            break;
        }
        case Kind::Edit: {
            auto* edit = static_cast<QLineEdit*>(b.widget);
            // Multi-line boxes send no user signal on reset; only the value and the mark change.
            emit edit->textEdited(edit->text());
            break;
        }
        case Kind::Combo:
        case Kind::DropList: {
            auto* combo = static_cast<QComboBox*>(b.widget);
            // An editable box left with text that matches no item has index -1, and no signal is
            // sent.
            if (const int index = combo->currentIndex(); index >= 0) {
                emit combo->activated(index);
                emit combo->textActivated(combo->itemText(index));
            }
            break;
        }
        default:
            break;
    }
    return true;
}

bool ControlBinder::ResetRound(bool switchedOff) {
    bool any = false;
    // Last declared first, as a user undoes: a switch comes before what it switches, which is
    // then put back while the switch still lets it be changed. By index: handlers add no controls.
    for (std::size_t i = bindings_.size(); i-- > 0;) {
        Binding& b = bindings_[i];
        // Without switchedOff, controls greyed when the round reaches them are passed by; any
        // notes whether at least one control was reset in this round.
        if (b.widget && (switchedOff || b.widget->isEnabled())) any |= ResetToDefault(b);
    }
    return any;
}
