/*
 * These tests run the API client against a fake service over real sockets on a fake clock, and
 * check what goes out on the wire and what the caller gets back. A test usually builds a Desk,
 * registers answers on its service, starts a call as a coroutine task, waits for it to finish and
 * then reads its value or failure. The service's request log, the keychain's contents and the
 * Desk's counters show side effects such as refreshes, retries and lost sessions. Answers must be
 * registered before the call that needs them, and time limits pass when a test advances the clock,
 * once the request has reached the expected state.
 */
#include "auth_paths.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/api_path.h"
#include "core/net/http_transport.h"
#include "core/net/token_store.h"
#include "fake_clock.h"
#include "fake_plugins.h"
#include "fake_service.h"
#include "stalled_port.h"
#include "task_outcome.h"
#include "test_main.h"
#include "watched_network.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace std::chrono_literals;


namespace {


// Token parts use the URL alphabet, with - and _ in place of + and /, and leave off the = padding.
// The result is plain ASCII, so reading it as Latin-1 loses nothing.
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Joins three parts with dots: a fixed header, the payload as given, and the literal text sig. The
// payload need not be JSON, which lets the expiry tests pass in malformed ones. The last part is
// no real signature, so such a token serves only code that reads the payload without verifying it.
QString tokenWithPayload(const QByteArray &payload)
{
    return base64Url(R"({"alg":"none"})") + QLatin1Char('.') + base64Url(payload) + QStringLiteral(".sig");
}

// The expiry is in whole seconds since the epoch, the same unit as the fake clock's nowSeconds, so
// tests can add an offset to the clock and pass the sum here.
QString tokenExpiringAt(qint64 exp) { return tokenWithPayload("{\"exp\":" + QByteArray::number(exp) + '}'); }

// The body of a successful refresh. The tests also compare it whole with what the refreshed
// callback received, so the extra "me" part shows that the client hands on the entire answer and
// not just the two tokens.
QJsonObject sessionAnswer(const QString &access, const QString &refresh)
{
    return {{QStringLiteral("accessToken"), access},
            {QStringLiteral("refreshToken"), refresh},
            {QStringLiteral("me"), QJsonObject{{QStringLiteral("user"), QJsonObject{}}}}};
}

// The exact header value expected for a token, for comparison with what the service received.
QByteArray bearer(const QString &token) { return "Bearer " + token.toUtf8(); }

// Finished well, with none.
template <typename T>
bool givesNone(QCoro::Task<std::optional<T>> &task)
{
    // Two optionals are nested here: the outer one tells whether the task ended with a value, the
    // inner one is that value. A task that failed has an empty outer optional and so gives false,
    // which keeps "no session" apart from "the refresh broke".
    const auto value = valueOf(task);
    return value && !value->has_value();
}

// A client on the fake service with its keychain; the clock is the fake one throughout.
struct Desk {
    // Without a base URL the client talks to the fake service; a test passes another one to reach
    // a port where no connection completes. Both callbacks capture this Desk, so it has to stay
    // where it was built.
    explicit Desk(const QUrl &base = {})
        : api(base.isEmpty() ? service.baseUrl() : base, [this] { ++sessionsLost; },
              std::make_unique<TokenStore>(&keychain), &network)
    {
        // The answers are kept in order, so a test can check both how many refreshes succeeded and
        // what each one brought.
        api.setOnRefreshed([this](const QJsonObject &answer) { refreshed << answer; });
    }

    // Counts the refresh requests that reached the service, including those it refused or dropped,
    // unlike the refreshed list, which holds the answers the client accepted.
    int refreshesSent() const { return int(service.requestsTo("POST", refreshPath).size()); }
    // Every answer the client has taken in so far, with all the handling it started.
    bool receivedAnswers(int count)
    {
        // Runs the event loop until the count is reached or the default wait of five seconds runs
        // out. The count covers all requests of this Desk, refreshes included, and counts from its
        // construction, so a test must add up what it sent before.
        return QTest::qWaitFor([&] { return finished.count() >= count; });
    }
    // Puts the session straight into the keychain and the store, with no sign-in request, so the
    // service's log starts empty. The save must be complete on return, because the next call reads
    // the tokens at once. A failed check here marks the test as failed but returns only from this
    // helper.
    void signIn(const QString &access, const QString &refresh)
    {
        keychain.values.insert(refreshKey, refresh);
        auto saved = api.store().save(access, refresh);
        QVERIFY(saved.isReady());
    }
    // Still waiting a tenth of a second before the limit, failed as "network" at it.
    bool failsAsNetworkAt(QCoro::Task<QJsonValue> &answer, std::chrono::milliseconds limit)
    {
        // The two steps bracket the limit: for 25 s the clock first moves 24.9 s, when the call
        // must still be pending, and then the last 0.1 s, when it must fail. One jump to the limit
        // could not tell a timer that fires too early from a right one.
        clock.advance(limit - 100ms);
        QTest::qWait(50); // room for a wrongly early failure to show
        if (answer.isReady())
            return false;
        clock.advance(100ms);
        // The timer firing is only the start: the abort and the failure still travel through the
        // event loop, so the outcome is read after the task has finished.
        if (!finishes(answer))
            return false;
        // Failing at the right moment is not enough; the failure must also be the network kind and
        // not, for instance, an error status.
        const auto failure = apiFailureOf(answer);
        return failure && failure->isNetwork();
    }
    // Each refresh answers new tokens numbered in turn.
    void rotateTokensOnRefresh()
    {
        // The counter goes up before the answer is built, so the first refresh gives new1 with
        // refresh1 and the second new2 with refresh2. The token in a later request therefore tells
        // which refresh it came from. The handler keeps a pointer to this Desk.
        service.on("POST", refreshPath, [this](const FakeRequest &) {
            ++rotations;
            return FakeAnswer::json(sessionAnswer(QStringLiteral("new%1").arg(rotations),
                                                  QStringLiteral("refresh%1").arg(rotations)));
        });
    }

