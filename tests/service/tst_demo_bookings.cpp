/*
 * Runs the booking and front desk clients against a demo service started for the test, and checks
 * that its sample hotels and its writes behave as a desk expects. A test builds a
 * BookingsDemoDesk, asks it for a client bound to one hotel, starts a request as a task and passes
 * that task to answer(), which waits and gives the value or nothing. The first two tests only read
 * and compare one reading with another. The later ones write, then read again and, in most cases,
 * check what a DemoListener heard. A listener has to be connected before the write whose note it
 * is to catch.
 */
#include "demo_desk.h"
#include "features/activity/activity_item.h"
#include "features/activity/sentences/activity_sentence.h"
#include "features/activity/sentences/lenient_values.h"
#include "features/calendar/calendar_api.h"
#include "demo_listener.h"
#include "demo_process.h"
#include "features/bookings/booking_api.h"
#include "features/frontdesk/frontdesk_data/frontdesk_api.h"
#include "features/setup/setup_data/setup_dates.h"
#include "test_main.h"
#include "demo_hotels.h"

#include <QJsonArray>

#include <algorithm>

namespace {


// The owner signed in on the demo, reading and writing one hotel's bookings through the client's
// own requests, so an answer of the wrong shape fails here as it would on a desk.
struct BookingsDemoDesk {
    // The && leaves signedIn() uncalled when the demo gave no valid address, so a demo that failed
    // to start shows up here and not as a failed request later on.
    bool ready() { return demo.baseUrl.isValid() && desk.signedIn(); }
    BookingApi bookings(const QString &hotelId) { return BookingApi(desk.api(), hotelId); }
    FrontDeskApi frontDesk(const QString &hotelId) { return FrontDeskApi(desk.api(), hotelId); }

    // Takes the task by reference, so it must be a named variable that outlives the call. A task
    // that does not finish, or that finishes without a value, gives nullopt; tests that need the
    // reason of a failure keep the task and ask apiFailureOf instead.
    template <typename T> std::optional<T> answer(QCoro::Task<T> &task) { return finishes(task) ? valueOf(task) : std::nullopt; }
    std::optional<BoardData> board(const QString &hotelId)
    {
        // The client is held in a local until the answer is in, so that it outlives the task its
        // own method returned.
        FrontDeskApi api = frontDesk(hotelId);
        auto reading = api.board();
        return answer(reading);
    }

    // Must stay declared before desk: members are initialised in this order and desk is built from
    // demo.baseUrl. Destruction runs the other way, so the desk goes while the process object
    // still exists.
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
};

QSet<QString> statesOf(const BoardData &board)
{
    // Asks stateOf at the board's own hotelNow() and does not read room.state, so the states are
    // those of the hotel's clock and not of this machine's. The set folds rooms with equal states
    // together.
    QSet<QString> states;
    for (const BoardRoom &room : board.rooms)
        states << board.stateOf(room, board.hotelNow());
    return states;
}

std::optional<BoardRoom> freeRoomOf(const BoardData &board, const QString &typeId)
{
    // Takes the first match in board order. A room of the right type that is free but has
    // walkInNights of 0 is passed over; nullopt means that no room passed all three conditions.
    for (const BoardRoom &room : board.rooms) {
        if (room.roomTypeId == typeId && room.state == u"free"_qs && room.walkInNights > 0)
            return room;
    }
    return std::nullopt;
}

// The body the booking editor sends for one Family Room at the lodge from today.
QJsonObject familyStay(qint64 rooms)
{
    // The stay is two nights, and the line carries both a plain rate of 3600 and a rate of 4200
    // for one season, so the amount shows which of them the service used. Five adults are one more
    // than the room includes, which brings in extraAdultRate. Callers adapt the body with
    // insert(), which replaces the value under an existing key.
    return {{u"kind"_qs, u"night"_qs},
            {u"checkInDate"_qs, ymdOf(QDate::currentDate())},
            {u"length"_qs, 2},
            {u"lines"_qs, QJsonArray{QJsonObject{{u"roomTypeId"_qs, u"t-family"_qs},
                                                 {u"rooms"_qs, rooms},
                                                 {u"rate"_qs, 3600},
                                                 {u"seasonRates"_qs, QJsonArray{QJsonObject{{u"seasonId"_qs, u"s-holiday-peak"_qs}, {u"rate"_qs, 4200}}}}}}},
            {u"adults"_qs, 5},
            {u"children"_qs, 0},
            {u"extraAdultRate"_qs, 500},
            {u"childRate"_qs, 300},
            {u"mobile"_qs, u"9876501234"_qs},
            {u"name"_qs, u"Joydeep Saha"_qs},
            {u"note"_qs, u""_qs},
            {u"advance"_qs, QJsonObject{{u"amount"_qs, 1000}, {u"mode"_qs, u"upi"_qs}}}};
}

} // namespace

