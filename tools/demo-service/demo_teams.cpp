/*
 * Makes a hotel's team the first time it is asked for, keeps it in memory, and keeps a history of
 * team changes beside it. Two hotel ids get prepared people; any other hotel starts with one
 * member, the owner passed in. Roles are built first, because membersOf copies each role's name
 * and kind into the members who hold it. Role ids are a prefix plus a fixed ending, and the people
 * must name them with the same prefix.
 */
#include "demo_teams.h"

#include "demo_booking_record.h"

#include "core/async/clock.h"

using namespace Qt::StringLiterals;

namespace {

// Held by Owner and Admin. The other lists take their keys from this one, and "team.manage" stands
// here alone, so of the built-in roles just these two can change the team.
const QStringList allKeys { u"booking.create"_s, u"booking.edit"_s, u"booking.rate_change"_s, u"booking.cancel"_s,
    u"frontdesk.check_in_out"_s, u"frontdesk.room_change"_s, u"rooms.clean"_s, u"guest.id_view"_s, u"money.collect"_s,
    u"money.discount"_s, u"money.delete_payment"_s, u"money.refund"_s, u"bill.make"_s, u"bill.cancel"_s, u"bill.edit"_s,
    u"setup.rooms_rates"_s, u"reports.view"_s, u"register.export"_s, u"team.manage"_s, u"activity.view"_s,
    u"accounts.view"_s, u"accounts.expense"_s, u"accounts.entry"_s, u"accounts.change"_s, u"accounts.setup"_s };
// As the front-desk users' own hotel summaries have them (roles/front-desk-permissions.json).
const QStringList frontDeskKeys { u"booking.create"_s, u"booking.edit"_s, u"frontdesk.check_in_out"_s,
    u"frontdesk.room_change"_s, u"rooms.clean"_s, u"guest.id_view"_s, u"money.collect"_s, u"bill.make"_s };
// Seven keys fewer than the full list: no deleting of payments, cancelling of bills, setup of
// rooms and rates, managing of the team, or accounts entry, change and setup.
const QStringList managerKeys { u"booking.create"_s, u"booking.edit"_s, u"booking.rate_change"_s, u"booking.cancel"_s,
    u"frontdesk.check_in_out"_s, u"frontdesk.room_change"_s, u"rooms.clean"_s, u"guest.id_view"_s, u"money.collect"_s,
    u"money.discount"_s, u"money.refund"_s, u"bill.make"_s, u"bill.edit"_s, u"reports.view"_s, u"register.export"_s,
    u"activity.view"_s, u"accounts.view"_s, u"accounts.expense"_s };
// Holds "bill.cancel" and the accounts keys that the manager lacks, but none for bookings, the
// front desk or rooms.
const QStringList accountantKeys { u"money.collect"_s, u"bill.make"_s, u"bill.edit"_s, u"bill.cancel"_s,
    u"reports.view"_s, u"activity.view"_s, u"accounts.view"_s, u"accounts.expense"_s, u"accounts.entry"_s,
    u"accounts.change"_s, u"accounts.setup"_s };

QJsonObject role(const QString &id, const QString &name, const QString &kind, bool locked, const QStringList &keys)
{
    return { { u"id"_s, id }, { u"name"_s, name }, { u"kind"_s, kind }, { u"locked"_s, locked },
        { u"permissions"_s, QJsonArray::fromStringList(keys) } };
}

// The prefix keeps role ids apart between hotels: "ab" gives "ab-owner", "ab-admin" and so on.
// Owner and Admin are locked, the rest are not.
QJsonArray builtInRoles(const QString &prefix)
{
    return { role(prefix + u"-owner"_s, u"Owner"_s, u"Owner"_s, true, allKeys),
        role(prefix + u"-admin"_s, u"Admin"_s, u"Admin"_s, true, allKeys),
        role(prefix + u"-manager"_s, u"Manager"_s, u"Manager"_s, false, managerKeys),
        role(prefix + u"-front-desk"_s, u"Front desk"_s, u"FrontDesk"_s, false, frontDeskKeys),
        role(prefix + u"-accountant"_s, u"Accountant"_s, u"Accountant"_s, false, accountantKeys) };
}

// A member in short form, which membersOf turns into JSON. Someone invited who has not yet joined
// has an empty name and platform and a negative `minutesAgo`.
struct Person {
    QString id;
    QString email;
    QString name;
    QString roleId;
    QString platform;
    // Minutes before the demo started; negative: never.
    qint64 minutesAgo;
};

QJsonArray membersOf(const QList<Person> &people, const QJsonArray &roles, const QDateTime &now)
{
    QJsonArray list;
    for (const Person &person : people) {
        // Stays empty when no role has the person's role id. Its name and kind are then undefined,
        // and a QJsonObject leaves out keys with undefined values, so the member would carry no
        // "roleName" or "roleKind".
        QJsonObject held;
        for (const QJsonValue &each : roles) {
            if (each.toObject().value(u"id"_s).toString() == person.roleId)
                held = each.toObject();
        }
        // Zero is not negative: it means active at this very moment, as the owner of a newly made
        // team is.
        const bool invited = person.minutesAgo < 0;
        // An invited member gets null for the platform and the last activity. For the others the
        // minutes are counted back from `now`: 95 becomes 5700 seconds earlier.
        list.append(QJsonObject { { u"id"_s, person.id }, { u"email"_s, person.email }, { u"roleId"_s, person.roleId },
            { u"roleName"_s, held.value(u"name"_s) }, { u"roleKind"_s, held.value(u"kind"_s) },
            { u"status"_s, invited ? u"Invited"_s : u"Active"_s },
            { u"name"_s, person.name.isEmpty() ? QJsonValue() : QJsonValue(person.name) },
            { u"lastPlatform"_s, invited ? QJsonValue() : QJsonValue(person.platform) },
            { u"lastActiveAt"_s,
                invited ? QJsonValue() : QJsonValue(demo_booking::timeText(now.addSecs(-60 * person.minutesAgo))) } });
    }
    return list;
}

std::shared_ptr<FakeTeam> sagarika(const QString &hotelName, const QDateTime &now)
{
    QJsonArray roles = builtInRoles(u"sg"_s);
    // The hotel's own roles must be added before membersOf runs, or the person holding
    // "sg-housekeeping" would find no role. Nobody holds "sg-night-desk" at the start.
    roles.append(role(u"sg-housekeeping"_s, u"Housekeeping"_s, u"Custom"_s, false, { u"rooms.clean"_s }));
    roles.append(role(u"sg-night-desk"_s, u"Night desk"_s, u"Custom"_s, false,
        { u"frontdesk.check_in_out"_s, u"money.collect"_s, u"booking.create"_s }));
    const QList<Person> people {
        { u"u-ananya-sen"_s, u"ananya.sen@sagarika.in"_s, u"Ananya Sen"_s, u"sg-owner"_s, u"windows"_s, 12 },
        { u"u-subhash-mondal"_s, u"subhash.mondal@gmail.com"_s, u"Subhash Mondal"_s, u"sg-manager"_s, u"android"_s,
            95 },
        { u"u-rupa-das"_s, u"rupa.das@sagarika.in"_s, u"Rupa Das"_s, u"sg-front-desk"_s, u"windows"_s, 3 },
        { u"u-papiya-sen"_s, u"papiya.sen@gmail.com"_s, u"Papiya Sen"_s, u"sg-front-desk"_s, u"android"_s, 26 * 60 },
        { u"u-tapas-ghosh"_s, u"tapas.ghosh.accounts@gmail.com"_s, u"Tapas Ghosh"_s, u"sg-accountant"_s, u"web"_s,
            3 * 24 * 60 },
        { u"u-lakshmi-hansda"_s, u"lakshmi.hansda@gmail.com"_s, u"Lakshmi Hansda"_s, u"sg-housekeeping"_s, u"android"_s,
            5 * 60 },
        { u"m-invite-moumita"_s, u"moumita.roy.digha@gmail.com"_s, {}, u"sg-front-desk"_s, {}, -1 },
    };
    return std::make_shared<FakeTeam>(hotelName, roles, membersOf(people, roles, now));
}

// The owner has the same id and email as the owner in the other sample hotel, so one user belongs
// to both teams.
std::shared_ptr<FakeTeam> bolpur(const QString &hotelName, const QDateTime &now)
{
    const QJsonArray roles = builtInRoles(u"ab"_s);
    const QList<Person> people {
        { u"u-ananya-sen"_s, u"ananya.sen@sagarika.in"_s, u"Ananya Sen"_s, u"ab-owner"_s, u"windows"_s, 2 * 24 * 60 },
        { u"u-arindam-chatterjee"_s, u"arindam.chatterjee@gmail.com"_s, u"Arindam Chatterjee"_s, u"ab-manager"_s,
            u"android"_s, 40 },
        { u"u-nasrin-khatun"_s, u"nasrin.khatun@gmail.com"_s, u"Nasrin Khatun"_s, u"ab-front-desk"_s, u"windows"_s,
            7 * 60 },
        { u"m-invite-bablu"_s, u"bablu.murmu.bolpur@gmail.com"_s, {}, u"ab-accountant"_s, {}, -1 },
    };
    return std::make_shared<FakeTeam>(hotelName, roles, membersOf(people, roles, now));
}

} // namespace

