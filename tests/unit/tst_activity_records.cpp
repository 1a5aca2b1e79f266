// The history's records as read from the service, their day runs, the names of members, the
// badges and the values before and after, and how pages of overlapping loads land.

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/activity/activity_history.h"
#include "features/activity/activity_look.h"
#include "features/activity/before_after.h"
#include "fake_clock.h"
#include "test_languages.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

// Both this type and Tone are used as columns of the test tables, which store their values by
// meta-type.
Q_DECLARE_METATYPE(ActivityItem)
Q_DECLARE_METATYPE(Tone)

namespace {

// A record that reads without error, with every key present and oldValue null. The other helpers
// start from it and change one thing, so a failure can be traced to that key. Each call parses a
// new object, so changes never reach another test.
QJsonObject wholeRecord()
{
    return QJsonDocument::fromJson(R"({"id": 7, "userId": "u1", "userName": "Rina Das", "roleName": "Owner",
        "action": "member.added", "summary": "Added Mita", "subject": "mita@hotel.in", "oldValue": null,
        "newValue": "Manager", "platform": "windows", "device": "Office PC", "createdAt": "2026-03-05T09:30:00",
        "data": {"x": 1}})")
        .object();
}

// A missing key and a key holding null are different cases in JSON; this makes the first, and
// passing an empty QJsonValue to the helper below makes the second.
QJsonObject without(const QString &key)
{
    QJsonObject record = wholeRecord();
    record.remove(key);
    return record;
}

// insert replaces the value when the key is already there, so the record never holds a key twice.
QJsonObject with(const QString &key, const QJsonValue &value)
{
    QJsonObject record = wholeRecord();
    record.insert(key, value);
    return record;
}

// For tests about order, days and people: only the id, time and user differ, and everything else
// is the same in each record.
ActivityItem at(qint64 id, const QDateTime &time, const QString &userId = u"u1"_s, const QString &name = u"Rina"_s)
{
    ActivityItem item = ActivityItem::fromJson(wholeRecord());
    item.id = id;
    item.createdAt = time;
    item.userId = userId;
    item.userName = name;
    return item;
}

// Both values and the data are overwritten even when absent, so nothing from the whole record
// leaks into the comparison: {} for a value means there was none, and leaving out data removes the
// sample's own.
ActivityItem changed(const QString &action, std::optional<QString> oldValue, std::optional<QString> newValue,
    std::optional<QJsonObject> data = std::nullopt)
{
    ActivityItem item = ActivityItem::fromJson(wholeRecord());
    item.action = action;
    item.oldValue = std::move(oldValue);
    item.newValue = std::move(newValue);
    item.data = std::move(data);
    return item;
}

} // namespace

