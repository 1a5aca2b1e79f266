#pragma once
// What the booking editor shows once a new booking is saved: a tick, the booking in one line,
// its money and season nights, the WhatsApp confirmation and the ways on. It ends the editor with
// "later" or "numbers" and the booking.

#include "features/bookings/booking.h"
#include "core/motion/animation.h"
#include "core/theme/ctx.h"
#include "features/setup/setup_data/setup_records.h"

#include <QWidget>

class ProviderContainer;

class SavedView final : public QWidget {
    Q_OBJECT
public:
    // Worded for `ctx`, the editor's, until it joins its window.
    SavedView(ProviderContainer &container, const Ctx &ctx, Booking booking, bool sheet, HotelDetails hotel,
        QWidget *parent = nullptr);

    // The confirmation sent to the guest.
    QString message() const;

private:
    void whatsapp();
    void end(bool numbers);

    ProviderContainer &container;
    Booking booking;
    bool sheet;
    HotelDetails hotel;
    Ctx worded;
};

// The round success mark that springs in (at once under reduced motion).
class SavedTick final : public QWidget {
public:
    static constexpr int side = 78;
    static constexpr qreal glow = 10;

    explicit SavedTick(QWidget *parent = nullptr);
    qreal shownValue() const { return value; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ValueAnimation run;
    qreal value = 0;
    bool started = false;
};
