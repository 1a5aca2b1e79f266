/*
 * Holds the frame around the pages of an open hotel: side bar, rail, top bars, bottom bars and the
 * band that carries the page. The widgets are arranged once, and render() then decides which of
 * them show, from the user, the hotel, the setup data, the path and the screen size. Watches on
 * the container store the newest values and call render(); until there is both a signed-in user
 * and a hotel, only the loader is visible. Bars, shortcuts and the command palette share the same
 * small actions, which ask the router or a notifier to act. Switching hotels runs as a coroutine
 * behind an overlay.
 */
#include "app_shell.h"

#include "bottom_bar.h"
#include "core/app_release/app_update.h"
#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help.h"
#include "core/live/live_controller.h"
#include "core/overlay/overlay_host.h"
#include "core/routing/router.h"
#include "core/settings/prefs.h"
#include "core/settings/theme_mode_controller.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/loader_overlay.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_screens.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/booking_state.h"
#include "features/calendar/cal_focus.h"
#include "features/calendar/calendar_screens.h"
#include "features/reports/reports_screens.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/command_palette/command_palette.h"
#include "features/shell/palette_items.h"
#include "features/team/add_staff_request.h"
#include "features/update/update_note.h"
#include "rail.h"
#include "shell_rules.h"
#include "sidebar.h"
#include "top_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Name under which the choice is stored on the device; with another name the stored choices would
// no longer be found.
const QString collapsedKey = u"sidebar_collapsed"_s;

QString openingWords(const Ctx &ctx, const QString &name)
{
    return tr2(ctx, u"Opening "_s + name, name + u" খোলা হচ্ছে"_s);
}

// The constructor watches the lists under these two keys and paletteSources() reads them under the
// same ones. If they differed, the palette would read lists nobody keeps loaded.
const BookingListKey upcomingBookings { u"upcoming"_s, {} };
const BillListQuery allBills { u"all"_s, {} };

// The ledgers of the accounts, once they are read; none when they fail or the shell is gone.
LatePaletteItems ledgerItems(ProviderContainer &container, QWidget *shell, AccGo go)
{
    // Taken before the wait, because the shell may be destroyed while the ledgers load. The go
    // function is used only after the check, as it may lead back into the shell.
    const QPointer<QWidget> alive(shell);
    const AsyncValue<AccLedgerNames> names = co_await settledValue(container, accLedgerNamesProvider);
    if (!alive || !names.hasValue())
        co_return QList<PaletteItem>();
    co_return accountsLedgerItems(alive, names.value(), go);
}

} // namespace

struct AppShell::Switch {
    static QCoro::Task<> run(AppShell *shell, HotelSummary hotel);
};

// The hotel is taken by value: it then lives in the coroutine, while the caller's reference may
// end during the wait. Each way on from the wait checks alive before it touches the shell.
QCoro::Task<> AppShell::Switch::run(AppShell *shell, HotelSummary hotel)
{
    const Alive alive(shell);
    Router &router = shell->router;
    // Besides showing the overlay this marks a switch as running, which switchTo() checks. So both
    // the failure and the success path must clear it, or no further switch could start.
    shell->setOpening(hotel.name());
    try {
        auto opened = shell->container.notifier(currentHotelProvider).open(hotel);
        co_await opened;
    } catch (const std::exception &failure) {
        if (!alive)
            co_return;
        // After a failure the overlay goes first, then the error is shown; the route is left as it
        // was.
        shell->setOpening(std::nullopt);
        Toast::show(shell, errorText(Ctx::of(shell), failure), true);
        co_return;
    }
    if (!alive)
        co_return;
    shell->setOpening(std::nullopt);
    // Reached only once the hotel has opened, so the start page is not asked for on behalf of a
    // hotel that failed to open.
    router.go(Location(u"/app"_s));
}

