#pragma once
// Where the session and the open hotel let a location go. Pure: the router calls it for every
// navigation and whenever the session or the open hotel changes.

#include "core/auth/auth_state.h"
#include "core/layout/screen_size.h"
#include "core/routing/location.h"

#include <optional>

// The start location for a session and the open hotel: "/signin", "/app", "/hotels" or "/not-added".
QString homeFor(const AuthState &session, const std::optional<HotelSummary> &hotel);

// Where a navigation to `at` goes instead; none to stay. On desktops a booking or a bill opens
// beside its list; the role page needs its role.
std::optional<Location> redirectFor(
    const Location &at, const AuthState &session, const std::optional<HotelSummary> &hotel, ScreenSize screen);
