// The calendar's answers read strictly, the figures worked out from them, the fill levels, the
// kept view and the one-shot focus request.

#include "calendar_json.h"
#include "features/calendar/cal_focus.h"
#include "features/calendar/cal_view.h"
#include "features/calendar/calendar_records.h"
#include "features/calendar/fill_level.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "memory_prefs.h"
#include "test_main.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

const QDate first(2026, 12, 15);

// Several fields are loose on purpose: mobile and kind are null, checkOut has no time, noAc is
// text and the count of rooms to check in is absent. One run has room r1 for both nights; the
// other has no room yet and covers the 16th.
QJsonObject calendarBookingJson()
{
    return { { u"id"_s, u"b1"_s }, { u"number"_s, 12 }, { u"name"_s, u"Ravi Das"_s }, { u"mobile"_s, QJsonValue() },
        { u"kind"_s, QJsonValue() }, { u"walkIn"_s, true }, { u"checkIn"_s, u"2026-12-15T12:00:00"_s },
        { u"checkOut"_s, u"2026-12-17"_s }, { u"nights"_s, QJsonArray { u"2026-12-15"_s, u"2026-12-16"_s } },
        { u"lines"_s, QJsonArray { QJsonObject { { u"typeId"_s, u"t1"_s }, { u"rooms"_s, 2 }, { u"noAc"_s, u"yes"_s } } } },
        { u"runs"_s,
            QJsonArray { QJsonObject { { u"roomId"_s, u"r1"_s }, { u"typeId"_s, u"t1"_s }, { u"first"_s, u"2026-12-15"_s },
                             { u"nights"_s, 2 }, { u"rooms"_s, 1 }, { u"state"_s, u"in"_s } },
                QJsonObject { { u"roomId"_s, QJsonValue() }, { u"typeId"_s, u"t1"_s }, { u"first"_s, u"2026-12-16"_s },
                    { u"nights"_s, 1 }, { u"rooms"_s, 1 }, { u"state"_s, u"booked"_s } } } } };
}

// The 15th has 3 of t1 and a type nobody has in service booked; the 16th has t2 overbooked.
QJsonObject answerJson()
{
    QJsonObject unknown = calNightJson(first, 3);
    // toObject returns a copy, so the changed map has to be inserted back into the night before it
    // has an effect.
    QJsonObject booked = unknown.value(u"booked"_s).toObject();
    booked.insert(u"t9"_s, 5);
    unknown.insert(u"booked"_s, booked);
    return calendarJson(first, first.addDays(2), { unknown, calNightJson(first.addDays(1), 1, 5) }, { calendarBookingJson() });
}

// Works on its own copy, so the good answer can be reused for the next row. A default QJsonValue
// is null, which keeps the key with a null value instead of removing it.
QJsonObject replaced(QJsonObject json, const QString &key, const QJsonValue &value)
{
    json.insert(key, value);
    return json;
}

} // namespace

