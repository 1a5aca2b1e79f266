#include "app_redirect.h"

#include "features/team/team_role.h"

using namespace Qt::StringLiterals;

namespace {

// A user routed to the hotels: one with a hotel, or a platform administrator.
bool mayChooseAHotel(const Me &me) { return !me.hotels().isEmpty() || me.user().isSuperAdmin(); }

std::optional<QString> bySession(
    const QString &path, const AuthState &session, const std::optional<HotelSummary> &hotel)
{
    // The splash leaves "/" by itself once the session is known.
    if (path == "/"_L1)
        return std::nullopt;
    if (std::holds_alternative<AuthUnknown>(session))
        return u"/"_s;
    const Me *me = signedInMe(session);
    if (!me)
        return path == "/signin"_L1 ? std::nullopt : std::optional(u"/signin"_s);
    if (!mayChooseAHotel(*me))
        return path == "/not-added"_L1 ? std::nullopt : std::optional(u"/not-added"_s);
    if (path == "/signin"_L1 || path == "/not-added"_L1)
        return hotel ? u"/app"_s : u"/hotels"_s;
    if (path.startsWith("/app"_L1) && !hotel)
        return u"/hotels"_s;
    return std::nullopt;
}

std::optional<Location> byRoute(const Location &at, const std::optional<HotelSummary> &hotel, ScreenSize screen)
{
    const QStringList segments = at.segments();
    // Until the reports have an overview of their own, their page opens on the police register
    // for a user who may give it.
    if (at.path() == "/app/reports"_L1 && at.queryItems().isEmpty() && hotel && hotel->can(u"register.export"_s))
        return Location(u"/app/reports/police"_s);
    const bool detail = segments.size() == 3 && segments[0] == "app"_L1
        && (segments[1] == "bookings"_L1 || segments[1] == "bills"_L1);
    if (detail && screen == ScreenSize::Desktop)
        return Location(u"/app/"_s + segments[1], { { u"open"_s, segments[2] } });
    // A role page typed by hand has no role to show.
    if (segments == QStringList { u"app"_s, u"team"_s, u"role"_s } && !at.extraAs<TeamRole>())
        return Location(u"/app/team"_s);
    return std::nullopt;
}

} // namespace

QString homeFor(const AuthState &session, const std::optional<HotelSummary> &hotel)
{
    const Me *me = signedInMe(session);
    if (!me)
        return u"/signin"_s;
    if (!mayChooseAHotel(*me))
        return u"/not-added"_s;
    return hotel ? u"/app"_s : u"/hotels"_s;
}

std::optional<Location> redirectFor(
    const Location &at, const AuthState &session, const std::optional<HotelSummary> &hotel, ScreenSize screen)
{
    if (std::optional<QString> moved = bySession(at.path(), session, hotel))
        return Location::parse(*moved);
    return byRoute(at, hotel, screen);
}
