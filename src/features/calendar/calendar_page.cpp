/*
 * Runs the calendar screen: it holds the current place (date, type filter and the like), the
 * chosen view and the setup data, and turns them into a header and one body at a time. User
 * actions, midnight and focus requests change the place, while the view choice goes through its
 * provider and comes back by a watch. Each change asks for a redraw, which either hands new inputs
 * to the view already standing or builds another. Nothing is drawn until the page has received its
 * context.
 */
#include "calendar_page.h"

#include "cal_focus.h"
#include "cal_parts.h"
#include "calendar_data.h"
#include "calendar_screens.h"
#include "calendar_texts.h"
#include "core/async/clock.h"
#include "core/async/midnight_timer.h"
#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/glass_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/keyed_fade.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/shell_page.h"
#include "month_view.h"
#include "night_panel.h"
#include "tape/tape_view.h"
#include "types_view.h"
#include "year_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto pageBodyFade = 300ms;
constexpr qreal pageBodySlide = 0.02;
constexpr int pageBodyGap = 16;
constexpr qreal pageLoaderSize = 64;
constexpr qreal pageArtWidth = 132;

QDate todayNow() { return Clock::current().now().date(); }


} // namespace

// The control row is built on the controls widget, so the class must declare controls before
// controlRow: members are initialised in the order of their declaration.
CalendarPage::CalendarPage(ProviderContainer &container, Router &router, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , header(new PageHeader({ .size = titleSize, .help = u"free-rooms"_s, .helpButton = headerHelp(container) }))
    , controls(new QWidget)
    , controlRow(new QHBoxLayout(controls))
    , body(new KeyedFade(pageBodyFade, pageBodySlide))
{
    setObjectName(u"CalendarPage"_s);
    // A focus request made before this page existed is taken here; later ones come through the
    // listener set up below.
    at = CalMoves::opened(todayNow(), container.notifier(calFocusProvider).take());
    controlRow->setContentsMargins(0, 0, 0, 0);
    controlRow->setSpacing(10);
    auto *column = new QWidget;
    QVBoxLayout *lines = columnOf(column, pageBodyGap);
    lines->addWidget(new RiseIn(controls, 1));
    lines->addWidget(new RiseIn(body, 2));
    lines->addStretch(1);
    page = new ShellPage(
        new RiseIn(header, 0), column,
        [this]() -> QCoro::Task<> {
            // The bare name would mean the constructor's parameter, which this lambda does not
            // capture, hence the explicit this. The coroutine ends right after marking both
            // families stale, without waiting for new answers.
            this->container.invalidate(calendarProvider);
            this->container.invalidate(calendarDaysProvider);
            co_return;
        },
        maxWidth);
    QVBoxLayout *outer = columnOf(this);
    outer->addWidget(page);

    // The place is worked out when the timer fires, from where the user is by then and the new
    // date.
    midnight = std::make_unique<MidnightTimer>([this] { move(CalMoves::newDay(at, todayNow())); });
    container.watch(calViewProvider, this, [this](const CalView &view) {
        shownView = view;
        redraw.ask();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        redraw.ask();
    });
    container.listen(calFocusProvider, this,
        [this](const std::optional<CalFocusRequest> &, const std::optional<CalFocusRequest> &) { takeFocus(); });
}

CalendarPage::~CalendarPage() = default;

// The base class handles the event first. An arriving context then draws the page at once, the
// first time and again whenever it changes.
bool CalendarPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        placed = true;
        render();
    }
    return handled;
}

// After construction the place changes only here, so every change is followed by a redraw. Callers
// work out the whole next place from the current one.
void CalendarPage::move(const CalPlace &next)
{
    at = next;
    redraw.ask();
}

// When no date is waiting, the place stays as it is.
void CalendarPage::takeFocus()
{
    if (const std::optional<QDate> date = container.notifier(calFocusProvider).take())
        move(CalMoves::show(at, *date));
}

// The shown view is not touched here: the provider's watch sets it and asks for the redraw, so a
// choice made elsewhere takes the same path.
void CalendarPage::chooseView(CalView view) { container.notifier(calViewProvider).set(view); }

void CalendarPage::freeRooms() { openFreeRooms(container, router, this, CalMoves::freeRoomsDate(at)); }

// The place moves on every screen size, but only a phone also opens the night as a sheet.
void CalendarPage::pick(const QDate &date, const CalendarRange &range)
{
    move(CalMoves::pick(at, date));
    if (ScreenSizeX::isPhone(Ctx::of(this)))
        openNightSheet(container, router, this, date, range);
}

// The place is set before the view is switched, so a month view built for the switch already gets
// the chosen month.
void CalendarPage::openMonth(const QDate &shown)
{
    move(CalMoves::pickMonth(at, shown));
    chooseView(CalView::month);
}

// A provider may ask for a redraw before the page has a context to read; that request is dropped,
// and the context's arrival draws the page with the latest state.
void CalendarPage::render()
{
    if (!placed)
        return;
    const Ctx &ctx = Ctx::of(this);
    renderHeader(ctx);
    renderBody(ctx);
}

