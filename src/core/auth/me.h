#pragma once
// The signed-in user and the hotels the user may open, as GET "/api/v1/me" and every sign-in
// and refresh answer give them.

#include "hotel_summary.h"

#include <QJsonObject>
#include <QList>
#include <QString>

class AppUser {
public:
    AppUser() = default;
    AppUser(QString id, QString email, QString name, bool isSuperAdmin);

    // Throws std::invalid_argument naming the key of a missing or mistyped value.
    static AppUser fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    const QString &id() const { return idValue; }
    const QString &email() const { return emailValue; }
    const QString &name() const { return nameValue; }
    // A platform administrator.
    bool isSuperAdmin() const { return superAdmin; }
    // The name as stored unless it is blank, else the e-mail address.
    QString displayName() const;

    bool operator==(const AppUser &other) const = default;

private:
    QString idValue;
    QString emailValue;
    QString nameValue;
    bool superAdmin = false;
};

class Me {
public:
    Me() = default;
    Me(AppUser user, QList<HotelSummary> hotels);

    // Throws std::invalid_argument when the user or any hotel entry cannot be read.
    static Me fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    const AppUser &user() const { return userValue; }
    // In the order the service sent them.
    const QList<HotelSummary> &hotels() const { return hotelsValue; }

    bool operator==(const Me &other) const = default;

private:
    AppUser userValue;
    QList<HotelSummary> hotelsValue;
};
