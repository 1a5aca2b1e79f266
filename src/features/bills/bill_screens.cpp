/*
 * Decides where a bill is shown and builds the actions that open the bill windows. The makers
 * return closures that hold the container by reference, a guarded pointer to the widget and copies
 * of the ids or records. Running one starts its work and does not wait for the end. Actions given
 * a bill's id go through freshBill, so their window gets a newly read bill and not the cached one.
 * The container must outlive the closures and the reads they start.
 */
#include "bill_screens.h"

#include "bill_print_sheet.h"
#include "detail/bill_drawer.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/state/provider_container.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking.h"
#include "core/whatsapp/mobile_number.h"
#include "maker/bill_maker.h"
#include "panels/bill_panels.h"
#include "core/routing/router.h"
#include "core/theme/ctx.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The bill read afresh; a failed read says why and gives nothing.
QCoro::Task<std::optional<Bill>> freshBill(ProviderContainer &container, QPointer<QWidget> context, QString billId)
{
    // The service is null while no hotel is open. This local copy of the shared pointer keeps the
    // service alive across the wait, even if another hotel is opened meanwhile.
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api || !context)
        co_return std::nullopt;
    try {
        auto reading = api->get(billId);
        co_return co_await reading;
    } catch (const std::exception &error) {
        // The widget may have been destroyed during the wait, which turns the QPointer null; then
        // the failure is dropped without a toast and the caller still gets nothing.
        if (context)
            Toast::show(context, errorText(Ctx::of(context), error), true);
    }
    co_return std::nullopt;
}

// The ids and the guarded pointer are taken by value because a coroutine keeps its own copies of
// such parameters; the closure that started it may be gone before the read ends.
QCoro::Task<> openMaker(
    ProviderContainer &container, QPointer<QWidget> context, QString bookingId, std::optional<QString> fromBillId)
{
    BillMakerStart start;
    if (fromBillId) {
        auto reading = freshBill(container, context, *fromBillId);
        start.from = co_await reading;
        // A starting bill that was asked for but could not be read ends the opening here.
        // Otherwise the maker would open without it, as if none had been asked for.
        if (!start.from)
            co_return;
    }
    // Checked after the read, since the screen can close during it.
    if (context)
        co_await openBillMaker(container, context, bookingId, start);
}

QCoro::Task<> openPrintSheetOf(ProviderContainer &container, QPointer<QWidget> context, QString billId, bool send)
{
    auto reading = freshBill(container, context, billId);
    const std::optional<Bill> bill = co_await reading;
    if (bill && context)
        co_await openPrintSheet(container, context, *bill, send);
}

QCoro::Task<> openDuesPayOf(ProviderContainer &container, QPointer<QWidget> context, QString billId)
{
    auto reading = freshBill(container, context, billId);
    const std::optional<Bill> bill = co_await reading;
    if (bill && context)
        co_await openDuesPay(container, context, std::nullopt, *bill);
}

} // namespace

void showBill(ProviderContainer &container, Router &router, QWidget *context, const QString &id)
{
    // Off desktop the id travels in the path, so the drawer's selection is left untouched.
    if (!ScreenSizeX::isDesktop(Ctx::of(context))) {
        router.go(Location(u"/app/bills/"_s + id));
        return;
    }
    // The bill is selected before the move, so the bills page already has it when it opens. On
    // exactly "/app/bills" no move is made and the new selection alone changes the drawer.
    container.notifier(selectedBillProvider).set(id);
    // From "?tab=dues" too: the bills page comes back on its Bills tab.
    if (router.location().text() != u"/app/bills"_s)
        router.go(Location(u"/app/bills"_s));
}

QWidget *billDrawer(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent)
{
    return new BillDrawer(container, router, billId, parent);
}

BillAction billMakerAction(
    ProviderContainer &container, QWidget *context, const QString &bookingId, const std::optional<QString> &fromBillId)
{
    // The task is dropped on purpose of not waiting: a QCoro task starts at once and runs on after
    // its handle is gone. Failures of the read end in a toast inside freshBill.
    return [&container, context = QPointer<QWidget>(context), bookingId, fromBillId] {
        openMaker(container, context, bookingId, fromBillId);
    };
}

BillAction printSheetAction(ProviderContainer &container, QWidget *context, const QString &billId, bool send)
{
    return [&container, context = QPointer<QWidget>(context), billId, send] {
        openPrintSheetOf(container, context, billId, send);
    };
}

BillAction duesPayAction(ProviderContainer &container, QWidget *context, const QString &billId)
{
    return [&container, context = QPointer<QWidget>(context), billId] { openDuesPayOf(container, context, billId); };
}

BillAction duesPayAction(ProviderContainer &container, QWidget *context, const DueGroup &group)
{
    // The group is copied into the closure and passed on as it was when the action was made;
    // unlike the action for one bill, nothing is read again first.
    return [&container, context = QPointer<QWidget>(context), group] {
        if (context)
            openDuesPay(container, context, group);
    };
}

BillAction billPickAction(ProviderContainer &container, QWidget *context)
{
    return [&container, context = QPointer<QWidget>(context)] {
        if (context)
            openBillPick(container, context);
    };
}

BillAction advanceAction(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &how)
{
    // An advance moves only to a booking under the same valid mobile.
    if (how == u"move"_s && !isMobile(booking.mobile))
        return {};
    // The empty function returned above tests false, and calling it would throw
    // std::bad_function_call, so callers must test the action before use. The booking is a copy
    // taken now.
    return [&container, context = QPointer<QWidget>(context), booking, how] {
        if (context)
            openAdvance(container, context, booking, how);
    };
}
