#pragma once
// accounts.forms.daybook.10000 and .40000: the printed day book of that many vouchers built in
// English, in milliseconds; accounts.forms.statement.10000 and .40000: a guest's statement of that
// many lines; accounts.forms.gst.2000 and .8000: a GST month of that many B2B bills built and
// written as its workbook. Each with the ratio of the larger to the smaller, near 4.

#include "figure.h"

QList<FigureLine> measureAccountForms(const RunPlan &plan);
