#include "bill_screens.h"

#include "bill_print_sheet.h"
#include "core/format/labels.h"
#include "core/widgets/toast.h"

#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void showBill(ProviderContainer &, Router &router, QWidget *context, const QString &id)
{
    router.go(Location(ScreenSizeX::isDesktop(Ctx::of(context)) ? u"/app/bills"_s : u"/app/bills/"_s + id));
}

QWidget *moneyTodayCard(ProviderContainer &) { return nullptr; }

BillAction billMakerAction(ProviderContainer &, QWidget *, const QString &, const std::optional<QString> &) { return {}; }

namespace {

// The bill read afresh, then its sheet; a failed read says why and opens nothing.
QCoro::Task<> openPrintSheetOf(ProviderContainer &container, QPointer<QWidget> context, QString billId)
{
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api || !context)
        co_return;
    std::optional<Bill> bill;
    try {
        bill = co_await api->get(billId);
    } catch (const std::exception &error) {
        if (context)
            Toast::show(context, errorText(Ctx::of(context), error), true);
        co_return;
    }
    if (context)
        co_await openPrintSheet(container, context, *bill);
}

} // namespace

BillAction printSheetAction(ProviderContainer &container, QWidget *context, const QString &billId)
{
    return [&container, held = QPointer<QWidget>(context), billId] { openPrintSheetOf(container, held, billId); };
}
BillAction duesPayAction(ProviderContainer &, QWidget *, const QString &) { return {}; }
BillAction advanceAction(ProviderContainer &, QWidget *, const Booking &, const QString &) { return {}; }
