#pragma once
// Moving the guest of one room to another: a plan of every room by floor that tells which can take
// the guest and why the others cannot, the reason, and the old room put under repair in the same
// step. A move never changes the price. A plain header for its opener: it carries QCoro tasks.

#include "features/bookings/booking_answers.h"
#include "core/state/provider_container.h"
#include "features/frontdesk/desk_panels/live_desk_panel.h"
#include "move_rules.h"

class SetupInput;

class MoveRoomPanel final : public LiveDeskPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 760;

    MoveRoomPanel(ProviderContainer &container, Booking booking, QString roomId, bool sheet);

    const QString &error() const { return _error; }

protected:
    QList<QWidget *> draw() override;
    QList<QWidget *> figures() override;
    QCoro::Task<> save() override;

private:
    std::optional<Room> oldRoom() const;
    QWidget *plan(const Room &old, const Booking &booking);
    QWidget *priceNote(const Booking &booking, const Room &old);
    QString refusalText(MoveRefusal refusal) const;

    Booking opened;
    QString fromRoomId;
    std::optional<QList<RoomHolder>> holders;
    std::optional<QString> _to;
    std::optional<QString> _reason;
    SetupInput *_note;
    bool _repair = false;
    QString _error;
    Subscription holdersWatch;
};

QCoro::Task<std::optional<Booking>> openMoveRoom(
    ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId);
