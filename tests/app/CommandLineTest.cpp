/*
 * Runs the corvid-config program as a separate process with the display variables removed, and
 * checks its exit status, standard output, standard error and the files it leaves. The expected
 * bytes come from AssembleLabelText and AssembleTaskbarText, built in this process from the same
 * FormSettings the fixture writes to a form file before each test. Tests that change the form
 * write the file again before running the program. Corvid passes arguments through QProcess.
 * CorvidBytes passes them through the shell, so a file name can hold raw bytes. The cases expect
 * exit status 0 for success, 1 for a failed attempt and 2 for arguments the program does not take.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include "app/FormFile.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

namespace {

// A status of -1 stands for a run that did not end normally, so it never equals an expected 0, 1
// or 2.
struct Outcome {
    int status = -1;
    QByteArray out, err;
};

// The real program, as a script on a machine without any display runs it.
Outcome Corvid(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these three variables gone, the program starts as it would from a script on a machine
    // with no display. The option tests therefore show that those runs never need one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    process.setProcessEnvironment(env);
    process.start(CORVID_CONFIG_EXE, arguments);
    // The 20-second limit turns a hanging run into a failed expectation. The outcome is still read
    // and returned.
    EXPECT_TRUE(process.waitForFinished(20000));
    // exitCode only means something after a normal exit. A crash is reported as -1 rather than as
    // whatever code is left over.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// The program given arguments as bytes through the shell: QProcess would pass them as UTF-8.
Outcome CorvidBytes(const std::vector<std::string>& arguments, const QTemporaryDir& dir) {
    // Both streams go to files in the test's own folder, named in the system's 8-bit encoding so
    // the shell can use them.
    const std::string out = QFile::encodeName(dir.filePath("out")).toStdString();
    const std::string err = QFile::encodeName(dir.filePath("err")).toStdString();
    // CORVID_CONFIG_EXE is a string literal, spliced into the command between single quotes. env
    // -u removes the same three variables that Corvid removes.
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" CORVID_CONFIG_EXE "'";
    // Each argument is wrapped in single quotes, so the shell neither splits it at blanks nor
    // expands it. Its bytes reach the program as they are.
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >'" + out + "' 2>'" + err + "'";
    // std::system returns a wait status. WIFEXITED and WEXITSTATUS turn it into the exit code, or
    // -1 when the shell ended another way.
    const int status = std::system(command.c_str());
    // The output files are read in binary mode, so CR LF line ends survive into the comparison.
    std::ifstream outFile(out, std::ios::binary), errFile(err, std::ios::binary);
    std::ostringstream outBytes, errBytes;
    outBytes << outFile.rdbuf();
    errBytes << errFile.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QByteArray::fromStdString(outBytes.str()),
            QByteArray::fromStdString(errBytes.str())};
}

// A file that cannot be opened reads as "(missing)". A comparison then fails with a readable value
// instead of matching an empty expectation.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// QFile's WriteOnly truncates, so the file holds exactly these bytes. A failed ASSERT_TRUE here
// only leaves this helper; the calling test carries on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixture fills these fields so the texts hold lines the tests look for, such as
        // PlinthConfigFile "icons.rc" and BarActiveButtonImage.
        form.ModuleType = "Plinth";
        form.labelMain.LabelName = "Clock";
        form.desktop.SetDesktop = 1;
        form.desktop.ConfigFile = "icons.rc";
        form.taskMain.TaskbarName = "Bar";
        form.taskButton.UseOneImage = 0;
        form.taskButton.UseActiveButton = 1;
        form.taskButton.Sets[1].ButtonImage = "active.bmp";
        ASSERT_TRUE(WriteFormFile(formPath, form).saved);
        // texts is the expected standard output of --print for this form: the label text, then the
        // taskbar text. FormSettings' default Show/Save boxes must lead to both texts, as the
        // first test expects.
        texts = QByteArray::fromStdString(AssembleLabelText(form) + AssembleTaskbarText(form));
    }
    // dir is declared before formPath because members are initialised in declaration order, and
    // formPath reads dir's path.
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
    // A successful print writes nothing to standard error.
    EXPECT_EQ(run.err, "");
}

// A hand-written form goes through the window's character rule: a control character is dropped,
// a line break in a one-line field refuses the form.
TEST_F(CommandLine, PrintDropsControlCharactersAndRefusesALineBreakInAOneLineField) {
    // WriteFormFile stores the ESC character. The program drops it when it reads the form, so the
    // output matches texts, which was built with "Bar".
    form.taskMain.TaskbarName = "B\033ar";  // ESC
    ASSERT_TRUE(WriteFormFile(formPath, form).saved);
    Outcome run = Corvid({"--print", formPath});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), texts.toStdString());  // made with "Bar", every key's prefix

    // The tool never writes such a form; a hand-written one can hold it.
    form.taskMain.TaskbarName = "B\var";
    QFile written(formPath);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // FormBytes goes straight to the file without WriteFormFile. Truncate removes the form written
    // before.
    written.write(FormBytes(form));
    written.close();
    run = Corvid({"--print", formPath});
    // The whole form is refused: status 1, and not even part of a text appears on standard output.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("TaskMain.TaskbarName holds a line break"))
        << run.err.toStdString();
    EXPECT_EQ(run.out, "");
}

TEST_F(CommandLine, AppendKeepsTheFileAndAddsTheTexts) {
    const QString rc = dir.filePath("theme.rc");
    // The first line ends with LF only. The expected result shows that append rewrites it as "; my
    // theme\r\n" before adding the texts.
    Write(rc, "; my theme\nOldKey 1\r\n");
    Outcome run = Corvid({"--append", formPath, rc});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(rc), "; my theme\r\nOldKey 1\r\n" + texts);
    // Appending to a file that does not exist gives the texts alone.
    run = Corvid({"--append", formPath, dir.filePath("new.rc")});  // a missing file is created
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath("new.rc")), texts);
}

// The form keeps the window's Show/Save boxes and the texts follow them, as a save in the window
// does; --label-only and --taskbar-only pick one text whatever the boxes say.
TEST_F(CommandLine, TheFormsShowSaveBoxesChooseTheTextsUnlessAnOptionPicksOne) {
    const QByteArray label = QByteArray::fromStdString(AssembleLabelText(form));
    const QByteArray taskbar = QByteArray::fromStdString(AssembleTaskbarText(form));
    const QString rc = dir.filePath("theme.rc");
    // Each case gives the form's two boxes, the extra options and the bytes expected, both printed
    // and appended. For example, {0, 1, --label-only} writes the label text although the label box
    // is clear. "-taskbar-only" checks the one-dash spelling as well.
    const struct {
        int showLabel, showTaskbar;
        QStringList options;
        QByteArray written;
    } cases[] = {
        {1, 0, {}, label},
        {0, 1, {}, taskbar},
        {1, 1, {"--label-only"}, label},
        {0, 1, {"--label-only"}, label},
        {1, 0, {"-taskbar-only"}, taskbar},
        {0, 0, {"--taskbar-only"}, taskbar},
    };
    for (const auto& c : cases) {
        // The trace reads, for example, "01 --label-only", so a failure shows which case it came
        // from.
        SCOPED_TRACE(testing::Message()
                     << c.showLabel << c.showTaskbar << " " << c.options.join(' ').toStdString());
        form.ShowSaveLabel = c.showLabel;
        form.ShowSaveTaskbar = c.showTaskbar;
        ASSERT_TRUE(WriteFormFile(formPath, form).saved);
        const Outcome print = Corvid(QStringList{"--print", formPath} + c.options);
        EXPECT_EQ(print.status, 0) << print.err.toStdString();
        EXPECT_EQ(print.out, c.written);
        // rc is reset each round, so every append is compared with "Kept 1\r\n" alone.
        Write(rc, "Kept 1\r\n");
        const Outcome append = Corvid(QStringList{"--append", formPath, rc} + c.options);
        EXPECT_EQ(append.status, 0) << append.err.toStdString();
        EXPECT_EQ(ReadAll(rc), "Kept 1\r\n" + c.written);
    }
}

// File names are the system's bytes, which need not be UTF-8: such a name reaches its own file,
// and a message shows it as it is.
TEST_F(CommandLine, FileNamesThatAreNotUtf8ReachTheirFiles) {
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    // Both names hold a raw byte that QProcess's UTF-8 arguments could not carry, so these runs go
    // through CorvidBytes.
    const std::string form = folder + "/th\xE9me.corvidform";
    const std::string rc = folder + "/old\xE9.rc";
    std::filesystem::copy_file(QFile::encodeName(formPath).toStdString(), form);
    std::ofstream(rc, std::ios::binary) << "Kept 1\r\n";
    // The lambda counts the entries in the folder, so the test can see whether the program left
    // any other file behind.
    const auto entries = [&folder] {
        return std::distance(std::filesystem::directory_iterator(folder),
                             std::filesystem::directory_iterator());
    };
    const auto before = entries();

    Outcome run = CorvidBytes({"--print", form}, dir);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, texts);
    run = CorvidBytes({"--append", form, rc}, dir);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    std::ifstream in(rc, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "Kept 1\r\n" + texts.toStdString());
    // The out and err files are created by the first CorvidBytes run and reused by the second. So
    // there are two new entries, with no other name made from the form or the rc file.
    EXPECT_EQ(entries(), before + 2);  // only the output files of the two runs

    // The folder in the path does not exist, so the save fails with status 1. The message must
    // hold the path's bytes exactly as given.
    const std::string missing = folder + "/gone\xE9/new.rc";
    run = CorvidBytes({"--append", form, missing}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QByteArray::fromStdString(missing))) << run.err.toStdString();
}

TEST_F(CommandLine, OneDashOrAnEqualsSignSpellTheSameOption) {
    const QStringList spellings[] = {
        {"-print", formPath},
        {"--print=" + formPath},
        {"-print=" + formPath},
    };
    for (const QStringList& arguments : spellings) {
        const Outcome run = Corvid(arguments);
        EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString() << ": "
                                 << run.err.toStdString();
        EXPECT_EQ(run.out, texts) << arguments.join(' ').toStdString();
    }
    const QString rc = dir.filePath("theme.rc");
    // With one dash and a file that does not yet exist, append creates the file with the texts
    // alone.
    const Outcome run = Corvid({"-append", formPath, rc});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(rc), texts);
}

TEST_F(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    const Outcome help = Corvid({"--help"});
    EXPECT_EQ(help.status, 0);
    // The program's name, not the folder it was started from.
    EXPECT_TRUE(help.out.startsWith("Usage: corvid-config ")) << help.out.toStdString();
    // The help names the program without the folder it was started from.
    EXPECT_FALSE(help.out.contains(QFileInfo(CORVID_CONFIG_EXE).path().toUtf8()));
    // The help must include both usages and an exit status section with rows for 1 and 2.
    for (const char* part :
         {"--print FORM", "--append FORM RCFILE", "Exit status", "  1  ", "  2  "})
        EXPECT_TRUE(help.out.contains(part)) << part << "\n" << help.out.toStdString();
    // Each alias must print exactly the same help with status 0.
    for (const char* other : {"-h", "-?", "--help-all"}) {
        const Outcome run = Corvid({other});
        EXPECT_EQ(run.status, 0) << other;
        EXPECT_EQ(run.out, help.out) << other;
    }
    const Outcome version = Corvid({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line starts with the program's name followed by a blank.
    EXPECT_TRUE(version.out.startsWith("corvid-config ")) << version.out.toStdString();
}

// Each mistake: a message naming it on standard error, nothing on standard output and the
// configuration file untouched; 2 for arguments the tool does not take, 1 when it tried and failed.
TEST_F(CommandLine, ErrorsGoToStandardErrorAndLeaveTheFileAlone) {
    const QString rc = dir.filePath("theme.rc");
    Write(rc, "Kept 1\r\n");
    const QString damaged = dir.filePath("damaged.corvidform");
    // The first 100 bytes of a valid form are cut short, so the file is no longer a form.
    Write(damaged, ReadAll(formPath).left(100));
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString neither = dir.filePath("neither.corvidform");
    // With both Show/Save boxes clear, neither --print nor --append has a text to write.
    form.ShowSaveLabel = form.ShowSaveTaskbar = 0;
    ASSERT_TRUE(WriteFormFile(neither, form).saved);
    const QString pipe = dir.filePath("pipe.corvidform");  // nobody ever writes into it
    // Opening a FIFO for reading blocks until a writer appears, and none does here. These cases
    // pass only if the program refuses the pipe before such an open.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // The two statuses separate a failed attempt (1) from arguments the program does not take (2).
    constexpr int failed = 1, usage = 2;
    const struct {
        QStringList arguments;
        int status;
        QByteArray message;
    } cases[] = {
        {{"--print", damaged}, failed, "The file is not a form"},
        {{"--print", dir.filePath("missing.corvidform")}, failed, "cannot be opened"},
        {{"--append", damaged, rc}, failed, "The file is not a form"},
        {{"--append", formPath, folder}, failed, "settings could not be saved"},
        {{"--print", neither}, failed, "nothing to write"},
        {{"--append", neither, rc}, failed, "nothing to write"},
        {{"--print", pipe}, failed, "It is not a regular file"},
        {{"--append", pipe, rc}, failed, "It is not a regular file"},
        {{"--finish-save", rc}, failed, "no interrupted save left a copy beside this file"},
        {{"--finish-save"}, usage, "--finish-save needs a configuration file"},
        {{"--import", rc, "A", "B"}, usage, "--import takes the configuration file and at most"},
        {{"--update", formPath}, usage, "--update takes the form file and one configuration file"},
        {{"--import", damaged}, failed, "the file holds no label"},
        {{"--discard-save", rc, "--print", formPath}, usage, "--discard-save goes alone"},
        {{"--finish-save", rc, rc}, usage, "--finish-save takes only the configuration file"},
        {{"--print"}, usage, "--print needs a form file"},
        {{"--print", formPath, rc}, usage, "--print takes only the form file"},
        {{"--append", formPath}, usage, "--append takes the form file and one configuration file"},
        {{"--print", formPath, "--append", formPath}, usage, "use either --print FORM, --append FORM RCFILE or --update"},
        {{"--print", formPath, "--print", formPath}, usage, "--print is given twice"},
        {{"--print", formPath, "--label-only", "--taskbar-only"},
         usage,
         "--label-only and --taskbar-only exclude each other"},
        {{"--taskbar-only"}, usage, "--taskbar-only goes with --print, --append or --update"},
        {{"--frobnicate", "--print", formPath}, usage, "unknown option --frobnicate"},
        {{"-prnt", formPath}, usage, "unknown option -prnt"},
        {{"--print", formPath, "-style", "fusion"}, usage, "-style is an option of the window"},
        // Without a display these must still name the mistake, not the missing display.
        {{"--bogus"}, usage, "unknown option --bogus"},
        {{rc}, usage, "unexpected argument " + rc.toUtf8()},
        // One form file opens the window; anything more is a mistake.
        {{formPath, rc}, usage, "unexpected argument " + rc.toUtf8()},
        {{rc, formPath}, usage, "unexpected argument " + rc.toUtf8()},
        {{formPath, "--label-only"}, usage, "--label-only goes with --print"},
    };
    for (const auto& c : cases) {
        const Outcome run = Corvid(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, c.status) << shown << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << shown << ": " << run.err.toStdString();
        // No case may blame a missing display, even without one: mistakes are reported before
        // anything needs a display.
        EXPECT_FALSE(run.err.contains("display")) << shown << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, "") << shown;
        if (run.err.contains(damaged.toUtf8())) EXPECT_TRUE(run.err.contains("damaged.corvidform"));
    }
    // No case changed rc's bytes, including the --finish-save, --import and --append cases that
    // named it.
    EXPECT_EQ(ReadAll(rc), "Kept 1\r\n");
}

// The name is the file's own: blanks and "~" belong to it (the shell already did its part).
TEST_F(CommandLine, AppendTakesTheFileNameAsGiven) {
    const QString blank = dir.filePath(" theme.rc");
    Write(dir.filePath("theme.rc"), "Other 1\r\n");
    QProcess process;
    // The relative name " theme.rc" resolves against this folder.
    process.setWorkingDirectory(dir.path());
    process.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        return env;
    }());
    // The leading blank is part of the name. The result is a new file " theme.rc", and theme.rc
    // keeps "Other 1".
    process.start(CORVID_CONFIG_EXE, {"--append", formPath, " theme.rc"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(ReadAll(blank), texts);
    EXPECT_EQ(ReadAll(dir.filePath("theme.rc")), "Other 1\r\n");

    // "~/x.rc" is a folder named "~" here, which does not exist.
    process.start(CORVID_CONFIG_EXE, {"--append", formPath, "~/x.rc"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 1);
    // The message shows the name as given, not as an absolute path.
    EXPECT_TRUE(process.readAllStandardError().contains("~/x.rc: settings could not be saved"));
}

TEST_F(CommandLine, AnInterruptedSaveStopsAppendUntilItIsFinishedOrDiscarded) {
    const QString rc = dir.filePath("theme.rc");
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finish" : "discard");
        Write(rc, "torn");
        struct stat st {};
        // The inode is read each round after Write, because the copy's name depends on the file
        // that rc names at that moment.
        stat(QFile::encodeName(rc).constData(), &st);
        // The copy sits beside rc and its name carries the inode in hex. For example, inode 0x1a2b
        // gives ".corvid-save-1a2b-kept". Such a copy marks an earlier save as interrupted.
        const QString copy = dir.filePath(QString(".corvid-save-%1-kept").arg(st.st_ino, 0, 16));
        Write(copy, "whole\r\n");

        Outcome run = Corvid({"--append", formPath, rc});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains("An earlier save into this file was interrupted"))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(copy.toUtf8())) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("--finish-save")) << run.err.toStdString();
        // The refused append leaves the torn file as it was.
        EXPECT_EQ(ReadAll(rc), "torn");

        // --finish-save puts the copy's bytes in place; --discard-save removes the copy and keeps
        // the torn file.
        run = Corvid({finish ? "--finish-save" : "--discard-save", rc});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_EQ(ReadAll(rc), finish ? "whole\r\n" : "torn");
        run = Corvid({"--append", formPath, rc});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // "torn" has no line end, so the append ends it first: "torn" becomes "torn\r\n" followed
        // by the texts.
        EXPECT_EQ(ReadAll(rc), (finish ? "whole\r\n" : "torn\r\n") + texts);
    }
}

// A label read from a file into a form, and a form's texts put in place of its old lines.
TEST_F(CommandLine, ImportReadsALabelAndUpdateReplacesOnlyItsLines) {
    // A label module with the desktop module: label, desktop and taskbar lines.
    form.ModuleType = "TesselLight+Plinth";
    ASSERT_TRUE(WriteFormFile(formPath, form).saved);
    // texts is rebuilt because the module type changed after SetUp built it.
    texts = QByteArray::fromStdString(AssembleLabelText(form) + AssembleTaskbarText(form));
    const QString rc = dir.filePath("theme.rc");
    FormSettings other;
    // A second label named Other, so the file holds two labels and --import without a name cannot
    // choose one.
    other.labelMain.LabelName = "Other";
    other.labelMain.X = "7";
    const QByteArray otherBlock = QByteArray::fromStdString(AssembleLabelText(other));
    const QByteArray label = QByteArray::fromStdString(AssembleLabelText(form));
    const QByteArray taskbar = QByteArray::fromStdString(AssembleTaskbarText(form));
    // head ends with LF and tail with no line end at all. An update must leave both exactly as
    // they are.
    const QByteArray head = "; mine\n", middle = "Foreign 1\r\n", tail = "; end";
    Write(rc, head + otherBlock + middle + label + taskbar + tail);

    Outcome run = Corvid({"--import", rc});
    EXPECT_EQ(run.status, 1);
    // The error lists the labels with their line numbers, and nothing is chosen.
    EXPECT_TRUE(run.err.contains("several labels: Other (line")) << run.err.toStdString();
    run = Corvid({"--import", rc, "Clock"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString imported = dir.filePath("imported.corvidform");
    // The form --import writes to standard output is saved and printed again, a round trip through
    // the form file.
    Write(imported, run.out);
    run = Corvid({"--print", imported});
    EXPECT_EQ(run.out, texts) << "the texts read back are the texts written";

    // The form with a changed value: only its label's and taskbar's lines change.
    form.labelMain.X = "99";
    form.taskMain.X = "5";
    ASSERT_TRUE(WriteFormFile(formPath, form).saved);
    // Only Clock's label lines and the taskbar lines are replaced where they stand. Unlike append,
    // the update leaves head's LF as it is.
    run = Corvid({"--update", formPath, rc});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(rc), head + otherBlock + middle +
                               QByteArray::fromStdString(AssembleLabelText(form) +
                                                         AssembleTaskbarText(form)) +
                               tail);
    run = Corvid({"--update", formPath, rc});  // again: nothing to do, nothing written
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // With nothing to change, the notice goes to standard output with status 0, and the file keeps
    // its bytes.
    EXPECT_EQ(run.out,
              rc.toUtf8() + ": Nothing to update: the file already holds these settings.\n");
    EXPECT_EQ(ReadAll(rc), head + otherBlock + middle +
                               QByteArray::fromStdString(AssembleLabelText(form) +
                                                         AssembleTaskbarText(form)) +
                               tail);
}

// Files as themers write them: read into a form and updated with nothing changed, they keep
// every byte; with one value changed, they are updated.
TEST_F(CommandLine, AnUpdateWithNothingChangedLeavesAHandWrittenFileAsItWas) {
    // The hand-written files use LF only, unquoted values, padding with a trailing comment, a
    // blank line, another label in between, a key in lower case and no final line end.
    const QByteArray files[] = {
        "*Label Clock\nClockX 5\nClockY \"7\"\n",
        "; my theme\r\n*Label Clock\r\nClockX    \"5\"   ; from the left\r\n\r\nClockWidth "
        "\"64\"\r\n",
        "*Label Clock\n*Label Date\nDateX \"1\"\nClockX \"5\"\nclockheight \"20\"\n; end",
    };
    const QString rc = dir.filePath("hand.rc");
    const QString imported = dir.filePath("hand.corvidform");
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        Write(rc, file);
        Outcome run = Corvid({"--import", rc, "Clock"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        Write(imported, run.out);
        // The imported form's values equal the file's, however they are spelled there, so nothing
        // is written.
        run = Corvid({"--update", imported, rc});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("Nothing to update")) << run.out.toStdString();
        EXPECT_EQ(ReadAll(rc), file);

        FormSettings changed;
        ASSERT_TRUE(ReadFormFile(imported, changed).read);
        changed.labelMain.X = "6";
        ASSERT_TRUE(WriteFormFile(imported, changed).saved);
        run = Corvid({"--update", imported, rc});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // The rewritten line takes the tool's own form. For example, "ClockX 5\n" becomes "ClockX
        // \"6\"\r\n".
        EXPECT_TRUE(ReadAll(rc).contains("ClockX \"6\"\r\n"));
    }
}

// Without options the window opens, which needs a display: that is a failure, not a mistake.
// A form file alone opens the window with it (any case of its extension).
TEST_F(CommandLine, TheWindowWithoutADisplaySaysSoAndFails) {
    // The three runs are no arguments, the form file, and a name that differs only in the case of
    // its extension (that file is never created). Each must fail with status 1, not the usage
    // status 2.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{formPath}, QStringList{dir.filePath("Theme.CorvidForm")}}) {
        const Outcome run = Corvid(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains("no display found")) << run.err.toStdString();
    }
}

}  // namespace
