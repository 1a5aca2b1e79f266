#include "desk_openers.h"

#include "ac_switch/ac_switch_panel.h"
#include "check_in/check_in_panel.h"
#include "check_out/check_out_panel.h"
#include "move_room/move_room_panel.h"
#include "stay_longer/stay_longer_panel.h"
#include "walk_in/walk_in_panel.h"

#include <QPointer>

namespace DeskOpeners {

DeskAction checkIn(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    return [&container, anchor = QPointer<QWidget>(context), booking] {
        if (anchor)
            openCheckIn(container, anchor, booking);
    };
}
DeskAction checkOut(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    return [&container, context = QPointer(context), booking] {
        if (context)
            openCheckOut(container, context, booking);
    };
}
DeskAction stayLonger(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    return [&container, context = QPointer(context), booking] {
        if (context)
            openStayLonger(container, context, booking);
    };
}
DeskAction moveRoom(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId)
{
    return [&container, context = QPointer(context), booking, roomId] {
        if (context)
            openMoveRoom(container, context, booking, roomId);
    };
}
DeskAction acSwitch(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId)
{
    return [&container, context = QPointer(context), booking, roomId] {
        if (context)
            openAcSwitch(container, context, booking, roomId);
    };
}
DeskAction walkIn(ProviderContainer &container, QWidget *context, const BoardRoom &room)
{
    return [&container, context = QPointer(context), room] {
        if (context)
            openWalkIn(container, context, room);
    };
}
DeskAction takeMoney(ProviderContainer &, QWidget *, const Booking &) { return {}; }

} // namespace DeskOpeners
