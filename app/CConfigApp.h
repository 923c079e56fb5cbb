#pragma once

#include <QApplication>
#include <QTemporaryDir>

// The application: runs the main window modally; the program ends when the window closes.
class CConfigApp : public QApplication {
    Q_OBJECT
  public:
    CConfigApp(int& argc, char** argv);
    int Run();

  private:
    QTemporaryDir dialogState_;
};
