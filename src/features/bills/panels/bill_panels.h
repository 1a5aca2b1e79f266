#pragma once
// The bill windows that move money or look back, each a desk panel that completes when it
// closes. Their openers check no permission: the screens that offer them do. A plain header: it
// carries QCoro tasks.
//
//     co_await openDuesPay(container, this, std::nullopt, bill);

#include "features/bills/bill.h"
#include "features/bills/bill_answers.h"
#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
class QWidget;

// Money from a guest against their unpaid bills: the whole group ticked, or `only` that bill.
QCoro::Task<> openDuesPay(
    ProviderContainer &container, QWidget *context, std::optional<DueGroup> group, std::optional<Bill> only = std::nullopt);
QCoro::Task<> openCancelBill(ProviderContainer &container, QWidget *context, Bill bill);
QCoro::Task<> openGiveBack(ProviderContainer &container, QWidget *context, Bill bill);
// The advance of a cancelled booking; `how` "back", "keep" or "move".
QCoro::Task<> openAdvance(ProviderContainer &container, QWidget *context, Booking booking, QString how = QStringLiteral("back"));
QCoro::Task<> openOldCopy(ProviderContainer &container, QWidget *context, Bill bill, BillEdit edit);
// The bookings to bill; a pick closes it and then opens the bill maker, which is not awaited.
QCoro::Task<> openBillPick(ProviderContainer &container, QWidget *context);
