#pragma once
// team.staff.60 and .120: the staff page of a hotel of that many members, with its roles, on a
// desktop window: built, its table and the first member's detail laid out and first painted, per
// run; and .ratio, the larger over the smaller.

#include "figure.h"

QList<FigureLine> measureTeamStaff(const RunPlan &plan);
