#pragma once
// What the shell puts into the command palette: its places and actions, the upcoming bookings
// and the bills it holds, the items of other sections, and two items for a typed date. Built
// afresh each time the palette opens, from what is loaded at that moment.

#include "nav.h"
#include "core/auth/me.h"
#include "features/bills/bill_answers.h"
#include "features/bookings/booking.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/command_palette/palette_filter.h"

#include <QDate>
#include <QList>

#include <functional>
#include <optional>

struct Ctx;

// What the palette is built from.
struct PaletteSources {
    Me me;
    HotelSummary hotel;
    QList<Booking> upcoming;
    QList<BillBrief> bills;
    bool lightTheme = true;
    // The palette items of the accounts and the reports, and the help guides, as those sections give them.
    QList<PaletteItem> accounts;
    QList<PaletteItem> reports;
    QList<PaletteItem> guides;
};

// The actions behind the items.
struct PaletteActions {
    std::function<void(Dest)> go;
    std::function<void(SetupAskKind)> setup;
    std::function<void()> addStaff;
    std::function<void()> newBooking;
    std::function<void(std::optional<QDate>)> freeRooms;
    std::function<void(const QDate &)> calendarOn;
    std::function<void(const QString &)> showBooking;
    std::function<void(const QString &)> showBill;
    std::function<void()> toggleTheme;
    std::function<void()> allHotels;
    std::function<void()> help;
    std::function<void()> helpOnWhatsApp;
    std::function<void()> signOut;
};

namespace PaletteItems {

constexpr qsizetype bookingsListed = 60;
constexpr qsizetype billsListed = 200;

QList<PaletteItem> all(const Ctx &ctx, const PaletteSources &sources, const PaletteActions &actions);
PaletteItem booking(const Ctx &ctx, const Booking &booking, const PaletteActions &actions);
PaletteItem bill(const Ctx &ctx, const BillBrief &bill, const PaletteActions &actions);
// Free rooms and the calendar on a typed date that is today or later; nothing for any other text.
TypedItems typedDates(const Ctx &ctx, const QDate &today, const PaletteActions &actions);

} // namespace PaletteItems
