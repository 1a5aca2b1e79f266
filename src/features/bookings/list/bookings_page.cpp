#include "features/bookings/bookings_page.h"

#include "booking_rows.h"
#include "core/async/clock.h"
#include "core/async/midnight_timer.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/motion/easing.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/detail/booking_drawer.h"
#include "features/help/help_menu_button.h"
#include "features/setup/setup_widgets/search_field.h"
#include "features/shell/shell_page.h"

#include <QLineEdit>
#include <QResizeEvent>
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
constexpr TextLook nothingLook { .size = 14 };
const QStringList tabKeys { u"upcoming"_s, u"past"_s, u"cancelled"_s };

double drawerEase(double t)
{
    static constexpr CubicBezier curve(0.22, 1.0, 0.36, 1.0);
    return curve.at(t);
}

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
    , debounce(std::make_unique<Timer>())
    , header(new PageHeader({ .help = u"take-a-booking"_s, .helpButton = headerHelp(container) }))
    , tabSwitch(new Segmented({ {}, {}, {} }, tabIndex(tab), [this](int i) { chooseTab(i); }, tabsHeight))
    , searchField(new SearchField([this](const QString &) { typed(); }, u"bookings-search"_s, &TolloraColors::fill))
    , controls(new QWidget)
    , list(new BookingRows([this](const Booking &booking) { _open(booking); }))
    , slide(this, 1)
{
    setObjectName(u"BookingsPage"_s);
    tabSwitch->setObjectName(u"bookings-tabs"_s);
    debounce->setSingleShot(true);
    connect(debounce.get(), &Timer::timeout, this, [this] {
        const QString next = searchField->lineEdit()->text().trimmed();
        if (next == searchText)
            return;
        searchText = next;
        watchList();
    });
    midnight = std::make_unique<MidnightTimer>([this] { list->setToday(deviceToday()); });
    list->setToday(deviceToday());

    auto *bodyBox = new QWidget;
    body = columnOf(bodyBox, bodyGap);
    body->addWidget(new RiseIn(controls, 1));
    body->addWidget(list);
    list->hide();
    page = new ShellPage(new RiseIn(header, 0), bodyBox,
        [this]() -> QCoro::Task<> {
            this->container.invalidate(bookingListProvider);
            co_return;
        },
        maxWidth, this);
    columnOf(this)->addWidget(page);

    slide.onFrame([this] { placeDrawer(); });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &) { refreshBody(); });
    container.watch(selectedBookingProvider, this, [this](const std::optional<QString> &id) { showSelected(id); });
    watchList();
}

BookingsPage::~BookingsPage() = default;

bool BookingsPage::desktop() const { return ScreenSizeX::isDesktop(Ctx::forMeasuring(this)); }

bool BookingsPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        arrange();
        relabelTabs();
        state.clear();
        refreshBody();
        showSelected(container.read(selectedBookingProvider));
    }
    if (event->type() == QEvent::Show && !started) {
        started = true;
        // After the first frame: always fetch afresh, then select the booking asked for.
        QMetaObject::invokeMethod(this, [self = QPointer(this)] {
            if (!self)
                return;
            self->container.invalidate(bookingListProvider);
            if (self->openFirst)
                self->container.notifier(selectedBookingProvider).set(self->openFirst);
        }, Qt::QueuedConnection);
    }
    return handled;
}

void BookingsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeDrawer();
}

