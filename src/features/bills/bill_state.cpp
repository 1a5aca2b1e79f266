#include "bill_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"
#include "core/state/provider_container.h"
#include "features/bookings/booking_state.h"

#include <functional>
#include <stdexcept>

namespace {

// One read through the open hotel's service object, again on every live tick and with every
// new service object; without an open hotel it ends in an error and asks nothing.
template <typename T> QCoro::Task<T> readBills(Ref &ref, std::function<QCoro::Task<T>(BillApi &)> call)
{
    ref.watch(liveTickProvider);
    const std::shared_ptr<BillApi> api = ref.watch(billApiProvider);
    if (!api)
        throw std::runtime_error("no hotel is open");
    auto reading = call(*api);
    co_return co_await reading;
}

} // namespace

const Provider<std::shared_ptr<BillApi>> billApiProvider([](Ref &ref) -> std::shared_ptr<BillApi> {
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    return std::make_shared<BillApi>(ref.read(apiProvider), *hotelId);
});

const AsyncFamily<Bill, QString> billProvider(
    [](Ref &ref, const QString &id) { return readBills<Bill>(ref, [id](BillApi &api) { return api.get(id); }); },
    Lifetime::AutoDispose);

const AsyncFamily<BillList, BillListQuery> billListProvider(
    [](Ref &ref, const BillListQuery &key) {
        return readBills<BillList>(ref, [key](BillApi &api) { return api.list(key.filter, key.q); });
    },
    Lifetime::AutoDispose);

const AsyncProvider<QList<DueGroup>> duesProvider(
    [](Ref &ref) { return readBills<QList<DueGroup>>(ref, [](BillApi &api) { return api.dues(); }); },
    Lifetime::AutoDispose);

const AsyncProvider<MoneyToday> moneyTodayProvider(
    [](Ref &ref) { return readBills<MoneyToday>(ref, [](BillApi &api) { return api.today(); }); }, Lifetime::AutoDispose);

const AsyncProvider<QList<ToBill>> toBillProvider(
    [](Ref &ref) { return readBills<QList<ToBill>>(ref, [](BillApi &api) { return api.toMake(); }); },
    Lifetime::AutoDispose);

const AsyncProvider<BillSettings> billSettingsProvider(
    [](Ref &ref) { return readBills<BillSettings>(ref, [](BillApi &api) { return api.settings(); }); },
    Lifetime::AutoDispose);

const NotifierProvider<SelectedBill> selectedBillProvider;

std::optional<QString> SelectedBill::build(Ref &ref)
{
    ref.watch(currentHotelProvider.select(&openHotelId));
    return std::nullopt;
}

void refreshBills(ProviderContainer &container, const std::optional<QString> &billId, const std::optional<QString> &bookingId)
{
    container.invalidate(moneyTodayProvider);
    container.invalidate(billListProvider);
    container.invalidate(duesProvider);
    container.invalidate(toBillProvider);
    if (billId)
        container.invalidate(billProvider(*billId));
    refreshBookings(container, bookingId);
}
