#pragma once
// A hotel of any size as the service answers it, for the board's figures: rooms 1 to `rooms`,
// fifty to a floor, of one room type, in every board state in turn, and one in twenty late.

#include <QJsonObject>

QJsonObject boardAnswer(int rooms);
QJsonObject boardSetup(int rooms);
