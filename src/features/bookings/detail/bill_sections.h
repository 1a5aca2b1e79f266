#pragma once
// Three sections of the booking detail: the bills of a booking that is not cancelled, the
// advance box of a cancelled one that still holds money, and the booking's history as the
// hotel's latest recorded actions show it (booking_history.h).

#include "booking_history.h"
#include "detail_kit.h"

QWidget *billSection(const DetailParts &parts);
// None when the plan holds no advance box.
QWidget *advanceBox(const DetailParts &parts);

// The first six of the booking's actions under "History of this booking"; nothing while they
// are read, when the read failed or when there are none.
class BookingHistory final : public QWidget {
    Q_OBJECT
public:
    static constexpr int shown = 6;

    BookingHistory(ProviderContainer &container, const QString &hotelId, const Booking &booking, QWidget *parent = nullptr);
};
