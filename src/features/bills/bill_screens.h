#pragma once
// What other features use of the bills: the bill records and their providers (bill_state.h),
// and the bill screens: a bill shown in the bills page's drawer or on its own page, "Print or
// send", the bill maker, the dues and advance windows. The money card is still not placed.

#include "bill_state.h"

#include <QString>

#include <functional>
#include <optional>

class ProviderContainer;
struct Booking;
class QWidget;
class Router;

// On desktops the bills page with the bill in its drawer, elsewhere the bill's own page; the
// location is replaced, never pushed.
void showBill(ProviderContainer &container, Router &router, QWidget *context, const QString &id);

// The card "Money today" for the home page; none while it is not offered.
QWidget *moneyTodayCard(ProviderContainer &container);

// The actions that open the bill windows of a booking; none while a window is not offered, and
// then its button is not shown. Each reads the bill it needs first and opens nothing when that fails.
using BillAction = std::function<void()>;

// The bill maker for the booking, starting from the bill `fromBillId` when given.
BillAction billMakerAction(
    ProviderContainer &container, QWidget *context, const QString &bookingId, const std::optional<QString> &fromBillId);
// "Print or send" of a bill; `send` opens it on sending (WhatsApp, PDF).
BillAction printSheetAction(ProviderContainer &container, QWidget *context, const QString &billId, bool send = false);
// The dues panel of one bill.
BillAction duesPayAction(ProviderContainer &container, QWidget *context, const QString &billId);
// The advance panel of a cancelled booking; `how` "back", "keep" or "move". "move" is not
// offered for a booking without a valid ten-digit mobile.
BillAction advanceAction(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &how);
