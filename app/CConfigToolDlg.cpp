#include "app/CConfigToolDlg.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

#include "app/CAboutDlg.h"
#include "app/CLivePreview.h"
#include "app/CShowSettingsDlg.h"
#include "app/FormFile.h"
#include "document/ConfigFile.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"
#include "pages/label/CDesktopPage.h"
#include "pages/label/CLabelAnimationPage.h"
#include "pages/label/CLabelEventsPage.h"
#include "pages/label/CLabelHookPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelReferencePage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CLabelTextPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "pages/taskbar/CTaskEventsPage.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "pages/taskbar/CTaskIconPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "pages/taskbar/CTaskReferencePage.h"
#include "widgets/AppResources.h"
#include "widgets/CStateTabCtrl.h"
#include "widgets/ScreenFit.h"
#include "widgets/ValuePickers.h"

namespace {
// What choosing a label module type does to the label tab set and the Desktop page.
struct LabelModuleView {
    const char* type;
    int selectTab;
    std::array<int, 8> tabsEnabled;  // label tabs 0 to 7; "Misc Settings" (8) stays enabled
    bool useTextEdit;                // Main Settings "Use Textedit"
    bool setDesktopEnabled;          // Desktop "Set Desktop" check box
    int setDesktop;
    int setDesktopOptional;  // 1: "Set Desktop" switches the Desktop page; 0: always on
    bool plinth;             // the desktop module, which has no alpha, cursor or remembered place
};
constexpr LabelModuleView kLabelModules[] = {
    {"Tessel", 0, {1, 1, 1, 1, 1, 1, 1, 1}, true, true, 0, 1, false},
    {"TesselLight", 0, {1, 1, 1, 1, 1, 1, 0, 0}, false, false, 0, 1, false},
    {"TesselLight+Plinth", 0, {1, 1, 1, 1, 1, 1, 1, 0}, false, false, 1, 0, true},
    {"Plinth", 6, {0, 0, 0, 0, 0, 0, 1, 0}, true, false, 1, 0, true},
};

// The file that the typed save path names, as an absolute path; empty when none was typed.
std::string SaveTarget(const std::string& typed) {
    return AbsoluteSavePath(typed, QDir::homePath().toStdString(),
                            QDir::currentPath().toStdString());
}

// Desktop page controls of keys the desktop module does not know: "Desktop Alpha Transparency",
// "Desktop Cursor", "Search Cursor", "Remember Position".
constexpr int kTesselDesktopOnly[] = {1012, 1083, 1002, 1080};
}  // namespace

CConfigToolDlg::CConfigToolDlg(QWidget* parent) : QDialog(parent), binder_(this) {
    setObjectName("CConfigToolDlg");
    setWindowTitle(kToolName);
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    CreateControls();
    PutFields();
    CreatePages();
    BuildLabelText(true);
    CreatePreview();
    QSize wanted(780, 700);
    // With the live preview below them, or on a low screen, the pages scroll down: give them the
    // width of their scroll bar too, so that they need not scroll sideways as well.
    if (preview_->isVisibleTo(this) || FitToScreen(this, wanted).height() < wanted.height())
        wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    resize(FitToScreen(this, wanted));
}

CConfigToolDlg::~CConfigToolDlg() = default;

