#pragma once

#include <QWidget>

class ProviderContainer;
class Router;

// The side panel beside the bookings list on desktop that shows one booking.
class BookingDrawer final : public QWidget {
    Q_OBJECT
public:
    BookingDrawer(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent = nullptr);

    QString bookingId() const { return id; }

private:
    QString id;
};
