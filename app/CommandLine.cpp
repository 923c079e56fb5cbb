/*
 * Parses the program's arguments into a CommandLine and runs the actions that need no window:
 * help, version, print, append, update, import, and finishing or discarding an interrupted save.
 * ParseCommandLine reads no file; it classifies the arguments and keeps only the first mistake,
 * which turns the action into Mistake. RunCommandLine then dispatches on the action and leaves the
 * Window case to its caller. Every message goes to standard error through Error, and each function
 * returns 0, kExitFailed or kExitUsage.
 */
#include "app/CommandLine.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "app/FileNames.h"
#include "app/FormFile.h"
#include "document/ConfigFile.h"
#include "document/ConfigImport.h"
#include "document/ConfigUpdate.h"
#include "document/FormSettings.h"
#include "document/LabelDocument.h"
#include "document/SystemFiles.h"
#include "document/TaskbarDocument.h"

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#endif

namespace {
constexpr const char* kHelp =
    "Usage: corvid-config [FORM.corvidform]\n"
    "       corvid-config [--print FORM | --append FORM RCFILE | --update FORM RCFILE]\n"
    "                     [--label-only | --taskbar-only]\n"
    "       corvid-config --import RCFILE [LABEL]\n"
    "       corvid-config --finish-save RCFILE | --discard-save RCFILE\n"
    "\n"
    "Corvid Config Tool: turns forms into setting lines for the Corvid shell modules.\n"
    "Without options it opens its window; given a form file (FORM.corvidform) it opens\n"
    "the window with that form.\n"
    "\n"
    "Options:\n"
    "  --print FORM          Write the texts that the form gives to standard output.\n"
    "  --append FORM RCFILE  Append the texts that the form gives to the configuration file\n"
    "                        RCFILE, keeping everything it holds.\n"
    "  --update FORM RCFILE  Put the texts that the form gives in place of the lines of its\n"
    "                        label and taskbar in RCFILE (appended when it has none);\n"
    "                        every other line stays as it is.\n"
    "  --import RCFILE [LABEL]  Read the label LABEL (the only one when not given) and the\n"
    "                        taskbar of RCFILE into a form, written to standard output;\n"
    "                        the lines it did not understand go to standard error.\n"
    "  --label-only          Write only the label text.\n"
    "  --taskbar-only        Write only the taskbar text.\n"
    "  --finish-save RCFILE  Finish a save into RCFILE that was interrupted: RCFILE gets the\n"
    "                        complete new content that the save left beside it.\n"
    "  --discard-save RCFILE Discard what an interrupted save into RCFILE left beside it.\n"
    "  -h, --help            Show this help.\n"
    "  -v, --version         Show the version.\n"
    "\n"
    "Without --label-only or --taskbar-only the texts are the ones the window saves: the\n"
    "label text when the form's Show/Save Label box is set, the taskbar text when its\n"
    "Show/Save Taskbar box is.\n"
    "\n"
    "An option may also start with one dash (-print), and a value may follow \"=\"\n"
    "(--print=FORM). The window also takes Qt's window options, such as -style NAME.\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  failed: a form that cannot be read or gives no text, a file that cannot be\n"
    "     written, no display\n"
    "  2  arguments the tool does not take; nothing was read or written\n";

// Qt's window options that the window's application takes, and whether each takes a value.
struct QtOption {
    std::string_view name;
    bool value;
};
// ParseCommandLine accepts these and passes over them so the window's application can read them.
// An entry with value true also takes the next argument unless it is written with "=". Any of them
// beside --print, --append, --update, --import or the save options is a mistake.
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"style", true},           {"stylesheet", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"display", true},         {"session", true},
    {"reverse", false},        {"widgetcount", false},
};

// Every message gets the program's prefix and a line end, so callers pass only the text.
void Error(const std::string& text) {
    std::fprintf(stderr, "corvid-config: %s\n", text.c_str());
}

// Reads the form; on failure says why on standard error. Warnings go there too.
bool LoadForm(const std::string& path, FormSettings& form) {
    // Warnings are reported even when the read succeeds; the form is used only when read.read is
    // true.
    const FormRead read = ReadFormFile(path, form);
    for (const std::string& warning : read.warnings) Error(path + ": warning: " + warning);
    if (!read.read) Error(path + ": " + read.problem);
    return read.read;
}

bool Write(std::FILE* to, std::string_view text) {
    // True only when every byte was written and the flush succeeded, so a closed or full standard
    // output counts as a failure.
    return std::fwrite(text.data(), 1, text.size(), to) == text.size() && std::fflush(to) == 0;
}

