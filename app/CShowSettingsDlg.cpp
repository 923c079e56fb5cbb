/*
 * Read-only dialog that shows SettingsText in a fixed-width, unwrapped box with one Ok button that
 * accepts. The text is copied into the box each time the dialog is shown, so SettingsText must be
 * set before the dialog is shown.
 */
#include "app/CShowSettingsDlg.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ScreenFit.h"

CShowSettingsDlg::CShowSettingsDlg(QWidget* parent)
    : QDialog(parent), edit_(new QPlainTextEdit(this)) {
    setObjectName("CShowSettingsDlg");
    setWindowTitle(tr("Show Settings"));
    edit_->setObjectName("1120");
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit_->setAccessibleName(tr("Settings"));

    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName("1");
    // Without auto-default, the button does not become the dialog's default just by taking the
    // focus.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    ok->setMinimumWidth(240);
    resize(FitToScreen(this, {680, 560}));
}

void CShowSettingsDlg::showEvent(QShowEvent* event) {
    // The box shows lines; the text keeps its CR LF pairs.
    edit_->setPlainText(
        QString::fromStdString(SettingsText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QDialog::showEvent(event);
}
