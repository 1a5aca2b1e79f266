#pragma once
// The cards of the home page, each built from what the page gives it. The cards hold no state
// and lead only to routes and to the actions the page hands them.

#include "core/motion/animation.h"
#include "core/state/async_value.h"
#include "features/activity/activity_item.h"
#include "features/bookings/booking_answers.h"
#include "features/frontdesk/frontdesk_data/board_data.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/team/team_screens.h"
#include "home_values.h"

#include <QHash>

#include <functional>
#include <optional>

class QWidget;
struct Ctx;

using Action = std::function<void()>;

// Where the cards lead.
struct HomeLinks {
    // Sets the board's filter (none keeps it) and opens the board.
    std::function<void(std::optional<QString> filter)> board;
    std::function<void(const QString &path)> go;
    std::function<void(const Booking &booking)> openBooking;
    // A guide by its name; empty for the index.
    std::function<void(const QString &guide)> help;
    Action whatsapp;
};

// The three figures: arriving, leaving, free tonight; `today` only once the hotel has bookings.
// `motion`: whether the numbers count up (the page's first drawing) or show at once.
QWidget *todayRow(
    const Ctx &ctx, bool roomsReady, const std::optional<TodayInfo> &today, const HomeLinks &links, Motion motion);
QWidget *todayCard(const Ctx &ctx, const TodayInfo &today, const BoardData *board, const HomeLinks &links);
QWidget *guestsCard(const Ctx &ctx);

struct SetupCardInputs {
    QString hotelName;
    SetupSteps steps;
    std::optional<SetupData> setup;
    qint64 bookings = 0;
    // None where the user may not.
    Action addStaff;
    Action newBooking;
    Action hide;
};
QWidget *setupCard(const Ctx &ctx, const SetupCardInputs &inputs, const HomeLinks &links, Motion motion);

QWidget *boardCard(const Ctx &ctx);
QWidget *roomsCard(const Ctx &ctx, const SetupData &setup, const BoardData *board, const HomeLinks &links);

QWidget *staffCard(const Ctx &ctx, const AsyncValue<QList<TeamMember>> &members, qint64 memberCount, Action addStaff,
    const HomeLinks &links);
QWidget *historyCard(const Ctx &ctx, const AsyncValue<QList<ActivityItem>> &history,
    const QHash<QString, QString> &names, const HomeLinks &links);
QWidget *helpCard(const Ctx &ctx, const HomeLinks &links);

// "1 person", "3 people"; the English counts take the singular for exactly 1.
QString peopleWords(const Ctx &ctx, qint64 count);
