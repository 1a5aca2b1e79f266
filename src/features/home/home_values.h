#pragma once
// What the home page works out from its inputs before it places the cards, and the words of its
// header. Pure functions, so every rule is tested without a window.

#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "features/bookings/booking_answers.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/team/team_screens.h"

#include <QDateTime>
#include <QHash>

#include <chrono>
#include <optional>

struct Ctx;

// The three steps of a new hotel, in the setup card's order.
struct SetupSteps {
    bool staff = false;
    bool rooms = false;
    bool bookings = false;

    int done() const;
    bool all() const { return done() == 3; }
    // The first step not done (0, 1 or 2); none when all are.
    std::optional<int> current() const;
    bool operator==(const SetupSteps &) const = default;
};

struct HomeInputs {
    HotelSummary hotel;
    // A ready empty list stands in without "team.manage".
    AsyncValue<QList<TeamMember>> members = AsyncValue<QList<TeamMember>>::data({});
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    AsyncValue<TodayInfo> today = AsyncValue<TodayInfo>::loading();
    // The current hotel's flag.
    bool setupHidden = false;
};

struct HomeValues {
    qint64 memberCount = 0;
    // None while the open hotel's document is not loaded.
    std::optional<SetupData> setup;
    bool roomsReady = false;
    std::optional<TodayInfo> today;
    qint64 bookings = 0;
    SetupSteps steps;
    bool setupCardShown = true;
    // Lower-cased e-mail to display name.
    QHash<QString, QString> names;
    // The failure of a read the page cannot stand without (the setup, or today's bookings once
    // rooms are ready) that left nothing to show: the page shows it rather than an empty hotel.
    std::optional<QString> failure;
    // The open hotel's setup is still being read (after a hotel switch, the previous hotel's
    // stands meanwhile): the page shows that it loads, never an empty hotel.
    bool waiting = false;
};

HomeValues homeValues(const HomeInputs &inputs);

// The loaded members; none while the list has no value or names nobody (a hotel always has its
// owner, so an empty list is no list yet and the hotel summary's count stands).
const QList<TeamMember> *listedMembers(const AsyncValue<QList<TeamMember>> &members);

// The first word of the trimmed name; empty for a blank name.
QString firstName(const QString &name);
// "Good morning" below 12, "Good afternoon" from 12 to 16, "Good evening" from 17, then ", "
// and the first name when there is one.
QString greeting(const Ctx &ctx, int hour, const QString &userName);
// The line above the greeting: weekday, month and day.
QString homeDateLine(const Ctx &ctx, const QDateTime &now);
// Until the next whole hour, when the greeting and the date may change.
std::chrono::milliseconds untilNextHour(const QDateTime &now);