void CConfigToolDlg::CreateControls() {
    auto* saveLabel = new QLabel("Save &Config File", this);
    QLineEdit* path = binder_.Edit(1002, SavePath);
    saveLabel->setBuddy(path);
    path->setAccessibleName("Save Config File");
    binder_.Button(1001, "&Search");
    binder_.OnClick(1001, [this] { Search(); });
    QComboBox* module = binder_.DropList(
        1262, ModuleType, {{"Tessel", "TesselLight", "TesselLight+Plinth", "Plinth", "Dockline"}});
    module->setAccessibleName("Module");
    module->setMinimumWidth(180);
    binder_.OnActivated(1262, [this] { ModuleChanged(); });

    labelTabs_ = new CStateTabCtrl(this);
    labelTabs_->setObjectName("1117");
    taskbarTabs_ = new CStateTabCtrl(this);
    taskbarTabs_->setObjectName("1182");
    taskbarTabs_->hide();

    binder_.Button(1, "Save &And Close");
    binder_.OnClick(1, [this] { SaveToConfigFile(true); });
    binder_.Button(3, "Save And Add &More");
    binder_.OnClick(3, [this] { SaveToConfigFile(false); });
    binder_.Button(2, "Ca&ncel");
    binder_.OnClick(2, [this] { reject(); });
    binder_.Check(1305, "Show/Save &Label", ShowSaveLabel);
    binder_.Check(1306, "Show/Save &Taskbar", ShowSaveTaskbar);
    binder_.Button(1304, "Show S&ettings");
    binder_.OnClick(1304, [this] { ShowSettings(); });

    auto* top = new QHBoxLayout;
    top->addWidget(saveLabel);
    top->addWidget(Control(1002), 1);
    top->addWidget(Control(1001));
    top->addSpacing(12);
    top->addWidget(Control(1262));

    auto* tabs = new QGridLayout;  // both tab controls in the same place, one visible
    tabs->addWidget(labelTabs_, 0, 0);
    tabs->addWidget(taskbarTabs_, 0, 0);

    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(2);
    boxes->addWidget(Control(1305));
    boxes->addWidget(Control(1306));
    auto* bottom = new QHBoxLayout;
    for (int id : {1, 3, 2}) bottom->addWidget(Control(id));
    bottom->addStretch(1);
    bottom->addLayout(boxes);
    bottom->addSpacing(12);
    bottom->addWidget(Control(1304));

    // Where the window manager's system menu cannot take "About CorvidCFG...", a Help menu does.
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu("&File");
    QAction* open = file->addAction("&Open Form...", this, &CConfigToolDlg::OpenForm);
    open->setObjectName("OpenForm");
    open->setShortcut(QKeySequence::Open);
    QAction* save = file->addAction("&Save Form...", this, &CConfigToolDlg::SaveForm);
    save->setObjectName("SaveForm");
    save->setShortcut(QKeySequence::Save);
    view_ = menu->addMenu("&View");
    QMenu* help = menu->addMenu("&Help");
    help->addAction("About CorvidCFG...", this, &CConfigToolDlg::ShowAbout);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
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
    label_.main = new CLabelMainPage;
    label_.text = new CLabelTextPage;
    label_.events = new CLabelEventsPage;
    label_.regions = new CLabelRegionsPage;
    label_.hook = new CLabelHookPage;
    label_.animation = new CLabelAnimationPage;
    label_.desktop = new CDesktopPage;
    label_.shortcuts = new CShortcutsPage;
    label_.reference = new CLabelReferencePage;
    const std::pair<CPage*, const char*> labelTabs[] = {
        {label_.main, "Main Settings"},      {label_.text, "Text"},
        {label_.events, "Events"},           {label_.regions, "Regions"},
        {label_.hook, "Label Hook"},         {label_.animation, "Animation"},
        {label_.desktop, "Desktop"},         {label_.shortcuts, "Shortcuts"},
        {label_.reference, "Misc Settings"},
    };
    for (const auto& [page, caption] : labelTabs) InsertPage(labelTabs_, page, caption);
    label_.main->SetReferences(labelTabs_, label_.animation, label_.text);
    label_.regions->SetMainPage(label_.main);
    label_.shortcuts->SetMainPage(label_.main);
    label_.hook->SetMainPage(label_.main);

    taskbar_.main = new CTaskMainPage;
    taskbar_.button = new CTaskButtonPage;
    taskbar_.font = new CTaskFontPage;
    taskbar_.icon = new CTaskIconPage;
    taskbar_.events = new CTaskEventsPage;
    taskbar_.reference = new CTaskReferencePage;
    const std::pair<CPage*, const char*> taskbarTabs[] = {
        {taskbar_.main, "Task Main Settings"}, {taskbar_.button, "Button"},
        {taskbar_.font, "Font Settings"},      {taskbar_.icon, "Icon Settings"},
        {taskbar_.events, "Events"},           {taskbar_.reference, "Misc Settings"},
    };
    for (const auto& [page, caption] : taskbarTabs) InsertPage(taskbarTabs_, page, caption);
    taskbar_.main->SetTaskbarTabs(taskbarTabs_);

    // Tab order: the top row, the tabs and their pages, then the bottom row. The pages were created
    // after the buttons, so move the buttons behind the last page control.
    QWidget* previous = taskbarTabs_;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) &&
            (labelTabs_->isAncestorOf(w) || taskbarTabs_->isAncestorOf(w)))
            previous = w;
    for (int id : {1, 3, 2, 1305, 1306, 1304}) {
        setTabOrder(previous, Control(id));
        previous = Control(id);
    }
}

void CConfigToolDlg::InsertPage(CStateTabCtrl* tabs, CPage* page, const char* caption) {
    tabs->InsertPage(page, caption, 0);
    // Pages make their controls late; Tab should still reach them right after the tabs.
    connect(page, &CPage::ControlsBuilt, tabs, [tabs, page] { tabs->ChainAfterTabs(page); });
}

