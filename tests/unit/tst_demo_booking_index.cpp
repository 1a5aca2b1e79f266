// The demo service's bookings read again after a write: what they answer once their index has been
// worked out before the write, and again between writes, equals what a twin that read nothing
// before the same writes answers, so no index or fact read from a record outlives the write.

#include "demo_bookings.h"
#include "demo_data.h"
#include "demo_hotels.h"
#include "demo_setups.h"
#include "test_main.h"
#include "test_paths.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

using Write = std::function<void(DemoBookings &bookings, const QJsonObject &setup, const QDateTime &now)>;

const QString by = u"Papiya Sen"_qs;

const QHash<QString, Write> &writes()
{
    static const QHash<QString, Write> list {
        { u"check-in"_qs,
            [](DemoBookings &b, const QJsonObject &setup, const QDateTime &now) {
                b.checkIn(u"b-sg-2050"_qs, { { u"roomIds"_qs, QJsonArray { u"r-206"_qs } } }, by, setup, now);
            } },
        { u"check-out"_qs,
            [](DemoBookings &b, const QJsonObject &setup, const QDateTime &now) {
                b.checkOut(u"b-sg-2041"_qs, { { u"roomIds"_qs, QJsonArray { u"r-201"_qs } } }, by, setup, now);
            } },
        { u"a night more"_qs,
            [](DemoBookings &b, const QJsonObject &setup, const QDateTime &) {
                b.extend(u"b-sg-2043"_qs, { { u"add"_qs, 1 } }, setup);
            } },
        { u"cancelled"_qs,
            [](DemoBookings &b, const QJsonObject &, const QDateTime &now) {
                b.cancel(u"b-sg-2055"_qs, { { u"reason"_qs, u"later"_qs } }, by, now);
            } },
        { u"room numbers taken back"_qs,
            [](DemoBookings &b, const QJsonObject &setup, const QDateTime &now) {
                b.giveRooms(u"b-sg-2055"_qs, { { u"roomIds"_qs, QJsonArray() } }, setup, now.date());
            } },
        { u"paid"_qs,
            [](DemoBookings &b, const QJsonObject &setup, const QDateTime &now) {
                b.pay(u"b-sg-2043"_qs, { { u"amount"_qs, 500 }, { u"mode"_qs, u"cash"_qs } }, by, setup, now);
            } },
    };
    return list;
}

QByteArray textOf(const QJsonValue &answer)
{
    return answer.isObject() ? QJsonDocument(answer.toObject()).toJson(QJsonDocument::Compact)
                             : QJsonDocument(answer.toArray()).toJson(QJsonDocument::Compact);
}

// Every read of the hotel's bookings, as one text. Ids a write makes end in six random hex
// digits, which differ between the twins, so they are left out.
QByteArray answersOf(const DemoBookings &bookings, const QJsonObject &setup, const QDateTime &now)
{
    const QDate today = now.date();
    QByteArray text;
    for (const QString &tab : { u"upcoming"_qs, u"past"_qs, u"cancelled"_qs })
        text += bookings.list(tab, {}, setup, now) + '\n';
    text += bookings.calendar(today.addDays(-3), today.addDays(59), setup, today) + '\n';
    for (const QJsonValue &answer : { QJsonValue(bookings.board(setup, now)), QJsonValue(bookings.today(setup, now)),
             QJsonValue(bookings.calendarDays(today.addDays(-3), today.addDays(59), setup, today)),
             QJsonValue(bookings.availability({ u"night"_qs, today, 2, {}, {} }, setup)),
             QJsonValue(bookings.days(today, today.addDays(30), {}, setup)),
             QJsonValue(bookings.holders(u"b-sg-2055"_qs, today)) })
        text += textOf(answer) + '\n';
    static const QRegularExpression madeIds(u"-[0-9a-f]{6}\""_qs);
    return QString::fromUtf8(text).replace(madeIds, u"-made\""_qs).toUtf8();
}

// The sea-view lodge's bookings, twice over.
struct Twins {
    DemoData data = DemoData::load(TestPaths::demoData());
    DemoSetups setups { data };
    QJsonObject setup = setups.of(lodgeId, {}, {}).document();
    QJsonObject sample = data.document(u"hotels/%1/bookings.json"_qs.arg(lodgeId))->toObject();
    DemoBookings reading { sample, setup };
    DemoBookings fresh { sample, setup };
    QDateTime now = QDateTime::currentDateTime();
};

} // namespace

class TestDemoBookingIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersAfterAWriteAreThoseOfAFreshIndex_data()
    {
        QTest::addColumn<QStringList>("steps");
        // The index made on another thread before the first write, instead of by a first read.
        QTest::addColumn<bool>("ahead");
        for (const QString &write : writes().keys())
            QTest::newRow(qPrintable(write)) << QStringList { write } << false;
        QTest::newRow("check-in, then a night more, then paid")
            << QStringList { u"check-in"_qs, u"a night more"_qs, u"paid"_qs } << false;
        QTest::newRow("numbers taken back, then cancelled")
            << QStringList { u"room numbers taken back"_qs, u"cancelled"_qs } << false;
        QTest::newRow("made ahead, then paid") << QStringList { u"paid"_qs } << true;
        QTest::newRow("made ahead, then paid, then checked in") << QStringList { u"paid"_qs, u"check-in"_qs } << true;
    }
    void answersAfterAWriteAreThoseOfAFreshIndex()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, ahead);
        Twins twins;
        if (ahead)
            twins.reading.indexAhead();
        const QByteArray before = ahead ? QByteArray() : answersOf(twins.reading, twins.setup, twins.now);
        for (const QString &step : steps) {
            writes().value(step)(twins.reading, twins.setup, twins.now);
            // Read between the writes, so its index is made and must be made again.
            answersOf(twins.reading, twins.setup, twins.now);
            writes().value(step)(twins.fresh, twins.setup, twins.now);
        }
        const QByteArray after = answersOf(twins.reading, twins.setup, twins.now);
        if (!ahead)
            QVERIFY(after != before);
        QCOMPARE(after, answersOf(twins.fresh, twins.setup, twins.now));
    }

    // The texts put together from each booking's are what QJsonDocument writes of them.
    void longAnswersAreWrittenAsQJsonDocumentWritesThem()
    {
        Twins twins;
        const QDate today = twins.now.date();
        QList<std::pair<QByteArray, QString>> answers;
        for (const QString &tab : { u"upcoming"_qs, u"past"_qs, u"cancelled"_qs })
            answers.append({ twins.reading.list(tab, {}, twins.setup, twins.now), u"items"_qs });
        answers.append({ twins.reading.calendar(today, today.addDays(59), twins.setup, today), u"bookings"_qs });
        for (const auto &[text, list] : answers) {
            QJsonParseError error;
            const QJsonDocument read = QJsonDocument::fromJson(text, &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            QVERIFY(!read.object().value(list).toArray().isEmpty());
            QCOMPARE(read.toJson(QJsonDocument::Compact), text);
        }
    }
};

TOLLORA_TEST_MAIN(TestDemoBookingIndex)
#include "tst_demo_booking_index.moc"
