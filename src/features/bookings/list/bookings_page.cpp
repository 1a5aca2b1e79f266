/*
 * Builds the bookings screen: tabs and a search field above the day-grouped list, with a drawer
 * for the chosen booking on desktop. Tab and search words together form the key of one provider
 * watch; watchList reopens it when either changes, and each value it delivers goes through
 * relabelTabs and refreshBody. The chosen booking is kept in selectedBookingProvider, which taps,
 * tab changes and the booking asked for at opening write to, and showSelected follows it. When a
 * new context arrives, texts, layout, body and drawer are all worked out again.
 */
#include "features/bookings/bookings_page.h"

#include "booking_rows.h"
#include "core/async/clock.h"
#include "core/async/midnight_timer.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/search_field.h"
#include "core/widgets/lists/list_page.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/detail/booking_drawer.h"
#include "features/shell/shell_page.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal tabsHeight = 42;
constexpr int controlsGap = 12;
constexpr int bodyGap = 16;
constexpr int skeletons = 4;
constexpr qreal skeletonHeight = 72;
constexpr qreal skeletonRadius = 16;
constexpr int emptyWidth = 440;
constexpr qreal emptyArtWidth = 132;
// The order is shared with tabIndex, with the counts picked in relabelTabs and with the words in
// tabLabel, so a change here has to be made there too.
const QStringList tabKeys { u"upcoming"_s, u"past"_s, u"cancelled"_s };

// Unknown text falls back to the first tab, so the result can index tabKeys without a check.
int tabIndex(const QString &tab)
{
    if (tab == u"past"_s)
        return 1;
    if (tab == u"cancelled"_s)
        return 2;
    return 0;
}

QDate deviceToday() { return Clock::current().now().date(); }

} // namespace

BookingsPage::BookingsPage(
    ProviderContainer &container, Router &router, const QString &tab, const std::optional<QString> &open, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , openFirst(open)
    , shownTab(tabKeys.at(tabIndex(tab)))
    , header(new PageHeader({ .help = u"take-a-booking"_s, .helpButton = headerHelp(container) }))
    , tabSwitch(new Segmented({ {}, {}, {} }, tabIndex(tab), [this](int i) { chooseTab(i); }, tabsHeight))
    , searchField(new SearchField([this](const QString &) { pause.typed(); }, u"bookings-search"_s, &TolloraColors::fill))
    , controls(new ListControls(tabSwitch, searchField,
          { .tabsWidth = tabsWidth, .searchWidth = searchWidth, .gap = controlsGap, .runGap = controlsGap }))
    , list(new BookingRows([this](const Booking &booking) { _open(booking); }))
    , pause([this] { return searchField->lineEdit()->text(); },
          [this](const QString &words) {
              // Runs with the words the pause lets through, not on each keystroke; the words are
              // part of the watch key, so the watch must be reopened.
              searchText = words;
              watchList();
          })
    , side(new DrawerSlot(this, drawerWidth, u"bookings-drawer"_s))
    , body(new QWidget, bodyGap, list)
{
    setObjectName(u"BookingsPage"_s);
    tabSwitch->setObjectName(u"bookings-tabs"_s);
    // Moves the list to the new day while the page stays open, so notes such as "Arriving today"
    // do not go stale overnight.
    midnight = std::make_unique<MidnightTimer>([this] { list->setToday(deviceToday()); });
    list->setToday(deviceToday());

    body.column()->addWidget(new RiseIn(controls, 1));
    body.column()->addWidget(list);
    page = new ShellPage(new RiseIn(header, 0), body.box(),
        [this]() -> QCoro::Task<> {
            // `this->` is needed: the plain name means the constructor's parameter, which the
            // lambda does not capture.
            this->container.invalidate(bookingListProvider);
            co_return;
        },
        maxWidth, this);
    columnOf(this)->addWidget(page);

    // The hotel supplies the header's eyebrow and decides whether the empty page offers a New
    // booking button, so a change of hotel redraws the body.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &) { refreshBody(); });
    container.watch(selectedBookingProvider, this, [this](const std::optional<QString> &id) { showSelected(id); });
    watchList();
    // After the first frame: always fetch afresh, then select the booking asked for.
    afterFirstShow(this, [this] {
        this->container.invalidate(bookingListProvider);
        // Without a booking asked for, a selection already in the provider is left as it is.
        if (openFirst)
            this->container.notifier(selectedBookingProvider).set(openFirst);
    });
}

BookingsPage::~BookingsPage() = default;

bool BookingsPage::desktop() const { return ScreenSizeX::isDesktop(Ctx::forMeasuring(this)); }

bool BookingsPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        arrange();
        relabelTabs();
        // Must come before refreshBody, which returns early when the empty state is already up
        // under the same name and would keep its old texts.
        body.forget();
        refreshBody();
        // The width may have crossed the desktop limit, so the drawer is opened or closed again
        // from the stored selection.
        showSelected(container.read(selectedBookingProvider));
    }
    return handled;
}

