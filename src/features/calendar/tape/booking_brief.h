#pragma once
// The small window a booking's bar opens: who, when, which rooms, with "Open booking" and, while
// rooms are still to be given, "Give room numbers". A plain header: it carries QCoro tasks.

#include "features/calendar/calendar_records.h"
#include "features/setup/setup_data/setup_data.h"

#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;
class Router;
struct Ctx;

// "Rooms 101–102 · 1 not given a room yet": the given rooms once each, then the rooms waiting.
QString briefRoomsLine(const Ctx &ctx, const CalBooking &booking, const SetupData &setup);

// Completes when the window has closed and what it asked for has opened.
QCoro::Task<> openBookingBrief(
    ProviderContainer &container, Router &router, QWidget *context, CalBooking booking, SetupData setup);