// In the initialisers the name container means the parameter, which the callbacks do not capture;
// they go through this->container to reach the member, which they can still use later.
AppShell::AppShell(ProviderContainer &container, Router &router, const QString &location, QWidget *child,
    QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , path(location)
    , loader(new BrandLoader(loaderSize, {}, this))
    , frame(new QWidget(this))
    , side(new Sidebar({ .help = [this] { Help::open(this->container, this); },
          .whatsApp = [this] { TolloraWhatsApp::open(this->container, this, TolloraWhatsApp::helpMessage(Ctx::of(this))); },
          .toggleCollapse = [this] { toggleCollapse(); },
          .go = [this](Dest dest) { go(dest); } }))
    , railBar(new Rail([this](Dest dest) { go(dest); }, [this] { Help::open(this->container, this); }))
    , strip(new UpdateStrip(container))
    , bottom(new BottomBar([this](Dest dest) { go(dest); }, [this] { newBooking(); }))
{
    setObjectName(u"AppShell"_s);
    // It holds the keyboard for its shortcuts, yet is no stop of Tab: its controls are.
    setFocusPolicy(Qt::ClickFocus);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(side);
    row->addWidget(railBar);
    // From top to bottom: update strip, band, bottom bar. renderBottom() adds the accounts' bar at
    // the end when one is needed.
    column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(strip);
    auto *bandInner = new QWidget;
    bandColumn = new QVBoxLayout(bandInner);
    bandColumn->setContentsMargins(0, 0, 0, 0);
    bandColumn->setSpacing(0);
    // The page is alone in the band at first. The top bars need a user and a hotel, so
    // renderBars() inserts them above it later.
    bandColumn->addWidget(child, 1);
    band = new BandBackground(bandInner, bandHeight, bandCurve);
    column->addWidget(band, 1);
    column->addWidget(bottom);
    row->addLayout(column, 1);

    // Two sequences, because Qt on macOS maps CTRL to the Command key and META to the Control key;
    // this way both work there.
    for (const QKeySequence &keys : { QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::META | Qt::Key_K) }) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // The palette does not open on top of another open overlay. Where no overlay host is
            // found there is nothing to be in the way, so it opens.
            const OverlayHost *layer = OverlayHost::find(this);
            if (!layer || layer->openEntries().isEmpty())
                palette();
        });
    }
    auto *backKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(backKey, &QShortcut::activated, this, &AppShell::back);
    // Watches the whole application for the mouse's back button, since the press goes to whichever
    // widget lies under the pointer and not to the shell.
    qApp->installEventFilter(this);

    container.watch(authProvider, this, [this](const AuthState &next) {
        auth = next;
        render();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &next) {
        hotel = next;
        // The live connection is moved before the redraw and is also dropped here when no hotel is
        // open any more.
        followHotel(next ? std::optional(next->id()) : std::nullopt);
        render();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &next) {
        setup = next;
        render();
    });
    // The offer itself is not used here: render() asks the strip for it.
    container.watch(appUpdateProvider, this, [this](const std::optional<AppUpdate> &) { render(); });
    // The side bar folds away while the accounts' drawer shows an entry.
    container.watch(selectedVoucherProvider, this, [this](const std::optional<QString> &) { render(); });
    // Kept loaded for the palette while the shell is shown.
    container.watch(bookingListProvider(upcomingBookings), this, [](const AsyncValue<BookingList> &) { });
    container.watch(billListProvider(allBills), this, [](const AsyncValue<BillList> &) { });
}

AppShell::~AppShell() = default;

// Changes only what the frame shows for the path; the page inside the band is not replaced here.
void AppShell::setLocation(const QString &location)
{
    path = location;
    render();
}

// isVisibleTo() asks whether the bar would show if the shell did, so the answer is right even
// while the shell itself is hidden.
QWidget *AppShell::bottomNavigation() const { return accountsBar && accountsBar->isVisibleTo(this) ? accountsBar : bottom; }

bool AppShell::collapsedChoice()
{
    // Read from the preferences on first use and kept from then on. Without a stored value the
    // side bar is open.
    if (!collapsed)
        collapsed = container.read(sharedPrefsProvider)->getBool(collapsedKey).value_or(false);
    return *collapsed;
}

bool AppShell::isNarrow() const
{
    return side->isNarrow();
}

