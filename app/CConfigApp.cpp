#include "app/CConfigApp.h"

#include <QSettings>

#include "app/CConfigToolDlg.h"
#include "widgets/AppResources.h"
#include "widgets/Translations.h"

CConfigApp::CConfigApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kToolName);
    // The tool keeps no settings of its own; Qt's dialogs would store their last folder, history
    // and custom colours in the user's settings. Give them a folder that goes with the process.
    if (dialogState_.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dialogState_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dialogState_.path());
    }
    setWindowIcon(AppIcon());
    UseLanguage(UserLocale());
}

int CConfigApp::Run() {
    CConfigToolDlg window;
    window.exec();
    return 0;
}