FakeTeam &DemoTeams::of(const QString &hotelId, const QString &hotelName, const QJsonObject &owner)
{
    // Looking up an unknown hotel puts in an empty pointer, which is the sign that the team has
    // yet to be made. Later calls find it filled and ignore the name and owner passed.
    std::shared_ptr<FakeTeam> &team = teams[hotelId];
    if (!team) {
        const QDateTime now = Clock::current().now();
        if (hotelId == u"sagarika-digha"_s)
            team = sagarika(hotelName, now);
        else if (hotelId == u"ashoka-bolpur"_s)
            team = bolpur(hotelName, now);
        else {
            // With the hotel's id as the prefix, the owner's role below must be spelled as
            // builtInRoles spells it: the id followed by "-owner".
            const QJsonArray roles = builtInRoles(hotelId);
            team = std::make_shared<FakeTeam>(hotelName, roles,
                membersOf({ { owner.value(u"id"_s).toString(), owner.value(u"email"_s).toString(),
                              owner.value(u"name"_s).toString(), hotelId + u"-owner"_s, u"windows"_s, 0 } },
                    roles, now));
        }
    }
    // The team lives behind the shared pointer, so this reference stays good when teams of other
    // hotels are added.
    return *team;
}

// Adds one entry to the hotel's history. The user is kept by name alone, with a null id, and the
// platform and device are the same for every entry.
void DemoTeams::record(
    const QString &hotelId, const TeamChange &change, const QString &by, const QString &role, const QDateTime &now)
{
    // One counter serves all hotels, so an entry's id is not repeated in another hotel's history:
    // the first is firstHistoryId, the next one higher, wherever it happens.
    records[hotelId].append(
        QJsonObject { { u"id"_s, firstHistoryId + recorded++ }, { u"userId"_s, QJsonValue() }, { u"userName"_s, by },
            { u"roleName"_s, role }, { u"action"_s, change.action }, { u"summary"_s, change.summary },
            { u"subject"_s, QJsonValue() }, { u"platform"_s, u"windows"_s }, { u"device"_s, u"Front desk PC"_s },
            { u"createdAt"_s, demo_booking::timeText(now) }, { u"data"_s, change.data } });
}
