#include "app/CConfigToolDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "app/CAboutDlg.h"
#include "app/CFindBar.h"
#include "app/CLivePreview.h"
#include "app/CShowSettingsDlg.h"
#include "app/ConfigFileDialogs.h"
#include "app/ControlHints.h"
#include "app/FileNames.h"
#include "app/FormFile.h"
#include "document/ConfigFile.h"
#include "document/ConfigImport.h"
#include "document/ConfigUpdate.h"
#include "document/FormFields.h"
#include "document/LabelDocument.h"
#include "document/ModuleTypes.h"
#include "document/SystemFiles.h"
#include "document/TaskbarDocument.h"
#include "pages/PageKeys.h"
#include "widgets/AppResources.h"
#include "widgets/CStateTabCtrl.h"
#include "widgets/ScreenFit.h"
#include "widgets/ValuePickers.h"

namespace {
// The file that the typed save path names, as an absolute path; empty when none was typed. Home
// and the working folder stay the system's bytes: decoded by Qt they might name another folder.
std::string SaveTarget(const std::string& typed) {
    return AbsoluteSavePath(NativePath(QString::fromStdString(typed)), HomeFolder(),
                            WorkingFolder());
}

// The window's buttons, by number; its other controls are found by their fields.
constexpr int kSaveAndClose = 1;
constexpr int kCancel = 2;
constexpr int kSaveAndAddMore = 3;
constexpr int kSearch = 1001;
constexpr int kShowSettings = 1304;
}  // namespace

CConfigToolDlg::CConfigToolDlg(QWidget* parent) : QDialog(parent), binder_(this) {
    setObjectName("CConfigToolDlg");
    setWindowTitle(kToolName);
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CreateControls();
    PutFields();
    CreatePages();
    BuildLabelText(true);
    // What Open Form compares with until a form is saved or opened: the fresh window's fields,
    // as its controls would give them back.
    ReadPages(TextSide::Taskbar);
    openingForm_ = form_;
    CreatePreview();
    CreateDefaultsActions();
    resize(OpeningSize());
    RestoreWindowState();
    TakeWindowKeys();
}

CConfigToolDlg::~CConfigToolDlg() = default;

