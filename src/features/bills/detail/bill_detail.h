#pragma once
// One saved bill with all that can be done to it: its head, the cancel facts, the actions the
// user may take, the link, the lock notes, the A5 paper, the money with the due box, the old
// copies and the bill's history. Shown in the bills page's drawer and on the bill's own page; it
// keeps no state of its own and is drawn again whenever what it reads changes.

#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "features/bills/bill.h"
#include "features/bills/bill_hotel.h"
#include "features/bookings/booking.h"
#include "l10n/language.h"

#include <QPointer>
#include <QWidget>

class ProviderContainer;
class QVBoxLayout;
class Router;

class BillDetail final : public QWidget {
    Q_OBJECT
public:
    static constexpr int blockGap = 16;

    BillDetail(ProviderContainer &container, Router &router, Bill bill, QWidget *parent = nullptr);

    const Bill &bill() const { return shown; }
    void setBill(const Bill &bill);

protected:
    bool event(QEvent *event) override;

private:
    // What a draw shows; a change that leaves it equal (a live re-read) draws nothing, so focus stays.
    struct Drawn {
        Bill bill;
        std::optional<HotelSummary> hotel;
        std::optional<BillHotel> facts;
        QString myName;
        std::optional<bool> liveBill;
        Language language;

        bool operator==(const Drawn &) const = default;
    };

    bool can(const QString &key) const { return hotel && hotel->can(key); }
    std::optional<bool> bookingHasLiveBill() const;
    void watchBooking();
    void requestDraw();
    void draw();
    QWidget *head();
    QWidget *cancelFacts();
    QWidget *actions();
    QList<QWidget *> notes();
    QWidget *paper();
    QWidget *money();
    QWidget *oldCopies();
    QWidget *history();
    QWidget *anchor();

    ProviderContainer &container;
    Router &router;
    Bill shown;
    std::optional<HotelSummary> hotel;
    std::optional<BillHotel> facts;
    QString myName;
    AsyncValue<Booking> booking = AsyncValue<Booking>::loading();
    Subscription bookingWatch;
    QString watchedBooking;
    // Kept across draws while it shows the same bill, so it is not read again.
    QPointer<QWidget> historyBlock;
    QString historyOf;
    std::optional<Drawn> drawn;
    QVBoxLayout *column;
    NextTurn drawSoon { this, [this] { draw(); } };
};

// The history of one bill: up to 8 recorded actions; nothing while loading, failed or empty.
class BillHistory final : public QWidget {
public:
    static constexpr int shownAtMost = 8;

    BillHistory(ProviderContainer &container, const QString &hotelId, const QString &number, QWidget *parent = nullptr);
};
