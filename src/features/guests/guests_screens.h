#pragma once
// What other features open of the guests feature.
// A plain header: it carries QCoro tasks.

#include "features/bookings/booking.h"
#include "features/guests/history/guest_docs_sentence.h"

#include <qcoro/qcorotask.h>

#include <functional>

class ProviderContainer;
class QWidget;

// The guests window of the booking; `after` marks it as opened right after a check-in or a
// walk-in. Completes when the window closes.
QCoro::Task<> openGuests(ProviderContainer &container, QWidget *context, const Booking &booking, bool after = false);

// Opens the guests window of the booking over `context`; nothing once that view has gone.
std::function<void()> guestsWindowAction(ProviderContainer &container, QWidget *context, const Booking &booking);
// The guests of the booking with their ID state, hidden while there is nothing to show.
QWidget *guestsSection(ProviderContainer &container, const Booking &booking);

// The police register screen as the reports' page for the kind "police".
QWidget *policeRegisterPage(ProviderContainer &container);
// The same screen without a page around it: the body the Reports page shows for "police".
QWidget *policeRegisterScreen(ProviderContainer &container);
