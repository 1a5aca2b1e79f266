#pragma once
// Switching one room's AC from a night on: the room's rate parts after the switch, the words of
// the night chips and of the room's AC line, and what the panel may save.

#include "features/bookings/booking.h"
#include "features/setup/setup_data/setup_data.h"

struct Ctx;

// The parts of the room's line before `from` kept, the nights from `from` to the stay's end
// priced by season, else at `rate`, all in the AC state `noAc`.
QList<RatePart> acSwitchParts(const Booking &booking, const BookingLine &line, const RoomType &roomType,
    const QDate &from, double rate, bool noAc, const QList<Season> &seasons);

// "Tonight", "Tomorrow night", "Last night (till check-out)", else the day and date.
QString nightWord(const Ctx &ctx, const QDate &night, const QDate &today);
// The chip's label: the near words followed by " · " and the date.
QString nightChipLabel(const Ctx &ctx, const QDate &night, const QDate &today);

// Everything the AC panel shows of one room, worked out at `now`.
struct AcSwitchPlan {
    QList<QDate> nights;
    std::optional<QDate> picked;
    // The room runs without AC on the picked night now; the switch goes the other way.
    bool noAcNow = false;
    std::optional<double> listRate;
    double rate = 0;
    QList<RatePart> parts;
    double was = 0;
    double becomes = 0;
    // The reason the switch cannot be made here, or empty.
    QString problem;
    bool canSave = false;

    bool turnsOn() const { return noAcNow; }
    double difference() const { return becomes - was; }
};

struct AcSwitchInput {
    std::optional<QDate> from;
    // The rate typed (with the right to change it), else none for the list rate.
    std::optional<qint64> typedRate;
};

AcSwitchPlan acSwitchPlan(const Ctx &ctx, const Booking &booking, const BookingLine &line, const RoomType &type,
    const QString &roomId, const SetupData &setup, const QDateTime &now, const AcSwitchInput &input);

// "No change", money + " more", money + " less".
QString acChangeWords(const Ctx &ctx, double difference);

// The room panel's AC line: tonight's state and, when the line switches later, from when.
struct AcLineWords {
    bool noAcTonight = false;
    QString text;
};

AcLineWords acRoomLineWords(
    const Ctx &ctx, const Booking &booking, const QString &roomId, const QString &roomTypeId, const QDateTime &now);
