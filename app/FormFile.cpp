/*
 * Saves and loads the form as JSON. FormBytes writes the format marker, the version, the module
 * type, the two Show/Save boxes and each page through ToJson. ReadForm checks size, syntax, marker
 * and version, then fills a fresh FormSettings key by key. It stops at the first wrong value and
 * collects unknown keys as warnings. The caller's form changes only when everything reads.
 * WriteFormFile reads its own bytes back first, so it never writes a form it cannot open again.
 */
#include "app/FormFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <type_traits>
#include <utility>

#include "app/FileNames.h"
#include "document/LabelDocument.h"
#include "document/LineBreaks.h"
#include "document/SettingCharacters.h"
#include "document/SystemFiles.h"

namespace {
// Lets ToJson and FromJson require at compile time that any field neither int nor string is a
// std::array of nested sets.
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Ints become JSON numbers and strings become text. Each element of an array field becomes a
// nested object by recursion. Any other field type fails to compile.
template <class S>
QJsonObject ToJson(S& settings) {
    QJsonObject object;
    VisitFields(settings, [&object](const char* name, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>) {
            object.insert(name, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            object.insert(name, QString::fromStdString(value));
        } else {
            static_assert(IsStdArray<T>::value);
            QJsonArray sets;
            for (auto& set : value) sets.append(ToJson(set));
            object.insert(name, sets);
        }
    });
    return object;
}

// Reads the known keys of object into settings; false with the problem on the first wrong value.
template <class S>
bool FromJson(const QJsonObject& object, S& settings, const QString& where, FormRead& result) {
    // Names are collected even after a failure, so the unknown-key check below always sees every
    // field.
    QStringList known;
    bool ok = true;
    VisitFields(settings, [&](const char* name, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        known << name;
        if (!ok || !object.contains(name)) return;
        const QJsonValue v = object.value(name);
        const QString key = where + "." + name;
        auto fail = [&](const QString& problem) {
            // The key path leads each problem. A problem starting with '[' joins without a space:
            // "P.F" and "[3] must be a set in braces" give "P.F[3] must be a set in braces".
            result.problem = (key + (problem.startsWith(u'[') ? "" : " ") + problem).toStdString();
            ok = false;
        };
        if constexpr (std::is_same_v<T, int>) {
            // Int fields are flags. Any number but 0 or 1, such as 2 or 0.5, is refused. JSON true
            // and false are refused as well, since they are not numbers.
            if (!v.isDouble() || (v.toDouble() != 0 && v.toDouble() != 1))
                return fail("must be 0 or 1");
            value = v.toInt();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.isString()) return fail("must be a text in quotes");
            // Control characters go, as the window's boxes drop them; line breaks stay for the
            // field's own rule.
            const std::string utf8 = WithSettingCharactersOnly(v.toString().toStdString());
            if (IsListField(name)) {
                // List fields hold CR LF line ends, whatever the file's editor wrote.
                value = WithCrLfLineEnds(utf8);
            } else {
                // It would split its setting line in two.
                if (HasLineBreak(utf8)) return fail("holds a line break");
                value = utf8;
            }
        } else {
            static_assert(IsStdArray<T>::value);
            const QJsonArray sets = v.toArray();
            // toArray gives an empty array for a non-array, so the isArray test is what refuses
            // it. More sets than the array holds are refused. Sets not in the file keep the values
            // of the fresh settings.
            if (!v.isArray() || sets.size() > qsizetype(value.size()))
                return fail(QString("must be a list of at most %1 sets").arg(value.size()));
            for (qsizetype i = 0; ok && i < sets.size(); ++i) {
                if (!sets[i].isObject())
                    return fail(QString("[%1] must be a set in braces").arg(i));
                // Inner problems carry the full path, such as "P.F[1].G".
                ok = FromJson(sets[i].toObject(), value[std::size_t(i)],
                              QString("%1[%2]").arg(key).arg(i), result);
            }
        }
    });
    // On failure no warnings about unknown keys are added.
    if (!ok) return false;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            result.warnings.push_back(
                ("unknown key " + where + "." + it.key() + " ignored").toStdString());
    return true;
}
std::string TooLarge() {
    // Integer division, so the limit is stated in whole MiB.
    return QString("The file is too large for a form (a form holds at most %1 MiB)")
        .arg(kFormMaxBytes / (1024 * 1024))
        .toStdString();
}
}  // namespace