// Reads a label and the taskbar of rcfile into a form on standard output; what was not understood
// goes to standard error.
int ImportToForm(const std::string& rcfile, std::string label) {
    if (label.empty()) {
        const ConfigOverview overview = ScanConfigFile(rcfile);
        if (!overview.read) {
            Error(rcfile + ": " + overview.problem);
            return kExitFailed;
        }
        if (overview.labels.size() != 1) {
            std::string names;
            for (const FoundName& found : overview.labels)
                names += (names.empty() ? "" : ", ") + found.name + " (line " +
                         std::to_string(found.line) + ")";
            Error(rcfile + (overview.labels.empty()
                                ? std::string(": the file holds no label")
                                : ": the file holds several labels: " + names +
                                      "; name the one to read after the file"));
            return kExitFailed;
        }
        label = overview.labels.front().name;
    }
    FormSettings form;
    const ImportResult read = ImportLabelFromFile(rcfile, label, form);
    if (!read.read) {
        Error(rcfile + ": " + read.problem);
        return kExitFailed;
    }
    // Lines that were not understood are reported as file:line: why: text. The form is still
    // written, and the exit status stays 0.
    for (const ImportNote& note : read.notUnderstood)
        Error(rcfile + ":" + std::to_string(note.line) + ": " + note.why + ": " + note.text);
    const QByteArray bytes = FormBytes(form);
    if (!Write(stdout, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        Error("cannot write to standard output");
        return kExitFailed;
    }
    return 0;
}

// Finishes or discards what an interrupted save into rcfile left beside it.
int SettleInterruptedSave(const std::string& rcfile, bool finish) {
    // Only the first copy is settled per run; a second one is named afterwards so the user can run
    // the command again for it.
    const std::vector<InterruptedSave> copies = FindInterruptedSaves(rcfile);
    if (copies.empty()) {
        Error(rcfile + ": no interrupted save left a copy beside this file");
        return kExitFailed;
    }
    const std::string& copy = copies.front().copy;
    const ConfigFileSave done =
        finish ? FinishInterruptedSave(rcfile, copy) : DiscardInterruptedSave(rcfile, copy);
    if (!done.saved) {
        Error(rcfile + ": the interrupted save could not be " +
              (finish ? "finished: " : "discarded: ") + done.reason +
              (done.untouched ? "; the file was left as it was" : ""));
        return kExitFailed;
    }
    if (copies.size() > 1)
        Error(rcfile + ": another interrupted save left " + copies[1].copy +
              "; run the same command again for it");
    return 0;
}
}  // namespace

