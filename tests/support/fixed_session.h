#pragma once
// A session and an open hotel that stay as the test sets them: no service, no restore. Both
// providers are replaced in a container by fixedSession().

#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/state/provider_container.h"

class FixedAuth final : public AuthController {
public:
    void become(AuthState next) { setState(std::move(next)); }

protected:
    AuthState build(Ref &) override { return AuthUnknown {}; }
};

class FixedHotel final : public CurrentHotelController {
public:
    void choose(std::optional<HotelSummary> hotel) { setState(std::move(hotel)); }

protected:
    std::optional<HotelSummary> build(Ref &) override { return std::nullopt; }
};

std::vector<Override> fixedSession();
FixedAuth &fixedAuth(ProviderContainer &container);
FixedHotel &fixedHotel(ProviderContainer &container);

HotelSummary hotelSummary(const QString &id);
// Signed in with `hotels` hotels (h1, h2, …).
AuthSignedIn signedInWith(int hotels, bool superAdmin = false);
