#pragma once
// One booking of today's lists. Until the front desk lands it is its smallest stand-in: the
// guest's name and a line on the rooms and the time; a tap opens the booking. The check-in and
// check-out buttons are not offered yet.

#include "features/bookings/booking.h"

#include <QWidget>

#include <functional>

class TodayRow final : public QWidget {
    Q_OBJECT
public:
    TodayRow(const Booking &booking, bool leaving, const QDateTime &now, bool divider, std::function<void()> onTap,
        QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Booking booking;
    bool leaving;
    bool divider;
    std::function<void()> onTap;
};
