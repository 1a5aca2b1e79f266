#pragma once
// The day the calendar, palette and desk fixtures take as today.

#include <QDate>

inline const QDate today(2026, 12, 15);
