#include <cstdio>
#include <cstdlib>

#include "app/CConfigApp.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // --help, --version, --print and --append answer on the terminal and need no display.
    if (WantsCommandLine(argc, argv)) return RunCommandLine(argc, argv);
#if defined(__unix__) && !defined(__APPLE__)
    // Without a display Qt would abort; say what to do instead.
    const bool display =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    if (!display) {
        std::fprintf(stderr,
                     "corvid-config: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Start it on a desktop, or in a virtual display with:\n"
                     "  xvfb-run -a %s\n"
                     "Without a display: %s --help\n",
                     argv[0], argv[0]);
        return 2;
    }
#endif
    CConfigApp app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...); anything left is a mistake.
    const QStringList rest = app.arguments().mid(1);
    if (!rest.isEmpty()) {
        std::fprintf(stderr, "corvid-config: unknown argument %s (see --help)\n",
                     rest.first().toLocal8Bit().constData());
        return 2;
    }
    return app.Run();
}
