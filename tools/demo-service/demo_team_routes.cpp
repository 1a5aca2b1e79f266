// The team routes of the demo service: the lists for the hotel's members, and each write for
// those holding "team.manage", kept, announced, recorded in the hotel's history, and followed by
// the members' own rights in the hotel.

#include "core/async/clock.h"
#include "demo_answers.h"
#include "demo_service.h"

using namespace Qt::StringLiterals;

namespace {

// One write of the team: `write` changes the team and tells what changed, or throws TeamRefusal.
// `status` is the answer's status when it succeeds.
struct TeamRoute {
    QByteArray method;
    QString path;
    std::function<TeamChange(FakeTeam &, const FakeRequest &)> write;
    int status = 200;
};

QList<TeamRoute> teamWrites()
{
    // The clock is read inside the lambda, so a new member gets the time of the request and not
    // the time the routes were registered.
    return {
        { "POST", u"/members"_s,
            [](FakeTeam &t, const FakeRequest &r) { return t.add(r.json(), Clock::current().now()); }, 201 },
        { "DELETE", u"/members/:id"_s, [](FakeTeam &t, const FakeRequest &r) { return t.remove(r.param(u"id"_s)); } },
        { "POST", u"/members/:id/sign-out"_s,
            [](FakeTeam &t, const FakeRequest &r) { return t.signOut(r.param(u"id"_s)); } },
        { "PATCH", u"/members/:id"_s,
            [](FakeTeam &t, const FakeRequest &r) { return t.changeRole(r.param(u"id"_s), r.json()); } },
        { "PUT", u"/roles/:id"_s,
            [](FakeTeam &t, const FakeRequest &r) { return t.updateRole(r.param(u"id"_s), r.json()); } },
    };
}

} // namespace

// The asking user goes along as the owner. DemoTeams::of needs that when it first makes the team
// of a hotel without a sample team, and ignores it afterwards.
FakeTeam &DemoService::teamOf(const QString &user, const QJsonObject &hotel)
{
    return teams.of(hotel.value(u"id"_s).toString(), hotel.value(u"name"_s).toString(),
        users.meOf(user).value(u"user"_s).toObject());
}

void DemoService::serveTeam()
{
    onSignedIn("GET", hotelRoute(u"/roles"_s), [this](const QString &user, const FakeRequest &request) {
        return onHotel(user, request, {},
            [&](const QJsonObject &hotel, DemoSetup &) { return FakeAnswer::json(teamOf(user, hotel).roles()); });
    });
    onSignedIn("GET", hotelRoute(u"/members"_s), [this](const QString &user, const FakeRequest &request) {
        return onHotel(user, request, {}, [&](const QJsonObject &hotel, DemoSetup &) {
            return FakeAnswer::json(
                teamOf(user, hotel).members(users.meOf(user).value(u"user"_s).toObject().value(u"email"_s).toString()));
        });
    });
    for (const TeamRoute &route : teamWrites()) {
        // The route is copied, as the list it comes from ends with the loop.
        onSignedIn(
            route.method, hotelRoute(route.path), [this, route](const QString &user, const FakeRequest &request) {
                return onHotel(user, request, u"team.manage"_s, [&](const QJsonObject &hotel, DemoSetup &) {
                    const QString hotelId = hotel.value(u"id"_s).toString();
                    FakeTeam &team = teamOf(user, hotel);
                    TeamChange change;
                    // Caught here because onHotel knows other kinds of refusal. Returning at once
                    // means a refused write is not followed, recorded or announced.
                    try {
                        change = route.write(team, request);
                    } catch (const TeamRefusal &refusal) {
                        return answerOf({ refusal.status, refusal.detail, refusal.code });
                    }
                    // The users' rights are set before the note goes out, so a desk that asks
                    // again on hearing it meets the new rights.
                    followTeam(hotelId, team, change);
                    const QString by = users.nameOf(user);
                    // `hotel` was fetched before the write, so the history shows the role the user
                    // held when making the change, even if the change was to that role.
                    teams.record(hotelId, change, by, hotel.value(u"roleName"_s).toString(), Clock::current().now());
                    announce(QJsonObject { { u"kind"_s, u"team"_s }, { u"bookingId"_s, QJsonValue() },
                                 { u"roomIds"_s, QJsonArray() }, { u"by"_s, by }, { u"action"_s, change.action } },
                        hotelId);
                    return FakeAnswer::json(change.answer, route.status);
                });
            });
    }
}

void DemoService::followTeam(const QString &hotelId, const FakeTeam &team, const TeamChange &change)
{
    // The loop below goes over present members, so someone who has left must be reached through
    // the email in the change's data.
    if (change.action == u"member.removed"_s)
        users.setRole(hotelId, change.data.value(u"email"_s).toString(), std::nullopt);
    // Goes over all members and not just the changed one, since an edited role alters the rights
    // of everyone who holds it.
    for (const QJsonValue &member : team.members({})) {
        const QString email = member.toObject().value(u"email"_s).toString();
        users.setRole(hotelId, email, team.roleOfEmail(email));
    }
}
