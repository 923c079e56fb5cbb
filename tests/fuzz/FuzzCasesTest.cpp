// Replays every input the fuzzing targets found a fault with (tests/fuzz/cases/<target>/), and a
// few chosen ones, through the same checks.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/fuzz/FuzzChecks.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Cases(const std::string& target) {
    std::vector<std::string> inputs;
    const fs::path folder = fs::path(CORVID_FUZZ_CASES) / target;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        inputs.push_back(bytes.str());
    }
    return inputs;
}

std::string Check(std::string (*check)(const std::uint8_t*, std::size_t), const std::string& in) {
    return check(reinterpret_cast<const std::uint8_t*>(in.data()), in.size());
}

TEST(FuzzCasesTest, LineEndConversionMatchesItsReference) {
    std::vector<std::string> inputs = Cases("line_ends");
    // Cut byte, then text: CR LF pairs split across pieces, lone CRs, a final lone CR.
    for (const char* text : {"\x01"
                             "a\r\nb\nc\r",
                             "\x05\r\r\n\n\r", "\x00\n", "\x03x\r",
                             "\x81"
                             "a\r\nbb\r\n\nc",
                             "\x80"
                             "ab\r\n"})
        inputs.emplace_back(text, std::char_traits<char>::length(text + 1) + 1);
    for (const std::string& in : inputs) EXPECT_EQ(Check(fuzz::CheckLineEnds, in), "") << in;
}

TEST(FuzzCasesTest, FolderPathChecksMatchTheirReference) {
    std::vector<std::string> inputs = Cases("folder_path");
    for (const char* text : {"C:\\a\\b", "/a/b", "C:\\", "/", "~/x/./y", "C:\\a.\\b", "/a\\b"})
        inputs.emplace_back(text);
    for (const std::string& in : inputs) EXPECT_EQ(Check(fuzz::CheckFolderPath, in), "") << in;
}

}  // namespace