    // Declared first, so the fake time is in place before the service and the client are built and
    // outlasts them both.
    FakeClock clock;
    FakeService service;
    FakeSecureStorage keychain;
    WatchedNetwork network;
    // Must follow the network, since it connects to it on construction; receivedAnswers reads its
    // count.
    QSignalSpy finished{&network, &QNetworkAccessManager::finished};
    // Raised by the callback the client calls when it gives a session up. The tests compare the
    // exact number, so telling the caller twice about one loss would show.
    int sessionsLost = 0;
    int rotations = 0;
    QList<QJsonObject> refreshed;
    // Declared last because members are built in declaration order: its initializer uses the
    // service's URL, the keychain and the network. It is also destroyed first, while everything it
    // points to still exists.
    ApiClient api;
};

// One of the client's verbs by name ("post" without a body, "post json" with one), under the
// given key when there is one.
QCoro::Task<QJsonValue> sendVerb(ApiClient &api, const QString &verb, const QString &path, const QByteArray &body,
                                 const QByteArray &contentType, std::optional<WriteKey> key = std::nullopt)
{
    // Bodies that are not a JSON object, such as the image bytes or none at all, give an empty
    // object here. That does no harm, because the verbs using those bodies send the raw bytes or
    // nothing.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QString type = QString::fromLatin1(contentType);
    if (verb == QLatin1String("get"))
        return api.get(path);
    // "post" passes no body at all, which differs from an empty object: the request is then
    // expected to carry neither content nor a content type.
    if (verb == QLatin1String("post"))
        return api.post(path, std::nullopt, key);
    if (verb == QLatin1String("post json"))
        return api.post(path, object, key);
    if (verb == QLatin1String("put"))
        return api.put(path, object, key);
    if (verb == QLatin1String("patch"))
        return api.patch(path, object, key);
    if (verb == QLatin1String("remove"))
        return api.remove(path, key);
    if (verb == QLatin1String("postBytes"))
        return api.postBytes(path, body, type, {}, key);
    // Any name not matched above ends here, so a new verb needs its own branch or it would
    // silently test putBytes.
    return api.putBytes(path, body, type, key);
}

// Shared by three tests, so a row added here is checked for its method and body, for its
// idempotency key and for its behaviour when the connection drops. The column names must match
// those fetched in fetchedVerb, which looks them up by name.
void addWriteVerbs()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    const QByteArray json = R"({"rooms":2})";
    const QByteArray jpeg = "\xff\xd8\xff\x00photo";
    // The rows without a body expect an empty content type as well.
    QTest::newRow("post without body") << "post" << QByteArray("POST") << QByteArray() << QByteArray();
    QTest::newRow("post with body") << "post json" << QByteArray("POST") << json << QByteArray("application/json");
    QTest::newRow("put") << "put" << QByteArray("PUT") << json << QByteArray("application/json");
    QTest::newRow("patch") << "patch" << QByteArray("PATCH") << json << QByteArray("application/json");
    QTest::newRow("delete") << "remove" << QByteArray("DELETE") << QByteArray() << QByteArray();
    QTest::newRow("post bytes") << "postBytes" << QByteArray("POST") << jpeg << QByteArray("image/jpeg");
    // The type differs from the one in the row above for the same bytes, which shows that the
    // client sends the type it was given and does not work one out from the content or use a fixed
    // one.
    QTest::newRow("put bytes") << "putBytes" << QByteArray("PUT") << jpeg << QByteArray("application/pdf");
}

// Holds a row so that a test can unpack it in one line with structured bindings; the order of the
// fields is the order of the names there.
struct VerbRow {
    QString verb;
    QByteArray method;
    QByteArray body;
    QByteArray contentType;
};

// The row of addWriteVerbs that runs now.
VerbRow fetchedVerb()
{
    // Fetching works outside the test function too, because it reads the row the test framework is
    // running at the moment.
    QFETCH(QString, verb);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    return {verb, method, body, contentType};
}

// Answers 401 unless the request carries a token refreshed by the fake.
FakeAnswer refusingOldTokens(const FakeRequest &request)
{
    // The prefix matches any token from rotateTokensOnRefresh, whatever its number. A request
    // without the header is refused as well, since its value is empty. Tests must therefore name
    // their outdated tokens without "new" at the start.
    if (!request.header("authorization").startsWith("Bearer new"))
        return FakeAnswer::problem(401, QStringLiteral("Unauthorized"), QString(), QStringLiteral("expired"));
    // Sending the path back gives a success with content, so a call that was cured ends with a
    // value.
    return FakeAnswer::json(QJsonObject{{QStringLiteral("path"), request.path}});
}

} // namespace

