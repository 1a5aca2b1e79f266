#pragma once
// The booking's history as the hotel's latest recorded actions show it.

#include "core/state/provider.h"
#include "features/activity/activity_item.h"

#include <QString>

#include <tuple>

struct Booking;

struct HistoryKey {
    QString hotelId;
    qint64 number = 0;
    // Changes with every change of the booking that the history would record.
    QString fingerprint;

    bool operator==(const HistoryKey &) const = default;
    bool operator<(const HistoryKey &other) const
    {
        return std::tie(hotelId, number, fingerprint) < std::tie(other.hotelId, other.number, other.fingerprint);
    }
};

QString historyFingerprint(const Booking &booking);
// The booking, payment, bill and advance actions whose data names the booking's number, in the
// service's order.
QList<ActivityItem> bookingActions(const QList<ActivityItem> &items, qint64 number);

// How many of the hotel's latest actions are read for the booking's history.
constexpr int bookingHistoryAsked = 100;

// The latest 100 actions of the hotel filtered to the booking; dropped when unwatched.
extern const AsyncFamily<QList<ActivityItem>, HistoryKey> bookingHistoryProvider;
