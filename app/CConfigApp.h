#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <string>

// The application: runs the main window modally; the program ends when the window closes.
class CConfigApp : public QApplication {
    Q_OBJECT
  public:
    CConfigApp(int& argc, char** argv);
    // form: a form file to open once the window shows (the bytes given on the command line).
    int Run(const std::string& form = {}) { return RunWindow(form); }
    // Runs the main window until it closes, with any application object.
    static int RunWindow(const std::string& form);

  private:
    QTemporaryDir dialogState_;
};
