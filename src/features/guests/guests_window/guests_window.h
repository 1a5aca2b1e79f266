#pragma once
// The guests window of one booking: its guests room by room with what is still missing of each
// ID, adding a guest (whose sheet then opens), saved IDs of a returning guest, taking every ID at
// once, the trip, where ID photos are kept and when they go. Everything shown is the service's guests answer; the window judges nothing.

#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "core/state/next_turn.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking.h"
#include "features/guests/guest_records.h"
#include "features/guests/guests_info.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class DeskFrame;
class PeopleCard;
class ProviderContainer;
class QStackedLayout;
class QVBoxLayout;
class TakeAllBar;
class TripCard;

class GuestsWindow final : public QWidget {
public:
    static constexpr int windowWidth = 980;
    static constexpr int windowHeight = 860;

    GuestsWindow(ProviderContainer &container, const Ctx &ctx, Booking booking, bool sheet, bool after,
        QWidget *parent = nullptr);
    ~GuestsWindow() override;

    // Posts one more guest into `roomId` (the first checked-in room when none) and opens its sheet.
    QCoro::Task<> add(std::optional<QString> roomId);
    // Opens the code window for the saved IDs; the people it opens replace the saved-IDs card.
    QCoro::Task<> sendCode();

private:
    void shown(const AsyncValue<GuestsInfo> &value);
    void requestDraw();
    void draw();
    void drawBody(const GuestsInfo &answer);
    QWidget *roomHead(const QString &label, const std::optional<QString> &roomId);
    QWidget *guestRow(const StayGuest &guest);
    // The cards that hold what is typed or made here (the phone code, the choices of the people,
    // the trip) are kept through every redraw.
    void placeSaved(const GuestsInfo &answer, bool change);
    void placeTakeAll(const GuestsInfo &answer, bool shown);
    void placeTrip(const GuestsInfo &answer, bool change);
    void showFigure(const GuestsInfo &answer);
    bool mayChange() const;

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    bool onSheet;
    bool after;
    std::optional<GuestsInfo> info;
    // The guests that earlier adds of this window opened as new.
    QSet<QString> claimed;
    QString failure;
    // "Not now" was pressed on the saved-IDs card, for this opening.
    bool putAside = false;
    // The saved people the code window opened, until the people card is done.
    std::optional<QList<CardPerson>> found;
    QPointer<TakeAllBar> bar;
    QPointer<PeopleCard> people;
    QPointer<TripCard> trip;
    std::optional<HotelSummary> hotel;
    NextTurn drawSoon { this, [this] { draw(); } };
    QStackedLayout *frames;
    DeskFrame *waitFrame;
    QVBoxLayout *waitColumn;
    DeskFrame *frame = nullptr;
    QVBoxLayout *bodyColumn = nullptr;
    QVBoxLayout *figureColumn = nullptr;
};
