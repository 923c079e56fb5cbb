#include "pages/ControlBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <algorithm>
#include <limits>

#include "document/LineBreaks.h"
#include "pages/EditRules.h"
#include "widgets/CComboBox.h"

namespace {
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
    out.reserve(text.size() + text.size() / 16);
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!IsLineBreak(c.unicode())) continue;
        out.append(text.mid(from, i - from)).append(end);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        from = i + 1;
    }
    return out.append(text.mid(from));
}
// Both ways drop the control characters, as the box does with what is pasted into it.
QString ShownLines(const std::string& field) {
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
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size()) break;
        text += caption[i];
    }
    return text;
}

QStringList Sorted(QStringList items) {
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return items;
}
}  // namespace

int MatchComboItem(const QStringList& items, const QString& text) {
    if (text.isEmpty()) return -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].startsWith(text, Qt::CaseInsensitive)) return i;
    return -1;
}

void ControlBinder::Reset(bool recording) {
    bindings_.clear();
    recording_ = recording;
}

QWidget* ControlBinder::Add(int id, Kind kind, QWidget* widget, Field field, EditStyle style,
                            QStringList items) {
    if (widget) widget->setObjectName(QString::number(id));
    bindings_.push_back({id, kind, widget, field, style, std::move(items), nullptr, {}, {}, {}});
    return widget;
}

QCheckBox* ControlBinder::Check(int id, const QString& caption, int& field) {
    auto* box = recording_ ? nullptr : new QCheckBox(caption, owner_);
    Add(id, Kind::Check, box, &field);
    Name(id, Spoken(caption));
    return box;
}

QRadioButton* ControlBinder::Radio(int id, const QString& caption) {
    auto* radio = recording_ ? nullptr : new QRadioButton(caption, owner_);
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
    if (recording_) return Add(id, Kind::Edit, nullptr, &field, style), nullptr;
    auto* edit = new QLineEdit(owner_);
    SetUpLineEdit(edit, style);
    Add(id, Kind::Edit, edit, &field, style);
    return edit;
}

QPlainTextEdit* ControlBinder::MultiEdit(int id, std::string& field, EditStyle style) {
    if (recording_) return Add(id, Kind::MultiEdit, nullptr, &field, style), nullptr;
    auto* edit = new MultiLineEdit(owner_);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setReadOnly(style.readOnly);
    Add(id, Kind::MultiEdit, edit, &field, style);
    return edit;
}

QComboBox* ControlBinder::MakeCombo(int id, std::string& field, const ComboItems& items,
                                    bool editable) {
    const QStringList shown = items.sorted ? Sorted(items.items) : items.items;
    const Kind kind = editable ? Kind::Combo : Kind::DropList;
    if (recording_) return Add(id, kind, nullptr, &field, {}, shown), nullptr;
    auto* combo = new CComboBox(editable, owner_);
    combo->addItems(shown);
    combo->setCurrentIndex(-1);
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(new WheelGuard(combo));
    if (editable) {
        combo->setInsertPolicy(QComboBox::NoInsert);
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
    Binding* b = Find(id);
    auto* label = recording_ ? nullptr : new QLabel(text, owner_);
    if (b) {
        b->caption = label;
        if (label) label->setBuddy(b->widget);
        Name(id, Spoken(text.trimmed()));
    }
    return label;
}

void ControlBinder::Name(int id, const QString& name) {
    Binding* b = Find(id);
    if (!b) return;
    b->name = name;
    if (b->widget) b->widget->setAccessibleName(name);
}

QString ControlBinder::NameOf(int id) const {
    const Binding* b = Find(id);
    return b ? b->name : QString();
}

QString ControlBinder::NameOfField(const void* field) const {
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

void ControlBinder::OnClick(int id, std::function<void()> handler) {
    Binding* b = Find(id);
    if (auto* button = qobject_cast<QAbstractButton*>(b ? b->widget : nullptr))
        QObject::connect(button, &QAbstractButton::clicked, owner_,
                         [h = std::move(handler)] { h(); });
}

void ControlBinder::OnActivated(int id, std::function<void()> handler) {
    Binding* b = Find(id);
    if (auto* combo = qobject_cast<QComboBox*>(b ? b->widget : nullptr))
        QObject::connect(combo, &QComboBox::activated, owner_, [h = std::move(handler)] { h(); });
}

void ControlBinder::Read(const Binding& b) {
    if (auto* number = std::get_if<int*>(&b.field)) {
        **number = static_cast<QAbstractButton*>(b.widget)->isChecked() ? 1 : 0;
        return;
    }
    auto* text = std::get_if<std::string*>(&b.field);
    if (!text) return;
    switch (b.kind) {
        case Kind::Edit:
            **text = ToField(static_cast<QLineEdit*>(b.widget)->text());
            break;
        case Kind::MultiEdit:
            **text = FieldLines(ShownText(static_cast<QPlainTextEdit*>(b.widget)));
            break;
        case Kind::Combo:
        case Kind::DropList:
            **text = ToField(static_cast<QComboBox*>(b.widget)->currentText());
            break;
        default:
            break;
    }
}

void ControlBinder::Put(const Binding& b) {
    if (auto* number = std::get_if<int*>(&b.field)) {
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

void ControlBinder::Normalise(const Binding& b) {
    if (auto* number = std::get_if<int*>(&b.field)) {
        **number = **number != 0 ? 1 : 0;
        return;
    }
    auto* text = std::get_if<std::string*>(&b.field);
    if (!text) return;
    switch (b.kind) {
        case Kind::Edit: {
            **text = ToField(
                WithinLength(OneLineText(FromField(**text), b.style.upper), b.style.maxLength));
            break;
        }
        case Kind::MultiEdit:
            **text = FieldLines(ShownLines(**text));
            break;
        case Kind::Combo:
        case Kind::DropList: {
            const QString value = FromField(**text);
            const int index = MatchComboItem(b.items, value);
            if (index >= 0)
                **text = ToField(b.items[index]);
            else
                **text = b.kind == Kind::Combo ? ToField(OneLineText(value, false)) : std::string();
            break;
        }
        default:
            break;
    }
}

void ControlBinder::NormaliseFields() {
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
    return const_cast<ControlBinder*>(this)->Find(id);
}

QWidget* ControlBinder::Control(int id) const {
    const Binding* b = Find(id);
    return b ? b->widget : nullptr;
}

void ControlBinder::Enable(int id, bool enable) {
    if (Binding* b = Find(id); b && b->widget) {
        b->widget->setEnabled(enable);
        if (b->caption) b->caption->setEnabled(enable);
    }
}

void ControlBinder::Show(int id, bool show) {
    if (Binding* b = Find(id); b && b->widget) {
        b->widget->setVisible(show);
        if (b->caption) b->caption->setVisible(show);
    }
}

bool ControlBinder::IsChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    return button && button->isChecked();
}

void ControlBinder::SetChecked(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) button->setChecked(checked);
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
