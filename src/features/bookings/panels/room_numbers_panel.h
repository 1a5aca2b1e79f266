#pragma once
// The room numbers window's body: the booking's types with what is given of each, "Fill for
// me", and every room of the hotel floor by floor to pick by tapping. It waits for the setup and
// the rooms other bookings hold; either failing shows the error box, whose retry reads both.

#include "core/net/action_key.h"
#include "core/state/async_value.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking_answers.h"
#include "features/setup/setup_data/setup_data.h"
#include "room_pick.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

class KitLabel;
class LinkButton;
class NumberTile;
class ProviderContainer;
class QVBoxLayout;
class WrapRow;

class RoomNumbersPanel final : public QWidget {
public:
    RoomNumbersPanel(ProviderContainer &container, const Ctx &ctx, Booking booking, QWidget *parent = nullptr);

    // The foot's count and save button, shown once the rooms are there.
    void setFoot(KitLabel *count, QWidget *save);
    // Gives the booking the picked rooms in one request and closes the window.
    QCoro::Task<> save();

    const RoomPick *pick() const { return picked ? &*picked : nullptr; }
    QString errorShown() const { return error; }
    NumberTile *tileOf(const QString &roomId) const { return tiles.value(roomId); }
    void fill();

private:
    void render();
    void retry();
    void buildRooms();
    QWidget *pillsRow();
    QWidget *fillRow();
    QWidget *floorBlock(const QString &name, const QList<Room> &rooms);
    QWidget *legend();
    void tap(const Room &room);
    // Pills, tiles, count, error and "Clear" after any change of the picks or the holders.
    void refresh();
    QSet<QString> heldIds() const;

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    AsyncValue<QList<RoomHolder>> holders = AsyncValue<QList<RoomHolder>>::loading();
    std::optional<RoomPick> picked;
    QHash<QString, RoomHolder> holderOf;
    QString error;
    QString state;
    QVBoxLayout *holder;
    QHash<QString, NumberTile *> tiles;
    QWidget *pills = nullptr;
    KitLabel *errorLine = nullptr;
    LinkButton *clearButton = nullptr;
    QPointer<KitLabel> count;
    QPointer<QWidget> saveButton;
    ActionKey giving;
};
