// The whole window as a user without a mouse, a screen reader or a large screen meets it: every
// page of both tab sets is walked for accessible names, the Tab order and widgets that overlap
// or are cut off. CTest runs this program on a 1366x768 screen at 100 % and at 200 % and on a
// 1024x600 screen (tests/app/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <map>
#include <set>

#include "app/CConfigToolDlg.h"
#include "pages/CPage.h"
#include "pages/label/CLabelMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Widgets a user operates; a combo box's own line edit is part of the combo.
bool IsControl(const QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) return false;  // Qt's own parts
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The letter after a single "&", lower case; none for a text without a mnemonic.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

class WindowLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Home and End on the closed list choose the first and the last module, without a pop-up
    // that would take the window's focus away.
    void ChooseModule(Qt::Key key) {
        auto* module = gui::Control<QComboBox>(&window, 1262);
        module->setFocus();
        QTest::keyClick(module, key);
    }
    // Shows every page of both tab sets in turn and runs check on it.
    void ForEveryPage(const std::function<void(CPage*)>& check) {
        const std::pair<Qt::Key, CStateTabCtrl*> sets[] = {{Qt::Key_Home, window.LabelTabs()},
                                                           {Qt::Key_End, window.TaskbarTabs()}};
        for (const auto& [module, tabs] : sets) {
            ChooseModule(module);
            ASSERT_TRUE(tabs->isVisible());
            for (int i = 0; i < tabs->Count(); ++i) {
                ASSERT_TRUE(tabs->SelectTab(i)) << "tab " << i;
                QApplication::processEvents();
                auto* page = qobject_cast<CPage*>(tabs->Page(i));
                ASSERT_NE(page, nullptr);
                SCOPED_TRACE(page->objectName().toStdString());
                check(page);
            }
        }
    }
    std::vector<QWidget*> Visible(QWidget* root) {
        std::vector<QWidget*> shown;
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->isVisibleTo(&window) && w->window() == &window) shown.push_back(w);
        return shown;
    }
    // Widgets that must neither overlap nor be cut off: controls, captions, notes, group frames.
    std::vector<QWidget*> Laid(QWidget* root) {
        std::vector<QWidget*> laid;
        for (QWidget* w : Visible(root))
            if ((IsControl(w) || qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)) &&
                !qobject_cast<QTabBar*>(w->parentWidget()))  // its scroll arrows are the bar's
                laid.push_back(w);
        return laid;
    }
    QRect InWindow(const QWidget* w) { return QRect(w->mapTo(&window, QPoint()), w->size()); }
    // The part of the widget that its holders (a scrolled page, a group) let show.
    QRect Shown(const QWidget* w) {
        QRect shown = InWindow(w);
        for (const QWidget* holder = w->parentWidget(); holder && holder != &window;
             holder = holder->parentWidget())
            shown &= InWindow(holder);
        return shown;
    }

    // Nothing overlaps, nothing is smaller than it needs to show its text, nothing sticks out of
    // the widget that holds it.
    void ExpectLaidOutCleanly(QWidget* root) {
        const std::vector<QWidget*> laid = Laid(root);
        QStringList faults;
        for (size_t i = 0; i < laid.size(); ++i) {
            QWidget* a = laid[i];
            for (size_t j = i + 1; j < laid.size(); ++j) {
                QWidget* b = laid[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
                if (Shown(a).intersects(Shown(b))) faults << "overlap " + Name(a) + " / " + Name(b);
            }
            const QSize need = a->minimumSizeHint();
            const bool wraps = qobject_cast<QLabel*>(a) && static_cast<QLabel*>(a)->wordWrap();
            if (!wraps && !qobject_cast<QGroupBox*>(a) &&
                (a->width() < need.width() || a->height() < need.height()))
                faults << QStringLiteral("cut off %1 %2x%3 < %4x%5")
                              .arg(Name(a))
                              .arg(a->width())
                              .arg(a->height())
                              .arg(need.width())
                              .arg(need.height());
            if (QWidget* holder = a->parentWidget();
                holder && !qobject_cast<QScrollArea*>(holder->parentWidget()) &&
                !holder->rect().contains(a->geometry()))
                faults << "sticks out " + Name(a) + " of " + Name(holder);
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }

    CConfigToolDlg window;
};

TEST_F(WindowLayoutTest, EveryControlHasTheAccessibleNameOfItsCaption) {
    const auto expectNamed = [](QWidget* root) {
        QStringList unnamed;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!IsControl(w)) continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            const QString name = face ? face->text(QAccessible::Name) : QString();
            if (w->accessibleName().isEmpty() || name.isEmpty() || name.contains(u'&'))
                unnamed << Name(w);
        }
        EXPECT_TRUE(unnamed.isEmpty()) << "unnamed: " << unnamed.join(' ').toStdString();
        // A caption names the box it stands for, as the user reads it.
        for (QLabel* caption : root->findChildren<QLabel*>())
            if (QWidget* box = caption->buddy())
                EXPECT_EQ(box->accessibleName(), QString(caption->text()).remove(u'&').trimmed())
                    << Name(box).toStdString();
    };
    expectNamed(&window);
    ForEveryPage(expectNamed);
    // A box without a caption takes the caption of its button.
    window.LabelTabs()->SelectTab(TabOf<CLabelMainPage>());
    EXPECT_EQ(gui::Control(window.Page<CLabelMainPage>(), 1008)->accessibleName(), "Image");
    EXPECT_EQ(gui::Control(window.Page<CLabelMainPage>(), 1048)->accessibleName(),
              "Choose Hue Color");
}

