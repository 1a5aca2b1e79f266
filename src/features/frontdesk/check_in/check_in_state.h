#pragma once
// What the check-in panel keeps while it is open, and what it reads on every redraw.

#include "features/frontdesk/frontdesk_data/check_in_rooms.h"
#include "features/setup/setup_data/setup_data.h"

#include <optional>

struct CheckInState {
    // Set once, on the first complete read.
    bool seeded = false;
    QStringList picked;
    int step = 1;
    QString timeText;
    bool timeSet = false;
    QString amountText;
    QString mode;
    QString roomsError;
    QString timeError;
    QString moneyError;
    bool busy = false;
    // The last request got no answer: it may have landed, so the booking is read again first.
    bool unanswered = false;
    QHash<QString, bool> noAc;
};

// One complete read: the live booking and what it stands among.
struct CheckInData {
    Booking booking;
    SetupData setup;
    BoardData board;
    HeldRooms held;
    QDateTime now;
    bool canCollect = false;
    bool canClean = false;

    // The picks the setup knows, in the order they are sent.
    QStringList ordered(const CheckInState &state) const { return orderedPicks(setup, state.picked); }
    QSet<QString> off(const CheckInState &state) const { return offRooms(booking, setup, state.picked, state.noAc); }
    int amount(const CheckInState &state) const;
    // Total less paid, held at zero.
    double due() const { return booking.money.due(); }
    // Numbers of the rooms, as the setup spells them.
    QStringList numbersOf(const QStringList &roomIds) const;
};