void AppShell::followHotel(const std::optional<QString> &hotelId)
{
    // A hotel may be announced again with changed details but the same id. Stopping here keeps its
    // connection instead of closing and opening it.
    if (hotelId == liveHotel)
        return;
    // Watching the live state is what keeps the hotel's connection open.
    liveWatch.close();
    liveListen.close();
    liveHotel = hotelId;
    if (!hotelId)
        return;
    liveWatch = container.watch(liveProvider(*hotelId), this, [](const LiveState &) { });
    // listen() hands over the state before and after, which heard() needs to tell what has
    // changed.
    liveListen = container.listen(liveProvider(*hotelId), this,
        [this](const LiveState &previous, const LiveState &next) { heard(previous, next); });
}

void AppShell::heard(const LiveState &previous, const LiveState &next)
{
    const Me *me = signedInMe(auth);
    if (!me)
        return;
    if (const auto text = ShellRules::liveToastText(Ctx::of(this), previous, next, me->user().displayName()))
        Toast::show(this, *text);
}

BarActions AppShell::barActions(const Me &me, const HotelSummary &open)
{
    // The user and hotel are fixed in the result, so renderBars() asks for new actions whenever
    // one of them differs.
    return { .me = me,
        .hotel = open,
        .palette = [this] { palette(); },
        .newBooking = [this] { newBooking(); },
        .toggleTheme = [this] { toggleTheme(); },
        .switchTo = [this](const HotelSummary &chosen) { switchTo(chosen); },
        .allHotels = [this] { allHotels(); },
        .settings = [this] { go(Dest::settings); },
        .signOut = [this] { container.notifier(authProvider).signOut(); } };
}

void AppShell::render()
{
    const Me *me = signedInMe(auth);
    // Both are needed for everything below; without them render() stops after showing the loader,
    // and the bars keep their last state out of sight.
    const bool ready = me && hotel;
    loader->setVisible(!ready);
    frame->setVisible(ready);
    if (!ready)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const ScreenSize screen = ScreenSizeX::screen(ctx);
    const Dest dest = Dest::of(path);
    // The voucher is handed over as a function, so the provider is read only if the rule gets as
    // far as asking for it.
    const bool forced = ShellRules::autoCollapsed(
        screen, dest, ctx.width, [this] { return container.read(selectedVoucherProvider).has_value(); });
    coach = ShellRules::coachOn(*hotel, setup, dest) ? std::optional(Dest::setup) : std::nullopt;
    // Nothing moves while the shell is hidden or when the user has asked for less motion.
    const Motion how = isVisible() && !ctx.reduceMotion ? Motion::Animated : Motion::Instant;
    side->setVisible(screen == ScreenSize::Desktop);
    railBar->setVisible(screen == ScreenSize::Tablet);
    strip->setVisible(screen == ScreenSize::Desktop && strip->offer().has_value());
    // The forced fold is only combined with the user's choice, never stored, so the side bar
    // returns to that choice when the reason ends.
    side->setState(dest, *hotel, coach, collapsedChoice() || forced, how);
    railBar->setState(dest, *hotel, coach, how);
    if (screen == ScreenSize::Phone)
        band->setShape(phoneBandHeight, phoneBandCurve);
    else
        band->setShape(bandHeight, bandCurve);
    renderBars(*me, *hotel, screen);
    renderBottom(*hotel, screen, dest);
    bottom->setCurrent(dest, how);
}

void AppShell::renderBars(const Me &me, const HotelSummary &open, ScreenSize screen)
{
    const bool phone = screen == ScreenSize::Phone;
    // render() runs at every resize; this keeps the bars from being given new actions unless the
    // user or the hotel has changed.
    if (!barsFor || barsFor->first != me || barsFor->second != open) {
        barsFor = { me, open };
        const BarActions actions = barActions(me, open);
        if (!top) {
            top = new TopBar(actions, screen == ScreenSize::Desktop);
            phoneTop = new PhoneHeader(actions);
            // Both go in at position 0, the phone's header first, so the order becomes top bar,
            // phone header, page. Only one of the two is visible at a time.
            bandColumn->insertWidget(0, phoneTop);
            bandColumn->insertWidget(0, top);
        } else {
            top->setActions(actions);
            phoneTop->setActions(actions);
        }
    }
    top->setDesktop(screen == ScreenSize::Desktop);
    top->setVisible(!phone);
    phoneTop->setVisible(phone);
}

