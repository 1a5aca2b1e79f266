#pragma once
// Who owes money on bills as of now: one row per party with its dues by the bills' age, and one
// party's unpaid bills. Both read the one dues answer; a party's reminder button is made by the
// body, so the table stays a value.

#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/reports_api/rep_records.h"

#include <functional>

// The reminder button of a party: compact in its row, full under its own table.
using RepRemindView = std::function<RepView(const RepDueRow &party, bool compact)>;
// Opens a bill by its id.
using RepBill = std::function<void(const QString &billId)>;

// A row opens the party's bills through `go` with "who".
RepTable duesTable(const Ctx &ctx, const RepDuesList &list, const RepGo &go, const RepRemindView &remind);
// The bills of the party whose key is `who`; a party no longer in the answer shows no rows and
// no reminder.
RepTable duePartyTable(const Ctx &ctx, const RepDuesList &list, const QString &who, const RepBill &bill,
    const RepRemindView &remind, const std::function<void()> &back);
