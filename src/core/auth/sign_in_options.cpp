/*
 * Turns the service's answer into two flags, each on only for a JSON true; an absent key, 1 or
 * "true" leaves it off.
 */
#include "sign_in_options.h"

#include "core/net/json_fields.h"

SignInOptions SignInOptions::fromJson(const QJsonValue &answer)
{
    const QJsonObject json = json_fields::objectOf(answer, QStringLiteral("sign-in options"));
    return {json.value(QStringLiteral("devSignIn")) == QJsonValue(true),
            json.value(QStringLiteral("googleConfigured")) == QJsonValue(true)};
}
