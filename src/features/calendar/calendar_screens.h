#pragma once
// What other features call of the calendar's screens.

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

struct Ctx;

// The home page's card of the next seven nights, worded for `ctx`.
QWidget *nextNightsCard(ProviderContainer &container, Router &router, const Ctx &ctx);
