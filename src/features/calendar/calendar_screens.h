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
struct CalendarRange;

// The home page's card of the next seven nights, worded for `ctx`.
QWidget *nextNightsCard(ProviderContainer &container, Router &router, const Ctx &ctx);

// One night of the calendar answer of `range` in a bottom sheet over the whole window; completes
// when it closes.
QCoro::Task<> openNightSheet(ProviderContainer &container, Router &router, QWidget *context, QDate date, CalendarRange range);
