#include "widgets/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

// The tool's translations are compiled into its static libraries as a resource, which is
// registered only when asked for.
static void InitTranslations() {
#ifdef CORVID_HAS_TRANSLATIONS
    Q_INIT_RESOURCE(corvid_translations);
#endif
}

namespace {
struct Installed {
    std::unique_ptr<QTranslator> own, qt;
};
Installed& Current() {
    static Installed installed;
    return installed;
}

void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot) QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& name,
                                  const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
    return translator;
}
}  // namespace

bool UseLanguage(const QLocale& locale) {
    static const bool registered = (InitTranslations(), true);
    (void)registered;
    Installed& installed = Current();
    // English is the code's language: no file has it, so every translation goes. Qt's own texts
    // follow the tool's, so that a window never mixes two languages.
    Replace(installed.own, Load(locale, QStringLiteral("corvid-config"), QStringLiteral(":/i18n")));
    Replace(installed.qt, installed.own ? Load(locale, QStringLiteral("qtbase"),
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                        : nullptr);
    return installed.own != nullptr;
}

QLocale UserLocale() {
    // On Unix the system locale's languages come from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    return QLocale::system();
}