void CConfigToolDlg::CreateControls() {
    auto* saveLabel = new QLabel(tr("Save &Config File"), this);
    QLineEdit* path = binder_.Edit(1002, SavePath);
    saveLabel->setBuddy(path);
    path->setAccessibleName(tr("Save Config File"));
    binder_.Button(kSearch, tr("&Search"));
    binder_.Name(kSearch, tr("Search Config File"));  // what it searches, for a screen reader
    binder_.OnClick(kSearch, [this] { Search(); });
    ComboItems types;
    for (std::string_view type : kModuleTypeNames)
        types.items << QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size()));
    QComboBox* module = binder_.DropList(1262, ModuleType, types);
    module->setAccessibleName(tr("Module"));
    // A screen reader on Linux names a combo box by the label whose buddy it is (the box's own
    // name is the item it shows); the module box has no caption on screen, so a hidden one.
    auto* moduleLabel = new QLabel(tr("Module"), this);
    moduleLabel->setBuddy(module);
    moduleLabel->hide();
    module->setMinimumWidth(180);
    binder_.OnActivated(&ModuleType, [this] { ModuleChanged(); });

    labelTabs_ = new CStateTabCtrl(this);
    labelTabs_->setObjectName("1117");
    taskbarTabs_ = new CStateTabCtrl(this);
    taskbarTabs_->setObjectName("1182");
    taskbarTabs_->hide();

    binder_.Button(kSaveAndClose, tr("Save &And Close"));
    binder_.OnClick(kSaveAndClose, [this] { SaveToConfigFile(true); });
    binder_.Button(kSaveAndAddMore, tr("Save And Add &More"));
    binder_.OnClick(kSaveAndAddMore, [this] { SaveToConfigFile(false); });
    binder_.Button(kCancel, tr("Ca&ncel"));
    binder_.OnClick(kCancel, [this] { reject(); });
    binder_.Check(1305, tr("Show/Save &Label"), ShowSaveLabel);
    binder_.Check(1306, tr("Show/Save &Taskbar"), ShowSaveTaskbar);
    binder_.Button(kShowSettings, tr("Show S&ettings"));
    binder_.OnClick(kShowSettings, [this] { ShowSettings(); });

    auto* top = new QHBoxLayout;
    top->addWidget(saveLabel);
    top->addWidget(path, 1);
    top->addWidget(Control(kSearch));
    top->addSpacing(12);
    top->addWidget(module);

    auto* tabs = new QGridLayout;  // both tab controls in the same place, one visible
    tabs->addWidget(labelTabs_, 0, 0);
    tabs->addWidget(taskbarTabs_, 0, 0);

    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(2);
    boxes->addWidget(Control(&ShowSaveLabel));
    boxes->addWidget(Control(&ShowSaveTaskbar));
    auto* bottom = new QHBoxLayout;
    for (int id : {kSaveAndClose, kSaveAndAddMore, kCancel}) bottom->addWidget(Control(id));
    bottom->addStretch(1);
    bottom->addLayout(boxes);
    bottom->addSpacing(12);
    bottom->addWidget(Control(kShowSettings));

    // Where the window manager's system menu cannot take "About CorvidCFG...", a Help menu does.
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(tr("&File"));
    QAction* open = file->addAction(tr("&Open Form..."), this, &CConfigToolDlg::OpenForm);
    open->setObjectName("OpenForm");
    open->setShortcut(QKeySequence::Open);
    CreateRecentMenu(file);
    QAction* save = file->addAction(tr("&Save Form..."), this, &CConfigToolDlg::SaveForm);
    save->setObjectName("SaveForm");
    save->setShortcut(QKeySequence::Save);
    file->addSeparator();
    file->addAction(tr("Open From &Configuration File..."), this,
                    &CConfigToolDlg::OpenFromConfigFile)
        ->setObjectName("OpenFromConfigFile");
    file->addAction(tr("&Update In Configuration File"), this, &CConfigToolDlg::UpdateInConfigFile)
        ->setObjectName("UpdateInConfigFile");
    setAcceptDrops(true);
    // Alt+E is Show Settings'.
    QMenu* edit = menu->addMenu(tr("E&dit"));
    finder_ = new CFindBar(*this);
    edit->addAction(finder_->FindAction());
    view_ = menu->addMenu(tr("&View"));
    QMenu* help = menu->addMenu(tr("&Help"));
    help->addAction(tr("About CorvidCFG..."), this, &CConfigToolDlg::ShowAbout);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
    layout->addWidget(finder_);  // shown by Ctrl+F, above the tabs
    auto* tabsHolder = new QWidget(this);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabsHolder->setLayout(tabs);
    split_ = new QSplitter(Qt::Vertical, this);
    split_->setChildrenCollapsible(false);
    split_->addWidget(tabsHolder);
    layout->addWidget(split_, 1);
    layout->addLayout(bottom);
    KeepTabsAtMinimumSize();
}

void CConfigToolDlg::KeepTabsAtMinimumSize() {
    // The tab controls ask the layout for no room of their own: give them their tabs and a few
    // rows of the page (which scrolls), so that shrinking the window never hides the tabs.
    // Tabs that do not fit the width scroll.
    for (CStateTabCtrl* tabs : {labelTabs_, taskbarTabs_})
        tabs->setMinimumSize(320, tabs->PageOrigin().y() + 160);
}

void CConfigToolDlg::CreatePages() {
    // The pages' captions take letters that the window's own buttons, captions and menus leave.
    const QString windowLetters = UsedMnemonics(this);
    for (const PageEntry& entry : PageRoster()) {
        pages_.push_back(entry.make(form_));
        pages_.back()->ReserveMnemonics(windowLetters);
        InsertPage(Tabs(entry.tabs), pages_.back(), entry.caption);
    }
    LinkPages(pages_, form_, labelTabs_, taskbarTabs_);

    // Tab order: the top row, the tabs and their pages, then the bottom row. The pages were created
    // after the buttons, so move the buttons behind the last page control.
    QWidget* previous = taskbarTabs_;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) &&
            (labelTabs_->isAncestorOf(w) || taskbarTabs_->isAncestorOf(w)))
            previous = w;
    for (ControlRef control :
         {ControlRef(kSaveAndClose), ControlRef(kSaveAndAddMore), ControlRef(kCancel),
          ControlRef(&ShowSaveLabel), ControlRef(&ShowSaveTaskbar), ControlRef(kShowSettings)}) {
        setTabOrder(previous, Control(control));
        previous = Control(control);
    }
}

