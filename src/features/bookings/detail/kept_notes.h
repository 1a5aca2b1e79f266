#pragma once
// The notes under a booked line whose agreed rates differ from how the hotel's seasons would
// price the same stay today: a season set after booking, or a season rate changed since.

#include "features/bookings/booking.h"

#include <QStringList>

class SetupData;
struct Ctx;

QStringList keptNotes(const Ctx &ctx, const Booking &booking, const BookingLine &line, const SetupData &setup);
