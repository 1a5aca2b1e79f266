#pragma once
// palette.refilter: the command palette open over an owner's 60 upcoming bookings, 200 bills and
// every place and action; one key is typed (or taken back) in its search box. Microseconds from
// the key to the list shown again.

#include "figure.h"

QList<FigureLine> measurePaletteRefilter(const RunPlan &plan);
