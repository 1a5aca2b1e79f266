// What the home page works out before it places its cards, and the words of its header.

#include "core/theme/ctx.h"
#include "features/home/home_data.h"
#include "features/home/home_values.h"
#include "home_json.h"
#include "test_main.h"
#include "test_languages.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Members = AsyncValue<QList<TeamMember>>;

// The default id h1 is also the one setupOf uses, so a hotel and a setup built with defaults
// belong together. With team.manage homeValues can use the member list; a test passes {} to make
// it turn to memberCount.
HotelSummary homeHotel(qint64 memberCount, const QStringList &permissions = { u"team.manage"_s }, const QString &id = u"h1"_s)
{
    return { id, u"Sagarika"_s, u"Puri"_s, u"Owner"_s, u"Owner"_s, QSet<QString>(permissions.begin(), permissions.end()),
        memberCount };
}

// Gives each person an address of their own, p0, p1 and so on, so no two share a key in the names
// homeValues builds.
QList<TeamMember> people(int count)
{
    QList<TeamMember> list;
    for (int i = 0; i < count; ++i)
        list << TeamMember { u"p%1@hotel.in"_s.arg(i), u"Person %1"_s.arg(i), u"Manager"_s, u"Active"_s };
    return list;
}

// Starts from a plain loading value, so no earlier list stands behind the failure and the
// summary's count has to serve.
Members failed() { return Members::loading().failedWith(std::make_exception_ptr(std::runtime_error("down"))); }

// Goes through SetupData::fromJson, so these tests cover the reading of the document as well. The
// types flag is separate from the number of rooms, so a hotel can have room types and no rooms.
AsyncValue<SetupData> setupOf(int rooms, const QString &hotelId = u"h1"_s, bool types = true)
{
    return AsyncValue<SetupData>::data(SetupData::fromJson(setupDocJson(rooms, types), hotelId));
}

AsyncValue<TodayInfo> todayOf(qint64 bookings)
{
    return AsyncValue<TodayInfo>::data(TodayInfo::fromJson(todayAnswerJson(bookings)));
}

Ctx ctxIn(Language language)
{
    Ctx ctx;
    ctx.language = language;
    return ctx;
}

} // namespace

// These macros specialise a Qt template, so they have to stand at global scope, after the unnamed
// namespace has closed.
Q_DECLARE_METATYPE(Members)
Q_DECLARE_METATYPE(HotelSummary)
Q_DECLARE_METATYPE(SetupSteps)
Q_DECLARE_METATYPE(QList<HomeRefresh>)

class HomeValuesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In each row the summary's count differs from the list's length, so the expected number tells
    // which source was used.
    void theMemberCountComesFromTheListOrTheSummary_data()
    {
        QTest::addColumn<HotelSummary>("summary");
        QTest::addColumn<Members>("members");
        QTest::addColumn<qint64>("count");
        QTest::newRow("a loaded list") << homeHotel(9) << Members::data(people(3)) << qint64(3);
        // A hotel always has its owner: an empty list is no list yet, and the summary's count stands.
        QTest::newRow("a loaded empty list") << homeHotel(9) << Members::data({}) << qint64(9);
        QTest::newRow("still loading") << homeHotel(5) << Members::loading() << qint64(5);
        QTest::newRow("failed") << homeHotel(4) << failed() << qint64(4);
        // Reloading leaves the last list readable, so the count stays at its 2 people and doesn't
        // jump to the summary's 9.
        QTest::newRow("reloading keeps the list") << homeHotel(9) << Members::data(people(2)).reloading() << qint64(2);
        QTest::newRow("without team.manage, the summary") << homeHotel(4, {}) << Members::data({}) << qint64(4);
    }
    void theMemberCountComesFromTheListOrTheSummary()
    {
        QFETCH(HotelSummary, summary);
        QFETCH(Members, members);
        QTEST(homeValues({ .hotel = summary, .members = members }).memberCount, "count");
    }

    // The document's hotel is compared with h1, the open one. An empty id names no other hotel, so
    // that document is used.
    void aSetupOfAnotherHotelCountsAsNone_data()
    {
        QTest::addColumn<QString>("documentHotel");
        QTest::addColumn<bool>("used");
        QTest::newRow("this hotel") << u"h1"_s << true;
        QTest::newRow("the hotel opened before") << u"h0"_s << false;
        QTest::newRow("no hotel named") << QString() << true;
    }
    void aSetupOfAnotherHotelCountsAsNone()
    {
        QFETCH(QString, documentHotel);
        // With h0 in the document, its 4 rooms and the 2 bookings both go unused: setup is empty,
        // roomsReady false and bookings 0, while waiting turns true.
        const HomeValues values = homeValues({ .hotel = homeHotel(1), .setup = setupOf(4, documentHotel), .today = todayOf(2) });
        QTEST(values.setup.has_value(), "used");
        QTEST(values.roomsReady, "used");
        QCOMPARE(values.bookings, values.setup ? 2 : 0);
        // The hotel before's setup is no empty hotel: the page waits for this hotel's.
        QCOMPARE(values.waiting, !values.setup.has_value());
    }

    // Waiting means that an answer is still to come. After a failure none is coming, so waiting
    // must drop and failure carry the error, or the page would go on waiting.
    void theSetupStillReadWaitsAndOneThatFailedIsAnError()
    {
        QVERIFY(homeValues({ .hotel = homeHotel(1), .setup = AsyncValue<SetupData>::loading() }).waiting);
        const HomeValues failed = homeValues({ .hotel = homeHotel(1),
            .setup = AsyncValue<SetupData>::failure(std::make_exception_ptr(std::runtime_error("down"))) });
        QVERIFY(!failed.waiting);
        QVERIFY(failed.failure);
    }

    // SetupSteps is filled in the order staff, rooms, bookings, and what is left out is false. One
    // member leaves the staff step open, as the owner is counted too; two finish it.
    void theThreeStepsAndTheSetupCard_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("rooms");
        QTest::addColumn<bool>("types");
        QTest::addColumn<qint64>("bookings");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<SetupSteps>("steps");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a new hotel") << 1 << 0 << false << qint64(0) << false << SetupSteps {} << true;
        QTest::newRow("staff only") << 2 << 0 << true << qint64(0) << false << SetupSteps { true } << true;
        // Bookings count only once there are rooms: with 0 rooms the 3 bookings leave the third
        // step open, though room types exist.
        QTest::newRow("types without rooms") << 2 << 0 << true << qint64(3) << false << SetupSteps { true } << true;
        QTest::newRow("rooms, no bookings") << 1 << 4 << true << qint64(0) << false << SetupSteps { false, true } << true;
        QTest::newRow("all done") << 3 << 4 << true << qint64(1) << false << SetupSteps { true, true, true } << true;
        // Hiding works only when all three steps are done, so this is the one row without the
        // card.
        QTest::newRow("all done and hidden") << 3 << 4 << true << qint64(1) << true << SetupSteps { true, true, true }
                                             << false;
        // The hidden flag is still set, but one member opens the staff step again and that brings
        // the card back.
        QTest::newRow("hidden, then staff down to one") << 1 << 4 << true << qint64(1) << true
                                                        << SetupSteps { false, true, true } << true;
    }
    void theThreeStepsAndTheSetupCard()
    {
        QFETCH(int, members);
        QFETCH(int, rooms);
        QFETCH(bool, types);
        QFETCH(qint64, bookings);
        QFETCH(bool, hidden);
        // The summary says 1 member in every row, so a finished staff step can come only from the
        // list.
        const HomeValues values = homeValues({ .hotel = homeHotel(1),
            .members = Members::data(people(members)),
            .setup = setupOf(rooms, u"h1"_s, types),
            .today = todayOf(bookings),
            .setupHidden = hidden });
        QTEST(values.steps, "steps");
        QTEST(values.setupCardShown, "shown");
    }

    // No member list is given in either call, so the count is the summary's: 3 finishes the staff
    // step and 1 does not.
    void withoutTeamManageTheSummaryFinishesTheStaffStep()
    {
        const HomeValues values = homeValues({ .hotel = homeHotel(3, {}), .setup = setupOf(4), .today = todayOf(1) });
        QVERIFY(values.steps.all());
        QVERIFY(!homeValues({ .hotel = homeHotel(1, {}) }).steps.staff);
    }

    // Two ways for today to stay empty: 5 bookings but no rooms, or 4 rooms but no answer for
    // today.
    void todayCountsOnlyOnceRoomsAreReady()
    {
        const HomeValues values = homeValues({ .hotel = homeHotel(1), .setup = setupOf(0), .today = todayOf(5) });
        QVERIFY(!values.today);
        QCOMPARE(values.bookings, 0);
        QVERIFY(!homeValues({ .hotel = homeHotel(1), .setup = setupOf(4) }).today);
    }

    // The index starts at 0, and -1 in the table stands for the empty optional that current()
    // gives when no step is left.
    void theCurrentStepIsTheFirstNotDone_data()
    {
        QTest::addColumn<SetupSteps>("steps");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("done");
        QTest::newRow("none") << SetupSteps {} << 0 << 0;
        QTest::newRow("staff") << SetupSteps { true } << 1 << 1;
        // Steps can be finished out of order: the first is still open, so the current one is 0
        // although 2 are done.
        QTest::newRow("rooms and bookings") << SetupSteps { false, true, true } << 0 << 2;
        QTest::newRow("all") << SetupSteps { true, true, true } << -1 << 3;
    }
    void theCurrentStepIsTheFirstNotDone()
    {
        QFETCH(SetupSteps, steps);
        QTEST(steps.current().value_or(-1), "current");
        QTEST(steps.done(), "done");
    }

    // Names are trimmed, and a name that is missing or only spaces gives way to the address as the
    // list has it.
    void namesAreKeyedByTheLowerCasedEmail()
    {
        const QList<TeamMember> list { { u"Rina.Das@Hotel.in"_s, u"  Rina Das "_s, u"Owner"_s, {} },
            { u"desk@hotel.in"_s, u"   "_s, u"Manager"_s, {} }, { u"new@hotel.in"_s, std::nullopt, u"Staff"_s, u"Invited"_s } };
        const HomeValues values = homeValues({ .hotel = homeHotel(1), .members = Members::data(list) });
        // value() gives an empty string for an unknown key, so a key left in mixed case would fail
        // here.
        QCOMPARE(values.names.value(u"rina.das@hotel.in"_s), u"Rina Das"_s);
        QCOMPARE(values.names.value(u"desk@hotel.in"_s), u"desk@hotel.in"_s);
        QCOMPARE(values.names.value(u"new@hotel.in"_s), u"new@hotel.in"_s);
        QVERIFY(homeValues({ .hotel = homeHotel(1), .members = failed() }).names.isEmpty());
    }

    // Morning lasts through hour 11, afternoon from 12 to 16, evening from 17, with a row on each
    // side of both edges. Only the first word of the name is used, and without one the comma goes
    // too.
    void theGreetingFollowsTheLocalHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("11:59") << QTime(11, 59) << u"Rina Das"_s << Language::En << u"Good morning, Rina"_s;
        QTest::newRow("12:00") << QTime(12, 0) << u"Rina"_s << Language::En << u"Good afternoon, Rina"_s;
        QTest::newRow("16:59") << QTime(16, 59) << u"Rina"_s << Language::En << u"Good afternoon, Rina"_s;
        QTest::newRow("17:00") << QTime(17, 0) << u"Rina"_s << Language::En << u"Good evening, Rina"_s;
        QTest::newRow("midnight") << QTime(0, 0) << QString() << Language::En << u"Good morning"_s;
        QTest::newRow("a name of spaces") << QTime(9, 0) << u"   "_s << Language::En << u"Good morning"_s;
        // The leading spaces must not yield an empty first word, and the tab separates words as a
        // space does.
        QTest::newRow("runs of spaces") << QTime(9, 0) << u"  Amit \t Roy "_s << Language::En << u"Good morning, Amit"_s;
        QTest::newRow("Bengali") << QTime(17, 30) << u"রিনা দাস"_s << Language::Bn << u"শুভ সন্ধ্যা, রিনা"_s;
        QTest::newRow("Bengali noon") << QTime(12, 0) << QString() << Language::Bn << u"শুভ দুপুর"_s;
    }
    void theGreetingFollowsTheLocalHour()
    {
        QFETCH(QTime, time);
        QFETCH(QString, name);
        QFETCH(Language, language);
        // Only the hour is passed on, so 11:59 is tested as 11 and 17:30 as 17.
        QTEST(greeting(ctxIn(language), time.hour(), name), "greeting");
    }

    void theHeaderMovesOnAtTheNextHour_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("wait");
        // On the hour itself the wait is a whole hour and not 0, so a timer set with it would not
        // fire again at once.
        QTest::newRow("on the hour") << QDateTime(QDate(2026, 3, 5), QTime(11, 0)) << qint64(3600000);
        QTest::newRow("before noon") << QDateTime(QDate(2026, 3, 5), QTime(11, 59, 30)) << qint64(30000);
        // The next hour may belong to the next day; here it is half a second away.
        QTest::newRow("before midnight") << QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59, 500)) << qint64(500);
    }
    void theHeaderMovesOnAtTheNextHour()
    {
        QFETCH(QDateTime, now);
        // The count is cast because QTEST needs the very type of the column, qint64.
        QTEST(qint64(untilNextHour(now).count()), "wait");
    }

    // The English line is compared whole. For Bengali only the absence of the English month is
    // checked, which leaves the exact wording open.
    void theDateLineNamesTheWeekdayMonthAndDay()
    {
        const QDateTime thursday(QDate(2026, 3, 5), QTime(9, 0));
        QCOMPARE(homeDateLine(ctxIn(Language::En), thursday), u"Thursday, March 5"_s);
        QVERIFY(!homeDateLine(ctxIn(Language::Bn), thursday).contains(u"March"_s));
    }

    // Five reads come in every row, and permissions add to the end, activity before members. The
    // owner row names team.manage first and the order still holds.
    void theRefreshReadsAgainInItsOrder_data()
    {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QList<HomeRefresh>>("steps");
        const QList<HomeRefresh> base { HomeRefresh::setup, HomeRefresh::today, HomeRefresh::board, HomeRefresh::calendar,
            HomeRefresh::moneyToday };
        QTest::newRow("front desk") << QStringList() << base;
        QTest::newRow("history") << QStringList { u"activity.view"_s } << base + QList { HomeRefresh::activity };
        QTest::newRow("staff") << QStringList { u"team.manage"_s } << base + QList { HomeRefresh::members };
        QTest::newRow("owner") << QStringList { u"team.manage"_s, u"activity.view"_s }
                               << base + QList { HomeRefresh::activity, HomeRefresh::members };
    }
    void theRefreshReadsAgainInItsOrder()
    {
        QFETCH(QStringList, permissions);
        // The lists are compared item by item, so a step that is missing, added or moved fails the
        // row.
        QTEST(homeRefreshSteps(homeHotel(1, permissions)), "steps");
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so its moc file has to be included here,
// after the class.
TOLLORA_TEST_MAIN(HomeValuesTest)
#include "tst_home_values.moc"
