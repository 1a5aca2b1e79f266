// The sample hotels' teams on the demo service, through the client's own team calls: who is on
// each team and in which role, who may change it, what the owner's entry refuses, the invite,
// the history of each change, and a role's new keys reaching its members' own rights.

#include "core/auth/current_hotel_controller.h"
#include "core/net/api_exception.h"
#include "demo_desk.h"
#include "demo_process.h"
#include "features/home/home_values.h"
#include "features/team/team_state.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {

const QString lodge = u"sagarika-digha"_s;
const QString rupaEmail = u"rupa.das@sagarika.in"_s;

// Waits until a source of the container has an outcome and returns it, be it a value or an error.
// If it never settles, a warning is logged and the current state is returned, so the caller's own
// checks decide.
template <typename S> typename S::Value settledIn(ProviderContainer &container, const S &source, QObject &holder)
{
    // The callback does nothing; the watch is there so that the source is being watched, on behalf
    // of holder, while the loop below reads it.
    container.watch(source, &holder, [](const auto &) {});
    const bool settled = QTest::qWaitFor([&] {
        const auto value = container.read(source);
        // Having a value is not enough on its own: while a source is still loading, the value it
        // holds may be from an earlier read.
        return !value.isLoading() && (value.hasValue() || value.hasError());
    });
    if (!settled)
        qWarning("the read did not settle");
    return container.read(source);
}

template <typename T> std::optional<T> awaited(QCoro::Task<T> task)
{
    if (!finishes(task))
        return std::nullopt;
    return valueOf(task);
}

// Turns the outcome of a call into one number that QCOMPARE can show: 0 for success, the HTTP
// status for a refusal such as 409, -1 if it never finished, -2 for an API failure without a
// status, and -3 for any other exception.
int statusOf(QCoro::Task<> task)
{
    if (!finishes(task))
        return -1;
    const std::exception_ptr failed = failureOf(task);
    if (!failed)
        return 0;
    // An exception_ptr doesn't reveal its type, so it is thrown again and caught by type.
    try {
        std::rethrow_exception(failed);
    } catch (const ApiException &failure) {
        return failure.status().value_or(-2);
    } catch (...) { }
    return -3;
}

// The pointer leads into the given list and holds only while that list lives unchanged. It is null
// when nobody has the address, and capitals matter in the comparison.
const TeamMember *memberNamed(const QList<TeamMember> &members, const QString &email)
{
    for (const TeamMember &member : members) {
        if (member.email == email)
            return &member;
    }
    return nullptr;
}

// Up to 100 entries are asked for, so that the changes just made are found among the sample
// history. A failed read gives an empty list.
QStringList actionsIn(DemoDesk &desk)
{
    auto reading = desk.api()->get(u"/api/v1/hotels/"_s + lodge + u"/activity"_s, { { u"limit"_s, 100 } });
    QStringList actions;
    if (!finishes(reading))
        return actions;
    for (const QJsonValue &item : valueOf(reading).value_or(QJsonValue()).toObject().value(u"items"_s).toArray())
        actions << item.toObject().value(u"action"_s).toString();
    return actions;
}

} // namespace