// Compares the argument's last characters, lowered, with the lower-case extension, so upper or
// mixed case matches. An argument no longer than the extension is refused.
bool IsFormFileName(const std::string& argument) {
    constexpr std::string_view kExtension = ".corvidform";
    if (argument.size() <= kExtension.size()) return false;
    const std::string_view end =
        std::string_view(argument).substr(argument.size() - kExtension.size());
    return std::equal(end.begin(), end.end(), kExtension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// On Windows, argv follows the active code page. The arguments are therefore read again from the
// wide command line and turned into UTF-8 through QString. If that call fails, or on other
// platforms, argv is used as given.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
#ifdef _WIN32
    std::vector<std::string> arguments;
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
        ::LocalFree(wide);
        return arguments;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}

// Argument 0 is skipped. An argument that does not start with "-", a lone "-", and everything
// after "--" count as files. Options take one or two dashes and an optional "=value". Only the
// first mistake is kept, because the mistake lambda ignores later ones.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool help = false, version = false, print = false, append = false, update = false,
         import = false, finish = false, discard = false;
    std::string windowOption;  // the first of Qt's
    std::vector<std::string> files;
    const auto mistake = [&line](std::string text) {
        if (line.mistake.empty()) line.mistake = std::move(text);
    };
    bool optionsEnd = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnd || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnd = true;
            continue;
        }
        std::string_view name = argument;
        // "-print" and "--print" both give "print"; "---print" gives "-print", which no branch
        // takes and so is unknown.
        name.remove_prefix(argument[1] == '-' ? 2 : 1);
        std::string_view given;  // a value after "="
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos) {
            given = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // An option's value: after "=" or the next argument.
        const auto value = [&](bool& seen, std::string& into, const char* what) {
            const std::string spelled = "--" + std::string(name);
            if (seen) mistake(spelled + " is given twice");
            seen = true;
            if (equals != std::string_view::npos)
                into = given;
            else if (i + 1 < arguments.size())
                into = arguments[++i];
            else
                mistake(spelled + " needs " + what);
        };
        // --print, --append and --update all store into line.form, each with its own seen flag, so
        // giving two of them is caught later as more than one action.
        const auto form = [&](bool& seen) { value(seen, line.form, "a form file"); };
        const auto rcfile = [&](bool& seen) {
            value(seen, line.rcfile, "a configuration file");
        };
        const auto flag = [&](bool& seen) {
            if (equals != std::string_view::npos)
                mistake("--" + std::string(name) + " takes no value");
            seen = true;
        };
        if (name == "print") {
            form(print);
        } else if (name == "append") {
            form(append);
        } else if (name == "update") {
            form(update);
        } else if (name == "import") {
            rcfile(import);
        } else if (name == "finish-save") {
            rcfile(finish);
        } else if (name == "discard-save") {
            rcfile(discard);
        } else if (name == "label-only") {
            flag(line.labelOnly);
        } else if (name == "taskbar-only") {
            flag(line.taskbarOnly);
        } else if (name == "h" || name == "?" || name == "help" || name == "help-all") {
            flag(help);
        } else if (name == "v" || name == "version") {
            flag(version);
        } else if (const auto qt =
                       std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                    [name](const QtOption& o) { return o.name == name; });
                   qt != std::end(kQtOptions)) {
            // Only the first window option is kept, as spelled and without its value, for the
            // message that rejects it beside a tool action. A value-taking option without "="
            // skips the next argument, so in "-style NAME" the NAME is not read as a file.
            if (windowOption.empty()) windowOption = argument.substr(0, argument.find('='));
            if (qt->value && equals == std::string_view::npos) ++i;
        } else {
            // The message shows the option without any "=value" part.
            mistake("unknown option " + argument.substr(0, argument.find('=')));
        }
    }

    // Help and version win over any mistake or other option, and help wins over version.
    if (help || version) {
        line.action = help ? CommandAction::Help : CommandAction::Version;
        return line;
    }
    // Import takes its file from the option itself; the only free argument allowed is the label
    // name.
    if (line.mistake.empty() && import) {
        if (print || append || update || finish || discard)
            mistake("--import goes alone, with the configuration file and a label");
        else if (line.labelOnly || line.taskbarOnly || !windowOption.empty() || files.size() > 1)
            mistake("--import takes the configuration file and at most one label name");
        if (line.mistake.empty()) {
            line.action = CommandAction::Import;
            if (!files.empty()) line.label = files.front();
            return line;
        }
    }
    // --finish-save and --discard-save take only their file; giving both is a mistake.
    if (line.mistake.empty() && (finish || discard)) {
        const char* spelled = finish ? "--finish-save" : "--discard-save";
        if (print || append || update || (finish && discard))
            mistake(std::string(spelled) + " goes alone, with the configuration file");
        else if (line.labelOnly || line.taskbarOnly || !windowOption.empty() || !files.empty())
            mistake(std::string(spelled) + " takes only the configuration file");
        if (line.mistake.empty()) {
            line.action = finish ? CommandAction::FinishSave : CommandAction::DiscardSave;
            return line;
        }
    }
    if (line.mistake.empty()) {
        // With no action, one free argument with the form extension is the form for the window.
        // Any other free argument is a mistake: the message names the second argument when the
        // first has the form extension, and the first otherwise.
        const int actions = int(print) + int(append) + int(update);
        if (actions > 1) {
            mistake("use either --print FORM, --append FORM RCFILE or --update FORM RCFILE");
        } else if (actions == 0) {
            if (line.labelOnly || line.taskbarOnly)
                mistake(std::string(line.labelOnly ? "--label-only" : "--taskbar-only") +
                        " goes with --print, --append or --update");
            else if (files.size() == 1 && IsFormFileName(files.front()))
                line.form = files.front();  // opened in the window
            else if (!files.empty())  // the first that is not the one form the window opens
                mistake("unexpected argument " +
                        files[files.size() > 1 && IsFormFileName(files.front()) ? 1 : 0]);
        } else if (line.labelOnly && line.taskbarOnly) {
            mistake(
                "--label-only and --taskbar-only exclude each other; without either the form's "
                "Show/Save boxes choose the texts");
        } else if (!windowOption.empty()) {
            mistake(windowOption + " is an option of the window; it means nothing with " +
                    (print ? "--print" : append ? "--append" : "--update"));
        } else if (print && !files.empty()) {
            mistake("--print takes only the form file");
        } else if ((append || update) && files.size() != 1) {
            mistake(std::string(append ? "--append" : "--update") +
                    " takes the form file and one configuration file");
        }
    }
    // When no action option is set and there is no mistake, line.action is not assigned here.
    if (!line.mistake.empty())
        line.action = CommandAction::Mistake;
    else if (print || append || update)
        line.action = print    ? CommandAction::Print
                      : append ? CommandAction::Append
                               : CommandAction::Update;
    // For --append and --update, the one free argument is the configuration file.
    if ((append || update) && files.size() == 1) line.rcfile = files.front();
    return line;
}

