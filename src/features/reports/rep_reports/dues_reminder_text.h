#pragma once
// The words of a dues reminder on WhatsApp.

#include "features/reports/reports_api/rep_records.h"

#include <QString>

struct Ctx;

// "*Hotel*", then what is due, then "Your statement: " and the link.
QString statementReminder(const Ctx &ctx, const QString &hotelName, const RepDueRow &party, const QString &url);
// "*Hotel*", then what is due with each unpaid bill and its due: "SB/0012 (₹3,400)".
QString billsReminder(const Ctx &ctx, const QString &hotelName, const RepDueRow &party);
// A reminder goes only to no number (the user picks the chat) or to a ten-digit mobile.
bool remindableMobile(const QString &mobile);

