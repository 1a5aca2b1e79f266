#pragma once
// The open hotel's reports for every screen: the service object, the period choice kept for the
// whole run, and one cached answer per report and key. Each report is dropped once no view
// watches it, read again on every rise of the live tick (the last answer kept meanwhile), and
// fails while no hotel is open.
//
//     container.watch(repMoneyProvider(time.span(today)), this, ...);

#include "core/state/notifier.h"
#include "core/state/provider.h"
#include "reports_api.h"

#include <memory>
#include <optional>
#include <tuple>

// None while no hotel is open; made again only when another hotel is opened.
extern const Provider<std::shared_ptr<ReportsApi>> reportsApiProvider;

// The Reports page's period choice: "month" at first, then what the user chose, for the whole
// run, whichever hotel is open.
class RepTimeController : public Notifier<RepTime> {
public:
    void set(RepTime time) { setState(std::move(time)); }

protected:
    RepTime build(Ref &) override { return {}; }
};

extern const NotifierProvider<RepTimeController> repTimeProvider;

struct RepPersonKey {
    QString userId;
    RepSpan span;
    bool all = false;

    bool operator==(const RepPersonKey &) const = default;
    bool operator<(const RepPersonKey &other) const
    {
        return std::tie(userId, span, all) < std::tie(other.userId, other.span, other.all);
    }
};

struct RepOperatorKey {
    QString key;
    RepSpan span;

    bool operator==(const RepOperatorKey &) const = default;
    bool operator<(const RepOperatorKey &other) const { return std::tie(key, span) < std::tie(other.key, other.span); }
};

extern const AsyncFamily<RepWork, RepSpan> repWorkProvider;
extern const AsyncProvider<RepDuesList> repDuesProvider;
extern const AsyncFamily<RepMoneyByPerson, RepSpan> repMoneyProvider;
extern const AsyncFamily<RepPersonPayments, RepPersonKey> repPersonProvider;
extern const AsyncFamily<RepCancelled, RepSpan> repCancelledProvider;
extern const AsyncFamily<RepOperators, RepSpan> repOperatorsProvider;
extern const AsyncFamily<RepOperator, RepOperatorKey> repOperatorProvider;
extern const AsyncFamily<RepRegister, RepSpan> repRegisterProvider;
extern const AsyncFamily<RepSeasons, RepSpan> repSeasonsProvider;
extern const AsyncFamily<RepRooms, RepSpan> repRoomsProvider;
extern const AsyncProvider<RepBooksList> repBooksProvider;
// By financial year; none: the service's present one.
extern const AsyncFamily<RepFilledYear, std::optional<int>> repFilledProvider;
// By the month's first day.
extern const AsyncFamily<RepFilledMonth, QDate> repFilledMonthProvider;
extern const AsyncFamily<RepNight, QDate> repNightProvider;
extern const AsyncFamily<RepDashboard, RepTime> repDashboardProvider;
extern const AsyncProvider<RepSummary> repSummaryProvider;
// By the month's first day; read once while watched, never again on the live tick.
extern const AsyncFamily<RepMonthExcel, QDate> repMonthExcelProvider;

class ProviderContainer;

// Every report reads again, each showing its last answer until the new one: the dashboard and
// the families first, then the coming nights and the dues. The period choice stays.
void refreshReports(ProviderContainer &container);
