#pragma once
// The night panel's words: the stay hours of a night, its big figure, each room type's line,
// a booking's lines and rooms, and the rows of the night's free-rooms message.

#include "calendar_records.h"
#include "calendar_words.h"
#include "features/setup/setup_data/setup_data.h"

#include <QList>

struct Ctx;

// "From 12:00 PM · out by 10:00 AM on 16 Dec".
QString stayHours(const Ctx &ctx, const SetupData &setup, const QDate &date);

struct NightFigure {
    QString figure;
    QString line;
};
NightFigure nightFigure(const Ctx &ctx, qint64 free, qint64 cap, qint64 booked, bool past);

// The rate a night, the rate without AC and the rooms under repair, joined by " · "; empty
// when none applies.
QString typeDetails(const Ctx &ctx, const RoomType &type, const SetupData &setup, const QDate &date);
// "3 free of 4", "Full", or on a past night "2 booked".
QString typeStanding(const Ctx &ctx, qint64 free, qint64 cap, qint64 booked, bool past);

// "Room 107" or "Rooms 101–102"; the numbers in any order.
QString givenRoomsWords(const Ctx &ctx, const QStringList &numbers);

struct RoomsLine {
    // "Rooms 101–102"; empty without a given room.
    QString given;
    // "Room not given yet" or "2 not given a room yet"; empty when none waits.
    QString waiting;
};
RoomsLine bookingRooms(const Ctx &ctx, const CalBooking &booking, const SetupData &setup, const QDate &date);

// "AC Double × 2, Non-AC Single without AC × 1": the lines whose type the setup knows.
QString calLinesWords(const Ctx &ctx, const CalBooking &booking, const SetupData &setup);

// Every room type of the setup with its free rooms and its rate that night.
QList<FreeRoomsRow> nightRows(const CalendarData &data, const SetupData &setup, const QDate &date);
