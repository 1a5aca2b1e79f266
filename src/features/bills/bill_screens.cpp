#include "bill_screens.h"

#include "bill_print_sheet.h"
#include "core/format/labels.h"
#include "core/layout/page_placeholder.h"
#include "core/layout/screen_size.h"
#include "core/state/provider_container.h"
#include "core/widgets/toast.h"
#include "maker/bill_maker.h"
#include "core/routing/router.h"
#include "core/theme/ctx.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The bill read afresh; a failed read says why and gives nothing.
QCoro::Task<std::optional<Bill>> freshBill(ProviderContainer &container, QPointer<QWidget> context, QString billId)
{
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api || !context)
        co_return std::nullopt;
    try {
        auto reading = api->get(billId);
        co_return co_await reading;
    } catch (const std::exception &error) {
        if (context)
            Toast::show(context, errorText(Ctx::of(context), error), true);
    }
    co_return std::nullopt;
}

QCoro::Task<> openMaker(
    ProviderContainer &container, QPointer<QWidget> context, QString bookingId, std::optional<QString> fromBillId)
{
    BillMakerStart start;
    if (fromBillId) {
        auto reading = freshBill(container, context, *fromBillId);
        start.from = co_await reading;
        if (!start.from)
            co_return;
    }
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

} // namespace

void showBill(ProviderContainer &container, Router &router, QWidget *context, const QString &id)
{
    if (!ScreenSizeX::isDesktop(Ctx::of(context))) {
        router.go(Location(u"/app/bills/"_s + id));
        return;
    }
    container.notifier(selectedBillProvider).set(id);
    // From "?tab=dues" too: the bills page comes back on its Bills tab.
    if (router.location().text() != u"/app/bills"_s)
        router.go(Location(u"/app/bills"_s));
}

QWidget *billDrawer(ProviderContainer &, Router &, const QString &billId, QWidget *parent)
{
    auto *drawer = new PagePlaceholder(u"BillDrawer"_s, { { u"id"_s, billId } });
    drawer->setParent(parent);
    drawer->setAutoFillBackground(true);
    return drawer;
}

BillAction billMakerAction(
    ProviderContainer &container, QWidget *context, const QString &bookingId, const std::optional<QString> &fromBillId)
{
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

BillAction duesPayAction(ProviderContainer &, QWidget *, const QString &) { return {}; }
BillAction duesPayAction(ProviderContainer &, QWidget *, const DueGroup &) { return {}; }
BillAction billPickAction(ProviderContainer &, QWidget *) { return {}; }
BillAction advanceAction(ProviderContainer &, QWidget *, const Booking &, const QString &) { return {}; }
