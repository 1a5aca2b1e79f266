#pragma once
// One hotel as the signed-in user sees it: the user's role there and the permission keys it grants.

#include <QJsonObject>
#include <QSet>
#include <QString>

#include <optional>

class HotelSummary {
public:
    HotelSummary() = default;
    HotelSummary(QString id, QString name, QString town, QString roleName, std::optional<QString> roleKind,
                 QSet<QString> permissions, qint64 memberCount);

    // Throws std::invalid_argument naming the key of a missing or mistyped value.
    static HotelSummary fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    const QString &id() const { return idValue; }
    const QString &name() const { return nameValue; }
    const QString &town() const { return townValue; }
    const QString &roleName() const { return roleNameValue; }
    // Such as "Owner" or "Admin".
    const std::optional<QString> &roleKind() const { return roleKindValue; }
    const QSet<QString> &permissions() const { return permissionsValue; }
    qint64 memberCount() const { return memberCountValue; }

    // An exact match of a permission key such as "booking.create".
    bool can(const QString &key) const { return permissionsValue.contains(key); }
    // Fails closed: a role without a kind is neither.
    bool isOwnerOrAdmin() const;

    bool operator==(const HotelSummary &other) const = default;

private:
    QString idValue;
    QString nameValue;
    QString townValue;
    QString roleNameValue;
    std::optional<QString> roleKindValue;
    QSet<QString> permissionsValue;
    qint64 memberCountValue = 0;
};
