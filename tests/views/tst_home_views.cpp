// The home page and the settings page on their own, on a fixed session: the cards each screen
// class places and their order, what each figure and step shows, the setup card put away for
// good, the settings rows by right, and pictures of both pages for review.

#include "core/net/api_exception.h"
#include "core/routing/router.h"
#include "core/settings/theme_mode_controller.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/pressable.h"
#include "features/activity/activity_row.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/booking_state.h"
#include "features/calendar/calendar_data.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/home/home_data.h"
#include "features/home/home_page.h"
#include "features/more/settings_page.h"
#include "features/more/settings_row.h"
#include "features/shell/app_shell.h"
#include "features/setup/setup_data/setup_state.h"
#include "booking_json.h"
#include "calendar_json.h"
#include "fake_clock.h"
#include "fixed_session.h"
#include "home_json.h"
#include "memory_prefs.h"
#include "shoot.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonArray>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The rights a World's user holds unless a test replaces them. The expected owner cards and
// settings rows rest on this list: the front desk tests run without these rights and expect no
// staff or history card, and no accounts, reports, team or history row in settings. Adding or
// dropping one here can change what the owner tests must expect.
const QStringList ownerRights { u"team.manage"_s, u"activity.view"_s, u"booking.create"_s, u"reports.view"_s,
    u"setup.rooms_rates"_s, u"accounts.view"_s };

// Declared ahead because WorldSetup keeps a reference to a World, while World::overrides() makes
// WorldSetup objects. For the same reason build() is defined after World, where its fields are
// known.
struct World;

// Stands in for the setup controller and reads the World afresh on each build, so a test that
// changes rooms, types or setupFails and then has the provider built again gets the new answer. It
// holds a reference, so the World must outlive it.
class WorldSetup final : public SetupController {
public:
    explicit WorldSetup(const World &world)
        : world(world)
    { }

protected:
    QCoro::Task<SetupData> build(Ref &ref) override;

private:
    const World &world;
};

// What the providers answer; change it, then invalidate the provider.
struct World {
    int rooms = 0;
    bool types = false;
    // The owner alone. That does not count as having staff: the staff step of the setup card stays
    // open until the team has more people.
    QList<TeamMember> members { { u"rina@hotel.in"_s, u"Rina Das"_s, u"Owner"_s, {} } };
    qint64 bookings = 0;
    QJsonArray arriving;
    // Rooms in service as the today answer gives them, kept apart from rooms above, which feeds
    // the setup answer. The two may disagree, and some tests use that to tell which one a figure
    // comes from.
    qint64 inService = 12;
    // Read once, when hotel() builds the summary for the sign-in, so it has to be set before the
    // Desk is made. The same goes for hotels and summaryCount.
    QStringList rights = ownerRights;
    int hotels = 1;
    // The hotel summary's count, when it differs from the list's.
    std::optional<qint64> summaryCount;
    QList<ActivityItem> history;
    bool setupFails = false;
    bool todayFails = false;
    // Held by shared pointer, so copies of a World share one store while their other fields go
    // separate ways. A test can therefore read from its own World what a Desk wrote through its
    // copy.
    std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();

    // Builds the open hotel's summary from the present fields. The people count is the size of the
    // member list unless summaryCount is set: three members give 3, while an emptied list with
    // summaryCount 7 gives 7.
    HotelSummary hotel() const
    {
        return { u"h1"_s, u"Sagarika"_s, u"Puri"_s, u"Owner"_s, u"Owner"_s, QSet<QString>(rights.begin(), rights.end()),
            summaryCount.value_or(qint64(members.size())) };
    }

