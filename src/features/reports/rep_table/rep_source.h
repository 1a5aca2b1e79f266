#pragma once
// A report table's way to the print-or-send sheet.

#include "features/report_engine/report_source.h"
#include "rep_table.h"

#include <functional>
#include <memory>

struct Ctx;

using RepTableBuilder = std::function<RepTable(const Ctx &)>;

// The sheet's source of a table builder: each print builds the table again in the print's
// language; seven columns or more start lying. `log` records the prints and files.
ReportSource repSource(RepTableBuilder builder, std::shared_ptr<ReportLog> log, const Ctx &ctx);
