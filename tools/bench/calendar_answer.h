#pragma once
// A hotel of any size as the service answers its calendar, for the calendar's figures: rooms of
// four types on one floor (one in fifty under repair), and over any range five bookings a room
// back to back, one in ten still waiting for a room.

#include <QDate>
#include <QJsonObject>

QJsonObject calendarSetup(int rooms);
// The answer for `nights` nights from `from`, with its bookings placed from `from` on.
QJsonObject calendarAnswer(int rooms, const QDate &from, int nights, const QDate &today);
