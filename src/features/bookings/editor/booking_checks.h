#pragma once
// What the booking editor checks before it saves, each failure worded for the field it marks
// ("rooms", "adults", "mobile", "name", "advance"), and whether the rooms asked for are free.

#include "booking_draft.h"

#include <QMap>

struct Ctx;

using FieldErrors = QMap<QString, QString>;

// What the desk typed into the guest boxes, as typed.
struct GuestTyped {
    QString mobile;
    QString name;
    QString advance;
};

FieldErrors checkRooms(const Ctx &ctx, const BookingDraft &draft, const SetupData &setup);
// The room checks, then the mobile, the name and, for a new booking, the advance.
FieldErrors checkAll(const Ctx &ctx, const BookingDraft &draft, const SetupData &setup, const GuestTyped &typed);
// A picked type has fewer free rooms than the draft holds; never while the availability is unknown.
bool roomsShort(const BookingDraft &draft, const SetupData &setup, const std::optional<StayAvailability> &free);
