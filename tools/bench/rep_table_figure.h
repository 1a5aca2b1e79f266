#pragma once
// reports.table.5000 and .10000: a report table of 14 columns with tags and subs, from its rows
// in hand to built, laid out and its first screenful painted, on a desktop card (1280 wide) and,
// `.phone`, as a phone's blocks (390 wide), in milliseconds; `.scroll`, one step of the page's
// scroll painted; `.language`, a switch to Bengali rebuilt and painted; and the 10,000's ratio
// to the 5,000, which stays near 2 while the work grows with the rows alone.
// reports.body.register.5000: the register's body on a 5,000-stay answer already read, to its
// first screenful painted.

#include "figure.h"

QList<FigureLine> measureRepTable(const RunPlan &plan);
