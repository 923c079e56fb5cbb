#pragma once

#include <string>
#include <vector>

// Exit statuses of the command line: 0 when done.
inline constexpr int kExitFailed = 1;  // a form not read, a file not written, no display
inline constexpr int kExitUsage = 2;   // arguments the tool does not take; nothing was touched

// What the arguments ask for.
enum class CommandAction {
    Window,
    Help,
    Version,
    Print,
    Append,
    Update,
    Import,
    FinishSave,
    DiscardSave,
    Mistake
};

struct CommandLine {
    CommandAction action = CommandAction::Window;
    std::string form;    // --print, --append and --update; with Window, the form to open
    std::string rcfile;  // --append, --update, --import, --finish-save, --discard-save
    std::string label;   // --import: the label to read; empty when the file holds only one
    // Which texts: one of them, or with neither the ones the form's Show/Save boxes choose.
    bool labelOnly = false;
    bool taskbarOnly = false;
    // With Mistake: what is wrong, e.g. "unknown option --bogus".
    std::string mistake;
};

// Whether a bare argument names a form file (by its extension, as the desktop knows the type):
// the window opens with it.
bool IsFormFileName(const std::string& argument);

// The program's arguments, the program first, as bytes the file calls take: argv itself on POSIX,
// UTF-8 of the command line on Windows (whose argv holds the ANSI code page's bytes).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Reads the arguments without a Qt application or a display, so that a mistake is named before
// anything else happens. Options may start with one dash or two, a value may follow "=", and Qt's
// window options (-style, -platform, ...) are left to the window.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Answers everything but Window on the terminal, without a display: the texts go to standard
// output or into the configuration file, errors to standard error. Returns the exit status.
int RunCommandLine(const CommandLine& line);
