#pragma once
// What other features use of the bills. Until the bills land these are their smallest stand-ins:
// every bills list is ready and empty, showing a bill goes to its page without selecting it in
// the desktop's side drawer, today's money is ready with nothing due, the money card is not
// placed, and no bill window is offered.

#include "bill_answers.h"
#include "core/state/provider.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

class ProviderContainer;
struct Booking;
class QWidget;
class Router;

// Which bills: a filter ("all", "dues" …) and a search text.
struct BillListQuery {
    QString filter;
    QString q;

    bool operator==(const BillListQuery &) const = default;
    bool operator<(const BillListQuery &other) const { return std::tie(filter, q) < std::tie(other.filter, other.q); }
};

extern const AsyncFamily<BillList, BillListQuery> billListProvider;

// On desktops the bills page, elsewhere the bill's own page.
void showBill(ProviderContainer &container, Router &router, QWidget *context, const QString &id);

// Re-read on the live tick while watched.
extern const AsyncProvider<MoneyToday> moneyTodayProvider;

// The card "Money today" for the home page; none while it is not offered.
QWidget *moneyTodayCard(ProviderContainer &container);

// The actions that open the bill windows of a booking; none while a window is not offered, and
// then its button is not shown. Each reads the bill it needs first and opens nothing when that fails.
using BillAction = std::function<void()>;

// The bill maker for the booking, starting from the bill `fromBillId` when given.
BillAction billMakerAction(
    ProviderContainer &container, QWidget *context, const QString &bookingId, const std::optional<QString> &fromBillId);
// "Print or send" of a bill.
BillAction printSheetAction(ProviderContainer &container, QWidget *context, const QString &billId);
// The dues panel of one bill.
BillAction duesPayAction(ProviderContainer &container, QWidget *context, const QString &billId);
// The advance panel of a cancelled booking; `how` "back", "keep" or "move".
BillAction advanceAction(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &how);
