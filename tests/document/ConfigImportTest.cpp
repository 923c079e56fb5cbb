#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "document/ConfigImport.h"
#include "document/ConfigUpdate.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"
#include "tests/document/ConfigReadFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(ConfigImportTest, AValueNoBoxCanHoldIsReported) {
    // A lone CR is a byte of the line to the file, but a line break to every box.
    const std::string text = "*Label Clock\nClockText \"a\rb\"\nClockX \"1\"\n";
    FormSettings form;
    const ImportResult result = ImportLabel(text, "Clock", form);
    ASSERT_TRUE(result.read);
    EXPECT_EQ(form.labelText.Text, "");
    EXPECT_EQ(form.labelMain.X, "1");
    ASSERT_EQ(result.notUnderstood.size(), 1u);
    EXPECT_EQ(result.notUnderstood[0].line, 2u);
    EXPECT_NE(result.notUnderstood[0].why.find("line break"), std::string::npos);
}

TEST(ConfigImportTest, EachLabelReadsBackFromItsOwnLinesOnly) {
    const Sample s = MakeSample();
    const std::string text = s.Whole();
    // Each label reads back from its own lines only, with the module type its lines imply;
    // a ghosted label's lines are the same under every label type, so the form's type stays.
    const std::pair<const FormSettings*, const char*> labels[] = {
        {&s.clock, "Tessel"}, {&s.big, "Dockline"}, {&s.date, "TesselLight+Plinth"}};
    for (const auto& [label, type] : labels) {
        FormSettings read;
        read.ModuleType = "Dockline";
        const ImportResult result = ImportLabel(text, label->labelMain.LabelName, read);
        ASSERT_TRUE(result.read) << result.problem;
        EXPECT_TRUE(result.notUnderstood.empty()) << label->labelMain.LabelName;
        EXPECT_EQ(AssembleLabelText(read), AssembleLabelText(*label));
        EXPECT_EQ(read.ModuleType, type);
    }
    FormSettings read;
    ASSERT_TRUE(ImportLabel(text, "Clock", read).read);
    EXPECT_EQ(AssembleTaskbarText(read), AssembleTaskbarText(s.clock));
}

// Each file test has a folder of its own.
class ConfigImportFileTest : public ConfigReadFolderTest {};

TEST_F(ConfigImportFileTest, AFileReadInPiecesGivesWhatItsTextGives) {
    // Pieces of a mebibyte: a CR LF across the first boundary, a line longer than a piece, a
    // last line without its line end.
    const Sample s = MakeSample();
    std::string text = s.before;
    const std::string filler = "Filler 0123456789012345678901234567890123456789\r\n";
    while (text.size() + filler.size() < (1u << 20) - 20) text += filler;
    text += std::string((1u << 20) - 18 - text.size(), 'x') + "\r\n";
    text += "ClockWidth \"33\"\r\n";  // its CR LF is split by the boundary
    text += "Long " + std::string(3u << 20, 'y') + "\r\n";
    text += s.clockText + s.middle + s.bigText + s.dateText + "ClockHeight \"12\"";
    const std::string path = Write("big.rc", text);

    const ConfigOverview fromFile = ScanConfigFile(path), fromText = ScanConfigText(text);
    ASSERT_TRUE(fromFile.read) << fromFile.problem;
    ASSERT_EQ(fromFile.labels.size(), fromText.labels.size());
    for (std::size_t i = 0; i < fromText.labels.size(); ++i) {
        EXPECT_EQ(fromFile.labels[i].name, fromText.labels[i].name);
        EXPECT_EQ(fromFile.labels[i].line, fromText.labels[i].line);
    }
    for (const char* label : {"Clock", "ClockHover", "Date"}) {
        FormSettings a, b;
        const ImportResult file = ImportLabelFromFile(path, label, a);
        const ImportResult inText = ImportLabel(text, label, b);
        ASSERT_TRUE(file.read) << file.problem;
        EXPECT_EQ(Text(a), Text(b));
        EXPECT_EQ(file.notUnderstood.size(), inText.notUnderstood.size());
        const OwnedLines ownedFile = FindOwnedLinesInFile(path, label, "Bar");
        const OwnedLines ownedText = FindOwnedLines(text, label, "Bar");
        ASSERT_EQ(ownedFile.ranges.size(), ownedText.ranges.size());
        for (std::size_t i = 0; i < ownedText.ranges.size(); ++i) {
            EXPECT_EQ(ownedFile.ranges[i].offset, ownedText.ranges[i].offset);
            EXPECT_EQ(ownedFile.ranges[i].size, ownedText.ranges[i].size);
        }
    }
    FormSettings clock;
    ASSERT_TRUE(ImportLabelFromFile(path, "Clock", clock).read);
    EXPECT_EQ(clock.labelMain.Width, "33");
    EXPECT_EQ(clock.labelMain.Height, "");  // the line after the block: given again, not used
}

