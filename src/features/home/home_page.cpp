/*
 * Builds the home page's cards anew whenever something they show changes. The watches copy each
 * value into `inputs` and ask `redraw`; render() then picks the loader or the page, and
 * renderBody() makes the cards and places them by screen size. follow() opens and closes the
 * watches that hang on rights, on ready rooms and on the open hotel, so it has to run after each
 * change of hotel or setup. Nothing is drawn until event() has seen the page placed under a root.
 */
#include "home_page.h"

#include "core/app_release/app_update.h"
#include "core/async/clock.h"
#include "core/async/once_per_turn.h"
#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/glass_button.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/rise_in.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/booking_state.h"
#include "features/calendar/calendar_screens.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/reports/reports_screens.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/shell_page.h"
#include "features/team/add_staff_request.h"
#include "features/update/update_note.h"
#include "home_data.h"
#include "home_parts.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal loaderSize = 72;
constexpr qreal titleSize = 30;
constexpr qreal phoneTitleSize = 26;
constexpr int maxWidth = 1320;
constexpr int cardGap = 18;
constexpr int phoneCardGap = 14;
// Stretch factors of the two desktop columns: of 1300 pixels the left takes 800 and the right 500.
constexpr int wideShare = 16;
constexpr int narrowShare = 10;


// A loaded, empty value for lists this user may not see; no watch is open to end a loading state.
template <typename T> AsyncValue<T> readyEmpty() { return AsyncValue<T>::data({}); }

// Places cards one after another, each rising in at the next index on the page's first drawing.
class Placer {
public:
    // `keys` is kept by reference and filled in the order of placing, so the list must outlive the
    // placer.
    Placer(QStringList &keys, bool rise)
        : keys(keys)
        , rise(rise)
    { }
    // Adds `card` (none places nothing) to `into`.
    void place(QBoxLayout *into, QWidget *card)
    {
        if (!card)
            return;
        // The name is taken from the card itself, before a RiseIn may be wrapped around it.
        keys << card->objectName();
        into->addWidget(rise ? new RiseIn(card, index) : card);
        // Counts placed cards only, so a missing card leaves no pause in the rise.
        ++index;
    }

private:
    QStringList &keys;
    bool rise;
    int index = 0;
};

QVBoxLayout *cardColumn(int gap)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    return column;
}

} // namespace

// The watches follow() opens and closes. `hiddenFor` is the hotel id that `hidden` was opened for,
// empty for none.
struct HomePage::Watches {
    Subscription members;
    Subscription history;
    Subscription today;
    Subscription board;
    Subscription hidden;
    QString hiddenFor;
};

// The latest value of each watched provider. Members and history start as ready and empty because
// their watches open only with the right to see them; the others start as loading.
struct HomePage::Inputs {
    AuthState auth;
    std::optional<HotelSummary> hotel;
    AsyncValue<QList<TeamMember>> members = readyEmpty<QList<TeamMember>>();
    AsyncValue<QList<ActivityItem>> history = readyEmpty<QList<ActivityItem>>();
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    AsyncValue<TodayInfo> today = AsyncValue<TodayInfo>::loading();
    AsyncValue<BoardData> board = AsyncValue<BoardData>::loading();
    bool hidden = false;
    std::optional<AppUpdate> update;
};

HomePage::HomePage(ProviderContainer &container, Router &router, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , watches(std::make_unique<Watches>())
    , inputs(std::make_unique<Inputs>())
    , stack(new QStackedLayout(this))
    , header(new PageHeader({ .size = titleSize, .helpButton = headerHelp(container) }))
    , body(new QWidget)
    , clock(std::make_unique<Timer>())
{
    setObjectName(u"HomePage"_s);
    // The loader is index 0 of the stack and the page index 1; render() switches by these numbers.
    auto *loading = new QWidget;
    auto *centre = new QVBoxLayout(loading);
    centre->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
    stack->addWidget(loading);
    page = new ShellPage(new RiseIn(header, 0), body, [&container]() { return refreshHome(container); }, maxWidth);
    stack->addWidget(page);
    // An empty layout for showContent() to fill; it expects one to be there.
    new QVBoxLayout(body);
    body->layout()->setContentsMargins(0, 0, 0, 0);
    clock->setSingleShot(true);
    // The greeting and the date line depend on the time, so they are drawn again when the timer
    // fires. It is single-shot: a render() that gets as far as the page arms it again.
    connect(clock.get(), &Timer::timeout, this, [this] {
        // A new day moves today's figures on too.
        if (Clock::current().now().time().hour() == 0) {
            // Through `this`, as the constructor's parameter of the same name hides the member and
            // is not captured.
            this->container.invalidate(todayProvider);
            this->container.invalidate(boardProvider);
        }
        render();
    });

    container.watch(authProvider, this, [this](const AuthState &state) {
        inputs->auth = state;
        redraw.ask();
    });
    // The hotel and the setup go through follow() because they decide which other watches are
    // open; the user and the update only change what is drawn.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &hotel) {
        inputs->hotel = hotel;
        follow();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &setup) {
        inputs->setup = setup;
        follow();
    });
    container.watch(appUpdateProvider, this, [this](const std::optional<AppUpdate> &update) {
        inputs->update = update;
        redraw.ask();
    });
}