std::string CConfigToolDlg::BuildLabelText(bool remember) {
    for (CPage* page : std::initializer_list<CPage*>{label_.main, label_.text, label_.events,
                                                     label_.regions, label_.hook, label_.animation,
                                                     label_.desktop, label_.shortcuts})
        page->ReadControls();
    std::string text =
        AssembleLabelText({label_.main->fields, label_.text->fields, label_.events->fields,
                           label_.regions->fields, label_.hook->fields, label_.animation->fields,
                           label_.desktop->fields, label_.shortcuts->fields},
                          ModuleType);
    if (remember) LabelSnapshot = text;
    return text;
}

std::string CConfigToolDlg::BuildTaskbarText() {
    for (CPage* page : std::initializer_list<CPage*>{taskbar_.main, taskbar_.font, taskbar_.icon,
                                                     taskbar_.events, taskbar_.button})
        page->ReadControls();
    return AssembleTaskbarText({taskbar_.main->fields, taskbar_.button->fields,
                                taskbar_.font->fields, taskbar_.icon->fields,
                                taskbar_.events->fields});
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

void CConfigToolDlg::reject() {
    if (SettingsChanged()) {
        if (!AskYesNo("Really Quit?", "You have changed Settings, do you really want to quit?"))
            return;
    }
    QDialog::reject();
}

void CConfigToolDlg::Search() {
    ReadControls();
    const QString chosen = PickFile(this, kRcBoxFilter, FileMust::MayBeNew, FileResult::FullPath);
    if (!chosen.isEmpty()) SavePath = chosen.toStdString();
    PutFields();
}

void CConfigToolDlg::SaveToConfigFile(bool close) {
    ReadControls();
    std::string target = SaveTarget(SavePath);
    if (target.empty()) {
        Search();
        target = SaveTarget(SavePath);
    }
    if (target.empty()) return;

    // Built without remember: LabelSnapshot may only change once the text is safely on disk.
    std::string labelText;
    if (ShowSaveLabel == 1) labelText = BuildLabelText(false);
    std::string block = labelText;
    if (ShowSaveTaskbar == 1) block += BuildTaskbarText();

    const QString path = QString::fromStdString(target);
    const ConfigFileSave save = AppendToConfigFile(target, block);
    if (!save.saved) {
        ShowFailure("Settings Could Not Be Saved In " + path, save.reason,
                    "The file was left as it was.");
        return;
    }
    if (ShowSaveLabel == 1) LabelSnapshot = labelText;

    if (close) {
        ReadControls();
        accept();
        return;
    }
    QMessageBox done(QMessageBox::NoIcon, "Saving Complete", "Settings Are Saved In " + path,
                     QMessageBox::Ok, this);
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
    if (ModuleType == "Dockline") {
        labelTabs_->hide();
        taskbarTabs_->show();
        PutFields();
        return;
    }
    for (const LabelModuleView& view : kLabelModules) {
        if (ModuleType != view.type) continue;
        labelTabs_->show();
        taskbarTabs_->hide();
        for (int tab = 0; tab < 8; ++tab) labelTabs_->SetTabEnabled(tab, view.tabsEnabled[tab]);
        labelTabs_->SelectTab(view.selectTab);
        label_.main->EnableControl(1052, view.useTextEdit);

        CDesktopPage* desktop = label_.desktop;
        desktop->EnableControl(1124, view.setDesktopEnabled);
        // The page's fields go back into its controls below: read them first, or whatever was
        // typed on the page since it was last read would be replaced by older values.
        desktop->ReadControls();
        desktop->fields.SetDesktop = view.setDesktop;
        desktop->fields.SetDesktopOptional = view.setDesktopOptional;
        desktop->PutFields();
        desktop->SetDesktopAction();
        if (view.plinth)
            for (int id : kTesselDesktopOnly) desktop->EnableControl(id, false);
        PutFields();
    }
}

void CConfigToolDlg::CreatePreview() {
    preview_ = new CLivePreview(*this);
    split_->addWidget(preview_);
    split_->setStretchFactor(0, 1);
    split_->setSizes({height() * 3 / 4, height() / 4});
    view_->addAction(preview_->ToggleAction());
    // Tab reaches the preview between the pages and the buttons below them.
    auto* box = preview_->findChild<QPlainTextEdit*>(QStringLiteral("LivePreview"));
    // Tab bars keep their scroll arrows in the chain; they take no focus, and ordering after one
    // of them would cut the chain into a loop.
    QWidget* before = Control(1)->previousInFocusChain();
    while (before != this && !(before->focusPolicy() & Qt::TabFocus))
        before = before->previousInFocusChain();
    setTabOrder(before, box);
    setTabOrder(box, Control(1));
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
    for (CPage* page : std::initializer_list<CPage*>{
             label_.main, label_.text, label_.events, label_.regions, label_.hook, label_.animation,
             label_.desktop, label_.shortcuts, taskbar_.main, taskbar_.button, taskbar_.font,
             taskbar_.icon, taskbar_.events})
        page->ReadControls();
    FormSettings form;
    form.ModuleType = ModuleType;
    form.labelMain = label_.main->fields;
    form.labelText = label_.text->fields;
    form.labelEvents = label_.events->fields;
    form.labelRegions = label_.regions->fields;
    form.labelHook = label_.hook->fields;
    form.labelAnimation = label_.animation->fields;
    form.desktop = label_.desktop->fields;
    form.shortcuts = label_.shortcuts->fields;
    form.taskMain = taskbar_.main->fields;
    form.taskButton = taskbar_.button->fields;
    form.taskFont = taskbar_.font->fields;
    form.taskIcon = taskbar_.icon->fields;
    form.taskEvents = taskbar_.events->fields;
    return form;
}

void CConfigToolDlg::ApplyForm(const FormSettings& form) {
    ReadControls();  // the typed save path stays
    label_.main->fields = form.labelMain;
    label_.text->fields = form.labelText;
    label_.events->fields = form.labelEvents;
    label_.regions->fields = form.labelRegions;
    label_.hook->fields = form.labelHook;
    label_.animation->fields = form.labelAnimation;
    const int optional = label_.desktop->fields.SetDesktopOptional;  // the module type's
    label_.desktop->fields = form.desktop;
    label_.desktop->fields.SetDesktopOptional = optional;
    label_.shortcuts->fields = form.shortcuts;
    taskbar_.main->fields = form.taskMain;
    taskbar_.button->fields = form.taskButton;
    taskbar_.font->fields = form.taskFont;
    taskbar_.icon->fields = form.taskIcon;
    taskbar_.events->fields = form.taskEvents;

    // Every page as freshly opened with the form's fields, then the module type as a user picks
    // it in a fresh window (which starts from Tessel's tabs), then each page's own switches; the
    // Main Settings page switches controls of the Text and Animation pages and the Label Hook
    // page controls of the Main Settings page, so those come after the pages they switch.
    const std::initializer_list<CPage*> pages{
        label_.text,    label_.events, label_.regions, label_.animation, label_.shortcuts,
        label_.desktop, label_.main,   label_.hook,    taskbar_.main,    taskbar_.button,
        taskbar_.font,  taskbar_.icon, taskbar_.events};
    for (CPage* page : pages) page->ResetToOpening();
    for (const std::string& type : {std::string("Tessel"), form.ModuleType}) {
        ModuleType = type;
        PutFields();
        ModuleChanged();
    }
    // The module type sets "Set Desktop"; the form says what the user made of it.
    label_.desktop->ReadControls();
    label_.desktop->fields.SetDesktop = form.desktop.SetDesktop;
    label_.desktop->PutFields();
    for (CPage* page : pages) page->DeriveStates();
    PutFields();

    BuildLabelText(true);
    FormSnapshot = FormBytes(CollectForm());
}

void CConfigToolDlg::SaveForm() {
    ReadControls();
    QString path = PickFile(this, kFormFilter, FileMust::MayBeNew, FileResult::FullPath);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += ".corvidform";
    if (QFileInfo::exists(path)) {
        if (!AskYesNo(kToolName, path + " already exists.\nDo you want to replace it?")) return;
    }
    const FormSettings form = CollectForm();
    const std::string error = WriteFormFile(path, form);
    if (!error.empty()) {
        ShowFailure("The Form Could Not Be Saved In " + path, error,
                    "The file was left as it was.");
        return;
    }
    FormSnapshot = FormBytes(form);
}

void CConfigToolDlg::OpenForm() {
    // Once a form was saved or opened, what it holds is safe; before, the label text as saved.
    const bool changed =
        FormSnapshot.isEmpty() ? SettingsChanged() : FormBytes(CollectForm()) != FormSnapshot;
    if (changed) {
        if (!AskYesNo(kToolName,
                      "You have changed Settings, do you really want to replace them "
                      "with a form?"))
            return;
    }
    const QString path = PickFile(this, kFormFilter, FileMust::Exist, FileResult::FullPath);
    if (path.isEmpty()) return;
    FormSettings form;
    const FormRead read = ReadFormFile(path, form);
    if (!read.read) {
        ShowFailure("The Form Could Not Be Opened: " + path, read.problem,
                    "Nothing in the window was changed.");
        return;
    }
    ApplyForm(form);
    if (read.warnings.empty()) return;
    QString ignored;
    for (const std::string& warning : read.warnings)
        ignored += "\n" + QString::fromStdString(warning);
    QMessageBox notice(QMessageBox::Information, kToolName,
                       "The form " + path +
                           " was opened; this version does not know some of "
                           "its entries:" +
                           ignored,
                       QMessageBox::Ok, this);
    notice.exec();
}
