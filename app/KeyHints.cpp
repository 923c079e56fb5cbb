/*
 * Builds the hints that say which configuration key a page control writes, why that key is missing
 * from the text right now, and whether a typed value will be misread. FindKeyHint finds the page's
 * side with SideOf and the control's declaration by id. It maps the declaration's address to a
 * form field and asks FindKey. With conditions, it also passes every check box of the side and of
 * the page, so the finder can name the boxes that would bring the key back. Why turns the finder's
 * reason into a few words, naming boxes by their declared captions. KeyHintText builds the final
 * sentences from the hint. ValueHint separately checks the text a user types.
 */
#include "app/KeyHints.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "pages/CPage.h"

namespace {
// Shows a default value in a hint. A number on a check box becomes "set" for any nonzero value and
// "clear" for zero; other numbers become digits. Text is quoted, and empty text becomes the word
// "empty" rather than a bare pair of quotes. For example, 0 on a check box reads "clear", and
// "Arial" reads "\"Arial\"".
QString Shown(const FieldValue& value, bool check) {
    if (const int* n = std::get_if<int>(&value)) {
        if (check)
            return *n ? QCoreApplication::translate("KeyHints", "set")
                      : QCoreApplication::translate("KeyHints", "clear");
        return QString::number(*n);
    }
    const std::string& text = std::get<std::string>(value);
    if (text.empty()) return QCoreApplication::translate("KeyHints", "empty");
    return QStringLiteral("\"%1\"").arg(QString::fromStdString(text));
}

// What a user calls a check box: the name its page declares for it (its caption; for a box
// without one the name it has for screen readers). Read from the declaration, so that no page
// makes its widgets to say so.
QString CheckCaption(CPage* page, int id) {
    // The first declaration with this id and a name that is not blank supplies the caption; a name
    // made only of blanks falls back to "check box <id>".
    for (const ControlBinder::BoundField& bound : page->BoundFields())
        if (bound.id == id && !bound.name.trimmed().isEmpty()) return bound.name.trimmed();
    return QCoreApplication::translate("KeyHints", "check box %1").arg(id);
}

// A check box of a page, found again by its field.
struct Box {
    FieldId field;
    CPage* page;
    int id;
};

// The check boxes of pages, in their declaration order.
std::vector<Box> CheckBoxes(const FormSettings& form, const std::vector<CPage*>& pages) {
    std::vector<Box> boxes;
    // Only bindings to an int field count as check boxes, and only those whose address FindField
    // recognises as a field of form; every other binding is skipped.
    for (CPage* page : pages)
        for (const ControlBinder::BoundField& bound : page->BoundFields())
            if (std::holds_alternative<int*>(bound.field))
                if (const auto field = FindField(form, bound.Address()))
                    boxes.push_back({*field, page, bound.id});
    return boxes;
}

// The boxes' fields, in the same order, which is the form KeyQuery takes.
std::vector<FieldId> Fields(const std::vector<Box>& boxes) {
    std::vector<FieldId> fields;
    for (const Box& box : boxes) fields.push_back(box.field);
    return fields;
}

// "Ghosted Image is set"
QString Condition(const std::vector<Box>& boxes, FieldId field, int value) {
    // A field that has no box in boxes is named by its FieldPath instead of a caption. Any value
    // other than 1 reads as "clear".
    const auto box = std::find_if(boxes.begin(), boxes.end(),
                                  [field](const Box& b) { return b.field == field; });
    const QString caption = box == boxes.end() ? QString::fromStdString(FieldPath(field))
                                               : CheckCaption(box->page, box->id);
    return QCoreApplication::translate("KeyHints", "%1 is %2")
        .arg(caption, value == 1 ? QCoreApplication::translate("KeyHints", "set")
                                 : QCoreApplication::translate("KeyHints", "clear"));
}

QString Why(const KeyFound& found, TextSide side, const FormSettings& form,
            const std::vector<Box>& boxes) {
    switch (found.why) {
        case KeyFound::Why::ShowSaveClear:
            return QCoreApplication::translate("KeyHints", "left out while %1 is clear")
                .arg(side == TextSide::Label
                         ? QCoreApplication::translate("KeyHints", "Show/Save Label")
                         : QCoreApplication::translate("KeyHints", "Show/Save Taskbar"));
        case KeyFound::Why::BoxClear:
            return QCoreApplication::translate("KeyHints", "left out while the box is clear");
        case KeyFound::Why::BoxSet:
            return QCoreApplication::translate("KeyHints", "left out while the box is set");
        case KeyFound::Why::NoLines:
            return QCoreApplication::translate("KeyHints", "the box holds no lines");
        case KeyFound::Why::HoldsDefault:
            return QCoreApplication::translate("KeyHints", "left out while it holds its default");
        case KeyFound::Why::ThisValue:
            return QCoreApplication::translate("KeyHints", "left out with this value");
        case KeyFound::Why::ModuleType:
            return QCoreApplication::translate("KeyHints", "left out for module type %1")
                .arg(QString::fromStdString(form.ModuleType));
        case KeyFound::Why::Boxes: {
            QStringList conditions;
            // Each entry pairs a box's field with the value it must have for the key to be left
            // out.
            for (const auto& [field, value] : found.boxes)
                conditions << Condition(boxes, field, value);
            // Three conditions become "A, B and C": the last is taken off, the other two are
            // joined with ", ", and the last follows "and".
            if (conditions.size() > 1) {
                const QString last = conditions.takeLast();
                return QCoreApplication::translate("KeyHints", "left out while %1 and %2")
                    .arg(conditions.join(QStringLiteral(", ")), last);
            }
            return QCoreApplication::translate("KeyHints", "left out while %1")
                .arg(conditions.value(0));
        }
        case KeyFound::Why::None:
            break;
    }
    return {};
}
}  // namespace

