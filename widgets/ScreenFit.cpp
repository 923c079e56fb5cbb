#include "widgets/ScreenFit.h"

#include <QScreen>
#include <QWidget>

QSize FitToScreen(const QWidget* window, QSize wanted) {
    const QScreen* screen = window->screen();
    if (!screen) return wanted;
    // A typical title bar and border; the real frame is only known once the window is shown.
    const QSize frame(16, 40);
    const QSize free = screen->availableGeometry().size() - frame;
    return wanted.boundedTo(free)
        .expandedTo(window->minimumSizeHint())
        .expandedTo(window->minimumSize());
}