    // Several of these overrides capture this World's address, not its values. They see later
    // changes to the fields when their provider runs again, and the World must stay in place for
    // as long as a container uses them.
    std::vector<Override> overrides() const
    {
        // The session's own store has to be the last entry of this list, because pop_back() below
        // removes whatever stands there. If the fixed session gains an override after it, the
        // wrong one is dropped.
        std::vector<Override> list = fixedSession();
        // In place of the session's own store, so a second desk reads what the first one kept.
        list.pop_back();
        list.push_back(sharedPrefsProvider.overrideWithValue(prefs));
        list.push_back(setupProvider.overrideWith([this] { return std::make_unique<WorldSetup>(*this); }));
        // The co_return makes this lambda a coroutine, so the throw ends up in the returned task
        // as a failed read and does not escape from the call itself. WorldSetup::build() fails in
        // the same way.
        list.push_back(todayProvider.overrideWith([this](Ref &) -> QCoro::Task<TodayInfo> {
            if (todayFails)
                throw ApiException(u"network"_s, std::nullopt, std::nullopt, {});
            co_return TodayInfo::fromJson(todayAnswerJson(bookings, arriving, {}, 4, inService));
        }));
        // A fixed board of two rooms, one staying and one clean, whatever the World's rooms says.
        // Tests that need other rooms on the board must change it here.
        list.push_back(boardProvider.overrideWith([](Ref &) -> QCoro::Task<BoardData> {
            co_return BoardData::fromJson(boardJson({ boardRoomJson(u"r1"_s, u"staying"_s, u"b1"_s),
                boardRoomJson(u"r3"_s, u"clean"_s) }));
        }));
        list.push_back(membersProvider.overrideWith([this](Ref &) -> QCoro::Task<QList<TeamMember>> { co_return members; }));
        // Given as a value and not through a lambda that reads the World again, so history must be
        // filled before the Desk is made.
        list.push_back(recentActivityProvider.overrideWithValue(history));
        // Answers for whatever range is asked, with that range's own dates, so no test depends on
        // which nights a page chooses to load.
        list.push_back(calendarProvider.overrideWith([](Ref &, const CalendarRange &range) -> QCoro::Task<CalendarData> {
            co_return CalendarData::fromJson(calendarRangeJson(ymdDate(range.from), ymdDate(range.to)));
        }));
        return list;
    }
};

QCoro::Task<SetupData> WorldSetup::build(Ref &)
{
    if (world.setupFails)
        throw ApiException(u"network"_s, std::nullopt, std::nullopt, {});
    co_return SetupData::fromJson(setupDocJson(world.rooms, world.types), u"h1"_s);
}

// Empty pages for the paths a test may land on. A test of navigation reads the router's location,
// so the widget behind a path does not matter. A page that gains a link to a new path needs that
// path added here.
std::vector<Route> blankRoutes()
{
    std::vector<Route> routes;
    for (const QString &path : { u"/app"_s, u"/app/rooms"_s, u"/app/team"_s, u"/app/setup"_s, u"/app/bookings"_s,
             u"/app/settings"_s, u"/app/calendar"_s, u"/hotels"_s })
        routes.push_back(Route::page(path, {}, [](const RouteState &, Router &) { return new QWidget; }));
    return routes;
}

// A container on the world, signed in with the hotel open, and a router that only records.
struct Desk {
    // Takes its own copy of the World. The overrides point at that copy, so after this a test must
    // change desk.world; changing the World it passed in has no effect on the providers, apart
    // from the shared prefs.
    explicit Desk(World given)
        : world(std::move(given))
        , container(world.overrides())
    {
        QList<HotelSummary> list { world.hotel() };
        // Starts at 2 because the open hotel, h1, is already in the list. With hotels at 1 nothing
        // is added; with 2 the list is h1 and h2, which is what brings out the switch row in
        // settings.
        for (int i = 2; i <= world.hotels; ++i)
            list << hotelSummary(u"h%1"_s.arg(i));
        fixedAuth(container).become(AuthSignedIn { Me(AppUser(u"u1"_s, u"rina@hotel.in"_s, u"Rina Das"_s, false), list) });
        fixedHotel(container).choose(world.hotel());
    }

