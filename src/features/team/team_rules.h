#pragma once
// The staff and role screens' decisions, as plain functions: who the wide staff tab shows, a
// member's last use, the role cards' count line and bar, how many columns a width takes, what
// the permissions box of a member shows, the add form's address check and first role, and the
// role screen's switches.

#include "features/team/team_role.h"
#include "features/team/team_screens.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Ctx;

namespace TeamRules {

// From this body width on the staff tab is a table beside the chosen member's detail, and the
// role screen stands in two columns.
constexpr int wideFrom = 760;
// The roles grid: three columns from 1000, two from 600.
constexpr int threeRoleColumnsFrom = 1000;
constexpr int twoRoleColumnsFrom = 600;

int roleColumns(int width);
int permissionColumns(int width);
bool staffTable(int width);
// The width of each of `columns` cards `gap` apart in `width`.
int cardWidth(int width, int columns, int gap);

// The member the selected id names; else the first who is not the signed-in user; else the first;
// none with no members.
std::optional<TeamMember> shownMember(const QList<TeamMember> &members, const std::optional<QString> &selectedId);

// "—" without a last use; else the platform, " · " and how long ago.
QString lastUsed(const Ctx &ctx, const TeamMember &member);

// "1 person", "0 people", "৩ জন".
QString holdersWords(const Ctx &ctx, qint64 count);

// The keys the role screen offers, in its order: every known key but the accounts keys.
const QStringList &screenKeys();
// The keys a member's detail lists, in its order.
const QStringList &detailKeys();
// How many of the role's keys the role screen offers.
int screenKeyCount(const TeamRole &role);
// "Can do everything" for a locked role; else "<n> of 20 things", then " · " and the holders.
QString countLine(const Ctx &ctx, const TeamRole &role);
// The filled share of a role card's bar, 0 to 1.
qreal barShare(const TeamRole &role);

// What the permissions box of a member shows.
enum class CanBox { everything, rows, loading, headingOnly };
// `role` the member's role record, none when the roles lack it or are not read; `rolesLoading`
// while they are being read for the first time.
CanBox canBoxOf(const TeamMember &member, const TeamRole *role, bool rolesLoading);
// The role record of the member in `roles`, none when it is not there.
const TeamRole *roleOf(const TeamMember &member, const QList<TeamRole> &roles);

// The address shape the add form takes, on the trimmed text.
bool addressLooksRight(const QString &trimmed);
// The example address of the add form's hint and its message.
QString exampleAddress();
// The first front-desk role, else the last role; none without roles.
std::optional<QString> startingRoleId(const QList<TeamRole> &roles);

// `on` with `key` switched: added at the end, or taken out.
QStringList switched(const QStringList &on, const QString &key, bool wanted);
// False for a locked role; else whether `on` holds other keys than the role, as sets.
bool changed(const TeamRole &role, const QStringList &on);

} // namespace TeamRules
