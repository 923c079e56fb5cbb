/*
 * Acts as a user in GUI tests: controls are found by their resource number, which is their object
 * name, and are clicked, typed into or chosen from with real mouse and key events through QTest.
 * Modal dialogs are answered by a polling timer that AnswerNextDialog arms before the action
 * opening them; each Answer helper only varies what it does to the dialog, and all return a shared
 * record the test reads after the action.
 */
#include "tests/support/GuiTest.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "pages/CPage.h"
#include "widgets/CStateTabCtrl.h"

namespace gui {

// A missing combo ends the function at the ASSERT, as the checks below dereference it.
void ExpectDropLists(QWidget* root, std::initializer_list<DropList> lists) {
    for (const DropList& l : lists) {
        SCOPED_TRACE(l.id);
        auto* combo = Control<QComboBox>(root, l.id);
        ASSERT_NE(combo, nullptr);
        EXPECT_FALSE(combo->isEditable());
        EXPECT_EQ(combo->accessibleName(), l.caption);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        EXPECT_EQ(items, l.items);
        EXPECT_EQ(combo->currentText(), l.shown);
    }
}

// The id is matched as decimal text, e.g. 1310 against the object name "1310"; findChild searches
// all descendants and gives null when none matches.
QWidget* Control(QWidget* root, int id) {
    // Pages make their controls when first shown; a test may look at any of them before that.
    if (auto* page = qobject_cast<CPage*>(root)) page->BuildControls();
    for (CPage* page : root->findChildren<CPage*>()) page->BuildControls();
    return root->findChild<QWidget*>(QString::number(id));
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Parts between "\n" are typed with a Return between them: "a\nb" types a, Return, b, and a
// trailing "\n" presses Return with nothing after it; empty parts type nothing.
void Type(QWidget* widget, const QString& text) {
    widget->setFocus(Qt::OtherFocusReason);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(widget, Qt::Key_Return);
        if (!lines[i].isEmpty()) QTest::keyClicks(widget, lines[i]);
    }
}

// Ctrl+A then Delete empties the edit first, so Retype with an empty text leaves it empty.
void Retype(QWidget* widget, const QString& text) {
    widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    Type(widget, text);
}

// Moves from the popup's current row, or from row 0 after Home when none is current, one arrow key
// per row: from row 1 to item 3 is two Down presses; Return then commits the row.
void ChooseByKeyboard(QComboBox* combo, const QString& item) {
    const int target = combo->findText(item, Qt::MatchExactly);
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* view = combo->view();
    int row = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    if (row < 0) {
        QTest::keyClick(view, Qt::Key_Home);
        row = 0;
    }
    while (row < target) QTest::keyClick(view, Qt::Key_Down), ++row;
    while (row > target) QTest::keyClick(view, Qt::Key_Up), --row;
    QTest::keyClick(view, Qt::Key_Return);
}

// The item's rectangle is in the viewport's coordinates, so press and release go to the viewport
// at its centre; the release makes the choice, with no Return.
void ChooseByMouse(QComboBox* combo, const QString& item) {
    const int target = combo->findText(item, Qt::MatchExactly);
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* view = combo->view();
    const QPoint at = view->visualRect(view->model()->index(target, 0)).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A real click on the tab bar lets the control decide as for a user; the main page test relies on
// a greyed tab's click leaving the current page.
void ClickTab(CStateTabCtrl* tabs, int index) {
    QTabBar* bar = tabs->TabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

std::vector<std::string> GreyedTabs(const CStateTabCtrl* tabs) {
    std::vector<std::string> greyed;
    for (int i = 0; i < tabs->Count(); ++i)
        if (!tabs->IsTabEnabled(i)) greyed.push_back(tabs->Page(i)->objectName().toStdString());
    std::sort(greyed.begin(), greyed.end());
    return greyed;
}

// Polls every 10 ms because the action's modal exec blocks the test's stack while its event loop
// keeps running timers. before holds a modal widget already up, so only a new one is answered; as
// a QPointer it turns null if that widget is destroyed, so a new dialog at the same address is not
// taken for it.
std::shared_ptr<SeenDialog> AnswerNextDialog(std::function<void(QWidget*)> answer) {
    auto seen = std::make_shared<SeenDialog>();
    QPointer<QWidget> before = QApplication::activeModalWidget();
    // Owned by the application, so that a watcher that saw nothing before the test ended goes with
    // it instead of leaking.
    auto* timer = new QTimer(qApp);
    // The lambda is not mutable, so its copied captures are const; the shared int is a counter it
    // can still change.
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == before) {
            if (++*waited > 500) timer->deleteLater();  // nothing came up within 5 s
            return;
        }
        // Stopped before the answer runs, so a tick during event processing inside answer cannot
        // take the same dialog twice.
        timer->stop();
        timer->deleteLater();
        seen->className = QString::fromLatin1(dialog->metaObject()->className());
        seen->objectName = dialog->objectName();
        seen->title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) seen->text = box->text();
        seen->answered = true;
        answer(dialog);
        // An answer that did not close the dialog would leave the test waiting forever: close it,
        // so the test fails on its checks instead of hanging.
        QTimer::singleShot(3000, dialog, [dialog] {
            // With dialog as context the call is dropped if the dialog is destroyed first; a modal
            // widget that is not a QDialog is left as it is.
            if (auto* d = qobject_cast<QDialog*>(dialog); d && d->isVisible()) d->reject();
        });
    });
    timer->start(10);
    return seen;
}

