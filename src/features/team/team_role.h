#pragma once
// One role of the hotel: its kind, whether it is locked (it can always do everything), its
// permission keys in the order received without repeats, and how many members hold it. The
// router hands it from a role card to the role's page.

#include <QJsonObject>
#include <QString>
#include <QStringList>

class TeamRole {
public:
    TeamRole(QString id, QString name, QString kind, bool locked, QStringList permissions, qint64 memberCount);

    // Throws std::invalid_argument for a required field missing or of the wrong type.
    static TeamRole fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    const QString &id() const { return roleId; }
    // The role's own name.
    const QString &name() const { return roleName; }
    // "Owner", "Admin", "Manager", "FrontDesk", "Accountant" or a hotel's own kind.
    const QString &kind() const { return roleKind; }
    bool locked() const { return isLocked; }
    const QStringList &permissions() const { return keys; }
    qint64 memberCount() const { return members; }

    bool operator==(const TeamRole &) const = default;

private:
    QString roleId;
    QString roleName;
    QString roleKind;
    bool isLocked;
    QStringList keys;
    qint64 members;
};
