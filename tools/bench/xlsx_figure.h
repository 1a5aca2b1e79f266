#pragma once
// xlsx.rows.10000 and .40000: a workbook of one sheet with that many rows of 8 columns (a date,
// texts, figures and a formula, as the reports write them) built into its bytes, in milliseconds;
// and their ratio, which stays near 4 while the writer's time grows with the rows alone.

#include "figure.h"

QList<FigureLine> measureXlsxRows(const RunPlan &plan);