void BookingsPage::arrange()
{
    const Ctx &ctx = Ctx::of(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    header->setTitle(tr2(ctx, u"Bookings"_s, u"বুকিং"_s));
    searchField->setHint(tr2(ctx, u"Name or mobile"_s, u"নাম বা মোবাইল"_s));
    if (controls->layout() && phone == phoneLayout)
        return;
    phoneLayout = phone;
    delete controls->layout();
    if (phone) {
        tabSwitch->setMinimumWidth(0);
        tabSwitch->setMaximumWidth(QWIDGETSIZE_MAX);
        searchField->setMinimumWidth(0);
        searchField->setMaximumWidth(QWIDGETSIZE_MAX);
        QVBoxLayout *column = columnOf(controls, controlsGap);
        column->addWidget(tabSwitch);
        column->addWidget(searchField);
    } else {
        tabSwitch->setFixedWidth(tabsWidth);
        searchField->setFixedWidth(searchWidth);
        auto *row = new WrapRow(WrapRow::Align::Start, controlsGap, controls);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(tabSwitch);
        row->addWidget(searchField);
    }
}

void BookingsPage::relabelTabs()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    QStringList labels;
    for (int i = 0; i < tabKeys.size(); ++i) {
        std::optional<qint64> count;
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
    container.notifier(selectedBookingProvider).set(std::nullopt);
    if (next == shownTab)
        return;
    shownTab = next;
    watchList();
}

void BookingsPage::typed() { debounce->start(searchWait); }

void BookingsPage::watchList()
{
    listWatch.close();
    listValue = AsyncValue<BookingList>::loading();
    counts.reset();
    relabelTabs();
    listKey = shownTab + u'\n' + searchText;
    listWatch = container.watch(bookingListProvider(BookingListKey { shownTab, searchText }), this,
        [this](const AsyncValue<BookingList> &value) {
            listValue = value;
            if (value.hasValue())
                counts = value.value().counts;
            relabelTabs();
            refreshBody();
        });
}

void BookingsPage::refreshBody()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    header->setEyebrow(hotel ? hotel->name() : QString());
    header->setTitleSize(ScreenSizeX::isPhone(ctx) ? 24 : 28);
    if (!listValue.hasValue()) {
        if (listValue.hasError()) {
            auto *card = new TolloraCard(new ErrorBox(errorText(ctx, listValue.errorText()),
                [this] { container.invalidate(bookingListProvider); }));
            showBody(u"error:"_s + listValue.errorText(), card);
            return;
        }
        if (state == u"loading"_s)
            return;
        auto *placeholders = new QWidget;
        QVBoxLayout *column = columnOf(placeholders, bodyGap);
        for (int i = 0; i < skeletons; ++i)
            column->addWidget(new Skeleton(skeletonHeight, std::nullopt, skeletonRadius));
        showBody(u"loading"_s, placeholders);
        return;
    }
    const BookingList &shown = listValue.value();
    const BookingCounts &all = shown.counts;
    if (all.upcoming == 0 && all.past == 0 && all.cancelled == 0 && searchText.isEmpty()) {
        const bool mayCreate = hotel && hotel->can(u"booking.create"_s);
        if (state == u"empty:"_s + QString::number(mayCreate))
            return;
        QWidget *action = mayCreate ? new CreateButton(tr2(ctx, u"New booking"_s, u"নতুন বুকিং"_s),
                                          [this] { startNewBooking(container, router, this); }, false, {},
                                          u"bookings-new"_s)
                                    : nullptr;
        auto *empty = new EmptyState(tr2(ctx, u"No bookings yet"_s, u"এখনও কোনো বুকিং নেই"_s),
            tr2(ctx, u"Tap New booking. A 10-room group takes under a minute."_s,
                u"নতুন বুকিং চাপুন। ১০ রুমের দলও এক মিনিটের কম সময়ে।"_s),
            new BrandArt(ArtKind::book, emptyArtWidth), action);
        showBody(u"empty:"_s + QString::number(mayCreate), new TolloraCard(centredAtMost(empty, emptyWidth)));
        return;
    }
    if (shown.items.isEmpty()) {
        const QString line = searchText.isEmpty()
            ? tr2(ctx, u"Nothing here"_s, u"এখানে কিছু নেই"_s)
            : tr2(ctx, u"No booking matches “"_s + searchText + u"”"_s, u"“"_s + searchText + u"” মিলছে এমন বুকিং নেই"_s);
        auto *words = new TextBlock(line, nothingLook, &TolloraColors::muted);
        words->setObjectName(u"bookings-nothing"_s);
        showBody(u"nothing:"_s + line, new TolloraCard(words));
        return;
    }
    const bool fresh = !state.startsWith(u"list:"_s) || state != u"list:"_s + listKey;
    list->setList(shown, shownTab, fresh);
    list->setSelected(desktop() ? selected : std::nullopt);
    showBody(u"list:"_s + listKey, nullptr);
}

void BookingsPage::showBody(const QString &next, QWidget *view)
{
    if (next == state) {
        delete view;
        return;
    }
    state = next;
    if (shownView) {
        shownView->hide();
        shownView->deleteLater();
        shownView = nullptr;
    }
    list->setVisible(!view);
    if (view) {
        shownView = view;
        body->addWidget(view);
    }
}

void BookingsPage::_open(const Booking &booking)
{
    if (desktop()) {
        container.notifier(selectedBookingProvider).set(booking.id);
        return;
    }
    showBooking(container, router, this, booking.id);
}

void BookingsPage::showSelected(const std::optional<QString> &bookingId)
{
    const std::optional<QString> shownId = desktop() ? bookingId : std::nullopt;
    selected = bookingId;
    list->setSelected(shownId);
    if (!shownId) {
        delete side;
        return;
    }
    if (side && side->bookingId() == *shownId)
        return;
    delete side;
    side = new BookingDrawer(container, router, *shownId, this);
    side->setObjectName(u"bookings-drawer"_s);
    side->show();
    side->raise();
    slide.start(1, 0, slideDuration, drawerEase, Ctx::forMeasuring(this).reduceMotion ? Motion::Instant : Motion::Animated);
    placeDrawer();
}

void BookingsPage::placeDrawer()
{
    if (!side)
        return;
    const int left = width() - drawerWidth + int(std::lround(slide.value() * drawerWidth));
    side->setGeometry(left, 0, drawerWidth, height());
}