// Each test starts a service of its own, because they remove members, change roles and send
// invites; the counts expected in one would be wrong after another.
class DemoTeamTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachSampleHotelHasItsTeam()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.openedHotel(lodge));
        QObject holder;
        const QList<TeamMember> members = settledIn(desk.container, membersProvider, holder).value();
        const QList<TeamRole> roles = settledIn(desk.container, rolesProvider, holder).value();
        // The team list must agree with the count in the hotel's own record, which is a separate
        // answer. The cast is there because QCOMPARE wants the same type on both sides.
        QCOMPARE(members.size(), qsizetype(desk.container.read(currentHotelProvider)->memberCount()));
        QCOMPARE(members.size(), 7);
        QVERIFY(memberNamed(members, u"ananya.sen@sagarika.in"_s)->isYou);
        QCOMPARE(memberNamed(members, rupaEmail)->roleKind, u"FrontDesk"_s);
        const auto invited
            = std::find_if(members.begin(), members.end(), [](const TeamMember &m) { return m.invited(); });
        QVERIFY(invited != members.end());
        QVERIFY(!invited->name && !invited->lastActiveAt && !invited->lastPlatform);
        QStringList kinds;
        bool onlyCleaning = false, heldByNobody = false;
        for (const TeamRole &role : roles) {
            kinds << role.kind();
            // The flags gather over all roles, so it doesn't matter where in the list the matching
            // role stands. The permissions must be exactly this one key, not merely include it.
            onlyCleaning |= role.permissions() == QStringList { u"rooms.clean"_s } && role.memberCount() == 1;
            heldByNobody |= !role.locked() && role.memberCount() == 0;
        }
        // Only the first five kinds are fixed, in this order; roles after them are free to differ.
        QCOMPARE(
            kinds.mid(0, 5), (QStringList { u"Owner"_s, u"Admin"_s, u"Manager"_s, u"FrontDesk"_s, u"Accountant"_s }));
        QVERIFY(onlyCleaning);
        QVERIFY(heldByNobody);
        QVERIFY(roles[0].locked() && roles[1].locked());
        // The home page's values are built from the same providers, to show that its map of names
        // finds a member by email.
        const HomeValues home = homeValues(
            { .hotel = *desk.container.read(currentHotelProvider), .members = desk.container.read(membersProvider) });
        QCOMPARE(home.names.value(rupaEmail), u"Rupa Das"_s);

        QVERIFY(desk.openHotel(u"ashoka-bolpur"_s));
        // Changing the hotel makes the members load again, so the test waits for a settled value
        // before it counts.
        QTRY_VERIFY(
            desk.container.read(membersProvider).hasValue() && !desk.container.read(membersProvider).isLoading());
        QCOMPARE(desk.container.read(membersProvider).value().size(), 4);
    }

    void onlyTheTeamsManagersChangeItAndTheOwnerStays()
    {
        DemoProcess demo;
        DemoDesk rupa(demo.baseUrl);
        QVERIFY(rupa.signedIn(rupaEmail, u"Rupa Das"_s));
        QVERIFY(rupa.openHotel(lodge));
        const std::shared_ptr<TeamApi> refused = rupa.container.read(teamApiProvider);
        // The owner makes this very change further down and gets 0, which shows that the 403
        // depends on who asks and not on the request.
        QCOMPARE(statusOf(refused->changeRole(u"u-papiya-sen"_s, u"sg-manager"_s)), 403);
        QCOMPARE(statusOf(refused->updateRole(u"sg-front-desk"_s, { u"team.manage"_s })), 403);

        DemoDesk owner(demo.baseUrl);
        QVERIFY(owner.openedHotel(lodge));
        const std::shared_ptr<TeamApi> api = owner.container.read(teamApiProvider);
        // The owner has the right to manage the team, yet her own membership, her role in the
        // hotel and the Owner role itself stay fixed: 409 for all three.
        QCOMPARE(statusOf(api->remove(u"u-ananya-sen"_s)), 409);
        QCOMPARE(statusOf(api->changeRole(u"u-ananya-sen"_s, u"sg-manager"_s)), 409);
        QCOMPARE(statusOf(api->updateRole(u"sg-owner"_s, {})), 409);
        QCOMPARE(statusOf(api->signOutEverywhere(u"u-papiya-sen"_s)), 0);
        QCOMPARE(statusOf(api->changeRole(u"u-papiya-sen"_s, u"sg-manager"_s)), 0);
        QCOMPARE(statusOf(api->remove(u"u-lakshmi-hansda"_s)), 0);
        // The address has spaces around it and capitals inside. The lookup at the end of the test
        // finds it trimmed, with its capitals kept.
        const std::optional<QString> invite = awaited(api->add(u"  Nabin.Roy@Gmail.com "_s, u"sg-front-desk"_s));
        QVERIFY(invite);
        QVERIFY(invite->contains(u"Sagarika Sea View Lodge"_s));
        const QStringList actions = actionsIn(owner);
        for (const QString &action :
            { u"member.signed_out"_s, u"member.role_changed"_s, u"member.removed"_s, u"member.added"_s })
            QVERIFY2(actions.contains(action), qPrintable(action));
        QObject holder;
        const QList<TeamMember> members = settledIn(owner.container, membersProvider, holder).value();
        // Seven at the start, one removed and one invited, so seven again: an invited person
        // counts as a member.
        QCOMPARE(members.size(), 7);
        QVERIFY(memberNamed(members, u"Nabin.Roy@Gmail.com"_s)->invited());
    }

    void aSavedRoleChangesItsMembersRights()
    {
        DemoProcess demo;
        DemoDesk owner(demo.baseUrl);
        QVERIFY(owner.openedHotel(lodge));
        // A second desk on the same service, signed in before the role is changed, so its rights
        // are the old ones at first.
        DemoDesk rupa(demo.baseUrl);
        QVERIFY(rupa.signedIn(rupaEmail, u"Rupa Das"_s));
        QVERIFY(!rupa.hotel(lodge)->can(u"money.discount"_s));
        QObject holder;
        const QList<TeamRole> roles = settledIn(owner.container, rolesProvider, holder).value();
        const auto desk
            = std::find_if(roles.begin(), roles.end(), [](const TeamRole &r) { return r.kind() == u"FrontDesk"_s; });
        QStringList keys = desk->permissions();
        // One key is taken away and one added, so the test sees both a right lost and a right
        // gained.
        keys.removeAll(u"guest.id_view"_s);
        keys << u"money.discount"_s;
        QCOMPARE(statusOf(owner.container.read(teamApiProvider)->updateRole(desk->id(), keys)), 0);
        // The member's client holds the rights it loaded earlier, and the new ones are read after
        // this reload.
        QVERIFY(rupa.reloaded());
        QVERIFY(rupa.hotel(lodge)->can(u"money.discount"_s));
        QVERIFY(!rupa.hotel(lodge)->can(u"guest.id_view"_s));
        auto reading = owner.api()->get(u"/api/v1/hotels/"_s + lodge + u"/activity"_s, { { u"limit"_s, 100 } });
        QVERIFY(finishes(reading));
        QJsonObject changed;
        // The newest change of a role: the sample history holds older ones.
        for (const QJsonValue &item : valueOf(reading)->toObject().value(u"items"_s).toArray()) {
            if (item.toObject().value(u"action"_s) == u"role.changed"_s) {
                changed = item.toObject().value(u"data"_s).toObject();
                break;
            }
        }
        // The history keeps the new keys joined by commas, in the order they were sent.
        QCOMPARE(changed.value(u"new"_s).toString(), keys.join(u','));
        QVERIFY(changed.value(u"old"_s).toString().contains(u"guest.id_view"_s));
    }
};

TOLLORA_TEST_MAIN(DemoTeamTest)
#include "tst_demo_team.moc"
