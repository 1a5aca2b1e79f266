#pragma once
// One hotel's live connection: opens a HubReader with a fresh access token, shows its status,
// passes every change note on (raising LiveTick), and while the hub is down retries after 1, 2,
// 5, 10, then every 30 seconds and raises LiveTick every 30 seconds instead.
//
// It runs only while its hotel is the open one: leaving the hotel (or the session ending) closes
// the hub and stops both timers, as does its disposal once nothing watches it; it then shows its
// start state. On the desktop no lifecycle listener is registered, so the connection stays open
// while the window is minimised.
//
//     container.watch(liveProvider(hotel.id()), this, [this](const LiveState &live) { ... });

#include "live_state.h"
#include "core/state/notifier.h"

#include <QPointer>
#include <QString>

#include <array>
#include <chrono>
#include <optional>

class HubReader;
class Timer;

class LiveController : public Notifier<LiveState> {
public:
    static constexpr std::array<std::chrono::seconds, 5> retryDelays{
        std::chrono::seconds(1), std::chrono::seconds(2), std::chrono::seconds(5), std::chrono::seconds(10),
        std::chrono::seconds(30)};
    static constexpr std::chrono::seconds tickInterval{30};

    explicit LiveController(QString hotelId);

protected:
    LiveState build(Ref &ref) override;

private:
    QCoro::Task<> connectOnce(quint64 run);
    QCoro::Task<std::optional<QString>> freshToken();
    bool isCurrent(quint64 run) const { return run == runs; }
    void goLive(HubReader *reader);
    void onNote(const ChangedNote &note);
    void onEnded(HubReader *reader);
    void down();
    void stop();
    void forget(HubReader *reader);
    void bumpTick();

    QString hotel;
    // The reader of the connection in use or being opened.
    QPointer<HubReader> current;
    Timer *retryTimer;
    Timer *tickTimer;
    int attempts = 0;
    // Every build starts a run and every disposal ends it; a wait that finds its run over
    // changes nothing.
    quint64 runs = 0;
};

// Keyed by the hotel id; built when first watched or listened to, dropped when nobody does.
extern const NotifierFamily<LiveController, QString> liveProvider;
