#include "team_screens.h"

using namespace Qt::StringLiterals;

QString TeamMember::displayName() const
{
    const QString trimmed = name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? email : trimmed;
}

bool TeamMember::invited() const { return status == u"Invited"_s; }

const AsyncProvider<QList<TeamMember>> membersProvider(
    [](Ref &) -> QCoro::Task<QList<TeamMember>> { co_return QList<TeamMember> {}; }, Lifetime::AutoDispose);
