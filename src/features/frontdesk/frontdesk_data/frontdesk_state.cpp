/*
 * Ties the front desk to the open hotel: the hotel's id decides the service object, and the board
 * is read through that object, so a new id runs both again. The choice between tiles and list does
 * not depend on the hotel and comes from the preferences.
 */
#include "frontdesk_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"
#include "core/settings/prefs.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

const Provider<std::shared_ptr<FrontDeskApi>> frontDeskApiProvider([](Ref &ref) -> std::shared_ptr<FrontDeskApi> {
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    return std::make_shared<FrontDeskApi>(ref.read(apiProvider), *hotelId);
});

const AsyncProvider<BoardData> boardProvider(
    [](Ref &ref) -> QCoro::Task<BoardData> {
        ref.watch(liveTickProvider);
        const std::shared_ptr<FrontDeskApi> api = ref.watch(frontDeskApiProvider);
        if (!api)
            throw std::runtime_error("no hotel is open");
        auto reading = api->board();
        co_return co_await reading;
    },
    Lifetime::AutoDispose);

const NotifierProvider<BoardFilter> boardFilterProvider;

QString BoardFilter::build(Ref &ref)
{
    // The value is dropped on purpose: watching it is what runs build again, and so resets the
    // filter, when the open hotel's id changes.
    ref.watch(currentHotelProvider.select(&openHotelId));
    return u"all"_s;
}

const NotifierProvider<BoardTiles> boardTilesProvider;

bool BoardTiles::build(Ref &ref)
{
    return ref.read(sharedPrefsProvider)->getBool(QString::fromLatin1(prefsKey)).value_or(false);
}

void BoardTiles::set(bool tiles)
{
    setState(tiles);
    ref().read(sharedPrefsProvider)->setBool(QString::fromLatin1(prefsKey), tiles);
}
