#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "document/ConfigImport.h"
#include "document/ConfigLines.h"
#include "document/ConfigUpdate.h"
#include "tests/document/ConfigReadFixture.h"
#include "tests/support/CaseCount.h"

namespace {

namespace fs = std::filesystem;

TEST(ConfigOwnedTest, AnUpdateReplacesTheLabelsBlockAndLeavesEveryOtherByte) {
    const Sample s = MakeSample();
    const std::string text = s.Whole();
    struct Case {
        std::string label, taskbar;
        std::size_t from, size;  // the block's bytes in the text
    };
    const std::size_t clockAt = s.before.size();
    const std::size_t bigAt = clockAt + s.clockText.size() + s.middle.size();
    const Case cases[] = {
        {"Clock", "Bar", clockAt, s.clockText.size()},
        {"ClockHover", "", bigAt, s.bigText.size()},
        {"Date", "", bigAt + s.bigText.size(), s.dateText.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const OwnedLines owned = FindOwnedLines(text, c.label, c.taskbar);
        ASSERT_TRUE(owned.read) << owned.problem;
        ASSERT_FALSE(owned.ranges.empty());
        // The ranges are the block, whole lines in order; the numbered lines are those lines.
        std::string removed;
        for (const ByteRange& range : owned.ranges)
            removed += text.substr(range.offset, range.size);
        EXPECT_EQ(owned.ranges.front().offset, c.from);
        EXPECT_EQ(removed, text.substr(c.from, c.size));
        std::string lines;
        for (const NumberedLine& line : owned.lines) lines += line.text + "\n";
        EXPECT_EQ(lines, WithLf(removed));

        std::string updated = text;
        for (auto range = owned.ranges.rbegin(); range != owned.ranges.rend(); ++range)
            updated.erase(range->offset, range->size);
        updated.insert(owned.ranges.front().offset, "NEW\r\n");
        EXPECT_EQ(updated, text.substr(0, c.from) + "NEW\r\n" + text.substr(c.from + c.size));
    }

    // Lines typed into the block stay where they are, and the block goes on after them while
    // its label's lines or the tool's comments follow: a key of the label that the tool does not
    // write, a comment, a setting of another module. What follows the block (a section of the
    // user's own with a desktop module's line in it) stays too.
    const std::string label = s.dateText;
    const std::size_t at = label.find("DateY");
    const std::size_t desktop = label.find("; ----------------Desktop");
    const std::string key = "DateBlink 1\r\n", typed = "; my note\r\nOther 1\r\n";
    const std::string after = "; my desktop\r\n\r\nPlinthX 5\r\n";
    const std::string edited = label.substr(0, at) + key + label.substr(at, desktop - at) + typed +
                               label.substr(desktop) + after;
    const OwnedLines owned = FindOwnedLines(edited, "Date", "");
    ASSERT_TRUE(owned.read);
    std::string left = edited;
    for (auto range = owned.ranges.rbegin(); range != owned.ranges.rend(); ++range)
        left.erase(range->offset, range->size);
    EXPECT_EQ(left, key + typed + after);
}

TEST(ConfigOwnedTest, AnUpdateOfAFullFormReplacesAllOfIt) {
    // The label and its taskbar, with many switches set.
    for (const bool desktopModule : {true, false}) {
        const FormSettings form = FullForm(desktopModule);
        const std::string text = Text(form);
        SCOPED_TRACE(text);
        const OwnedLines owned =
            FindOwnedLines(text, "Clock", desktopModule ? "Bar" : TaskbarPrefix(form.taskMain));
        ASSERT_EQ(owned.ranges.size(), 1u);
        EXPECT_EQ(owned.ranges[0].offset, 0u);
        EXPECT_EQ(owned.ranges[0].size, text.size());
    }
}

TEST(ConfigOwnedTest, TheOnePassFindsWhatTheWalkOverEveryNameFinds) {
    // Files put together at random from the tool's blocks and lines a user adds: labels whose
    // names start alike, a taskbar, a label's own keys out of its block, comments, empty lines,
    // switches; LF and CR LF. The update of each label finds the same lines either way, and the
    // one pass answers for the tool's own files.
    const Sample s = MakeSample();
    FormSettings clock2 = s.clock;
    clock2.labelMain.LabelName = "Clock2";
    // One of the tool's section comments, alone.
    const std::size_t at = s.clockText.find("\n; -") + 1;
    const std::string comment = s.clockText.substr(at, s.clockText.find('\n', at) + 1 - at);
    const std::vector<std::string> pieces = {s.clockText,
                                             AssembleLabelText(s.big),
                                             WithLf(s.bigText),
                                             s.dateText,
                                             AssembleLabelText(clock2),
                                             AssembleTaskbarText(s.clock),
                                             s.before,
                                             s.middle,
                                             s.after + "\n",
                                             "\n",
                                             "\r\n",
                                             "  \t\n",
                                             comment,
                                             "; my note\n",
                                             ";Modules Hook\r\n",
                                             "ClockBlink 1\n",
                                             "ClockX 5\r\n",
                                             "ClockHoverImage x.bmp\n",
                                             "*Label ClockHover\n",
                                             "*ClockModuleHook !x\n",
                                             "*clockhoverOnLeftClickRegion 0 1 0 1 !about\n",
                                             "Other 1\n",
                                             "Clo 5\n",
                                             "DateY 2\n",
                                             "PlinthX 5\r\n",
                                             "*Dockline Bar\n",
                                             "BarX 3\n",
                                             "Include \"a.rc\"\n",
                                             "TesselUseShortcut2 1\n",
                                             "*Label Clo\n",
                                             "clockhoverx 3\n",
                                             "ClockHoverBlink 1\n",
                                             "  ClockY 7\n",
                                             "*Label Clock2\n",
                                             "Clock2Blink 1\n",
                                             "*Label Clock Big\r\n",
                                             "Clock BigX 3\n",
                                             "Plinth \"Win\" .none\n"};
    std::mt19937 random(7);
    int answered = 0, files = 0;
    for (int file = 0; file < CaseCount(400); ++file) {
        std::string text;
        const int count = 2 + static_cast<int>(random() % 10);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        ++files;
        for (const char* label : {"Clock", "ClockHover", "Date", "Clock2", "Clo", "Nope"}) {
            const OwnedLines all = config_read::FindOwnedLinesByNames(text, label, "");
            const std::optional<OwnedLines> one = config_read::FindOwnedLinesInOnePass(text, label);
            if (!one) continue;
            ++answered;
            ASSERT_EQ(one->lines.size(), all.lines.size()) << label << "\n" << text;
            for (std::size_t i = 0; i < all.lines.size(); ++i)
                ASSERT_EQ(one->lines[i].number, all.lines[i].number) << label << "\n" << text;
            ASSERT_EQ(one->ranges.size(), all.ranges.size());
            for (std::size_t i = 0; i < all.ranges.size(); ++i) {
                EXPECT_EQ(one->ranges[i].offset, all.ranges[i].offset);
                EXPECT_EQ(one->ranges[i].size, all.ranges[i].size);
            }
        }
    }
    // The comparison means something only when the one pass answers often.
    EXPECT_GT(answered, files * 6 / 4) << "of " << files * 6;
    const std::string tools = s.clockText + s.dateText + AssembleLabelText(clock2);
    for (const char* label : {"Clock", "Date", "Clock2"})
        EXPECT_TRUE(config_read::FindOwnedLinesInOnePass(tools, label)) << label;
}

#ifndef _WIN32
// A file of its own for the test, removed afterwards.
class ConfigOwnedFileTest : public ConfigReadFolderTest {};

// The peak resident memory of the process, in KB (reset by ResetPeak).
long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

TEST_F(ConfigOwnedFileTest, AHugeFileIsUpdatedInBoundedMemoryWithEveryOtherByteKept) {
    // A file much larger than the memory an update may take: 48 MB of labels, the one to update
    // at the end. No file is read whole, so no size is refused: a 200 MB file takes the same
    // path in the same memory (the benchmark updates one of 100 MB).
    std::string chunk;
    for (int i = 0; chunk.size() < (1u << 20); ++i) {
        FormSettings form;
        form.labelMain.LabelName = "Label" + std::to_string(i);
        form.labelText.Text = std::string(200, 'x');
        chunk += AssembleLabelText(form);
    }
    FormSettings target;
    target.labelMain.LabelName = "Target";
    target.labelMain.X = "1";
    const std::string tail = AssembleLabelText(target);
    const fs::path path = folder / "huge.rc";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 48; ++i) out << chunk;
        out << tail;
    }
    const std::uint64_t size = fs::file_size(path);
    target.labelMain.X = "2";
    const std::string block = AssembleLabelText(target);

    config_read::Keys();  // learnt once per process, whatever the file
    if (!ResetPeak()) GTEST_SKIP() << "the peak memory cannot be measured here";
    const long before = PeakKb();
    const UpdatePlan plan = PlanUpdate(path.string(), "Target", "", block);
    ASSERT_TRUE(plan.read) << plan.problem;
    ASSERT_TRUE(CarryOutUpdate(path.string(), plan).saved);
    const long grew = PeakKb() - before;
    EXPECT_LT(grew, 16 * 1024) << "KB for a file of " << size / 1024 << " KB";

    // The empty line that parts the block from the one before stands there already.
    ASSERT_EQ(plan.block, block.substr(2));
    ASSERT_EQ(fs::file_size(path), size - tail.size() + plan.block.size());
    std::ifstream in(path, std::ios::binary);
    std::string piece(chunk.size(), '\0');
    for (int i = 0; i < 48; ++i) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        ASSERT_EQ(piece, chunk) << "piece " << i;
    }
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), plan.block);
}
#endif

}  // namespace
