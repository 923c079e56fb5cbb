#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QFileDialog>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "pages/PageRoster.h"

class QComboBox;
class CStateTabCtrl;

namespace gui {

// The control with the resource number inside root (a page, the main window or a dialog); the
// pages inside root make their controls first.
QWidget* Control(QWidget* root, int id);
template <class T>
T* Control(QWidget* root, int id) {
    return qobject_cast<T*>(Control(root, id));
}

// The control is of the declared kind: that Qt class, or a class of ours made from it.
inline ::testing::AssertionResult IsKind(const QWidget* control, const char* kind) {
    if (control && control->inherits(kind)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << (control ? control->metaObject()->className() : "no control") << " is no " << kind;
}

// A drop list as a page declares it: its caption, its items in order, the item it starts with.
struct DropList {
    int id;
    const char* caption;
    QStringList items;
    QString shown;
};
// Each drop list is in root, not editable, named by its caption, with its items, showing its item.
void ExpectDropLists(QWidget* root, std::initializer_list<DropList> lists);

// A user's mouse click in the middle of the widget.
void Click(QWidget* widget);
// Focus the widget and type the text; "\n" presses Return.
void Type(QWidget* widget, const QString& text);
// Replace an edit's whole text as a user would: select all, then type.
void Retype(QWidget* widget, const QString& text);
// Choose a combo item with the keyboard: open the list with F4, move to the item, press Return.
void ChooseByKeyboard(QComboBox* combo, const QString& item);
// Choose a combo item with the mouse: open the list, click the item.
void ChooseByMouse(QComboBox* combo, const QString& item);
// Click the tab's caption, as a user selects a tab.
void ClickTab(CStateTabCtrl* tabs, int index);
// Click the tab of page class P.
template <class P>
void ClickTab(CStateTabCtrl* tabs) {
    ClickTab(tabs, TabOf<P>());
}
// The pages whose tabs are greyed, by class name, sorted: a tab greyed in place of another shows
// up by its page, whatever the pages' places.
std::vector<std::string> GreyedTabs(const CStateTabCtrl* tabs);

// What a test saw of a modal dialog that it answered.
struct SeenDialog {
    bool answered = false;
    QString className;
    QString objectName;
    QString title;
    QString text;  // a message box's text
};

// Arms a watcher before the action that opens a modal dialog: when the next modal dialog is up,
// record it and run answer on it, as a user would. Call before the click; check ->answered after.
std::shared_ptr<SeenDialog> AnswerNextDialog(std::function<void(QWidget*)> answer);

std::shared_ptr<SeenDialog> AnswerMessageBox(QMessageBox::StandardButton button);
std::shared_ptr<SeenDialog> AnswerColour(const QColor& colour);
std::shared_ptr<SeenDialog> AnswerFont(const QFont& font, const QColor& colour);
// Types the path into the next file dialog and accepts it.
std::shared_ptr<SeenDialog> AnswerFile(const QString& path);
// The same for a file dialog that is already up.
void AcceptFile(QWidget* dialog, const QString& path);
// What a file dialog offered: its filters and file mode.
struct OfferedFiles {
    bool answered = false;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
};
// Clicks the button and answers the file dialog it opens with the path.
OfferedFiles PickFileWith(QWidget* button, const QString& path);
// A file button of a page: picks path (created empty) and reports what the dialog offered and
// what the box then shows; a second pick is cancelled and must leave the box as it was.
struct PickedFile {
    OfferedFiles offered;
    QString selectedFilter;
    QString shown;
    bool cancelKeptIt = false;
};
PickedFile PickFileAndCancel(QWidget* page, int button, int edit, const QString& path);
// The font button of a page with a font group: each font of a table picked in turn must fill
// the face, height, bold, italic and underline fields (only the weight Bold is bold) and the
// colour box.
struct FontFields {
    const std::string& face;
    const std::string& height;
    const int &bold, &italic, &underline;
};
template <class S>
FontFields FontFieldsOf(const S& s) {
    return {s.Font, s.FontHeight, s.FontBold, s.FontItalic, s.FontUnderline};
}
void ExpectFontPicks(QWidget* page, int button, int colourEdit, const FontFields& fields);
// Types the path into the folder chooser and presses its OK.
std::shared_ptr<SeenDialog> AnswerFolder(const QString& path);
// Closes the next dialog with Cancel (reject), whatever it is.
std::shared_ptr<SeenDialog> CancelNextDialog();

}  // namespace gui
