#include "tollora_app.h"

#include "app/app_router.h"
#include "core/auth/current_hotel_controller.h"
#include "core/motion/reduce_motion.h"
#include "core/overlay/overlay_host.h"
#include "core/routing/router_view.h"
#include "core/settings/locale_controller.h"
#include "core/settings/theme_mode_controller.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/edit_menu.h"
#include "core/widgets/shown_children.h"
#include "l10n/stock_windows_language.h"

#include <QVBoxLayout>

TolloraApp::TolloraApp(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QString::fromLatin1(title));
    EditMenu::install();
    installShownChildren();
    const bool dark = container.read(themeModeProvider) == ThemeMode::Dark;
    ctxRoot = new CtxRoot(this,
        Ctx { .language = container.read(localeProvider),
            .colors = dark ? TolloraColors::dark() : TolloraColors::light(),
            .reduceMotion = systemReducesMotion() });
    speakStockWindowsIn(ctxRoot->ctx().language);
    pages = new RouterView(container.read(routerProvider), this);
    pages->setReducedMotion(ctxRoot->ctx().reduceMotion);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    // Panels live in this view, so they go with it while their code is still loaded.
    OverlayHost::install(this);

    connect(ctxRoot, &CtxRoot::changed, this, [this](CtxChanges what) {
        if (what.testFlag(CtxChange::ReduceMotion))
            pages->setReducedMotion(ctxRoot->ctx().reduceMotion);
    });
    // The first value is the one the context was made with; later ones switch.
    container.watch(themeModeProvider, this,
        [this](ThemeMode mode) { ctxRoot->setDark(mode == ThemeMode::Dark, Motion::Animated); });
    container.watch(localeProvider, this, [this](Language language) {
        speakStockWindowsIn(language);
        ctxRoot->setLanguage(language);
    });
    // A panel belongs to the session and the hotel it was opened in: a sign-out, a session the
    // service ended or another hotel closes every one.
    container.listen(currentHotelProvider.select(&openHotelId), this,
        [this](const std::optional<QString> &before, const std::optional<QString> &after) {
            if (before && before != after)
                OverlayHost::find(this)->closeAll();
        });
}

TolloraApp::~TolloraApp() = default;
