/*
 * Display and check share one rounding, so a due of 499.60, shown as 500, is not above itself.
 */
#include "money_box.h"

#include <algorithm>
#include <cmath>

// Halves go away from zero: 2.5 gives 3.
qint64 boxRupees(double exact) { return qint64(std::llround(exact)); }

double boxAmount(qint64 typed, double exact) { return typed == boxRupees(exact) ? exact : double(typed); }

double heldDue(double due) { return std::max(0.0, due); }

bool aboveDue(double amount, double due) { return boxRupees(amount) > boxRupees(heldDue(due)); }
