#pragma once
// The bookings cancelled in a period with what became of their advances, and the guest register
// of the stays that began in it. A row of either opens its booking.

#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/reports_api/rep_records.h"

RepTable cancelledTable(const Ctx &ctx, const RepCancelled &cancelled, const QString &periodText, const RepBooking &booking);
RepTable registerTable(const Ctx &ctx, const RepRegister &reg, const QString &periodText, const RepBooking &booking);
