/*
 * Holds a hotel's roles and members as JSON arrays in memory and puts them behind HTTP routes.
 * Reads hand out copies with the worked-out fields added. Writes look up their member or role,
 * make their checks before changing anything, and return a TeamChange or throw a TeamRefusal.
 * serveTeam() wraps the writes: a change goes to the callback and then out as JSON, a refusal
 * becomes a problem answer. A member carries its role's id, name and kind, so these have to change
 * together.
 */
#include "fake_team.h"

#include "fake_service.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString teamOwnerKind = u"Owner"_s;

QString teamText(const QJsonObject &json, const QString &key) { return json.value(key).toString(); }

bool looksLikeAddress(const QString &text)
{
    static const QRegularExpression shape(u"^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"_s);
    return shape.match(text).hasMatch();
}

FakeAnswer refusedAnswer(const TeamRefusal &refusal)
{
    return FakeAnswer::problem(refusal.status, u"Refused"_s, refusal.detail, refusal.code);
}

} // namespace

FakeTeam::FakeTeam(QString hotelName, QJsonArray roles, QJsonArray members)
    : hotel(std::move(hotelName))
    , roleList(std::move(roles))
    , memberList(std::move(members))
{ }

QJsonArray FakeTeam::roles() const
{
    QJsonArray list;
    for (const QJsonValue &each : roleList) {
        QJsonObject role = each.toObject();
        // Counted from the member list at each read, so no write has to keep a counter right. A
        // role nobody holds gets 0.
        role.insert(u"memberCount"_s, emailsIn(teamText(role, u"id"_s)).size());
        list.append(role);
    }
    return list;
}

QJsonArray FakeTeam::members(const QString &youEmail) const
{
    QJsonArray list;
    for (const QJsonValue &each : memberList) {
        QJsonObject member = each.toObject();
        member.insert(u"isYou"_s, teamText(member, u"email"_s).compare(youEmail, Qt::CaseInsensitive) == 0);
        list.append(member);
    }
    return list;
}

// Goes from the address to the member and by its roleId to the role itself, so the result has the
// role's current permissions, which the member's entry does not hold.
std::optional<QJsonObject> FakeTeam::roleOfEmail(const QString &email) const
{
    for (const QJsonValue &each : memberList) {
        const QJsonObject member = each.toObject();
        if (teamText(member, u"email"_s).compare(email, Qt::CaseInsensitive) == 0) {
            const qsizetype at = roleAt(teamText(member, u"roleId"_s));
            if (at >= 0)
                return roleList[at].toObject();
        }
    }
    return std::nullopt;
}

QStringList FakeTeam::emailsIn(const QString &roleId) const
{
    QStringList emails;
    for (const QJsonValue &each : memberList) {
        if (teamText(each.toObject(), u"roleId"_s) == roleId)
            emails << teamText(each.toObject(), u"email"_s);
    }
    return emails;
}

// Throws for an unknown id instead of returning -1, so callers can use the index unchecked.
qsizetype FakeTeam::memberAt(const QString &id) const
{
    for (qsizetype i = 0; i < memberList.size(); ++i) {
        if (teamText(memberList[i].toObject(), u"id"_s) == id)
            return i;
    }
    throw TeamRefusal { 404, u"This person is no longer on the team."_s, u"not_found"_s };
}

// Returns -1 rather than throwing because callers refuse differently: 400 for an unknown role
// named in a body, 404 for one named in the path.
qsizetype FakeTeam::roleAt(const QString &id) const
{
    for (qsizetype i = 0; i < roleList.size(); ++i) {
        if (teamText(roleList[i].toObject(), u"id"_s) == id)
            return i;
    }
    return -1;
}

// A freshly added member has a null name, which reads as empty, so summaries fall back to the
// address. A name of spaces alone does the same.
QString FakeTeam::nameOf(const QJsonObject &member)
{
    const QString name = teamText(member, u"name"_s).trimmed();
    return name.isEmpty() ? teamText(member, u"email"_s) : name;
}

