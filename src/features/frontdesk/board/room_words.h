#pragma once
// The words the board, the room panel and today's lists use for a room: its title and short
// lines, the words of a room waiting to be cleaned, a day inside a sentence, the next guest of
// a room held tonight, and the warnings about today's arrivals and missing IDs.

#include "features/frontdesk/frontdesk_data/board_data.h"

#include <QStringList>

#include <optional>

class SetupData;
struct Ctx;

struct RoomWords {
    // Short lines under the title, in order; some may be empty.
    QStringList lines;
    QString title;

    bool operator==(const RoomWords &) const = default;
};

// The title and lines of a board room in its derived `state`, judged at `at`.
RoomWords roomWords(const Ctx &ctx, const BoardData &board, const BoardRoom &room, const SetupData &setup,
    const QString &state, const QDateTime &at);

// "Left 9:05 AM · Papiya Sen"; bare: without the "Left" words. Empty without `cleanSince`.
QString leftWords(const Ctx &ctx, const BoardRoom &room, bool bare = false);
// "tomorrow", "today" (Bengali unchanged), else the day's date.
QString dayInLine(const Ctx &ctx, const QDate &date);
// "next: Rina Das, 12:00 PM" for a room a booking holds tonight; none otherwise.
std::optional<QString> nextGuestWords(const Ctx &ctx, const BoardData &board, const BoardRoom &room);

// A warning about one of today's arrivals. `text` holds U+0001 where the guest's name goes.
struct ArrivalWarning {
    QString text;
    QString name;
    Booking booking;
    // No room numbers are given yet, so the desk may check the guest in from the warning.
    bool offersCheckIn = false;
};

inline constexpr QChar nameMark = QChar(0x0001);

// In the board's order of arrivals; an arrival whose given rooms are all ready gives none.
QList<ArrivalWarning> arrivalWarnings(const Ctx &ctx, const BoardData &board, const QDateTime &at);
// "104, 107: a guest’s ID still to add."; empty when no room has an ID due.
QString idDueWarning(const Ctx &ctx, const BoardData &board);
// The sentence as rich text with the name in bold at every mark.
QString withBoldName(const QString &sentence, const QString &name);
// "Room " and the number as the setup writes it.
QString roomTitle(const Ctx &ctx, const QString &number);
