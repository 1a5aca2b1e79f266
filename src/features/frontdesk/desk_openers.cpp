#include "desk_openers.h"

namespace DeskOpeners {

DeskAction checkIn(ProviderContainer &, QWidget *, const Booking &) { return {}; }
DeskAction checkOut(ProviderContainer &, QWidget *, const Booking &) { return {}; }
DeskAction stayLonger(ProviderContainer &, QWidget *, const Booking &) { return {}; }
DeskAction moveRoom(ProviderContainer &, QWidget *, const Booking &, const QString &) { return {}; }
DeskAction acSwitch(ProviderContainer &, QWidget *, const Booking &, const QString &) { return {}; }
DeskAction walkIn(ProviderContainer &, QWidget *, const BoardRoom &) { return {}; }
DeskAction takeMoney(ProviderContainer &, QWidget *, const Booking &) { return {}; }

} // namespace DeskOpeners
