#pragma once
// The printed statement a dues reminder links to: each line of the party's ledger with its
// debit, credit and running balance between the opening and the closing. It stands in for the
// account books' own statement form until that is at hand.

#include "features/accounts/accounts_screens.h"
#include "features/report_engine/report_doc.h"

struct Ctx;

ReportDoc reminderStatementDoc(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger, const AccStatement &statement);