void AppShell::renderBottom(const HotelSummary &open, ScreenSize screen, Dest dest)
{
    const bool phone = screen == ScreenSize::Phone;
    // The accounts have a bar of their own, but only on a phone and only with the right to view
    // them; otherwise the usual bottom bar stays.
    const bool accounts = phone && dest == Dest::accounts && open.can(u"accounts.view"_s);
    // The key tells which bar is wanted. Path "/x" and hotel "h1" give "/x|h1", and no bar gives
    // an empty text. The bar is built anew only when the key changes, not at each render.
    const QString wanted = accounts ? path + u'|' + open.id() : QString();
    if (wanted != accountsBarFor) {
        accountsBarFor = wanted;
        // Deleting the widget also takes it out of the column, and deleting a null pointer does
        // nothing on the first pass.
        delete accountsBar;
        accountsBar = accounts ? new AccountsBar(container, path, AccPerms::of(open),
                                  [this](const QString &to) { router.go(Location::parse(to)); })
                              : nullptr;
        if (accountsBar)
            column->addWidget(accountsBar);
    }
    bottom->setVisible(phone && !accounts);
}

void AppShell::go(Dest dest) { router.go(Location(dest.route())); }

void AppShell::switchTo(const HotelSummary &chosen)
{
    // One switch at a time, and the open hotel is already open.
    if (opening || (hotel && hotel->id() == chosen.id()))
        return;
    // Nobody waits for the task. QCoro starts it at once, so opening is already set when this
    // returns and a quick second tap is turned away above.
    Switch::run(this, chosen);
}

void AppShell::allHotels()
{
    container.notifier(currentHotelProvider).leave();
    router.go(Location(u"/hotels"_s));
}

void AppShell::toggleTheme()
{
    const ThemeMode mode = container.read(themeModeProvider);
    // Any mode other than Light leads to Light.
    container.notifier(themeModeProvider).set(mode == ThemeMode::Light ? ThemeMode::Dark : ThemeMode::Light);
}

void AppShell::toggleCollapse()
{
    // Turns the user's own choice, not the fold on screen. While the fold is forced the choice is
    // still stored, but shows only once the force ends.
    collapsed = !collapsedChoice();
    container.read(sharedPrefsProvider)->setBool(collapsedKey, *collapsed);
    render();
}

void AppShell::newBooking() { startNewBooking(container, router, this); }

void AppShell::back()
{
    if (!isVisible())
        return;
    // Goes to the parent of the current path as the rules see it for this screen, not to the page
    // visited before. Without a parent nothing happens.
    if (const auto target = ShellRules::parentOf(path, ScreenSizeX::screen(Ctx::of(this))))
        router.go(Location(*target));
}

void AppShell::palette()
{
    const Me *me = signedInMe(auth);
    if (!me || !hotel)
        return;
    const Ctx &ctx = Ctx::of(this);
    const PaletteActions actions = paletteActions();
    std::optional<LatePaletteItems> ledgers;
    // Reading starts now and the unfinished result is handed to the palette. Users who may not
    // view the accounts get no late items at all.
    if (hotel->can(u"accounts.view"_s))
        ledgers = ledgerItems(container, this, [this](const QString &path) { router.go(Location::parse(path)); });
    showCommandPalette(this, PaletteItems::all(ctx, paletteSources(*me, *hotel), actions), std::move(ledgers),
        PaletteItems::typedDates(ctx, Clock::current().now().date(), actions));
}

