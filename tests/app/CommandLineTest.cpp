#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/FormFile.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

namespace {

struct Outcome {
    int status = -1;
    QByteArray out, err;
};

// The real program, as a script on a machine without any display runs it.
Outcome Corvid(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    process.setProcessEnvironment(env);
    process.start(CORVID_CONFIG_EXE, arguments);
    EXPECT_TRUE(process.waitForFinished(20000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        form.ModuleType = "Plinth";
        form.labelMain.LabelName = "Clock";
        form.desktop.SetDesktop = 1;
        form.desktop.ConfigFile = "icons.rc";
        form.taskMain.TaskbarName = "Bar";
        form.taskButton.UseOneImage = 0;
        form.taskButton.UseActiveButton = 1;
        form.taskButton.Sets[1].ButtonImage = "active.bmp";
        ASSERT_EQ(WriteFormFile(formPath, form), "");
        texts = QByteArray::fromStdString(AssembleLabelText(form) + AssembleTaskbarText(form));
    }
    QTemporaryDir dir;
    QString formPath = dir.filePath("theme.corvidform");
    FormSettings form;
    QByteArray texts;
};

TEST_F(CommandLine, PrintWritesBothTextsWithoutADisplay) {
    const Outcome run = Corvid({"--print", formPath});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, texts);
    EXPECT_TRUE(texts.contains("PlinthConfigFile \"icons.rc\"\r\n")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("BarActiveButtonImage")) << texts.toStdString();
    EXPECT_EQ(run.err, "");
}

// A hand-written form goes through the window's character rule: a control character is dropped,
// a line break in a one-line field refuses the form.
TEST_F(CommandLine, PrintDropsControlCharactersAndRefusesALineBreakInAOneLineField) {
    form.taskMain.TaskbarName = "B\033ar";  // ESC
    ASSERT_EQ(WriteFormFile(formPath, form), "");
    Outcome run = Corvid({"--print", formPath});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), texts.toStdString());  // made with "Bar", every key's prefix

    form.taskMain.TaskbarName = "B\var";
    ASSERT_EQ(WriteFormFile(formPath, form), "");
    run = Corvid({"--print", formPath});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("TaskMain.TaskbarName holds a line break"))
        << run.err.toStdString();
    EXPECT_EQ(run.out, "");
}

TEST_F(CommandLine, AppendKeepsTheFileAndAddsTheTexts) {
    const QString rc = dir.filePath("theme.rc");
    Write(rc, "; my theme\nOldKey 1\r\n");
    Outcome run = Corvid({"--append", formPath, rc});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(rc), "; my theme\r\nOldKey 1\r\n" + texts);
    run = Corvid({"--append", formPath, dir.filePath("new.rc")});  // a missing file is created
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath("new.rc")), texts);
}

TEST_F(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    Outcome run = Corvid({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("--print <form>")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--append <form>"));
    run = Corvid({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("corvid-config ")) << run.out.toStdString();
}

// Each mistake: a non-zero status, a message naming it on standard error, nothing on standard
// output and the configuration file untouched.
TEST_F(CommandLine, ErrorsGoToStandardErrorAndLeaveTheFileAlone) {
    const QString rc = dir.filePath("theme.rc");
    Write(rc, "Kept 1\r\n");
    const QString damaged = dir.filePath("damaged.corvidform");
    Write(damaged, ReadAll(formPath).left(100));
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--print", damaged}, "The file is not a form"},
        {{"--print", dir.filePath("missing.corvidform")}, "cannot be opened"},
        {{"--print"}, "Missing value after '--print'"},
        {{"--print", formPath, rc}, "--print takes only the form file"},
        {{"--append", formPath}, "--append takes the form file and one configuration file"},
        {{"--append", damaged, rc}, "The file is not a form"},
        {{"--append", formPath, folder}, "settings could not be saved"},
        {{"--print", formPath, "--append", formPath}, "either --print FORM or --append"},
        {{"--frobnicate", "--print", formPath}, "Unknown option 'frobnicate'"},
    };
    for (const auto& c : cases) {
        const Outcome run = Corvid(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_NE(run.status, 0) << shown;
        EXPECT_TRUE(run.err.contains(c.message)) << shown << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, "") << shown;
        if (run.err.contains(damaged.toUtf8())) EXPECT_TRUE(run.err.contains("damaged.corvidform"));
    }
    EXPECT_EQ(ReadAll(rc), "Kept 1\r\n");
}

}  // namespace