void CConfigToolDlg::InsertPage(CStateTabCtrl* tabs, CPage* page, const char* caption) {
    tabs->InsertPage(page, QCoreApplication::translate("PageRoster", caption), 0);
    // Pages make their controls late; Tab should still reach them right after the tabs.
    connect(page, &CPage::ControlsBuilt, tabs, [tabs, page] { tabs->ChainAfterTabs(page); });
}

std::vector<CPage*> CConfigToolDlg::SidePages(TextSide side) const {
    std::vector<CPage*> pages;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const PageEntry& entry = PageRoster()[i];
        if (entry.tabs == side && entry.part(form_)) pages.push_back(pages_[i]);
    }
    return pages;
}

template <class F>
void CConfigToolDlg::ForEachLabelTab(F each) const {
    for (const PageEntry& entry : PageRoster())
        if (entry.tabs == TextSide::Label) each(TabOf(entry), entry);
}

void CConfigToolDlg::ReadPages(TextSide side) {
    for (CPage* page : SidePages(side)) page->ReadControls();
}

std::string CConfigToolDlg::BuildLabelText(bool remember) {
    ReadPages(TextSide::Label);
    std::string text = AssembleLabelText(form_);
    if (remember) LabelSnapshot = text;
    return text;
}

std::string CConfigToolDlg::BuildTaskbarText() {
    ReadPages(TextSide::Taskbar);
    return AssembleTaskbarText(form_);
}

bool CConfigToolDlg::AskYesNo(const QString& caption, const QString& question) {
    QMessageBox ask(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No,
                    this);
    ask.setDefaultButton(static_cast<QPushButton*>(nullptr));  // Enter answers neither
    return ask.exec() == QMessageBox::Yes;
}

void CConfigToolDlg::ShowFailure(const QString& what, const std::string& reason,
                                 const QString& kept) {
    QMessageBox failed(QMessageBox::Warning, kToolName,
                       what + "\n\n" + QString::fromStdString(reason) + "\n\n" + kept,
                       QMessageBox::Ok, this);
    failed.exec();
}

void CConfigToolDlg::ShowSaveFailure(const QString& what, const ConfigFileSave& save) {
    ShowFailure(what, save.reason, save.untouched ? tr("The file was left as it was.") : QString());
}

bool CConfigToolDlg::SettleInterruptedSaves(const std::string& target) {
    const QString path = ShownPath(target);
    for (const InterruptedSave& earlier : FindInterruptedSaves(target)) {
        const auto when = [](std::chrono::system_clock::time_point time) {
            return QLocale().toString(
                QDateTime::fromMSecsSinceEpoch(
                    std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch())
                        .count()),
                QLocale::ShortFormat);
        };
        QMessageBox ask(
            QMessageBox::Warning, kToolName,
            tr("An earlier save into %1 was interrupted before it was complete; the file "
               "may be incomplete.\n\nThe complete new content of that save was kept in "
               "%2 (written %3; the file was last changed %4).\n\nFinish that save, so "
               "that the file gets the kept content, or discard the kept content and leave "
               "the file as it is?")
                .arg(path, ShownPath(earlier.copy), when(earlier.saved), when(earlier.fileChanged)),
            QMessageBox::Cancel, this);
        QPushButton* finish = ask.addButton(tr("&Finish Save"), QMessageBox::AcceptRole);
        QPushButton* discard = ask.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
        ask.setDefaultButton(finish);
        ask.exec();
        if (ask.clickedButton() != finish && ask.clickedButton() != discard) return false;
        const bool finishing = ask.clickedButton() == finish;
        const ConfigFileSave done = finishing ? FinishInterruptedSave(target, earlier.copy)
                                              : DiscardInterruptedSave(target, earlier.copy);
        if (!done.saved) {
            ShowSaveFailure((finishing ? tr("The Interrupted Save Could Not Be Finished: %1")
                                       : tr("The Kept Content Could Not Be Discarded: %1"))
                                .arg(path),
                            done);
            return false;
        }
    }
    return true;
}

