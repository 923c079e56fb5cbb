#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QFileSystemModel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

// Lets the user pick a folder from the folder tree or type its path, and returns only a path that
// is well formed and names an existing folder: a missing one is created on request, level by
// level. The path edit sits above the tree; OK is offered while the edit holds text and checks the
// path first, reporting what is wrong while the dialog stays open.
//
// The tree is filled when the dialog shows and only for the folders the user opens, so creating
// a chooser reads no folder at all.
class CFolderChooser : public QDialog {
    Q_OBJECT
  public:
    // An empty initial folder starts at the working folder. Without an owner the dialog belongs to
    // the application's active window.
    CFolderChooser(const QString& caption, const QString& prompt, const QString& initialFolder = {},
                   QWidget* owner = nullptr);

    // Shows the dialog. 1 when the user confirmed a folder that passed CheckFolder (existing or
    // just created), -1 when the dialog was cancelled.
    virtual int DoModal();
    // The confirmed path, as typed or picked; meaningful after DoModal returned 1.
    QString GetFolderPath() const { return path_; }

    // 0 when the path is well formed and the folder exists or has just been created; 1 when the
    // path is not well formed, 2 when creating the folder failed (both reported to the user
    // first); -1 when the folder is missing and the user chose not to create it.
    int CheckFolder(const QString& path);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FillTree();
    void ItemSelected(const QModelIndex& current);
    void PathChanged(const QString& text);
    void OkPressed();
    void Report(int code, const QString& path, const std::string& reason);
    QWidget* MessageOwner();

    QString initialFolder_;
    QLineEdit* pathEdit_;
    QTreeView* tree_;
    QPushButton* ok_;
    QFileSystemModel* model_ = nullptr;
    QString path_;
    bool accepted_ = false;
    bool following_ = false;  // the view keeps the starting folder in sight
};
