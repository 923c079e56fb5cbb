#include "document/ConfigUpdate.h"

#include "document/ConfigImport.h"
#include "document/ConfigLines.h"
#include "document/LabelDocument.h"
#include "document/SystemFiles.h"
#include "document/TaskbarDocument.h"

namespace {

// Whether the line before offset (the start of a line) is an empty one.
bool EmptyLineBefore(const std::string& path, std::uint64_t offset) {
    const std::uint64_t from = offset >= 3 ? offset - 3 : 0;
    const std::string before = ReadFileBytesAt(path, from, static_cast<std::size_t>(offset - from));
    // The line end of an empty line, and before it the end of the line before or the start.
    for (const std::string_view end : {std::string_view("\r\n"), std::string_view("\n")}) {
        if (!std::string_view(before).ends_with(end)) continue;
        const std::size_t rest = before.size() - end.size();
        if (rest == 0 ? from == 0 : before[rest - 1] == '\n') return true;
    }
    return false;
}

std::vector<NumberedLine> NumberLines(std::string_view text, std::uint64_t first) {
    std::vector<NumberedLine> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back({first++, std::string(line)});
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

}  // namespace

UpdatePlan PlanUpdate(const std::string& path, std::string_view label, std::string_view taskbar,
                      std::string_view block) {
    UpdatePlan plan;
    // Taken first: a change while the file is looked at makes the update refuse.
    plan.stamp = StampOf(path);
    std::uint64_t first = 1;
    std::string_view put = block;
    // No stamp means a new file, unless a folder stands at the path (some systems stamp none).
    if (!plan.stamp.exists &&
        ReadFilePieces(path, 1, [](std::string_view) { return false; }).folder) {
        plan.problem = config_read::ForEachFileLine(path, [](const config_read::Line&) {});
        return plan;
    }
    if (plan.stamp.exists) {
        OwnedLines owned = FindOwnedLinesInFile(path, label, taskbar);
        if (!owned.read) {
            plan.problem = owned.problem;
            return plan;
        }
        plan.remove = std::move(owned.ranges);
        plan.removed = std::move(owned.lines);
        if (!plan.remove.empty()) {
            first = plan.removed.front().number;
            // The block starts with the empty line that parts it from what stands before; where
            // one stands there already, updating again must not add one more each time.
            if (put.starts_with("\r\n") && EmptyLineBefore(path, plan.remove.front().offset)) {
                put.remove_prefix(2);
            }
        } else {
            const std::int64_t lines = CountFileLines(path);
            if (lines < 0) {
                plan.problem = "The file cannot be read";
                return plan;
            }
            first = static_cast<std::uint64_t>(lines) + 1;
        }
    }
    plan.block = std::string(put);
    plan.added = NumberLines(plan.block, first);
    plan.read = true;
    return plan;
}

bool HoldsAlready(const UpdatePlan& plan, const FormSettings& form) {
    if (!plan.read || plan.removed.empty() || form.ShowSaveLabel != 1) return false;
    std::string text;
    for (const NumberedLine& line : plan.removed) {
        text += line.text;
        text += '\n';
    }
    FormSettings read = form;
    if (!ImportLabel(text, form.labelMain.LabelName, read).read) return false;
    // A taskbar the form writes and the file lacks is something to update.
    if (form.ShowSaveTaskbar == 1 && read.ShowSaveTaskbar != 1) return false;
    read.ShowSaveTaskbar = form.ShowSaveTaskbar;
    if (AssembleLabelText(read) != AssembleLabelText(form)) return false;
    return form.ShowSaveTaskbar != 1 || AssembleTaskbarText(read) == AssembleTaskbarText(form);
}

ConfigFileSave CarryOutUpdate(const std::string& path, const UpdatePlan& plan) {
    return EditConfigFile(path, plan.remove, plan.block, plan.stamp);
}