template <typename Save>
std::optional<ConfigFileSave> CConfigToolDlg::SaveSettled(const std::string& target, Save save) {
    for (;;) {
        ConfigFileSave done = save();
        if (!done.interrupted) return done;
        const std::size_t before = FindInterruptedSaves(target).size();
        if (!SettleInterruptedSaves(target)) return std::nullopt;
        if (before == 0) return done;  // the copy went meanwhile: say what the save said
    }
}

void CConfigToolDlg::OpenFromConfigFile() {
    const QString path = PickFile(this, kRcBoxFilter, FileMust::Exist, FileResult::FullPath);
    if (!path.isEmpty()) OpenConfigFile(path);
}

void CConfigToolDlg::OpenConfigFile(const QString& path) {
    if (!MayReplaceSettings(tr("You have changed Settings, do you really want to replace them "
                               "with the label from the configuration file?")))
        return;
    const std::string native = NativePath(path);
    if (!SettleInterruptedSaves(native)) return;
    const QString failed = tr("The Configuration File Could Not Be Opened: %1").arg(path);
    const QString unchanged = tr("Nothing in the window was changed.");
    const ConfigOverview overview = ScanConfigFile(native);
    if (!overview.read) return ShowFailure(failed, overview.problem, unchanged);
    if (overview.labels.empty() && overview.taskbars.empty())
        return ShowFailure(failed, tr("The file holds no label and no taskbar").toStdString(),
                           unchanged);
    std::string label;
    if (overview.labels.size() == 1) label = overview.labels.front().name;
    if (overview.labels.size() > 1) {
        const std::optional<std::string> chosen = ChooseLabel(this, path, overview.labels);
        if (!chosen) return;
        label = *chosen;
    }
    FormSettings form;
    form.ModuleType = ModuleType;  // kept where the lines do not tell
    const ImportResult read = ImportLabelFromFile(native, label, form);
    if (!read.read) return ShowFailure(failed, read.problem, unchanged);
    ApplyForm(form);
    SavePath = path.toStdString();
    PutFields();
    if (read.notUnderstood.empty()) return;
    // A short notice; the lines themselves, which may be many, in its scrolling details.
    QStringList lines;
    for (const ImportNote& note : read.notUnderstood)
        lines << tr("Line %1: %2: %3")
                     .arg(static_cast<qulonglong>(note.line))
                     .arg(QString::fromStdString(note.why), QString::fromStdString(note.text));
    QMessageBox notice(
        QMessageBox::Information, kToolName,
        tr("%1 was read from %2; %3 of its lines were not understood and "
           "were left out (Show Details lists them). They stay in the file "
           "when it is updated.")
            .arg(label.empty() ? tr("The taskbar")
                               : tr("The label %1").arg(QString::fromStdString(label)))
            .arg(path)
            .arg(lines.size()),
        QMessageBox::Ok, this);
    notice.setDetailedText(lines.join(u'\n'));
    notice.exec();
}

