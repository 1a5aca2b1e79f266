#pragma once
// What each member of staff did in a period.

#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/reports_api/rep_records.h"

#include <functional>

// Opens the history of one person's steps.
using RepHistory = std::function<void(const RepWorkRow &person)>;

// Without `history` (no right to the history) the rows are inert and carry no note.
RepTable workTable(const Ctx &ctx, const RepWork &work, const QString &periodText, const RepHistory &history);
