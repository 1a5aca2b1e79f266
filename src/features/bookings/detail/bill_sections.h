#pragma once
// Three sections of the booking detail: the bills of a booking that is not cancelled, the
// advance box of a cancelled one that still holds money, and the booking's history as the
// hotel's latest recorded actions show it.

#include "detail_kit.h"
#include "core/state/provider.h"
#include "features/activity/activity_item.h"

#include <tuple>

QWidget *billSection(const DetailParts &parts);
// None when the plan holds no advance box.
QWidget *advanceBox(const DetailParts &parts);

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

// The latest 100 actions of the hotel filtered to the booking; dropped when unwatched.
extern const AsyncFamily<QList<ActivityItem>, HistoryKey> bookingHistoryProvider;

// The first six of the booking's actions under "History of this booking"; nothing while they
// are read, when the read failed or when there are none.
class BookingHistory final : public QWidget {
    Q_OBJECT
public:
    static constexpr int shown = 6;
    static constexpr int asked = 100;

    BookingHistory(ProviderContainer &container, const QString &hotelId, const Booking &booking, QWidget *parent = nullptr);
};
