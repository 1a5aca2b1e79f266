/*
 * Ties the bills' cached answers to the open hotel. The read providers reach the service through
 * billApiProvider, which depends on the open hotel's id, and hand readLive the one call to make.
 * The drawer's selection depends on the same id and empties when it changes. After a change,
 * refreshBills marks the bill answers stale and then passes on to the bookings.
 */
#include "bill_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_read.h"
#include "core/state/provider_container.h"
#include "features/bookings/booking_state.h"

const Provider<std::shared_ptr<BillApi>> billApiProvider([](Ref &ref) -> std::shared_ptr<BillApi> {
    // Only the id is selected, so other changes to the current hotel do not make a new service and
    // with it fresh reads of all the bills.
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    return std::make_shared<BillApi>(ref.read(apiProvider), *hotelId);
});

const AsyncFamily<Bill, QString> billProvider(
    [](Ref &ref, const QString &id) {
        // The id is captured by value, because the call may run after this function has returned.
        return readLive<BillApi, Bill>(ref, billApiProvider, [id](BillApi &api) { return api.get(id); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<BillList, BillListQuery> billListProvider(
    [](Ref &ref, const BillListQuery &key) {
        // Filter and search text together form the key, so "due" with one search text and "due"
        // with another are separate cached answers.
        return readLive<BillApi, BillList>(
            ref, billApiProvider, [key](BillApi &api) { return api.list(key.filter, key.q); });
    },
    Lifetime::AutoDispose);

const AsyncProvider<QList<DueGroup>> duesProvider(
    [](Ref &ref) {
        return readLive<BillApi, QList<DueGroup>>(ref, billApiProvider, [](BillApi &api) { return api.dues(); });
    },
    Lifetime::AutoDispose);

const AsyncProvider<MoneyToday> moneyTodayProvider(
    [](Ref &ref) {
        return readLive<BillApi, MoneyToday>(ref, billApiProvider, [](BillApi &api) { return api.today(); });
    },
    Lifetime::AutoDispose);

const AsyncProvider<QList<ToBill>> toBillProvider(
    [](Ref &ref) {
        return readLive<BillApi, QList<ToBill>>(ref, billApiProvider, [](BillApi &api) { return api.toMake(); });
    },
    Lifetime::AutoDispose);

const AsyncProvider<BillSettings> billSettingsProvider(
    [](Ref &ref) {
        return readLive<BillApi, BillSettings>(ref, billApiProvider, [](BillApi &api) { return api.settings(); });
    },
    Lifetime::AutoDispose);

const NotifierProvider<SelectedBill> selectedBillProvider;

std::optional<QString> SelectedBill::build(Ref &ref)
{
    // The value is not used; watching it is what makes build run again for another hotel. A bill
    // id of the old hotel would otherwise stay selected.
    ref.watch(currentHotelProvider.select(&openHotelId));
    return std::nullopt;
}

void refreshBills(
    ProviderContainer &container, const std::optional<QString> &billId, const std::optional<QString> &bookingId)
{
    container.invalidate(moneyTodayProvider);
    // Given without a key, this covers the lists of every filter and search, since a payment can
    // move a bill between them.
    container.invalidate(billListProvider);
    container.invalidate(duesProvider);
    container.invalidate(toBillProvider);
    // Without an id, cached single bills are left as they are, so a caller that changed one bill
    // must pass its id.
    if (billId)
        container.invalidate(billProvider(*billId));
    refreshBookings(container, bookingId);
}
