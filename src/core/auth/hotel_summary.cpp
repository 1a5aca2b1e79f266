/*
 * Converts a hotel between JSON and an immutable-style value whose members are read through
 * accessors. Only the id and name are required when reading; the other fields have a fallback or
 * may be absent. Writing produces the same keys, so the result can be read back.
 */
#include "hotel_summary.h"

#include "core/net/json_fields.h"

#include <QJsonArray>

using namespace json_fields;

HotelSummary::HotelSummary(QString id, QString name, QString town, QString roleName,
                           std::optional<QString> roleKind, QSet<QString> permissions, qint64 memberCount)
    : idValue(std::move(id))
    , nameValue(std::move(name))
    , townValue(std::move(town))
    , roleNameValue(std::move(roleName))
    , roleKindValue(std::move(roleKind))
    , permissionsValue(std::move(permissions))
    , memberCountValue(memberCount)
{ }

HotelSummary HotelSummary::fromJson(const QJsonObject &json)
{
    // A missing member count becomes 0, while a missing role kind stays absent rather than
    // becoming empty text.
    return HotelSummary(requiredText(json, QStringLiteral("id")), requiredText(json, QStringLiteral("name")),
                        textOr(json, QStringLiteral("town")), textOr(json, QStringLiteral("roleName")),
                        optionalText(json, QStringLiteral("roleKind")), textSet(json, QStringLiteral("permissions")),
                        wholeNumberOr(json, QStringLiteral("memberCount"), 0));
}

QJsonObject HotelSummary::toJson() const
{
    // QSet has no fixed order, so the keys are sorted to give equal hotels the same JSON array.
    QStringList keys(permissionsValue.begin(), permissionsValue.end());
    keys.sort();
    QJsonObject json{{QStringLiteral("id"), idValue},
                     {QStringLiteral("name"), nameValue},
                     {QStringLiteral("town"), townValue},
                     {QStringLiteral("roleName"), roleNameValue},
                     {QStringLiteral("permissions"), QJsonArray::fromStringList(keys)},
                     {QStringLiteral("memberCount"), memberCountValue}};
    // Left out when absent, so reading the object back gives no role kind again.
    if (roleKindValue)
        json.insert(QStringLiteral("roleKind"), *roleKindValue);
    return json;
}

bool HotelSummary::isOwnerOrAdmin() const
{
    // An empty optional equals no text, so a hotel without a role kind yields false. The
    // comparison is case-sensitive: "owner" does not count.
    return roleKindValue == QLatin1String("Owner") || roleKindValue == QLatin1String("Admin");
}
