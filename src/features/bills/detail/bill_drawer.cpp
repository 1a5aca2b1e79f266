/*
 * Watches one bill by its id and keeps a BillDetail in step with it: the first value builds the
 * detail and later ones are handed to it. With no value, placeWaiting takes over, with a retry
 * that invalidates the bill's provider. The drawer wraps such a holder, and its close callback
 * clears the selected bill.
 */
#include "bill_drawer.h"

#include "bill_detail.h"
#include "core/state/provider_container.h"
#include "features/bills/bill_state.h"

using namespace Qt::StringLiterals;

BillHolder::BillHolder(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent)
    : ValueHolder(parent)
    , container(container)
    , router(router)
    , id(billId)
{
    setObjectName(u"bill-holder"_s);
    container.watch(billProvider(id), this, [this](const AsyncValue<Bill> &bill) {
        value = bill;
        render();
    });
}

void BillHolder::render()
{
    if (!isPlaced())
        return;
    if (value.hasValue()) {
        if (!shownDetail) {
            shownDetail = new BillDetail(container, router, value.value());
            placeDetail(shownDetail);
        } else {
            shownDetail->setBill(value.value());
        }
        Q_EMIT billChanged(value.value());
        return;
    }
    const bool hadBill = placeWaiting(value.hasError(), value.errorText(), u"bill-error"_s,
                                      [this] { container.invalidate(billProvider(id)); });
    if (!hadBill)
        return;
    // Forgetting the detail makes the next value build a new one. This runs just when a bill had
    // been showing, so repeated waiting states do not report "none" again.
    shownDetail = nullptr;
    Q_EMIT billChanged(std::nullopt);
}

BillDrawer::BillDrawer(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent)
    : SideDrawer(width, new BillHolder(container, router, billId), u"bill-drawer-close"_s,
                 [&container] { container.notifier(selectedBillProvider).set(std::nullopt); }, parent)
    , id(billId)
{
    setObjectName(u"BillDrawer"_s);
}
