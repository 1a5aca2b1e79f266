#pragma once
// The side panel beside the bookings list on desktop that shows one booking: a close button over
// the booking's detail in a scroll view, its loader, or its error box with "Try again". It
// follows the booking as it is read again; the list places it and slides it in.

#include "core/state/async_value.h"
#include "features/bookings/booking.h"

#include <QWidget>

class BookingDetail;
class ProviderContainer;
class QVBoxLayout;
class Router;

// Shared by the drawer and the booking's page: the detail of the booking at hand (during a reload
// and after a failed reload too), else the error box, else the loader.
class BookingHolder final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal loaderSize = 64;

    BookingHolder(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent = nullptr);

    // The detail while a booking is at hand.
    BookingDetail *detail() const { return shownDetail; }

Q_SIGNALS:
    // A booking is at hand, or no longer (none).
    void bookingChanged(const std::optional<Booking> &booking);

protected:
    bool event(QEvent *event) override;

private:
    void render();
    void retry();

    ProviderContainer &container;
    Router &router;
    QString id;
    AsyncValue<Booking> value = AsyncValue<Booking>::loading();
    QVBoxLayout *column;
    BookingDetail *shownDetail = nullptr;
    QString state;
    bool placed = false;
};

class BookingDrawer final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 520;
    static constexpr QMargins detailMargins { 22, 0, 22, 28 };

    BookingDrawer(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent = nullptr);

    QString bookingId() const { return id; }
    BookingHolder *holder() const { return held; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString id;
    BookingHolder *held;
    QWidget *close;
};
