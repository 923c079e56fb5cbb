#pragma once

#include <optional>

#include <QByteArray>
#include <QDialog>
#include <string>
#include <vector>

#include "app/FindTarget.h"
#include "app/KeyHints.h"
#include "document/ConfigFile.h"
#include "document/FormSettings.h"
#include "pages/CPage.h"
#include "pages/ControlBinder.h"
#include "pages/PageRoster.h"

class CFindBar;
class CLivePreview;
class QMenu;
class QSplitter;
class CStateTabCtrl;

// The main window: save path, module selector, the two tab sets of pages, preview, saving and the
// quit check. Constructing it does all of the window's opening.
class CConfigToolDlg : public QDialog, public FindTarget {
    Q_OBJECT
  public:
    explicit CConfigToolDlg(QWidget* parent = nullptr);
    ~CConfigToolDlg() override;

  private:
    // The model: every page edits its own part of it, the texts and form files are made from it.
    FormSettings form_;

  public:
    // The window's own fields, bound to its controls; the module type and the Show/Save boxes are
    // the form's.
    std::string SavePath;
    std::string& ModuleType = form_.ModuleType;
    int& ShowSaveLabel = form_.ShowSaveLabel;
    int& ShowSaveTaskbar = form_.ShowSaveTaskbar;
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
    QWidget* Control(ControlRef control) const { return binder_.Control(control); }

    CStateTabCtrl* LabelTabs() const { return labelTabs_; }
    CStateTabCtrl* TaskbarTabs() const { return taskbarTabs_; }

    // The tab set of the pages that feed the text.
    CStateTabCtrl* Tabs(TextSide side) const override {
        return side == TextSide::Label ? labelTabs_ : taskbarTabs_;
    }

    // The form as the pages last read it.
    const FormSettings& Form() const override { return form_; }
    QWidget* TargetWindow() override { return this; }
    unsigned ModuleTypeBit() const override { return ModuleBit(ModuleType); }
    // A greyed label tab's tooltip: the module types that enable it.
    QString ModulesNeeded(unsigned modules) const override;
    // The page of class P.
    template <class P>
    P* Page() const {
        for (CPage* page : pages_)
            if (auto* found = qobject_cast<P*>(page)) return found;
        return nullptr;
    }
    // The pane below the tabs that shows what a save would append now.
    CLivePreview* LivePreview() const { return preview_; }

    // For the preview and the hints.
    std::string TextToAppend() override;
    bool Shown(TextSide side) const override;
    // The pages of the side's tab set that edit a part of the form, in tab order.
    std::vector<CPage*> SidePages(TextSide side) const override;

  public slots:
    // Cancel, the close button and Escape on the window's own controls: close, after asking
    // "Really Quit?" when the label settings changed since they were last remembered.
    void reject() override;

  private:
    // A question with Yes and No, neither of them the default; true when Yes was chosen.
    bool AskYesNo(const QString& caption, const QString& question);
    // What could not be done (naming the file), the reason, then what was kept as it was.
    void ShowFailure(const QString& what, const std::string& reason, const QString& kept);
    // Shows why a save into a file failed, and says the file is as it was only when it is.
    void ShowSaveFailure(const QString& what, const ConfigFileSave& save);
    // Offers to finish or discard what interrupted saves into target left beside it; false when
    // the user cancels (or a copy stays), so that nothing else happens to the file.
    bool SettleInterruptedSaves(const std::string& target);
    // Runs save, first settling what an interrupted save left when it stops there.
    template <typename Save>
    std::optional<ConfigFileSave> SaveSettled(const std::string& target, Save save);
    void CreateControls();
    void CreatePages();
    void KeepTabsAtMinimumSize();
    void InsertPage(CStateTabCtrl* tabs, CPage* page, const char* caption);
    // Make the pages of the tab set that edit the form read their controls.
    void ReadPages(TextSide side);
    // each(tab, entry) for every label tab, in order.
    template <class F>
    void ForEachLabelTab(F each) const;
    void Search();
    void SaveToConfigFile(bool close);
    void ShowSettings();
    void ModuleChanged();
    void ShowAbout();
    void SaveForm();
    void OpenForm();
    // Asks whether changed settings may be replaced by something opened; true when they may.
    bool MayReplaceSettings(const QString& question);
    void OpenFromConfigFile();
    void UpdateInConfigFile();
    // The configuration file target as the save path gives it, asking for one when none is typed;
    // empty when none was chosen.
    std::string ChosenSaveTarget();

  public:
    // Reads a label of the configuration file at path (the only one, or the one the user
    // chooses) into every page; says what was not understood.
    void OpenConfigFile(const QString& path);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Whether the settings differ from what was last saved or opened (label text, form).
    bool SettingsChanged();
    void CreatePreview();
    // The marks on controls that differ from their defaults, View > Show Changed Settings,
    // File > Reset All Settings, and the module type's last word after a page's reset.
    void CreateDefaultsActions();
    // File > Reset All Settings: after asking, every control of the window and of every page back
    // to its default as the user would put it back.
    void ResetAllSettings();

    ControlBinder binder_;
    CStateTabCtrl* labelTabs_ = nullptr;
    CStateTabCtrl* taskbarTabs_ = nullptr;
    std::vector<CPage*> pages_;   // in the roster's order
    FormSettings openingForm_;    // the fresh window's form
    QSplitter* split_ = nullptr;  // the tabs above, the live preview below
    QMenu* view_ = nullptr;
    CLivePreview* preview_ = nullptr;
    CFindBar* finder_ = nullptr;

    // How the window sits on the desktop and what it remembers between runs
    // (CConfigToolDlgWindow.cpp).
  public:
    // Opens the form file at path as Open Form does once the file is chosen (without asking
    // about changed settings); true when it was opened.
    bool OpenFormFile(const QString& path);
    // The forms last opened or saved, the latest first, as File > Open Recent lists them.
    QStringList RecentForms() const;
    // The file that keeps what the window remembers between runs.
    static QString StateFile();

  protected:
    void done(int result) override;

  private:
    // The size that shows the largest page and the preview without scrolling, within the screen.
    QSize OpeningSize();
    // Size, place, the preview's height and each tab set's last tab, as the last run left them.
    void RestoreWindowState();
    void SaveWindowState();
    // Keys that work anywhere in the window, whatever has the focus.
    void TakeWindowKeys();
    // File > Open Recent.
    void CreateRecentMenu(QMenu* file);
    void FillRecentMenu();
    void RememberForm(const QString& path);
    void OpenRecentForm(const QString& path);

    QMenu* recent_ = nullptr;
    bool stateRestored_ = false;
};
