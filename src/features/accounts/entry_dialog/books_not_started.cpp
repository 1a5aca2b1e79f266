/*
 * Builds the notice that takes the place of an entry form, and the callback its button navigates
 * with. The setup permission, read once on construction, picks both the explanation and whether
 * the foot gets a main button. That button closes the panel first and then calls the AccGo it was
 * given, such as one made by accGoFrom().
 */
#include "books_not_started.h"

#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "features/accounts/accounts_screens.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BooksNotStarted::BooksNotStarted(ProviderContainer &container, bool sheet, const QString &title, AccGo go, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"acc-not-started"_s);
    const Ctx &ctx = Ctx::forMeasuring(parent);
    const bool setup = AccPerms(container.read(currentHotelProvider)).setup();
    const QString text = setup
        ? tr2(ctx, u"Entries go into the books once they have started. Start them first: the day they start and the cash in hand that morning."_s,
              u"খাতা শুরু হলে তবেই এন্ট্রি লেখা যায়। আগে খাতা শুরু করুন: কোন দিন থেকে, আর সেদিন সকালে হাতে কত নগদ।"_s)
        : tr2(ctx, u"The owner starts the books in Accounts. Ask them."_s, u"মালিক হিসাব থেকে খাতা শুরু করেন। তাঁকে বলুন।"_s);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 24, 0, 24);
    column->addWidget(new EmptyState(tr2(ctx, u"The books have not started yet"_s, u"খাতা এখনও শুরু হয়নি"_s), text,
        new BrandArt(ArtKind::book, 132)));
    // Stays null for users without the setup permission, and the foot is then given no main
    // button.
    GoButton *start = nullptr;
    if (setup) {
        start = new GoButton(tr2(ctx, u"Start the books"_s, u"খাতা শুরু করুন"_s), [this, go] {
            // Closing can destroy this widget, and with it the button and the captures of this
            // lambda. The local copy keeps the callback usable after the close.
            const AccGo going = go;
            Overlay::close(this);
            if (going)
                going(u"/app/accounts"_s);
        }, { .icon = u"menu_book"_s, .tone = GoTone::primary });
        start->setObjectName(u"acc-start-books"_s);
    }
    auto *frame = new DeskFrame({ .sheet = sheet,
        .title = title,
        .help = u"everyday-entries"_s,
        .container = &container,
        .body = body,
        .foot = new DeskFoot({ .sheet = sheet, .main = start, .keyHint = u"Esc"_s }),
        .enterSubmits = false });
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(frame);
}

AccGo accGoFrom(const QWidget *context)
{
    // Held weakly, so the callback does not keep the router alive; once the router is gone, a call
    // does nothing.
    const std::weak_ptr<Router> router = routerAbove(context);
    return [router](const QString &location) {
        if (const std::shared_ptr<Router> held = router.lock())
            held->go(Location::parse(location));
    };
}
