#pragma once
// The guests window's way to take every guest's ID: on a phone, the button that opens the take-all
// window here; elsewhere the phone code as a QR, which gives way to "New code" the moment it ends.

#include "core/qr/photo_code.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking.h"
#include "features/guests/guests_info.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <memory>
#include <optional>

class ProviderContainer;
class QHBoxLayout;
class Timer;

class TakeAllBar final : public QWidget {
public:
    static constexpr int codeSide = 104;

    TakeAllBar(ProviderContainer &container, const Ctx &ctx, Booking booking, QWidget *parent = nullptr);
    ~TakeAllBar() override;

    // The guests answer read again; the phone code stays.
    void setGuests(const GuestsInfo &answer);
    // Asks the service for a phone code for the guests who have a kind of ID.
    QCoro::Task<> makeCode();
    const std::optional<PhotoCode> &code() const { return made; }

private:
    void draw();
    bool live() const { return made && !made->ended(); }
    QWidget *codeBox();

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    GuestsInfo guests;
    std::optional<PhotoCode> made;
    bool busy = false;
    // Fires when the code held ends, so the bar offers a new one without waiting for a redraw.
    std::unique_ptr<Timer> ending;
    QHBoxLayout *row;
};
