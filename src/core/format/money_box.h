#pragma once
// Money boxes prefilled with a figure that has paise (a due, a stored rate) show it rounded to
// whole rupees. Left as shown, the box means the exact figure, and what a box shows always passes
// its own check, so a prefilled due is never "more than the due".

#include <QtGlobal>

// What a box shows for an exact figure: the nearest whole rupee.
qint64 boxRupees(double exact);
// The amount a box stands for: the exact figure while it shows that figure's rounding, else
// what was typed.
double boxAmount(qint64 typed, double exact);
// The due a panel shows and checks: below zero is held at zero.
double heldDue(double due);
// An amount above the due, compared in the whole rupees a box shows.
bool aboveDue(double amount, double due);
