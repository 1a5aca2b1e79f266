/*
 * Starts the demo service as a real process and checks its HTTP answers, its hub and its refusals
 * to start. Each test has a DemoProcess of its own, so nothing written in one test reaches
 * another. Calls through a DemoDesk use the client's own classes and stored tokens, while send()
 * asks with exactly the token it is given and shows the bare status and body. Tests that need
 * their own data write a temporary folder first and pass it with --data when the process starts. A
 * refused start is read from the exit code and standard error.
 */
#include "core/auth/current_hotel_controller.h"
#include "core/live/hub_reader.h"
#include "core/live/hub_uri.h"
#include "demo_desk.h"
#include "demo_process.h"
#include "test_main.h"
#include "demo_hotels.h"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebSocket>

#include <memory>

using namespace std::chrono_literals;

namespace {

// This hotel and the next are listed for the administrator only; the sample owner's list does not
// have them.
const QString bigHotelId = u"mandarmani-grand"_qs;
const QString noRoomsHotelId = u"kopai-cottages"_qs;
const QString ownerEmail = demoOwnerEmail;
const QString noHotelEmail = u"mitali.ghosh@example.com"_qs;
const QString adminEmail = u"platform.owner@tollora.example"_qs;

// Sends no access token, so the answer depends on the refresh token alone.
RawAnswer refreshWith(const DemoProcess &demo, const QString &refreshToken)
{
    return send("POST", demo.url(u"/api/v1/auth/refresh"_qs), {}, { { u"refreshToken"_qs, refreshToken } });
}

// Whether the demo refuses both tokens of a pair.
bool refusesBoth(const DemoProcess &demo, const std::pair<QString, QString> &tokens)
{
    // The refresh token is tried only after the access token got its 401, and both must be refused
    // for true.
    return send("GET", demo.url(u"/api/v1/me"_qs), tokens.first).status == 401
        && refreshWith(demo, tokens.second).status == 401;
}

// Country code and ten digits without spaces; the service writes it back spaced out.
const QString signupMobile = u"919830012345"_qs;

// A body the service accepts when the code is right. The GSTIN is left empty, which is allowed.
// The refusal tests change one key of it at a time.
QJsonObject signupBody(const QString &code)
{
    return { { u"hotelName"_qs, u"Nodi Homestay"_qs }, { u"town"_qs, u"Shantiniketan"_qs },
        { u"state"_qs, u"West Bengal"_qs }, { u"ownerName"_qs, u"Mitali Ghosh"_qs }, { u"mobile"_qs, signupMobile },
        { u"gstin"_qs, QString() }, { u"agreed"_qs, true }, { u"code"_qs, code } };
}

// Another code of six digits.
QString wrongCode(const QString &code) { return code.left(5) + QString::number((code.back().digitValue() + 1) % 10); }

// The demo's code for the signup number, asked for with the desk's token.
QString sentCode(const DemoProcess &demo, DemoDesk &desk)
{
    const RawAnswer answer
        = send("POST", demo.url(u"/api/v1/signup/code"_qs), desk.accessToken(), { { u"mobile"_qs, signupMobile } });
    // Any status but 200 gives an empty string, which wrongCode cannot take, so check the result
    // before altering it.
    return answer.status == 200 ? answer.body.value(u"devCode"_qs).toString() : QString();
}

// Keeps the order of the list, so comparisons made with it check the order of the hotels too.
QStringList idsOf(const QList<HotelSummary> &hotels)
{
    QStringList ids;
    for (const HotelSummary &hotel : hotels)
        ids << hotel.id();
    return ids;
}

// A name may contain a subfolder, but that folder must exist already. The file is closed when the
// function returns, so its text is written out before a service started afterwards reads it.
void writeJson(const QTemporaryDir &folder, const QString &name, const QJsonDocument &document)
{
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document.toJson());
}

} // namespace

