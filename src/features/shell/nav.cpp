/*
 * Answers every question about a destination from one table indexed by the enum's value. The
 * accessors read a row through factsOf, and a location path is turned back into a destination by
 * comparing it with the routes. What a user may open, and the name the accounts go by, depend on
 * the permissions of the hotel passed in, so neither is stored here.
 */
#include "nav.h"

#include "core/auth/hotel_summary.h"
#include "core/format/l10n_x.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Facts {
    QString route;
    QString key;
    QString icon;
    QString selectedIcon;
    bool isNew;
    QString en;
    QString bn;
};

// The icon font has one style: where it holds an outlined form, the idle icon uses it.
const std::array<Facts, 12> &facts()
{
    // Rows stand in the order of Dest::Value, since factsOf uses the value as the index: staff is
    // 8 and reads the ninth row, "/app/team". A new destination needs its row at the same position
    // and a larger array size.
    static const std::array<Facts, 12> table { {
        { u"/app"_s, u"home"_s, u"home"_s, u"home"_s, false, u"Home"_s, u"হোম"_s },
        { u"/app/rooms"_s, u"board"_s, u"grid_view"_s, u"grid_view"_s, false, u"Room board"_s, u"রুম বোর্ড"_s },
        { u"/app/calendar"_s, u"calendar"_s, u"event_available"_s, u"event_available"_s, true, u"Calendar"_s,
            u"ক্যালেন্ডার"_s },
        { u"/app/bookings"_s, u"bookings"_s, u"calendar_month"_s, u"calendar_month"_s, false, u"Bookings"_s,
            u"বুকিং"_s },
        { u"/app/bills"_s, u"bills"_s, u"receipt_long"_s, u"receipt_long"_s, false, u"Bills & dues"_s,
            u"বিল ও বাকি"_s },
        { u"/app/accounts"_s, u"accounts"_s, u"menu_book"_s, u"menu_book"_s, false, u"Accounts"_s, u"হিসাব"_s },
        { u"/app/reports"_s, u"reports"_s, u"bar_chart"_s, u"bar_chart"_s, true, u"Reports"_s, u"রিপোর্ট"_s },
        { u"/app/setup"_s, u"setup"_s, u"apartment"_s, u"apartment"_s, false, u"Hotel setup"_s,
            u"হোটেল সেট-আপ"_s },
        { u"/app/team"_s, u"staff"_s, u"people_outline"_s, u"group"_s, false, u"Staff & access"_s,
            u"স্টাফ ও অনুমতি"_s },
        { u"/app/activity"_s, u"history"_s, u"history"_s, u"history"_s, false, u"History"_s, u"ইতিহাস"_s },
        { u"/app/settings"_s, u"settings"_s, u"tune"_s, u"tune"_s, false, u"Settings"_s, u"সেটিংস"_s },
        { u"/app/docs"_s, u"docs"_s, u"badge"_s, u"badge"_s, false, u"Guest documents"_s, u"অতিথির ডকুমেন্ট"_s },
    } };
    return table;
}

const Facts &factsOf(Dest dest) { return facts()[std::size_t(Dest::Value(dest))]; }

} // namespace

const QList<Dest> &Dest::all()
{
    static const QList<Dest> list { home, board, calendar, bookings, bills, accounts, reports, setup, staff, history,
        settings, docs };
    return list;
}

Dest Dest::of(const QString &path)
{
    const QList<Dest> &list = all();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        // Home's route "/app" prefixes the others too, so it is left out of the search and serves
        // as the fallback. "/app/bills/12" gives bills, and "/login" gives home.
        if (*it != home && path.startsWith(it->route()))
            return *it;
    }
    return home;
}

QString Dest::route() const { return factsOf(*this).route; }
QString Dest::icon() const { return factsOf(*this).icon; }
QString Dest::selectedIcon() const { return factsOf(*this).selectedIcon; }
bool Dest::isNew() const { return factsOf(*this).isNew; }
QString Dest::key() const { return factsOf(*this).key; }

QString Dest::label(const Ctx &ctx) const { return tr2(ctx, factsOf(*this).en, factsOf(*this).bn); }

QString Dest::labelFor(const Ctx &ctx, const HotelSummary &hotel) const
{
    // Tests only for the missing view permission; whether the user may open the accounts at all is
    // for allowedFor to say.
    if (value == accounts && !hotel.can(u"accounts.view"_s))
        return tr2(ctx, u"Expenses"_s, u"খরচ"_s);
    return label(ctx);
}

bool Dest::allowedFor(const HotelSummary &hotel) const
{
    switch (value) {
    case accounts:
        // Either permission opens the accounts; with the expense one alone, labelFor changes the
        // name.
        return hotel.can(u"accounts.view"_s) || hotel.can(u"accounts.expense"_s);
    case reports:
        return hotel.can(u"reports.view"_s);
    case staff:
        return hotel.can(u"team.manage"_s);
    case history:
        return hotel.can(u"activity.view"_s);
    default:
        // Destinations without a case are open to every user, so a new one that needs a permission
        // must get its own case.
        return true;
    }
}
