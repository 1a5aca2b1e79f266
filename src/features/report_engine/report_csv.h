#pragma once
// A report as a CSV file any software opens: UTF-8 with a byte-order mark, a line feed after each
// line, the title, the subtitle and the column titles first, then a line per row.

#include "report_doc.h"

#include <QByteArray>

// A text field that a spreadsheet would run as a formula ("=", "+", "-", "@", a tab or a carriage
// return first) is written with an apostrophe before it; dates and numbers are written as they are.
QByteArray reportCsv(const ReportDoc &doc);
