#pragma once
// The controls that steer the reports page: the period pills, the group tabs, the report pills of
// a group and the list of a group's reports. Every one acts by moving to a location or by
// choosing a period; none holds the open group or kind. Each is worded in the language of the
// context it is given: the page builds them again when the language changes.

#include "core/routing/location.h"
#include "features/reports/rep_group.h"
#include "features/reports/rep_kind.h"
#include "features/reports/reports_api/rep_time.h"

#include <QDate>
#include <QWidget>

#include <functional>

struct Ctx;
struct RangePickAsk;

using RepGo = std::function<void(const Location &)>;

// Where a group tab leads: "/app/reports" for the dashboard; on a phone the group's list, else
// the group's first report.
Location groupLocation(const Ctx &ctx, RepGroup group);
// The range picker's ask for the period `time` on `today`: from 1 April two years back to today.
RangePickAsk pickAsk(const RepTime &time, const QDate &today);

class TimePills final : public QWidget {
    Q_OBJECT
public:
    // `choose` sets the period; `onBand` draws band pills rather than chips.
    TimePills(const Ctx &ctx, RepTime time, QDate today, bool onBand, std::function<void(RepTime)> choose, QWidget *parent = nullptr);

private:
    void pick();

    RepTime time;
    QDate today;
    std::function<void(RepTime)> choose;
};

class GroupTabs final : public QWidget {
    Q_OBJECT
public:
    GroupTabs(const Ctx &ctx, RepGroup current, bool compact, RepGo go, QWidget *parent = nullptr);
};

class ReportPills final : public QWidget {
    Q_OBJECT
public:
    ReportPills(const Ctx &ctx, RepGroup group, std::optional<RepKind> open, RepGo go, QWidget *parent = nullptr);
};

class GroupList final : public QWidget {
    Q_OBJECT
public:
    GroupList(const Ctx &ctx, RepGroup group, RepGo go, QWidget *parent = nullptr);
};
