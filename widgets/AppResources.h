#pragma once

#include <QIcon>
#include <QString>

// The tool's name as captions and message boxes show it.
inline const QString kToolName = QStringLiteral("Corvid Config Tool");

// The application icon, from the compiled-in resources.
QIcon AppIcon();
