#include <cstdio>
#include <cstdlib>

#include "app/CConfigApp.h"

int main(int argc, char** argv) {
#if defined(__unix__) && !defined(__APPLE__)
    // Without a display Qt would abort; say what to do instead.
    const bool display =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    if (!display) {
        std::fprintf(stderr,
                     "corvid-config: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Start it on a desktop, or in a virtual display with:\n"
                     "  xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
#endif
    CConfigApp app(argc, argv);
    return app.Run();
}