TEST_F(ConfigImportFileTest, WhatCannotBeReadSaysWhy) {
    const std::string rc = Write("a.rc", "*Label Clock\nClockX \"1\"\n");
    // Not "nul.rc": on Windows that name is the null device, whatever the extension.
    const std::string nul = Write("zero-bytes.rc", std::string("*Label Clock\n\0\n", 15));
    struct Case {
        std::string path, label, problem;
    };
    std::vector<Case> cases = {
        {rc, "Date", "There is no label Date in the file"},
        {folder.string(), "Clock", "The file cannot be opened: It is a folder"},
        {(folder / "missing.rc").string(), "Clock", "The file cannot be opened: "},
        {nul, "Clock", "The file is not text: it holds NUL bytes"},
    };
#ifndef _WIN32
    // A pipe without a writer would block a plain open: it is refused at once.
    const std::string fifo = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    cases.push_back({fifo, "Clock", "The file cannot be opened: It is not a regular file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FormSettings form;
        form.labelMain.X = "unchanged";
        const ImportResult result = ImportLabelFromFile(c.path, c.label, form);
        EXPECT_FALSE(result.read);
        EXPECT_TRUE(result.problem.starts_with(c.problem)) << result.problem;
        EXPECT_EQ(form.labelMain.X, "unchanged");
        if (c.label == "Date") continue;
        const ConfigOverview overview = ScanConfigFile(c.path);
        EXPECT_FALSE(overview.read);
        EXPECT_TRUE(overview.problem.starts_with(c.problem)) << overview.problem;
        const OwnedLines owned = FindOwnedLinesInFile(c.path, c.label, "");
        EXPECT_FALSE(owned.read);
        EXPECT_TRUE(owned.problem.starts_with(c.problem)) << owned.problem;
        // An update is refused before anything is written.
        const bool missing = !fs::exists(c.path);
        const std::string bytes = fs::is_regular_file(c.path) ? Read(c.path) : "";
        const UpdatePlan plan = PlanUpdate(c.path, c.label, "", "*Label Clock\r\n");
        if (missing) {
            EXPECT_TRUE(plan.read) << "a missing file is created, as a save creates it";
            EXPECT_FALSE(fs::exists(c.path));
            continue;
        }
        EXPECT_FALSE(plan.read);
        EXPECT_TRUE(plan.problem.starts_with(c.problem)) << plan.problem;
        if (fs::is_regular_file(c.path)) EXPECT_EQ(Read(c.path), bytes);
    }
    FormSettings form;
    EXPECT_EQ(ImportLabelFromFile(rc, "clock", form).read, true);
    EXPECT_EQ(form.labelMain.X, "1");
}

// An update has nothing to do when the lines it would replace read back to the form's texts, and
// only then: a taskbar the form writes and the file lacks, or any changed value, is something to
// do.
TEST_F(ConfigImportFileTest, AnUpdateHasNothingToDoOnlyWhenTheFileHoldsTheFormsTexts) {
    FormSettings form;
    form.labelMain.X = "3";
    form.taskMain.TaskbarName = "Bar";
    const std::string label = AssembleLabelText(form), taskbar = AssembleTaskbarText(form);
    const auto nothingToDo = [&](const std::string& file, const FormSettings& f) {
        const std::string path = Write("theme.rc", file);
        const std::string block = (f.ShowSaveLabel == 1 ? AssembleLabelText(f) : "") +
                                  (f.ShowSaveTaskbar == 1 ? AssembleTaskbarText(f) : "");
        const UpdatePlan plan =
            PlanUpdate(path, f.ShowSaveLabel == 1 ? f.labelMain.LabelName : "",
                       f.ShowSaveTaskbar == 1 ? f.taskMain.TaskbarName : "", block);
        EXPECT_TRUE(plan.read) << plan.problem;
        return HoldsAlready(plan, f);
    };
    EXPECT_TRUE(nothingToDo("; mine\n" + label + taskbar + "; end\n", form));
    EXPECT_FALSE(nothingToDo(label, form)) << "the taskbar is missing";
    FormSettings labelOnly = form;
    labelOnly.ShowSaveTaskbar = 0;
    EXPECT_TRUE(nothingToDo(label, labelOnly));
    FormSettings changed = form;
    changed.labelMain.X = "4";
    EXPECT_FALSE(nothingToDo(label + taskbar, changed));
    changed = form;
    changed.taskMain.X = "4";
    EXPECT_FALSE(nothingToDo(label + taskbar, changed));
    EXPECT_FALSE(nothingToDo("; no label here\n", form)) << "an update that appends";
}

#ifndef _WIN32
TEST_F(ConfigImportFileTest, AFileThatMayNotBeReadIsNamedSoAndStaysAsItWas) {
    const std::string path = Write("locked.rc", "*Label Clock\nClockX \"1\"\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    // The superuser reads any file: the check runs as nobody, in a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        const std::string expected = "The file cannot be opened: Permission denied";
        FormSettings form;
        const bool refused = !ScanConfigFile(path).read &&
                             ImportLabelFromFile(path, "Clock", form).problem == expected &&
                             FindOwnedLinesInFile(path, "Clock", "").problem == expected &&
                             PlanUpdate(path, "Clock", "", "*Label Clock\r\n").problem == expected;
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot become another user here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the problem is not the one expected";
    chmod(path.c_str(), 0644);
    EXPECT_EQ(Read(path), "*Label Clock\nClockX \"1\"\n");
}

#endif

}  // namespace
