#pragma once
// What the shell hands its top bar, phone header, hotel switcher and user menu: who is signed
// in, which hotel is open, and the shell's actions behind their buttons. Made afresh whenever
// the shell draws again.

#include "core/auth/me.h"

#include <functional>

struct BarActions {
    Me me;
    HotelSummary hotel;
    std::function<void()> palette;
    std::function<void()> newBooking;
    std::function<void()> toggleTheme;
    std::function<void(const HotelSummary &)> switchTo;
    std::function<void()> allHotels;
    std::function<void()> settings;
    std::function<void()> signOut;
};
