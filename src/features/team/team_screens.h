#pragma once
// What other features use of the team: the members of the open hotel and the record each is.

#include "core/state/notifier.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One member of the hotel. The first four fields come first so a short list of them makes one.
struct TeamMember {
    // The Google address the member signs in with.
    QString email;
    // May be missing.
    std::optional<QString> name;
    // "Owner", "Manager", "Admin", "FrontDesk", "Accountant" or a hotel's own kind.
    QString roleKind;
    // "Invited" for a member who has not signed in yet.
    QString status;
    QString id;
    QString roleId;
    QString roleName;
    // "android", "web", "windows" or another; none when never seen.
    std::optional<QString> lastPlatform;
    // In local time.
    std::optional<QDateTime> lastActiveAt;
    // The signed-in user's own entry.
    bool isYou = false;

    // Throws std::invalid_argument for a required field missing or of the wrong type.
    static TeamMember fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The name when it is not blank, else the e-mail.
    QString displayName() const;
    // Exactly "Invited".
    bool invited() const;

    bool operator==(const TeamMember &) const = default;
};

// The open hotel's members, in the order the service lists them; empty while no hotel is open.
// Read when first watched and again only when a screen invalidates it (never on the live tick);
// dropped when unwatched.
extern const AsyncProvider<QList<TeamMember>> membersProvider;