void CConfigToolDlg::UpdateInConfigFile() {
    ReadControls();
    const std::string target = ChosenSaveTarget();
    if (target.empty()) return;
    const QString path = ShownPath(target);
    if (ShowSaveLabel != 1 && ShowSaveTaskbar != 1) {
        return ShowFailure(tr("Settings Could Not Be Updated In %1").arg(path),
                           tr("Neither Show/Save Label nor Show/Save Taskbar is set: nothing is "
                              "chosen to update")
                               .toStdString(),
                           tr("The file was left as it was."));
    }
    if (!SettleInterruptedSaves(target)) return;
    std::string labelText;
    if (ShowSaveLabel == 1) labelText = BuildLabelText(false);
    std::string block = labelText;
    if (ShowSaveTaskbar == 1) block += BuildTaskbarText();
    const UpdatePlan plan =
        PlanUpdate(target, ShowSaveLabel == 1 ? form_.labelMain.LabelName : "",
                   ShowSaveTaskbar == 1 ? form_.taskMain.TaskbarName : "", block);
    if (!plan.read)
        return ShowFailure(tr("Settings Could Not Be Updated In %1").arg(path), plan.problem,
                           tr("The file was left as it was."));
    if (HoldsAlready(plan, form_)) {
        if (ShowSaveLabel == 1) LabelSnapshot = labelText;
        QMessageBox same(QMessageBox::Information, kToolName,
                         tr("Nothing to update: the file already holds these settings."),
                         QMessageBox::Ok, this);
        same.exec();
        return;
    }
    if (!ConfirmUpdate(this, path, plan)) return;
    const std::optional<ConfigFileSave> save =
        SaveSettled(target, [&] { return CarryOutUpdate(target, plan); });
    if (!save) return;
    if (!save->saved)
        return ShowSaveFailure(tr("Settings Could Not Be Updated In %1").arg(path), *save);
    if (ShowSaveLabel == 1) LabelSnapshot = labelText;
    QMessageBox done(QMessageBox::NoIcon, kToolName, tr("Settings Are Updated In %1").arg(path),
                     QMessageBox::Ok, this);
    done.exec();
}

namespace {
// A configuration file among the dragged things: the first local .rc or .box file.
QString DroppedConfigFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (path.endsWith(".rc", Qt::CaseInsensitive) || path.endsWith(".box", Qt::CaseInsensitive))
            return path;
    }
    return {};
}
}  // namespace

void CConfigToolDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedConfigFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CConfigToolDlg::dropEvent(QDropEvent* event) {
    const QString path = DroppedConfigFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop is over: the question boxes must not run inside the drag.
    QMetaObject::invokeMethod(
        this, [this, path] { OpenConfigFile(path); }, Qt::QueuedConnection);
}

void CConfigToolDlg::reject() {
    if (SettingsChanged()) {
        if (!AskYesNo(tr("Really Quit?"),
                      tr("You have changed Settings, do you really want to quit?")))
            return;
    }
    QDialog::reject();
}

void CConfigToolDlg::Search() {
    ReadControls();
    // The file the settings are appended to: it may be new, and it starts where the typed path is.
    const QString chosen =
        PickFileToWrite(this, tr("Choose The Config File"), kRcBoxFilter,
                        QString::fromStdString(SaveTarget(SavePath)), tr("Choose"));
    if (!chosen.isEmpty()) SavePath = chosen.toStdString();
    PutFields();
    if (!chosen.isEmpty()) SettleInterruptedSaves(NativePath(chosen));
}

std::string CConfigToolDlg::ChosenSaveTarget() {
    std::string target = SaveTarget(SavePath);
    if (target.empty()) {
        Search();
        target = SaveTarget(SavePath);
    }
    return target;
}

void CConfigToolDlg::SaveToConfigFile(bool close) {
    ReadControls();
    if (ShowSaveLabel != 1 && ShowSaveTaskbar != 1) {
        // Nothing would be appended: neither ask for a file nor create one.
        QMessageBox nothing(QMessageBox::Information, kToolName,
                            tr("Nothing is chosen to save: Show/Save Label and Show/Save Taskbar "
                               "are both clear.\n\nNo file was written."),
                            QMessageBox::Ok, this);
        nothing.exec();
        return;
    }
    const std::string target = ChosenSaveTarget();
    if (target.empty()) return;

    // Built without remember: LabelSnapshot may only change once the text is safely on disk.
    std::string labelText;
    if (ShowSaveLabel == 1) labelText = BuildLabelText(false);
    std::string block = labelText;
    if (ShowSaveTaskbar == 1) block += BuildTaskbarText();

    const QString path = ShownPath(target);
    const std::optional<ConfigFileSave> save =
        SaveSettled(target, [&] { return AppendToConfigFile(target, block); });
    if (!save) return;
    if (!save->saved) {
        ShowSaveFailure(tr("Settings Could Not Be Saved In %1").arg(path), *save);
        return;
    }
    if (ShowSaveLabel == 1) LabelSnapshot = labelText;

    if (close) {
        ReadControls();
        accept();
        return;
    }
    QMessageBox done(QMessageBox::NoIcon, tr("Saving Complete"),
                     tr("Settings Are Saved In %1").arg(path), QMessageBox::Ok, this);
    done.exec();
}

