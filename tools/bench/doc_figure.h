#pragma once
// doc.pdf.a5: a one-page A5 bill laid out offscreen, painted at 2.6 pixels a logical pixel, encoded
// as PNG and written as a PDF, in milliseconds. doc.pdf.pages: one A4 page and ten, each laid out,
// painted and encoded, then written as one PDF; and how many times one page the ten take.
// bill.pdf.a5: a sample bill worded from its record, paged, painted and written as an A5 PDF: a
// one-page bill, a three-page one of 40 rows, and how many times the one page the three take.

#include "figure.h"

#include <functional>

// How long `work` takes.
double millisecondsOf(const std::function<void()> &work);

QList<FigureLine> measureDocPdfA5(const RunPlan &plan);
QList<FigureLine> measureDocPdfPages(const RunPlan &plan);
QList<FigureLine> measureBillPdfA5(const RunPlan &plan);