// The test framework runs each private slot as a test, apart from those ending in _data, which
// fill the rows for the slot of the same name. A data-driven test runs once per row and builds its
// Desk inside, so tokens, counters and registered answers do not carry over from one row to the
// next.
class ApiClientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestsCarryThePlatformHeadersAndNoBearerBeforeSignIn()
    {
        Desk desk;
        desk.service.on("GET", QStringLiteral("/api/v1/me"), FakeAnswer::json(QJsonObject{}));
        auto answer = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(answer));
        // The log's last entry is the request just made; a copy is taken, so the checks read a
        // fixed record.
        const FakeRequest sent = desk.service.log().constLast();
        QCOMPARE(sent.header("x-platform"), "windows");
        QCOMPARE(sent.header("x-device"), "Windows PC");
        // The header must be missing altogether and not merely empty, which is why this asks for
        // its presence and not for its value.
        QVERIFY(!sent.hasHeader("authorization"));
    }

    void requestsCarryTheSavedAccessToken()
    {
        Desk desk;
        desk.signIn(QStringLiteral("access1"), QStringLiteral("refresh1"));
        desk.service.on("GET", QStringLiteral("/api/v1/me"), FakeAnswer::json(QJsonObject{}));
        auto answer = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(answer));
        QCOMPARE(desk.service.log().constLast().header("authorization"), bearer(QStringLiteral("access1")));
    }

    // The same rows serve here without a key, so sendVerb leaves the client to make its own.
    void verbsSendTheirMethodAndBody_data() { addWriteVerbs(); }

    void verbsSendTheirMethodAndBody()
    {
        const auto [verb, method, body, contentType] = fetchedVerb();
        Desk desk;
        const QString path = QStringLiteral("/api/v1/things");
        desk.service.on(method, path, FakeAnswer::json(QJsonObject{{QStringLiteral("ok"), true}}));
        auto answer = sendVerb(desk.api, verb, path, body, contentType);
        QVERIFY(finishes(answer));
        // The decoded answer is checked as well as the request, since each verb has to return the
        // service's JSON and not only send correctly.
        QCOMPARE(valueOf(answer), QJsonValue(QJsonObject{{QStringLiteral("ok"), true}}));
        const FakeRequest sent = desk.service.log().constLast();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.body, body);
        QCOMPARE(sent.header("content-type"), contentType);
        if (!body.isEmpty())
            QCOMPARE(sent.header("content-length"), QByteArray::number(body.size()));
    }

    void queryValuesArePercentEncoded()
    {
        Desk desk;
        desk.service.on("GET", QStringLiteral("/api/v1/hotels/:id/activity"), FakeAnswer::json(QJsonArray{}));
        // Contains the characters that would break a query if sent raw: & and = would start
        // another parameter, # would end the query, and + is read as a space by some decoders. The
        // last letter checks the encoding of text outside ASCII.
        const QString awkward = QStringLiteral("a+b&c=d /?#é");
        auto answer = desk.api.get(ApiPath::hotel(QStringLiteral("h1")) / QStringLiteral("activity"),
                                   {{QStringLiteral("userId"), awkward}, {QStringLiteral("limit"), 50}});
        QVERIFY(finishes(answer));
        const FakeRequest sent = desk.service.log().constLast();
        // The comparison is made after decoding on the service's side, so it shows that the value
        // survives the round trip, whichever valid encoding was used. The number 50 arrives as
        // text.
        QCOMPARE(sent.queryValue(QStringLiteral("userId")), awkward);
        QCOMPARE(sent.queryValue(QStringLiteral("limit")), QStringLiteral("50"));
        // Had the & in the value gone out raw, the query would have split into more than two
        // parameters.
        QCOMPARE(sent.query.queryItems().size(), 2);
    }

    void answersAreDecoded_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QJsonValue>("expected");
        // The charset parameter after the type must not keep the body from being read as JSON.
        QTest::newRow("object") << QByteArray("application/json; charset=utf-8") << QByteArray(R"({"a":1})")
                                << QJsonValue(QJsonObject{{QStringLiteral("a"), 1}});
        QTest::newRow("array") << QByteArray("application/json") << QByteArray("[1,2]") << QJsonValue(QJsonArray{1, 2});
        // A bare number or string is valid JSON too, so the client may not assume that the
        // outermost value is an object or an array. QJsonDocument itself holds only those two.
        QTest::newRow("number") << QByteArray("application/json") << QByteArray("42") << QJsonValue(42);
        QTest::newRow("json text") << QByteArray("application/json") << QByteArray(R"("hi")")
                                   << QJsonValue(QStringLiteral("hi"));
        QTest::newRow("plain text") << QByteArray("text/plain") << QByteArray("hello")
                                    << QJsonValue(QStringLiteral("hello"));
        // JSON that cannot be parsed does not fail the call: the caller gets the raw text as a
        // string, the same as for plain text.
        QTest::newRow("broken json") << QByteArray("application/json") << QByteArray("{nope")
                                     << QJsonValue(QStringLiteral("{nope"));
        // An empty body with a success status becomes JSON null, which differs from an empty
        // string and from a failure.
        QTest::newRow("empty") << QByteArray() << QByteArray() << QJsonValue(QJsonValue::Null);
    }

    void answersAreDecoded()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QJsonValue, expected);
        Desk desk;
        desk.service.on("GET", QStringLiteral("/api/v1/x"), FakeAnswer::bytes(body, contentType));
        auto answer = desk.api.get(QStringLiteral("/api/v1/x"));
        QVERIFY(finishes(answer));
        QCOMPARE(valueOf(answer), expected);
    }

    // The message comes from "detail", then from "title", and is "error" when neither serves. The
    // body is kept when it is a JSON object; for text, an array or nothing it is an empty object.
    void errorAnswersBecomeApiException_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("code"); // invalid: none
        QTest::addColumn<bool>("bodyKept");
        const QByteArray json = "application/problem+json";
        // With both present, "detail" wins over "title", and the code is passed on beside the
        // message.
        QTest::newRow("detail, title and code")
            << 409 << json << QByteArray(R"({"title":"Conflict","detail":"Room taken","code":"room_taken"})")
            << "Room taken" << QVariant(QStringLiteral("room_taken")) << true;
        QTest::newRow("only title") << 400 << json << QByteArray(R"({"title":"Bad"})") << "Bad" << QVariant() << true;
        QTest::newRow("plain text") << 502 << QByteArray("text/plain") << QByteArray("Bad gateway") << "error"
                                    << QVariant() << false;
        QTest::newRow("empty body") << 500 << QByteArray() << QByteArray() << "error" << QVariant() << false;
        // An empty detail is still a detail: the fallback to the title depends on the value being
        // missing or null, not on its being empty. The next row shows the null case.
        QTest::newRow("empty detail stays empty")
            << 400 << json << QByteArray(R"({"title":"Bad","detail":""})") << "" << QVariant() << true;
        QTest::newRow("null detail gives title")
            << 400 << json << QByteArray(R"({"title":"Bad","detail":null})") << "Bad" << QVariant() << true;
        // Values that are not strings are turned into text, so 42 becomes the message "42" and 7
        // the code "7", and neither is dropped.
        QTest::newRow("numeric detail and code")
            << 422 << json << QByteArray(R"({"detail":42,"code":7})") << "42" << QVariant(QStringLiteral("7")) << true;
        QTest::newRow("neither") << 418 << json << QByteArray(R"({"other":1})") << "error" << QVariant() << true;
        QTest::newRow("array body") << 400 << json << QByteArray("[1]") << "error" << QVariant() << false;
    }

    void errorAnswersBecomeApiException()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(QVariant, code);
        QFETCH(bool, bodyKept);
        Desk desk;
        desk.service.on("GET", QStringLiteral("/api/v1/x"), FakeAnswer::bytes(body, contentType, status));
        auto answer = desk.api.get(QStringLiteral("/api/v1/x"));
        QVERIFY(finishes(answer));
        const auto failure = apiFailureOf(answer);
        QVERIFY(failure);
        QCOMPARE(failure->message(), message);
        // The text from what() must be the same message in UTF-8, for handlers that know only the
        // standard exception type.
        QCOMPARE(QString::fromUtf8(failure->what()), message);
        QCOMPARE(failure->status(), status);
        QVERIFY(!failure->isNetwork());
        // First compares whether there is a code at all, so that the optional is read below only
        // when it holds one.
        QCOMPARE(failure->code().has_value(), code.isValid());
        if (code.isValid())
            QCOMPARE(*failure->code(), code.toString());
        QCOMPARE(failure->body(), bodyKept ? QJsonDocument::fromJson(body).object() : QJsonObject());
    }

    void everyWriteCarriesAFreshKeyUnlessItRepeatsAnAction_data() { addWriteVerbs(); }

    void everyWriteCarriesAFreshKeyUnlessItRepeatsAnAction()
    {
        const auto [verb, method, body, contentType] = fetchedVerb();
        Desk desk;
        const QString path = QStringLiteral("/api/v1/things");
        desk.service.on(method, path, FakeAnswer::json(QJsonObject{}));
        // Made once and outside the loop: it stands for one user action whose write may be sent
        // again under the same key.
        const WriteKey action = WriteKey::fresh();
        // Three sends of the same write: two without a key, for which the client must make a new
        // one each time, and one under the action's key. Two keyless sends are needed because a
        // single one could not show that the keys differ.
        for (const std::optional<WriteKey> &key : {std::optional<WriteKey>(), std::optional<WriteKey>(), std::optional(action)}) {
            auto answer = sendVerb(desk.api, verb, path, body, contentType, key);
            QVERIFY(finishes(answer));
        }
        const auto sent = desk.service.requestsTo(method, path);
        QCOMPARE(sent.size(), 3);
        QVERIFY(!sent[0].header("idempotency-key").isEmpty());
        QVERIFY(sent[0].header("idempotency-key") != sent[1].header("idempotency-key"));
        // A key given by the caller must go out unchanged, since only an equal key lets a service
        // recognise the repeated write.
        QCOMPARE(sent[2].header("idempotency-key"), action.text());
    }

    // A read changes nothing on the service, so it needs no key to be repeated.
    void readsCarryNoKey()
    {
        Desk desk;
        desk.service.on("GET", QStringLiteral("/api/v1/me"), FakeAnswer::json(QJsonObject{}));
        auto answer = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(answer));
        QVERIFY(!desk.service.log().constLast().hasHeader("idempotency-key"));
    }

    void curedUnauthorizedWriteIsRetriedUnderItsOwnKey()
    {
        Desk desk;
        // The token "old" makes the handler answer 401, and the refresh token lets the client cure
        // that by itself.
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        desk.rotateTokensOnRefresh();
        desk.service.on("POST", QStringLiteral("/api/v1/things"), refusingOldTokens);
        auto answer = desk.api.post(QStringLiteral("/api/v1/things"), QJsonObject{});
        QVERIFY(finishes(answer));
        QVERIFY(!failureOf(answer));
        const auto sent = desk.service.requestsTo("POST", QStringLiteral("/api/v1/things"));
        QCOMPARE(sent.size(), 2);
        // The first try was refused and the second went through, yet both belong to one write.
        // With a new key on the retry, a service that had stored the first one could not tell that
        // the second repeats it.
        QCOMPARE(sent[1].header("idempotency-key"), sent[0].header("idempotency-key"));
    }

    // The write goes on the connection a read kept alive; the service reads it, does the work
    // and closes that connection unanswered, where Qt would send the write again by itself.
    void writeWhoseConnectionDroppedIsSentOnceAndLeftUnconfirmed_data() { addWriteVerbs(); }

    void writeWhoseConnectionDroppedIsSentOnceAndLeftUnconfirmed()
    {
        const auto [verb, method, body, contentType] = fetchedVerb();
        Desk desk;
        const QString path = QStringLiteral("/api/v1/things");
        // The read comes first to leave an open connection behind; on a brand new connection the
        // drop would not be the case in which Qt sends again.
        desk.service.on("GET", QStringLiteral("/api/v1/me"), FakeAnswer::json(QJsonObject{}));
        desk.service.on(method, path, FakeAnswer::json(QJsonObject{{QStringLiteral("stored"), true}}).lost());
        auto read = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(read));
        auto answer = sendVerb(desk.api, verb, path, body, contentType);
        QVERIFY(finishes(answer));
        // Qt sends again before it gives up, so once the reply has ended nothing more can go.
        QVERIFY(desk.receivedAnswers(2));
        QCOMPARE(desk.service.requestsTo(method, path).size(), 1);
        const auto failure = apiFailureOf(answer);
        QVERIFY(failure);
        QVERIFY(failure->isNetwork());
        // The service did store the write here, but the client cannot know it. The caller must
        // learn that the outcome is open, so that it can repeat the write under the same key and
        // not treat it as refused.
        QVERIFY(failure->isUnconfirmedWrite());
    }

    // The stand-in above is the case where Qt sends again: it does so with a read.
    void readWhoseKeptAliveConnectionDroppedIsSentAgainByQt()
    {
        Desk desk;
        desk.service.on("GET", QStringLiteral("/api/v1/me"), FakeAnswer::json(QJsonObject{}));
        desk.service.on("GET", QStringLiteral("/api/v1/things"), FakeAnswer::drop());
        auto read = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(read));
        auto answer = desk.api.get(QStringLiteral("/api/v1/things"));
        QVERIFY(finishes(answer));
        // More than one request for a single call shows that the repeat really happens in this
        // setup, so the count of one in the write test means something. The exact number is left
        // to Qt.
        QVERIFY(desk.service.requestsTo("GET", QStringLiteral("/api/v1/things")).size() > 1);
    }

    // A 5xx answer may come after the work was done, so the write's outcome is open; a 4xx answer
    // is a clear refusal, so nothing was stored. A plain-text 503 shows that the status decides
    // and not the form of the body.
    void failuresOfWritesAreUnconfirmedOnlyWhenTheyMayHaveBeenStored_data()
    {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("unconfirmed");
        QTest::newRow("500") << FakeAnswer::problem(500, QStringLiteral("Oops"), {}, {}) << true;
        QTest::newRow("503") << FakeAnswer::bytes("down", "text/plain", 503) << true;
        QTest::newRow("409") << FakeAnswer::problem(409, QStringLiteral("Taken"), {}, {}) << false;
        QTest::newRow("400") << FakeAnswer::problem(400, QStringLiteral("Bad"), {}, {}) << false;
    }

    void failuresOfWritesAreUnconfirmedOnlyWhenTheyMayHaveBeenStored()
    {
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, unconfirmed);
        Desk desk;
        desk.service.on("POST", QStringLiteral("/api/v1/things"), answer);
        // The same answer is registered for a read, which must not be marked unconfirmed under any
        // status, since it stores nothing.
        desk.service.on("GET", QStringLiteral("/api/v1/things"), answer);
        auto write = desk.api.post(QStringLiteral("/api/v1/things"), QJsonObject{});
        auto read = desk.api.get(QStringLiteral("/api/v1/things"));
        QVERIFY(finishes(write));
        QVERIFY(finishes(read));
        QCOMPARE(apiFailureOf(write)->isUnconfirmedWrite(), unconfirmed);
        QVERIFY(!apiFailureOf(read)->isUnconfirmedWrite());
    }

    void droppedConnectionIsANetworkFailure()
    {
        Desk desk;
        desk.service.on("GET", QStringLiteral("/api/v1/x"), FakeAnswer::drop());
        auto answer = desk.api.get(QStringLiteral("/api/v1/x"));
        QVERIFY(finishes(answer));
        const auto failure = apiFailureOf(answer);
        QVERIFY(failure);
        QVERIFY(failure->isNetwork());
        QCOMPARE(failure->message(), QStringLiteral("network"));
        // No answer arrived, so there is no status at all, which is different from a status of
        // zero. Callers tell the two kinds of failure apart by isNetwork, not by the number.
        QCOMPARE(failure->status(), std::nullopt);
        QCOMPARE(failure->body(), QJsonObject());
    }

    // A file that is missing and a file that is empty both come back as no bytes with the call
    // still succeeding; neither throws. Other refusals do, as the next test shows.
    void getBytes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QVariant>("bytes"); // invalid: none
        QTest::newRow("bytes") << 200 << QByteArray("%PDF-1.4") << QVariant(QByteArray("%PDF-1.4"));
        QTest::newRow("empty") << 200 << QByteArray() << QVariant();
        QTest::newRow("not found") << 404 << QByteArray("{}") << QVariant();
    }

    void getBytes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QVariant, bytes);
        Desk desk;
        desk.service.on("GET", QStringLiteral("/api/v1/doc"), FakeAnswer::bytes(body, "application/pdf", status));
        auto answer = desk.api.getBytes(QStringLiteral("/api/v1/doc"));
        QVERIFY(finishes(answer));
        const auto value = valueOf(answer);
        // The outer optional must be set in all three rows, the 404 included: the call ends well
        // and only the bytes may be absent.
        QVERIFY(value);
        QCOMPARE(value->has_value(), bytes.isValid());
        if (bytes.isValid())
            QCOMPARE(**value, bytes.toByteArray());
    }

    void getBytesRefusedThrows()
    {
        Desk desk;
        // The route asks for a permission this Desk does not have, so the service answers 403 in
        // place of the registered bytes.
        desk.service.on("GET", QStringLiteral("/api/v1/doc"), FakeAnswer::bytes("{}", "image/jpeg")).needs("docs.view");
        auto answer = desk.api.getBytes(QStringLiteral("/api/v1/doc"));
        QVERIFY(finishes(answer));
        const auto failure = apiFailureOf(answer);
        QVERIFY(failure);
        QCOMPARE(failure->status(), 403);
    }

    // On the authentication paths a 401 is the answer to that very request. Refreshing because of
    // it would bring new tokens in the middle of signing out, so the client passes it on and keeps
    // the session.
    void unauthorizedOnSignInPathsPassesWithoutRefresh()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        // Refreshing is made possible on purpose, so the count of zero below shows that the client
        // chose not to do it.
        desk.rotateTokensOnRefresh();
        desk.service.on("POST", QStringLiteral("/api/v1/auth/logout"), refusingOldTokens);
        auto answer = desk.api.post(QStringLiteral("/api/v1/auth/logout"));
        QVERIFY(finishes(answer));
        QCOMPARE(apiFailureOf(answer)->status(), 401);
        QCOMPARE(desk.refreshesSent(), 0);
        QCOMPARE(desk.sessionsLost, 0);
    }

    void curedUnauthorizedIsRetriedWithTheNewTokenAndItsFailureReachesTheCaller()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        desk.rotateTokensOnRefresh();
        // Gives a different error for the new token, so that the failure can be traced: 401
        // belongs to the first try and 400 to the retry. The caller must see the second one.
        desk.service.on("GET", QStringLiteral("/api/v1/me"), [](const FakeRequest &request) {
            if (request.header("authorization") == bearer(QStringLiteral("new1")))
                return FakeAnswer::problem(400, QStringLiteral("Bad"), QStringLiteral("No such user"), QString());
            return FakeAnswer::problem(401, QStringLiteral("Unauthorized"), QString(), QString());
        });
        auto answer = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(answer));

        const auto failure = apiFailureOf(answer);
        QCOMPARE(failure->status(), 400);
        QCOMPARE(failure->message(), QStringLiteral("No such user"));
        const auto tries = desk.service.requestsTo("GET", QStringLiteral("/api/v1/me"));
        // Exactly two tries: the first with "old", then one retry after the refresh. A failing
        // retry does not start another round.
        QCOMPARE(tries.size(), 2);
        QCOMPARE(tries[1].header("authorization"), bearer(QStringLiteral("new1")));
        const auto refreshes = desk.service.requestsTo("POST", refreshPath);
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(refreshes[0].json(), QJsonObject({{QStringLiteral("refreshToken"), QStringLiteral("refresh0")}}));
        // The outdated access token must not go along with the refresh; the refresh token in the
        // body is the only credential sent.
        QVERIFY(!refreshes[0].hasHeader("authorization"));
        // The new refresh token has replaced the old one in the keychain, so the next start of the
        // program signs in with the current one.
        QCOMPARE(desk.keychain.values.value(refreshKey), QStringLiteral("refresh1"));
        QCOMPARE(desk.refreshed, QList<QJsonObject>{sessionAnswer(QStringLiteral("new1"), QStringLiteral("refresh1"))});
        QCOMPARE(desk.sessionsLost, 0);
    }

    void unauthorizedWithoutRefreshTokenLosesTheSession()
    {
        Desk desk;
        // A working refresh is on offer, so the zero below means that the client had nothing to
        // send and not that the service was missing.
        desk.rotateTokensOnRefresh();
        desk.service.on("GET", QStringLiteral("/api/v1/me"), refusingOldTokens);
        auto answer = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(answer));
        QCOMPARE(apiFailureOf(answer)->status(), 401);
        // Nothing can cure this 401, so the session is reported lost once and the caller still
        // receives the original 401.
        QCOMPARE(desk.sessionsLost, 1);
        QCOMPARE(desk.refreshesSent(), 0);
    }

    void unauthorizedWithUnreachableRefreshLosesTheSession()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        desk.service.on("POST", refreshPath, FakeAnswer::drop());
        desk.service.on("GET", QStringLiteral("/api/v1/me"), refusingOldTokens);
        auto answer = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(answer));
        // The caller sees the 401 of its own request, not the network failure of the refresh
        // behind it.
        QCOMPARE(apiFailureOf(answer)->status(), 401);
        QCOMPARE(desk.sessionsLost, 1);
        // Unreachable is not refused: the tokens stay for the next try.
        QCOMPARE(desk.api.store().accessToken(), QStringLiteral("old"));
        QCOMPARE(desk.keychain.values.value(refreshKey), QStringLiteral("refresh0"));
    }

    // Two calls need a new token at the same time and must share one refresh. A second one would
    // send a refresh token that the first may already have used up.
    void unauthorizedJoinsTheRefreshStartedForAFreshToken()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        // The delay runs on the fake clock, so the refresh stays open until the test moves the
        // time and both calls can be caught waiting.
        desk.service.on("POST", refreshPath,
                        FakeAnswer::json(sessionAnswer(QStringLiteral("new1"), QStringLiteral("refresh1"))).after(1s));
        desk.service.on("GET", QStringLiteral("/api/v1/board"), refusingOldTokens);

        // The text "old" is no readable token and has no expiry, so this call starts a refresh at
        // once. Only then is the board requested, still with the outdated token.
        auto fresh = desk.api.freshAccessToken();
        auto board = desk.api.get(QStringLiteral("/api/v1/board"));
        QTRY_COMPARE(desk.refreshesSent(), 1);
        QVERIFY(desk.receivedAnswers(1)); // the board's 401, now waiting on the refresh
        QVERIFY(!fresh.isReady() && !board.isReady());
        desk.clock.advance(1s);
        QVERIFY(finishes(fresh) && finishes(board));

        QCOMPARE(valueOf(fresh), std::optional<QString>(QStringLiteral("new1")));
        QVERIFY(valueOf(board));
        // Still one refresh after both calls have ended, so the 401 joined the one under way and
        // did not queue another behind it.
        QCOMPARE(desk.refreshesSent(), 1);
    }

    void unauthorizedRequestsFailingTogetherAreEachAnswered()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        desk.rotateTokensOnRefresh();
        // One route covers all three paths, and each is refused until it carries a refreshed
        // token.
        desk.service.on("GET", QStringLiteral("/api/v1/:what"), refusingOldTokens);
        std::vector<QCoro::Task<QJsonValue>> calls;
        // The tasks begin to run when they are called, so all three requests are under way before
        // the first is awaited.
        for (const auto *what : {"board", "bills", "rooms"})
            calls.push_back(desk.api.get(QStringLiteral("/api/v1/") + QLatin1String(what)));
        for (auto &call : calls)
            QVERIFY(finishes(call));
        for (auto &call : calls)
            QVERIFY(valueOf(call));
        QCOMPARE(desk.sessionsLost, 0);
        // Only a lower bound is checked, because how the three refusals overlap with a refresh
        // depends on the order in which they arrive. What must hold is that each call gets its
        // value and the session survives.
        QVERIFY(desk.refreshesSent() >= 1);
    }

    void freshAccessTokenRefreshesWithinSixtySeconds_data()
    {
        QTest::addColumn<QVariant>("expiresIn"); // seconds from now; invalid: no token
        QTest::addColumn<bool>("refreshes");
        // The limit is inclusive: with 61 seconds left the token is used as it is, with 60 it is
        // refreshed. This needs the fake clock, as a second of real time would move the first row
        // over the edge.
        QTest::newRow("61 s ahead") << QVariant(61) << false;
        QTest::newRow("60 s ahead") << QVariant(60) << true;
        QTest::newRow("expired") << QVariant(-5) << true;
        QTest::newRow("no token") << QVariant() << true;
    }

    void freshAccessTokenRefreshesWithinSixtySeconds()
    {
        QFETCH(QVariant, expiresIn);
        QFETCH(bool, refreshes);
        Desk desk;
        // The refresh token is set on its own so that the row without an access token can still
        // refresh.
        desk.keychain.values.insert(refreshKey, QStringLiteral("refresh0"));
        // An invalid variant counts as 0 here, but the token built from it is then neither saved
        // nor expected.
        const QString current = tokenExpiringAt(desk.clock.nowSeconds() + expiresIn.toInt());
        if (expiresIn.isValid())
            desk.signIn(current, QStringLiteral("refresh0"));
        desk.rotateTokensOnRefresh();

        auto fresh = desk.api.freshAccessToken();
        QVERIFY(finishes(fresh));
        // Either the refreshed token or the very token that was saved; in the second case no
        // request may go out at all.
        QCOMPARE(valueOf(fresh), std::optional<QString>(refreshes ? QStringLiteral("new1") : current));
        QCOMPARE(desk.refreshesSent(), refreshes ? 1 : 0);
    }

    void tokenExpiry_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QVariant>("expiry"); // invalid: none
        QTest::newRow("whole") << tokenExpiringAt(1800000000) << QVariant(qint64(1800000000));
        // The decoder has to accept missing padding. The payloads of the rows from "whole" on are
        // 18, 10 and 11 bytes long, which give 24, 14 and 15 base64 characters, so between them
        // they cover each remainder a length can leave.
        QTest::newRow("one pad") << tokenWithPayload(R"({"exp":17})") << QVariant(qint64(17));
        QTest::newRow("two pads") << tokenWithPayload(R"({"exp":170})") << QVariant(qint64(170));
        // The fraction is cut off and not rounded: 99.9 gives 99, so a token is never taken to
        // last longer than it does.
        QTest::newRow("fraction dropped") << tokenWithPayload(R"({"exp":99.9})") << QVariant(qint64(99));
        // A token has exactly three parts; with two or four there is no expiry, even though the
        // second part would give a usable one.
        QTest::newRow("two parts") << base64Url("{}") + QLatin1Char('.') + base64Url(R"({"exp":5})") << QVariant();
        QTest::newRow("four parts") << tokenExpiringAt(5) + QStringLiteral(".x") << QVariant();
        QTest::newRow("not base64url") << QStringLiteral("a.!!!*.c") << QVariant();
        QTest::newRow("not json") << tokenWithPayload("exp=5") << QVariant();
        QTest::newRow("exp as text") << tokenWithPayload(R"({"exp":"5"})") << QVariant();
        QTest::newRow("no exp") << tokenWithPayload(R"({"sub":"u1"})") << QVariant();
        // The number is valid JSON but far outside the range of a 64-bit integer, where converting
        // it would be undefined, so it counts as having no expiry.
        QTest::newRow("absurd exp") << tokenWithPayload(R"({"exp":1e300})") << QVariant();
    }

    void tokenExpiry()
    {
        QFETCH(QString, token);
        QFETCH(QVariant, expiry);
        const auto read = ApiClient::tokenExpiry(token);
        QCOMPARE(read.has_value(), expiry.isValid());
        if (expiry.isValid())
            QCOMPARE(*read, expiry.toLongLong());
    }

    // No token is an ordinary state before sign-in, so the function takes an empty optional and
    // answers with one.
    void noTokenHasNoExpiry() { QCOMPARE(ApiClient::tokenExpiry(std::nullopt), std::nullopt); }

    void refusedRefreshSignedOutElsewhereKeepsItsBodyAndClearsBothTokens()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        // The code is what sets this refusal apart. The extra "device" entry checks that the whole
        // body is kept for the caller and not just the fields the client reads itself.
        const QJsonObject refusal{{QStringLiteral("title"), QStringLiteral("Signed out")},
                                  {QStringLiteral("code"), QStringLiteral("signed_out_elsewhere")},
                                  {QStringLiteral("device"), QStringLiteral("Phone")}};
        desk.service.on("POST", refreshPath, FakeAnswer::json(refusal, 401));

        auto session = desk.api.refreshSession();
        QVERIFY(finishes(session));
        // A refused refresh is no exception: the task ends well and gives no session. Compare the
        // unreachable refresh below, which does fail.
        QVERIFY(givesNone(session));
        QCOMPARE(desk.api.signedOutElsewhere(), refusal);
        QCOMPARE(desk.api.store().accessToken(), std::nullopt);
        QVERIFY(!desk.keychain.values.contains(refreshKey));

        // The notice stays until it is cleared, so whoever shows it must call this or it would
        // show again.
        desk.api.clearSignedOutElsewhere();
        QCOMPARE(desk.api.signedOutElsewhere(), std::nullopt);
    }

    void refusedRefreshOtherwiseClearsTokensOnly()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        desk.service.on("POST", refreshPath,
                        FakeAnswer::problem(401, QStringLiteral("Expired"), QString(), QStringLiteral("expired")));
        auto session = desk.api.refreshSession();
        QVERIFY(finishes(session));
        QVERIFY(givesNone(session));
        // The tokens are dropped just the same, but without the special code there is no notice to
        // show.
        QCOMPARE(desk.api.signedOutElsewhere(), std::nullopt);
        QCOMPARE(desk.api.store().accessToken(), std::nullopt);
        QVERIFY(!desk.keychain.values.contains(refreshKey));
    }

    // An answer with only one of the two tokens must not be saved in part: a new access token
    // beside the old refresh token would be a pair the service never issued. The client fails and
    // keeps the old pair, and the refreshed callback is not called.
    void refreshAnsweredWithoutBothTokensFailsAndSavesNothing()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        desk.service.on("POST", refreshPath,
                        FakeAnswer::json(QJsonObject{{QStringLiteral("accessToken"), QStringLiteral("new1")}}));
        auto session = desk.api.refreshSession();
        QVERIFY(finishes(session));
        QVERIFY(apiFailureOf(session));
        QCOMPARE(desk.api.store().accessToken(), QStringLiteral("old"));
        QCOMPARE(desk.keychain.values.value(refreshKey), QStringLiteral("refresh0"));
        QVERIFY(desk.refreshed.isEmpty());
    }

    void unreachableRefreshFailsAsNetworkAndKeepsTheTokens()
    {
        Desk desk;
        desk.signIn(QStringLiteral("old"), QStringLiteral("refresh0"));
        desk.service.on("POST", refreshPath, FakeAnswer::drop());
        auto session = desk.api.refreshSession();
        QVERIFY(finishes(session));
        // Without an answer nothing says that the refresh token is bad, so both tokens stay for a
        // later try. Only a refusal by the service clears them.
        QVERIFY(apiFailureOf(session)->isNetwork());
        QCOMPARE(desk.api.store().accessToken(), QStringLiteral("old"));
        QCOMPARE(desk.keychain.values.value(refreshKey), QStringLiteral("refresh0"));
    }

    void brokenKeychainIsIgnoredAndTheRefreshTokenHeldForThisSession()
    {
        FakeSecureStorage keychain;
        // Set before the store is built, so the store never sees a working keychain.
        keychain.broken = true;
        TokenStore store(&keychain);
        // The save completes although the keychain refuses, so signing in does not depend on it.
        QVERIFY(store.save(QStringLiteral("a"), QStringLiteral("r")).isReady());
        QCOMPARE(store.accessToken(), QStringLiteral("a"));
        // The token now comes from the store's own memory. clear has to empty that copy as well,
        // or signing out would leave a usable refresh token behind.
        auto held = store.readRefresh();
        QCOMPARE(valueOf(held), std::optional<QString>(QStringLiteral("r")));
        QVERIFY(store.clear().isReady());
        QCOMPARE(store.accessToken(), std::nullopt);
        auto cleared = store.readRefresh();
        QVERIFY(givesNone(cleared));
        // A new start has only the keychain, which holds nothing.
        QVERIFY(store.save(QStringLiteral("b"), QStringLiteral("s")).isReady());
        TokenStore restarted(&keychain);
        auto afterRestart = restarted.readRefresh();
        QVERIFY(givesNone(afterRestart));
    }

    void aKeychainThatRefusedIsNotAskedAgainThatRun()
    {
        FakeSecureStorage keychain;
        keychain.broken = true;
        TokenStore store(&keychain);
        // This first save is the one that meets the refusal; the calls after it must work from
        // memory alone.
        QVERIFY(store.save(QStringLiteral("a"), QStringLiteral("r")).isReady());
        QVERIFY(store.save(QStringLiteral("b"), QStringLiteral("s")).isReady());
        auto held = store.readRefresh();
        // The second save replaced the token held in memory, although it never reached the
        // keychain.
        QCOMPARE(valueOf(held), std::optional<QString>(QStringLiteral("s")));
        QVERIFY(store.clear().isReady());
        auto cleared = store.readRefresh();
        QVERIFY(givesNone(cleared));
        // One attempt in total: the later save, both reads and the clear leave the keychain alone.
        // Comparing the whole list also catches a call of another kind, such as a read or a
        // removal.
        QCOMPARE(keychain.calls, QStringList { QStringLiteral("write tollora_refresh") });
    }

    void aRefreshTokenTheKeychainCouldNotKeepStillCuresAnUnauthorized()
    {
        Desk desk;
        desk.keychain.broken = true;
        // Saves through the store and not with signIn, which would put the refresh token into the
        // keychain's values and so hide what is tested.
        QVERIFY(desk.api.store().save(QStringLiteral("old"), QStringLiteral("refresh0")).isReady());
        desk.rotateTokensOnRefresh();
        desk.service.on("GET", QStringLiteral("/api/v1/me"), refusingOldTokens);
        auto answer = desk.api.get(QStringLiteral("/api/v1/me"));
        QVERIFY(finishes(answer));
        QVERIFY(!failureOf(answer));
        QCOMPARE(desk.sessionsLost, 0);
        const auto refreshes = desk.service.requestsTo("POST", refreshPath);
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(refreshes[0].json(), QJsonObject({{QStringLiteral("refreshToken"), QStringLiteral("refresh0")}}));

        // The rotated token is the one held now.
        auto held = desk.api.store().readRefresh();
        QCOMPARE(valueOf(held), std::optional<QString>(QStringLiteral("refresh1")));
    }

    void unansweredRequestFailsAfterTheReceiveLimit()
    {
        Desk desk;
        // The request is accepted but never answered, which leaves the receive limit as the only
        // way for the call to end.
        desk.service.on("GET", QStringLiteral("/api/v1/slow"), FakeAnswer::hold());
        auto answer = desk.api.get(QStringLiteral("/api/v1/slow"));
        // The service may see the request before the client has heard it went out.
        QTRY_COMPARE(desk.network.requestsSent(), 1);
        QVERIFY(desk.failsAsNetworkAt(answer, 25s));
    }

    void requestsBeyondTheConnectionsToOneHostWaitOutsideTheConnectLimit()
    {
        Desk desk;
        const QString slow = QStringLiteral("/api/v1/slow");
        // Twenty seconds lies between the two limits: longer than the 15 s for connecting, shorter
        // than the 25 s for receiving. A request waiting for a free connection would thus fail if
        // its wait counted as connecting.
        desk.service.on("GET", slow, FakeAnswer::json(QJsonObject{{QStringLiteral("ok"), true}}).after(20s));
        std::vector<QCoro::Task<QJsonValue>> answers;
        // One request more than the connections allowed, so exactly one has to wait its turn.
        for (int i = 0; i < HttpTransport::connectionsPerHost + 1; ++i)
            answers.push_back(desk.api.get(slow));
        // Both sides must agree before the clock moves: the client has to have sent the requests,
        // and the service has to have read them and begun its 20 s delay. The exact count also
        // shows that the extra request has not gone yet.
        const auto sentAndSeen = [&](int count) {
            return QTest::qWaitFor([&] {
                return desk.network.requestsSent() == count && desk.service.requestsTo("GET", slow).size() == count;
            });
        };
        QVERIFY(sentAndSeen(HttpTransport::connectionsPerHost));
        // The six are answered after 20 s, past the connect limit; only then does the seventh go.
        desk.clock.advance(20s);
        QVERIFY(sentAndSeen(HttpTransport::connectionsPerHost + 1));
        // The last request went out at 20 s and is answered at 40 s. Counted from its call that
        // would be past the receive limit too, so this also shows that the limit runs from the
        // sending.
        desk.clock.advance(20s);
        for (auto &answer : answers) {
            QVERIFY(finishes(answer));
            QVERIFY(!failureOf(answer));
        }
    }

    void unconnectableRequestFailsAfterTheConnectLimit()
    {
        StalledPort stalled;
        // On a system where the connection completes anyway the limit cannot be reached, so the
        // test is skipped and not failed.
        if (!stalled.isStalled())
            QSKIP("this kernel completes every loopback connect");
        Desk desk(stalled.baseUrl());
        auto answer = desk.api.get(QStringLiteral("/api/v1/me"));
        QTest::qWait(50); // the connect under way
        QVERIFY(desk.failsAsNetworkAt(answer, 15s));
    }

    void idsInPathsAreEncodedAsOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        // Letters, digits and the marks - _ . ~ need no encoding in a path and must stay as they
        // are. A dot within an id is fine; only an id made up of dots is refused, as the last test
        // shows.
        QTest::newRow("well formed") << "h-12_x.y~Z" << "/api/v1/hotels/h-12_x.y~Z/open";
        QTest::newRow("slash and question mark") << "a/b?c" << "/api/v1/hotels/a%2Fb%3Fc/open";
        QTest::newRow("hash, space and percent") << "a #%" << "/api/v1/hotels/a%20%23%25/open";
    }

    void idsInPathsAreEncodedAsOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        Desk desk;
        desk.service.on("POST", QStringLiteral("/api/v1/hotels/:id/open"), FakeAnswer::json(QJsonObject{}));
        const QString built = ApiPath::hotel(id) / QStringLiteral("open");
        // The built text is checked before sending, so a wrong encoding is told apart from a
        // change made on the way.
        QCOMPARE(built, path);
        auto answer = desk.api.post(built);
        QVERIFY(finishes(answer));
        QVERIFY(valueOf(answer));
        const FakeRequest sent = desk.service.log().constLast();
        QCOMPARE(sent.path, path);
        // The service decodes the segment back to the original id. A raw slash would have split it
        // in two and missed the route, and a raw question mark would have begun a query.
        QCOMPARE(sent.param(QStringLiteral("id")), id);
    }

    // Segments of one or two dots are resolved away in a URL, so /api/v1/hotels/../open would
    // reach /api/v1/open, a different address. Percent-encoding does not help, as %2E means the
    // same as a dot. An empty id and a path without a leading slash are refused too.
    void pathsThatCouldClimbAreRefusedUnsent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("dot dot id") << QString(ApiPath::hotel(QStringLiteral("..")) / QStringLiteral("open"));
        QTest::newRow("dot id") << QString(ApiPath::hotel(QStringLiteral(".")) / QStringLiteral("open"));
        QTest::newRow("empty id") << QString(ApiPath::hotel(QString()) / QStringLiteral("open"));
        QTest::newRow("encoded dots") << QStringLiteral("/api/v1/hotels/%2E%2E/open");
        QTest::newRow("relative") << QStringLiteral("api/v1/me");
    }

    void pathsThatCouldClimbAreRefusedUnsent()
    {
        QFETCH(QString, path);
        Desk desk;
        auto answer = desk.api.post(path);
        // The refusal arrives through the task like any other failure, so callers need no separate
        // handling around the call itself.
        QVERIFY(finishes(answer));
        const auto failure = apiFailureOf(answer);
        QVERIFY(failure);
        QCOMPARE(failure->message(), QStringLiteral("error"));
        QVERIFY(!failure->isNetwork());
        // The empty log is the point of the test: the path is checked before anything is sent, and
        // the service never sees it.
        QVERIFY(desk.service.log().isEmpty());
    }
};

// The include after this line brings in the meta-object code for the test class. It is needed
// because the class with Q_OBJECT is defined in a source file and not in a header, and it must
// come after the class.
TOLLORA_TEST_MAIN(ApiClientTest)
#include "tst_api_client.moc"
