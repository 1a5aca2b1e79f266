/*
 * Derives the printing user's name and the hotel's printed facts from the session, the setup and
 * the logo, watching each so that a change in one works the value out again.
 */
#include "bill_paper_state.h"

#include "core/auth/auth_controller.h"
#include "core/state/provider_container.h"
#include "features/setup/setup_data/setup_state.h"

const Provider<QString> myNameProvider([](Ref &ref) {
    const AuthState session = ref.watch(authProvider);
    const Me *me = signedInMe(session);
    return me ? me->user().name() : QString();
});

const Provider<std::optional<BillHotel>> billHotelProvider(
    [](Ref &ref) -> std::optional<BillHotel> {
        const AsyncValue<SetupData> setup = ref.watch(setupProvider);
        if (!setup.hasValue())
            return std::nullopt;
        const HotelDetails &details = setup.value().hotel();
        std::optional<QByteArray> logo;
        if (details.logoUpdatedAt) {
            // The time of the logo's last update is the provider's argument, so a replaced logo is
            // watched under a new key.
            const AsyncValue<std::optional<QByteArray>> bytes =
                ref.watch(hotelLogoProvider(details.logoUpdatedAt->toString(Qt::ISODate)));
            if (bytes.hasValue())
                logo = bytes.value();
        }
        return BillHotel::of(details, logo);
    },
    Lifetime::AutoDispose);
