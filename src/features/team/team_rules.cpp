/*
 * Works out what the staff and role screens show from plain values, without touching widgets or
 * keeping state beyond two key lists built once. The permission counts and bars rest on
 * screenKeys(), so keys the role screen does not offer count nowhere. On the role screen's side,
 * switched() produces the next list of keys and changed() compares it with the role's own.
 */
#include "team_rules.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TeamRules {

namespace {

// Keeps the order of knownPermissions(). The plain function pointer takes only lambdas without
// captures.
QStringList knownKeys(bool (*taken)(const KnownPermission &))
{
    QStringList keys;
    for (const KnownPermission &known : knownPermissions()) {
        if (taken(known))
            keys.append(known.key);
    }
    return keys;
}

} // namespace

int roleColumns(int width)
{
    // The widest limit is tested first: 1000 gives 3, 999 and 600 give 2, 599 gives 1.
    if (width >= threeRoleColumnsFrom)
        return 3;
    return width >= twoRoleColumnsFrom ? 2 : 1;
}

int permissionColumns(int width) { return width >= wideFrom ? 2 : 1; }

bool staffTable(int width) { return width >= wideFrom; }

int cardWidth(int width, int columns, int gap)
{
    // Whole division rounds down so the cards fit: 3 columns in 1000 with gaps of 16 give 968 / 3
    // = 322, leaving 2 pixels over. The inner max prevents division by zero, the outer one a
    // negative width.
    return std::max(0, (width - gap * (columns - 1)) / std::max(1, columns));
}

std::optional<TeamMember> shownMember(const QList<TeamMember> &members, const std::optional<QString> &selectedId)
{
    // An id that is no longer in the list, such as a removed member's, falls through to the
    // defaults below.
    if (selectedId) {
        for (const TeamMember &member : members) {
            if (member.id == *selectedId)
                return member;
        }
    }
    for (const TeamMember &member : members) {
        if (!member.isYou)
            return member;
    }
    if (!members.isEmpty())
        return members.first();
    return std::nullopt;
}

QString lastUsed(const Ctx &ctx, const TeamMember &member)
{
    if (!member.lastActiveAt)
        return u"—"_s;
    return platformLabel(ctx, member.lastPlatform.value_or(QString())) + u" · "_s
        + relativeTime(ctx, *member.lastActiveAt);
}

QString holdersWords(const Ctx &ctx, qint64 count)
{
    return tr2(ctx, count == 1 ? u"1 person"_s : L10nX::n(ctx, double(count)) + u" people"_s,
        L10nX::n(ctx, double(count)) + u" জন"_s);
}

const QStringList &screenKeys()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList keys
        = knownKeys([](const KnownPermission &known) { return known.group != PermGroup::none; });
    return keys;
}

const QStringList &detailKeys()
{
    static const QStringList keys = knownKeys([](const KnownPermission &known) { return known.onMemberDetail; });
    return keys;
}

int screenKeyCount(const TeamRole &role)
{
    return int(std::count_if(role.permissions().begin(), role.permissions().end(),
        [](const QString &key) { return screenKeys().contains(key); }));
}

QString countLine(const Ctx &ctx, const TeamRole &role)
{
    const QString holders = holdersWords(ctx, role.memberCount());
    if (role.locked())
        return tr2(ctx, u"Can do everything"_s, u"সব কিছু করতে পারেন"_s) + u" · "_s + holders;
    const QString count = L10nX::n(ctx, screenKeyCount(role));
    const QString total = L10nX::n(ctx, double(screenKeys().size()));
    return tr2(ctx, count + u" of "_s + total + u" things"_s, total + u"টির মধ্যে "_s + count + u"টি কাজ"_s) + u" · "_s
        + holders;
}

qreal barShare(const TeamRole &role)
{
    if (role.locked())
        return 1;
    // With 20 keys on offer, a role holding 5 of them fills 0.25.
    return std::clamp(qreal(screenKeyCount(role)) / qreal(screenKeys().size()), qreal(0), qreal(1));
}

CanBox canBoxOf(const TeamMember &member, const TeamRole *role, bool rolesLoading)
{
    // Owner and Admin are decided from the member alone, so their box does not wait for the roles.
    if (member.roleKind == u"Owner"_s || member.roleKind == u"Admin"_s || (role && role->locked()))
        return CanBox::everything;
    if (role)
        return CanBox::rows;
    return rolesLoading ? CanBox::loading : CanBox::headingOnly;
}

const TeamRole *roleOf(const TeamMember &member, const QList<TeamRole> &roles)
{
    for (const TeamRole &role : roles) {
        if (role.id() == member.roleId)
            return &role;
    }
    return nullptr;
}

bool addressLooksRight(const QString &trimmed)
{
    static const QRegularExpression shape(
        u"^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"_s, QRegularExpression::UseUnicodePropertiesOption);
    return shape.match(trimmed).hasMatch();
}

QString exampleAddress() { return u"rupa.das@gmail.com"_s; }

std::optional<QString> startingRoleId(const QList<TeamRole> &roles)
{
    for (const TeamRole &role : roles) {
        if (role.kind() == u"FrontDesk"_s)
            return role.id();
    }
    if (roles.isEmpty())
        return std::nullopt;
    return roles.last().id();
}

QStringList switched(const QStringList &on, const QString &key, bool wanted)
{
    QStringList next = on;
    // Taking the key out first means switching on a key already there moves it to the end instead
    // of doubling it: a, b with a on becomes b, a.
    next.removeAll(key);
    if (wanted)
        next.append(key);
    return next;
}

bool changed(const TeamRole &role, const QStringList &on)
{
    if (role.locked())
        return false;
    // Sets, because switching a key off and on again changes its place but not what the role may
    // do.
    const QSet<QString> held(role.permissions().begin(), role.permissions().end());
    const QSet<QString> now(on.begin(), on.end());
    return held != now;
}

} // namespace TeamRules