// Defined here, where Watches and Inputs are complete types, as their unique_ptr members need.
HomePage::~HomePage() = default;

// Watches what this user and this hotel's state call for, and nothing else.
void HomePage::follow()
{
    const std::optional<HotelSummary> &hotel = inputs->hotel;
    const bool manages = hotel && hotel->can(u"team.manage"_s);
    // follow() runs often, so a watch is opened only when it is wanted and not yet active, and
    // closed only when active and no longer wanted.
    if (manages && !watches->members.isActive()) {
        watches->members = container.watch(membersProvider, this, [this](const AsyncValue<QList<TeamMember>> &value) {
            inputs->members = value;
            redraw.ask();
        });
    } else if (!manages && watches->members.isActive()) {
        // The last value is dropped with the watch, or a user who lost the right would still have
        // the list in `inputs`.
        watches->members.close();
        inputs->members = readyEmpty<QList<TeamMember>>();
    }
    const bool views = hotel && hotel->can(u"activity.view"_s);
    if (views && !watches->history.isActive()) {
        watches->history = container.watch(recentActivityProvider, this, [this](const AsyncValue<QList<ActivityItem>> &value) {
            inputs->history = value;
            redraw.ask();
        });
    } else if (!views && watches->history.isActive()) {
        watches->history.close();
        inputs->history = readyEmpty<QList<ActivityItem>>();
    }
    const bool ready = hotel && homeValues({ .hotel = *hotel, .setup = inputs->setup }).roomsReady;
    // Today and the board are opened and closed together, so the state of one watch speaks for
    // both.
    if (ready && !watches->today.isActive()) {
        watches->today = container.watch(todayProvider, this, [this](const AsyncValue<TodayInfo> &value) {
            inputs->today = value;
            redraw.ask();
        });
        watches->board = container.watch(boardProvider, this, [this](const AsyncValue<BoardData> &value) {
            inputs->board = value;
            redraw.ask();
        });
    } else if (!ready && watches->today.isActive()) {
        watches->today.close();
        watches->board.close();
        inputs->today = AsyncValue<TodayInfo>::loading();
        inputs->board = AsyncValue<BoardData>::loading();
    }
    const QString hotelId = hotel ? hotel->id() : QString();
    // This provider is keyed by the hotel's id, so another hotel needs another subscription, even
    // if both hotels give the same rights.
    if (hotelId != watches->hiddenFor) {
        watches->hidden.close();
        watches->hiddenFor = hotelId;
        // Reset before the new watch is opened, so that a value it delivers is not overwritten and
        // the last hotel's flag does not carry over.
        inputs->hidden = false;
        if (hotel)
            watches->hidden = container.watch(setupCardHiddenProvider(hotelId), this, [this](const bool &hidden) {
                inputs->hidden = hidden;
                redraw.ask();
            });
    }
    redraw.ask();
}

bool HomePage::event(QEvent *event)
{
    // The first drawing reads the context of the root, so it waits for the page to have one;
    // `built` makes this happen once.
    if (!built && placedUnderRoot(this, event)) {
        built = true;
        render();
    } else if (event->type() == CtxChangeEvent::type()) {
        // Words and layout are fixed when the cards are built, so these two changes need new
        // cards; other changes of context rebuild nothing here.
        if (static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize))
            render();
    }
    return QWidget::event(event);
}