// The tests share no state: each builds its own BookingsDemoDesk and with it its own DemoProcess,
// also once per data row. A room booked or cleaned in one test therefore does not change what
// another one finds.
class TestDemoBookings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row. It clears the variable from
    // this process's environment, so an address left there does not carry over into the next run.
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void eachSampleHotelShowsEveryDeskStateToday_data()
    {
        // cleanOn is the expected setting of the hotel, and the test uses it in both directions:
        // rooms to clean must be there when it is true and must be absent when it is false.
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<bool>("cleanOn");
        QTest::newRow("seaside lodge, rooms cleaned after check-out") << lodgeId << true;
        QTest::newRow("town hotel, no cleaning step") << townHotelId << false;
    }
    void eachSampleHotelShowsEveryDeskStateToday()
    {
        QFETCH(QString, hotelId);
        QFETCH(bool, cleanOn);
        BookingsDemoDesk desk;
        QVERIFY(desk.ready());
        const std::optional<BoardData> board = desk.board(hotelId);
        QVERIFY(board);

        const QSet<QString> states = statesOf(*board);
        // These six states are required of both hotels. The loop hands the state to QVERIFY2 so
        // that a failure names the one that is missing.
        for (const QString &state : {u"free"_qs, u"arriving"_qs, u"staying"_qs, u"leaving"_qs, u"late"_qs, u"repair"_qs})
            QVERIFY2(states.contains(state), qPrintable(state));
        // The cleaning step has to agree in three places: the states worked out per room, the
        // board's own flag and the list of rooms to clean.
        QCOMPARE(states.contains(u"clean"_qs), cleanOn);
        QCOMPARE(board->cleanOn, cleanOn);
        const QList<BoardRoom> toClean = board->toClean();
        QCOMPARE(toClean.isEmpty(), !cleanOn);
        // all_of is true for an empty list, so this passes for the hotel without cleaning; whether
        // the list may be empty was settled by the line before.
        QVERIFY(std::all_of(toClean.cbegin(), toClean.cend(),
                            [](const BoardRoom &room) { return room.cleanSince && room.leftBy; }));
        QVERIFY(!board->idDue().isEmpty());
        QVERIFY(!board->acOff().isEmpty());

        QCOMPARE(board->arriving.size(), 2);
        // With exactly two arrivals, this check and the next one together mean that one booking
        // already has its rooms and the other has none yet.
        QVERIFY(std::any_of(board->arriving.cbegin(), board->arriving.cend(),
                            [](const Booking &booking) { return !booking.rooms.isEmpty(); }));
        QVERIFY(std::any_of(board->arriving.cbegin(), board->arriving.cend(),
                            [](const Booking &booking) { return booking.rooms.isEmpty(); }));
        QCOMPARE(board->leaving.size(), 2);
        for (const BoardRoom &room : board->rooms) {
            // A room with a guest in it needs a booking that is on the board and has a stay in
            // that very room. An arriving room needs just the booking, as nobody has moved in. The
            // null check comes first because booking() is dereferenced after it.
            if (RoomState::guestIn(room.state))
                QVERIFY(board->booking(room.bookingId) && board->booking(room.bookingId)->stayIn(room.id));
            if (room.state == u"arriving"_qs)
                QVERIFY(board->booking(room.bookingId));
        }
        // Looks for a type that is partly let tonight, for instance 2 free of 5 in service; a type
        // wholly free or wholly full does not count.
        QVERIFY(std::any_of(board->types.cbegin(), board->types.cend(),
                            [](const BoardType &type) { return type.freeTonight > 0 && type.freeTonight < type.inService; }));
    }

    void todaysFiguresAndTheBookingsListAnswerAsTheBoardDoes_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::newRow("seaside lodge") << lodgeId;
        QTest::newRow("town hotel") << townHotelId;
    }
    void todaysFiguresAndTheBookingsListAnswerAsTheBoardDoes()
    {
        QFETCH(QString, hotelId);
        BookingsDemoDesk desk;
        QVERIFY(desk.ready());
        BookingApi api = desk.bookings(hotelId);
        auto reading = api.today();
        const std::optional<TodayInfo> today = desk.answer(reading);
        QVERIFY(today);
        const std::optional<BoardData> board = desk.board(hotelId);
        QVERIFY(board);
        // The lists are compared whole, so both the bookings and their order must be the same in
        // the two answers.
        QCOMPARE(today->arriving, board->arriving);
        QCOMPARE(today->leaving, board->leaving);
        // Today's figure is one number for the hotel, while the board counts per room type, so the
        // types are added up before comparing.
        qint64 freeTonight = 0;
        for (const BoardType &type : board->types)
            freeTonight += type.freeTonight;
        QCOMPARE(today->freeTonight, freeTonight);
        QVERIFY(today->bookings > 10);

        // The cancelled list is asked for with a search text of one space, and the comparison of
        // counts below still expects its size to match the number of cancelled bookings.
        auto upcomingReading = api.list(u"upcoming"_qs, {});
        auto pastReading = api.list(u"past"_qs, {});
        auto cancelledReading = api.list(u"cancelled"_qs, u" "_qs);
        const std::optional<BookingList> upcoming = desk.answer(upcomingReading);
        const std::optional<BookingList> past = desk.answer(pastReading);
        const std::optional<BookingList> cancelled = desk.answer(cancelledReading);
        QVERIFY(upcoming && past && cancelled);
        // The counts that come with the upcoming list cover all three lists, so each is held
        // against the size of the list read separately. The extra parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(upcoming->counts, (BookingCounts{upcoming->items.size(), past->items.size(), cancelled->items.size()}));
        QVERIFY(std::is_sorted(upcoming->items.cbegin(), upcoming->items.cend(),
                               [](const Booking &a, const Booking &b) { return a.checkIn < b.checkIn; }));
        const QDate day = QDate::currentDate();
        // Each use asks for at least one upcoming booking of a kind, and different bookings may
        // satisfy different checks.
        const auto some = [&](auto matches) { return std::any_of(upcoming->items.cbegin(), upcoming->items.cend(), matches); };
        QVERIFY(some([&](const Booking &b) { return b.checkIn.date() > day && !b.seasonNights().isEmpty(); }));
        // Accepts a check-in from 26 to 62 days ahead, both included.
        QVERIFY(some([&](const Booking &b) { return b.checkIn.date() > day.addDays(25) && b.checkIn.date() <= day.addDays(62); }));
        QVERIFY(some([](const Booking &b) { return b.money.paid > 0 && b.money.due() == 0; }));
        QVERIFY(some([](const Booking &b) { return b.money.paid > 0 && b.money.due() > 0; }));
        QVERIFY(some([](const Booking &b) { return b.kind == u"h24"_qs; }));
        // A walk-in guest who is in the hotel now is still listed under upcoming.
        QVERIFY(some([](const Booking &b) { return b.walkIn && !b.inNow().isEmpty(); }));
        QVERIFY(past->items.first().allOut());
        QVERIFY(!cancelled->items.isEmpty());
        for (const Booking &held : cancelled->items)
            QVERIFY(held.cancelled() && held.cancelReason && held.cancelledAt);
        QVERIFY(std::any_of(cancelled->items.cbegin(), cancelled->items.cend(), [](const Booking &held) {
            return std::any_of(held.payments.cbegin(), held.payments.cend(), [](const PaymentEntry &p) { return p.advance; });
        }));

        // The answer is an optional inside an optional: the outer one is empty when the request
        // failed, the inner one when the number is unknown. Both fold into an empty Lookup here,
        // whose number then fails the comparison.
        const Booking &again = upcoming->items.last();
        auto lookingUp = api.lookup(again.mobile);
        QCOMPARE(desk.answer(lookingUp).value_or(std::nullopt).value_or(Lookup{}).number, again.number);
        auto unknown = api.lookup(u"9000000001"_qs);
        // Tells "nobody has this number" from a failed request. A missing value is replaced by a
        // filled Lookup, which makes the last condition false, so the check passes only for an
        // answer that came and is empty.
        QVERIFY(finishes(unknown) && !failureOf(unknown) && !valueOf(unknown).value_or(Lookup{}));

        // Both ends are counted: today up to today plus 364 gives 365 entries, keyed by the date
        // as text.
        auto yearReading = api.days(day, day.addDays(364), std::nullopt);
        const std::optional<FreeDays> year = desk.answer(yearReading);
        QVERIFY(year);
        QCOMPARE(year->size(), 365);
        QCOMPARE(year->value(ymdOf(day)), today->freeTonight);
        auto stayReading = api.availability(u"night"_qs, day, 2, std::nullopt, std::nullopt);
        const std::optional<StayAvailability> stay = desk.answer(stayReading);
        QVERIFY(stay);
        QCOMPARE(stay->types.size(), board->types.size());
        auto holdersReading = api.holders(board->arriving.first().id);
        QVERIFY(!desk.answer(holdersReading).value_or(QList<RoomHolder>()).isEmpty());
    }

    void aBookingWeeksAheadTakesARoomHeldOnlyTodayAndItsArrivalsCountRooms()
    {
        BookingsDemoDesk desk;
        QVERIFY(desk.ready());
        const std::optional<BoardData> board = desk.board(lodgeId);
        QVERIFY(board);
        const QDate ahead = QDate::currentDate().addDays(28);
        std::optional<RoomStay> taken;
        // Takes the first stay of a guest who is in now and whose booking ends before the new one
        // starts. The !taken condition keeps later matches from replacing it.
        for (const Booking &booking : board->bookings)
            for (const RoomStay &stay : booking.inNow())
                if (!taken && booking.checkOut.date() < ahead)
                    taken = stay;
        QVERIFY(taken);
        CalendarApi calendar(desk.desk.api(), lodgeId);
        // The same date as both ends asks for one night. It is read before the booking is made, as
        // the last check compares the two counts.
        auto before = calendar.nights(ahead, ahead);
        const std::optional<CalendarData> was = desk.answer(before);
        QVERIFY(was && was->night(ahead));

        // Starts from the usual body and replaces the date, the adults and the line. Two nights
        // and the advance stay as they were; the new line asks for two rooms of the type found
        // above and has no season rates.
        QJsonObject body = familyStay(2);
        body.insert(u"checkInDate"_qs, ymdOf(ahead));
        body.insert(u"adults"_qs, 2);
        body.insert(u"lines"_qs, QJsonArray { QJsonObject { { u"roomTypeId"_qs, taken->roomTypeId }, { u"rooms"_qs, 2 },
                                     { u"rate"_qs, 1000 } } });
        BookingApi api = desk.bookings(lodgeId);
        auto creating = api.create(body);
        const std::optional<Booking> made = desk.answer(creating);
        QVERIFY(made);
        auto holding = api.holders(made->id);
        const std::optional<QList<RoomHolder>> holders = desk.answer(holding);
        QVERIFY(holders);
        // The room is in use today, so it must not be listed as held against the new booking, and
        // giving it to that booking must then succeed.
        for (const RoomHolder &holder : *holders)
            QVERIFY(holder.roomId != taken->roomId);
        auto giving = api.giveRooms(made->id, { taken->roomId });
        const std::optional<Booking> given = desk.answer(giving);
        QVERIFY(given);
        QCOMPARE(given->rooms.first().id, taken->roomId);

        auto after = calendar.nights(ahead, ahead);
        const std::optional<CalendarData> now = desk.answer(after);
        QVERIFY(now && now->night(ahead));
        // The calendar counts rooms and not bookings: one booking of two rooms raises a count of 3
        // to 5, not to 4.
        QCOMPARE(now->night(ahead)->arriving, was->night(ahead)->arriving + 2);
    }

    void aNewBookingIsKeptAnnouncedAndAClashRefused()
    {
        BookingsDemoDesk desk;
        QVERIFY(desk.ready());
        // The listener joins before anything is written, so that the note about the new booking
        // cannot go out unheard.
        DemoListener lodge(desk.demo.baseUrl, lodgeId, desk.desk.accessToken());
        QVERIFY(lodge.connected());
        BookingApi api = desk.bookings(lodgeId);

        auto creating = api.create(familyStay(1));
        const std::optional<Booking> made = desk.answer(creating);
        QVERIFY(made);
        QCOMPARE(made->name, u"Joydeep Saha"_qs);
        QCOMPARE(made->roomCount(), 1);
        QCOMPARE(made->lines.first().roomTypeName, u"Family Room"_qs);
        // Both nights fall in the season, so its rate applies: 2 x 4200 = 8400, where the plain
        // rate would give 7200. The two nights start from the current date, so the demo's season
        // has to cover today.
        QCOMPARE(made->seasonNights(), (QList<std::pair<QString, qint64>>{{u"Holiday peak"_qs, 2}}));
        QCOMPARE(made->money.roomAmount, 8400);
        QCOMPARE(made->money.extraAmount, 1000); // one adult beyond the four included, two nights
        QCOMPARE(made->money.paid, 1000);
        QVERIFY(made->payments.first().advance);

        auto reading = api.get(made->id);
        QCOMPARE(desk.answer(reading).value_or(Booking{}).number, made->number);
        QVERIFY(lodge.heard(1));
        // The room list in the note is empty because the booking has not been given a room yet;
        // compare the check-in test, where the note names one.
        QCOMPARE(lodge.notes.first(), ChangedNote(u"booking"_qs, made->id, {}, u"Ananya Sen"_qs, u"booking.created"_qs));

        // The lodge's other Family Room is given to a guest arriving today.
        auto clashing = api.create(familyStay(1));
        QVERIFY(finishes(clashing));
        // The refusal must arrive as an ApiException carrying a status and the service's own
        // sentence, so the task is kept and asked for its failure.
        const std::optional<ApiException> clash = apiFailureOf(clashing);
        QVERIFY(clash);
        QCOMPARE(clash->status(), 409);
        QCOMPARE(clash->message(), u"No room of Family Room is free for these nights any more."_qs);
        lodge.reader.close();
    }

    // The lodge has one Family Room left: a second booking of it would clash.
    void aBookingSentAgainUnderItsKeyIsKeptOnceAndAnsweredAsBefore()
    {
        BookingsDemoDesk desk;
        QVERIFY(desk.ready());
        BookingApi api = desk.bookings(lodgeId);
        // The key is made once and sent with both requests. Were the second taken as a new booking
        // it would be refused for want of a room, and repeated would be empty.
        const WriteKey key = WriteKey::fresh();
        auto creating = api.create(familyStay(1), key);
        const std::optional<Booking> made = desk.answer(creating);
        QVERIFY(made);
        auto again = api.create(familyStay(1), key);
        const std::optional<Booking> repeated = desk.answer(again);
        QVERIFY(repeated);
        QCOMPARE(repeated->id, made->id);
        QCOMPARE(repeated->number, made->number);
    }

    void aCleanedRoomIsFreeAndAnnouncedWithItsRoomToEveryDesk()
    {
        BookingsDemoDesk desk;
        QVERIFY(desk.ready());
        DemoListener lodge(desk.demo.baseUrl, lodgeId, desk.desk.accessToken());
        QVERIFY(lodge.connected());
        const std::optional<BoardData> before = desk.board(lodgeId);
        QVERIFY(before && !before->toClean().isEmpty());
        // A copy of the room as it was before cleaning; its id is what the note and the new board
        // are checked by.
        const BoardRoom room = before->toClean().first();
        FrontDeskApi api = desk.frontDesk(lodgeId);
        auto cleaning = api.cleaned({ room.id });
        // Success is judged by the task finishing without a failure, since no value is read from
        // this call.
        QVERIFY(finishes(cleaning) && !failureOf(cleaning));
        QVERIFY(lodge.heard(1));
        QCOMPARE(lodge.notes.first().roomIds(), QStringList { room.id });
        QCOMPARE(lodge.notes.first().action(), u"room.cleaned"_qs);
        QCOMPARE(desk.board(lodgeId)->room(room.id)->state, u"free"_qs);
        lodge.reader.close();
    }

    void aCheckInShowsOnTheBoardAndIsAnnounced()
    {
        BookingsDemoDesk desk;
        QVERIFY(desk.ready());
        DemoListener town(desk.demo.baseUrl, townHotelId, desk.desk.accessToken());
        QVERIFY(town.connected());
        const std::optional<BoardData> before = desk.board(townHotelId);
        QVERIFY(before);
        // This test needs an arrival without rooms, because the check-in itself is what gives it
        // one. The iterator is checked against cend() before it is used.
        const auto unnumbered = std::find_if(before->arriving.cbegin(), before->arriving.cend(),
                                             [](const Booking &booking) { return booking.rooms.isEmpty(); });
        QVERIFY(unnumbered != before->arriving.cend());
        const std::optional<BoardRoom> room = freeRoomOf(*before, unnumbered->lines.first().roomTypeId);
        QVERIFY(room);

        FrontDeskApi api = desk.frontDesk(townHotelId);
        auto checkingIn = api.checkIn(unnumbered->id, {room->id}, DeskPayment{500, u"cash"_qs}, std::nullopt, {});
        const std::optional<Booking> checkedIn = desk.answer(checkingIn);
        QVERIFY(checkedIn);
        QVERIFY(checkedIn->stayIn(room->id));
        // Exactly the 500 taken at the desk, so this booking had nothing paid on it before.
        QCOMPARE(checkedIn->money.paid, 500);
        const std::optional<BoardData> after = desk.board(townHotelId);
        QVERIFY(after);
        QVERIFY(RoomState::guestIn(after->room(room->id)->state));
        QCOMPARE(after->room(room->id)->bookingId, unnumbered->id);
        QVERIFY(town.heard(1));
        QCOMPARE(town.notes.first(),
                 ChangedNote(u"booking"_qs, unnumbered->id, {room->id}, u"Ananya Sen"_qs, u"booking.checked_in"_qs));

        // The history keeps what its sentence reads.
        auto history = fetchActivity(desk.desk.api(), townHotelId);
        const std::optional<ActivityPage> page = desk.answer(history);
        QVERIFY(page && !page->items.isEmpty());
        const ActivityItem &latest = page->items.first();
        QCOMPARE(latest.action, u"booking.checked_in"_qs);
        const Ctx english { .language = Language::En };
        // The language is fixed to English so that the sentence can be compared as text. Its
        // start, with the booking's label, and the room number in brackets are checked, while the
        // time after "at" is left open because it changes with each run.
        const QString said = activitySentence(english, latest.action, latest.data, {}, latest.newValue, latest.oldValue,
                                              latest.subject, latest.summary);
        QVERIFY2(said.startsWith(u"Checked in "_qs + bookingLabel(english, checkedIn->number, checkedIn->name) + u": "_qs)
                     && said.contains(u" ("_qs + room->number + u") at "_qs),
                 qPrintable(said));

        // A room of that type is in already: the booking has none left to check in.
        auto again = api.checkIn(unnumbered->id, {room->id}, DeskPayment{}, std::nullopt, {});
        QVERIFY(finishes(again));
        // This refusal is 400, not the 409 of a clash. If there was no failure, the fallback
        // exception has no status and the comparison fails.
        QCOMPARE(apiFailureOf(again).value_or(ApiException({}, {}, {}, {})).status(), 400);
        town.reader.close();
    }
};

TOLLORA_TEST_MAIN(TestDemoBookings)
#include "tst_demo_bookings.moc"
