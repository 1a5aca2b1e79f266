/*
 * Makes the service object for the open hotel and reads the member and role lists through it. Both
 * lists watch that object, so opening another hotel replaces it and leads to both being read
 * again.
 */
#include "team_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/state/provider_container.h"

const Provider<std::shared_ptr<TeamApi>> teamApiProvider([](Ref &ref) -> std::shared_ptr<TeamApi> {
    // Watching the id alone keeps other changes to the current hotel from remaking the service
    // object and rereading both lists.
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    return std::make_shared<TeamApi>(ref.read(apiProvider), *hotelId);
});

const AsyncProvider<QList<TeamRole>> rolesProvider(
    [](Ref &ref) -> QCoro::Task<QList<TeamRole>> {
        const std::shared_ptr<TeamApi> api = ref.watch(teamApiProvider);
        if (!api)
            co_return QList<TeamRole> {};
        auto reading = api->roles();
        co_return co_await reading;
    },
    Lifetime::AutoDispose);

const AsyncProvider<QList<TeamMember>> membersProvider(
    [](Ref &ref) -> QCoro::Task<QList<TeamMember>> {
        // This shared pointer stays in the coroutine's frame, so the service object outlives the
        // request even if the hotel changes meanwhile.
        const std::shared_ptr<TeamApi> api = ref.watch(teamApiProvider);
        if (!api)
            co_return QList<TeamMember> {};
        auto reading = api->members();
        co_return co_await reading;
    },
    Lifetime::AutoDispose);

void refreshTeam(ProviderContainer &container)
{
    container.invalidate(membersProvider);
    container.invalidate(rolesProvider);
}
