#pragma once
// The coming nights already on the books, and the period cut into the hotel's seasons.

#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/reports_api/rep_room_records.h"

// A night opens its rooms through `go` with "d".
RepTable booksTable(const Ctx &ctx, const RepBooksList &books, const RepGo &go);
RepTable seasonsTable(const Ctx &ctx, const RepSeasons &seasons, const QString &periodText);
