#pragma once

#include <QDialog>

// The About box: version and notes, closed with OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
