#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ConfigBlocks.h"
#include "document/ConfigLines.h"
#include "document/ConfigScan.h"

namespace {

using namespace config_read;

// Whose block each line of text stands in, one line each: the label's or taskbar's name, "-" for
// none.
std::string Owners(const std::string& text) {
    const Scanned names = Scan(TextSource(text));
    std::string owners;
    const std::string problem = Walk(TextSource(text), names, [&](const Walked& w) {
        if (w.block.side == Side::None || w.block.owner < 0)
            owners += "-";
        else if (w.block.side == Side::Label)
            owners += names.labels.Name(w.block.owner);
        else
            owners += names.taskbars.Name(w.block.owner);
        owners += "\n";
    });
    EXPECT_EQ(problem, "");
    return owners;
}

TEST(ConfigBlocksTest, EachLineStandsInTheBlockOfTheTextTheToolWroteItIn) {
    // Each line as "owner|line".
    const std::vector<std::vector<std::string>> cases = {
        // ";Modules Hook" opens a block with the empty line and the text edit switch before it;
        // the "*Label" line after it says whose it is.
        {"-|; mine", "-|Other 1", "A|TesselUseTextEdit", "A|", "A|;Modules Hook", "A|",
         "A|*Label A", "A|; ----------------Label Main Settings----------------", "A|AX \"1\""},
        // A label's first line after another's starts a block of its own, with the tool's
        // comments right before it; empty lines after a block at the end are still its.
        {"A|*Label A", "A|AX \"1\"", "B|; ----------------Label Main Settings----------------",
         "B|BX \"2\"", "B|BY \"3\"", "B|"},
        // A line none of the tool's holds the block: it goes on when a line of its label or one of
        // the tool's comments follows...
        {"A|*Label A", "A|AX \"1\"", "-|Other 1", "-|; my note", "A|AY \"2\"", "-|Other 2",
         "A|; ----------------Label Text Settings----------------"},
        // ...and ends at that line when another block starts, or the file ends.
        {"A|*Label A", "A|AX \"1\"", "-|; my note", "-|", "B|*Label B", "B|BX \"2\"", "-|Other 1",
         "-|"},
        // A taskbar's block from the taskbar text's first comment; a label's key after it starts
        // the label's block.
        {"Bar|; --------------Taskbar Settings--------------", "Bar|*Dockline Bar", "Bar|BarX 0",
         "Bar|", "A|AX \"1\"", "A|AY \"2\""},
        // A header answered by a label's key rather than its "*Label" line.
        {"A|;Modules Hook", "A|", "A|AX \"1\"", "A|AY \"2\"", "B|*Label B"},
    };
    for (const std::vector<std::string>& lines : cases) {
        std::string text, owners;
        for (const std::string& line : lines) {
            const std::size_t bar = line.find('|');
            owners += line.substr(0, bar) + "\n";
            text += line.substr(bar + 1) + "\r\n";
        }
        SCOPED_TRACE(text);
        EXPECT_EQ(Owners(text), owners);
    }
}

}  // namespace
