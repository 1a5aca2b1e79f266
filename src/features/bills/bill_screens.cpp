#include "bill_screens.h"

#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx.h"

using namespace Qt::StringLiterals;

void showBill(ProviderContainer &, Router &router, QWidget *context, const QString &id)
{
    router.go(Location(ScreenSizeX::isDesktop(Ctx::of(context)) ? u"/app/bills"_s : u"/app/bills/"_s + id));
}

QWidget *moneyTodayCard(ProviderContainer &) { return nullptr; }

BillAction billMakerAction(ProviderContainer &, QWidget *, const QString &, const std::optional<QString> &) { return {}; }
BillAction printSheetAction(ProviderContainer &, QWidget *, const QString &) { return {}; }
BillAction duesPayAction(ProviderContainer &, QWidget *, const QString &) { return {}; }
BillAction advanceAction(ProviderContainer &, QWidget *, const Booking &, const QString &) { return {}; }
