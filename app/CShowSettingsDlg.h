#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;

// Preview of the generated text, read-only; nothing here changes any setting.
class CShowSettingsDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CShowSettingsDlg(QWidget* parent = nullptr);

    // The text to show, with its CR LF line ends; shown when the window opens.
    std::string SettingsText;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPlainTextEdit* edit_;
};
