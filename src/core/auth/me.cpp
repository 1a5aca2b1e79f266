/*
 * Converts the user and the hotel list between JSON and value objects. Me::fromJson() reads the
 * hotels first, then hands the "user" object to AppUser::fromJson(); an exception from either
 * leaves no partly filled object. The toJson() methods write the same keys that the readers take.
 */
#include "me.h"

#include "core/net/json_fields.h"

#include <QJsonArray>

#include <stdexcept>

using namespace json_fields;

AppUser::AppUser(QString id, QString email, QString name, bool isSuperAdmin)
    : idValue(std::move(id))
    , emailValue(std::move(email))
    , nameValue(std::move(name))
    , superAdmin(isSuperAdmin)
{ }

AppUser AppUser::fromJson(const QJsonObject &json)
{
    // Accepted when well-formed, not kept.
    optionalText(json, QStringLiteral("pictureUrl"));
    // Only a JSON true makes an administrator: an absent key, 1 or "true" gives false without
    // throwing.
    return AppUser(requiredText(json, QStringLiteral("id")), requiredText(json, QStringLiteral("email")),
                   textOr(json, QStringLiteral("name")), json.value(QStringLiteral("isSuperAdmin")) == QJsonValue(true));
}

QJsonObject AppUser::toJson() const
{
    return {{QStringLiteral("id"), idValue},
            {QStringLiteral("email"), emailValue},
            {QStringLiteral("name"), nameValue},
            {QStringLiteral("isSuperAdmin"), superAdmin}};
}

// Trimming serves only the blank test; a name such as " Ann " is returned with its spaces.
QString AppUser::displayName() const { return nameValue.trimmed().isEmpty() ? emailValue : nameValue; }

Me::Me(AppUser user, QList<HotelSummary> hotels)
    : userValue(std::move(user))
    , hotelsValue(std::move(hotels))
{ }

Me Me::fromJson(const QJsonObject &json)
{
    // An absent or null list means no hotels, while a text, number or object throws.
    const QJsonValue hotels = json.value(QStringLiteral("hotels"));
    if (!hotels.isUndefined() && !hotels.isNull() && !hotels.isArray())
        throw std::invalid_argument("\"hotels\" must be a list");
    QList<HotelSummary> summaries;
    // One unreadable entry fails the whole answer instead of being skipped.
    for (const QJsonValue &entry : hotels.toArray())
        summaries.append(HotelSummary::fromJson(objectOf(entry, QStringLiteral("hotels"))));
    return Me(AppUser::fromJson(requiredObject(json, QStringLiteral("user"))), std::move(summaries));
}

QJsonObject Me::toJson() const
{
    QJsonArray hotels;
    for (const HotelSummary &hotel : hotelsValue)
        hotels.append(hotel.toJson());
    return {{QStringLiteral("user"), userValue.toJson()}, {QStringLiteral("hotels"), hotels}};
}
