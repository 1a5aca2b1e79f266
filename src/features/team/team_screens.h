#pragma once
// What other features use of the team's members. Until the team screens land the members list
// is their smallest stand-in: ready and empty.

#include "core/state/notifier.h"

#include <QList>
#include <QString>

#include <optional>

struct TeamMember {
    QString email;
    // May be missing.
    std::optional<QString> name;
    // "Owner", "Manager", "Admin" or another kind.
    QString roleKind;
    // "Invited" for a member who has not signed in yet.
    QString status;

    // The name when it is not blank, else the e-mail.
    QString displayName() const;
    bool invited() const;

    bool operator==(const TeamMember &) const = default;
};

// The open hotel's members; dropped when unwatched.
extern const AsyncProvider<QList<TeamMember>> membersProvider;