// If the box has no such button nothing is clicked and the 3 s reject closes it.
std::shared_ptr<SeenDialog> AnswerMessageBox(QMessageBox::StandardButton button) {
    return AnswerNextDialog([button](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            if (QAbstractButton* b = box->button(button)) b->click();
    });
}

std::shared_ptr<SeenDialog> AnswerColour(const QColor& colour) {
    return AnswerNextDialog([colour](QWidget* dialog) {
        if (auto* picker = qobject_cast<QColorDialog*>(dialog)) {
            picker->setCurrentColor(colour);
            picker->accept();
        }
    });
}

// Set through properties by name, so any dialog class declaring currentFont and currentColor takes
// them.
std::shared_ptr<SeenDialog> AnswerFont(const QFont& font, const QColor& colour) {
    return AnswerNextDialog([font, colour](QWidget* dialog) {
        dialog->setProperty("currentFont", font);
        dialog->setProperty("currentColor", colour);
        static_cast<QDialog*>(dialog)->accept();
    });
}

void AcceptFile(QWidget* dialog, const QString& path) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    // Any other dialog is left open for the 3 s reject.
    if (!files) return;
    // Typed into the name box as a user would. selectFile() leaves the box alone once it has the
    // focus, which it gets at some moment after the dialog opens, so it cannot be relied on.
    if (auto* name = files->findChild<QLineEdit*>("fileNameEdit"))
        name->setText(path);
    else
        files->selectFile(path);
    static_cast<QDialog*>(files)->accept();
}

std::shared_ptr<SeenDialog> AnswerFile(const QString& path) {
    return AnswerNextDialog([path](QWidget* dialog) { AcceptFile(dialog, path); });
}

// offered is filled by the answer and answered is read once Click returns; for a click that opens
// the dialog modally, Click returns only after it has closed.
OfferedFiles PickFileWith(QWidget* button, const QString& path) {
    OfferedFiles offered;
    auto seen = AnswerNextDialog([&offered, path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        offered.filters = files->nameFilters();
        offered.mode = files->fileMode();
        AcceptFile(dialog, path);
    });
    Click(button);
    offered.answered = seen->answered;
    return offered;
}

// The file is created empty first, for dialogs that accept only existing files; cancelKeptIt needs
// both a dialog on the second click and the box unchanged.
PickedFile PickFileAndCancel(QWidget* page, int button, int edit, const QString& path) {
    QFile(path).open(QIODevice::WriteOnly);
    PickedFile picked;
    auto seen = AnswerNextDialog([&picked, path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        picked.offered.filters = files->nameFilters();
        picked.offered.mode = files->fileMode();
        picked.selectedFilter = files->selectedNameFilter();
        AcceptFile(dialog, path);
    });
    Click(Control(page, button));
    picked.offered.answered = seen->answered;
    picked.shown = Control<QLineEdit>(page, edit)->text();
    auto cancel = CancelNextDialog();
    Click(Control(page, button));
    picked.cancelKeptIt =
        cancel->answered && Control<QLineEdit>(page, edit)->text() == picked.shown;
    return picked;
}

// fields refers to the page's own settings, so each check reads what the last pick wrote. Heights
// are whole points, 10.5 giving "10"; the bold row picks 255,0,0, shown as "FF0000", the others
// 255,128,0 as "FF8000".
void ExpectFontPicks(QWidget* page, int button, int colourEdit, const FontFields& fields) {
    struct Pick {
        qreal size;
        QFont::Weight weight;
        bool italic, underline;
        const char* height;
        int bold;
    };
    const Pick picks[] = {
        {12, QFont::Bold, true, false, "12", 1},
        {10.5, QFont::ExtraBold, true, true, "10", 0},  // 800 is not bold
        {9, QFont::DemiBold, false, false, "9", 0},
        {20, QFont::Black, false, true, "20", 0},
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.weight);
        QFont font("DejaVu Sans");
        font.setPointSizeF(pick.size);
        font.setWeight(pick.weight);
        font.setItalic(pick.italic);
        font.setUnderline(pick.underline);
        auto answer = AnswerFont(font, QColor(255, pick.bold ? 0 : 128, 0));
        Click(Control(page, button));
        ASSERT_TRUE(answer->answered);
        EXPECT_EQ(fields.face, "DejaVu Sans");
        EXPECT_EQ(fields.height, pick.height);
        EXPECT_EQ(fields.bold, pick.bold);
        EXPECT_EQ(fields.italic, pick.italic ? 1 : 0);
        EXPECT_EQ(fields.underline, pick.underline ? 1 : 0);
        EXPECT_EQ(Control<QLineEdit>(page, colourEdit)->text(), pick.bold ? "FF0000" : "FF8000");
    }
}

std::shared_ptr<SeenDialog> AnswerFolder(const QString& path) {
    return AnswerNextDialog([path](QWidget* dialog) {
        if (auto* edit = qobject_cast<QLineEdit*>(Control(dialog, 14148))) edit->setText(path);
        if (auto* ok = qobject_cast<QPushButton*>(Control(dialog, 1))) ok->click();
    });
}

std::shared_ptr<SeenDialog> CancelNextDialog() {
    return AnswerNextDialog([](QWidget* dialog) {
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    });
}

}  // namespace gui
