#pragma once
// The full view of one booking: who booked, for when, which rooms, the stay in progress, the
// money and its entries, the guests, the bill and the history, with the actions the booking's
// state and the user's rights allow. Its host (the booking's page or the list's drawer) watches
// the booking and hands it the newest; the view reads the open hotel, the setup and the board
// itself and builds itself again whenever any of them changes. It never waits for a panel.

#include "core/async/once_per_turn.h"
#include "core/state/async_value.h"
#include "detail_plan.h"
#include "features/frontdesk/frontdesk_data/board_data.h"
#include "features/setup/setup_data/setup_data.h"
#include "core/auth/hotel_summary.h"

#include <QWidget>

class ProviderContainer;
class QVBoxLayout;
class Router;

class BookingDetail final : public QWidget {
    Q_OBJECT
public:
    static constexpr int sectionGap = 16;

    BookingDetail(ProviderContainer &container, Router &router, Booking booking, QWidget *parent = nullptr);

    const Booking &booking() const { return shown; }
    // The newest booking from the host; the payment asked about and a running removal stay.
    void setBooking(Booking booking);

    // What the last build offered.
    const DetailPlan &plan() const { return planned; }
    const std::optional<QString> &asking() const { return askingId; }
    bool isBusy() const { return busy; }
    // The hotel's clock: the board's once loaded, else the device's.
    QDateTime now() const;

protected:
    bool event(QEvent *event) override;

private:
    // Builds again once this turn ends, so several changes give one build.
    void requestBuild();
    void build();
    void ask(std::optional<QString> paymentId);
    void remove(const PaymentEntry &payment);

    QWidget *head(const Ctx &ctx);
    QWidget *cancelledBox(const Ctx &ctx);
    QWidget *datesBox(const Ctx &ctx);
    QWidget *roomsSection(const Ctx &ctx);
    QWidget *guestsBlock(const Ctx &ctx);
    QWidget *noteBlock(const Ctx &ctx);
    QWidget *manageBlock(const Ctx &ctx);

    ProviderContainer &container;
    Router &router;
    Booking shown;
    std::optional<HotelSummary> hotel;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    AsyncValue<BoardData> board = AsyncValue<BoardData>::loading();
    DetailPlan planned;
    std::optional<QString> askingId;
    bool busy = false;
    bool placed = false;
    QVBoxLayout *column;
    OncePerTurn buildSoon { this, [this] {
        if (placed)
            build();
    } };
};
