#include "booking_json.h"
#include "core/net/action_key.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/token_store.h"
#include "fake_clock.h"
#include "fake_plugins.h"
#include "fake_service.h"
#include "features/bookings/booking_api.h"
#include "features/frontdesk/frontdesk_data/frontdesk_api.h"
#include "features/setup/setup_data/setup_api.h"
#include "features/setup/setup_data/setup_data.h"
#include "setup_json.h"
#include "task_outcome.h"
#include "test_main.h"
#include "watched_network.h"
#include "hotel_paths.h"

#include <functional>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {


// The service objects of hotel h1 on the fake service; the clock is the fake one throughout.
struct Desk {
    Desk()
        : client(std::make_shared<ApiClient>(service.baseUrl(), [] {}, std::make_unique<TokenStore>(&keychain), &network))
    {
    }

    FakeClock clock;
    FakeService service;
    FakeSecureStorage keychain;
    WatchedNetwork network;
    std::shared_ptr<ApiClient> client;
    BookingApi bookings{client, u"h1"_s};
    FrontDeskApi desk{client, u"h1"_s};
    SetupApi setup{client, u"h1"_s};
};

using Send = std::function<QCoro::Task<>(Desk &, WriteKey)>;

struct WriteCase {
    QByteArray method;
    QString path;
    QJsonObject answer;
    Send send;
};

// How the service loses the answer of a write it has stored.
enum class Loss { dropsTheConnection, pausesPastTheReceiveLimit, answers500 };

FakeAnswer afterStoring(Loss loss, const QJsonObject &answer)
{
    switch (loss) {
    case Loss::dropsTheConnection:
        return FakeAnswer::json(answer).lost();
    case Loss::pausesPastTheReceiveLimit:
        return FakeAnswer::json(answer).after(30s);
    case Loss::answers500:
        break;
    }
    return FakeAnswer::problem(500, u"Internal Server Error"_s, {}, {});
}

bool isUnconfirmed(const std::exception_ptr &failure) { return leftUnconfirmed(failure); }

} // namespace

Q_DECLARE_METATYPE(WriteCase)
Q_DECLARE_METATYPE(Loss)

class WriteOnceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPressStoresOneWriteAndItsRepeatStoresNothingNew_data()
    {
        QTest::addColumn<WriteCase>("write");
        QTest::addColumn<Loss>("loss");
        const QList<std::pair<const char *, WriteCase>> writes{
            {"booking save", {"POST", h1Path + u"/bookings"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bookings.create(QJsonObject{{u"name"_s, u"Ray"_s}}, key));
             }}},
            {"check-in", {"POST", h1Path + u"/bookings/b1/check-in"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.desk.checkIn(u"b1"_s, {u"r1"_s, u"r2"_s}, DeskPayment{}, std::nullopt, {}, key));
             }}},
            {"take money", {"POST", h1Path + u"/bookings/b1/payments"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bookings.pay(u"b1"_s, 500, u"cash"_s, key));
             }}},
            {"room numbers", {"PUT", h1Path + u"/bookings/b1/rooms"_s, bookingJson(), [](Desk &d, WriteKey key) {
                 return ended(d.bookings.giveRooms(u"b1"_s, {u"r1"_s}, key));
             }}},
            {"setup save", {"PUT", h1Path + u"/details"_s, setupSampleJson({}), [](Desk &d, WriteKey key) {
                 return ended(d.setup.saveDetails(SetupData::fromJson(setupSampleJson({}), u"h1"_s).hotel(), key));
             }}},
        };
        const QList<std::pair<const char *, Loss>> losses{{"dropped", Loss::dropsTheConnection},
                                                          {"paused", Loss::pausesPastTheReceiveLimit},
                                                          {"500", Loss::answers500}};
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
        d.service.on(write.method, write.path, [&](const FakeRequest &) {
            ++stored;
            return afterStoring(loss, write.answer);
        });
        // A read first, so the write goes on a connection kept alive, where Qt would resend it.
        d.service.on("GET", h1Path + u"/board"_s, FakeAnswer::json(QJsonObject{}));
        auto read = d.client->get(h1Path + u"/board"_s);
        QVERIFY(finishes(read));

        ActionKey action;
        const QJsonObject draft{{u"same"_s, u"draft"_s}};
        const WriteKey pressed = action.keyFor(draft);
        auto press = write.send(d, pressed);
        if (loss == Loss::pausesPastTheReceiveLimit) {
            QTRY_COMPARE(d.network.requestsSent(), 2);
            d.clock.advance(25s);
        }
        QVERIFY(finishes(press));
        const std::exception_ptr failure = failureOf(press);
        QVERIFY(isUnconfirmed(failure));
        action.settle(failure);
        QVERIFY(action.isUnconfirmed());
        d.clock.advance(10s); // the paused service wakes, to a connection the client has left

        const WriteKey again = action.keyFor(draft);
        QCOMPARE(again, pressed);
        auto repeat = write.send(d, again);
        QVERIFY(finishes(repeat));
        QCOMPARE(bool(failureOf(repeat)), loss == Loss::answers500);
        QCOMPARE(stored, 1);
        const auto sent = d.service.requestsTo(write.method, write.path);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].header("idempotency-key"), pressed.text());
        QCOMPARE(sent[1].header("idempotency-key"), pressed.text());
    }

    void anotherDraftOrAPressAfterAnAnswerIsANewAction()
    {
        ActionKey action;
        const QJsonObject draft{{u"amount"_s, 500}};
        const WriteKey first = action.keyFor(draft);
        action.settle(std::make_exception_ptr(ApiException::noAnswer().asUnconfirmedWrite()));
        QVERIFY(action.keyFor(QJsonObject{{u"amount"_s, 600}}) != first);
        action.settle(std::make_exception_ptr(ApiException::noAnswer().asUnconfirmedWrite()));
        const WriteKey second = action.keyFor(QJsonObject{{u"amount"_s, 600}});
        action.settle();
        QVERIFY(!action.isUnconfirmed());
        QVERIFY(action.keyFor(QJsonObject{{u"amount"_s, 600}}) != second);
        action.settle(std::make_exception_ptr(ApiException(u"Taken"_s, 409, std::nullopt, {}).asUnconfirmedWrite()));
        QVERIFY(!action.isUnconfirmed());
    }
};

TOLLORA_TEST_MAIN(WriteOnceTest)
#include "tst_write_once.moc"
