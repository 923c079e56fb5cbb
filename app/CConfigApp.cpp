#include "app/CConfigApp.h"

#include <QSettings>

#include "app/CConfigToolDlg.h"
#include "app/FileNames.h"
#include "widgets/AccessibleControls.h"
#include "widgets/AppResources.h"
#include "widgets/Translations.h"

CConfigApp::CConfigApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kToolName);
    InstallAccessibleControls();
    // The tool keeps no settings of its own; Qt's dialogs would store their last folder, history
    // and custom colours in the user's settings. Give them a folder that goes with the process.
    if (dialogState_.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dialogState_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dialogState_.path());
    }
    setWindowIcon(AppIcon());
    UseLanguage(UserLocale());
}

int CConfigApp::RunWindow(const std::string& form) {
    CConfigToolDlg window;
    // Opened once the window shows, so that its messages stand on it, as Open Form's do.
    if (!form.empty())
        QMetaObject::invokeMethod(
            &window, [&window, form] { window.OpenFormFile(ShownPath(form)); },
            Qt::QueuedConnection);
    window.exec();
    return 0;
}
