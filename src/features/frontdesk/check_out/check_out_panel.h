#pragma once
// Checking out some or all rooms of a booking: which rooms leave, whether on time, early or late,
// what the stay now comes to, and the money still due taken in the same step. A whole booking
// without a bill can go straight on to the bill maker where it is offered. A plain header for its
// opener: it carries QCoro tasks.

#include "check_out_plan.h"
#include "features/frontdesk/desk_panels/live_desk_panel.h"

class MoneyTake;

class CheckOutPanel final : public LiveDeskPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 640;

    // `helpText` in the opener's language.
    CheckOutPanel(ProviderContainer &container, Booking booking, bool sheet, const QString &helpText);

    const QString &error() const { return _error; }
    const QSet<QString> &picked() const { return _pick; }

protected:
    QList<QWidget *> draw() override;
    QList<QWidget *> figures() override;
    QCoro::Task<> save() override;

private:
    struct Money;
    // The board's copy, else the booking as read since the board let it go, else as opened.
    Booking current();
    Money moneyNow(const Booking &booking, const CheckOutPlan &plan);
    void prune(const Booking &booking);
    void toggle(const QString &roomId);
    QWidget *roomsField(const Booking &booking);
    QWidget *timing(const Booking &booking, const CheckOutPlan &plan);
    QWidget *moneyBox(const Booking &booking, const CheckOutPlan &plan);

    Booking opened;
    std::optional<Booking> read;
    bool readingBooking = false;
    QSet<QString> _pick;
    MoneyTake *money = nullptr;
    bool _typed = false;
    std::optional<QString> _mode;
    QString _error;
};

QCoro::Task<std::optional<Booking>> openCheckOut(ProviderContainer &container, QWidget *context, const Booking &booking);
