/*
 * Reads one label, and the taskbar that goes with it, from configuration text or a file back into
 * a form. Import first scans the source for its names and overview, then walks it, classifying
 * each line and collecting the label's lines and the taskbar's lines. FitLines fits a form to each
 * collection, and the taskbar's pages are copied onto the label's result. The public functions
 * only choose a text or file source. The caller's form is replaced only at the end, after every
 * check has passed.
 */
#include "document/ConfigImport.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "document/ConfigBlocks.h"
#include "document/ConfigFit.h"
#include "document/ConfigScan.h"

using namespace config_read;

namespace {

// The label's names first, then the lines of its blocks and its taskbar's, then a form fitted to
// each side.
ImportResult Import(const LineSource& source, std::string_view label, FormSettings& form) {
    ImportResult result;
    // The scan gives the names and the overview; only with the label's and taskbar's indexes known
    // can the walk below tell whose each line is.
    const Scanned names = Scan(source);
    if (!names.overview.read) {
        result.problem = names.overview.problem;
        return result;
    }
    const int labelIndex = names.labels.Find(label);
    // An empty label name is refused even when Find would answer for it.
    if (label.empty() || labelIndex < 0) {
        result.problem = "There is no label " + std::string(label) + " in the file";
        return result;
    }
    // The taskbar: the one the form names, else the first, else the one without a name.
    int taskbarIndex = names.taskbars.Find(form.taskMain.TaskbarName);
    if (form.taskMain.TaskbarName.empty() || taskbarIndex < 0)
        taskbarIndex = names.overview.taskbars.empty() ? names.taskbars.Find(UnnamedTaskbar()) : 0;
    // The chosen taskbar counts as unnamed only when its name is UnnamedTaskbar() and the name set
    // holds more taskbars than the overview lists.
    const bool unnamed =
        names.taskbars.Name(taskbarIndex) == UnnamedTaskbar() &&
        names.overview.taskbars.size() < static_cast<std::size_t>(names.taskbars.Size());

    const Classifier classifier(names.labels, names.taskbars);
    std::vector<SideLine> labelLines, taskbarLines;
    const std::string problem = Walk(source, names, [&](const Walked& w) {
        const Kind k = w.c.kind;
        const bool inLabel = w.block.side == Side::Label && w.block.owner == labelIndex;
        const bool inTaskbar = w.block.side == Side::Taskbar && w.block.owner == taskbarIndex;
        // These comment kinds go to whichever side's block holds them, so the fit can see which
        // sections the text has.
        const bool comment =
            k == Kind::ToolComment || k == Kind::ModulesHook || k == Kind::TaskbarStart;
        const bool ofLabel =
            ((k == Kind::StarLabel || k == Kind::LabelLine) && w.c.owner == labelIndex) ||
            (inLabel && (k == Kind::LabelScoped || comment));
        const bool ofTaskbar =
            ((k == Kind::StarDockline || k == Kind::TaskbarLine) && w.c.owner == taskbarIndex) ||
            (inTaskbar && ((k == Kind::TaskbarScoped && unnamed) || comment));
        if (ofLabel)
            labelLines.push_back(MakeSideLine(classifier, w.number, w.text, w.c, w.section, w.cut));
        else if (ofTaskbar)
            taskbarLines.push_back(
                MakeSideLine(classifier, w.number, w.text, w.c, w.section, w.cut));
    });
    if (!problem.empty()) {
        result.problem = problem;
        return result;
    }

    FormSettings start;
    // An unknown module type on the form falls back to the first listed type.
    start.ModuleType =
        IsModuleType(form.ModuleType) ? form.ModuleType : std::string(kModuleTypes.front().name);
    start.ShowSaveLabel = form.ShowSaveLabel;
    start.ShowSaveTaskbar = form.ShowSaveTaskbar;
    start.labelMain.LabelName = names.labels.Name(labelIndex);
    FormSettings read =
        FitLines(TextSide::Label, start, std::move(labelLines), result.notUnderstood, "label");

    const bool hasTaskbar = !taskbarLines.empty();
    if (hasTaskbar) {
        // The taskbar is fitted from a fresh form, so nothing from the label's fit reaches it;
        // only its pages are copied back.
        FormSettings taskbarStart;
        if (!unnamed) taskbarStart.taskMain.TaskbarName = names.taskbars.Name(taskbarIndex);
        const FormSettings t = FitLines(TextSide::Taskbar, taskbarStart, std::move(taskbarLines),
                                        result.notUnderstood, "taskbar");
        read.taskMain = t.taskMain;
        read.taskButton = t.taskButton;
        read.taskFont = t.taskFont;
        read.taskIcon = t.taskIcon;
        read.taskEvents = t.taskEvents;
    }
    // What the file holds is what an update writes back: a taskbar only when the file has one.
    read.ShowSaveLabel = 1;
    read.ShowSaveTaskbar = hasTaskbar ? 1 : 0;
    // Notes from both fits are put in file order; notes on one line keep the order they were made
    // in, the label's first.
    std::stable_sort(result.notUnderstood.begin(), result.notUnderstood.end(),
                     [](const ImportNote& a, const ImportNote& b) { return a.line < b.line; });
    form = std::move(read);
    result.read = true;
    return result;
}

}  // namespace

ConfigOverview ScanConfigText(std::string_view text) {
    return Scan(TextSource(text)).overview;
}

ConfigOverview ScanConfigFile(const std::string& path) {
    return Scan(FileSource(path)).overview;
}

ImportResult ImportLabel(std::string_view text, std::string_view label, FormSettings& form) {
    return Import(TextSource(text), label, form);
}

ImportResult ImportLabelFromFile(const std::string& path, std::string_view label,
                                 FormSettings& form) {
    return Import(FileSource(path), label, form);
}
