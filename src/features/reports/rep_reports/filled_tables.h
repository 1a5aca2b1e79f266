#pragma once
// How full the hotel was: a financial year by month, a month by night, a night by room, and
// each room over a period.

#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/reports_api/rep_room_records.h"

#include <functional>

// From two financial years on, `chips` makes the row that chooses among them.
RepTable filledYearTable(const Ctx &ctx, const RepFilledYear &year, const RepGo &go, const RepChipsView &chips = {});
// `onTheBooks` shows the report of the nights already booked.
RepTable filledMonthTable(const Ctx &ctx, const RepFilledMonth &month, const std::function<void()> &onTheBooks, const RepGo &go);
// Opened from "On the books" when `fromBooks`, else from "Rooms filled".
RepTable nightTable(const Ctx &ctx, const RepNight &night, const RepBooking &booking, bool fromBooks, const RepGo &go);
RepTable roomsTable(const Ctx &ctx, const RepRooms &rooms, const QString &periodText);