// Follows a record from JSON to the screen: reading it, grouping it by day, naming its people,
// choosing its badge and showing what changed. The last tests drive ActivityHistory, where start()
// hands out a load and land() or fail() answers it.
class ActivityRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aWholeRecordReadsEveryKey()
    {
        const ActivityItem item = ActivityItem::fromJson(wholeRecord());
        QCOMPARE(item.id, 7);
        QCOMPARE(item.userId, u"u1"_s);
        QCOMPARE(item.subject, u"mita@hotel.in"_s);
        // A null in the record reads as no value, not as an empty text.
        QCOMPARE(item.oldValue, std::nullopt);
        QCOMPARE(item.newValue, u"Manager"_s);
        QCOMPARE(item.device, u"Office PC"_s);
        // The record's time has no zone, so it is taken as local time, which is also what this
        // constructor gives.
        QCOMPARE(item.createdAt, QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        QCOMPARE(item.data, QJsonObject({ { u"x"_s, 1 } }));
    }

    void unreadableRecords_data()
    {
        QTest::addColumn<QJsonObject>("record");
        // These keys are required: missing, null or of the wrong type, each must make reading
        // fail. That gives seven keys times three rows.
        for (const QString key : { u"id"_s, u"userName"_s, u"roleName"_s, u"action"_s, u"summary"_s, u"platform"_s,
                 u"createdAt"_s }) {
            // The name is built from a temporary string, which is fine because newRow copies it.
            QTest::newRow(qPrintable(key + u" missing"_s)) << without(key);
            QTest::newRow(qPrintable(key + u" null"_s)) << with(key, QJsonValue());
            // The wrong type depends on the key: the id is a number and gets a text, while the
            // others are texts and get a number.
            QTest::newRow(qPrintable(key + u" of another kind"_s)) << with(key, key == u"id" ? QJsonValue(u"7"_s) : QJsonValue(7));
        }
        // These keys are optional, but a value that is present must still have the right type;
        // true is neither text nor null.
        for (const QString key : { u"userId"_s, u"subject"_s, u"oldValue"_s, u"newValue"_s, u"device"_s })
            QTest::newRow(qPrintable(key + u" of another kind"_s)) << with(key, true);
        // The type is right here and only the content can't be read, which must fail in the same
        // way.
        QTest::newRow("a time that is no time") << with(u"createdAt"_s, u"yesterday"_s);
    }
    void unreadableRecords()
    {
        QFETCH(QJsonObject, record);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ActivityItem::fromJson(record));
    }

    void leniencyWhereTheRecordAllowsIt()
    {
        // A fractional id is cut, not rounded: 2.7 gives 2, where rounding would give 3.
        QCOMPARE(ActivityItem::fromJson(with(u"id"_s, 2.7)).id, 2);
        QCOMPARE(ActivityItem::fromJson(without(u"device"_s)).device, QString());
        QCOMPARE(ActivityItem::fromJson(with(u"device"_s, QJsonValue())).device, QString());
        // Unlike the other optional keys, data of the wrong type is dropped and the record is
        // still read.
        QCOMPARE(ActivityItem::fromJson(with(u"data"_s, QJsonArray { 1 })).data, std::nullopt);
        QCOMPARE(ActivityItem::fromJson(with(u"data"_s, u"text"_s)).data, std::nullopt);
        // A missing user is an absent value, whereas a missing device above is an empty text.
        QCOMPARE(ActivityItem::fromJson(without(u"userId"_s)).userId, std::nullopt);
    }

    // A time with a zone is shown and grouped in local time.
    void aTimeWithAZoneIsLocal()
    {
        const QDateTime utc(QDate(2026, 3, 5), QTime(20, 0), Qt::UTC);
        const ActivityItem item = ActivityItem::fromJson(with(u"createdAt"_s, u"2026-03-05T20:00:00Z"_s));
        // The expected value is converted on the same machine, so the test holds in any time zone.
        QCOMPARE(item.createdAt, utc.toLocalTime());
        // Needed beside the comparison above, because two QDateTime values are equal when they
        // mean the same moment, whatever zone they are kept in.
        QCOMPARE(item.createdAt.timeSpec(), Qt::LocalTime);
    }

    void dayRunsFollowTheOrderOfTheRecords()
    {
        // The headings depend on the current day, so the clock is set to noon on 10 March 2026.
        FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        const QDateTime today(QDate(2026, 3, 10), QTime(9, 0));
        const QList<ActivityItem> items { at(1, today), at(2, today.addSecs(-3600)), at(3, today.addDays(-1)),
            at(4, today.addDays(-3)), at(5, today.addDays(-3)), at(6, today) };
        // Each run has its heading, the index of its first record and its length. Only neighbours
        // are joined: the last record is from today again but follows an older day, so it opens a
        // second run with the same heading at index 5.
        QCOMPARE(dayRuns(english, items), (QList<DayRun> { { u"Today"_s, 0, 2 }, { u"Yesterday"_s, 2, 1 },
            { u"Saturday, March 7"_s, 3, 2 }, { u"Today"_s, 5, 1 } }));
        QCOMPARE(dayRuns(bengali, items, 3).first().count, 2);
        QCOMPARE(dayRuns(bengali, items).first().heading, u"আজ"_s);
    }

    void theNamesOfMembers()
    {
        const QList<TeamMember> members { { .email = u"Mita@Hotel.in"_s, .name = u" Mita Roy "_s },
            { .email = u"bikash@hotel.in"_s, .name = u"  "_s }, { .email = u"sen@hotel.in"_s },
            { .email = u"MITA@hotel.in"_s, .name = u"Mita R."_s } };
        // Names are looked up by e-mail address in lower case, so the first and last members share
        // a key and four members give three names. The later one wins. A name that is blank or not
        // set is replaced by the address.
        const QHash<QString, QString> names = activityNames(members);
        QCOMPARE(names.size(), 3);
        QCOMPARE(names.value(u"mita@hotel.in"_s), u"Mita R."_s);
        QCOMPARE(names.value(u"bikash@hotel.in"_s), u"bikash@hotel.in"_s);
        QCOMPARE(names.value(u"sen@hotel.in"_s), u"sen@hotel.in"_s);
        // The spaces around the name are kept: a blank name is recognised, but a real one is not
        // trimmed.
        QCOMPARE(activityNames({ members.first() }).value(u"mita@hotel.in"_s), u" Mita Roy "_s);
    }

    // The whole action decides the badge, not just its first part: floor.added and floor.deleted
    // differ in both icon and tone.
    void badges_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<Tone>("tone");
        QTest::newRow("hotel opened") << u"hotel.opened"_s << u"login"_s << Tone::Muted;
        QTest::newRow("member joined") << u"member.joined"_s << u"person_add"_s << Tone::Green;
        QTest::newRow("role created") << u"role.created"_s << u"shield"_s << Tone::Orange;
        QTest::newRow("floor deleted") << u"floor.deleted"_s << u"delete"_s << Tone::Muted;
        QTest::newRow("floor added") << u"floor.added"_s << u"layers"_s << Tone::Green;
        QTest::newRow("guest removed") << u"guest.removed"_s << u"person_remove_alt_1"_s << Tone::Muted;
        QTest::newRow("drive moved") << u"docs.storage_moved"_s << u"add_to_drive"_s << Tone::Blue;
        QTest::newRow("walk-in") << u"booking.walk_in"_s << u"directions_walk"_s << Tone::Green;
        QTest::newRow("season added") << u"season.added"_s << u"landscape"_s << Tone::Season;
        QTest::newRow("season rate") << u"season.rate_changed"_s << u"currency_rupee"_s << Tone::Season;
        QTest::newRow("advance moved") << u"advance.moved"_s << u"swap_horiz"_s << Tone::Blue;
        QTest::newRow("report exported") << u"rep.exported"_s << u"grid_on"_s << Tone::Muted;
        QTest::newRow("month opened") << u"acc.month_opened"_s << u"lock_open"_s << Tone::Orange;
        // An action without a badge of its own gets the blue pencil, so new kinds of record still
        // show something. The next row shows that capitals count: the same action in other case is
        // unknown.
        QTest::newRow("unknown") << u"kitchen.cooked"_s << u"edit"_s << Tone::Blue;
        QTest::newRow("case counts") << u"Hotel.Opened"_s << u"edit"_s << Tone::Blue;
    }
    void badges()
    {
        QFETCH(QString, action);
        QFETCH(QString, icon);
        QFETCH(Tone, tone);
        QCOMPARE(activityLook(action), (ActivityLook { icon, tone }));
    }

    void beforeAndAfter_data()
    {
        QTest::addColumn<ActivityItem>("item");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Stands for no pair at all, which is different from a pair in which one side reads "Not
        // set".
        const QString none = u"none"_s;
        const QJsonObject gstin { { u"field"_s, u"gstin"_s } };
        // Expected ranges are written by the same function the screens use, so these rows check
        // which dates were found and not how they are worded.
        const auto span = [](QDate first, QDate last) { return BookingWordsX::dayRange(english, first, last); };
        QTest::newRow("room rate") << changed(u"roomtype.rate_changed"_s, u"2500"_s, u"3000.5"_s) << u"₹2,500"_s << u"₹3,000.5"_s;
        QTest::newRow("room rate first set") << changed(u"roomtype.rate_changed"_s, {}, u"2500"_s) << u"Not set"_s << u"₹2,500"_s;
        // A rate that is no number counts as 0, while a rate that is absent reads "Not set".
        QTest::newRow("booking rate unreadable") << changed(u"booking.rate_changed"_s, u"lots"_s, {}) << u"₹0"_s << u"Not set"_s;
        // A season without a rate of its own falls back on the usual one, so the missing side
        // reads "Normal" here.
        QTest::newRow("season rate") << changed(u"season.rate_changed"_s, {}, u"125000"_s) << u"Normal"_s << u"₹1,25,000"_s;
        // The value lists several pieces separated by semicolons, and the dates are found wherever
        // they stand: last in the old value, first in the new one.
        QTest::newRow("season dates") << changed(u"season.changed"_s, u"name: Puja; dates: 2026-10-01..2026-10-05"_s,
            u"dates: 2026-10-03..2026-11-02; rate: 10"_s)
                                      << span(QDate(2026, 10, 1), QDate(2026, 10, 5)) << span(QDate(2026, 10, 3), QDate(2026, 11, 2));
        // From here on one unreadable side is enough to drop the whole pair, even though the other
        // side is good: no dates, one date only, three dates, or a thirteenth month.
        QTest::newRow("season without dates") << changed(u"season.changed"_s, u"name: Puja"_s, u"dates: 2026-10-03..2026-11-02"_s) << none << none;
        QTest::newRow("season without a range") << changed(u"season.changed"_s, u"dates: 2026-10-01"_s, u"dates: 2026-10-03..2026-11-02"_s) << none << none;
        QTest::newRow("season with three ends") << changed(u"season.changed"_s, u"dates: 2026-10-01..2026-10-02..2026-10-03"_s, u"dates: 2026-10-03..2026-11-02"_s) << none << none;
        QTest::newRow("season with a day that is none") << changed(u"season.changed"_s, u"dates: 2026-10-01..2026-13-02"_s, u"dates: 2026-10-03..2026-11-02"_s) << none << none;
        // The first piece has no space after its colon, and the well-formed piece after it still
        // gives the pair a range.
        QTest::newRow("season with the piece later") << changed(u"season.changed"_s, u"dates:2026-10-01..2026-10-02; dates: 2026-10-01..2026-10-02"_s, u"dates: 2026-10-03..2026-10-04"_s)
                                                     << span(QDate(2026, 10, 1), QDate(2026, 10, 2)) << span(QDate(2026, 10, 3), QDate(2026, 10, 4));
        QTest::newRow("season without old") << changed(u"season.changed"_s, {}, u"dates: 2026-10-03..2026-11-02"_s) << none << none;
        QTest::newRow("times") << changed(u"hotel.times_changed"_s, u"12:00"_s, u"9:30"_s) << u"12:00 PM"_s << u"9:30 AM"_s;
        QTest::newRow("times without new") << changed(u"hotel.times_changed"_s, u"12:00"_s, {}) << none << none;
        QTest::newRow("member role") << changed(u"member.role_changed"_s, u"FrontDesk"_s, u"Manager"_s) << u"FrontDesk"_s << u"Manager"_s;
        QTest::newRow("renumbered") << changed(u"room.renumbered"_s, u"101"_s, u"201"_s) << u"101"_s << u"201"_s;
        QTest::newRow("floor renamed without old") << changed(u"floor.renamed"_s, {}, u"First"_s) << none << none;
        // The action alone doesn't decide: the pair is shown when the data names the gstin field,
        // and the next row, with another field, shows nothing.
        QTest::newRow("gstin") << changed(u"hotel.gst_changed"_s, {}, u"19ABCDE1234F1Z5"_s, gstin) << u"Not set"_s << u"19ABCDE1234F1Z5"_s;
        QTest::newRow("gst rate, not the number") << changed(u"hotel.gst_changed"_s, u"5"_s, u"12"_s, QJsonObject { { u"field"_s, u"rate"_s } }) << none << none;
        QTest::newRow("another key") << changed(u"booking.created"_s, u"1"_s, u"2"_s) << none << none;
    }
    void beforeAndAfter()
    {
        QFETCH(ActivityItem, item);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const std::optional<BeforeAfter> pair = beforeAfter(english, item);
        // An absent pair is turned into the same marker the rows use, so one comparison covers
        // both outcomes.
        QCOMPARE(pair ? pair->before : u"none"_s, before);
        QCOMPARE(pair ? pair->after : u"none"_s, after);
    }

    void bengaliPairsInBengaliWords()
    {
        QCOMPARE(beforeAfter(bengali, changed(u"season.rate_changed"_s, u"2500"_s, {})),
            (BeforeAfter { u"₹২,৫০০"_s, u"সাধারণ"_s }));
        // The names of these roles are translated, so the pair does not simply repeat the stored
        // text.
        QCOMPARE(beforeAfter(bengali, changed(u"member.role_changed"_s, u"Owner"_s, u"Front desk"_s)),
            (BeforeAfter { u"মালিক"_s, u"ফ্রন্ট ডেস্ক"_s }));
    }

    void theOpeningFilterIsAChoiceBeforeAnyRecord()
    {
        // The person passed in is offered as a choice before any record names them, and the
        // history counts as busy although no load has started.
        const ActivityHistory history(u"u7"_s, u"Mita"_s);
        QCOMPARE(history.people(), (QList<StaffChoice> { { u"u7"_s, u"Mita"_s } }));
        QCOMPARE(history.user(), u"u7"_s);
        QVERIFY(history.isBusy());
    }

    // Names keep the order they first appear in; the first name seen stays.
    void pagesLandInTheirOrder()
    {
        // The chosen person has an empty name here, and it stays empty even when a record later
        // brings "Mita Roy", because an entry already in the list is not renamed.
        ActivityHistory history(u"u7"_s, QString());
        const QDateTime now(QDate(2026, 3, 10), QTime(9, 0));
        const ActivityHistory::Load first = history.start(true);
        // A page holds its records and the id to continue from; land() returns true when it
        // accepts them.
        QVERIFY(history.land(first, { { at(9, now, u"u2"_s, u"Bikash"_s), at(8, now, u"u7"_s, u"Mita Roy"_s) }, 8 }));
        QVERIFY(!history.isBusy());
        // start(false) asks for the next older page: it carries the 8 left by the first page and
        // the user chosen at the start.
        const ActivityHistory::Load more = history.start(false);
        QCOMPARE(more.before, 8);
        QCOMPARE(more.userId, u"u7"_s);
        // A page without a next id is the last one. Its records are added to the earlier two,
        // which makes four.
        QVERIFY(history.land(more, { { at(7, now, u"u3"_s, u"Sen"_s), at(6, now, u"u2"_s, u"B. Hazra"_s) }, std::nullopt }));
        QCOMPARE(history.items().size(), 4);
        QCOMPARE(history.nextBefore(), std::nullopt);
        // User u2 appears in both pages under different names and keeps the first, Bikash.
        QCOMPARE(history.people(), (QList<StaffChoice> { { u"u7"_s, QString() }, { u"u2"_s, u"Bikash"_s }, { u"u3"_s, u"Sen"_s } }));
    }

    // A load from the newest page makes every earlier one stale; a stale answer is dropped whole.
    void staleAnswersAreDropped()
    {
        ActivityHistory history;
        const QDateTime now(QDate(2026, 3, 10), QTime(9, 0));
        QVERIFY(history.land(history.start(true), { { at(9, now) }, 9 }));
        const ActivityHistory::Load more = history.start(false);
        // Choosing another person and starting from the newest page makes the older load out of
        // date while its answer is still on the way.
        history.pick(u"u2"_s);
        const ActivityHistory::Load picked = history.start(true);
        QVERIFY(!history.land(more, { { at(8, now) }, 8 }));
        // The refused answer must leave everything as it was: still busy, because the new load is
        // pending, and still one record.
        QVERIFY(history.isBusy());
        QCOMPARE(history.items().size(), 1);
        const ActivityHistory::Load again = history.start(true);
        QVERIFY(!history.land(picked, { { at(5, now) }, std::nullopt }));
        // A late failure is refused like a late page, which is why no error is left at the end.
        QVERIFY(!history.fail(picked, u"network"_s));
        QVERIFY(history.land(again, { { at(4, now), at(3, now) }, 3 }));
        // A load from the newest page replaces the list instead of adding to it: two records
        // remain, not three.
        QCOMPARE(history.items().size(), 2);
        QCOMPARE(history.items().first().id, 4);
        QVERIFY(!history.isBusy());
        QCOMPARE(history.error(), std::nullopt);
    }
};

TOLLORA_TEST_MAIN(ActivityRecordsTest)
#include "tst_activity_records.moc"
