/*
 * Turns loaded data and a set of callbacks into the items of the command palette. The function
 * all() joins the lists in a fixed order, and permissions decide which items are made at all, so a
 * user is not offered an action the hotel denies. Each item's action holds copies of the callback
 * and of the id or date it needs, so it can run after the sources are gone. Typed dates take a
 * separate path: typedDates returns a function that makes items from the query itself.
 */
#include "palette_items.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/calendar/ask_date.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace PaletteItems {

namespace {

// Items start without a hint; booking and bill fill theirs in afterwards. The texts and the action
// are taken by value and moved on, so callers can pass temporaries.
PaletteItem item(QString label, QString icon, int group, std::function<void()> action, QString keywords = {})
{
    return { .label = std::move(label),
        .icon = std::move(icon),
        .action = std::move(action),
        .group = group,
        .hint = std::nullopt,
        .keywords = std::move(keywords) };
}

// "98765 43210" for ten characters, "—" for none, any other as stored.
QString shownMobile(const QString &mobile)
{
    if (mobile.isEmpty())
        return u"—"_s;
    if (mobile.size() == 10)
        return mobile.left(5) % u' ' % mobile.right(5);
    return mobile;
}

// The part of a bill number after its last "/", as a whole number; none when it is not one.
std::optional<qint64> serialOf(const QString &number)
{
    bool whole = false;
    // Without a "/" lastIndexOf gives -1, so the part starts at 0 and the whole number is tried.
    // "A/0017" gives 17, while "A/17b" and an empty text give none.
    const qint64 serial = QStringView(number).mid(number.lastIndexOf(u'/') + 1).toLongLong(&whole);
    return whole ? std::optional(serial) : std::nullopt;
}

QList<PaletteItem> places(const Ctx &ctx, const HotelSummary &hotel, const PaletteActions &actions)
{
    QList<PaletteItem> items;
    // Goes through the full list, so settings and documents are included, and the order of
    // Dest::all() is kept.
    for (const Dest dest : Dest::all()) {
        if (dest.allowedFor(hotel))
            items.append(item(dest.labelFor(ctx, hotel), dest.selectedIcon(), PaletteGroup::goTo,
                [go = actions.go, dest] { go(dest); }));
    }
    return items;
}

QList<PaletteItem> setupActions(const Ctx &ctx, const HotelSummary &hotel, const PaletteActions &actions)
{
    // The outer lambda refers to actions only while this function runs. The inner one, which the
    // item keeps, has its own copy of the callback and the kind.
    const auto setup = [&actions](SetupAskKind kind) { return [setup = actions.setup, kind] { setup(kind); }; };
    QList<PaletteItem> items { item(tr2(ctx, u"Seasons and peak rates"_s, u"সিজন ও পিক ভাড়া"_s), u"landscape"_s,
        PaletteGroup::goTo, setup(SetupAskKind::seasons),
        u"season seasons peak puja christmas holiday rates সিজন পিক পুজো ছুটি ভাড়া"_s) };
    // The seasons page is listed for everyone; the items that add rooms, types or seasons need
    // this permission.
    if (hotel.can(u"setup.rooms_rates"_s)) {
        items << item(tr2(ctx, u"Add rooms"_s, u"রুম যোগ করুন"_s), u"add_home"_s, PaletteGroup::actions,
            setup(SetupAskKind::addRooms))
              << item(tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s), u"bed"_s, PaletteGroup::actions,
                     setup(SetupAskKind::newType))
              << item(tr2(ctx, u"Add season"_s, u"সিজন যোগ করুন"_s), u"landscape"_s, PaletteGroup::actions,
                     setup(SetupAskKind::newSeason), u"add new season peak সিজন যোগ"_s);
    }
    return items;
}

QList<PaletteItem> deskActions(const Ctx &ctx, const HotelSummary &hotel, const PaletteActions &actions)
{
    QList<PaletteItem> items;
    if (hotel.can(u"team.manage"_s))
        items << item(
            tr2(ctx, u"Add staff"_s, u"স্টাফ যোগ করুন"_s), u"person_add"_s, PaletteGroup::actions, actions.addStaff);
    if (hotel.can(u"booking.create"_s))
        items << item(tr2(ctx, u"New booking"_s, u"নতুন বুকিং"_s), u"add"_s, PaletteGroup::actions, actions.newBooking);
    // The callback takes an optional date, so it is wrapped to pass none; the items for a typed
    // date pass theirs. The keywords hold words in both languages, whichever one the label is in.
    items << item(
        tr2(ctx, u"Free rooms?"_s, u"রুম খালি?"_s), u"event_available"_s, PaletteGroup::actions,
        [freeRooms = actions.freeRooms] { freeRooms(std::nullopt); },
        u"free rooms vacancy available empty date calendar খালি রুম ফাঁকা তারিখ ক্যালেন্ডার"_s);
    return items;
}

QList<PaletteItem> found(const Ctx &ctx, const PaletteSources &sources, const PaletteActions &actions)
{
    QList<PaletteItem> items;
    // Takes the first 60 in the order given, so the order of the source decides which bookings can
    // be found. A shorter list is used whole.
    for (const Booking &each : sources.upcoming.mid(0, bookingsListed))
        items.append(booking(ctx, each, actions));
    for (const BillBrief &each : sources.bills.mid(0, billsListed))
        items.append(bill(ctx, each, actions));
    return items;
}

