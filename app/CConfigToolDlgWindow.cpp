// The main window's place on the desktop and what it remembers between runs: its opening size,
// size and place, the preview's height, each tab set's last tab and the recent forms; the tab
// keys that work anywhere in the window.
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStyle>

#include "app/CConfigToolDlg.h"
#include "app/CLivePreview.h"
#include "widgets/AppResources.h"
#include "widgets/CStateTabCtrl.h"
#include "widgets/ScreenFit.h"

namespace {
constexpr char kGeometry[] = "Window/Geometry";
constexpr char kPreviewHeight[] = "Window/PreviewHeight";
constexpr char kLabelTab[] = "Window/LabelTab";
constexpr char kTaskbarTab[] = "Window/TaskbarTab";
constexpr char kRecentForms[] = "Recent/Forms";
constexpr int kRecentCount = 8;

// The largest page's controls, measured in the window's font so that a larger font or another
// style asks for a proportionally larger window: average character widths across, line heights
// down. Measured on every page of both tab sets with the pages' own layouts; the window test
// checks on a 1280x900 screen that no page has to scroll.
constexpr int kPageColumns = 156;
constexpr int kPageLines = 50;
// The preview's share: its caption and some lines of the text; where the screen is too low for
// that and the largest page, the pages give way down to a few lines of it.
constexpr int kPreviewLines = 9;
constexpr int kPreviewFewestLines = 5;

// The height that the rows above and below the splitter, its handle and the margins leave it in a
// window of the given height.
int SplitterRoom(QWidget* window, QSplitter* split, int height) {
    return height - (window->layout()->totalMinimumSize().height() -
                     split->minimumSizeHint().height());
}

// The part of geometry that lies on some screen's free area, in square pixels.
qint64 VisibleArea(const QRect& geometry) {
    qint64 area = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = geometry & screen->availableGeometry();
        area += qint64(shown.width()) * shown.height();
    }
    return area;
}
}  // namespace

QString CConfigToolDlg::StateFile() {
    return CLivePreview::SettingsFile();
}

QSize CConfigToolDlg::OpeningSize() {
    const QFontMetrics metrics = fontMetrics();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    const QSize page(metrics.averageCharWidth() * kPageColumns + scrollBar,
                     metrics.lineSpacing() * kPageLines);
    const QPoint origin = labelTabs_->PageOrigin();
    const QSize tabs(page.width() + 2 * origin.x(), page.height() + origin.y() + origin.x());
    const bool preview = preview_->isVisibleTo(this);
    // Lines of the window's font: loading the preview's fixed-width font now would delay the
    // first paint, and its lines are about as high.
    const auto previewOf = [&](int lines) {
        return preview ? metrics.lineSpacing() * (lines + 1) + 12 : 0;
    };
    const int previewHeight = previewOf(kPreviewLines);
    // Around them the rows above and below, the splitter's handle and the margins.
    const QMargins margins = layout()->contentsMargins();
    const int handle = preview ? split_->handleWidth() : 0;
    const QSize wanted(
        qMax(layout()->totalMinimumSize().width(), tabs.width() + margins.left() + margins.right()),
        tabs.height() + handle + previewHeight - SplitterRoom(this, split_, 0));
    const QSize size = FitToScreen(this, wanted);
    // The pages first, the preview whatever is left, but a few lines of it at least; on a low
    // screen the pages keep three quarters and scroll.
    const int room = SplitterRoom(this, split_, size.height()) - handle;
    const int pages = preview ? qMax(qMin(tabs.height(), room - previewOf(kPreviewFewestLines)),
                                     room * 3 / 4)
                              : room;
    split_->setSizes({pages, room - pages});
    return size;
}

void CConfigToolDlg::RestoreWindowState() {
    const QSettings settings(StateFile(), QSettings::IniFormat);
    const QByteArray geometry = settings.value(kGeometry).toByteArray();
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        // A screen that was unplugged, or a smaller one: bring the window back where it shows
        // whole, as it would open anew.
        const QRect frame = frameGeometry();
        if (VisibleArea(frame) < qint64(frame.width()) * frame.height()) {
            const QScreen* target = QGuiApplication::screenAt(frame.center());
            if (!target) target = QGuiApplication::primaryScreen();
            const QRect free = target->availableGeometry();
            resize(FitToScreen(this, size()));
            const QSize outer = frameGeometry().size();
            move(free.x() + qMax(0, (free.width() - outer.width()) / 2),
                 free.y() + qMax(0, (free.height() - outer.height()) / 2));
        }
    }
    const int previewHeight = settings.value(kPreviewHeight, 0).toInt();
    if (previewHeight > 0 && preview_->isVisibleTo(this)) {
        const int room = SplitterRoom(this, split_, height()) - split_->handleWidth();
        const int kept = qMin(previewHeight, room * 3 / 4);
        split_->setSizes({room - kept, kept});
    }
    // Each tab set opens on the tab it was left on, when that tab can be chosen now.
    labelTabs_->SelectTab(qBound(0, settings.value(kLabelTab, 0).toInt(), labelTabs_->Count() - 1));
    taskbarTabs_->SelectTab(
        qBound(0, settings.value(kTaskbarTab, 0).toInt(), taskbarTabs_->Count() - 1));
    stateRestored_ = true;
}