class TestCalendarData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void figuresOfANight()
    {
        const CalendarData data = CalendarData::fromJson(answerJson());
        QCOMPARE(data.from(), first);
        QCOMPARE(data.cap(), 6);
        QCOMPARE(data.cap(u"t2"_s), 2);
        QCOMPARE(data.cap(u"t9"_s), 0);
        // A type only the night names is booked but never free.
        QCOMPARE(data.booked(first), 8);
        // Free rooms are summed per type: (4 - 3) + (2 - 0) = 3. Taking the 8 booked from the
        // capacity of 6 would give -2, as the unknown type t9 has no capacity.
        QCOMPARE(data.free(first), 3);
        QCOMPARE(data.free(first, u"t1"_s), 1);
        // Overbooked counts 0, not less.
        QCOMPARE(data.free(first.addDays(1), u"t2"_s), 0);
        // t1 has 4 - 1 = 3 free, and the overbooked t2 adds 0. Its three rooms too many do not use
        // up the free rooms of t1.
        QCOMPARE(data.free(first.addDays(1)), 3);
        // Outside the answer nothing is booked.
        QCOMPARE(data.free(first.addDays(9)), 6);
        QCOMPARE(data.booked(first.addDays(9)), 0);
        QVERIFY(!data.night(first.addDays(9)));
    }

    // Fields that may be missing get a default: a null mobile is empty, a null kind is "night", an
    // absent toCheckIn is 0, and a noAc that is not a boolean reads as false. A check-out without
    // a time is taken as midnight.
    void bookingsOfANight()
    {
        const CalendarData data = CalendarData::fromJson(answerJson());
        const CalBooking booking = data.bookings().at(0);
        QCOMPARE(booking.mobile, QString());
        QCOMPARE(booking.kind, u"night"_s);
        QCOMPARE(booking.toCheckIn, 0);
        QVERIFY(!booking.lines.at(0).noAc);
        QCOMPARE(booking.checkOut, QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
        // The guest stays on the nights of the 15th and 16th; the 17th is the check-out day and
        // does not count.
        QCOMPARE(data.staying(first.addDays(1)).size(), 1);
        QVERIFY(data.staying(first.addDays(2)).isEmpty());
        // roomsOn lists runs that have a room, waitingOn counts those without one. The second run
        // starts on the 16th, so nothing waits on the 15th.
        QCOMPARE(booking.roomsOn(first), QStringList { u"r1"_s });
        QCOMPARE(booking.waitingOn(first), 0);
        QCOMPARE(booking.waitingOn(first.addDays(1)), 1);
        // One night covers exactly its first night.
        QVERIFY(booking.runs.at(1).covers(first.addDays(1)));
        QVERIFY(!booking.runs.at(1).covers(first.addDays(2)));
        QVERIFY(!booking.runs.at(1).covers(first));
    }

    void laterNightOfTheSameDateWins()
    {
        // The result must be the second entry's 4, neither the first entry's 1 nor the sum of 5.
        const CalendarData data = CalendarData::fromJson(
            calendarJson(first, first, { calNightJson(first, 1), calNightJson(first, 4) }));
        QCOMPARE(data.booked(first, u"t1"_s), 4);
    }

    // Each row spoils one part of an answer that is otherwise read without error, so the refusal
    // comes from that part. Unlike the optional fields of a booking, these get no default.
    void refusesAWrongAnswer_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        const QJsonObject good = answerJson();
        QTest::newRow("no today") << replaced(good, u"today"_s, QJsonValue());
        QTest::newRow("date not year-month-day") << replaced(good, u"from"_s, u"15/12/2026"_s);
        QTest::newRow("in service not an object") << replaced(good, u"inService"_s, QJsonArray());
        QTest::newRow("a night without arrivals")
            << replaced(good, u"nights"_s, QJsonArray { replaced(calNightJson(first, 1), u"arriving"_s, QJsonValue()) });
        QTest::newRow("a run without a state") << replaced(good, u"bookings"_s,
            QJsonArray { replaced(calendarBookingJson(), u"runs"_s, QJsonArray { QJsonObject { { u"typeId"_s, u"t1"_s } } }) });
        QTest::newRow("nights not dates")
            << replaced(good, u"bookings"_s, QJsonArray { replaced(calendarBookingJson(), u"nights"_s, QJsonArray { 5 }) });
    }

    void refusesAWrongAnswer()
    {
        QFETCH(QJsonObject, answer);
        // Another exception type fails the test as well; callers can rely on std::invalid_argument
        // for a malformed answer.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CalendarData::fromJson(answer));
    }

    void dayTotalsFindUnpaddedDates()
    {
        // inService is a plain number here, whereas the calendar's answer has an object by type.
        // "2027-1-5" and "2027-01-05" must become the same day, so entries are matched by date and
        // not by their text.
        const QJsonObject answer { { u"today"_s, u"2026-12-15"_s }, { u"inService"_s, 6 },
            { u"nights"_s,
                QJsonArray { QJsonObject { { u"date"_s, u"2027-1-5"_s }, { u"booked"_s, 2 }, { u"free"_s, 4 } },
                    QJsonObject { { u"date"_s, u"2027-01-05"_s }, { u"booked"_s, 5 }, { u"free"_s, 1 } },
                    QJsonObject { { u"date"_s, u"2027-01-06"_s }, { u"booked"_s, 1 }, { u"free"_s, 5 } } } } };
        const CalDays days = CalDays::fromJson(answer);
        // The later entry of the same day replaces the earlier, however each was written.
        QCOMPARE(days.free(QDate(2027, 1, 5)), 1);
        QCOMPARE(days.booked(QDate(2027, 1, 6)), 1);
        // A day the answer leaves out counts as empty: all 6 rooms free and none booked.
        QCOMPARE(days.free(QDate(2027, 1, 7)), 6);
        QCOMPARE(days.booked(QDate(2027, 1, 7)), 0);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CalDays::fromJson(replaced(answer, u"today"_s, u"soon"_s)));
    }

    // The rows fit a limit for "few" of a fifth of the capacity, rounded up: 5 gives 1, 10 gives
    // 2, and 13 gives 2.6 and so 3. With no capacity one free room is still "few", so a zero must
    // not end in a division or in "many".
    void fillLevels_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<int>("fill");
        QTest::newRow("none free") << qint64(0) << qint64(10) << int(Fill::full);
        QTest::newRow("1 of 5") << qint64(1) << qint64(5) << int(Fill::few);
        QTest::newRow("2 of 5") << qint64(2) << qint64(5) << int(Fill::many);
        QTest::newRow("2 of 10") << qint64(2) << qint64(10) << int(Fill::few);
        QTest::newRow("3 of 10") << qint64(3) << qint64(10) << int(Fill::many);
        QTest::newRow("3 of 13") << qint64(3) << qint64(13) << int(Fill::few);
        QTest::newRow("4 of 13") << qint64(4) << qint64(13) << int(Fill::many);
        QTest::newRow("no capacity") << qint64(1) << qint64(0) << int(Fill::few);
    }

    void fillLevels()
    {
        QFETCH(qint64, free);
        QFETCH(qint64, cap);
        QFETCH(int, fill);
        QCOMPARE(int(fillOf(free, cap)), fill);
    }

    void fillColours()
    {
        const TolloraColors c = TolloraColors::dark();
        // Text takes the strong shade and the background the soft one of the same colour, so the
        // two functions must agree on the level's colour.
        QCOMPARE(FillColors::fillText(c, Fill::many), c.greenInk);
        QCOMPARE(FillColors::fillBg(c, Fill::few), c.orangeSoft);
        QCOMPARE(FillColors::fillText(c, Fill::full), c.danger);
        QCOMPARE(FillColors::fillBg(c, Fill::full), c.dangerSoft);
    }

    // A text that names no view, or no stored text, falls back to the year.
    void keptView_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("view");
        QTest::newRow("rooms") << u"rooms"_s << int(CalView::rooms);
        QTest::newRow("month") << u"month"_s << int(CalView::month);
        QTest::newRow("unknown") << u"week"_s << int(CalView::year);
        QTest::newRow("nothing") << QString() << int(CalView::year);
    }

    void keptView()
    {
        QFETCH(QString, stored);
        QFETCH(int, view);
        auto prefs = std::make_shared<MemoryPrefs>();
        // The null string stands for a key never written, so nothing is stored for that row.
        // Storing an empty string would be a different case.
        if (!stored.isNull())
            prefs->setString(u"calendar.view"_s, stored);
        // The pointer is converted to the base type the provider holds, while prefs stays at hand
        // to inspect what gets written.
        ProviderContainer container({ sharedPrefsProvider.overrideWithValue(std::shared_ptr<Prefs>(prefs)) });
        QCOMPARE(int(container.read(calViewProvider)), view);
        // set has to change the current value and the stored one together. The view is stored by
        // name, and that name must be one the reader above knows, or the choice would be lost at
        // the next start.
        container.notifier(calViewProvider).set(CalView::types);
        QCOMPARE(container.read(calViewProvider), CalView::types);
        QCOMPARE(prefs->getString(u"calendar.view"_s), u"types"_s);
    }

    void focusIsTakenOncePerRequest()
    {
        ProviderContainer container;
        CalFocus &focus = container.notifier(calFocusProvider);
        QVERIFY(!focus.take());
        focus.show(first);
        QCOMPARE(focus.take(), first);
        // The same date is asked for again after being taken. It must be delivered again, so a
        // request counts by itself and not by a change of date; the final take shows that taking
        // clears it.
        focus.show(first);
        QCOMPARE(focus.take(), first);
        QVERIFY(!focus.take());
    }
};

TOLLORA_TEST_MAIN(TestCalendarData)
#include "tst_calendar_data.moc"
