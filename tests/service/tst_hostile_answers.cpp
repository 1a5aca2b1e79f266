// Answers no honest service sends: a runaway text in a record, a list far past any hotel's, a
// value of the wrong type, nesting a thousand deep, bytes that are no UTF-8, a figure past any
// bill's. Each read fails with words a person can act on (the screens add "Try again"), the
// program never stops answering for a second, and goes on answering.

#include "bill_json.h"
#include "booking_json.h"
#include "core/format/labels.h"
#include "core/net/api_exception.h"
#include "core/theme/ctx.h"
#include "features/bills/bill_api.h"
#include "features/bills/bill_state.h"
#include "features/bookings/booking_api.h"
#include "features/bookings/booking_state.h"
#include "features/guests/guests_api.h"
#include "features/guests/guests_state.h"
#include "hotel_desk.h"
#include "hotel_paths.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// A qint64, so sizes multiplied from it are worked out in 64 bits: 10 * mebibyte is 10485760.
constexpr qint64 mebibyte = 1024 * 1024;
// Each x is one byte in the JSON but two in the QString, so 10 MiB on the wire takes 20 MiB here.
QString runaway(qsizetype characters) { return QString(characters, u'x'); }

// A bills list answer of about `bytes` bytes: one long unbroken search-result text.
QByteArray hugeList(qint64 bytes)
{
    // The JSON around the padding is well formed and the list is empty, so size is the one thing
    // wrong with this answer. It is put together as bytes, which avoids a QString of twice the
    // size.
    QByteArray text = R"({"counts":{"all":1,"due":0,"cancelled":0},"items":[],"pad":")";
    text.append(QByteArray(bytes, 'x'));
    text.append(R"("})");
    return text;
}

// The smallest honest guest list. The rows below spoil one part of it at a time, so a failure
// points at that part.
QJsonObject guestsJson() { return { { u"guests"_s, QJsonArray { QJsonObject { { u"id"_s, u"g1"_s } } } } }; }

QJsonObject registerJson()
{
    return { { u"rows"_s,
        QJsonArray { QJsonObject { { u"guestId"_s, u"g1"_s }, { u"values"_s, QJsonObject { { u"name"_s, u"Rina"_s } } } } } } };
}

// `value` a thousand lists deep.
QJsonValue deep(const QJsonValue &value)
{
    // The value goes into one array first because a JSON document here must start with an array or
    // object, not a bare text such as "Rina". That array and the 999 brackets around it make 1000
    // levels, below the 1024 at which Qt's JSON parser gives up.
    QByteArray text = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    text = QByteArray(999, '[') + text + QByteArray(999, ']');
    return QJsonDocument::fromJson(text).array();
}

// The answer's JSON with the bytes of one text turned to no UTF-8 at all.
QByteArray notUtf8(const QJsonObject &json, const QString &text)
{
    // The bytes are changed after the JSON is written, since a QString could not carry them
    // through. C3 opens a two-byte character that 28 cannot continue, and FF and FE never occur in
    // UTF-8. Every occurrence of the text is replaced, so it should be one that stands only where
    // the damage is wanted.
    QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    return bytes.replace(text.toUtf8(), QByteArray("\xC3\x28\xFF\xFE"));
}

// Takes the object by value, so the caller's copy stays honest. The template lets a number, a text
// or a nested array go in without a conversion at each call.
template <typename T> QJsonObject with(QJsonObject json, const QString &key, const T &value)
{
    json.insert(key, value);
    return json;
}

// The id stays valid, so the guest is refused for the added value alone.
QJsonObject withGuest(const QString &key, const QJsonValue &value)
{
    QJsonObject guest { { u"id"_s, u"g1"_s } };
    guest.insert(key, value);
    return { { u"guests"_s, QJsonArray { guest } } };
}

QJsonObject withRegisterValue(const QJsonValue &value)
{
    return { { u"rows"_s,
        QJsonArray { QJsonObject { { u"guestId"_s, u"g1"_s }, { u"values"_s, QJsonObject { { u"name"_s, value } } } } } } };
}

// ended() turns tasks with different results into a plain Task<>, so reads of a bill, a guest list
// and register rows all fit the one function type in Hostile.
QCoro::Task<> readBill(HotelDesk &d) { return ended(d.container.read(billApiProvider)->get(u"bl1"_s)); }
QCoro::Task<> readGuests(HotelDesk &d) { return ended(d.container.read(guestsApiProvider)->list(u"b1"_s)); }
QCoro::Task<> readRegister(HotelDesk &d)
{
    // The fake route is matched by path, so the dates need only be a valid range.
    return ended(d.container.read(guestsApiProvider)->registerRows(QDate(2026, 3, 1), QDate(2026, 3, 9)));
}

