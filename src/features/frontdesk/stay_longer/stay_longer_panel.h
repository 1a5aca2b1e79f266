#pragma once
// More nights for a staying booking: the new check-out, whether each of its room types is free
// for the added nights, the rooms another booking is due to take meanwhile, and the new total.
// A plain header for its opener: it carries QCoro tasks.

#include "core/state/provider_container.h"
#include "features/bookings/booking_state.h"
#include "features/frontdesk/desk_panels/live_desk_panel.h"

class NumberStepper;

class StayLongerPanel final : public LiveDeskPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 600;

    StayLongerPanel(ProviderContainer &container, Booking booking, bool sheet);

    qint64 add() const { return _add; }
    const QString &error() const { return _error; }
    bool canSave() const;

protected:
    QList<QWidget *> draw() override;
    QList<QWidget *> figures() override;
    QCoro::Task<> save() override;

private:
    void watchAvailability();
    QWidget *checkOuts(const Booking &booking);
    QList<QWidget *> typeRows(const Booking &booking);

    Booking opened;
    qint64 _add = 1;
    QString _error;
    NumberStepper *stepper;
    AvailabilityKey askedFor;
    Subscription availabilityWatch;
    std::optional<StayAvailability> free;
    QString freeFailure;
};

QCoro::Task<std::optional<Booking>> openStayLonger(ProviderContainer &container, QWidget *context, const Booking &booking);
