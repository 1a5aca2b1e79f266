/*
 * Turns a hotel member into a record from JSON and back, and works out which text stands for the
 * member on screen. Reading fills the record field by field, so a required field that fails throws
 * before any half-filled member reaches the caller.
 */
#include "team_screens.h"

#include "core/net/json_fields.h"

using namespace json_fields;
using namespace Qt::StringLiterals;

TeamMember TeamMember::fromJson(const QJsonObject &json)
{
    TeamMember member;
    member.id = requiredText(json, u"id"_s);
    member.email = requiredText(json, u"email"_s);
    member.roleId = requiredText(json, u"roleId"_s);
    member.roleName = requiredText(json, u"roleName"_s);
    member.roleKind = requiredText(json, u"roleKind"_s);
    member.status = requiredText(json, u"status"_s);
    member.name = optionalText(json, u"name"_s);
    member.lastPlatform = optionalText(json, u"lastPlatform"_s);
    member.lastActiveAt = optionalDateTime(json, u"lastActiveAt"_s);
    member.isYou = strictFlag(json, u"isYou"_s);
    return member;
}

// Uses the same keys as fromJson. A missing name or platform is written as JSON null, so its key
// stays in the object.
QJsonObject TeamMember::toJson() const
{
    return { { u"id"_s, id }, { u"email"_s, email }, { u"roleId"_s, roleId }, { u"roleName"_s, roleName },
        { u"roleKind"_s, roleKind }, { u"status"_s, status }, { u"name"_s, name ? QJsonValue(*name) : QJsonValue() },
        { u"lastPlatform"_s, lastPlatform ? QJsonValue(*lastPlatform) : QJsonValue() },
        { u"lastActiveAt"_s, dateTimeJson(lastActiveAt) }, { u"isYou"_s, isYou } };
}

QString TeamMember::displayName() const
{
    // Trimming decides only whether the name is blank: "  " gives the e-mail, while " A " comes
    // back with its spaces.
    const QString trimmed = name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? email : *name;
}

bool TeamMember::invited() const { return status == u"Invited"_s; }