// Counts how long the program went without handling its events, while it lives.
class StallWatch {
public:
    StallWatch()
    {
        // The timer can fire only while events are handled, so the time between two ticks shows
        // how long the loop was held up. If a parse blocks for 300 ms, the next tick finds about
        // 300 in since and raises longest to it. The lambda holds this, and the connection goes
        // with tick, a member of the same object.
        QObject::connect(&tick, &QTimer::timeout, [this] {
            longest = std::max(longest, since.restart());
        });
        since.start();
        tick.start(20);
    }
    // Includes the gap still running, for a stall may end in the very code that asks, with no tick
    // in between. With longest at 40 and the last tick 700 ms ago the answer is 700.
    qint64 longestMs() const { return std::max(longest, since.elapsed()); }

private:
    QTimer tick;
    QElapsedTimer since;
    qint64 longest = 0;
};

// One row of the test: the route to spoil, the answer to put there, the read that meets it and the
// text expected on the screen.
struct Hostile {
    QString route;
    FakeAnswer answer;
    // The read, failing.
    std::function<QCoro::Task<>(HotelDesk &)> read;
    // The words the person sees.
    QString words;
};

} // namespace

// Lets QTest keep the struct in a QVariant column. The macro must stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Hostile)

class HostileAnswersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aHostileAnswerIsRefusedWithWordsToActOn_data()
    {
        QTest::addColumn<Hostile>("hostile");
        const Ctx english;
        QJsonObject bill = billJson();
        bill.insert(u"address"_s, runaway(10 * mebibyte));
        QJsonObject booking = bookingJson();
        booking.insert(u"name"_s, runaway(10 * mebibyte));
        // The words errorText gives when a failure brings no message of its own. Rows that expect
        // them also check that no parser detail reaches the person.
        const QString anyProblem = errorText(english, QString());
        QTest::newRow("a 10 MiB address")
            << Hostile { h1Path + u"/bills/bl1"_s, FakeAnswer::json(bill),
                   [](HotelDesk &d) { return ended(d.container.read(billApiProvider)->get(u"bl1"_s)); }, anyProblem };
        QTest::newRow("a 10 MiB guest name")
            << Hostile { h1Path + u"/bookings/b1"_s, FakeAnswer::json(booking),
                   [](HotelDesk &d) { return ended(d.container.read(bookingApiProvider)->get(u"b1"_s)); }, anyProblem };
        const QString billRoute = h1Path + u"/bills/bl1"_s;
        const QString guestsRoute = h1Path + u"/bookings/b1/guests"_s;
        const QString registerRoute = h1Path + u"/register"_s;
        // QString shares its data between copies, so the rows using this text do not each build it
        // again.
        const QString tenMiB = runaway(10 * mebibyte);
        // Each entry spoils one field of an otherwise honest answer: wrong type, depth, encoding,
        // length or range. Add a case here when the general words are expected, and as a row of
        // its own when it needs others.
        const QList<std::tuple<const char *, QString, FakeAnswer, std::function<QCoro::Task<>(HotelDesk &)>>> hostiles {
            { "bill: a number for the bill number", billRoute, FakeAnswer::json(with(billJson(), u"number"_s, 42)), readBill },
            { "bill: rows a thousand deep", billRoute, FakeAnswer::json(with(billJson(), u"rows"_s, deep(QJsonObject {}))),
                readBill },
            { "bill: a guest name of no UTF-8", billRoute, FakeAnswer::jsonText(notUtf8(billJson(), u"Ravi Das"_s)), readBill },
            { "bill: a total of 1e308", billRoute, FakeAnswer::json(with(billJson(), u"total"_s, 1e308)), readBill },
            { "bill: a due of -1e308", billRoute, FakeAnswer::json(with(billJson(), u"due"_s, -1e308)), readBill },
            { "bill: a paid of 1e308 in words", billRoute, FakeAnswer::json(with(billJson(), u"paid"_s, u"1e308"_s)),
                readBill },
            { "guests: guests as an object", guestsRoute, FakeAnswer::json(with(guestsJson(), u"guests"_s, QJsonObject {})),
                readGuests },
            { "guests: a 10 MiB name", guestsRoute, FakeAnswer::json(withGuest(u"name"_s, tenMiB)), readGuests },
            { "guests: guests a thousand deep", guestsRoute,
                FakeAnswer::json(with(guestsJson(), u"guests"_s, deep(QJsonObject { { u"id"_s, u"g1"_s } }))), readGuests },
            { "guests: an id of no UTF-8", guestsRoute, FakeAnswer::jsonText(notUtf8(guestsJson(), u"g1"_s)), readGuests },
            { "guests: an age of 1e308", guestsRoute, FakeAnswer::json(withGuest(u"age"_s, 1e308)), readGuests },
            { "guests: an age of -1e308", guestsRoute, FakeAnswer::json(withGuest(u"age"_s, -1e308)), readGuests },
            { "register: rows as a text", registerRoute, FakeAnswer::json(with(registerJson(), u"rows"_s, u"rows"_s)),
                readRegister },
            { "register: a 10 MiB value", registerRoute, FakeAnswer::json(withRegisterValue(tenMiB)), readRegister },
            { "register: a value a thousand deep", registerRoute, FakeAnswer::json(withRegisterValue(deep(u"Rina"_s))),
                readRegister },
            { "register: a value of no UTF-8", registerRoute, FakeAnswer::jsonText(notUtf8(registerJson(), u"Rina"_s)),
                readRegister },
        };
        for (const auto &[name, route, answer, read] : hostiles)
            QTest::newRow(name) << Hostile { route, answer, read, anyProblem };
        // This one is refused for its size and not for its content, so it has its own words. The
        // product, 250000000, still fits an int.
        QTest::newRow("a 250 MB list")
            << Hostile { h1Path + u"/bills"_s, FakeAnswer::jsonText(hugeList(250 * 1000 * 1000)),
                   [](HotelDesk &d) { return ended(d.container.read(billApiProvider)->list(u"all"_s, {})); },
                   u"Tollora's answer was too large to read. Please try again."_s };
    }

    void aHostileAnswerIsRefusedWithWordsToActOn()
    {
        QFETCH(Hostile, hostile);
        HotelDesk d;
        QVERIFY(d.ready());
        // Set after ready(), so that signing in and opening the hotel get honest answers and only
        // the read under test meets this one.
        d.service.on("GET", hostile.route, hostile.answer);
        // Started just before the read, so the setup's time is not counted as a stall.
        const StallWatch watch;
        auto reading = hostile.read(d);
        QVERIFY(finishes(reading));
        QCOMPARE_LT(watch.longestMs(), 1000);
        const std::exception_ptr failure = failureOf(reading);
        // Must come before the rethrow: std::rethrow_exception on a null pointer is undefined
        // behaviour.
        QVERIFY(failure);
        QString words;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            words = errorText(Ctx {}, error);
        }
        QCOMPARE(words, hostile.words);

        // The program goes on: the next honest read is answered.
        d.service.on("GET", h1Path + u"/bills/bl2"_s, FakeAnswer::json(billJson(u"bl2"_s)));
        // The same desk and container are used again, so a reader left stuck by the refusal would
        // show here. It asks for bl2 because bl1 may still have the hostile answer.
        auto next = d.container.read(billApiProvider)->get(u"bl2"_s);
        QVERIFY(finishes(next));
        QVERIFY(valueOf(next));
    }

    void aWriteWhoseAnswerIsTooLargeMayHaveBeenStored()
    {
        HotelDesk d;
        QVERIFY(d.ready());
        // Relies on 40 MiB being over the size limit for answers; if the limit is raised past
        // that, this size must grow too.
        d.service.on("POST", h1Path + u"/bills/pay"_s, FakeAnswer::jsonText(hugeList(40 * mebibyte)));
        auto paying = d.container.read(billApiProvider)->pay({ u"bl1"_s }, 500, u"cash"_s);
        QVERIFY(finishes(paying));
        const std::optional<ApiException> failure = apiFailureOf(paying);
        QVERIFY(failure);
        QCOMPARE(failure->message(), ApiException::tooLargeMessage());
        // The service did answer, so the payment may stand although its result could not be read.
        // The failure has to say so, or a person might take the money twice.
        QVERIFY(failure->isUnconfirmedWrite());
    }
};

TOLLORA_TEST_MAIN(HostileAnswersTest)
#include "tst_hostile_answers.moc"
