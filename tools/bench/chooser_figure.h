#pragma once
// hotels.choose.300: an administrator's sign-in answer with 300 hotels to the hotel chooser's first
// frame on a desktop window: the screen built, its cards laid out, risen in place (motion reduced,
// so every card lands at once) and painted, per run.

#include "figure.h"

QList<FigureLine> measureChooser(const RunPlan &plan);