// In these tests the process is declared before the desks and readers that use it. Locals are
// destroyed in reverse order, so the clients go first while the service still runs.
class TestDemoService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test and data row, so an address left in the environment does not carry
    // over to the next one.
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void testSignInGivesTheOwnerOfTwoHotels()
    {
        DemoProcess demo;
        QVERIFY(demo.baseUrl.isValid());
        QCOMPARE(demo.baseUrl.host(), u"127.0.0.1"_qs);
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());

        const QList<HotelSummary> hotels = desk.me()->hotels();
        QCOMPARE(hotels.size(), 2);
        QCOMPARE(hotels[0].id(), lodgeId);
        QCOMPARE(hotels[1].id(), townHotelId);
        for (const HotelSummary &hotel : hotels) {
            QVERIFY(hotel.isOwnerOrAdmin());
            // An exact count, so it changes with every permission added to or taken from the
            // owner's role.
            QCOMPARE(hotel.permissions().size(), 25);
            QVERIFY(hotel.can(u"team.manage"_qs));
            QVERIFY(hotel.can(u"accounts.setup"_qs));
        }
        QVERIFY(!desk.storedRefresh().isEmpty());
        const auto expiry = ApiClient::tokenExpiry(desk.accessToken());
        QVERIFY(expiry);
        const qint64 left = *expiry - QDateTime::currentSecsSinceEpoch();
        // The token lives 15 minutes. Between 841 and 900 seconds may be left, which allows nearly
        // a minute between signing in and this line: read two seconds after issue, 898 passes.
        QVERIFY2(left > 14 * 60 && left <= 15 * 60, qPrintable(QString::number(left)));
    }

    void refreshReplacesBothTokensAndRefusesTheOldAccessToken()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        // A copy of the pair, taken before the refresh replaces what the desk has stored.
        const auto old = desk.tokens();

        auto refresh = desk.api()->refreshSession();
        QVERIFY(finishes(refresh));
        // Two optionals lie inside each other: the outer is empty if the task gave no value, the
        // inner if the refresh gave no session. value_or folds both into one test.
        QVERIFY(valueOf(refresh).value_or(std::nullopt));
        QVERIFY(desk.accessToken() != old.first);
        QVERIFY(desk.storedRefresh() != old.second);

        QVERIFY(refusesBoth(demo, old));
        // The old pair being refused is not enough; the new access token must also work when sent
        // by hand.
        const RawAnswer me = send("GET", demo.url(u"/api/v1/me"_qs), desk.accessToken());
        QCOMPARE(me.status, 200);
        QCOMPARE(me.body.value(u"hotels"_qs).toArray().size(), 2);
    }

    void aRefusedAccessTokenIsCuredByOneRefresh()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        // Replaces only the access token and keeps the valid refresh token, so the next call is
        // refused once and the client can still recover.
        auto stale = desk.api()->store().save(u"stale"_qs, desk.storedRefresh());
        QVERIFY(finishes(stale));

        auto reload = desk.auth().reloadMe();
        QVERIFY(finishes(reload));
        QVERIFY(!failureOf(reload));
        QVERIFY(desk.me());
        // A token other than "stale" shows that the refresh took place and that its result was
        // stored.
        QVERIFY(desk.accessToken() != u"stale"_qs);
    }

    void signOutEndsTheSessionAtTheService()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        // Taken before signing out, so the old tokens can still be tried at the service
        // afterwards.
        const auto signedInTokens = desk.tokens();

        auto signOut = desk.auth().signOut();
        QVERIFY(finishes(signOut));
        QVERIFY(std::holds_alternative<AuthSignedOut>(desk.state()));
        // The state above shows only the client's side; this shows that the service ended the
        // session as well.
        QVERIFY(refusesBoth(demo, signedInTokens));
    }

    void anUnknownPathGives404WithTheProblemShape()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        auto get = desk.api()->get(u"/api/v1/nothing/here"_qs);
        QVERIFY(finishes(get));
        // The problem answer must arrive as a typed failure with the status, code and message each
        // in its own place.
        const auto failure = apiFailureOf(get);
        QVERIFY(failure);
        QCOMPARE(failure->status(), 404);
        QCOMPARE(failure->code().value_or(QString()), u"not_found"_qs);
        QCOMPARE(failure->message(), u"Nothing is here."_qs);
    }

    void openingAHotelGivesItsSummary_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name"); // empty: refused with 404
        QTest::addColumn<QString>("roleKind");
        QTest::newRow("seaside lodge") << ownerEmail << lodgeId << u"Sagarika Sea View Lodge"_qs << u"Owner"_qs;
        QTest::newRow("town hotel") << ownerEmail << townHotelId << u"Hotel Ashoka Residency"_qs << u"Owner"_qs;
        QTest::newRow("unknown") << ownerEmail << u"h-none"_qs << QString() << QString();
        // An id with a path step in it gets the same 404 as an id nobody has.
        QTest::newRow("outside the data folder") << ownerEmail << u"../me"_qs << QString() << QString();
        // The administrator may open a hotel without being its owner, and the role then reads
        // Admin.
        QTest::newRow("administrator, another's hotel")
            << adminEmail << lodgeId << u"Sagarika Sea View Lodge"_qs << u"Admin"_qs;
        QTest::newRow("a hotel the user is not in") << noHotelEmail << lodgeId << QString() << QString();
    }
    void openingAHotelGivesItsSummary()
    {
        QFETCH(QString, email);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, roleKind);
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn(email));
        CurrentHotelController &current = desk.container.notifier(currentHotelProvider);

        // Only the id is filled in, so the name and role compared below can have come from nowhere
        // but the service's answer.
        auto open = current.open(HotelSummary(id, {}, {}, {}, {}, {}, 0));
        QVERIFY(finishes(open));
        if (name.isEmpty()) {
            // The blank exception stands in when no failure came, so the comparison fails in the
            // ordinary way instead of an empty optional being dereferenced.
            QCOMPARE(apiFailureOf(open).value_or(ApiException({}, {}, {}, {})).status(), 404);
            // A refused hotel must not stay behind as the current one.
            QVERIFY(!desk.container.read(currentHotelProvider));
        } else {
            QVERIFY(!failureOf(open));
            QCOMPARE(desk.container.read(currentHotelProvider)->name(), name);
            QCOMPARE(desk.container.read(currentHotelProvider)->roleKind().value_or(QString()), roleKind);
        }
    }

    void signInOptionsAndTheReleaseFeedNeedNoToken_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        // A QJsonValue column lets one test compare a boolean in one row and a number in the
        // other.
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("test sign-in on") << u"/api/v1/auth/options"_qs << u"devSignIn"_qs << QJsonValue(true);
        QTest::newRow("release feed") << u"/download/latest.json"_qs << u"build"_qs << QJsonValue(6);
    }
    void signInOptionsAndTheReleaseFeedNeedNoToken()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        DemoProcess demo;
        const RawAnswer answer = send("GET", demo.url(path));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body.value(key), value);
    }

    void aWriteIsAnsweredFromTheDataAndAnnouncedToItsHotel()
    {
        QTemporaryDir data;
        const QJsonObject note { { u"kind"_qs, u"room"_qs }, { u"action"_qs, u"rooms.cleaned"_qs } };
        const QJsonObject cleaned { { u"state"_qs, u"clean"_qs } };
        // One route in the data: the parts with a colon match any value, so the post to h1 and
        // room 101 below finds it. "answer" names the file to send back, and "note" is what the
        // hub announces to that hotel.
        writeJson(data, u"routes.json"_qs,
            QJsonDocument(QJsonArray { QJsonObject { { u"method"_qs, u"POST"_qs },
                { u"path"_qs, u"/api/v1/hotels/:hotelId/rooms/:roomId/clean"_qs }, { u"answer"_qs, u"cleaned.json"_qs },
                { u"note"_qs, note } } }));
        writeJson(data, u"cleaned.json"_qs, QJsonDocument(cleaned));
        DemoProcess demo({ u"--data"_qs, data.path() });
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        // Two readers on different hotels: the first must hear the note and the second must not.
        HubReader here(hubUri(demo.baseUrl, u"h1"_qs, desk.accessToken()));
        HubReader elsewhere(hubUri(demo.baseUrl, u"h2"_qs, desk.accessToken()));
        QList<ChangedNote> hereNotes, elsewhereNotes;
        connect(&here, &HubReader::note, this, [&](const ChangedNote &n) { hereNotes << n; });
        connect(&elsewhere, &HubReader::note, this, [&](const ChangedNote &n) { elsewhereNotes << n; });
        auto connectHere = here.connect();
        auto connectElsewhere = elsewhere.connect();
        // Both must be connected before the write, or the note could go out with nobody listening.
        QVERIFY(finishes(connectHere) && finishes(connectElsewhere));
        QVERIFY(!failureOf(connectHere) && !failureOf(connectElsewhere));

        auto clean = desk.api()->post(u"/api/v1/hotels/h1/rooms/101/clean"_qs);
        QVERIFY(finishes(clean));
        QCOMPARE(valueOf(clean).value_or(QJsonValue()), QJsonValue(cleaned));
        // The note comes over the hub, apart from the HTTP answer, so it has to be waited for.
        QVERIFY(QTest::qWaitFor([&] { return !hereNotes.isEmpty(); }));
        QCOMPARE(hereNotes.first().kind(), u"room"_qs);
        QCOMPARE(hereNotes.first().action(), u"rooms.cleaned"_qs);
        // Gives a note sent to the wrong hotel time to arrive; an empty list checked at once would
        // prove little.
        QTest::qWait(200);
        QVERIFY(elsewhereNotes.isEmpty());
        // The lists are declared after the readers and so destroyed before them; the readers are
        // closed while the lists their handlers fill still exist.
        here.close();
        elsewhere.close();
    }

    void signInGivesThatUsersMe_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("sentName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("superAdmin");
        QTest::addColumn<QStringList>("hotels");
        const QStringList sample { lodgeId, townHotelId };
        QTest::newRow("owner") << ownerEmail << u"Ananya Sen"_qs << u"Ananya Sen"_qs << false << sample;
        // The address is matched whatever its capitals, and a known user keeps the stored name
        // instead of the one sent.
        QTest::newRow("owner, address in capitals, another name")
            << u"Ananya.Sen@SAGARIKA.in"_qs << u"Someone Else"_qs << u"Ananya Sen"_qs << false << sample;
        QTest::newRow("in no hotel") << noHotelEmail << QString() << u"Mitali Ghosh"_qs << false << QStringList();
        QTest::newRow("administrator") << adminEmail << u"Platform Owner"_qs << u"Platform Owner"_qs << true
                                       << QStringList { lodgeId, townHotelId, bigHotelId, noRoomsHotelId };
        QTest::newRow("new address, named")
            << u"kabir.roy@x.in"_qs << u"Kabir R."_qs << u"Kabir R."_qs << false << QStringList();
        // A blank name is made up from the part before the @: kabir.roy becomes Kabir Roy.
        QTest::newRow("new address, blank name")
            << u"kabir.roy@x.in"_qs << u"  "_qs << u"Kabir Roy"_qs << false << QStringList();
    }
    void signInGivesThatUsersMe()
    {
        QFETCH(QString, email);
        QFETCH(QString, sentName);
        QFETCH(QString, name);
        QFETCH(bool, superAdmin);
        QFETCH(QStringList, hotels);
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn(email, sentName));

        const AppUser user = desk.me()->user();
        QCOMPARE(user.name(), name);
        // Compared in lower case because one row signs in with capitals.
        QCOMPARE(user.email().toLower(), email.toLower());
        QCOMPARE(user.isSuperAdmin(), superAdmin);
        const Me signedIn = *desk.me();
        QCOMPARE(idsOf(signedIn.hotels()), hotels);
        // The role depends on the user, not the hotel: the administrator is Admin in all of them,
        // anyone else is Owner.
        for (const HotelSummary &hotel : signedIn.hotels())
            QCOMPARE(hotel.roleKind().value_or(QString()), superAdmin ? u"Admin"_qs : u"Owner"_qs);

        const RawAnswer me = send("GET", demo.url(u"/api/v1/me"_qs), desk.accessToken());
        QCOMPARE(me.body.value(u"user"_qs).toObject().value(u"id"_qs).toString(), user.id());
        // Signing in again with the same address must find the same user. For the new addresses
        // this shows that the first sign-in was remembered.
        const RawAnswer again = send("POST", demo.url(u"/api/v1/auth/dev"_qs), {},
            { { u"email"_qs, email }, { u"name"_qs, sentName }, { u"oneDevice"_qs, false } });
        QCOMPARE(
            again.body.value(u"me"_qs).toObject().value(u"user"_qs).toObject().value(u"id"_qs).toString(), user.id());
    }

    void aTextThatIsNoAddressCannotSignIn()
    {
        DemoProcess demo;
        const RawAnswer answer = send("POST", demo.url(u"/api/v1/auth/dev"_qs), {},
            { { u"email"_qs, u"front desk"_qs }, { u"name"_qs, u"Desk"_qs }, { u"oneDevice"_qs, false } });
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.body.value(u"code"_qs).toString(), u"invalid_email"_qs);
        // A refusal must carry no token along with its error code.
        QVERIFY(!answer.body.contains(u"accessToken"_qs));
    }

    void refreshKeepsTheUser()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn(noHotelEmail, u"Mitali Ghosh"_qs));
        const QString before = desk.accessToken();

        auto refresh = desk.api()->refreshSession();
        QVERIFY(finishes(refresh));
        // A refresh that gives nothing ends as an empty object, so the comparison below fails on
        // an empty address.
        const QJsonObject answer = valueOf(refresh).value_or(std::nullopt).value_or(QJsonObject());
        QCOMPARE(
            answer.value(u"me"_qs).toObject().value(u"user"_qs).toObject().value(u"email"_qs).toString(), noHotelEmail);
        QVERIFY(desk.accessToken() != before);
        QCOMPARE(desk.me()->user().email(), noHotelEmail);
        // Asks the service itself, since the desk could still be showing the user it held before
        // the refresh.
        const RawAnswer me = send("GET", demo.url(u"/api/v1/me"_qs), desk.accessToken());
        QCOMPARE(me.body.value(u"user"_qs).toObject().value(u"email"_qs).toString(), noHotelEmail);
    }

    void aUserWithoutHotelsSignsUpAndOpensTheNewHotel()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn(noHotelEmail, u"Mitali Ghosh"_qs));
        QVERIFY(desk.me()->hotels().isEmpty());

        auto sendCode = desk.api()->post(u"/api/v1/signup/code"_qs, QJsonObject { { u"mobile"_qs, signupMobile } });
        QVERIFY(finishes(sendCode));
        const QJsonObject code = valueOf(sendCode).value_or(QJsonValue()).toObject();
        // The number 919830012345 comes back written for reading, with a plus sign and two groups
        // of five digits.
        QCOMPARE(code.value(u"sentTo"_qs).toString(), u"+91 98300 12345"_qs);
        QCOMPARE(code.value(u"again"_qs).toInt(), 30);
        const QString devCode = code.value(u"devCode"_qs).toString();
        QVERIFY2(QRegularExpression(u"^\\d{6}$"_qs).match(devCode).hasMatch(), qPrintable(devCode));

        auto signUp = desk.api()->post(u"/api/v1/signup"_qs, signupBody(devCode));
        QVERIFY(finishes(signUp));
        const std::optional<QJsonValue> signedUp = valueOf(signUp); // read once: reading moves the value out
        QVERIFY(signedUp);
        const QJsonObject answer = signedUp->toObject();
        const QString hotelId = answer.value(u"hotelId"_qs).toString();
        const Me me = Me::fromJson(answer.value(u"me"_qs).toObject());
        QCOMPARE(me.user().email(), noHotelEmail);
        // A list of exactly one hotel: the user had none before, and the new one is already in the
        // sign-up's own answer.
        QCOMPARE(idsOf(me.hotels()), QStringList { hotelId });
        const HotelSummary hotel = me.hotels().first();
        QCOMPARE(hotel.name(), u"Nodi Homestay"_qs);
        QCOMPARE(hotel.town(), u"Shantiniketan"_qs);
        QVERIFY(hotel.isOwnerOrAdmin());
        QVERIFY(hotel.can(u"team.manage"_qs));

        auto open = desk.container.notifier(currentHotelProvider).open(hotel);
        QVERIFY(finishes(open));
        QVERIFY(!failureOf(open));
        QCOMPARE(desk.container.read(currentHotelProvider)->id(), hotelId);
        // Reads the user again from the service, so the hotel is shown to be kept there and not
        // just present in the sign-up's answer.
        QVERIFY(desk.reloaded());
        QCOMPARE(idsOf(desk.me()->hotels()), QStringList { hotelId });

        // A successful sign-up uses up its code, so the same body sent again is refused as
        // expired.
        const RawAnswer reused = send("POST", demo.url(u"/api/v1/signup"_qs), desk.accessToken(), signupBody(devCode));
        QCOMPARE(reused.status, 400);
        QCOMPARE(reused.body.value(u"code"_qs).toString(), u"code_expired"_qs);
    }

    void aWrongCodeIsRefusedAndTheFifthEndsTheCode()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn(noHotelEmail));
        const QString code = sentCode(demo, desk);
        QVERIFY(!code.isEmpty());

        // The first of five wrong tries goes through the client, to check the message it passes
        // on. wrongCode changes only the last digit and wraps round: 123459 becomes 123450.
        auto wrong = desk.api()->post(u"/api/v1/signup"_qs, signupBody(wrongCode(code)));
        QVERIFY(finishes(wrong));
        const auto failure = apiFailureOf(wrong);
        QCOMPARE(failure.value_or(ApiException({}, {}, {}, {})).code().value_or(QString()), u"code_wrong"_qs);
        // A failed QCOMPARE leaves the test, so this dereference is reached only when there is a
        // failure to read.
        QCOMPARE(failure->message(), u"That code is not right."_qs);
        // Tries two to five. The fifth is still answered with code_wrong; the code's end shows
        // only at the next try, when even the right one is expired.
        for (int tries = 2; tries <= 5; ++tries) {
            const RawAnswer answer
                = send("POST", demo.url(u"/api/v1/signup"_qs), desk.accessToken(), signupBody(wrongCode(code)));
            QCOMPARE(answer.body.value(u"code"_qs).toString(), u"code_wrong"_qs);
        }
        const RawAnswer right = send("POST", demo.url(u"/api/v1/signup"_qs), desk.accessToken(), signupBody(code));
        QCOMPARE(right.status, 400);
        QCOMPARE(right.body.value(u"code"_qs).toString(), u"code_expired"_qs);
        // None of the six tries may have made a hotel.
        QVERIFY(desk.reloaded());
        QVERIFY(desk.me()->hotels().isEmpty());
    }

    void aSignUpThatBreaksARuleIsRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("code");
        // The spaces round the letter do not count towards the name's length.
        QTest::newRow("hotel name of one letter") << u"hotelName"_qs << QJsonValue(u" A "_qs) << u"invalid"_qs;
        QTest::newRow("no state") << u"state"_qs << QJsonValue(QJsonValue::Null) << u"invalid"_qs;
        // Ten digits, but Indian mobile numbers do not begin with 5.
        QTest::newRow("not a mobile") << u"mobile"_qs << QJsonValue(u"5830012345"_qs) << u"invalid"_qs;
        // Right in length, but with an X in fourteenth place, where a GSTIN has a Z by default.
        QTest::newRow("wrong GSTIN") << u"gstin"_qs << QJsonValue(u"22AAAAA0000A1X5"_qs) << u"invalid"_qs;
        QTest::newRow("terms not agreed") << u"agreed"_qs << QJsonValue(false) << u"terms_not_agreed"_qs;
        // A number of the right form for which no code was asked. It gets the same answer as a
        // used code, so the form is not what refuses it.
        QTest::newRow("a number without a code") << u"mobile"_qs << QJsonValue(u"9830099999"_qs) << u"code_expired"_qs;
    }
    void aSignUpThatBreaksARuleIsRefused()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, code);
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn(noHotelEmail));
        // A real code is fetched first, so the body is right in everything but the key replaced
        // below, and the refusal is due to that key.
        QJsonObject body = signupBody(sentCode(demo, desk));
        body.insert(key, value);

        const RawAnswer answer = send("POST", demo.url(u"/api/v1/signup"_qs), desk.accessToken(), body);
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.body.value(u"code"_qs).toString(), code);
        // Only asks that there is some wording, so the text can change without breaking the rows.
        QVERIFY(!answer.body.value(u"detail"_qs).toString().isEmpty());
    }

    void anAdministratorCreatesAHotelThatItsOwnerSees_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("ownersHotels");
        // The spaces and the capital letters must not hide the known account: its two sample
        // hotels and the new one make three. A new account would have one.
        QTest::newRow("a known owner") << u" Ananya.Sen@sagarika.in "_qs << 3;
        QTest::newRow("a new address") << u"kabir.roy@x.in"_qs << 1;
    }
    void anAdministratorCreatesAHotelThatItsOwnerSees()
    {
        QFETCH(QString, owner);
        QFETCH(int, ownersHotels);
        DemoProcess demo;
        DemoDesk admin(demo.baseUrl);
        QVERIFY(admin.signedIn(adminEmail));
        const QJsonObject body { { u"name"_qs, u" Kopai Riverside "_qs }, { u"town"_qs, u"Bolpur"_qs },
            { u"ownerEmail"_qs, owner } };

        auto create = admin.api()->post(u"/api/v1/hotels"_qs, body);
        QVERIFY(finishes(create));
        const std::optional<QJsonValue> created = valueOf(create);
        QVERIFY(created);
        const QString id = created->toObject().value(u"id"_qs).toString();
        QVERIFY(admin.reloaded());
        // The administrator sees the four sample hotels and the new one, which comes last.
        QCOMPARE(admin.me()->hotels().size(), 5);
        QCOMPARE(admin.me()->hotels().last().id(), id);
        // The name was sent with spaces at both ends and must be stored without them.
        QCOMPARE(admin.hotel(id)->name(), u"Kopai Riverside"_qs);
        QCOMPARE(admin.hotel(id)->roleKind().value_or(QString()), u"Admin"_qs);

        DemoDesk ownerDesk(demo.baseUrl);
        // Trimmed here because the first row's address has spaces round it for the hotel form
        // only.
        QVERIFY(ownerDesk.signedIn(owner.trimmed(), {}));
        QCOMPARE(ownerDesk.me()->hotels().size(), ownersHotels);
        // If the hotel is not in the owner's list, the blank summary gives no role and the
        // comparison fails.
        QCOMPARE(ownerDesk.hotel(id).value_or(HotelSummary()).roleKind().value_or(QString()), u"Owner"_qs);
        DemoDesk other(demo.baseUrl);
        QVERIFY(other.signedIn(noHotelEmail));
        QVERIFY(!other.hotel(id));
    }

    void aNewHotelWithEmptyInputsIsRefusedInTheServicesWords()
    {
        DemoProcess demo;
        DemoDesk admin(demo.baseUrl);
        QVERIFY(admin.signedIn(adminEmail));
        auto create = admin.api()->post(u"/api/v1/hotels"_qs,
            QJsonObject { { u"name"_qs, QString() }, { u"town"_qs, QString() }, { u"ownerEmail"_qs, QString() } });
        QVERIFY(finishes(create));
        const auto failure = apiFailureOf(create);
        QCOMPARE(failure.value_or(ApiException({}, {}, {}, {})).status(), 400);
        // All three inputs are empty, yet the answer speaks of the name, so the name is the one
        // reported first.
        QCOMPARE(failure->message(), u"Write the hotel's name."_qs);
    }

    void onlyAnAdministratorMayCreateHotels()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        auto create = desk.api()->post(u"/api/v1/hotels"_qs,
            QJsonObject { { u"name"_qs, u"Kopai Riverside"_qs }, { u"town"_qs, u"Bolpur"_qs },
                { u"ownerEmail"_qs, ownerEmail } });
        QVERIFY(finishes(create));
        const auto failure = apiFailureOf(create);
        QCOMPARE(failure.value_or(ApiException({}, {}, {}, {})).status(), 403);
        QCOMPARE(failure->code().value_or(QString()), u"forbidden"_qs);
        QVERIFY(desk.reloaded());
        // Counted after a reload, because the list held from signing in could not show a hotel
        // made since.
        QCOMPARE(desk.me()->hotels().size(), 2);
    }

    void aUserFileThatIsNoMeIsRefusedAtStart()
    {
        QTemporaryDir data;
        // An empty array is a routes file the service accepts, which leaves the user file as the
        // only reason to refuse.
        writeJson(data, u"routes.json"_qs, QJsonDocument(QJsonArray()));
        // The folder must be there before writeJson opens a file in it.
        QVERIFY(QDir(data.path()).mkdir(u"users"_qs));
        writeJson(data, u"users/broken.json"_qs, QJsonDocument(QJsonObject { { u"user"_qs, QJsonObject {} } }));
        DemoProcess demo({ u"--data"_qs, data.path() });
        QCOMPARE(demo.process.state(), QProcess::NotRunning);
        QCOMPARE(demo.process.exitCode(), 1);
        // The message must name the file at fault, so whoever edits the data knows where to look.
        QVERIFY(demo.process.readAllStandardError().contains("users/broken.json"));
    }

    void theHubRefusesAnUnknownToken()
    {
        DemoProcess demo;
        HubReader reader(hubUri(demo.baseUrl, lodgeId, u"not-a-token"_qs));
        auto connecting = reader.connect();
        QVERIFY(finishes(connecting));
        QVERIFY(failureOf(connecting));
        // The reader keeps the hub's own reason, beyond the mere fact that connecting failed.
        QCOMPARE(reader.endReason().value_or(QString()), u"unauthorized"_qs);
    }

    void theHubPingsEachDeskPastItsHandshake()
    {
        // A low ping value, so that two pings arrive within the few seconds QTRY_VERIFY waits.
        DemoProcess demo({ u"--hub-ping"_qs, u"50"_qs });
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        // A bare socket in place of HubReader, so the test sees the messages exactly as they are
        // sent.
        QWebSocket socket;
        QStringList heard;
        connect(&socket, &QWebSocket::textMessageReceived, this, [&](const QString &text) { heard << text; });
        socket.open(hubUri(demo.baseUrl, lodgeId, desk.accessToken()));
        QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
        // The SignalR handshake, which chooses the JSON protocol. Every message ends with the
        // character 1e, and the expected texts below include it.
        socket.sendTextMessage(u"{\"protocol\":\"json\",\"version\":1}\u001e"_qs);
        const QString ping = u"{\"type\":6}\u001e"_qs;
        QTRY_VERIFY(heard.count(ping) >= 2);
        // The empty object is the handshake's reply and must come before any ping. At least two
        // messages have been heard by now, so first() has something to return.
        QCOMPARE(heard.first(), u"{}\u001e"_qs);
        socket.close();
    }

    void aPingOfNoTimeIsRefusedAtStart()
    {
        DemoProcess demo({ u"--hub-ping"_qs, u"0"_qs });
        QCOMPARE(demo.process.state(), QProcess::NotRunning);
        QCOMPARE(demo.process.exitCode(), 1);
        // Standard error must name the option that was wrong.
        QVERIFY(demo.process.readAllStandardError().contains("--hub-ping"));
    }

    void relativeTimesAreWrittenOutHoweverTheDataSpellsThem()
    {
        QTemporaryDir data;
        writeJson(data, u"routes.json"_qs,
            QJsonDocument(QJsonArray { QJsonObject { { u"method"_qs, u"GET"_qs }, { u"path"_qs, u"/times"_qs },
                                                     { u"answer"_qs, u"times.json"_qs } },
                QJsonObject { { u"method"_qs, u"GET"_qs }, { u"path"_qs, u"/wrong"_qs }, { u"answer"_qs, u"wrong.json"_qs } } }));
        // Writes the text as it stands. Going through QJsonDocument would even out the spacing,
        // key order and escapes that this test is about.
        const auto write = [&](const QString &name, const QByteArray &text) {
            QFile file(data.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write(u"times.json"_qs,
            "{\"day\": {\"$daysFromStart\":0},\n"
            "\"tight\": {\"$daysFromStart\":-2,\"at\":\"09:30\"}, \"spaced\": { \"at\" : \"09:30\" ,\n"
            "\t\"$daysFromStart\" : -2 }, \"escaped\": {\"\\u0024daysFromStart\": 1}, \"whole\": {\"$daysFromStart\": 1.0},\n"
            "\"held\": {\"$minutesFromStart\": 100000, \"sameDay\": true}, \"soon\": {\"$minutesFromStart\": 90},\n"
            "\"text\": \"{\\\"$daysFromStart\\\": 1}\", \"list\": [{\"$daysFromStart\": 1}, {\"$daysFromStart\": 1, \"other\": 2}],\n"
            "\"sameDayOnADay\": {\"$daysFromStart\": 1, \"sameDay\": true}, \"notHeld\": {\"$minutesFromStart\": 5, \"sameDay\": false}}");
        write(u"wrong.json"_qs, "{\"at\": {\"$daysFromStart\": 1, \"at\": \"25:00\"}}");
        DemoProcess demo({ u"--data"_qs, data.path() });
        const RawAnswer answer = send("GET", demo.url(u"/times"_qs));
        QCOMPARE(answer.status, 200);
        const QJsonObject &times = answer.body;
        // The start day is taken from the answer, not from the test's clock, so midnight passing
        // in between changes nothing. If it is the 10th, two days before at 09:30 is the 8th.
        const QDate day = QDate::fromString(times.value(u"day"_qs).toString(), Qt::ISODate);
        QVERIFY(day.isValid());
        const QString twoDaysBefore = day.addDays(-2).toString(Qt::ISODate) + u"T09:30:00"_qs;
        QCOMPARE(times.value(u"tight"_qs).toString(), twoDaysBefore);
        QCOMPARE(times.value(u"spaced"_qs).toString(), twoDaysBefore);
        QCOMPARE(times.value(u"escaped"_qs).toString(), day.addDays(1).toString(Qt::ISODate));
        QCOMPARE(times.value(u"whole"_qs).toString(), day.addDays(1).toString(Qt::ISODate));
        // 100000 minutes are over 69 days, but sameDay holds the time at the last second of the
        // start day.
        QCOMPARE(times.value(u"held"_qs).toString(), day.toString(Qt::ISODate) + u"T23:59:59"_qs);
        // Only checked for being a time, since the test does not know the minute the service
        // started from.
        QVERIFY(QDateTime::fromString(times.value(u"soon"_qs).toString(), Qt::ISODate).isValid());
        QCOMPARE(times.value(u"text"_qs).toString(), u"{\"$daysFromStart\": 1}"_qs);
        // The object with nothing but the marker becomes a date; the one with another key beside
        // it is left whole.
        QCOMPARE(times.value(u"list"_qs).toArray(),
            (QJsonArray { day.addDays(1).toString(Qt::ISODate), QJsonObject { { u"$daysFromStart"_qs, 1 }, { u"other"_qs, 2 } } }));
        // Here and in the next line the object comes back as it was written: sameDay goes only
        // with minutes, and only when true.
        QCOMPARE(times.value(u"sameDayOnADay"_qs).toObject().value(u"sameDay"_qs), QJsonValue(true));
        QCOMPARE(times.value(u"notHeld"_qs).toObject().value(u"$minutesFromStart"_qs), QJsonValue(5));
        // A time of day that is none leaves the file unreadable.
        QCOMPARE(send("GET", demo.url(u"/wrong"_qs)).status, 500);
    }

    void aDataFolderWithoutRoutesIsRefusedAtStart()
    {
        QTemporaryDir empty;
        DemoProcess demo({ u"--data"_qs, empty.path() });
        QCOMPARE(demo.process.state(), QProcess::NotRunning);
        QCOMPARE(demo.process.exitCode(), 1);
        QVERIFY(demo.process.readAllStandardError().contains("routes.json"));
        // A service that never came up leaves no address behind.
        QVERIFY(demo.baseUrl.isEmpty());
    }

    void sigtermStopsItCleanly()
    {
        DemoProcess demo;
        // Shows that the service was up, without which stopping it would prove nothing.
        QVERIFY(demo.baseUrl.isValid());
        QVERIFY(demo.stop());
    }
};

TOLLORA_TEST_MAIN(TestDemoService)
#include "tst_demo_service.moc"
