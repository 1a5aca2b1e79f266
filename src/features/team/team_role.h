#pragma once
// One role of the hotel. The router only hands it from a navigation to the role's page.

#include <QString>

class TeamRole {
public:
    TeamRole(QString id, QString name)
        : roleId(std::move(id))
        , roleName(std::move(name))
    { }

    const QString &id() const { return roleId; }
    // The role's own name.
    const QString &name() const { return roleName; }

private:
    QString roleId;
    QString roleName;
};
