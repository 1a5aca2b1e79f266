#pragma once
// What the booking detail and the phone's action bar offer, decided from the booking, the
// user's rights, whether the setup is loaded and the moment: which sections stand and which
// controls the rights allow. The views add only whether a panel exists to open.

#include "features/bookings/booking.h"

#include <QDateTime>

#include <optional>

class HotelSummary;

// The stay mark in the detail's head.
enum class StayMark { none, checkedOut, allIn, partlyIn, arriving };

struct DetailPlan {
    bool cancelled = false;
    // The stay section stands in place of the rooms section.
    bool stayShown = false;
    // Room numbers may be given or changed.
    bool numbersAllowed = false;
    StayMark mark = StayMark::none;

    // The stay section's head link, and its buttons.
    bool stayNumbersLink = false;
    bool checkIn = false;
    bool checkOut = false;
    bool stayLonger = false;
    // The move button of each open stay.
    bool moveRooms = false;

    bool guestsSummary = false;
    bool billSection = false;
    // "Make bill" in the bill section.
    bool makeBill = false;

    bool takeMoney = false;
    // "Remove" on a payment that was taken.
    bool removePayments = false;
    // The advance box of a cancelled booking still holding money, and its three choices.
    bool advanceBox = false;
    bool advanceChoices = false;
    bool balanceStrip = false;
    bool accountLine = false;

    // The manage block, and what is in it.
    bool manage = false;
    bool changeBooking = false;
    bool cancelBooking = false;
    bool cancelLock = false;

    bool history = false;

    bool operator==(const DetailPlan &) const = default;
};

// `hotel` none: no right holds. `now` is the hotel's clock.
DetailPlan detailPlan(
    const Booking &booking, const std::optional<HotelSummary> &hotel, bool setupLoaded, const QDateTime &now);
StayMark stayMark(const Booking &booking, const QDate &today);
// Whether "Remove" stands on this payment.
bool removable(const DetailPlan &plan, const PaymentEntry &payment);

// The main step of the phone's action bar; at most one.
enum class BarPrimary { none, checkIn, checkOut };
// The rarer actions, in the order of the "More" menu.
enum class BarItem { change, stayLonger, guests, cancel };

struct BarPlan {
    BarPrimary primary = BarPrimary::none;
    bool takeMoney = false;
    QList<BarItem> menu;

    bool empty() const { return primary == BarPrimary::none && !takeMoney && menu.isEmpty(); }
    bool operator==(const BarPlan &) const = default;
};

// `today` is the device's date: the bar does not read the board.
BarPlan barPlan(const Booking &booking, const std::optional<HotelSummary> &hotel, bool setupLoaded, const QDate &today);
