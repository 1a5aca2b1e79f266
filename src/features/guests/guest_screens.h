#pragma once
// What other features use of the guests of a booking. Until the guests screens land these are
// their smallest stand-ins: the guests window is not offered and a booking's guests block is not
// placed.

#include <functional>

class ProviderContainer;
class QWidget;
struct Booking;

// Opens the guests window of the booking; none while it is not offered.
inline std::function<void()> guestsWindowAction(ProviderContainer &, QWidget *, const Booking &) { return {}; }
// The guests of the booking with their ID state; none when there is nothing to show.
inline QWidget *guestsSection(ProviderContainer &, const Booking &) { return nullptr; }
