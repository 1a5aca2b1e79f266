#pragma once
// The figures of a longer stay: the new total with the added nights priced by season (at the
// rate the booking agreed for a season it already had), the new check-out, the rooms of each
// type the stay needs free, and the rooms another booking is due to take meanwhile.

#include "features/bookings/booking_answers.h"
#include "features/frontdesk/frontdesk_data/board_data.h"
#include "features/setup/setup_data/setup_records.h"

// Can carry a fraction.
double longerTotal(const Booking &booking, qint64 add, const QList<Season> &seasons);
// The same clock time, seconds dropped, `add` days after the current check-out's date.
QDateTime longerCheckOut(const Booking &booking, qint64 add);

struct LongerNeed {
    QString roomTypeId;
    QString name;
    qint64 rooms = 0;

    bool operator==(const LongerNeed &) const = default;
};

// One per room type of the lines, in the order the lines first name it.
QList<LongerNeed> longerNeeds(const Booking &booking);
// None while there is no answer; else whether the type has as many free as it needs.
std::optional<bool> longerTypeOk(const LongerNeed &need, const std::optional<StayAvailability> &free);
bool longerCanSave(const QList<LongerNeed> &needs, const std::optional<StayAvailability> &free);

struct LongerClash {
    BoardHolder next;
    QString room;

    bool operator==(const LongerClash &) const = default;
};

// The rooms in now whose next holder (another booking) arrives before the new check-out's date.
QList<LongerClash> longerClashes(const Booking &booking, const BoardData &board, const QDateTime &newCheckOut);

inline constexpr int longerMost = 14;
