#pragma once
// What other features call of the calendar's screens. Until the calendar lands the card of the
// next nights is not placed.

#include <qcoro/qcorotask.h>

#include <QDate>

#include <optional>

class ProviderContainer;
class QWidget;
class Router;

// The free-rooms answer for a date (today when none); when it closes with a stay and `context`
// is still shown, a new booking starts for that date and number of nights. Completes when both
// are done.
QCoro::Task<> openFreeRooms(ProviderContainer &container, Router &router, QWidget *context,
    std::optional<QDate> date = std::nullopt);

// The card of the next seven nights; none while it is not offered.
QWidget *nextNightsCard(ProviderContainer &container);
