#pragma once
// What the hotel's guests still owe on their bills today: each party (known by its mobile, else
// its name) with its due bills, oldest first, and the sums by age (0–7, 8–30, 31–60 and 61 days
// or more since the bill was made). Summed in whole paise.

#include "demo_reports.h"

#include <QJsonObject>

namespace demo_dues {

QJsonObject dues(const DemoReportFacts &facts);
// The sum of every party's total.
double owed(const QJsonObject &dues);

} // namespace demo_dues