TeamChange FakeTeam::add(const QJsonObject &body, const QDateTime &)
{
    const QString email = teamText(body, u"email"_s).trimmed();
    if (!looksLikeAddress(email))
        throw TeamRefusal { 400, u"Type a full Gmail address."_s, u"invalid"_s };
    const qsizetype role = roleAt(teamText(body, u"roleId"_s));
    if (role < 0)
        throw TeamRefusal { 400, u"Choose one of the hotel's roles."_s, u"invalid"_s };
    // No code is given, so the refusal keeps the default "conflict". The lookup ignores case, so
    // other capitals do not get an address in twice.
    if (roleOfEmail(email))
        throw TeamRefusal { 409, email + u" is already on the team."_s };
    const QJsonObject held = roleList[role].toObject();
    // The counter only goes up, so an id is not used again after a removal: m-new-1 removed, the
    // next is m-new-2.
    const QString id = u"m-new-"_s + QString::number(++added);
    // The unknown fields are written as JSON null, so a reader finds the same keys whether or not
    // they are filled.
    memberList.append(QJsonObject { { u"id"_s, id }, { u"email"_s, email }, { u"roleId"_s, teamText(held, u"id"_s) },
        { u"roleName"_s, teamText(held, u"name"_s) }, { u"roleKind"_s, teamText(held, u"kind"_s) },
        { u"status"_s, u"Invited"_s }, { u"name"_s, QJsonValue() }, { u"lastPlatform"_s, QJsonValue() },
        { u"lastActiveAt"_s, QJsonValue() } });
    // One arg() call fills all three places in a single pass, so a "%2" inside a hotel name is
    // left as it is.
    const QString invite
        = u"Namaskar! %1 has added you to Tollora as %2. Open Tollora and sign in with Google as %3."_s.arg(
            hotel, teamText(held, u"name"_s), email);
    return { { { u"id"_s, id }, { u"inviteMessage"_s, invite } }, u"member.added"_s,
        u"Added %1 as %2"_s.arg(email, teamText(held, u"name"_s)),
        { { u"email"_s, email }, { u"role"_s, teamText(held, u"name"_s) } } };
}

TeamChange FakeTeam::remove(const QString &memberId)
{
    const qsizetype at = memberAt(memberId);
    // A copy, because the summary and the facts still need the name and address after the entry is
    // removed.
    const QJsonObject member = memberList[at].toObject();
    if (teamText(member, u"roleKind"_s) == teamOwnerKind)
        throw TeamRefusal { 409, u"The owner cannot be removed from the hotel."_s };
    memberList.removeAt(at);
    return { {}, u"member.removed"_s, u"Removed %1"_s.arg(nameOf(member)),
        { { u"name"_s, nameOf(member) }, { u"email"_s, teamText(member, u"email"_s) } } };
}

// Stores nothing: the lookup refuses an unknown person with 404 and supplies the name for the
// summary.
TeamChange FakeTeam::signOut(const QString &memberId)
{
    const QJsonObject member = memberList[memberAt(memberId)].toObject();
    return { {}, u"member.signed_out"_s, u"Logged %1 out everywhere"_s.arg(nameOf(member)),
        { { u"name"_s, nameOf(member) }, { u"email"_s, teamText(member, u"email"_s) } } };
}

TeamChange FakeTeam::changeRole(const QString &memberId, const QJsonObject &body)
{
    // The refusals have an order: unknown member 404, then unknown role 400, then the owner 409.
    const qsizetype at = memberAt(memberId);
    QJsonObject member = memberList[at].toObject();
    const qsizetype role = roleAt(teamText(body, u"roleId"_s));
    if (role < 0)
        throw TeamRefusal { 400, u"Choose one of the hotel's roles."_s, u"invalid"_s };
    if (teamText(member, u"roleKind"_s) == teamOwnerKind)
        throw TeamRefusal { 409, u"The owner's role cannot be changed."_s };
    const QJsonObject held = roleList[role].toObject();
    // Read before the inserts below overwrite it, as the history needs the old name.
    const QString before = teamText(member, u"roleName"_s);
    // All three fields move together. The owner checks here and in remove() read the member's own
    // roleKind, so a stale one would guard the wrong person.
    member.insert(u"roleId"_s, teamText(held, u"id"_s));
    member.insert(u"roleName"_s, teamText(held, u"name"_s));
    member.insert(u"roleKind"_s, teamText(held, u"kind"_s));
    // The object above is a copy, so the change counts only once it is written back.
    memberList[at] = member;
    return { {}, u"member.role_changed"_s, u"Made %1 %2"_s.arg(nameOf(member), teamText(held, u"name"_s)),
        { { u"name"_s, nameOf(member) }, { u"old"_s, before }, { u"new"_s, teamText(held, u"name"_s) } } };
}