void CConfigToolDlg::ShowSettings() {
    ReadControls();
    std::string text;
    if (ShowSaveLabel == 1) text = BuildLabelText(false);
    if (ShowSaveTaskbar == 1) text += BuildTaskbarText();
    CShowSettingsDlg preview(this);
    preview.SettingsText = text;
    preview.exec();
}

void CConfigToolDlg::ModuleChanged() {
    ReadControls();
    if (ModuleTypeNamed(ModuleType).tabs == TextSide::Taskbar) {
        labelTabs_->hide();
        taskbarTabs_->show();
        PutFields();
        return;
    }
    const unsigned type = ModuleBit(ModuleType);
    if (type == 0) return;
    labelTabs_->show();
    taskbarTabs_->hide();
    // The type's tabs, then its first one; then the pages that follow the type.
    int first = -1;
    ForEachLabelTab([&](int tab, const PageEntry& entry) {
        const bool enabled = (entry.modules & type) != 0;
        labelTabs_->SetTabEnabled(tab, enabled ? 1 : 0, ModulesNeeded(entry.modules));
        if (enabled && first < 0) first = tab;
    });
    labelTabs_->SelectTab(first);
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (PageRoster()[i].tabs == TextSide::Label) pages_[i]->ModuleTypeChanged(ModuleType);
    PutFields();
}

std::string CConfigToolDlg::TextToAppend() {
    ReadControls();
    std::string label = BuildLabelText(false);
    std::string taskbar = BuildTaskbarText();
    std::string text;
    if (ShowSaveLabel == 1) text = std::move(label);
    if (ShowSaveTaskbar == 1) {
        // With the taskbar's tabs shown, its text comes first, where the user looks.
        const bool taskbarFirst = !taskbarTabs_->isHidden();
        text = taskbarFirst ? taskbar + text : text + taskbar;
    }
    return text;
}

bool CConfigToolDlg::Shown(TextSide side) const {
    return (side == TextSide::Label ? ShowSaveLabel : ShowSaveTaskbar) == 1;
}

void CConfigToolDlg::CreatePreview() {
    preview_ = new CLivePreview(this, *this);
    new ControlHints(this, *this);
    // The window's own controls that change the texts.
    if (auto* module = qobject_cast<QComboBox*>(Control(&ModuleType)))
        connect(module, &QComboBox::currentIndexChanged, preview_, &CLivePreview::Schedule);
    for (const int* show : {&ShowSaveLabel, &ShowSaveTaskbar})
        if (auto* box = qobject_cast<QAbstractButton*>(Control(show)))
            connect(box, &QAbstractButton::toggled, preview_, &CLivePreview::Schedule);
    split_->addWidget(preview_);
    split_->setStretchFactor(0, 1);
    split_->setSizes({height() * 3 / 4, height() / 4});
    view_->addAction(preview_->ToggleAction());
    // Tab reaches the preview between the pages and the buttons below them.
    auto* box = preview_->findChild<QPlainTextEdit*>(QStringLiteral("LivePreview"));
    // Tab bars keep their scroll arrows in the chain; they take no focus, and ordering after one
    // of them would cut the chain into a loop.
    QWidget* before = Control(kSaveAndClose)->previousInFocusChain();
    while (before != this && !(before->focusPolicy() & Qt::TabFocus))
        before = before->previousInFocusChain();
    setTabOrder(before, box);
    setTabOrder(box, Control(kSaveAndClose));
}

void CConfigToolDlg::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

bool CConfigToolDlg::SettingsChanged() {
    const std::string remembered = LabelSnapshot;
    if (BuildLabelText(false) != remembered) return true;
    return !FormSnapshot.isEmpty() && FormBytes(CollectForm()) != FormSnapshot;
}