PaletteSources AppShell::paletteSources(const Me &me, const HotelSummary &open)
{
    // The lists are read as they stand. One that is still loading or has failed counts as empty,
    // so the palette opens without waiting for it.
    const AsyncValue<BookingList> upcoming = container.read(bookingListProvider(upcomingBookings));
    const AsyncValue<BillList> bills = container.read(billListProvider(allBills));
    return { .me = me,
        .hotel = open,
        .upcoming = upcoming.hasValue() ? upcoming.value().items : QList<Booking>(),
        .bills = bills.hasValue() ? bills.value().items : QList<BillBrief>(),
        .lightTheme = container.read(themeModeProvider) == ThemeMode::Light,
        .accounts = accountsPalette(container, this, open, [this](const QString &path) { router.go(Location::parse(path)); }),
        .reports = reportsPalette(Ctx::of(this), open, [this](const QString &path) { router.go(Location(path)); },
            { .todaySummary = [this] { openTodaySummary(container, this); },
                .monthExcel = [this] { openMonthExcel(container, this); } }),
        .guides = Help::palette(container, this) };
}

PaletteActions AppShell::paletteActions()
{
    return { .go = [this](Dest dest) { go(dest); },
        .setup =
            [this](SetupAskKind kind) {
                // The request is left with its provider before the route changes, so it is already
                // waiting when the setup page comes up. Staff and calendar below keep the same
                // order.
                container.notifier(setupAskProvider).ask(kind);
                go(Dest::setup);
            },
        .addStaff =
            [this] {
                container.notifier(addStaffRequestProvider).ask();
                go(Dest::staff);
            },
        .newBooking = [this] { newBooking(); },
        .freeRooms = [this](std::optional<QDate> date) { openFreeRooms(container, router, this, date); },
        .calendarOn =
            [this](const QDate &date) {
                container.notifier(calFocusProvider).show(date);
                go(Dest::calendar);
            },
        .showBooking = [this](const QString &id) { showBooking(container, router, this, id); },
        .showBill = [this](const QString &id) { showBill(container, router, this, id); },
        .toggleTheme = [this] { toggleTheme(); },
        .allHotels = [this] { allHotels(); },
        .help = [this] { Help::open(container, this); },
        .helpOnWhatsApp = [this] { TolloraWhatsApp::open(container, this, TolloraWhatsApp::helpMessage(Ctx::of(this))); },
        .signOut = [this] { container.notifier(authProvider).signOut(); } };
}

void AppShell::setOpening(std::optional<QString> name)
{
    opening = std::move(name);
    // An old overlay goes in every case, then a new one is made if there is a name. Calling again
    // with the same name therefore renews its words.
    delete overlay;
    if (!opening)
        return;
    overlay = new LoaderOverlay(openingWords(Ctx::of(this), *opening), this);
    overlay->setObjectName(u"opening-hotel"_s);
    placeOverlay();
    overlay->show();
    overlay->raise();
}

void AppShell::placeOverlay()
{
    // The overlay is in no layout, so it must be given the shell's size when it is made and at
    // each resize.
    if (overlay)
        overlay->setGeometry(rect());
}

bool AppShell::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type()) {
        const auto changes = static_cast<CtxChangeEvent *>(event)->what();
        if (changes & (CtxChange::ScreenSize | CtxChange::Language))
            render();
        // The overlay's words are fixed when it is made, so a change of language during a switch
        // needs a new one.
        if ((changes & CtxChange::Language) && opening)
            setOpening(opening);
    } else if (contextArrived(this, event)) {
        render();
    }
    return QWidget::event(event);
}

bool AppShell::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::BackButton)
        return false;
    // The application's filter also sees events of objects that are no widgets, such as the native
    // window. Those pass, so one press leads back only once, when it reaches a widget. Presses in
    // other windows are left alone.
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || !isVisible() || target->window() != window())
        return false;
    back();
    // The press ends here, even if there was no parent to go to, so the widget below does not act
    // on it too.
    return true;
}

void AppShell::resizeEvent(QResizeEvent *)
{
    frame->setGeometry(rect());
    const QSize size = loader->sizeHint();
    // Centres the loader by moving a rectangle at the origin by the distance between the centres.
    // In a shell of 1000 by 600 a loader of 100 by 100 lands at 450, 250.
    loader->setGeometry(QRect(QPoint(), size).translated(rect().center() - QRect(QPoint(), size).center()));
    placeOverlay();
    // The width itself decides whether the side bar folds, so a resize needs a render even when
    // the screen size class stays the same.
    render();
}

void AppShell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // So Ctrl+K works without a click first.
    setFocus(Qt::OtherFocusReason);
}
