/*
 * Makes the GuestsApi of the open hotel and runs both reads through it with readLive: the guests
 * by booking id, the storage answer without a key.
 */
#include "guests_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_read.h"

const Provider<std::shared_ptr<GuestsApi>> guestsApiProvider([](Ref &ref) -> std::shared_ptr<GuestsApi> {
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    // apiProvider is read, not watched, so here only a change of the open hotel's id makes a new
    // GuestsApi.
    return std::make_shared<GuestsApi>(ref.read(apiProvider), *hotelId);
});

const AsyncFamily<GuestsInfo, QString> guestsProvider(
    [](Ref &ref, const QString &bookingId) {
        return readLive<GuestsApi, GuestsInfo>(
            ref, guestsApiProvider, [bookingId](GuestsApi &api) { return api.list(bookingId); });
    },
    Lifetime::AutoDispose);

const AsyncProvider<StorageInfo> docsStorageProvider(
    [](Ref &ref) {
        return readLive<GuestsApi, StorageInfo>(ref, guestsApiProvider, [](GuestsApi &api) { return api.storage(); });
    },
    Lifetime::AutoDispose);