FormSettings CConfigToolDlg::CollectForm() {
    ReadControls();
    ReadPages(TextSide::Label);
    ReadPages(TextSide::Taskbar);
    return form_;
}

void CConfigToolDlg::ApplyForm(const FormSettings& form) {
    ReadControls();                                         // the typed save path stays
    const int optional = form_.desktop.SetDesktopOptional;  // the module type's
    form_ = form;
    form_.desktop.SetDesktopOptional = optional;
    // The Show/Save boxes come with the form (ShowSaveLabel and ShowSaveTaskbar are form_'s);
    // the PutFields below sets them.

    // Every page as freshly opened with the form's fields, then the module type as a user picks
    // it in a fresh window (which starts from Tessel's tabs), then each page's own switches, pages
    // that switch other pages' controls after those.
    std::vector<std::pair<int, CPage*>> steps;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (PageRoster()[i].part(form_)) steps.emplace_back(PageRoster()[i].deriveStep, pages_[i]);
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& step : steps) step.second->ResetToOpening();
    for (const std::string& type : {std::string(kModuleTypes.front().name), form.ModuleType}) {
        ModuleType = type;
        PutFields();
        ModuleChanged();
    }
    // The module type sets "Set Desktop"; where it leaves the box to the user, the form says what
    // the user made of it. The desktop module's types always write the Desktop section.
    for (CPage* page : pages_) {
        if (form_.desktop.SetDesktopOptional != 1 || !page->Binds(&form_.desktop.SetDesktop))
            continue;
        page->ReadControls();
        form_.desktop.SetDesktop = form.desktop.SetDesktop;
        page->PutFields();
    }
    for (const auto& step : steps) step.second->DeriveStates();
    // The module type has the last word on the label tabs: a page's switch (Main Settings gives
    // back the Text and Label Hook tabs) cannot open a tab the type takes away.
    if (const unsigned type = ModuleBit(ModuleType))
        ForEachLabelTab([&](int tab, const PageEntry& entry) {
            if (!(entry.modules & type))
                labelTabs_->SetTabEnabled(tab, 0, ModulesNeeded(entry.modules));
        });
    PutFields();

    BuildLabelText(true);
    FormSnapshot = FormBytes(CollectForm());
}

void CConfigToolDlg::SaveForm() {
    ReadControls();
    const QString path =
        PickFileToWrite(this, tr("Save Form"), kFormFilter, {}, tr("Save"), "corvidform");
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path)) {
        if (!AskYesNo(kToolName, tr("%1 already exists.\nDo you want to replace it?").arg(path)))
            return;
    }
    const FormSettings form = CollectForm();
    const std::optional<ConfigFileSave> save =
        SaveSettled(NativePath(path), [&] { return WriteFormFile(path, form); });
    if (!save) return;
    if (!save->saved) {
        ShowSaveFailure(tr("The Form Could Not Be Saved In %1").arg(path), *save);
        return;
    }
    FormSnapshot = FormBytes(form);
    RememberForm(path);
}

bool CConfigToolDlg::MayReplaceSettings(const QString& question) {
    // Any field the user changed since the window opened, or since a form was last saved or
    // opened, would be lost.
    const QByteArray now = FormBytes(CollectForm());
    if (now == (FormSnapshot.isEmpty() ? FormBytes(openingForm_) : FormSnapshot)) return true;
    return AskYesNo(kToolName, question);
}

void CConfigToolDlg::OpenForm() {
    if (!MayReplaceSettings(tr("You have changed Settings, do you really want to replace them "
                               "with a form?")))
        return;
    const QString path = PickFile(this, kFormFilter, FileMust::Exist, FileResult::FullPath);
    if (!path.isEmpty()) OpenFormFile(path);
}

