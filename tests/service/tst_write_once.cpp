/*
 * Checks that a write whose answer is lost is stored once, even when the user presses again. An
 * ActionKey gives a WriteKey for a draft, the key travels as the idempotency-key header, and
 * settle() tells the ActionKey how the call ended. After an unconfirmed end the same draft gets
 * the same key, and the fake service does not run its handler again for a key it has seen.
 * writeOnce joins these steps and adds a read back, which can find that the write was stored after
 * all.
 */
#include "bill_json.h"
#include "booking_json.h"
#include "core/net/action_key.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/token_store.h"
#include "fake_clock.h"
#include "fake_plugins.h"
#include "fake_service.h"
#include "core/widgets/form/write_once.h"
#include "features/bills/bill_api.h"
#include "features/bills/bill_ask.h"
#include "features/bills/bill_writes_found.h"
#include "features/bookings/booking_api.h"
#include "features/frontdesk/frontdesk_data/frontdesk_api.h"
#include "features/guests/guests_api.h"
#include "features/setup/setup_data/setup_api.h"
#include "features/setup/setup_data/setup_data.h"
#include "setup_json.h"
#include "task_outcome.h"
#include "hotel_paths.h"
#include "test_main.h"
#include "watched_network.h"

#include <functional>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The service objects of hotel h1 on the fake service; the clock is the fake one throughout.
struct Desk {
    // The client takes the service's address and pointers to the keychain and the network, so
    // those three must be declared above it: members are built in the order of their declaration,
    // whatever the order written here.
    Desk()
        : client(std::make_shared<ApiClient>(service.baseUrl(), [] {}, std::make_unique<TokenStore>(&keychain), &network))
    {
    }

    // First in the struct, so it is there before the service and the client are built and goes
    // after them.
    FakeClock clock;
    FakeService service;
    FakeSecureStorage keychain;
    WatchedNetwork network;
    // The API objects below are built from this pointer, so they have to stay below it.
    std::shared_ptr<ApiClient> client;
    std::shared_ptr<BookingApi> bookings = std::make_shared<BookingApi>(client, u"h1"_s);
    std::shared_ptr<BillApi> bills = std::make_shared<BillApi>(client, u"h1"_s);
    FrontDeskApi desk{client, u"h1"_s};
    SetupApi setup{client, u"h1"_s};
    GuestsApi guests{client, u"h1"_s};
};

using Send = std::function<QCoro::Task<>(Desk &, WriteKey)>;

// One kind of write: where it goes, what the service answers and how it is sent. The answer must
// be one the call can read, because the repeat is expected to succeed with it after a dropped or
// paused first try.
struct WriteCase {
    QByteArray method;
    QString path;
    QJsonObject answer;
    Send send;
};

// How the service loses the answer of a write it has stored.
enum class Loss { dropsTheConnection, pausesPastTheReceiveLimit, answers500 };

// Called by a handler that has already counted the write, so each of the three losses comes after
// the storing, not instead of it.
FakeAnswer afterStoring(Loss loss, const QJsonObject &answer)
{
    switch (loss) {
    case Loss::dropsTheConnection:
        return FakeAnswer::json(answer).lost();
    case Loss::pausesPastTheReceiveLimit:
        // Longer than the 25 seconds by which the test moves the clock, so the client gives up
        // while the service is still waiting.
        return FakeAnswer::json(answer).after(30s);
    case Loss::answers500:
        break;
    }
    return FakeAnswer::problem(500, u"Internal Server Error"_s, {}, {});
}

bool isUnconfirmed(const std::exception_ptr &failure) { return leftUnconfirmed(failure); }

const QString billPath = h1Path + u"/bills/bl1"_s;
const QString guestPath = h1Path + u"/bookings/b1/guests/g1"_s;

QJsonObject guestsJson()
{
    return {{u"guests"_s, QJsonArray{QJsonObject{{u"id"_s, u"g1"_s}, {u"roomId"_s, u"r1"_s}, {u"room"_s, u"101"_s}}}}};
}

// The sample bill after ₹4,975 more was taken: nothing left due.
QJsonObject paidUpBillJson()
{
    // The due falls from 4,975 to 0, just the amount the test pays, so a read back of this bill
    // shows the payment as stored.
    QJsonObject bill = billJson();
    bill.insert(u"paid"_s, 9975);
    bill.insert(u"due"_s, 0);
    return bill;
}

// Handed to writeOnce as a function. The object is static, so the reference stays good after the
// call, and it is built on first use rather than before main().
const Ctx &english()
{
    static const Ctx ctx;
    return ctx;
}

} // namespace

