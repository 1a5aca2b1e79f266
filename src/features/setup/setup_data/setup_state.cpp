/*
 * Links the open hotel to its setup document: the hotel's id yields an API object, that object
 * loads the document, and changes run against it and hand their answer to apply. The providers
 * follow a hotel switch by watching. The coroutines cannot, so after each change they check again
 * that the controller still exists and that the hotel is still the one they started with.
 */
#include "setup_state.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/setup_reload.h"

#include <qcoro/qcorotask.h>

#include <stdexcept>

const Provider<std::shared_ptr<SetupApi>> setupApiProvider([](Ref &ref) -> std::shared_ptr<SetupApi> {
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    return std::make_shared<SetupApi>(ref.read(apiProvider), *hotelId);
});

const NotifierProvider<SetupController> setupProvider;

QCoro::Task<SetupData> SetupController::build(Ref &ref)
{
    // Watched for its effect alone: the value is unused, but a change in it runs build again.
    ref.watch(setupReloadProvider);
    const std::shared_ptr<SetupApi> api = ref.watch(setupApiProvider);
    if (!api)
        co_return SetupData::empty();
    auto loading = api->load();
    co_return co_await loading;
}

std::shared_ptr<SetupApi> SetupController::openApi() const
{
    std::shared_ptr<SetupApi> api = ref().read(setupApiProvider);
    if (!api)
        throw std::logic_error("the setup changes only while a hotel is open");
    return api;
}

void SetupController::apply(const SetupData &setup)
{
    // Compares hotel ids and not API objects, so an answer still counts if the API was made anew
    // for the same hotel. Otherwise it is dropped without an error.
    const std::shared_ptr<SetupApi> api = ref().read(setupApiProvider);
    if (api && api->hotelId() == setup.hotelId())
        setState(AsyncValue<SetupData>::data(setup));
}

QCoro::Task<SetupData> SetupController::change(Operation operation)
{
    // Taken before the wait, because the controller may be gone after it. The caller gets the
    // answer either way; only storing it depends on this. The operation is held by value, so its
    // captures last until it finishes.
    const Alive alive(this);
    const std::shared_ptr<SetupApi> api = openApi();
    auto running = operation(*api);
    SetupData setup = co_await running;
    if (alive)
        apply(setup);
    co_return setup;
}

QCoro::Task<AddRoomsResult> SetupController::addRooms(RoomsTarget target, QString roomTypeId, QString from,
                                                      std::optional<QString> to)
{
    const Alive alive(this);
    const std::shared_ptr<SetupApi> api = openApi();
    auto running = api->addRooms(std::move(target), std::move(roomTypeId), std::move(from), std::move(to));
    AddRoomsResult result = co_await running;
    // Stricter than change(): the API object itself must be the same. LastBatch holds no hotel id,
    // so a batch from an earlier hotel could not be told apart later.
    if (alive && ref().read(setupApiProvider) == api) {
        apply(result.setup);
        // With nothing added there is no last number to take, and the earlier batch stays.
        if (!result.added.isEmpty())
            ref().notifier(lastBatchProvider).set(LastBatch{result.floorId, result.added.last()});
    }
    co_return result;
}

const NotifierProvider<LastBatchController> lastBatchProvider;

std::optional<LastBatch> LastBatchController::build(Ref &ref)
{
    // The id is not used; watching it clears the batch when the open hotel changes.
    ref.watch(currentHotelProvider.select(&openHotelId));
    return std::nullopt;
}

const AsyncFamily<std::optional<QByteArray>, QString> hotelLogoProvider(
    [](Ref &ref, const QString &) -> QCoro::Task<std::optional<QByteArray>> {
        // The stamp only tells the cached logos apart and is not part of the request.
        const std::shared_ptr<SetupApi> api = ref.watch(setupApiProvider);
        if (!api)
            co_return std::nullopt;
        auto reading = api->logo();
        co_return co_await reading;
    });

const NotifierProvider<SetupAskController> setupAskProvider;

std::optional<SetupAsk> SetupAskController::take()
{
    // Copied before clearing, so a second call finds none.
    std::optional<SetupAsk> pending = state();
    if (pending)
        setState(std::nullopt);
    return pending;
}

std::optional<SetupData> setupOfOpenHotel(const AsyncValue<SetupData> &setup, const std::optional<QString> &openHotelId)
{
    if (!setup.hasValue() || !openHotelId || setup.value().hotelId() != *openHotelId)
        return std::nullopt;
    return setup.value();
}
