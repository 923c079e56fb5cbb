#include "pages/ReferenceText.h"

#include <QFile>

// A resource compiled into a static library is registered only when asked for.
static void InitReferenceTexts() {
    Q_INIT_RESOURCE(reference_texts);
}

std::string ReferenceText(const char* name) {
    static const bool loaded = (InitReferenceTexts(), true);
    (void)loaded;
    QFile file(QStringLiteral(":/reference/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The files keep plain line ends; the fields hold CR LF like every multi-line field.
    std::string text;
    for (char c : file.readAll().toStdString()) {
        if (c == '\r') continue;
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}