bool CConfigToolDlg::OpenFormFile(const QString& path) {
    // A form whose save was interrupted may be incomplete: settled first, it opens whole.
    if (!SettleInterruptedSaves(NativePath(path))) return false;
    FormSettings form;
    const FormRead read = ReadFormFile(path, form);
    if (!read.read) {
        ShowFailure(tr("The Form Could Not Be Opened: %1").arg(path), read.problem,
                    tr("Nothing in the window was changed."));
        return false;
    }
    ApplyForm(form);
    RememberForm(path);
    if (read.warnings.empty()) return true;
    // A short notice; the entries themselves, which may be thousands, in its scrolling details.
    QStringList ignored;
    for (const std::string& warning : read.warnings) ignored << QString::fromStdString(warning);
    QMessageBox notice(QMessageBox::Information, kToolName,
                       tr("The form %1 was opened; this version does not know %2 of its "
                          "entries, which were left out (Show Details lists them).")
                           .arg(path)
                           .arg(ignored.size()),
                       QMessageBox::Ok, this);
    notice.setDetailedText(ignored.join(u'\n'));
    notice.exec();
    return true;
}

void CConfigToolDlg::CreateDefaultsActions() {
    // A field's default is its value in a default-made form, the one the section writers compare
    // with; the window's own three fields are the form's too.
    const DefaultLookup defaults = [this](const void* field) -> std::optional<FieldValue> {
        static const FormSettings made;
        if (field == &form_.ModuleType) return made.ModuleType;
        if (field == &form_.ShowSaveLabel) return made.ShowSaveLabel;
        if (field == &form_.ShowSaveTaskbar) return made.ShowSaveTaskbar;
        if (const std::optional<FieldId> id = FindField(form_, field)) return DefaultOf(*id);
        return std::nullopt;
    };
    binder_.SetDefaults(defaults);
    binder_.WatchDefaults(this);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        CPage* page = pages_[i];
        page->SetDefaults(defaults);
        // The module type has the last word on what it sets, as after opening a form: "Set
        // Desktop" stays set under the desktop module.
        if (PageRoster()[i].tabs == TextSide::Label)
            connect(page, &CPage::PageReset, this, [this, page] {
                if (ModuleBit(ModuleType)) page->ModuleTypeChanged(ModuleType);
            });
    }

    static const QString kShowChangedKey = QStringLiteral("ShowChangedSettings");
    auto* showChanged = new QAction(tr("Show &Changed Settings"), this);
    showChanged->setObjectName("ShowChangedSettings");
    showChanged->setCheckable(true);
    const auto show = [this](bool shown) {
        binder_.ShowMarks(shown);
        for (CPage* page : pages_) page->ShowChangeMarks(shown);
    };
    const bool shown = QSettings(CLivePreview::SettingsFile(), QSettings::IniFormat)
                           .value(kShowChangedKey, true)
                           .toBool();
    showChanged->setChecked(shown);
    show(shown);
    connect(showChanged, &QAction::toggled, this, [show](bool now) {
        show(now);
        QSettings(CLivePreview::SettingsFile(), QSettings::IniFormat)
            .setValue(kShowChangedKey, now);
    });
    view_->addAction(showChanged);

    QMenu* file = findChild<QMenuBar*>()->actions().front()->menu();  // File comes first
    file->addSeparator();
    file->addAction(tr("&Reset All Settings"), this, &CConfigToolDlg::ResetAllSettings)
        ->setObjectName("ResetAllSettings");
}

void CConfigToolDlg::ResetAllSettings() {
    if (!AskYesNo(kToolName, tr("Do you really want to reset all settings to their defaults?"))) return;
    // As Reset Page does, over the window and every page that differs, the module type first
    // (the label pages follow it): what can be changed, again while a handler of one page switched
    // on or changed a control of another; then what stays switched off takes its value. The
    // module type has the last word, as after opening a form.
    const auto round = [this](bool switchedOff) {
        bool any = binder_.ResetRound(switchedOff);
        for (CPage* page : pages_)
            if (page->DiffersFromDefaults()) any |= page->ResetRound(switchedOff);
        return any;
    };
    for (int rounds = 0; rounds < 4 && round(false); ++rounds) {
    }
    round(true);
    if (ModuleBit(ModuleType))
        for (std::size_t i = 0; i < pages_.size(); ++i)
            if (PageRoster()[i].tabs == TextSide::Label) pages_[i]->ModuleTypeChanged(ModuleType);
}
