/*
 * Times a hotel chooser with hundreds of hotels from its construction to its first frame, painted
 * into an image. The auth provider is replaced by one that is signed in from the start, so no
 * sign-in request is made. One window and one container serve all runs, and each run replaces the
 * screen of the run before.
 */
#include "chooser_figure.h"

#include "bench_state.h"
#include "core/auth/auth_controller.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "features/hotels/choose_hotel_screen.h"
#include "standing_router.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int hotelCount = 300;
constexpr int chooserWidth = 1280;
constexpr int chooserHeight = 900;

// Signed in at once as a platform administrator, who sees every hotel; nothing is restored.
class AdminSignedIn final : public AuthController {
protected:
    AuthState build(Ref &) override
    {
        // The state is returned directly, not after a wait, so the hotels are there when the
        // chooser first reads them.
        QList<HotelSummary> hotels;
        for (int n = 1; n <= hotelCount; ++n)
            hotels << HotelSummary(u"h%1"_s.arg(n), u"Hotel %1"_s.arg(n), u"Puri"_s, u"Owner"_s, u"Owner"_s, {}, 3);
        return AuthSignedIn { Me(AppUser(u"u1"_s, u"admin@tollora.in"_s, u"Rina Das"_s, true), hotels) };
    }
};

struct ChooserBench {
    ChooserBench()
    {
        new CtxRoot(&window, Ctx { .width = chooserWidth, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(chooserWidth, chooserHeight);
        window.show();
    }

    // A new chooser built, laid out and its first screen painted, in milliseconds.
    double build()
    {
        // Done before the clock starts, so taking down the old screen is not counted. On the first
        // run the pointer is null and nothing happens.
        delete screen;
        QElapsedTimer clock;
        clock.start();
        screen = new ChooseHotelScreen(container, *router, &window);
        screen->resize(chooserWidth, chooserHeight);
        screen->show();
        // Delivers events already posted, layout requests among them, so their work is in both the
        // frame and the time.
        QCoreApplication::sendPostedEvents();
        QPainter painter(&target);
        // The cast picks QWidget's render() over one of the same name in the screen's class.
        static_cast<QWidget *>(screen)->render(&painter);
        return double(clock.nsecsElapsed()) / 1e6;
    }

    ProviderContainer container { { sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
        authProvider.overrideWith([] { return std::make_unique<AdminSignedIn>(); }) } };
    const std::unique_ptr<Router> router = standingRouter(u"/hotels"_s);
    // Goes before the router and the container, taking the last screen with it.
    QWidget window;
    ChooseHotelScreen *screen = nullptr;
    QImage target { chooserWidth, chooserHeight, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureChooser(const RunPlan &plan)
{
    ChooserBench bench;
    return { summarise(u"hotels.choose.300"_s, u"ms"_s, repeat(plan, [&] { return bench.build(); })) };
}
