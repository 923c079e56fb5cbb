/*
 * Builds a folder-picking dialog that closes as accepted only after CheckFolder approves the path.
 * The file-system model is made on the first show. Selecting an item writes its local path into
 * the edit, and that text change enables OK. OK runs CheckFolder, which reports problems, offers
 * to create a missing folder and keeps the dialog open on any nonzero result. DoModal turns the
 * outcome into 1 or -1.
 */
#include "widgets/CFolderChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "document/FolderPath.h"
#include "widgets/AppResources.h"

CFolderChooser::CFolderChooser(const QString& caption, const QString& prompt,
                               const QString& initialFolder, QWidget* owner)
    : QDialog(owner ? owner : QApplication::activeWindow()),
      initialFolder_(initialFolder),
      pathEdit_(new QLineEdit(this)),
      tree_(new QTreeView(this)),
      ok_(new QPushButton(tr("OK"), this)) {
    setObjectName("CFolderChooser");
    if (!caption.isEmpty()) setWindowTitle(caption);

    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setWordWrap(true);
    promptLabel->setTextFormat(Qt::PlainText);
    pathEdit_->setObjectName("14148");
    pathEdit_->setAccessibleName(tr("Folder"));
    tree_->setObjectName("14145");
    tree_->setHeaderHidden(true);
    tree_->setMinimumHeight(240);
    ok_->setObjectName("1");
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("2");
    // Enter presses no button: a path is confirmed with OK only.
    for (QPushButton* button : {ok_, cancel}) button->setAutoDefault(false);
    ok_->setEnabled(false);  // the edit starts empty

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addWidget(pathEdit_);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
    resize(380, 420);

    connect(pathEdit_, &QLineEdit::textChanged, this, &CFolderChooser::PathChanged);
    connect(ok_, &QPushButton::clicked, this, &CFolderChooser::OkPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// accepted_ is reset on each call and set only by OkPressed, so leaving by Cancel or the window
// frame returns -1 whatever exec returned.
int CFolderChooser::DoModal() {
    accepted_ = false;
    exec();
    return accepted_ ? 1 : -1;
}

void CFolderChooser::showEvent(QShowEvent* event) {
    // model_ stays null until the first show, so the tree is built once even if the dialog is
    // shown again.
    if (!model_) FillTree();
    QDialog::showEvent(event);
}

void CFolderChooser::FillTree() {
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setRootPath(QString());  // the whole tree; folders are read as they are opened
    tree_->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
    // Long names scroll sideways instead of being cut short.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CFolderChooser::ItemSelected);

    const QModelIndex start =
        model_->index(initialFolder_.isEmpty() ? QDir::currentPath() : initialFolder_);
    // currentChanged is already connected, so this selection runs ItemSelected, which fills the
    // edit and clears following_; that is why following_ is set only afterwards.
    tree_->setCurrentIndex(start);
    tree_->scrollTo(start);
    // The folders around it are listed and sorted later, which moves it: keep it in view until
    // the user moves or scrolls.
    following_ = true;
    const auto follow = [this] {
        if (following_) tree_->scrollTo(tree_->currentIndex());
    };
    // Queued, so the scroll happens after the model has finished inserting or reordering rows.
    connect(model_, &QAbstractItemModel::rowsInserted, this, follow, Qt::QueuedConnection);
    connect(model_, &QAbstractItemModel::layoutChanged, this, follow, Qt::QueuedConnection);
    // actionTriggered comes from user actions on the scroll bar, not from scrollTo, so only the
    // user's scrolling stops the following.
    connect(tree_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { following_ = false; });
    tree_->setFocus();
}

void CFolderChooser::ItemSelected(const QModelIndex& current) {
    following_ = false;
    // Only a local folder can be checked and created; anything else leaves the edit empty.
    const std::string path =
        current.isValid() ? LocalFolderPath(model_->filePath(current).toStdString()) : "";
    pathEdit_->setText(QString::fromStdString(path));
}

void CFolderChooser::PathChanged(const QString& text) {
    path_ = text;
    ok_->setEnabled(!text.isEmpty());
}

void CFolderChooser::OkPressed() {
    path_ = pathEdit_->text();
    if (CheckFolder(path_) == 0) {
        accepted_ = true;
        accept();
        return;
    }
    // On any nonzero result the user has already been told or has declined, so the dialog stays
    // open with the edit focused for another try.
    pathEdit_->setFocus();
}

int CFolderChooser::CheckFolder(const QString& path) {
    const std::string folder = path.toStdString();
    FolderWalk walk = WalkFolder(folder, true);
    // A nonzero code from the first walk is reported and returned before anything is asked.
    if (walk.code != 0) {
        Report(walk.code, path, walk.reason);
        return walk.code;
    }
    if (FolderPathExists(folder)) return 0;

    QMessageBox ask(
        QMessageBox::Question, kToolName,
        tr("The folder:\n\n%1\n\ndoes not exist. Do you want the folder to be created?").arg(path),
        QMessageBox::Yes | QMessageBox::No, MessageOwner());
    ask.setTextFormat(Qt::PlainText);
    ask.setDefaultButton(static_cast<QPushButton*>(nullptr));
    // No, or closing the question, returns -1 with no further message; the second walk runs only
    // after Yes.
    if (ask.exec() != QMessageBox::Yes) return -1;

    walk = WalkFolder(folder, false);
    if (walk.code != 0) Report(walk.code, path, walk.reason);
    return walk.code;
}

void CFolderChooser::Report(int code, const QString& path, const std::string& reason) {
    // Code 1 gets the invalid-path text; every other nonzero code, such as a failed creation, gets
    // the cannot-be-created text.
    const QString text =
        code == 1 ? tr("The choosen element:\n\n%1\n\nis invalid. Please retry.").arg(path)
                  : tr("The folder:\n\n%1\n\ncan not be created. Please double check.").arg(path);
    QMessageBox box(QMessageBox::Warning, kToolName, text, QMessageBox::Ok, MessageOwner());
    // A path is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (!reason.empty()) box.setInformativeText(QString::fromStdString(reason));
    box.exec();
}

// While the dialog is shown the box sits over it. Once the dialog has closed, the box sits over
// the widget that owns the dialog, so no hidden window owns the message.
QWidget* CFolderChooser::MessageOwner() {
    // The page checks the path once more after the dialog has closed.
    return isVisible() ? this : parentWidget();
}
