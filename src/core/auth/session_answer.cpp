/*
 * Reads both tokens and the user in one expression, so any bad part throws before a SessionAnswer
 * exists.
 */
#include "session_answer.h"

#include "core/net/json_fields.h"

SessionAnswer SessionAnswer::fromJson(const QJsonValue &answer)
{
    using namespace json_fields;
    const QJsonObject json = objectOf(answer, QStringLiteral("sign-in answer"));
    return {requiredText(json, QStringLiteral("accessToken")), requiredText(json, QStringLiteral("refreshToken")),
            Me::fromJson(requiredObject(json, QStringLiteral("me")))};
}
