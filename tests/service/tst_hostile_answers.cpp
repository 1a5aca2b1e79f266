// Answers no honest service sends: a runaway text in a record and a list far past any hotel's.
// Each read fails with words a person can act on, and the program goes on answering.

#include "bill_json.h"
#include "booking_json.h"
#include "core/format/labels.h"
#include "core/net/api_exception.h"
#include "core/theme/ctx.h"
#include "features/bills/bill_api.h"
#include "features/bills/bill_state.h"
#include "features/bookings/booking_api.h"
#include "features/bookings/booking_state.h"
#include "hotel_desk.h"
#include "hotel_paths.h"
#include "task_outcome.h"
#include "test_main.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 mebibyte = 1024 * 1024;
QString runaway(qsizetype characters) { return QString(characters, u'x'); }

// A bills list answer of about `bytes` bytes: one long unbroken search-result text.
QByteArray hugeList(qint64 bytes)
{
    QByteArray text = R"({"counts":{"all":1,"due":0,"cancelled":0},"items":[],"pad":")";
    text.append(QByteArray(bytes, 'x'));
    text.append(R"("})");
    return text;
}

struct Hostile {
    QString route;
    FakeAnswer answer;
    // The read, failing.
    std::function<QCoro::Task<>(HotelDesk &)> read;
    // The words the person sees.
    QString words;
};

} // namespace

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
        const QString anyProblem = errorText(english, QString());
        QTest::newRow("a 10 MiB address")
            << Hostile { h1Path + u"/bills/bl1"_s, FakeAnswer::json(bill),
                   [](HotelDesk &d) { return ended(d.container.read(billApiProvider)->get(u"bl1"_s)); }, anyProblem };
        QTest::newRow("a 10 MiB guest name")
            << Hostile { h1Path + u"/bookings/b1"_s, FakeAnswer::json(booking),
                   [](HotelDesk &d) { return ended(d.container.read(bookingApiProvider)->get(u"b1"_s)); }, anyProblem };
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
        d.service.on("GET", hostile.route, hostile.answer);
        auto reading = hostile.read(d);
        QVERIFY(finishes(reading));
        const std::exception_ptr failure = failureOf(reading);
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
        auto next = d.container.read(billApiProvider)->get(u"bl2"_s);
        QVERIFY(finishes(next));
        QVERIFY(valueOf(next));
    }

    void aWriteWhoseAnswerIsTooLargeMayHaveBeenStored()
    {
        HotelDesk d;
        QVERIFY(d.ready());
        d.service.on("POST", h1Path + u"/bills/pay"_s, FakeAnswer::jsonText(hugeList(40 * mebibyte)));
        auto paying = d.container.read(billApiProvider)->pay({ u"bl1"_s }, 500, u"cash"_s);
        QVERIFY(finishes(paying));
        const std::optional<ApiException> failure = apiFailureOf(paying);
        QVERIFY(failure);
        QCOMPARE(failure->message(), ApiException::tooLargeMessage());
        QVERIFY(failure->isUnconfirmedWrite());
    }
};

TOLLORA_TEST_MAIN(HostileAnswersTest)
#include "tst_hostile_answers.moc"
