#pragma once
// What every bill document needs besides the bill: who prints it and the hotel's printed facts.

#include "bill_hotel.h"
#include "core/state/provider.h"

#include <QString>

#include <optional>

// The signed-in user's name; empty while nobody is signed in.
extern const Provider<QString> myNameProvider;
// None until the hotel's setup has loaded; without a logo while the logo loads.
extern const Provider<std::optional<BillHotel>> billHotelProvider;