QByteArray FormBytes(FormSettings form) {
    QJsonObject root;
    root.insert("Format", kFormFormat);
    root.insert("Version", kFormVersion);
    root.insert("ModuleType", QString::fromStdString(form.ModuleType));
    root.insert("ShowSaveLabel", form.ShowSaveLabel);
    root.insert("ShowSaveTaskbar", form.ShowSaveTaskbar);
    VisitPages(form, [&root](const char* name, auto& page) { root.insert(name, ToJson(page)); });
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

FormRead ReadForm(const QByteArray& bytes, FormSettings& form) {
    FormRead result;
    // Size is checked before any parsing.
    if (bytes.size() > kFormMaxBytes) {
        result.problem = TooLarge();
        return result;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        result.problem = QString("The file is not a form: %1 at byte %2")
                             .arg(error.errorString())
                             .arg(error.offset)
                             .toStdString();
        return result;
    }
    const QJsonObject root = document.object();
    // object() of a top-level array is empty; the isObject test refuses it explicitly.
    if (!document.isObject() || root.value("Format").toString() != kFormFormat) {
        result.problem = std::string("The file is not a form: it has no entry \"Format\": \"") +
                         kFormFormat + "\"";
        return result;
    }
    const QJsonValue version = root.value("Version");
    // The version must match exactly as a number; a missing or non-numeric one shows as "(none)".
    if (!version.isDouble() || version.toDouble() != kFormVersion) {
        result.problem =
            QString("The form has version %1; this version of the tool reads version %2")
                .arg(version.isDouble() ? QString::number(version.toDouble())
                                        : QStringLiteral("(none)"))
                .arg(kFormVersion)
                .toStdString();
        return result;
    }
    FormSettings read;
    QStringList known{"Format", "Version", "ModuleType", "ShowSaveLabel", "ShowSaveTaskbar"};
    if (root.contains("ModuleType")) {
        const QJsonValue type = root.value("ModuleType");
        if (!type.isString() || !IsModuleType(type.toString().toStdString())) {
            result.problem =
                "ModuleType must be one of Tessel, TesselLight, TesselLight+Plinth, "
                "Plinth, Dockline";
            return result;
        }
        read.ModuleType = type.toString().toStdString();
    }
    // A missing key leaves the box set: forms from before these keys were kept saved both texts.
    for (auto [name, box] : {std::pair{"ShowSaveLabel", &read.ShowSaveLabel},
                             std::pair{"ShowSaveTaskbar", &read.ShowSaveTaskbar}}) {
        if (!root.contains(name)) continue;
        const QJsonValue v = root.value(name);
        if (!v.isDouble() || (v.toDouble() != 0 && v.toDouble() != 1)) {
            result.problem = std::string(name) + " must be 0 or 1";
            return result;
        }
        *box = v.toInt();
    }
    bool ok = true;
    // Pages are read into read, not form. After the first failing page, ok stays false and the
    // remaining pages are skipped.
    VisitPages(read, [&](const char* name, auto& page) {
        known << name;
        if (!ok || !root.contains(name)) return;
        if (!root.value(name).isObject()) {
            result.problem = std::string(name) + " must be a set of fields in braces";
            ok = false;
            return;
        }
        ok = FromJson(root.value(name).toObject(), page, name, result);
    });
    if (!ok) return result;
    for (auto it = root.begin(); it != root.end(); ++it)
        if (!known.contains(it.key()))
            result.warnings.push_back(("unknown key " + it.key() + " ignored").toStdString());
    // As choosing the module type in the window does: the desktop module always has its page.
    if (!DesktopIsOptional(read.ModuleType)) read.desktop.SetDesktop = 1;
    // Only here is the caller's form replaced; every earlier return leaves it as it was.
    form = std::move(read);
    result.read = true;
    return result;
}

FormRead ReadFormFile(const std::string& path, FormSettings& form) {
    FormRead result;
    // Read one byte past the limit to tell a file of the largest size from a larger one; a pipe
    // or device reports no size.
    const FileStart file = ReadFileStart(path, std::size_t(kFormMaxBytes) + 1);
    if (!file.read) {
        result.problem = file.folder ? "The path is a folder, not a form file" : file.reason;
        return result;
    }
    return ReadForm(QByteArray::fromStdString(file.bytes), form);
}

FormRead ReadFormFile(const QString& path, FormSettings& form) {
    return ReadFormFile(NativePath(path), form);
}

ConfigFileSave WriteFormFile(const QString& path, const FormSettings& form) {
    const QByteArray bytes = FormBytes(form);
    // A form the tool writes must open again.
    FormSettings back;
    // The round trip runs every check ReadForm makes on the exact bytes about to be written.
    if (const FormRead read = ReadForm(bytes, back); !read.read) {
        ConfigFileSave refused;
        refused.reason = "The form could not be opened again: " + read.problem;
        return refused;
    }
    return ReplaceFileContent(NativePath(path), std::string_view(bytes.constData(), bytes.size()));
}
