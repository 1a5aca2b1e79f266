/*
 * Builds a role from JSON and writes it back under the same field names, so a role survives the
 * trip through toJson() and fromJson(). Reading is strict: a permission that is not a text rejects
 * the whole role.
 */
#include "team_role.h"

#include "core/net/json_fields.h"

#include <QJsonArray>

#include <stdexcept>

using namespace json_fields;
using namespace Qt::StringLiterals;

namespace {

// The keys in the order received, a repeated one kept once.
QStringList keySet(const QJsonObject &json)
{
    const QJsonArray list = requiredList(json, u"permissions"_s);
    QStringList keys;
    for (const QJsonValue &key : list) {
        if (!key.isString())
            throw std::invalid_argument("permissions: a list of texts");
        const QString text = boundedText(u"permissions"_s, key.toString());
        if (!keys.contains(text))
            keys.append(text);
    }
    return keys;
}

} // namespace

TeamRole::TeamRole(QString id, QString name, QString kind, bool locked, QStringList permissions, qint64 memberCount)
    : roleId(std::move(id))
    , roleName(std::move(name))
    , roleKind(std::move(kind))
    , isLocked(locked)
    , keys(std::move(permissions))
    , members(memberCount)
{
    // Keeps the first of each repeated key. Lists from keySet() are unique already; this holds the
    // rule for roles built directly too, which matters because operator== compares the lists item
    // by item.
    keys.removeDuplicates();
}

TeamRole TeamRole::fromJson(const QJsonObject &json)
{
    // Braces evaluate from left to right, so with several bad fields the first one listed here is
    // reported.
    return { requiredText(json, u"id"_s), requiredText(json, u"name"_s), requiredText(json, u"kind"_s),
        strictFlag(json, u"locked"_s), keySet(json), requiredWholeNumber(json, u"memberCount"_s) };
}

QJsonObject TeamRole::toJson() const
{
    return { { u"id"_s, roleId }, { u"name"_s, roleName }, { u"kind"_s, roleKind }, { u"locked"_s, isLocked },
        { u"permissions"_s, QJsonArray::fromStringList(keys) }, { u"memberCount"_s, members } };
}