void CConfigToolDlg::SaveWindowState() {
    if (!stateRestored_) return;
    QSettings settings(StateFile(), QSettings::IniFormat);
    settings.setValue(kGeometry, saveGeometry());
    if (preview_->isVisible()) settings.setValue(kPreviewHeight, split_->sizes().value(1));
    settings.setValue(kLabelTab, labelTabs_->CurrentTab());
    settings.setValue(kTaskbarTab, taskbarTabs_->CurrentTab());
}

void CConfigToolDlg::done(int result) {
    SaveWindowState();
    QDialog::done(result);
}

void CConfigToolDlg::TakeWindowKeys() {
    // Only the shown tab set takes them: a hidden control's keys are off.
    labelTabs_->TakeTabKeysInWholeWindow();
    taskbarTabs_->TakeTabKeysInWholeWindow();
}

QString CConfigToolDlg::ModulesNeeded(unsigned modules) const {
    QStringList types;
    if (auto* list = qobject_cast<QComboBox*>(Control(&ModuleType)))
        for (int i = 0; i < list->count(); ++i)
            if (ModuleBit(list->itemText(i).toStdString()) & modules) types << list->itemText(i);
    if (types.isEmpty()) return {};
    const QString last = types.takeLast();
    return types.isEmpty() ? tr("needs %1").arg(last)
                           : tr("needs %1 or %2").arg(types.join(", "), last);
}

QStringList CConfigToolDlg::RecentForms() const {
    const QSettings settings(StateFile(), QSettings::IniFormat);
    return settings.value(kRecentForms).toStringList();
}

void CConfigToolDlg::CreateRecentMenu(QMenu* file) {
    recent_ = file->addMenu(tr("Open &Recent"));
    recent_->setObjectName("OpenRecent");
    connect(recent_, &QMenu::aboutToShow, this, &CConfigToolDlg::FillRecentMenu);
    FillRecentMenu();
}

void CConfigToolDlg::FillRecentMenu() {
    recent_->clear();
    const QStringList forms = RecentForms();
    int number = 0;
    for (const QString& path : forms) {
        ++number;
        const QFileInfo info(path);
        QString text = QString("%1 (%2)").arg(info.fileName(), info.absolutePath());
        text.replace(u'&', QStringLiteral("&&"));
        QAction* open =
            recent_->addAction(number < 10 ? QString("&%1 %2").arg(number).arg(text) : text,
                               this, [this, path] { OpenRecentForm(path); });
        open->setData(path);
        open->setToolTip(path);
    }
    if (forms.isEmpty()) recent_->addAction(tr("No Recent Forms"))->setEnabled(false);
    recent_->addSeparator();
    QAction* clear = recent_->addAction(tr("&Clear Recent Forms"), this, [this] {
        QSettings settings(StateFile(), QSettings::IniFormat);
        settings.remove(kRecentForms);
        settings.sync();
        FillRecentMenu();
    });
    clear->setObjectName("ClearRecentForms");
    clear->setEnabled(!forms.isEmpty());
}

void CConfigToolDlg::RememberForm(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList forms = RecentForms();
    forms.removeAll(full);
    forms.prepend(full);
    while (forms.size() > kRecentCount) forms.removeLast();
    QSettings settings(StateFile(), QSettings::IniFormat);
    settings.setValue(kRecentForms, forms);
    settings.sync();
    FillRecentMenu();
}

void CConfigToolDlg::OpenRecentForm(const QString& path) {
    if (!QFileInfo::exists(path)) {
        QStringList forms = RecentForms();
        forms.removeAll(path);
        QSettings settings(StateFile(), QSettings::IniFormat);
        settings.setValue(kRecentForms, forms);
        settings.sync();
        FillRecentMenu();
        QMessageBox gone(QMessageBox::Information, kToolName,
                         tr("The form %1 is no longer there; it was taken off the recent forms.")
                             .arg(path),
                         QMessageBox::Ok, this);
        gone.exec();
        return;
    }
    if (!MayReplaceSettings(tr("You have changed Settings, do you really want to replace them "
                               "with a form?")))
        return;
    OpenFormFile(path);
}
