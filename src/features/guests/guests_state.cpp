#include "guests_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"

#include <functional>
#include <stdexcept>

namespace {

// One read through the open hotel's service object, again on every live tick and with every
// new service object; without an open hotel it ends in an error and asks nothing.
template <typename T> QCoro::Task<T> readGuests(Ref &ref, std::function<QCoro::Task<T>(GuestsApi &)> call)
{
    ref.watch(liveTickProvider);
    const std::shared_ptr<GuestsApi> api = ref.watch(guestsApiProvider);
    if (!api)
        throw std::runtime_error("no hotel is open");
    auto reading = call(*api);
    co_return co_await reading;
}

} // namespace

const Provider<std::shared_ptr<GuestsApi>> guestsApiProvider([](Ref &ref) -> std::shared_ptr<GuestsApi> {
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    return std::make_shared<GuestsApi>(ref.read(apiProvider), *hotelId);
});

const AsyncFamily<GuestsInfo, QString> guestsProvider(
    [](Ref &ref, const QString &bookingId) {
        return readGuests<GuestsInfo>(ref, [bookingId](GuestsApi &api) { return api.list(bookingId); });
    },
    Lifetime::AutoDispose);

const AsyncProvider<StorageInfo> docsStorageProvider(
    [](Ref &ref) { return readGuests<StorageInfo>(ref, [](GuestsApi &api) { return api.storage(); }); }, Lifetime::AutoDispose);
