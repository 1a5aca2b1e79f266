#pragma once
// Who took how much money in a period, and each payment one person took.

#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/reports_api/rep_records.h"

#include <functional>

// One row per person, one column per payment mode; a person with a user id opens their list.
RepTable moneyTable(const Ctx &ctx, const RepMoneyByPerson &money, const QString &periodText, const RepGo &go);
// Every payment one person took; `showAll` asks for the payments the service left out.
RepTable personTable(const Ctx &ctx, const RepPersonPayments &person, const QString &periodText,
    const std::function<void()> &showAll, const RepBooking &booking, const std::function<void()> &back);
