#pragma once
// The dashboard as a printed table: the period's figures beside those of the period before.

#include "features/reports/rep_table/rep_table.h"
#include "features/reports/reports_api/rep_dashboard.h"

struct Ctx;

RepTable dashboardTable(const Ctx &ctx, const RepDashboard &dashboard);