// Label is tried before Taskbar, so a page listed on both sides counts as Label.
std::optional<TextSide> SideOf(const HintSource& source, CPage* page) {
    for (TextSide side : {TextSide::Label, TextSide::Taskbar}) {
        const std::vector<CPage*> pages = source.SidePages(side);
        if (std::find(pages.begin(), pages.end(), page) != pages.end()) return side;
    }
    return std::nullopt;
}

KeyHint FindKeyHint(const HintSource& source, CPage* page, int id, bool conditions) {
    KeyHint hint;
    const std::optional<TextSide> side = SideOf(source, page);
    if (!side) return hint;
    hint.side = *side;
    const FormSettings& form = source.Form();
    std::optional<ControlBinder::BoundField> bound;
    // The loop does not stop at a match, so when several declarations share the id, the last one
    // is used.
    for (const ControlBinder::BoundField& b : page->BoundFields())
        if (b.id == id) bound = b;
    // A control the page does not bind, or one whose address is not a field of the form, gives the
    // default hint with found false, and KeyHintText then returns empty.
    if (!bound) return hint;
    const std::optional<FieldId> field = FindField(form, bound->Address());
    if (!field) return hint;
    // A numeric field is treated as a check box, so that Shown writes its default as set or clear.
    hint.check = IsNumber(*field);

    // The query carries the field, the side's current Show/Save state and the conditions flag. The
    // control's item texts are added next, converted to UTF-8.
    KeyQuery query{*field, {}, source.Shown(*side), conditions, {}, {}};
    for (const QString& item : bound->items) query.items.push_back(item.toStdString());
    std::vector<Box> boxes;
    // Without conditions, boxes stays empty and the query has no boxes to flip.
    if (conditions) {
        boxes = CheckBoxes(form, source.SidePages(*side));
        query.sideBoxes = Fields(boxes);
        // The page's own boxes are queried on their own; when the page is one of the side's pages,
        // they are also among sideBoxes.
        query.ownBoxes = Fields(CheckBoxes(form, {page}));
    }
    hint.found = FindKey(form, *side, query);
    hint.why = Why(hint.found, *side, form, boxes);
    return hint;
}

