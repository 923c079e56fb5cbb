/*
 * Converts file names between QString and the byte strings that file calls take: UTF-8 on Windows,
 * QFile's encoding elsewhere. HomeFolder prefers POSIX $HOME bytes as they are, falling back to Qt
 * when HOME is empty or unset.
 */
#include "app/FileNames.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

std::string NativePath(const QString& name) {
#ifdef Q_OS_WIN
    return name.toStdString();
#else
    return QFile::encodeName(name).toStdString();
#endif
}

QString ShownPath(const std::string& path) {
#ifdef Q_OS_WIN
    return QString::fromStdString(path);
#else
    return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

std::string HomeFolder() {
#ifndef Q_OS_WIN
    const QByteArray home = qgetenv("HOME");  // QDir::homePath() would decode it
    if (!home.isEmpty()) return home.toStdString();
#endif
    return NativePath(QDir::homePath());
}