QList<PaletteItem> appActions(const Ctx &ctx, const Me &me, bool lightTheme, const PaletteActions &actions)
{
    // The label and icon name the theme the user would change to, not the one now shown; both
    // forms run the same toggle.
    QList<PaletteItem> items { lightTheme ? item(tr2(ctx, u"Switch to dark"_s, u"ডার্কে যান"_s), u"dark_mode"_s,
                                   PaletteGroup::actions, actions.toggleTheme)
                                          : item(tr2(ctx, u"Switch to light"_s, u"লাইটে যান"_s), u"light_mode"_s,
                                              PaletteGroup::actions, actions.toggleTheme) };
    // With a single hotel there is nothing to switch to, but a super admin gets the item however
    // many hotels are in their own list.
    if (me.hotels().size() >= 2 || me.user().isSuperAdmin())
        items << item(
            tr2(ctx, u"Switch hotel"_s, u"হোটেল বদলান"_s), u"swap_horiz"_s, PaletteGroup::actions, actions.allHotels);
    items << item(tr2(ctx, u"Help and guides"_s, u"সাহায্য ও গাইড"_s), u"menu_book"_s, PaletteGroup::actions,
        actions.help, u"help guide guides tutorial how সাহায্য গাইড কীভাবে"_s)
          << item(tr2(ctx, u"Help on WhatsApp"_s, u"হোয়াটসঅ্যাপে সাহায্য"_s), u"support_agent"_s, PaletteGroup::actions,
                 actions.helpOnWhatsApp)
          << item(tr2(ctx, u"Log out"_s, u"লগ-আউট"_s), u"logout"_s, PaletteGroup::actions, actions.signOut);
    return items;
}

} // namespace

QList<PaletteItem> all(const Ctx &ctx, const PaletteSources &sources, const PaletteActions &actions)
{
    // The joining order is the order in which the items are handed over: places, accounts,
    // reports, setup, desk, bookings and bills, app actions, then guides. An empty list adds
    // nothing.
    return places(ctx, sources.hotel, actions) + sources.accounts + sources.reports
        + setupActions(ctx, sources.hotel, actions) + deskActions(ctx, sources.hotel, actions)
        + found(ctx, sources, actions) + appActions(ctx, sources.me, sources.lightTheme, actions) + sources.guides;
}

PaletteItem booking(const Ctx &ctx, const Booking &booking, const PaletteActions &actions)
{
    // Only the id is captured, so the action does not depend on the booking staying in the list it
    // came from.
    PaletteItem made = item(booking.name % u" · " % shownMobile(booking.mobile), u"event"_s, PaletteGroup::found,
        [show = actions.showBooking, id = booking.id] { show(id); });
    made.hint = tr2(ctx, u"Booking "_s, u"বুকিং "_s) % L10nX::n(ctx, double(booking.number)) % u" · "
        % BookingWordsX::dayRange(ctx, booking.checkIn.date(), booking.checkOut.date());
    return made;
}

PaletteItem bill(const Ctx &ctx, const BillBrief &bill, const PaletteActions &actions)
{
    // The serial is optional: a bill number that does not end in a whole number still gets an
    // item, with the serial left out of its keywords.
    const std::optional<qint64> serial = serialOf(bill.number);
    const QString serialLatin = serial ? QString::number(*serial) : QString();
    const QString serialShown = serial ? L10nX::n(ctx, double(*serial)) : QString();
    // The keywords let a bill be found by more than its label shows. For number "A/0017" they hold
    // "17" after the word for bill in both languages, then the full number and the guest's mobile,
    // so typing the serial without its zeros can match.
    PaletteItem made = item(
        tr2(ctx, u"Bill "_s, u"বিল "_s) % bill.number % u" · " % bill.guestName, u"receipt_long"_s, PaletteGroup::found,
        [show = actions.showBill, id = bill.id] { show(id); },
        u"bill "_s % serialLatin % u" বিল " % serialShown % u' ' % bill.number % u' ' % bill.mobile);
    QString hint = L10nX::money(ctx, bill.total);
    // Cancelled is tested first, so a cancelled bill with 500 still due shows no due amount. A
    // bill that is neither cancelled nor due shows its total alone.
    if (bill.status == u"cancelled")
        hint += u" · "_s % tr2(ctx, u"Cancelled"_s, u"বাতিল"_s);
    else if (bill.due > 0)
        hint += u" · "_s % tr2(ctx, u"Due"_s, u"বাকি"_s) % u' ' % L10nX::money(ctx, bill.due);
    made.hint = hint;
    return made;
}

TypedItems typedDates(const Ctx &ctx, const QDate &today, const PaletteActions &actions)
{
    // The returned function is kept and called for later queries, so it copies all it needs. Its
    // today stays the day passed in here, however long the function is held.
    return [ctx, today, actions](const QString &query) -> QList<PaletteItem> {
        const AskDate asked = parseAskDate(query, today);
        // Text that gives no usable date adds no items. This test has to come before the date is
        // read out of the optional below.
        if (!asked.usable())
            return {};
        const QDate date = *asked.date;
        const QString day = BookingWordsX::dayDate(ctx, date);
        return { item(tr2(ctx, u"Free rooms on "_s % day, day % u" খালি রুম"), u"event_available"_s,
                     PaletteGroup::actions, [freeRooms = actions.freeRooms, date] { freeRooms(date); }),
            item(tr2(ctx, u"Calendar on "_s % day, day % u"-এর ক্যালেন্ডার"), u"calendar_month"_s, PaletteGroup::actions,
                [calendarOn = actions.calendarOn, date] { calendarOn(date); }) };
    };
}

} // namespace PaletteItems
