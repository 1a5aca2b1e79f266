#pragma once
// The history screen with ten pages shown: an eleventh appended, a live reset to the newest page,
// and the wording of 400 records in both languages.

#include "figure.h"

QList<FigureLine> measureActivityHistory(const RunPlan &plan);