void HomePage::render()
{
    // Values that arrive earlier are already in `inputs`, and the first drawing picks them up.
    if (!built)
        return;
    const Me *me = signedInMe(inputs->auth);
    // The order matters: the hotel is dereferenced only after it is known to be there. On this
    // path the clock is not armed; the next drawing of the page does that.
    if (!me || !inputs->hotel || homeValues({ .hotel = *inputs->hotel, .setup = inputs->setup }).waiting) {
        stack->setCurrentIndex(0);
        return;
    }
    stack->setCurrentIndex(1);
    renderHeader(*inputs->hotel, me->user());
    renderBody(*inputs->hotel);
    armClock();
}

void HomePage::armClock() { clock->start(untilNextHour(Clock::current().now())); }

void HomePage::renderHeader(const HotelSummary &hotel, const AppUser &user)
{
    const Ctx &ctx = Ctx::of(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    // Read once, so that the greeting and the date cannot fall on two sides of midnight.
    const QDateTime now = Clock::current().now();
    header->setTitle(greeting(ctx, now.time().hour(), user.name()));
    header->setEyebrow(homeDateLine(ctx, now));
    header->setTitleSize(phone ? phoneTitleSize : titleSize);
    QList<QWidget *> actions;
    if (hotel.can(u"reports.view"_s)) {
        const Action summary = [this] { openTodaySummary(container, this); };
        actions << new GlassButton(tr2(ctx, u"Today’s summary"_s, u"আজকের সারাংশ"_s), summary, u"chat"_s,
            u"home-summary"_s);
    }
    // A phone has no room made for this button; there the same action is handed to the staff card.
    if (hotel.can(u"team.manage"_s) && !phone)
        actions << new GlassButton(tr2(ctx, u"Add staff"_s, u"স্টাফ যোগ করুন"_s), addStaffAction(hotel),
            u"person_add"_s, u"home-add-staff"_s);
    header->setActions(actions);
}

// An empty Action means the user may not. The right is checked when the action is made, not when
// it is tapped; a change of hotel leads to a new drawing and so to new actions.
Action HomePage::addStaffAction(const HotelSummary &hotel)
{
    if (!hotel.can(u"team.manage"_s))
        return {};
    return [this] {
        // Asked before the route changes, so the request is already there when the team page
        // opens.
        container.notifier(addStaffRequestProvider).ask();
        router.go(Location(u"/app/team"_s));
    };
}

Action HomePage::newBookingAction(const HotelSummary &hotel)
{
    if (!hotel.can(u"booking.create"_s))
        return {};
    return [this] { startNewBooking(container, router, this); };
}

HomeLinks HomePage::links()
{
    return {
        .board =
            [this](std::optional<QString> filter) {
                // Set first, so that the board opens with the filter in place.
                if (filter)
                    container.notifier(boardFilterProvider).set(*filter);
                router.go(Location(u"/app/rooms"_s));
            },
        .go = [this](const QString &path) { router.go(Location(path)); },
        .openBooking = [this](const Booking &booking) { showBooking(container, router, this, booking.id); },
        .help = [this](const QString &guide) { Help::open(container, this, guide); },
        .whatsapp = [this] { TolloraWhatsApp::open(container, this, TolloraWhatsApp::helpMessage(Ctx::of(this))); },
    };
}

void HomePage::renderBody(const HotelSummary &hotel)
{
    const Ctx &ctx = Ctx::of(this);
    const ScreenSize size = ScreenSizeX::screen(ctx);
    const HomeValues values = homeValues({ .hotel = hotel,
        .members = inputs->members,
        .setup = inputs->setup,
        .today = inputs->today,
        .setupHidden = inputs->hidden });
    // Decided before any card is made: cards have no parent until they are placed, and an early
    // return further down would leak them.
    if (values.failure) {
        showFailure(ctx, *values.failure);
        return;
    }
    const HomeLinks to = links();
    const Action addStaff = addStaffAction(hotel);
    // Points into `inputs`, so it is good only while the cards are being built here.
    const BoardData *board = values.roomsReady ? inputs->board.valueOrNull() : nullptr;
    const bool hasBookings = values.bookings > 0;
    const Motion motion = entered ? Motion::Instant : Motion::Animated;

    // From here on null means the card is not shown, and the placer skips it. Each card that is
    // made must be placed in every layout below, or nobody owns it; the update card is not made on
    // the desktop, whose layout leaves it out.
    QWidget *setup = values.setupCardShown
        ? setupCard(ctx,
              { .hotelName = hotel.name(),
                  .steps = values.steps,
                  .setup = values.setup,
                  .bookings = values.bookings,
                  .addStaff = addStaff,
                  .newBooking = newBookingAction(hotel),
                  .hide = [this, id = hotel.id()] { container.notifier(setupCardHiddenProvider(id)).hide(); } },
              to, motion)
        : nullptr;
    QWidget *figures = todayRow(ctx, values.roomsReady, hasBookings ? values.today : std::nullopt, to, motion);
    QWidget *nights = values.roomsReady ? nextNightsCard(container, router, ctx) : nullptr;
    QWidget *money = hasBookings ? moneyTodayCard(container, router, ctx) : nullptr;
    QWidget *today = hasBookings ? todayCard(ctx, *values.today, board, to) : nullptr;
    QWidget *guests = hasBookings ? nullptr : guestsCard(ctx);
    QWidget *rooms = values.roomsReady ? roomsCard(ctx, *values.setup, board, to) : boardCard(ctx);
    QWidget *staff = hotel.can(u"team.manage"_s) ? staffCard(ctx, inputs->members, hotel.memberCount(), addStaff, to) : nullptr;
    QWidget *history = hotel.can(u"activity.view"_s) ? historyCard(ctx, inputs->history, values.names, to) : nullptr;
    QWidget *help = helpCard(ctx, to);
    QWidget *update = size != ScreenSize::Desktop && inputs->update ? new UpdateHomeCard(container) : nullptr;
    if (update)
        update->setObjectName(u"home-update"_s);

    auto *content = new QWidget;
    placedKeys.clear();
    Placer placer(placedKeys, !entered);
    const int gap = size == ScreenSize::Phone ? phoneCardGap : cardGap;
    if (size == ScreenSize::Desktop) {
        auto *columns = rowIn(content, cardGap);
        QVBoxLayout *left = cardColumn(gap);
        QVBoxLayout *right = cardColumn(gap);
        // The today and guests cards never both exist. On the desktop the guests card takes the
        // other's place; in the narrower layouts it comes near the end.
        for (QWidget *card : { setup, figures, nights, hasBookings ? today : guests, rooms })
            placer.place(left, card);
        for (QWidget *card : { money, staff, history, help })
            placer.place(right, card);
        // Takes up the spare height, so the cards of the shorter column stay at the top.
        left->addStretch(1);
        right->addStretch(1);
        columns->addLayout(left, wideShare);
        columns->addLayout(right, narrowShare);
    } else if (size == ScreenSize::Tablet) {
        QVBoxLayout *column = columnIn(content, gap);
        for (QWidget *card : { update, setup, figures, nights, today, money })
            placer.place(column, card);
        // Two columns only if something stands beside the rooms card; with neither right it takes
        // the full width.
        if (staff || history) {
            auto *pair = new QHBoxLayout;
            pair->setSpacing(cardGap);
            QVBoxLayout *left = cardColumn(gap);
            QVBoxLayout *right = cardColumn(gap);
            placer.place(left, rooms);
            placer.place(right, staff);
            placer.place(right, history);
            left->addStretch(1);
            right->addStretch(1);
            pair->addLayout(left, 1);
            pair->addLayout(right, 1);
            column->addLayout(pair);
        } else {
            placer.place(column, rooms);
        }
        placer.place(column, guests);
        placer.place(column, help);
    } else {
        QVBoxLayout *column = columnIn(content, gap);
        for (QWidget *card : { update, setup, figures, nights, money, today, staff, rooms, history, guests, help })
            placer.place(column, card);
    }
    showContent(content);
    // Set only once cards were shown: after a failure on the first drawing, the cards still rise
    // in and count up when they come.
    entered = true;
}

// In place of the cards: an established hotel is never shown as an empty one.
void HomePage::showFailure(const Ctx &ctx, const QString &failure)
{
    auto *card = new TolloraCard(
        new ErrorBox(errorText(ctx, failure), [this] { refreshHome(container); }), { .key = u"home-error"_s });
    // Replaces the keys of any cards shown before, which showContent() is about to delete.
    placedKeys = { card->objectName() };
    showContent(card);
}

void HomePage::showContent(QWidget *content)
{
    QLayout *holder = body->layout();
    while (QLayoutItem *item = holder->takeAt(0)) {
        // takeAt() hands the item over, and deleting an item does not delete its widget, so both
        // are deleted. An empty layout gives null and ends the loop.
        delete item->widget();
        delete item;
    }
    holder->addWidget(content);
    // Placed and shown at once: left to the next turn, a frame would show the page without its
    // cards, or with them at their first sizes.
    holder->activate();
    content->show();
}
