#include "activity_item.h"

#include "core/net/json_fields.h"

using namespace Qt::StringLiterals;
using namespace json_fields;

ActivityItem ActivityItem::fromJson(const QJsonObject &json)
{
    return { .id = requiredWholeNumber(json, u"id"_s),
        .userName = requiredText(json, u"userName"_s),
        .roleName = requiredText(json, u"roleName"_s),
        .action = requiredText(json, u"action"_s),
        .summary = requiredText(json, u"summary"_s),
        .platform = requiredText(json, u"platform"_s),
        .createdAt = requiredDateTime(json, u"createdAt"_s),
        .data = json.value(u"data"_s).isObject() ? std::optional(json.value(u"data"_s).toObject()) : std::nullopt };
}