// The cases are tried in order: nothing found gives empty text; a prefix gives one sentence with
// no written state; a list of lines gives the list sentence; a box that leaves a key out speaks
// about that key; anything else reads, for example, "Writes KeyX (default clear).\nWritten now."
QString KeyHintText(const KeyHint& hint) {
    const KeyFound& found = hint.found;
    if (!found.found) return {};
    const QString defaults = QCoreApplication::translate("KeyHints", " (default %1)")
                                 .arg(Shown(found.byDefault, hint.check));
    if (found.prefix)
        return (hint.side == TextSide::Taskbar
                    ? QCoreApplication::translate(
                          "KeyHints", "Gives the prefix of every key of the taskbar text%1.")
                    : QCoreApplication::translate(
                          "KeyHints", "Gives the prefix of every key of the label text%1."))
            .arg(defaults);
    const QString notNow =
        QCoreApplication::translate("KeyHints", "Not written now: %1.").arg(hint.why);
    if (found.lines) {
        // A list's lines have no key of their own and no default worth naming.
        QString text =
            found.section.empty()
                ? QCoreApplication::translate("KeyHints", "Writes each line as it stands.\n")
                : QCoreApplication::translate("KeyHints",
                                              "Writes each line as it stands, in the %1 section.\n")
                      .arg(QString::fromStdString(found.section));
        return text +
               (found.written ? QCoreApplication::translate("KeyHints", "Written now.") : notNow);
    }
    const QString key = QString::fromStdString(found.key);
    // Here the box's set state suppresses the key. When the reason is BoxSet, this very box is
    // set, so the key is simply left out rather than not written for another reason.
    if (found.leavesOut) {
        // The second line is about the line the box leaves out, not about the box.
        const QString text = QCoreApplication::translate("KeyHints", "Leaves out %1 while set%2.\n")
                                 .arg(key, defaults);
        if (found.written)
            return text + QCoreApplication::translate("KeyHints", "%1 is written now.").arg(key);
        if (found.why == KeyFound::Why::BoxSet)
            return text + QCoreApplication::translate("KeyHints", "%1 is left out now.").arg(key);
        return text + QCoreApplication::translate("KeyHints", "%1 is not written now: %2.")
                          .arg(key, hint.why);
    }
    return QCoreApplication::translate("KeyHints", "Writes %1%2.\n").arg(key, defaults) +
           (found.written ? QCoreApplication::translate("KeyHints", "Written now.") : notNow);
}

// Compares the binding's address with the two name fields of this form object, so a binding to a
// different FormSettings object never matches.
bool IsNameBox(const FormSettings& form, const ControlBinder::BoundField& bound) {
    return bound.Address() == &form.labelMain.LabelName ||
           bound.Address() == &form.taskMain.TaskbarName;
}

// Name boxes are checked only for whitespace. For other boxes, empty text is accepted. A box
// styled upper case with at most six characters is checked as a colour, and a box with a positive
// maxValue is checked as a number range. For example, with maxValue 255, both "300" and "-5" get
// the range hint.
QString ValueHint(const ControlBinder::BoundField& bound, const QString& text, bool nameBox) {
    if (nameBox) {
        // The function-local static regular expressions are built once and reused on every call.
        static const QRegularExpression blank(QStringLiteral("\\s"));
        if (text.contains(blank))
            return QCoreApplication::translate(
                       "KeyHints",
                       "The module reads a key up to the first blank, so \"%1X\" would be two "
                       "words; use a name without blanks.")
                .arg(text);
        return {};
    }
    if (text.isEmpty()) return {};
    // For example, "ff8800" passes, while "FF88" and "GG0000" get the colour hint.
    if (bound.style.upper && bound.style.maxLength == 6) {
        static const QRegularExpression colour(QStringLiteral("^[0-9A-Fa-f]{6}$"));
        if (!colour.match(text).hasMatch())
            return QCoreApplication::translate(
                "KeyHints",
                "A colour is six hexadecimal digits (RRGGBB); this value is not read as one.");
        return {};
    }
    if (bound.style.maxValue > 0) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(text).hasMatch() || text.toLongLong() > bound.style.maxValue)
            return QCoreApplication::translate(
                       "KeyHints",
                       "The module expects a number from 0 to %1; this value is out of "
                       "range.")
                .arg(bound.style.maxValue);
    }
    return {};
}
