/*
 * Takes the access and refresh tokens from an answer as a pair: an answer holding only one gives
 * none, so a new token is not combined with an old one here.
 */
#include "session_tokens.h"

namespace {

std::optional<QString> tokenAt(const QJsonObject &answer, QLatin1StringView key)
{
    const QJsonValue value = answer.value(key);
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

} // namespace

std::optional<SessionTokens> SessionTokens::of(const QJsonObject &answer)
{
    const auto access = tokenAt(answer, QLatin1StringView("accessToken"));
    const auto refresh = tokenAt(answer, QLatin1StringView("refreshToken"));
    if (!access || !refresh)
        return std::nullopt;
    return SessionTokens{*access, *refresh};
}
