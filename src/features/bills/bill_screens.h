#pragma once
// What other features use of the bills: the bill records and their providers (bill_state.h),
// and the bill screens: a bill shown in the bills page's drawer or on its own page, the drawer,
// the money card, "Print or send", the bill maker, the dues, bill pick and advance windows.

#include "bill_state.h"
#include "settings/bill_settings_tab.h"

#include <QString>

#include <functional>
#include <optional>

class ProviderContainer;
struct Booking;
class QWidget;
class Router;
struct Ctx;

// On desktops the bills page with the bill in its drawer, elsewhere the bill's own page; the
// location is replaced, never pushed.
void showBill(ProviderContainer &container, Router &router, QWidget *context, const QString &id);

// The side drawer of the bills page on desktops, showing one bill.
QWidget *billDrawer(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent);

// The card "Money today" for the home page.
QWidget *moneyTodayCard(ProviderContainer &container, Router &router, const Ctx &ctx);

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
// The dues panel of a guest's whole group of unpaid bills.
BillAction duesPayAction(ProviderContainer &container, QWidget *context, const DueGroup &group);
// The pick of a checked-in booking to bill, which then opens the bill maker.
BillAction billPickAction(ProviderContainer &container, QWidget *context);
// The advance panel of a cancelled booking; `how` "back", "keep" or "move". "move" is not
// offered for a booking without a valid ten-digit mobile.
BillAction advanceAction(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &how);
