#pragma once
// startup.first_frame: from starting `tollora` to the first painted frame of its splash, beside
// the same for a minimal Qt Widgets program (a main window with one label), and the ratio of the
// two; offscreen, and on X11 with real windows shown where a display is present.

#include "figure.h"

QList<FigureLine> measureStartup(const RunPlan &plan);
// The same pair on the xcb platform, on the display DISPLAY names; nothing without one.
QList<FigureLine> measureStartupX11(const RunPlan &plan);
