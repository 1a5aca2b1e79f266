#include "app_router.h"

#include "app/app_redirect.h"
#include "app/app_routes.h"
#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/routing/router.h"
#include "core/theme/ctx.h"

namespace {

// Each change of a watched provider runs the redirect again; a burst of them runs it once.
template <typename S> void refreshOnChange(Ref &ref, const S &source, const std::weak_ptr<Router> &router)
{
    ref.listen(source, [router](const auto &, const auto &) {
        if (const std::shared_ptr<Router> live = router.lock())
            live->refresh();
    });
}

} // namespace

const Provider<std::shared_ptr<Router>> routerProvider([](Ref &ref) {
    // A desktop until a view shows the router: the width of its window decides from then on.
    const auto screenOf = [](const QWidget *view) { return ScreenSizeX::screen(view ? Ctx::of(view) : Ctx()); };
    auto router = std::make_shared<Router>(
        appRoutes(ref.container()),
        [ref, screenOf](const Location &at, const QWidget *view) {
            return redirectFor(at, ref.read(authProvider), ref.read(currentHotelProvider), screenOf(view));
        },
        [ref](const Location &) { return Location(homeFor(ref.read(authProvider), ref.read(currentHotelProvider))); });
    refreshOnChange(ref, authProvider, router);
    refreshOnChange(ref, currentHotelProvider, router);
    return router;
});
