#pragma once
// The books' printed forms over sample data, for the gallery and the benchmark: a guest's
// statement with joined lines and dues, a day book with a cancelled receipt, a trial balance with
// an opening difference and a GST month, each as long as asked.

#include "features/report_engine/report_source.h"

// A guest's statement of `lines` lines, every third from a joined ledger, with a bill still due.
ReportSource sampleStatementForm(int lines);
// A day book of `vouchers` entries of every kind, the second a cancelled receipt.
ReportSource sampleDayBookForm(int vouchers);
// The books' trial balance with ₹2,500 left in the opening balances.
ReportSource sampleTrialForm();
// A GST month of `bills` B2B bills.
ReportSource sampleGstForm(int bills);