void BookingsPage::arrange()
{
    const Ctx &ctx = Ctx::of(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    header->setTitle(tr2(ctx, u"Bookings"_s, u"বুকিং"_s));
    searchField->setHint(tr2(ctx, u"Name or mobile"_s, u"নাম বা মোবাইল"_s));
    controls->arrange(phone);
}

void BookingsPage::relabelTabs()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    QStringList labels;
    for (int i = 0; i < tabKeys.size(); ++i) {
        std::optional<qint64> count;
        // Before the first answer for a key there are no counts, and the tabs show their words
        // alone.
        if (counts)
            count = i == 0 ? counts->upcoming : i == 1 ? counts->past : counts->cancelled;
        labels.append(tabLabel(ctx, i, count));
    }
    if (labels != tabSwitch->labels())
        tabSwitch->setLabels(labels);
}

void BookingsPage::chooseTab(int index)
{
    const QString next = tabKeys.value(index, tabKeys.first());
    tabSwitch->setSelected(index);
    // Done before the early return, so tapping the tab already shown also clears the selection and
    // closes the drawer.
    container.notifier(selectedBookingProvider).set(std::nullopt);
    if (next == shownTab)
        return;
    shownTab = next;
    watchList();
}

void BookingsPage::watchList()
{
    // The old watch is closed first, so an answer for the previous tab or search cannot overwrite
    // the new state.
    listWatch.close();
    listValue = AsyncValue<BookingList>::loading();
    counts.reset();
    relabelTabs();
    // Names what the body shows, for instance "past", a newline and the search words. Set before
    // the watch opens, because its callback reaches refreshBody, which compares this key.
    listKey = shownTab + u'\n' + searchText;
    listWatch = container.watch(bookingListProvider(BookingListKey { shownTab, searchText }), this,
        [this](const AsyncValue<BookingList> &value) {
            listValue = value;
            // A value without data leaves the last counts in place, so the labels keep their
            // numbers.
            if (value.hasValue())
                counts = value.value().counts;
            relabelTabs();
            refreshBody();
        });
}

// Picks one of five bodies, first match first: error, loading, the invitation to make a first
// booking, the line for an empty result, the list. Data is asked for before the error, so a value
// carrying both still shows its list.
void BookingsPage::refreshBody()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    header->setEyebrow(hotel ? hotel->name() : QString());
    header->setTitleSize(ScreenSizeX::isPhone(ctx) ? 24 : 28);
    if (!listValue.hasValue()) {
        if (listValue.hasError()) {
            body.showError(ctx, listValue.errorText(), [this] { container.invalidate(bookingListProvider); });
            return;
        }
        body.showLoading(skeletons, bodyGap, skeletonHeight, skeletonRadius);
        return;
    }
    const BookingList &shown = listValue.value();
    const BookingCounts &all = shown.counts;
    // All three counts must be zero and no search active; an empty tab beside a filled one gets
    // the short line below instead.
    if (all.upcoming == 0 && all.past == 0 && all.cancelled == 0 && searchText.isEmpty()) {
        const bool mayCreate = hotel && hotel->can(u"booking.create"_s);
        // The permission is part of the state's name, "empty:1" or "empty:0", so gaining or losing
        // it rebuilds the card while a plain refresh keeps it.
        if (body.state() == u"empty:"_s + QString::number(mayCreate))
            return;
        QWidget *action = mayCreate ? new CreateButton(tr2(ctx, u"New booking"_s, u"নতুন বুকিং"_s),
                                          [this] { startNewBooking(container, router, this); }, false, {},
                                          u"bookings-new"_s)
                                    : nullptr;
        auto *empty = new EmptyState(tr2(ctx, u"No bookings yet"_s, u"এখনও কোনো বুকিং নেই"_s),
            tr2(ctx, u"Tap New booking. A 10-room group takes under a minute."_s,
                u"নতুন বুকিং চাপুন। ১০ রুমের দলও এক মিনিটের কম সময়ে।"_s),
            new BrandArt(ArtKind::book, emptyArtWidth), action);
        body.show(u"empty:"_s + QString::number(mayCreate), new TolloraCard(centredAtMost(empty, emptyWidth)));
        return;
    }
    if (shown.items.isEmpty()) {
        const QString line = searchText.isEmpty()
            ? tr2(ctx, u"Nothing here"_s, u"এখানে কিছু নেই"_s)
            : tr2(ctx, u"No booking matches “"_s + searchText + u"”"_s, u"“"_s + searchText + u"” মিলছে এমন বুকিং নেই"_s);
        body.showNothing(line, u"bookings-nothing"_s);
        return;
    }
    // The entry replays only when the body was not yet showing this key, so a refetch of the same
    // tab and search stays still. This reads the state and must come before body.show changes it.
    list->setList(shown, shownTab, body.state() != u"list:"_s + listKey);
    list->setSelected(desktop() ? selected : std::nullopt);
    body.show(u"list:"_s + listKey, nullptr);
}

void BookingsPage::_open(const Booking &booking)
{
    if (desktop()) {
        container.notifier(selectedBookingProvider).set(booking.id);
        return;
    }
    showBooking(container, router, this, booking.id);
}

// `selected` keeps the id even when the window is too narrow for the drawer, so it is still there
// once the page becomes desktop wide; only the list mark and the drawer depend on the width.
void BookingsPage::showSelected(const std::optional<QString> &bookingId)
{
    const std::optional<QString> shownId = desktop() ? bookingId : std::nullopt;
    selected = bookingId;
    list->setSelected(shownId);
    if (!shownId) {
        side->close();
        return;
    }
    // The builder captures a local by reference, so it may only be called before open returns.
    side->open(*shownId, [&] { return new BookingDrawer(container, router, *shownId, this); });
}
