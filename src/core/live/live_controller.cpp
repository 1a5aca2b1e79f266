/*
 * Keeps a hub connection up for one hotel. An attempt fetches a token and opens a reader; success
 * hooks up the reader's signals, while failure or a later loss starts the retry timer, which leads
 * to the next attempt. The run number and the current reader are shared by all steps: after each
 * wait they tell whether the attempt still counts, since a rebuild or disposal may have come in
 * between.
 */
#include "live_controller.h"

#include "hub_reader.h"
#include "hub_uri.h"
#include "live_tick.h"
#include "setup_reload.h"
#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/config/app_config.h"
#include "core/net/api_client.h"

#include <qcoro/qcorotask.h>

#include <algorithm>

const NotifierFamily<LiveController, QString> liveProvider(Lifetime::AutoDispose);

LiveController::LiveController(QString hotelId)
    : hotel(std::move(hotelId)), retryTimer(new Timer(this)), tickTimer(new Timer(this))
{
    retryTimer->setSingleShot(true);
    QObject::connect(retryTimer, &Timer::timeout, this, [this] { connectOnce(runs); });
    QObject::connect(tickTimer, &Timer::timeout, this, &LiveController::bumpTick);
}

LiveState LiveController::build(Ref &ref)
{
    const quint64 run = ++runs;
    ref.onDispose([this] {
        ++runs;
        stop();
    });
    attempts = 0;
    // Queued, so the attempt starts after build has returned its state. The captured run number
    // turns it into a no-op if a disposal comes first.
    if (ref.watch(currentHotelProvider.select(&openHotelId)) == hotel)
        QMetaObject::invokeMethod(this, [this, run] { connectOnce(run); }, Qt::QueuedConnection);
    return LiveState();
}

QCoro::Task<> LiveController::connectOnce(quint64 run)
{
    if (!isCurrent(run) || current)
        co_return;
    const Alive alive(this);
    const std::optional<QString> token = co_await freshToken();
    // The controller may be gone after the wait, so alive is tested before any member is read.
    if (!alive || !isCurrent(run))
        co_return;
    if (!token) {
        down();
        co_return;
    }
    // The address carries the token: it goes to the reader and nowhere else.
    const QPointer<HubReader> reader = new HubReader(hubUri(AppConfig::apiUrl(), hotel, *token), this);
    // Set before the wait, so that stop can find and close a reader that is still opening.
    current = reader;
    bool connected = true;
    try {
        co_await reader->connect();
    } catch (...) {
        // A HubFailure, or anything else that kept the connection from coming up.
        connected = false;
    }
    if (!alive)
        co_return;
    if (!connected) {
        // When stop ran during the wait it has already let this reader go and cleared current, so
        // it is not closed a second time.
        if (reader && current == reader)
            forget(reader);
        if (isCurrent(run))
            down();
        co_return;
    }
    if (!isCurrent(run) || current != reader) {
        forget(reader);
        co_return;
    }
    goLive(reader);
}

QCoro::Task<std::optional<QString>> LiveController::freshToken()
{
    const std::shared_ptr<ApiClient> api = ref().read(apiProvider);
    try {
        co_return co_await api->freshAccessToken();
    } catch (...) {
        // An unreachable service gives no token, like a refused refresh.
        co_return std::nullopt;
    }
}

void LiveController::goLive(HubReader *reader)
{
    attempts = 0;
    tickTimer->stop();
    setState(state().copy(LiveStatus::Live));
    bumpTick();
    // No wait lies between the end of connect and these lines. Notes that came right behind the
    // handshake reply are delivered from the event loop, so they still find their listener.
    QObject::connect(reader, &HubReader::note, this, &LiveController::onNote);
    QObject::connect(reader, &HubReader::ended, this, [this, reader] { onEnded(reader); });
}

void LiveController::onNote(const ChangedNote &note)
{
    // Two equal notes in a row still give different states, because seq rises.
    setState(state().copy(std::nullopt, note, state().seq() + 1));
    if (note.kind() == QLatin1String("setup"))
        ref().notifier(setupReloadProvider).bump();
    bumpTick();
}

void LiveController::onEnded(HubReader *reader)
{
    if (current != reader)
        return;
    forget(reader);
    down();
}

void LiveController::down()
{
    setState(state().copy(LiveStatus::Reconnecting));
    // Restarting a running timer on each failed retry would keep putting the next tick off.
    if (!tickTimer->isActive())
        tickTimer->start(tickInterval);
    // The index stops at the last entry: attempts 0 to 4 wait 1, 2, 5, 10 and 30 seconds, and
    // attempt 5 waits 30 again.
    const auto delay = retryDelays.at(std::min<std::size_t>(attempts, retryDelays.size() - 1));
    ++attempts;
    retryTimer->start(delay);
}

void LiveController::stop()
{
    retryTimer->stop();
    tickTimer->stop();
    if (current)
        forget(current);
}

// Closes the reader (a no-op once it has ended) and lets it go; nothing it still has queued
// reaches this controller.
void LiveController::forget(HubReader *reader)
{
    if (current == reader)
        current = nullptr;
    // Cut off before close, so that the end which close causes does not come back to onEnded as a
    // lost connection.
    reader->disconnect(this);
    reader->close();
    // Deleted later because onEnded calls this while the reader's own signal is still being
    // delivered.
    reader->deleteLater();
}

void LiveController::bumpTick() { ref().notifier(liveTickProvider).bump(); }
