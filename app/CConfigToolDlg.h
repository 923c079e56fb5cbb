#pragma once

#include <QByteArray>
#include <QDialog>
#include <string>

#include "pages/ControlBinder.h"

class CLivePreview;
class CPage;
struct FormSettings;
class QMenu;
class QSplitter;
class CStateTabCtrl;
class CLabelMainPage;
class CLabelTextPage;
class CLabelEventsPage;
class CLabelRegionsPage;
class CLabelHookPage;
class CLabelAnimationPage;
class CDesktopPage;
class CShortcutsPage;
class CLabelReferencePage;
class CTaskMainPage;
class CTaskButtonPage;
class CTaskFontPage;
class CTaskIconPage;
class CTaskEventsPage;
class CTaskReferencePage;

// The main window: save path, module selector, the two tab sets of pages, preview, saving and the
// quit check. Constructing it does all of the window's opening.
class CConfigToolDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CConfigToolDlg(QWidget* parent = nullptr);
    ~CConfigToolDlg() override;

    // The window's own fields, bound to its controls.
    std::string SavePath;
    std::string ModuleType = "Tessel";
    int ShowSaveLabel = 1;
    int ShowSaveTaskbar = 1;
    // The label text as last remembered (at opening and by a save of the label text).
    std::string LabelSnapshot;

    // Make the label pages read their controls and build the label text; with remember set the
    // text also becomes LabelSnapshot.
    std::string BuildLabelText(bool remember);
    // Make the taskbar pages read their controls and build the taskbar text.
    std::string BuildTaskbarText();

    // The form as the window holds it: the module type and every page's fields, read from the
    // controls.
    FormSettings CollectForm();
    // Opening a form: its fields go into the controls, every control takes the state that they
    // imply, and the quit check starts from the form.
    void ApplyForm(const FormSettings& form);
    // The form file's bytes as last opened or saved; empty while no form was.
    QByteArray FormSnapshot;

    void ReadControls() { binder_.ReadControls(); }
    void PutFields() { binder_.PutFields(); }
    QWidget* Control(int id) const { return binder_.Control(id); }

    CStateTabCtrl* LabelTabs() const { return labelTabs_; }
    CStateTabCtrl* TaskbarTabs() const { return taskbarTabs_; }

    struct LabelPages {
        CLabelMainPage* main;
        CLabelTextPage* text;
        CLabelEventsPage* events;
        CLabelRegionsPage* regions;
        CLabelHookPage* hook;
        CLabelAnimationPage* animation;
        CDesktopPage* desktop;
        CShortcutsPage* shortcuts;
        CLabelReferencePage* reference;
    };
    struct TaskbarPages {
        CTaskMainPage* main;
        CTaskButtonPage* button;
        CTaskFontPage* font;
        CTaskIconPage* icon;
        CTaskEventsPage* events;
        CTaskReferencePage* reference;
    };
    const LabelPages& Label() const { return label_; }
    const TaskbarPages& Taskbar() const { return taskbar_; }
    // The pane below the tabs that shows what a save would append now.
    CLivePreview* LivePreview() const { return preview_; }

  public slots:
    // Cancel, the close button and Escape on the window's own controls: close, after asking
    // "Really Quit?" when the label settings changed since they were last remembered.
    void reject() override;

  private:
    // A question with Yes and No, neither of them the default; true when Yes was chosen.
    bool AskYesNo(const QString& caption, const QString& question);
    // What could not be done (naming the file), the reason, then what was kept as it was.
    void ShowFailure(const QString& what, const std::string& reason, const QString& kept);
    void CreateControls();
    void CreatePages();
    void KeepTabsAtMinimumSize();
    void InsertPage(CStateTabCtrl* tabs, CPage* page, const char* caption);
    void Search();
    void SaveToConfigFile(bool close);
    void ShowSettings();
    void ModuleChanged();
    void ShowAbout();
    void SaveForm();
    void OpenForm();
    // Whether the settings differ from what was last saved or opened (label text, form).
    bool SettingsChanged();
    void CreatePreview();

    ControlBinder binder_;
    CStateTabCtrl* labelTabs_ = nullptr;
    CStateTabCtrl* taskbarTabs_ = nullptr;
    LabelPages label_{};
    TaskbarPages taskbar_{};
    QSplitter* split_ = nullptr;  // the tabs above, the live preview below
    QMenu* view_ = nullptr;
    CLivePreview* preview_ = nullptr;
};
