#include "app/CConfigApp.h"

#include "app/AppResources.h"
#include "app/CConfigToolDlg.h"

CConfigApp::CConfigApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kToolName);
    setWindowIcon(AppIcon());
}

int CConfigApp::Run() {
    CConfigToolDlg window;
    window.exec();
    return 0;
}
