/*
 * Derives the open hotel from the signed-in user's Me and a kept hotel id. Opening or leaving a
 * hotel sets the id and the state directly, while a change of the session rebuilds the state from
 * the id. The id lives only as long as the session; the preference under "last_hotel" outlasts it.
 */
#include "current_hotel_controller.h"

#include "auth_controller.h"
#include "core/async/alive.h"
#include "core/net/api_client.h"
#include "core/net/api_path.h"
#include "core/settings/prefs.h"
#include "core/net/json_fields.h"
#include "session_providers.h"

#include <stdexcept>

namespace {
const QString lastHotelKey = QStringLiteral("last_hotel");
}

const NotifierProvider<CurrentHotelController> currentHotelProvider;

std::optional<QString> openHotelId(const std::optional<HotelSummary> &hotel)
{
    return hotel ? std::optional(hotel->id()) : std::nullopt;
}

std::optional<HotelSummary> CurrentHotelController::build(Ref &ref)
{
    // Watching makes each new auth state rebuild the hotel. The local copy must stay, because `me`
    // points into it.
    const AuthState session = ref.watch(authProvider);
    const Me *me = signedInMe(session);
    if (!me) {
        // Dropped so that the next user does not start in this user's hotel.
        keptId.reset();
        return std::nullopt;
    }
    if (!keptId)
        return std::nullopt;
    for (const HotelSummary &hotel : me->hotels()) {
        if (hotel.id() == *keptId)
            return hotel;
    }
    // The id stays, so the hotel comes back when a later Me lists it again.
    return std::nullopt;
}

QCoro::Task<> CurrentHotelController::open(HotelSummary hotel)
{
    const Alive alive(this);
    // Read before the wait, because `ref()` may not be used once the controller has gone.
    const std::shared_ptr<ApiClient> api = ref().read(apiProvider);
    const QString path = ApiPath::hotel(hotel.id()) / QStringLiteral("open");
    const QJsonValue answer = co_await api->post(path);
    // Signed out meanwhile: the hotel belongs to a session that is gone.
    if (!alive || !signedInMe(ref().read(authProvider)))
        co_return;
    // Parsed before the id is kept, so an unreadable answer throws with the previous hotel still
    // open.
    HotelSummary opened = HotelSummary::fromJson(json_fields::objectOf(answer, QStringLiteral("hotel")));
    keptId = hotel.id();
    if (!ref().read(sharedPrefsProvider)->setString(lastHotelKey, hotel.id()))
        throw std::runtime_error("the hotel last used could not be remembered");
    setState(std::move(opened));
}

// The id must go too, or the next Me would open the hotel again.
void CurrentHotelController::leave()
{
    keptId.reset();
    setState(std::nullopt);
}

std::optional<QString> CurrentHotelController::lastUsedId() const
{
    return ref().read(sharedPrefsProvider)->getString(lastHotelKey);
}