TEST_F(WindowLayoutTest, TabVisitsEveryEnabledControlOnceInReadingOrder) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* first = gui::Control(&window, 1002);
    ForEveryPage([&](CPage* page) {
        first->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited;
        std::set<QWidget*> seen;
        for (int step = 0; step < 400; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            if (now == first) break;
            EXPECT_TRUE(seen.insert(now).second) << "visited twice: " << Name(now).toStdString();
            visited.push_back(now);
        }
        ASSERT_EQ(QApplication::focusWidget(), first) << "Tab never came back to the first box";

        // Every enabled control; of radios that exclude each other, Tab stops at one.
        std::set<QWidget*> radioGroupsReached;
        for (QWidget* w : visited)
            if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive())
                radioGroupsReached.insert(radio->parentWidget());
        QStringList missed;
        for (QWidget* w : Visible(page)) {
            if (!IsControl(w) || !w->isEnabled() || seen.count(w)) continue;
            if (auto* radio = qobject_cast<QRadioButton*>(w);
                radio && radio->autoExclusive() && radioGroupsReached.count(w->parentWidget()))
                continue;
            missed << Name(w);
        }
        EXPECT_TRUE(missed.isEmpty()) << "not reached: " << missed.join(' ').toStdString();

        // Reading order: the groups one after the other, each row by row, left to right.
        std::vector<QWidget*> inPage;
        for (QWidget* w : visited)
            if (page->isAncestorOf(w)) inPage.push_back(w);
        std::set<QWidget*> groupsLeft;
        for (size_t i = 1; i < inPage.size(); ++i) {
            QWidget* before = inPage[i - 1];
            QWidget* now = inPage[i];
            if (now->parentWidget() != before->parentWidget()) {
                groupsLeft.insert(before->parentWidget());
                EXPECT_FALSE(groupsLeft.count(now->parentWidget()))
                    << "came back into the group of " << Name(now).toStdString();
                continue;
            }
            auto* grid = qobject_cast<QGridLayout*>(now->parentWidget()->layout());
            if (!grid) continue;
            int r0, c0, r1, c1, span;
            grid->getItemPosition(grid->indexOf(before), &r0, &c0, &span, &span);
            grid->getItemPosition(grid->indexOf(now), &r1, &c1, &span, &span);
            // Row by row, or down a column and then on to the column to its right.
            EXPECT_TRUE(r1 > r0 || c1 > c0)
                << Name(before).toStdString() << " then " << Name(now).toStdString();
        }
    });
}

