#include "desk_openers.h"

#include "check_in/check_in_panel.h"

#include <QPointer>

namespace DeskOpeners {

DeskAction checkIn(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    return [&container, anchor = QPointer<QWidget>(context), booking] {
        if (anchor)
            openCheckIn(container, anchor, booking);
    };
}
DeskAction checkOut(ProviderContainer &, QWidget *, const Booking &) { return {}; }
DeskAction stayLonger(ProviderContainer &, QWidget *, const Booking &) { return {}; }
DeskAction moveRoom(ProviderContainer &, QWidget *, const Booking &, const QString &) { return {}; }
DeskAction acSwitch(ProviderContainer &, QWidget *, const Booking &, const QString &) { return {}; }
DeskAction walkIn(ProviderContainer &, QWidget *, const BoardRoom &) { return {}; }
DeskAction takeMoney(ProviderContainer &, QWidget *, const Booking &) { return {}; }

} // namespace DeskOpeners
