#pragma once
// The guests window of one booking: its guests room by room with what is still missing of each
// ID, adding a guest (whose sheet then opens), taking every ID at once, where ID photos are kept
// and when they go. Everything shown is the service's guests answer; the window judges nothing.

#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking.h"
#include "features/guests/guests_info.h"

#include <qcoro/qcorotask.h>

#include <QSet>
#include <QWidget>

#include <optional>

class DeskFrame;
class ProviderContainer;
class QStackedLayout;
class QVBoxLayout;

class GuestsWindow final : public QWidget {
public:
    static constexpr int windowWidth = 980;
    static constexpr int windowHeight = 860;

    GuestsWindow(ProviderContainer &container, const Ctx &ctx, Booking booking, bool sheet, bool after,
        QWidget *parent = nullptr);
    ~GuestsWindow() override;

    // Posts one more guest into `roomId` (the first checked-in room when none) and opens its sheet.
    QCoro::Task<> add(std::optional<QString> roomId);

private:
    void shown(const AsyncValue<GuestsInfo> &value);
    void requestDraw();
    void draw();
    void drawBody(const GuestsInfo &answer);
    QWidget *roomHead(const QString &label, const std::optional<QString> &roomId);
    QWidget *guestRow(const StayGuest &guest);
    QWidget *takeAllBar();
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
    std::optional<HotelSummary> hotel;
    bool drawPending = false;
    QStackedLayout *frames;
    DeskFrame *waitFrame;
    QVBoxLayout *waitColumn;
    DeskFrame *frame = nullptr;
    QVBoxLayout *bodyColumn = nullptr;
    QVBoxLayout *figureColumn = nullptr;
};