TEST_F(WindowLayoutTest, NoWidgetOverlapsOrIsCutOffOnAnyPage) {
    ExpectLaidOutCleanly(&window);
    ForEveryPage([&](CPage* page) { ExpectLaidOutCleanly(page); });
}

TEST_F(WindowLayoutTest, WindowFitsTheScreenAndKeepsTabsAndButtonsAtItsMinimumSize) {
    // The run at 200 % really is at 200 %.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        EXPECT_EQ(window.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const QRect free = window.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(window.frameGeometry()))
        << "window " << window.frameGeometry().width() << "x" << window.frameGeometry().height()
        << " on " << free.width() << "x" << free.height();
    EXPECT_LE(window.minimumSizeHint().width(), free.width());
    EXPECT_LE(window.minimumSizeHint().height(), free.height());

    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    for (CStateTabCtrl* tabs : {window.LabelTabs(), window.TaskbarTabs()}) {
        EXPECT_GE(tabs->height(), tabs->PageOrigin().y() + 100);
        EXPECT_GE(tabs->TabBar()->height(), tabs->TabBar()->minimumSizeHint().height());
    }
    for (int id : {1002, 1001, 1262, 1, 3, 2, 1305, 1306, 1304}) {
        QWidget* w = gui::Control(&window, id);
        EXPECT_TRUE(window.rect().contains(InWindow(w))) << id;
    }
    ExpectLaidOutCleanly(&window);
}

TEST_F(WindowLayoutTest, FindBarAndItsListFitTheWindowAtEverySize) {
    window.findChild<QAction*>("FindSetting")->trigger();
    auto* field = window.findChild<QLineEdit*>("FindField");
    auto* list = window.findChild<QAbstractItemView*>("FindResults");
    QTest::keyClicks(field, "o");  // hundreds of rows
    for (const QSize size : {window.size(), window.minimumSizeHint()}) {
        window.resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(list->isVisible());
        // Right below the bar and as wide, inside the window, a dozen rows or as many as fit.
        const QRect bar = InWindow(field->parentWidget());
        const QRect shown = InWindow(list);
        EXPECT_EQ(shown.top(), bar.bottom() + 1);
        EXPECT_EQ(shown.left(), bar.left());
        EXPECT_EQ(shown.width(), bar.width());
        EXPECT_TRUE(window.rect().contains(shown));
        EXPECT_GE(list->viewport()->height(), 4 * list->sizeHintForRow(0));
        for (int column = 0; column < 4; ++column)
            EXPECT_GE(list->visualRect(list->model()->index(0, column)).width(),
                      list->fontMetrics().horizontalAdvance("Main Settings") / 2);
        ExpectLaidOutCleanly(&window);  // the bar among the window's own controls
    }
}

TEST_F(WindowLayoutTest, WheelOverAnUnfocusedBoxScrollsThePageAndKeepsTheValue) {
    window.resize(window.minimumSizeHint());  // the Main Settings page no longer fits
    window.LabelTabs()->SelectTab(TabOf<CLabelMainPage>());
    QApplication::processEvents();
    CPage* page = window.Page<CLabelMainPage>();
    QScrollBar* bar = page->findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    auto* combo = gui::Control<QComboBox>(page, 1041);   // "Image Mode"
    auto* number = gui::Control<QLineEdit>(page, 1032);  // "Left Border"
    for (QWidget* box : {static_cast<QWidget*>(combo), static_cast<QWidget*>(number)}) {
        bar->setValue(0);
        gui::Control(&window, 1002)->setFocus();
        const int item = combo->currentIndex();
        const QString text = number->text();
        // What the application does with a wheel turn from the mouse: offer it to the widget
        // under the pointer, then to each holder in turn until one takes it. (A wheel event that
        // a test sends is not handed on by Qt itself.)
        for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget()) {
            const QPointF at = w->mapFromGlobal(box->mapToGlobal(QPointF(4, 4)));
            QWheelEvent turn(at, w->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &turn);
            if (turn.isAccepted()) break;
        }
        EXPECT_GT(bar->value(), 0) << Name(box).toStdString();
        EXPECT_EQ(combo->currentIndex(), item);
        EXPECT_EQ(number->text(), text);
    }
}

