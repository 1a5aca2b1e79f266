#pragma once
// Wording of a booking's own record: its lines and the confirmation sent to the guest. The date
// and stay wording it builds on is in core/format/booking_words.h, in the same namespace.

#include "booking.h"
#include "core/format/booking_words.h"

namespace BookingWordsX {

// The room type's name, with " without AC" (" এসি ছাড়া") for a line without AC.
QString lineName(const Ctx &ctx, const BookingLine &line);
// "AC 2 Bed × 2, Non-AC 1 Bed × 1".
QString linesWords(const Ctx &ctx, const Booking &booking);
// The eight lines of the confirmation sent by WhatsApp; `heading` is the hotel's name and
// `contact` its phone (none when empty).
QString whatsappText(const Ctx &ctx, const Booking &booking, const QString &heading, const QString &contact);

} // namespace BookingWordsX
