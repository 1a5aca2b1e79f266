#pragma once
// What the panel of one board room holds, decided from the board, the setup, the hotel's clock
// and the user's rights: which of the five cases it is, its facts and the actions it offers.

#include "features/frontdesk/frontdesk_data/board_data.h"

#include <QStringList>

#include <optional>

class HotelSummary;
class SetupData;
struct Ctx;

enum class RoomCase { GuestIn, Arriving, ToClean, Free, OutOfService };

enum class RoomAction { CheckOut, MoveRoom, StayLonger, AcSwitch, TakeMoney, CheckIn, Cleaned, WalkIn, OpenBooking };

// A fact's value colour, by its role in the colour set.
enum class FactTone { Plain, Late, Danger, Ok };

struct RoomFact {
    QString label;
    QString value;
    FactTone tone = FactTone::Plain;

    bool operator==(const RoomFact &) const = default;
};

struct RoomPanelPlan {
    RoomCase which = RoomCase::OutOfService;
    // The room's state judged at the panel's moment.
    QString state;
    std::optional<Booking> booking;
    // In the order they stand, each one the user's rights allow.
    QList<RoomAction> actions;
    // "Check out" filled (leaving or late) rather than outlined.
    bool checkOutFilled = false;
    // The AC switch turns AC on from tonight (the room runs without AC tonight).
    bool acTurnsOn = false;
    // The room type has AC.
    bool typeHasAc = false;
};

// `hotel` none: no right holds.
RoomPanelPlan roomPanelPlan(const BoardData &board, const BoardRoom &room, const SetupData &setup,
    const QDateTime &at, const std::optional<HotelSummary> &hotel);

// The facts under the booking head (guest in, arriving) or alone (to clean, free); none when out
// of service.
QList<RoomFact> roomFacts(const Ctx &ctx, const RoomPanelPlan &plan, const BoardData &board, const BoardRoom &room,
    const SetupData &setup, const QDateTime &at);
// The muted note of a free room: how many of its type are free tonight.
QString freeRoomNote(const Ctx &ctx, const BoardData &board, const BoardRoom &room, const SetupData &setup);
// "2 adults · 1 child".
QString guestWords(const Ctx &ctx, const Booking &booking);
// "2 beds · AC · ₹2,400 a night"; empty when the setup lacks the type.
QString typeLine(const Ctx &ctx, const SetupData &setup, const QString &roomTypeId);
