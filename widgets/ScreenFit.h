#pragma once

#include <QSize>

class QWidget;

// The size a window opens with: the size it asks for, but never larger than the free area of the
// screen it opens on (without panels, and leaving room for the title bar and borders the window
// manager adds), and never smaller than the window's own minimum.
QSize FitToScreen(const QWidget* window, QSize wanted);