TeamChange FakeTeam::updateRole(const QString &roleId, const QJsonObject &body)
{
    const qsizetype at = roleAt(roleId);
    if (at < 0)
        throw TeamRefusal { 404, u"This role is no longer there."_s, u"not_found"_s };
    QJsonObject role = roleList[at].toObject();
    // A role without a "locked" field reads as false and can be changed.
    if (role.value(u"locked"_s).toBool())
        throw TeamRefusal { 409, u"Owner and Admin can always do everything."_s };
    const QJsonValue given = body.value(u"permissions"_s);
    QStringList keys;
    for (const QJsonValue &key : given.toArray()) {
        if (!key.isString())
            throw TeamRefusal { 400, u"The permissions are a list of keys."_s, u"invalid"_s };
        // Repeats are dropped and the first place kept: a, b, a becomes a, b.
        if (!keys.contains(key.toString()))
            keys << key.toString();
    }
    // toArray() makes an empty list of anything else, so the loop lets it through. Without this
    // check a body lacking "permissions" would clear every key of the role, while an empty array
    // may do so on purpose.
    if (!given.isArray())
        throw TeamRefusal { 400, u"The permissions are a list of keys."_s, u"invalid"_s };
    QStringList before;
    for (const QJsonValue &key : role.value(u"permissions"_s).toArray())
        before << key.toString();
    // The given list replaces the old one whole; keys left out of it are lost to the role.
    role.insert(u"permissions"_s, QJsonArray::fromStringList(keys));
    roleList[at] = role;
    return { {}, u"role.changed"_s, u"Changed what %1 can do"_s.arg(teamText(role, u"name"_s)),
        { { u"role"_s, teamText(role, u"name"_s) }, { u"old"_s, before.join(u',') }, { u"new"_s, keys.join(u',') } } };
}

// The handlers hold `team` by reference, so it must outlive the routes. The address and the
// callback are copied.
void serveTeam(
    FakeService &service, FakeTeam &team, const QString &youEmail, std::function<void(const TeamChange &)> changed)
{
    service.on("GET", u"/api/v1/hotels/:hotelId/roles"_s,
        [&team](const FakeRequest &) { return FakeAnswer::json(team.roles()); });
    service.on("GET", u"/api/v1/hotels/:hotelId/members"_s,
        [&team, youEmail](const FakeRequest &) { return FakeAnswer::json(team.members(youEmail)); });
    // Turns a team write into a route handler: it runs the write, tells the callback, then answers
    // with the given status. A refused write skips the callback.
    const auto write = [&team, changed](std::function<TeamChange(FakeTeam &, const FakeRequest &)> run, int status) {
        return [&team, changed, run, status](const FakeRequest &request) {
            try {
                const TeamChange change = run(team, request);
                // The callback is empty by default, and calling an empty std::function throws.
                if (changed)
                    changed(change);
                return FakeAnswer::json(change.answer, status);
            } catch (const TeamRefusal &refusal) {
                return refusedAnswer(refusal);
            }
        };
    };
    const QString manage = u"team.manage"_s;
    // needs() is checked before the handler runs, so without the permission the answer is 403 and
    // the team is not touched.
    service
        .on("POST", u"/api/v1/hotels/:hotelId/members"_s,
            write([](FakeTeam &t, const FakeRequest &r) { return t.add(r.json(), QDateTime::currentDateTime()); }, 201))
        .needs(manage);
    service
        .on("DELETE", u"/api/v1/hotels/:hotelId/members/:id"_s,
            write([](FakeTeam &t, const FakeRequest &r) { return t.remove(r.param(u"id"_s)); }, 200))
        .needs(manage);
    service
        .on("POST", u"/api/v1/hotels/:hotelId/members/:id/sign-out"_s,
            write([](FakeTeam &t, const FakeRequest &r) { return t.signOut(r.param(u"id"_s)); }, 200))
        .needs(manage);
    service
        .on("PATCH", u"/api/v1/hotels/:hotelId/members/:id"_s,
            write([](FakeTeam &t, const FakeRequest &r) { return t.changeRole(r.param(u"id"_s), r.json()); }, 200))
        .needs(manage);
    service
        .on("PUT", u"/api/v1/hotels/:hotelId/roles/:id"_s,
            write([](FakeTeam &t, const FakeRequest &r) { return t.updateRole(r.param(u"id"_s), r.json()); }, 200))
        .needs(manage);
}
