#pragma once
// reports.read.5000 and .20000: a guest register answer of that many stays, decoded from the
// service's text as the service client hands it over, read into its records, in milliseconds;
// and their ratio, which stays near 4 while the reading grows with the rows alone.

#include "figure.h"

QList<FigureLine> measureReportsRead(const RunPlan &plan);
