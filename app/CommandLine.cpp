#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/FormFile.h"
#include "document/ConfigFile.h"
#include "document/FormSettings.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

namespace {
bool IsOption(const char* arg, const char* name) {
    const std::size_t length = std::strlen(name);
    return std::strncmp(arg, name, length) == 0 && (arg[length] == '\0' || arg[length] == '=');
}

void Error(const QString& text) {
    std::fprintf(stderr, "corvid-config: %s\n", text.toLocal8Bit().constData());
}

// Reads the form; on failure says why on standard error. Warnings go there too.
bool LoadForm(const QString& path, FormSettings& form) {
    const FormRead read = ReadFormFile(path, form);
    for (const std::string& warning : read.warnings)
        Error(path + ": warning: " + QString::fromStdString(warning));
    if (!read.read) Error(path + ": " + QString::fromStdString(read.problem));
    return read.read;
}
}  // namespace

bool WantsCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* name : {"-h", "-?", "--help", "--help-all", "-v", "--version", "--print",
                                 "--append", "-print", "-append"})
            if (IsOption(argv[i], name)) return true;
    return false;
}

int RunCommandLine(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("corvid-config");
    QCoreApplication::setApplicationVersion(CORVID_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Corvid Config Tool: turns forms into setting lines for the Corvid shell modules.\n"
        "Without options it opens its window.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption print(
        "print", "Write the label and taskbar texts that the form gives to standard output.",
        "form");
    const QCommandLineOption append("append",
                                    "Append the texts that the form gives to the configuration "
                                    "file rcfile, keeping everything it holds.",
                                    "form");
    parser.addOption(print);
    parser.addOption(append);
    parser.addPositionalArgument("rcfile", "With --append: the configuration file.", "[rcfile]");
    parser.process(app);  // --help, --version and unknown options end here

    const QStringList rest = parser.positionalArguments();
    const bool printing = parser.isSet(print);
    const bool appending = parser.isSet(append);
    if (printing == appending) {
        Error("use either --print FORM or --append FORM RCFILE (see --help)");
        return 2;
    }
    if (printing ? !rest.isEmpty() : rest.size() != 1) {
        Error(printing ? "--print takes only the form file (see --help)"
                       : "--append takes the form file and one configuration file (see --help)");
        return 2;
    }

    const QString formPath = parser.value(printing ? print : append);
    FormSettings form;
    if (!LoadForm(formPath, form)) return 1;
    const std::string block = AssembleLabelText(form) + AssembleTaskbarText(form);

    if (printing) {
        if (std::fwrite(block.data(), 1, block.size(), stdout) != block.size() ||
            std::fflush(stdout) != 0) {
            Error("cannot write to standard output");
            return 1;
        }
        return 0;
    }
    const std::string target =
        AbsoluteSavePath(rest.first().toStdString(), QDir::homePath().toStdString(),
                         QDir::currentPath().toStdString());
    if (target.empty()) {
        Error("the configuration file name is empty");
        return 2;
    }
    const ConfigFileSave save = AppendToConfigFile(target, block);
    if (!save.saved) {
        Error(QString::fromStdString(target) + ": settings could not be saved: " +
              QString::fromStdString(save.reason) + "; the file was left as it was");
        return 1;
    }
    return 0;
}