// The place and the setup are not part of the key, so the buttons must not hold copies of them:
// "Free rooms?" reads the place only when pressed. For example, the month view with language value
// 0 and screen value 1 gives "month|0|1".
void CalendarPage::renderHeader(const Ctx &ctx)
{
    const bool phone = ScreenSizeX::isPhone(ctx);
    // Built again only for another view, language or screen class, so a menu being used stays.
    const QString key = calViewName(shownView) + u'|' + QString::number(int(ctx.language)) + u'|'
        + QString::number(int(ScreenSizeX::screen(ctx)));
    if (key == headerKey)
        return;
    headerKey = key;
    header->setTitle(tr2(ctx, u"Room calendar"_s, u"রুমের ক্যালেন্ডার"_s));
    header->setEyebrow(tr2(ctx, u"See any date, tell the guest at once"_s, u"যেকোনো তারিখ দেখে অতিথিকে সাথে সাথে বলুন"_s));
    header->setTitleSize(phone ? phoneTitleSize : titleSize);
    auto *viewMenu = new CalViewMenu(shownView, [this](CalView view) { chooseView(view); });
    auto *free = new GlassButton(tr2(ctx, u"Free rooms?"_s, u"রুম খালি?"_s), [this] { freeRooms(); }, u"event_available"_s,
        u"cal-free-rooms"_s);
    // The row is emptied first, since on a phone a new pair of controls would otherwise join the
    // old one. The pair then goes either into this row or into the header's actions, never both.
    clearLayout(controlRow);
    if (phone) {
        header->setActions({});
        controlRow->addWidget(viewMenu, 1);
        controlRow->addWidget(free);
    } else {
        header->setActions({ viewMenu, free });
    }
    controls->setVisible(phone);
}

// The key names what the body should be: "loading" without setup data, "empty" while the rooms are
// not ready, otherwise the view's name, such as "types". If it matches the standing body, that
// view only receives the new place and setup and keeps its widget; a different key builds a new
// body.
void CalendarPage::renderBody(const Ctx &ctx)
{
    const SetupData *doc = setup.valueOrNull();
    const QString key = !doc ? u"loading"_s : !doc->roomsReady() ? u"empty"_s : calViewName(shownView);
    if (key == body->key() && key == calViewName(CalView::month) && month) {
        month->setInputs(at, *doc);
        return;
    }
    if (key == body->key() && key == calViewName(CalView::year) && year) {
        year->setInputs(at, *doc);
        return;
    }
    if (key == body->key() && key == calViewName(CalView::types) && types) {
        types->setInputs(at, *doc);
        return;
    }
    if (key == body->key() && key == calViewName(CalView::rooms) && rooms) {
        rooms->setInputs(at, *doc);
        return;
    }
    // Only an unchanged loading or empty card gets this far with the same key, and it has no
    // inputs to update.
    if (key == body->key())
        return;
    body->setContent(key, bodyFor(ctx, key));
}

// All four pointers are cleared first, so at most one is set afterwards and renderBody cannot pass
// inputs to a view that has been replaced.
QWidget *CalendarPage::bodyFor(const Ctx &ctx, const QString &key)
{
    month = nullptr;
    year = nullptr;
    types = nullptr;
    rooms = nullptr;
    if (key == u"loading"_s) {
        auto *inside = new QWidget;
        (new QVBoxLayout(inside))->addWidget(new BrandLoader(pageLoaderSize), 0, Qt::AlignCenter);
        return new TolloraCard(inside, { .key = u"cal-loading"_s });
    }
    if (key == u"empty"_s)
        return new TolloraCard(new EmptyState(tr2(ctx, u"Your rooms will show here, live"_s, u"আপনার রুমগুলো এখানে লাইভ দেখা যাবে"_s),
                                   tr2(ctx,
                                       u"Each room is a tile. It changes colour on every screen at once when someone checks a guest in or out."_s,
                                       u"প্রতিটা রুম একটা ঘর। কেউ চেক-ইন বা চেক-আউট করলে সব স্ক্রিনে একসাথে রং বদলায়।"_s),
                                   new BrandArt(ArtKind::bed, pageArtWidth)),
            { .key = u"cal-empty"_s });
    // From here on the setup has a value, because its absence gives the "loading" key and has
    // already returned. That is why the branches below dereference it without a check.
    if (shownView == CalView::year) {
        year = new YearView(container, router,
            { .pick = [this](const QDate &date, const CalendarRange &range) { pick(date, range); },
                .month = [this](const QDate &shown) { openMonth(shown); } });
        year->setInputs(at, *setup.valueOrNull());
        return year;
    }
    if (shownView == CalView::types) {
        types = new TypesView(container, router, monthActions());
        types->setInputs(at, *setup.valueOrNull());
        return types;
    }
    if (shownView == CalView::rooms) {
        // The tape moves by days, unlike the month and types views, which step by whole months.
        rooms = new TapeView(container, router,
            { .shift = [this](int days) { move(CalMoves::stepDays(at, days)); },
                .today = [this] { move(CalMoves::toToday(at)); } });
        rooms->setInputs(at, *setup.valueOrNull());
        return rooms;
    }
    // The month view is what remains once the other three are ruled out.
    month = new MonthView(container, router, monthActions());
    month->setInputs(at, *setup.valueOrNull());
    return month;
}

// Shared by the month and types views. Each callback reads the page's place when it runs, so a
// view that stays up for many redraws still acts on the current one. The named fields must keep
// the order in which MonthActions declares them.
MonthActions CalendarPage::monthActions()
{
    return { .pick = [this](const QDate &date, const CalendarRange &range) { pick(date, range); },
        .step = [this](int months) { move(CalMoves::stepMonths(at, months)); },
        .today = [this] { move(CalMoves::toToday(at)); },
        .type = [this](std::optional<QString> typeId) {
            // Changing one field of a copy keeps the rest of the place, so filtering by type
            // leaves the date alone. An empty type means all rooms.
            CalPlace next = at;
            next.typeId = std::move(typeId);
            move(next);
        },
        .show = [this](bool booked) {
            CalPlace next = at;
            next.showBooked = booked;
            move(next);
        } };
}
