// The team's requests on the fake service: each call's method, path and body, ids kept to one
// segment, answers of the wrong shape refused, and the member and role lists, empty without a
// hotel and read again for another hotel.

#include "fake_team.h"
#include "features/team/team_state.h"
#include "hotel_desk.h"
#include "hotel_paths.h"
#include "task_outcome.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {

// An id that would add a segment and a query unless it were encoded.
const QString oddMemberId = u"m 1/x?y"_s;
// The blank becomes %20, the slash %2F and the question mark %3F. A bare slash would start another
// segment, and a bare question mark would end the path.
const QString oddMemberSegment = u"m%201%2Fx%3Fy"_s;

// Neither role has a member count, and r2 leaves out "locked" as well. Served through serveTeam
// the list can be read; served just as it stands here, it ends in an error.
QJsonArray rolesJson()
{
    return { QJsonObject { { u"id"_s, u"r1"_s }, { u"name"_s, u"Owner"_s }, { u"kind"_s, u"Owner"_s },
                 { u"locked"_s, true }, { u"permissions"_s, QJsonArray { u"team.manage"_s } } },
        QJsonObject { { u"id"_s, u"r2"_s }, { u"name"_s, u"Front desk"_s }, { u"kind"_s, u"FrontDesk"_s },
            { u"permissions"_s, QJsonArray { u"bill.make"_s } } } };
}

// One member for each role. The e-mail of m0 is the one the tests give to serveTeam, which is why
// the first member is expected to be "you". The name is a JSON null in both, so a list with
// unnamed members must still be read.
QJsonArray membersJson()
{
    const auto member = [](const QString &id, const QString &email, const QString &role, const QString &kind) {
        return QJsonObject { { u"id"_s, id }, { u"email"_s, email }, { u"roleId"_s, role }, { u"roleName"_s, kind },
            { u"roleKind"_s, kind }, { u"status"_s, u"Active"_s }, { u"name"_s, QJsonValue() } };
    };
    return { member(u"m0"_s, u"desk@hotel.in"_s, u"r1"_s, u"Owner"_s),
        member(oddMemberId, u"rupa@gmail.com"_s, u"r2"_s, u"FrontDesk"_s) };
}

// One row of the request table: how to make a call, and what the service must then have received.
// The path is the encoded one, and a body written as {} is a null JSON value, used by the calls
// that pass only an id.
struct TeamCall {
    const char *name;
    QByteArray method;
    QString path;
    QJsonValue body;
    std::function<QCoro::Task<>(TeamApi &)> run;
};

} // namespace

class TeamServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachCallSendsItsRequest()
    {
        // The add call is awaited inside a coroutine that drops its result, so that it fits
        // Task<>; the others hand back their task as it is. The functions capture nothing, so no
        // coroutine depends on a closure that has gone.
        const QList<TeamCall> calls {
            { "add", "POST", h1Path + u"/members"_s,
                QJsonObject { { u"email"_s, u"new@gmail.com"_s }, { u"roleId"_s, u"r2"_s } },
                [](TeamApi &api) -> QCoro::Task<> { co_await api.add(u"new@gmail.com"_s, u"r2"_s); } },
            { "remove", "DELETE", h1Path + u"/members/"_s + oddMemberSegment, {},
                [](TeamApi &api) { return api.remove(oddMemberId); } },
            { "log out everywhere", "POST", h1Path + u"/members/"_s + oddMemberSegment + u"/sign-out"_s, {},
                [](TeamApi &api) { return api.signOutEverywhere(oddMemberId); } },
            { "another role", "PATCH", h1Path + u"/members/"_s + oddMemberSegment, QJsonObject { { u"roleId"_s, u"r1"_s } },
                [](TeamApi &api) { return api.changeRole(oddMemberId, u"r1"_s); } },
            { "a role's keys in their order", "PUT", h1Path + u"/roles/r%2F2"_s,
                QJsonObject {
                    { u"permissions"_s, QJsonArray { u"rooms.clean"_s, u"accounts.view"_s, u"bill.make"_s } } },
                [](TeamApi &api) {
                    // The keys are not in alphabetical order, and JSON arrays compare by position,
                    // so a call that sorted them would fail here.
                    return api.updateRole(u"r/2"_s, { u"rooms.clean"_s, u"accounts.view"_s, u"bill.make"_s });
                } },
        };
        HotelDesk desk;
        // Each verb is answered on each pattern. A call that mixes these up still gets its answer,
        // and the mistake then shows in compareSent. The shared answer carries an inviteMessage
        // because add fails without one.
        for (const char *pattern : { "/api/v1/hotels/:h/members", "/api/v1/hotels/:h/members/:id",
                 "/api/v1/hotels/:h/members/:id/sign-out", "/api/v1/hotels/:h/roles/:id" }) {
            for (const QByteArray &verb :
                { QByteArray("POST"), QByteArray("DELETE"), QByteArray("PATCH"), QByteArray("PUT") })
                desk.service.on(verb, QString::fromLatin1(pattern),
                    FakeAnswer::json(QJsonObject { { u"inviteMessage"_s, u"Join us"_s } }));
        }
        QVERIFY(desk.ready());
        const std::shared_ptr<TeamApi> api = desk.container.read(teamApiProvider);
        QVERIFY(api);
        for (const TeamCall &call : calls) {
            // Drops the requests of the opening and of the call before, so that the size of 1
            // below counts this call alone.
            desk.service.clearLog();
            auto task = call.run(*api);
            // failureOf is asked only once the task has finished, and the name tells which row
            // failed.
            QVERIFY2(finishes(task) && !failureOf(task), call.name);
            QCOMPARE(desk.service.log().size(), 1);
            compareSent(desk.service.log().first(), call.method, call.path, {}, call.body);
        }
    }

    void anAddAnswerWithoutAnInviteFails_data()
    {
        // The three ways an answer can miss its invite: the key is absent, its value is the number
        // 7, or the answer is an array and has no keys.
        QTest::addColumn<QJsonValue>("answer");
        QTest::newRow("no invite") << QJsonValue(QJsonObject { { u"id"_s, u"m9"_s } });
        QTest::newRow("an invite that is no text") << QJsonValue(QJsonObject { { u"inviteMessage"_s, 7 } });
        QTest::newRow("no object") << QJsonValue(QJsonArray {});
    }
    void anAddAnswerWithoutAnInviteFails()
    {
        QFETCH(QJsonValue, answer);
        HotelDesk desk;
        // The status is 201 in each row, so the failure can come only from the body.
        desk.service.on("POST", u"/api/v1/hotels/:h/members"_s, FakeAnswer::json(answer, 201));
        QVERIFY(desk.ready());
        auto adding = desk.container.read(teamApiProvider)->add(u"new@gmail.com"_s, u"r2"_s);
        QVERIFY(finishes(adding));
        QVERIFY(failureOf(adding));
    }

    void theListsAreReadAsTheServiceSendsThem()
    {
        HotelDesk desk;
        FakeTeam team(u"Hotel"_s, rolesJson(), membersJson());
        serveTeam(desk.service, team, u"desk@hotel.in"_s);
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(membersProvider));
        QVERIFY(desk.watched(rolesProvider));
        const QList<TeamMember> members = desk.container.read(membersProvider).value();
        QCOMPARE(members.size(), 2);
        QVERIFY(members[0].isYou);
        QCOMPARE(members[1].id, oddMemberId);
        const QList<TeamRole> roles = desk.container.read(rolesProvider).value();
        QCOMPARE(roles.size(), 2);
        // Only m0 has the role r1, so the count is 1.
        QCOMPARE(roles[0].memberCount(), 1);
        QVERIFY(roles[0].locked());
    }

    void oneBadElementFailsTheWholeList()
    {
        HotelDesk desk;
        QJsonArray members = membersJson();
        // This member has an id and nothing else, next to two complete ones. The list must end in
        // an error with no value, not as a list of the two good members.
        members.append(QJsonObject { { u"id"_s, u"m3"_s } });
        desk.service.on("GET", u"/api/v1/hotels/:h/members"_s, FakeAnswer::json(members));
        // As the fake team keeps them: without their member counts.
        desk.service.on("GET", u"/api/v1/hotels/:h/roles"_s, FakeAnswer::json(rolesJson()));
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(membersProvider));
        QVERIFY(desk.watched(rolesProvider));
        QVERIFY(desk.container.read(membersProvider).hasError());
        QVERIFY(!desk.container.read(membersProvider).hasValue());
        QVERIFY(desk.container.read(rolesProvider).hasError());
    }

    void theListsAreReadAgainForAnotherHotel()
    {
        HotelDesk desk;
        FakeTeam team(u"Hotel"_s, rolesJson(), membersJson());
        serveTeam(desk.service, team, u"desk@hotel.in"_s);
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(membersProvider));
        QVERIFY(desk.watched(rolesProvider));
        QCOMPARE(desk.reads(u"/api/v1/hotels/h1/members"_s), 1);
        QVERIFY(desk.openHotel(u"h2"_s));
        // Nothing here asks for the lists again: the watched providers must do it themselves after
        // the change of hotel, and the wait gives them time for it.
        QTRY_COMPARE(desk.reads(u"/api/v1/hotels/h2/members"_s), 1);
        QTRY_COMPARE(desk.reads(u"/api/v1/hotels/h2/roles"_s), 1);
        // A value alone is not enough, since it could be there while a new read is still running;
        // the list has settled when it also no longer loads.
        QTRY_VERIFY(
            desk.container.read(membersProvider).hasValue() && !desk.container.read(membersProvider).isLoading());
        // Still the one read from before the change, so opening h2 did not read the old hotel's
        // members again.
        QCOMPARE(desk.reads(u"/api/v1/hotels/h1/members"_s), 1);
    }
};

TOLLORA_TEST_MAIN(TeamServiceTest)
#include "tst_team_service.moc"
