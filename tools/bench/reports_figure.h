#pragma once
// reports.read.5000 and .20000: a guest register answer of that many stays, decoded from the
// service's text as the service client hands it over, read into its records, in milliseconds;
// and their ratio, which stays near 4 while the reading grows with the rows alone.

#include "figure.h"

QList<FigureLine> measureReportsRead(const RunPlan &plan);

// reports.tables.person.5000 and .20000: one person's payments built into the person table and
// its printed document, in milliseconds; `.pages`, that document laid out as A4 pages; and the
// ratios, which stay near 4 while the work grows with the payments alone.
QList<FigureLine> measurePersonTable(const RunPlan &plan);

// reports.tables.register.5000 and .20000: a guest register of that many stays built into its
// table, its printed document made and laid out as lying A4 pages, in milliseconds; and their
// ratio, which stays near 4 while the work grows with the stays alone.
QList<FigureLine> measureRegisterTable(const RunPlan &plan);