// Lets the two types travel through the columns of a QTest data table.
Q_DECLARE_METATYPE(WriteCase)
Q_DECLARE_METATYPE(Loss)

class WriteOnceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPressStoresOneWriteAndItsRepeatStoresNothingNew_data()
    {
        QTest::addColumn<WriteCase>("write");
        QTest::addColumn<Loss>("loss");
        // Each call gives a task with its own type of result, and ended() turns it into the plain
        // Task<> that Send needs. The functions return that task while it may still be using the
        // Desk, so the Desk must live longer than the task.
        const QList<std::pair<const char *, WriteCase>> writes{
            {"booking save", {"POST", h1Path + u"/bookings"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bookings->create(QJsonObject{{u"name"_s, u"Ray"_s}}, key));
             }}},
            {"check-in", {"POST", h1Path + u"/bookings/b1/check-in"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.desk.checkIn(u"b1"_s, {u"r1"_s, u"r2"_s}, DeskPayment{}, std::nullopt, {}, key));
             }}},
            {"take money", {"POST", h1Path + u"/bookings/b1/payments"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bookings->pay(u"b1"_s, 500, u"cash"_s, key));
             }}},
            {"room numbers", {"PUT", h1Path + u"/bookings/b1/rooms"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bookings->giveRooms(u"b1"_s, {u"r1"_s}, key));
             }}},
            {"setup save", {"PUT", h1Path + u"/details"_s, setupSampleJson({}), [](Desk &d, WriteKey key) {
                 // The details sent are read from the same sample that the service answers with,
                 // so the body is a complete hotel.
                 return ended(d.setup.saveDetails(SetupData::fromJson(setupSampleJson({}), u"h1"_s).hotel(), key));
             }}},
            {"bill save", {"POST", h1Path + u"/bills"_s, billJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bills->make(BillAsk(u"b1"_s), key));
             }}},
            {"bill change", {"PUT", billPath, billJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bills->saveEdit(u"bl1"_s, BillAsk(u"b1"_s), u"wrong_rate"_s, {}, key));
             }}},
            {"bill money", {"POST", h1Path + u"/bills/pay"_s, QJsonObject{{u"parts"_s, QJsonArray()}}, [](Desk &d, WriteKey key) {
                 return ended(d.bills->pay({u"bl1"_s}, 4975, u"cash"_s, key));
             }}},
            {"give back", {"POST", billPath + u"/give-back"_s, billJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bills->giveBack(u"bl1"_s, 25, u"cash"_s, key));
             }}},
            {"advance", {"POST", h1Path + u"/bookings/b1/advance"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bills->advance(u"b1"_s, u"back"_s, 500, u"cash"_s, std::nullopt, key));
             }}},
            {"bill cancel", {"POST", billPath + u"/cancel"_s, billJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bills->cancel(u"bl1"_s, u"mistake"_s, {}, key));
             }}},
            {"guest added", {"POST", h1Path + u"/bookings/b1/guests"_s, guestsJson(), [](Desk &d, WriteKey key) {
                 return ended(d.guests.add(u"b1"_s, QJsonObject{{u"roomId"_s, u"r1"_s}, {u"kind"_s, u"adult"_s}}, key));
             }}},
            {"guest sheet", {"PUT", guestPath, guestsJson(), [](Desk &d, WriteKey key) {
                 return ended(d.guests.change(u"b1"_s, u"g1"_s, QJsonObject{{u"name"_s, u"Rina Sen"_s}}, key));
             }}},
            {"ID photo", {"POST", guestPath + u"/photo"_s, guestsJson(), [](Desk &d, WriteKey key) {
                 return ended(d.guests.photo(u"b1"_s, u"g1"_s, u"front"_s, QByteArray("\xff\xd8 photo"), false, key));
             }}},
            {"saved ID", {"POST", guestPath + u"/use"_s, guestsJson(), [](Desk &d, WriteKey key) {
                 return ended(d.guests.use(u"b1"_s, u"g1"_s, u"v7"_s, key));
             }}},
            {"trip", {"PUT", h1Path + u"/bookings/b1/trip"_s, guestsJson(), [](Desk &d, WriteKey key) {
                 return ended(d.guests.trip(u"b1"_s, Trip{u"Siliguri"_s, u"Gangtok"_s, {}, {}}, key));
             }}},
            {"register given", {"POST", h1Path + u"/register/exported"_s, QJsonObject{{u"watermark"_s, u"Given"_s}},
                 [](Desk &d, WriteKey key) {
                     return ended(d.guests.exported(u"pdf"_s, QDate(2026, 3, 1), u"Thana"_s, 3, u"Police"_s,
                         QDate(2026, 3, 9), false, key));
                 }}},
        };
        const QList<std::pair<const char *, Loss>> losses{{"dropped", Loss::dropsTheConnection},
                                                          {"paused", Loss::pausesPastTheReceiveLimit},
                                                          {"500", Loss::answers500}};
        // Each write meets each loss: 17 writes and 3 losses make 51 rows, with names such as
        // "check-in, paused".
        for (const auto &[writeName, write] : writes) {
            for (const auto &[lossName, loss] : losses)
                QTest::addRow("%s, %s", writeName, lossName) << write << loss;
        }
    }

    void aPressStoresOneWriteAndItsRepeatStoresNothingNew()
    {
        QFETCH(WriteCase, write);
        QFETCH(Loss, loss);
        Desk d;
        int stored = 0;
        // The count rises only when the handler runs, so it tells stored writes apart from
        // requests that merely arrived.
        d.service.on(write.method, write.path, [&](const FakeRequest &) {
            ++stored;
            return afterStoring(loss, write.answer);
        });
        // A read first, so the write goes on a connection kept alive, where Qt would resend it.
        d.service.on("GET", h1Path + u"/board"_s, FakeAnswer::json(QJsonObject{}));
        auto read = d.client->get(h1Path + u"/board"_s);
        QVERIFY(finishes(read));

        ActionKey action;
        // This is not the body that is sent. The key depends on the draft given to keyFor, and
        // here it matters only that the same draft is given twice.
        const QJsonObject draft{{u"same"_s, u"draft"_s}};
        const WriteKey pressed = action.keyFor(draft);
        auto press = write.send(d, pressed);
        if (loss == Loss::pausesPastTheReceiveLimit) {
            // The two requests are the board read and the write. The clock may move only after the
            // write has gone out; moved earlier, the time would pass before the client began to
            // wait for an answer.
            QTRY_COMPARE(d.network.requestsSent(), 2);
            // Past the client's limit for an answer, but short of the 30 seconds after which the
            // service would give one.
            d.clock.advance(25s);
        }
        QVERIFY(finishes(press));
        const std::exception_ptr failure = failureOf(press);
        QVERIFY(isUnconfirmed(failure));
        // Tells the ActionKey that the end is unknown, which makes it keep the key for the same
        // draft.
        action.settle(failure);
        QVERIFY(action.isUnconfirmed());
        // The clock has now moved 35 seconds in all, past the pause of 30.
        d.clock.advance(10s); // the paused service wakes, to a connection the client has left

        const WriteKey again = action.keyFor(draft);
        QCOMPARE(again, pressed);
        auto repeat = write.send(d, again);
        QVERIFY(finishes(repeat));
        // The repeat gets the answer kept for its key. After a dropped or paused answer that is
        // the good one; after a 500 it is the same 500, so the repeat fails as well.
        QCOMPARE(bool(failureOf(repeat)), loss == Loss::answers500);
        QCOMPARE(stored, 1);
        const auto sent = d.service.requestsTo(write.method, write.path);
        // One request for each press. If the network layer had sent the write again by itself,
        // there would be more than two.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].header("idempotency-key"), pressed.text());
        QCOMPARE(sent[1].header("idempotency-key"), pressed.text());
    }

    void aLostAnswerFoundStoredEndsThePressAsAnswered()
    {
        Desk d;
        int stored = 0;
        // The write is stored and its answer lost, so the press can end well only through the read
        // of the bill below.
        d.service.on("POST", h1Path + u"/bills/pay"_s, [&](const FakeRequest &) {
            ++stored;
            return FakeAnswer::json(QJsonObject{{u"parts"_s, QJsonArray()}}).lost();
        });
        d.service.on("GET", billPath, FakeAnswer::json(paidUpBillJson()));
        ActionKey action;
        QString failure;
        QObject owner;
        const std::shared_ptr<BillApi> bills = d.bills;
        // What was due before the press. The bill read back shows 0, lower by the 4,975 that was
        // paid.
        const QList<DueBefore> before{{.billId = u"bl1"_s, .due = 4975}};
        // Both functions hold their own shared pointer to the BillApi, so they do not depend on
        // the local variable when the task calls them later. The key is made from the draft, here
        // the amount alone.
        auto press = writeOnce<QList<PayPart>>(&owner, action, QJsonObject{{u"amount"_s, 4975}},
            [bills](WriteKey key) { return bills->pay({u"bl1"_s}, 4975, u"cash"_s, std::move(key)); }, english, failure,
            [bills, before] { return paymentFound(bills, before, 4975); });
        QVERIFY(finishes(press));
        // The star takes the result of the finished task. What remains is an optional of writeOnce
        // itself, empty when the press could not be confirmed.
        const std::optional<QList<PayPart>> parts = *valueOf(press);
        QVERIFY(parts);
        // The lost answer had an empty list of parts, so this one part must come from the read
        // back, with the amount and the bill filled in.
        QCOMPARE(parts->size(), 1);
        QCOMPARE(parts->first().amount, 4975.0);
        QCOMPARE(parts->first().billId, u"bl1"_s);
        QCOMPARE(failure, QString());
        // Finding the payment settles the action, so the next press would count as a new one.
        QVERIFY(!action.isUnconfirmed());
        QCOMPARE(stored, 1);
    }

    void aLostAnswerNotFoundKeepsTheKeyForThePressAgain_data()
    {
        QTest::addColumn<QJsonObject>("readBack");
        QTest::addColumn<int>("readStatus");
        // The sample bill still has its 4,975 due, so the read works but shows no payment.
        QTest::newRow("the bill still due") << billJson() << 200;
        // Here the read back itself fails. That proves nothing about the payment, so the key must
        // be kept just the same; the empty object is not used.
        QTest::newRow("the bill not read") << QJsonObject() << 500;
    }

    void aLostAnswerNotFoundKeepsTheKeyForThePressAgain()
    {
        QFETCH(QJsonObject, readBack);
        QFETCH(int, readStatus);
        Desk d;
        int stored = 0;
        d.service.on("POST", h1Path + u"/bills/pay"_s, [&](const FakeRequest &) {
            ++stored;
            return FakeAnswer::json(QJsonObject{{u"parts"_s, QJsonArray()}}).lost();
        });
        d.service.on("GET", billPath,
            readStatus == 200 ? FakeAnswer::json(readBack) : FakeAnswer::problem(readStatus, u"Down"_s, {}, {}));
        ActionKey action;
        QString failure;
        QObject owner;
        const std::shared_ptr<BillApi> bills = d.bills;
        const QList<DueBefore> before{{.billId = u"bl1"_s, .due = 4975}};
        // Both presses share one ActionKey and an equal draft, which is what lets the second reuse
        // the key of the first.
        const auto pressOnce = [&] {
            return writeOnce<QList<PayPart>>(&owner, action, QJsonObject{{u"amount"_s, 4975}},
                [bills](WriteKey key) { return bills->pay({u"bl1"_s}, 4975, u"cash"_s, std::move(key)); }, english,
                failure, [bills, before] { return paymentFound(bills, before, 4975); });
        };
        auto first = pressOnce();
        QVERIFY(finishes(first));
        // An empty result means the press is still open: the user is asked to press again, and the
        // action stays unconfirmed.
        QVERIFY(!*valueOf(first));
        QVERIFY(failure.contains(u"press again"_s));
        QVERIFY(action.isUnconfirmed());
        failure.clear();
        auto again = pressOnce();
        QVERIFY(finishes(again));
        // The second press reached the service, as the two requests below show, but its known key
        // kept the handler from running again.
        QCOMPARE(stored, 1);
        const auto sent = d.service.requestsTo("POST", h1Path + u"/bills/pay"_s);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].header("idempotency-key"), sent[0].header("idempotency-key"));
    }

    void anotherDraftOrAPressAfterAnAnswerIsANewAction()
    {
        ActionKey action;
        const QJsonObject draft{{u"amount"_s, 500}};
        const WriteKey first = action.keyFor(draft);
        action.settle(std::make_exception_ptr(ApiException::noAnswer().asUnconfirmedWrite()));
        // The action for 500 is unconfirmed, but a draft of 600 is another payment, so it must not
        // travel under the old key.
        QVERIFY(action.keyFor(QJsonObject{{u"amount"_s, 600}}) != first);
        action.settle(std::make_exception_ptr(ApiException::noAnswer().asUnconfirmedWrite()));
        // The draft of 600 was left unconfirmed just above, so this is its kept key, ready to be
        // compared after an answer.
        const WriteKey second = action.keyFor(QJsonObject{{u"amount"_s, 600}});
        // With no argument the write counts as answered, and the next press of the same draft is a
        // second payment with a new key.
        action.settle();
        QVERIFY(!action.isUnconfirmed());
        QVERIFY(action.keyFor(QJsonObject{{u"amount"_s, 600}}) != second);
        // A 409 is a clear refusal by the service, so the action is over even though the exception
        // is marked as an unconfirmed write. A missing answer or a 500 leaves it open.
        action.settle(std::make_exception_ptr(ApiException(u"Taken"_s, 409, std::nullopt, {}).asUnconfirmedWrite()));
        QVERIFY(!action.isUnconfirmed());
    }
};

TOLLORA_TEST_MAIN(WriteOnceTest)
#include "tst_write_once.moc"
