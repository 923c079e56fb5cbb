#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

#include "app/CConfigToolDlg.h"
#include "app/FormFile.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"
#include "pages/label/CDesktopPage.h"
#include "pages/label/CLabelAnimationPage.h"
#include "pages/label/CLabelEventsPage.h"
#include "pages/label/CLabelHookPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CLabelTextPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "pages/taskbar/CTaskEventsPage.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "pages/taskbar/CTaskIconPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "tests/support/GuiTest.h"
#include "widgets/CStateTabCtrl.h"

namespace {

using Window = CConfigToolDlg;

std::vector<CPage*> Pages(Window& w) {
    std::vector<CPage*> pages = w.SidePages(TextSide::Label);
    for (CPage* page : w.SidePages(TextSide::Taskbar)) pages.push_back(page);
    return pages;
}

// Every control's enabled, hidden and checked state, every tab's flag and which tab set shows.
std::map<QString, QString> States(Window& w) {
    std::map<QString, QString> states;
    for (CPage* page : Pages(w))
        for (int id : page->ControlIds()) {
            QWidget* c = page->Control(id);
            auto* button = qobject_cast<QAbstractButton*>(c);
            states[page->objectName() + "/" + QString::number(id)] =
                QString("%1%2%3")
                    .arg(c->isEnabled() ? "enabled" : "disabled")
                    .arg(c->isHidden() ? " hidden" : "")
                    .arg(button && button->isChecked() ? " checked" : "");
        }
    for (CStateTabCtrl* tabs : {w.LabelTabs(), w.TaskbarTabs()}) {
        for (int tab = 0; tab < tabs->Count(); ++tab)
            states[tabs->objectName() + "/" + tabs->Page(tab)->objectName() + " tab"] =
                tabs->IsTabEnabled(tab) ? "enabled" : "disabled";
        states[tabs->objectName()] = tabs->isHidden() ? "hidden" : "shown";
    }
    return states;
}

// The entries in which two state maps differ, for a readable failure.
QStringList Differences(const std::map<QString, QString>& a, const std::map<QString, QString>& b) {
    QStringList out;
    for (const auto& [key, value] : a)
        if (b.at(key) != value) out << key + ": " + value + " / " + b.at(key);
    return out;
}

template <class T = QWidget>
T* At(CPage* page, int id) {
    return gui::Control<T>(page, id);
}
void Retype(CPage* page, int id, const QString& text) {
    gui::Retype(At(page, id), text);
}
void Click(CPage* page, int id) {
    gui::Click(At(page, id));
}
// Brings the tab of page class P to the front and returns the page.
template <class P>
P* LabelPage(Window& w) {
    w.LabelTabs()->SelectTab(TabOf<P>());
    return w.Page<P>();
}
template <class P>
P* TaskbarPage(Window& w) {
    gui::ChooseByKeyboard(gui::Control<QComboBox>(&w, 1262), "Dockline");
    w.TaskbarTabs()->SelectTab(TabOf<P>());
    return w.Page<P>();
}
void Module(Window& w, const QString& type) {
    gui::ChooseByKeyboard(gui::Control<QComboBox>(&w, 1262), type);
}

// What a user does on one page (or with the module type) before saving the form.
struct Change {
    const char* name;
    std::function<void(Window&)> make;
};

// Test names, not bytes, in the test list.
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

const Change kChanges[] = {
    {"MainSettingsGhostedMovingColours",
     [](Window& w) {
         CPage* p = LabelPage<CLabelMainPage>(w);
         Retype(p, 1006, "Clock");
         gui::ChooseByKeyboard(At<QComboBox>(p, 1043), "false");  // before the colours take it
         Click(p, 1049);                                          // Moveable
         Click(p, 1160);                                          // Snap Label
         Click(p, 1134);                                          // Use Colors Instead Of Images
         Click(p, 1036);                                          // Ghosted Image
     }},
    {"MainSettingsAlphaMap",
     [](Window& w) {
         CPage* p = LabelPage<CLabelMainPage>(w);
         Click(p, 1066);  // Use Alpha Map
         Retype(p, 1007, "20");
     }},
    // The colours under an alpha map give back the Text and Label Hook tabs; the desktop module
    // then takes them away again, and keeps them away when the form is opened.
    {"MainSettingsAlphaMapColoursThenPlinth",
     [](Window& w) {
         CPage* p = LabelPage<CLabelMainPage>(w);
         Click(p, 1066);  // Use Alpha Map
         Click(p, 1134);  // Use Colors Instead Of Images
         Module(w, "Plinth");
     }},
    {"Text",
     [](Window& w) {
         CPage* p = LabelPage<CLabelTextPage>(w);
         Retype(p, 1026, "$time$");
         Click(p, 1034);  // Font Shadow
         Retype(p, 1029, "18");
     }},
    {"Events",
     [](Window& w) {
         CPage* p = LabelPage<CLabelEventsPage>(w);
         Click(p, 1127);  // left button: double click
         Retype(p, 1006, "!about");
         gui::ChooseByKeyboard(At<QComboBox>(p, 1061), "copy");
     }},
    {"Regions",
     [](Window& w) {
         CPage* p = LabelPage<CLabelRegionsPage>(w);
         Click(p, 1058);  // Use Label Regions
         Retype(p, 1043, "!recycle");
         Click(p, 1055);  // Add
     }},
    {"LabelHook",
     [](Window& w) {
         CPage* p = LabelPage<CLabelHookPage>(w);
         Click(p, 1099);
         Click(p, 1093);  // Hook This Label Into LSBox Or Other Label
     }},
    {"Animation",
     [](Window& w) {
         CPage* p = LabelPage<CLabelAnimationPage>(w);
         Retype(p, 1015, "frames.bmp");
         Retype(p, 1017, "32");
     }},
    {"Shortcuts",
     [](Window& w) {
         CPage* p = LabelPage<CShortcutsPage>(w);
         Click(p, 1068);  // Use Shortcut2 Emulation
         Retype(p, 1073, "Home");
         Click(p, 1074);  // Add Shortcut To Use
     }},
    {"DesktopUnderTessel",
     [](Window& w) {
         CPage* p = LabelPage<CDesktopPage>(w);
         Click(p, 1124);  // Set Desktop
         Click(p, 1092);  // Use Font Shadow
         Retype(p, 1077, "icons.rc");
     }},
    {"DesktopUnderPlinth",
     [](Window& w) {
         Module(w, "Plinth");
         CPage* p = w.Page<CDesktopPage>();
         Retype(p, 1077, "plinth.rc");
     }},
    {"TesselLight",
     [](Window& w) {
         Module(w, "TesselLight");
         Retype(w.Page<CLabelMainPage>(), 1006, "Light");
     }},
    {"TaskMainSettings",
     [](Window& w) {
         CPage* p = TaskbarPage<CTaskMainPage>(w);
         Retype(p, 1310, "Bar");
         Click(p, 1190);  // Show Icon off
         Click(p, 1317);  // Auto Lines
         Click(p, 1325);  // Use Color Instead Of Images
     }},
    {"Button",
     [](Window& w) {
         CPage* p = TaskbarPage<CTaskButtonPage>(w);
         Click(p, 1266);  // one image for all off
         Click(p, 1268);  // Use Active Button
         Click(p, 1327);  // first set: colours
     }},
    {"FontSettings",
     [](Window& w) {
         CPage* p = TaskbarPage<CTaskFontPage>(w);
         Click(p, 1266);  // Enable Font Shadow, first set
         Retype(p, 1301, "12");
         Click(p, 1287);  // one font for all off
     }},
    {"IconSettings",
     [](Window& w) {
         CPage* p = TaskbarPage<CTaskIconPage>(w);
         Retype(p, 1243, "4");
         Click(p, 1276);  // one icon for all off
         Click(p, 1278);  // Use Active Icon
     }},
    {"TaskEvents",
     [](Window& w) {
         CPage* p = TaskbarPage<CTaskEventsPage>(w);
         Retype(p, 1252, "!about");
         Retype(p, 1191, "!popup");
     }},
};

// The user's way to a form: File > Save Form / Open Form with the file dialog.
void SaveForm(Window& w, const QString& path) {
    auto dialog = gui::AnswerFile(path);
    w.findChild<QAction*>("SaveForm")->trigger();
    ASSERT_TRUE(dialog->answered);
}
// Opens the form; with changed settings the window first asks, and the user says Yes.
void OpenForm(Window& w, const QString& path, bool asks = false) {
    auto file = std::make_shared<std::shared_ptr<gui::SeenDialog>>();
    auto first = asks ? gui::AnswerNextDialog([file, path](QWidget* box) {
        *file = gui::AnswerFile(path);
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    })
                      : gui::AnswerFile(path);
    w.findChild<QAction*>("OpenForm")->trigger();
    ASSERT_TRUE(first->answered);
    if (asks) {
        EXPECT_EQ(first->className, "QMessageBox");
        ASSERT_TRUE(*file && (*file)->answered);
    }
}

// The Show/Save boxes are the form's: saved with it and set again when it is opened, also over
// boxes the user had changed, and a save then writes the texts they choose.
TEST(FormShowSaveBoxes, SavedWithTheFormAndSetWhenItIsOpened) {
    QTemporaryDir dir;
    const QString path = dir.filePath("theme.corvidform");
    Window first;
    first.show();
    gui::Click(gui::Control(&first, 1306));
    SaveForm(first, path);
    FormSettings form;
    ASSERT_TRUE(ReadFormFile(path, form).read);
    EXPECT_EQ(form.ShowSaveLabel, 1);
    EXPECT_EQ(form.ShowSaveTaskbar, 0);

    Window used;
    used.show();
    gui::Click(gui::Control(&used, 1305));
    OpenForm(used, path, true);  // the changed box is a change Open Form asks about
    EXPECT_TRUE(gui::Control<QAbstractButton>(&used, 1305)->isChecked());
    EXPECT_FALSE(gui::Control<QAbstractButton>(&used, 1306)->isChecked());
    EXPECT_EQ(used.TextToAppend(), AssembleLabelText(form));
}

class FormRoundTrip : public ::testing::TestWithParam<Change> {
  protected:
    QTemporaryDir dir;
};

// Saved by one window, opened by a fresh one and by one the user had changed otherwise: the same
// texts and the same enabled, visible and tab states; the form alone gives the same texts too.
TEST_P(FormRoundTrip, AnotherWindowOpensTheSameTextsAndStates) {
    const QString path = dir.filePath("theme.corvidform");
    Window first;
    first.show();
    GetParam().make(first);
    const std::string label = first.BuildLabelText(false);
    const std::string taskbar = first.BuildTaskbarText();
    ASSERT_NE(label + taskbar, Window().BuildLabelText(false) + Window().BuildTaskbarText())
        << "the change changed no text";
    SaveForm(first, path);
    ASSERT_TRUE(QFile::exists(path));

    FormSettings form;
    ASSERT_TRUE(ReadFormFile(path, form).read);
    EXPECT_EQ(AssembleLabelText(form), label);
    EXPECT_EQ(AssembleTaskbarText(form), taskbar);

    Window fresh;
    fresh.show();
    OpenForm(fresh, path);
    EXPECT_EQ(fresh.BuildLabelText(false), label);
    EXPECT_EQ(fresh.BuildTaskbarText(), taskbar);
    EXPECT_EQ(Differences(States(first), States(fresh)), QStringList());

    Window used;
    used.show();
    for (const Change& other : kChanges)
        if (QString(other.name).startsWith("Main") || other.name == std::string("LabelHook") ||
            other.name == std::string("TaskMainSettings") || other.name == std::string("Shortcuts"))
            other.make(used);
    OpenForm(used, path, true);
    EXPECT_EQ(used.BuildLabelText(false), label);
    EXPECT_EQ(used.BuildTaskbarText(), taskbar);
    EXPECT_EQ(Differences(States(first), States(used)), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryPage, FormRoundTrip, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Open Form asks before it replaces work of any kind, also work the label text does not show;
// a window as it opened, or as a form left it, is replaced without a question.
TEST(FormOpenQuestion, AsksForAnyChangeSinceOpeningOrTheLastForm) {
    QTemporaryDir dir;
    const QString path = dir.filePath("theme.corvidform");
    ASSERT_TRUE(WriteFormFile(path, FormSettings{}).saved);
    const Change cases[] = {
        {"taskbar work, then back to a label module",
         [](Window& w) {
             Retype(TaskbarPage<CTaskEventsPage>(w), 1252, "!popup");
             w.TaskbarTabs()->SelectTab(TabOf<CTaskMainPage>());
             Retype(w.Page<CTaskMainPage>(), 1310, "Bottom");
             Module(w, "Tessel");
         }},
        {"region lines while regions are off",
         [](Window& w) {
             Retype(LabelPage<CLabelRegionsPage>(w), 1123,
                    "*LabelOnLeftClickRegion 0 9 0 9 !about");
         }},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.show();
        c.make(w);
        auto ask = gui::AnswerMessageBox(QMessageBox::No);
        w.findChild<QAction*>("OpenForm")->trigger();
        ASSERT_TRUE(ask->answered);
        EXPECT_TRUE(ask->text.contains("replace them")) << ask->text.toStdString();
    }
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "after a form was opened" : "as the window opened");
        Window w;
        w.show();
        if (opened) OpenForm(w, path);
        auto dialog = gui::AnswerNextDialog([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
        w.findChild<QAction*>("OpenForm")->trigger();
        ASSERT_TRUE(dialog->answered);
        EXPECT_EQ(dialog->className, "QFileDialog");
    }
}

// Save Form is a save dialog: its title and button say so, and a name typed without a suffix
// gets ".corvidform".
// A form is saved as a configuration file is: the file keeps its links and is never replaced by
// something else; a pipe is neither written nor read (which would wait forever for a writer).
TEST(FormFileIdentity, AHardLinkStaysAndAPipeIsRefusedWithoutWaiting) {
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.filePath("a.corvidform")).toStdString();
    const std::string link = QFile::encodeName(dir.filePath("b.corvidform")).toStdString();
    ASSERT_TRUE(WriteFormFile(dir.filePath("a.corvidform"), FormSettings{}).saved);
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    FormSettings changed;
    changed.labelMain.LabelName = "Clock";
    ASSERT_TRUE(WriteFormFile(dir.filePath("a.corvidform"), changed).saved);
    FormSettings read;
    ASSERT_TRUE(ReadFormFile(link, read).read);
    EXPECT_EQ(read.labelMain.LabelName, "Clock");

    const QString pipe = dir.filePath("pipe.corvidform");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    EXPECT_EQ(ReadFormFile(pipe, read).problem,
              "The file cannot be opened: It is not a regular file");
    EXPECT_EQ(WriteFormFile(pipe, changed).reason,
              "The file cannot be opened: It is not a regular file");
    EXPECT_TRUE(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
}

TEST(FormSaveDialog, IsASaveDialogThatAddsTheFormSuffix) {
    QTemporaryDir dir;
    Window w;
    w.show();
    QString title, button;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    auto seen = gui::AnswerNextDialog([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        title = files->windowTitle();
        mode = files->acceptMode();
        button = files->labelText(QFileDialog::Accept);
        gui::AcceptFile(dialog, dir.filePath("theme"));
    });
    w.findChild<QAction*>("SaveForm")->trigger();
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(title, "Save Form");
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_EQ(button, "Save");
    EXPECT_TRUE(QFile::exists(dir.filePath("theme.corvidform")));
}

// A hand-written form names the desktop module and nothing else: the module writes its Desktop
// section, and the window shows "Set Desktop" checked, as choosing the module there does.
TEST(FormOpenDesktopModule, ForcesSetDesktopWhateverTheFormHolds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plinth.corvidform");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Format": "Corvid Config Tool form", "Version": 1, "ModuleType": "Plinth",
                  "Desktop": {"SetDesktop": 0}})");
    file.close();
    FormSettings form;
    ASSERT_TRUE(ReadFormFile(path, form).read);
    EXPECT_NE(AssembleLabelText(form).find("Desktop Settings"), std::string::npos);

    Window w;
    w.show();
    OpenForm(w, path);
    auto* setDesktop = At<QAbstractButton>(w.Page<CDesktopPage>(), 1124);
    EXPECT_TRUE(setDesktop->isChecked());
    EXPECT_FALSE(setDesktop->isEnabled());
    EXPECT_NE(w.BuildLabelText(false).find("Desktop Settings"), std::string::npos);
}

// Thousands of unknown entries: a short notice that fits the screen, the entries in its details.
TEST(FormOpenNotice, ManyUnknownEntriesFitTheScreen) {
    QTemporaryDir dir;
    const QString path = dir.filePath("future.corvidform");
    QByteArray bytes = FormBytes(FormSettings{});
    QByteArray unknown;
    for (int i = 0; i < 3000; ++i) unknown += "\"Future" + QByteArray::number(i) + "\": 1,\n";
    bytes.insert(bytes.indexOf('{') + 1, "\n" + unknown);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    Window w;
    w.show();
    QString details;
    int height = 0, screen = 0;
    auto notice = std::make_shared<std::shared_ptr<gui::SeenDialog>>();
    auto first = gui::AnswerNextDialog([&, notice](QWidget* d) {
        *notice = gui::AnswerNextDialog([&](QWidget* box) {
            details = static_cast<QMessageBox*>(box)->detailedText();
            height = box->frameGeometry().height();
            screen = box->screen()->availableGeometry().height();
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        gui::AcceptFile(d, path);
    });
    w.findChild<QAction*>("OpenForm")->trigger();
    ASSERT_TRUE(first->answered);
    ASSERT_TRUE(*notice && (*notice)->answered);
    EXPECT_TRUE((*notice)->text.contains("3000")) << (*notice)->text.toStdString();
    EXPECT_EQ(details.count(u'\n'), 2999);
    EXPECT_LE(height, screen);
}

}  // namespace
