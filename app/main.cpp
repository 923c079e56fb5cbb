#include <cstdio>
#include <cstdlib>

#include "app/CConfigApp.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // Read first: a mistyped option is named as such, not as a missing display.
    const CommandLine line = ParseCommandLine(ProgramArguments(argc, argv));
    if (line.action != CommandAction::Window) return RunCommandLine(line);
#if defined(__unix__) && !defined(__APPLE__)
    // Without a display Qt would abort; say what to do instead.
    const bool display =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    if (!display) {
        std::fprintf(stderr,
                     "corvid-config: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Start it on a desktop, or in a virtual display with:\n"
                     "  xvfb-run -a %s\n"
                     "Without a display: corvid-config --help\n",
                     argv[0]);
        return kExitFailed;
    }
#endif
    CConfigApp app(argc, argv);
    // A window option the platform did not take.
    QStringList rest = app.arguments().mid(1);
    if (!line.form.empty()) {
        rest.removeOne(QString::fromLocal8Bit(line.form));
        rest.removeOne(QStringLiteral("--"));
    }
    if (!rest.isEmpty()) {
        std::fprintf(stderr, "corvid-config: unknown option %s (see corvid-config --help)\n",
                     rest.first().toLocal8Bit().constData());
        return kExitUsage;
    }
    return app.Run(line.form);
}