// Settles the actions that need no form first. Print, Append and Update fall through to read the
// form and assemble its text.
int RunCommandLine(const CommandLine& line) {
    switch (line.action) {
        case CommandAction::Window:
            return kExitUsage;
        case CommandAction::Help:
            return Write(stdout, kHelp) ? 0 : kExitFailed;
        case CommandAction::Version:
            return Write(stdout, std::string("corvid-config ") + CORVID_VERSION + "\n")
                       ? 0
                       : kExitFailed;
        case CommandAction::Mistake:
            Error(line.mistake + " (see corvid-config --help)");
            return kExitUsage;
        case CommandAction::FinishSave:
        case CommandAction::DiscardSave:
            return SettleInterruptedSave(line.rcfile, line.action == CommandAction::FinishSave);
        case CommandAction::Import:
            return ImportToForm(line.rcfile, line.label);
        case CommandAction::Print:
        case CommandAction::Append:
        case CommandAction::Update:
            break;
    }

    FormSettings form;
    if (!LoadForm(line.form, form)) return kExitFailed;
    // Either flag overrides both Show/Save boxes: --taskbar-only sets the label box to 0 and the
    // taskbar box to 1.
    if (line.labelOnly || line.taskbarOnly) {
        form.ShowSaveLabel = line.labelOnly ? 1 : 0;
        form.ShowSaveTaskbar = line.taskbarOnly ? 1 : 0;
    }
    // Each box counts as set only when it equals 1; any other value counts as clear.
    if (form.ShowSaveLabel != 1 && form.ShowSaveTaskbar != 1) {
        Error(line.form +
              ": nothing to write: the form has Show/Save Label and Show/Save Taskbar clear; "
              "--label-only or --taskbar-only writes one of its texts");
        return kExitFailed;
    }
    std::string block;
    // The label text comes first and the taskbar text after it, in one block.
    if (form.ShowSaveLabel == 1) block = AssembleLabelText(form);
    if (form.ShowSaveTaskbar == 1) block += AssembleTaskbarText(form);

    if (line.action == CommandAction::Print) {
        if (!Write(stdout, block)) {
            Error("cannot write to standard output");
            return kExitFailed;
        }
        return 0;
    }
    // The name as given: blanks and "~" are the shell's business here.
    const std::string& target = line.rcfile;
    if (target.empty()) {
        Error("the configuration file name is empty");
        return kExitUsage;
    }
    ConfigFileSave save;
    if (line.action == CommandAction::Update) {
        // Only the sides being written pass their names; a side the form does not write passes an
        // empty name.
        const UpdatePlan plan =
            PlanUpdate(target, form.ShowSaveLabel == 1 ? form.labelMain.LabelName : "",
                       form.ShowSaveTaskbar == 1 ? form.taskMain.TaskbarName : "", block);
        if (!plan.read) {
            Error(target + ": settings could not be updated: " + plan.problem +
                  "; the file was left as it was");
            return kExitFailed;
        }
        // When the plan shows the file already matches, nothing is written, a note goes to
        // standard output, and the exit status is 0.
        if (HoldsAlready(plan, form)) {
            // Said, not an error: the file is as the form would make it.
            if (!Write(stdout, target + ": Nothing to update: the file already holds these "
                                        "settings.\n")) {
                Error("cannot write to standard output");
                return kExitFailed;
            }
            return 0;
        }
        save = CarryOutUpdate(target, plan);
    } else {
        save = AppendToConfigFile(target, block);
    }
    if (!save.saved) {
        std::string text = target + ": settings could not be saved: " + save.reason;
        // interrupted means the save left a copy beside the file, so the message points to the two
        // commands that settle it.
        if (save.interrupted)
            text += "; finish that save with --finish-save, or discard its copy with "
                    "--discard-save; the file was left as it was";
        else if (save.untouched)
            text += "; the file was left as it was";
        Error(text);
        return kExitFailed;
    }
    return 0;
}
