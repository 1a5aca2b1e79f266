#pragma once
// The tour operators who brought guests in a period, and one operator's bookings.

#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/reports_api/rep_records.h"

#include <functional>

// An operator opens their bookings through `go` with "who".
RepTable operatorsTable(const Ctx &ctx, const RepOperators &operators, const QString &periodText, const RepGo &go);
RepTable operatorTable(const Ctx &ctx, const RepOperator &op, const QString &periodText, const RepBooking &booking,
    const std::function<void()> &back);
