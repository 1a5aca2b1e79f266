#pragma once
// The booking detail's short summary of its guests and their IDs, room by room, with the trip and
// the button to the guests window. A booking nobody checked in to shows it only once its guests
// answer lists someone. It keeps no state of its own: every read of the guests redraws it.

#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "features/bookings/booking.h"
#include "guests_info.h"

#include <QWidget>

#include <optional>

class ProviderContainer;
class QVBoxLayout;

// One room's line: "101 · Asha Roy, Bina Das (ID due), 1 not typed yet (ID due)".
QString roomGuestsLine(const struct Ctx &ctx, const QList<StayGuest> &guests);

class GuestsSection final : public QWidget {
public:
    GuestsSection(ProviderContainer &container, Booking booking, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void shown(const AsyncValue<GuestsInfo> &value);
    void draw();

    ProviderContainer &container;
    Booking booking;
    std::optional<GuestsInfo> info;
    bool reading = true;
    // Words and colours are known once the section is under the window.
    bool placed = false;
    // Hidden while there is nothing to show.
    bool withheld = false;
    std::optional<HotelSummary> hotel;
    QVBoxLayout *column;
};