    // Declared before the container because members are built in this order and the container's
    // overrides hold this member's address. It is also destroyed after the container. Copying or
    // moving a Desk would leave those overrides pointing at the old World.
    World world;
    ProviderContainer container;
    Router router { blankRoutes(), [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app"_s) };
};

// Finds a widget at any depth by its object name and gives null when there is none. Tests use that
// null to check that something was not built, so any other use has to wait for the widget first. A
// misspelt key makes a check for absence pass.
template <typename T> T *named(QWidget *root, const QString &key) { return root->findChild<T *>(key); }

// Gathers the text of every TextBlock below root, at any depth, in the order findChildren gives
// them. One test takes the last entry, so a block added at the end of a figure changes what it
// reads.
QStringList textsIn(QWidget *root)
{
    QStringList texts;
    for (const TextBlock *block : root->findChildren<TextBlock *>())
        texts << block->text();
    return texts;
}

// Shown with its providers settled.
void showPage(QWidget *page, const ShotSetup &setup)
{
    showWithContext(page, setup);
    QTest::qWait(0);
    settle();
    settle();
}

// The default World: no rooms or room types, no bookings, and the owner as the only member, which
// leaves all three setup steps open.
World newHotel() { return {}; }

// A hotel with all three setup steps done: rooms, room types and staff. The three members include
// one invited person without a name. The setup card is still shown, since being finished does not
// hide it; the user has to put it away.
World busyHotel()
{
    World world;
    world.rooms = 6;
    world.types = true;
    world.members << TeamMember { u"desk@hotel.in"_s, u"Amit"_s, u"Manager"_s, {} }
                  << TeamMember { u"new@hotel.in"_s, {}, u"Front desk"_s, u"Invited"_s };
    world.bookings = 3;
    world.arriving = { bookingJson() };
    return world;
}

} // namespace


// Every test makes its own World, then a Desk, then the page. The page keeps to that order at the
// end too: declared after the Desk, it is destroyed first, while the container and router it was
// given still exist.
class HomeViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCardsStandInTheOrderOfTheScreen_data()
    {
        // Two hotels at three widths. At 1280 the keys run down the left column and then the right
        // one, so for the busy hotel the right column begins at home-money and for the new one at
        // home-staff. The geometry checks in the test rely on that split.
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("new hotel, desktop") << false << 1280
                                            << QStringList { u"home-setup"_s, u"home-today-row"_s, u"home-guests"_s,
                                                   u"home-board"_s, u"home-staff"_s, u"home-history"_s, u"home-help"_s };
        QTest::newRow("new hotel, tablet") << false << 800
                                           << QStringList { u"home-setup"_s, u"home-today-row"_s, u"home-board"_s,
                                                  u"home-staff"_s, u"home-history"_s, u"home-guests"_s, u"home-help"_s };
        QTest::newRow("new hotel, phone") << false << 390
                                          << QStringList { u"home-setup"_s, u"home-today-row"_s, u"home-staff"_s,
                                                 u"home-board"_s, u"home-history"_s, u"home-guests"_s, u"home-help"_s };
        QTest::newRow("bookings, desktop") << true << 1280
                                           << QStringList { u"home-setup"_s, u"home-today-row"_s, u"home-next-nights"_s, u"home-today"_s,
                                                  u"home-rooms"_s, u"home-money"_s, u"home-staff"_s, u"home-history"_s, u"home-help"_s };
        QTest::newRow("bookings, tablet") << true << 800
                                          << QStringList { u"home-setup"_s, u"home-today-row"_s, u"home-next-nights"_s, u"home-today"_s,
                                                 u"home-money"_s, u"home-rooms"_s, u"home-staff"_s, u"home-history"_s, u"home-help"_s };
        QTest::newRow("bookings, phone") << true << 390
                                         << QStringList { u"home-setup"_s, u"home-today-row"_s, u"home-next-nights"_s, u"home-money"_s,
                                                u"home-today"_s, u"home-staff"_s, u"home-rooms"_s, u"home-history"_s, u"home-help"_s };
    }
    void theCardsStandInTheOrderOfTheScreen()
    {
        QFETCH(bool, busy);
        QFETCH(int, width);
        QFETCH(QStringList, keys);
        Desk desk(busy ? busyHotel() : newHotel());
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = width, .height = 2400 });
        QTRY_COMPARE(page.placed(), keys);
        // Positions are mapped to the page, because cards may sit in different parents and their
        // own x and y would not compare.
        const auto left = [&](const QString &key) { return named<QWidget>(&page, key)->mapTo(&page, QPoint()).x(); };
        const auto top = [&](const QString &key) { return named<QWidget>(&page, key)->mapTo(&page, QPoint()).y(); };
        // The card that shares a row with the staff card on a tablet: home-rooms once there are
        // bookings, home-board before.
        const QString rooms = busy ? u"home-rooms"_s : u"home-board"_s;
        if (width == 1280) {
            // A gap of more than 300 pixels means a second column; a small difference in margins
            // could not pass for one.
            QVERIFY(left(u"home-help"_s) > left(u"home-setup"_s) + 300);
            // The right column starts with the money card once there are bookings.
            QCOMPARE(top(busy ? u"home-money"_s : u"home-staff"_s), top(u"home-setup"_s));
        } else if (width == 800) {
            // On a tablet the two cards stand side by side: the same top, with staff well to the
            // right. The key order alone cannot tell this from one card under the other.
            QVERIFY(left(u"home-staff"_s) > left(rooms) + 200);
            QCOMPARE(top(u"home-staff"_s), top(rooms));
        } else {
            // A phone has a single column, so the last card shares the first one's left edge and
            // lies below the rooms card.
            QCOMPARE(left(u"home-help"_s), left(u"home-setup"_s));
            QVERIFY(top(u"home-help"_s) > top(rooms));
        }
    }

    void aNewHotelShowsNoStepDoneAndFiguresWaitingForRooms()
    {
        Desk desk(newHotel());
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600 });
        QTRY_VERIFY(named<QWidget>(&page, u"home-setup"_s));
        QCOMPARE(named<TextBlock>(&page, u"home-setup-progress"_s)->text(), u"0 of 3 done"_s);
        QVERIFY(!named<QWidget>(&page, u"home-setup-hide"_s));
        QWidget *free = named<QWidget>(&page, u"today-free"_s);
        // The today answer in this World still reports 12 rooms in service, so the dash has to
        // come from the setup data having no rooms, not from a count of zero.
        QVERIFY(textsIn(free).contains(u"—"_s));
        QVERIFY(textsIn(free).contains(u"Shows after you add rooms"_s));
        QVERIFY(named<QWidget>(&page, u"home-how-0"_s));
        QVERIFY(named<QWidget>(&page, u"home-add-staff"_s));
    }

    void aFailedReadIsAnErrorNotAnEmptyHotel_data()
    {
        QTest::addColumn<bool>("setupFails");
        QTest::newRow("setup") << true;
        QTest::newRow("today") << false;
    }
    void aFailedReadIsAnErrorNotAnEmptyHotel()
    {
        QFETCH(bool, setupFails);
        World world = busyHotel();
        world.setupFails = setupFails;
        // Exactly one of the two reads fails in each row, which shows that either one alone
        // replaces the whole page with the error card. The hotel is a busy one, so the cards would
        // be there if the error were ignored.
        world.todayFails = !setupFails;
        Desk desk(world);
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600 });
        QTRY_COMPARE(page.placed(), QStringList { u"home-error"_s });
        QVERIFY(textsIn(&page).contains(u"Cannot reach Tollora. Check the internet and try again."_s));
        QVERIFY(!named<QWidget>(&page, u"home-setup"_s));

        // Set on desk.world, the copy the providers read. Nothing is invalidated here: the retry
        // button itself has to make the page read again, or the wait for home-today runs out.
        desk.world.setupFails = false;
        desk.world.todayFails = false;
        auto *retry = named<QWidget>(&page, u"home-error"_s)->findChild<QPushButton *>();
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_VERIFY(named<QWidget>(&page, u"home-today"_s));
        QVERIFY(!named<QWidget>(&page, u"home-error"_s));
    }

    void withoutATeamListThePeopleCountIsTheHotelSummarys()
    {
        World world = busyHotel();
        // With the list empty, a count taken from it would be 0 and the staff step would be open.
        // The expected 7 people and 3 of 3 done can only come from the summary.
        world.members.clear();
        world.summaryCount = 7;
        Desk desk(world);
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600 });
        QTRY_VERIFY(named<TextBlock>(&page, u"home-staff-count"_s));
        QCOMPARE(named<TextBlock>(&page, u"home-staff-count"_s)->text(), u"7 people"_s);
        QCOMPARE(named<TextBlock>(&page, u"home-setup-progress"_s)->text(), u"3 of 3 done"_s);
    }

    // The rows speak the page's language: a team action in its own words, the doer's role by its
    // label; an action not yet worded keeps the service's sentence.
    void theHistoryNamesRolesAndKnownActionsInThePagesLanguage()
    {
        World world = busyHotel();
        const auto item = [](int id, const QString &action, const QString &summary) {
            return ActivityItem::fromJson({ { u"id"_s, id }, { u"userName"_s, u"Rina Das"_s }, { u"roleName"_s, u"Owner"_s },
                { u"action"_s, action }, { u"summary"_s, summary }, { u"platform"_s, u"windows"_s },
                { u"createdAt"_s, u"2026-03-05T09:30:00"_s } });
        };
        // Item 7 has an action without wording of its own and keeps its summary. Item 8 has one,
        // so its English summary must not appear on the Bengali page. The two sentences are
        // compared in this order.
        world.history = { item(7, u"booking.created"_s, u"Booking 12 made"_s),
            item(8, u"hotel.opened"_s, u"Rina Das opened the hotel"_s) };
        Desk desk(world);
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600, .language = Language::Bn });
        QTRY_VERIFY(named<QWidget>(&page, u"home-history"_s));
        QStringList sentences;
        QStringList spoken;
        for (const ActivityRow *row : named<QWidget>(&page, u"home-history"_s)->findChildren<ActivityRow *>()) {
            sentences << row->sentence();
            // The spoken name sits on a child named after the item's id, such as activity-8, not
            // on the row itself. The last one belongs to item 8 and must carry the role's Bengali
            // label, not the Owner sent by the service.
            spoken << row->findChild<QWidget *>(u"activity-"_s + QString::number(row->item().id))->accessibleName();
        }
        QCOMPARE(sentences, (QStringList { u"Booking 12 made"_s, u"কাজ শুরু করলেন"_s }));
        QVERIFY2(spoken.last().contains(u"Rina Das · মালিক"_s), qPrintable(spoken.join(u" | "_s)));
    }

    void aStepsControlTakesAtMostHalfItsRow()
    {
        Desk desk(newHotel());
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 320, .height = 2600, .language = Language::Bn });
        QTRY_VERIFY(named<QWidget>(&page, u"home-setup"_s));
        for (const int step : { 0, 1, 2 }) {
            const QString index = QString::number(step);
            const QWidget *row = named<QWidget>(&page, u"home-step-"_s + index);
            const QWidget *control = named<QWidget>(&page, u"home-step-control-"_s + index);
            QVERIFY(row && control);
            // Whole-number division rounds down, so a row 287 wide allows the control 143. The
            // page is 320 wide and in Bengali, and the index is printed to tell which of the three
            // steps failed.
            QVERIFY2(control->width() <= row->width() / 2, qPrintable(index));
        }
    }

    void theFreeFigureCountsRoomsInService_data()
    {
        QTest::addColumn<qint64>("inService");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("line");
        // The busy hotel is set up with 6 rooms, so 12 and 1 prove that the line follows the today
        // answer. The row for one room checks the singular, and the Bengali row the digits as
        // well.
        QTest::newRow("twelve") << qint64(12) << Language::En << u"of 12 rooms"_s;
        QTest::newRow("one") << qint64(1) << Language::En << u"of 1 room"_s;
        QTest::newRow("Bengali") << qint64(12) << Language::Bn << u"১২টি রুমের মধ্যে"_s;
    }
    void theFreeFigureCountsRoomsInService()
    {
        QFETCH(qint64, inService);
        QFETCH(Language, language);
        World world = busyHotel();
        world.inService = inService;
        Desk desk(world);
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600, .language = language });
        QTRY_VERIFY(named<QWidget>(&page, u"home-today"_s));
        QTEST(textsIn(named<QWidget>(&page, u"today-free"_s)).last(), "line");
    }

    void theHeaderMovesOnAtTheHourAndAtMidnight_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("dayAfter");
        // Each start is 30 seconds before a change, and the test moves the clock on by just that
        // much: 11:59:30 becomes 12:00:00. Only the midnight row changes the date too, from
        // Thursday the 5th to Friday the 6th.
        QTest::newRow("noon") << QDateTime(QDate(2026, 3, 5), QTime(11, 59, 30)) << u"Good morning, Rina"_s
                              << u"Good afternoon, Rina"_s << u"Thursday, March 5"_s;
        QTest::newRow("five") << QDateTime(QDate(2026, 3, 5), QTime(16, 59, 30)) << u"Good afternoon, Rina"_s
                              << u"Good evening, Rina"_s << u"Thursday, March 5"_s;
        QTest::newRow("midnight") << QDateTime(QDate(2026, 3, 5), QTime(23, 59, 30)) << u"Good evening, Rina"_s
                                  << u"Good morning, Rina"_s << u"Friday, March 6"_s;
    }
    void theHeaderMovesOnAtTheHourAndAtMidnight()
    {
        QFETCH(QDateTime, start);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, dayAfter);
        // Made before the Desk and the page so that their first reading of the time is already the
        // fixed one. Made later, the first title would depend on the hour the test runs.
        FakeClock clock(start);
        Desk desk(newHotel());
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600 });
        auto *header = page.findChild<PageHeader *>();
        QTRY_COMPARE(header->title(), before);
        clock.advance(30s);
        QTRY_COMPARE(header->title(), after);
        QVERIFY(textsIn(header).contains(dayAfter));
    }

    void aFigureSetsTheBoardsFilterAndOpensTheBoard()
    {
        Desk desk(busyHotel());
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600 });
        QTRY_VERIFY(named<QWidget>(&page, u"home-today"_s));
        // The click goes to the Pressable inside the figure, as the named widget is its container.
        // One click must do two things: move the router and set the filter the board reads.
        QTest::mouseClick(named<QWidget>(&page, u"today-leaving"_s)->findChild<Pressable *>(), Qt::LeftButton);
        QTRY_COMPARE(desk.router.location().path(), u"/app/rooms"_s);
        QCOMPARE(desk.container.read(boardFilterProvider), u"leaving"_s);
    }

    void hidingTheFinishedSetupCardIsKeptForThatHotel()
    {
        World world = busyHotel();
        {
            Desk desk(world);
            HomePage page(desk.container, desk.router);
            showPage(&page, { .width = 1280, .height = 1600 });
            QTRY_VERIFY(named<QWidget>(&page, u"home-setup-hide"_s));
            static_cast<PaintedControl *>(named<QWidget>(&page, u"home-setup-hide"_s))->tap();
            QTRY_VERIFY(!page.placed().contains(u"home-setup"_s));
        }
        // Read through the test's own World, which shares its store with the Desk's copy. The key
        // is made from the hotel's id, here h1.
        QCOMPARE(world.prefs->getBool(setupHiddenKey(u"h1"_s)), std::optional(true));
        Desk again(world);
        HomePage page(again.container, again.router);
        showPage(&page, { .width = 1280, .height = 1600 });
        // Waits for a card that does appear before checking that the setup card does not. The
        // other way round, the check could pass on a page still loading.
        QTRY_VERIFY(page.placed().contains(u"home-today"_s));
        QVERIFY(!page.placed().contains(u"home-setup"_s));
        // A step undone brings it back although the flag stays.
        again.world.members = again.world.members.mid(0, 1);
        again.container.invalidate(membersProvider);
        QTRY_VERIFY(page.placed().contains(u"home-setup"_s));
    }

    void aFrontDeskUserSeesNoStaffNoHistoryAndNoHeaderActions()
    {
        World world = busyHotel();
        // Replaces the owner's whole list, so the checks below show what disappears with those
        // rights. The hotel is otherwise the same busy one.
        world.rights = { u"frontdesk.check_in_out"_s };
        Desk desk(world);
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600 });
        QTRY_VERIFY(page.placed().contains(u"home-today"_s));
        QVERIFY(!page.placed().contains(u"home-staff"_s));
        QVERIFY(!page.placed().contains(u"home-history"_s));
        QVERIFY(!named<QWidget>(&page, u"home-add-staff"_s));
        // Three members by the hotel's summary: the staff step is done for this user too.
        QCOMPARE(named<TextBlock>(&page, u"home-setup-progress"_s)->text(), u"3 of 3 done"_s);
    }

    void phonesNeverOfferAddStaffInTheHeader()
    {
        Desk desk(newHotel());
        HomePage page(desk.container, desk.router);
        showPage(&page, { .width = 390, .height = 1600 });
        QTRY_VERIFY(named<QWidget>(&page, u"home-setup"_s));
        // The owner has the rights, and the same hotel shows this button at 1280, so the width
        // alone takes it away.
        QVERIFY(!named<QWidget>(&page, u"home-add-staff"_s));
    }

    void theSettingsRowsFollowTheRights_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("hotels");
        QTest::addColumn<QStringList>("rows");
        const QString cal = u"settings-calendar"_s, bills = u"settings-bills"_s, docs = u"settings-docs"_s,
                      setup = u"settings-setup"_s, help = u"settings-help"_s, chat = u"settings-whatsapp"_s;
        // The setup row stands even without any rights. A second hotel adds the switch row before
        // help, and the owner's rights add accounts and reports after bills, and team and history
        // after setup.
        QTest::newRow("front desk, one hotel") << QStringList() << 1 << QStringList { cal, bills, docs, setup, help, chat };
        QTest::newRow("front desk, two hotels")
            << QStringList() << 2 << QStringList { cal, bills, docs, setup, u"settings-switch"_s, help, chat };
        QTest::newRow("owner") << ownerRights << 1
                               << QStringList { cal, bills, u"settings-accounts"_s, u"settings-reports"_s, docs, setup,
                                      u"settings-team"_s, u"settings-history"_s, help, chat };
    }
    void theSettingsRowsFollowTheRights()
    {
        QFETCH(QStringList, rights);
        QFETCH(int, hotels);
        World world;
        world.rights = rights;
        world.hotels = hotels;
        Desk desk(world);
        SettingsPage page(desk.container, desk.router);
        showPage(&page, { .width = 800, .height = 1600 });
        QTRY_VERIFY(!page.sectionKeys().isEmpty());
        QTEST(page.sectionKeys(), "rows");
    }

    void theSetupRowIsCoachedUntilRoomsAreReady()
    {
        World world;
        // Room types are there but no rooms, which shows that types alone do not end the coaching.
        world.types = true;
        Desk desk(world);
        SettingsPage page(desk.container, desk.router);
        showPage(&page, { .width = 800, .height = 1600 });
        QTRY_VERIFY(named<QWidget>(&page, u"settings-setup-coach"_s));
        desk.world.rooms = 4;
        // Changing desk.world does nothing to the page until the provider is built again; this
        // makes it ask WorldSetup once more and find the 4 rooms.
        desk.container.invalidate(setupProvider);
        QTRY_VERIFY(!named<QWidget>(&page, u"settings-setup-coach"_s));
    }

    void onANarrowRowTheChoicesSitUnderTheTitles()
    {
        Desk desk(newHotel());
        SettingsPage page(desk.container, desk.router);
        showPage(&page, { .width = 390, .height = 1600 });
        QTRY_VERIFY(named<SettingsRow>(&page, u"settings-appearance"_s));
        auto *row = named<SettingsRow>(&page, u"settings-appearance"_s);
        // Makes sure the row really is under the limit at this page width, so that isStacked() is
        // tested in the case it is meant for.
        QVERIFY(row->width() < SettingsRow::narrowBelow);
        QVERIFY(row->isStacked());
        QCOMPARE(row->trailing()->x(), 52);
        static_cast<PaintedControl *>(named<QWidget>(&page, u"settings-sign-out"_s))->tap();
    }

    void choosingLightSwitchesTheTheme()
    {
        Desk desk(newHotel());
        SettingsPage page(desk.container, desk.router);
        showPage(&page, { .width = 1280, .height = 1600 });
        QTRY_VERIFY(named<QWidget>(&page, u"settings-theme"_s));
        QCOMPARE(desk.container.read(themeModeProvider), ThemeMode::Dark);
        // Segments count from 0, and the second one is light. The theme is dark before the tap, so
        // the change to light cannot be a starting value.
        static_cast<PaintedControl *>(named<Segmented>(&page, u"settings-theme"_s)->segment(1))->tap();
        QTRY_COMPARE(desk.container.read(themeModeProvider), ThemeMode::Light);
        // Compared without waiting: the choice must already be in the store by the time the
        // provider shows the new mode.
        QCOMPARE(desk.container.read(sharedPrefsProvider)->getString(u"theme"_s), std::optional(u"light"_s));
    }

    void pictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        // Three widths, two themes and two languages make 12 rows, named like "1280 dark bn". Each
        // row saves three pictures, 36 in all.
        for (const int width : { 1280, 800, 390 })
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn })
                    QTest::addRow("%d %s %s", width, dark ? "dark" : "light", language == Language::Bn ? "bn" : "en")
                        << width << dark << language;
    }
    void pictures()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(Language, language);
        const ShotSetup setup { .width = width, .height = width == 390 ? 2600 : 1700, .dark = dark, .language = language };
        for (const bool busy : { false, true }) {
            Desk desk(busy ? busyHotel() : newHotel());
            auto *page = new HomePage(desk.container, desk.router);
            BandBackground band(page, AppShell::bandHeight, AppShell::bandCurve);
            showPage(&band, setup);
            // Waits for a card that belongs to just one of the two hotels, home-today with
            // bookings and home-guests without, so the picture is not taken before the right
            // content is in place.
            QTRY_VERIFY(page->placed().contains(busy ? u"home-today"_s : u"home-guests"_s));
            settle();
            QVERIFY(!saveShot(picture(&band), shotName(busy ? u"home-busy"_s : u"home-new"_s, setup)).isEmpty());
        }
        Desk desk(busyHotel());
        auto *settings = new SettingsPage(desk.container, desk.router);
        BandBackground band(settings, AppShell::bandHeight, AppShell::bandCurve);
        showPage(&band, setup);
        QTRY_VERIFY(!settings->sectionKeys().isEmpty());
        settle();
        QVERIFY(!saveShot(picture(&band), shotName(u"settings"_s, setup)).isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc file included after this line has to
// stay; without it the class's meta-object code is not built and the test does not link.
TOLLORA_TEST_MAIN(HomeViewsTest)
#include "tst_home_views.moc"