TEST_F(WindowLayoutTest, EveryCaptionHasAMnemonicOfItsOwnThatReachesItsControl) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The window's own letters, each used once.
    std::map<QChar, QStringList> users;
    for (int id : {1001, 1, 3, 2, 1305, 1306, 1304})
        EXPECT_FALSE(Mnemonic(gui::Control<QAbstractButton>(&window, id)->text()).isNull()) << id;
    for (QAction* menu : window.findChild<QMenuBar*>()->actions())
        if (QChar c = Mnemonic(menu->text()); !c.isNull()) users[c] << menu->text();
    const auto inPage = [](const QWidget* w) {
        for (; w; w = w->parentWidget())
            if (qobject_cast<const CPage*>(w)) return true;
        return false;
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (QChar c = Mnemonic(button->text()); !c.isNull() && !inPage(button))
            users[c] << button->text();
    for (QLabel* label : window.findChildren<QLabel*>())
        if (QChar c = Mnemonic(label->text()); !c.isNull() && label->buddy() && !inPage(label))
            users[c] << label->text();
    for (const auto& [letter, texts] : users)
        EXPECT_EQ(texts.size(), 1) << texts.join(", ").toStdString();
    QString reserved;
    for (const auto& [letter, texts] : users) reserved += letter;
    ASSERT_GE(reserved.size(), 8);

    ForEveryPage([&](CPage* page) {
        // The captions the page shows now: those of other sets sharing the cells are hidden.
        std::vector<std::pair<QWidget*, QString>> captions;  // caption, its text
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->buddy() && label->isVisibleTo(page))
                captions.emplace_back(label, label->text());
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(page) && !button->text().isEmpty())
                captions.emplace_back(button, button->text());
        QString taken = reserved;
        std::map<QChar, QString> used;
        for (const auto& [caption, text] : captions) {
            const QChar c = Mnemonic(text);
            if (c.isNull()) continue;
            EXPECT_FALSE(reserved.contains(c)) << text.toStdString() << " takes a window's letter";
            EXPECT_TRUE(used.emplace(c, text).second)
                << text.toStdString() << " and " << used[c].toStdString();
            taken += c;
        }
        int marked = 0;
        for (const auto& [caption, text] : captions) {
            const QChar c = Mnemonic(text);
            if (c.isNull()) {
                // Only when every letter of it is taken.
                for (QChar letter : text)
                    EXPECT_FALSE(letter.isLetterOrNumber() && !taken.contains(letter.toLower()))
                        << text.toStdString() << " could take " << QString(letter).toStdString();
                continue;
            }
            ++marked;
            // The letter reaches the control: a caption focuses its box, a button takes the key.
            if (auto* label = qobject_cast<QLabel*>(caption)) {
                if (!label->buddy()->isEnabled()) continue;
                gui::Control(&window, 1002)->setFocus();
                QTest::keyClick(&window, c.toLatin1(), Qt::AltModifier);
                EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << text.toStdString();
            } else {
                EXPECT_EQ(static_cast<QAbstractButton*>(caption)->shortcut(),
                          QKeySequence(QKeyCombination(Qt::ALT, Qt::Key(c.toUpper().unicode()))))
                    << text.toStdString();
            }
        }
        EXPECT_TRUE(captions.empty() || marked > 0);
    });

    // A letter of the window still works with the pages built: Alt+L switches "Show/Save Label"
    // off.
    auto* showLabel = gui::Control<QCheckBox>(&window, 1305);
    ASSERT_TRUE(showLabel->isChecked());
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    // A mnemonic presses its button the way a click looks: after a short moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !showLabel->isChecked(); }, 2000));
}

}  // namespace
