/*
 * Swaps the session, open hotel and preferences providers for ones a test controls, and builds
 * sample sign-ins. Containers take fixedSession() first; fixedAuth() and fixedHotel() then reach
 * the controllers to set their state.
 */
#include "fixed_session.h"

#include "memory_prefs.h"

std::vector<Override> fixedSession()
{
    return { authProvider.overrideWith([] { return std::make_unique<FixedAuth>(); }),
        currentHotelProvider.overrideWith([] { return std::make_unique<FixedHotel>(); }),
        sharedPrefsProvider.overrideWithValue(std::make_shared<MemoryPrefs>()) };
}

FixedAuth &fixedAuth(ProviderContainer &container)
{
    container.read(authProvider);
    // The cast holds only in a container built with fixedSession(), where this notifier is a
    // FixedAuth.
    return static_cast<FixedAuth &>(container.notifier(authProvider));
}

FixedHotel &fixedHotel(ProviderContainer &container)
{
    container.read(currentHotelProvider);
    return static_cast<FixedHotel &>(container.notifier(currentHotelProvider));
}

HotelSummary hotelSummary(const QString &id)
{
    return HotelSummary(id, QStringLiteral("Hotel ") + id, QStringLiteral("Puri"), QStringLiteral("Owner"),
        QStringLiteral("Owner"), {}, 3);
}

AuthSignedIn signedInWith(int hotels, bool superAdmin)
{
    QList<HotelSummary> list;
    // Counts from 1, so 2 gives h1 and h2, and 0 a user with no hotels.
    for (int i = 1; i <= hotels; ++i)
        list << hotelSummary(QStringLiteral("h%1").arg(i));
    return AuthSignedIn { Me(
        AppUser(QStringLiteral("u1"), QStringLiteral("desk@hotel.in"), QStringLiteral("Desk"), superAdmin), list) };
}
