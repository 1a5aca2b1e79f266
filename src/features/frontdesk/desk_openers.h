#pragma once
// The desk panels the board, the room panel and today's lists open. Each opener gives the action
// that opens its panel; until a panel lands its opener is the smallest stand-in, no action, and
// the button that would open it is not offered.

#include "features/frontdesk/frontdesk_data/board_data.h"

#include <functional>

class ProviderContainer;
class QWidget;

using DeskAction = std::function<void()>;

namespace DeskOpeners {

DeskAction checkIn(ProviderContainer &container, QWidget *context, const Booking &booking);
DeskAction checkOut(ProviderContainer &container, QWidget *context, const Booking &booking);
DeskAction stayLonger(ProviderContainer &container, QWidget *context, const Booking &booking);
DeskAction moveRoom(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId);
DeskAction acSwitch(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId);
DeskAction walkIn(ProviderContainer &container, QWidget *context, const BoardRoom &room);
// A billed booking's money goes on its bill through the dues window, else on the booking.
DeskAction takeMoney(ProviderContainer &container, QWidget *context, const Booking &booking);

} // namespace DeskOpeners
