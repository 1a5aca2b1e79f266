// The sign-in and refresh answers on any JSON: the refresh takes its two tokens only when both are
// non-empty texts, and takes them as sent; a sign-in answer reads only with both tokens as texts
// and a readable user, and then holds exactly those.

#include "fuzz_input.h"

#include "core/auth/session_answer.h"
#include "core/net/session_tokens.h"

#include <QJsonDocument>

#include <stdexcept>

namespace {

bool isToken(const QJsonValue &value) { return value.isString() && !value.toString().isEmpty(); }

std::optional<Me> meOf(const QJsonValue &value)
{
    try {
        return value.isObject() ? std::optional(Me::fromJson(value.toObject())) : std::nullopt;
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QByteArray bytes = input.rest();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject answer = document.object();
    const QString shown = QString::fromUtf8(bytes);
    const QJsonValue access = answer.value(QLatin1StringView("accessToken"));
    const QJsonValue refresh = answer.value(QLatin1StringView("refreshToken"));

    const std::optional<SessionTokens> tokens = SessionTokens::of(answer);
    fuzzCheck(tokens.has_value() == (isToken(access) && isToken(refresh)), "a refresh takes two non-empty texts", shown);
    if (tokens)
        fuzzCheck(tokens->access == access.toString() && tokens->refresh == refresh.toString(),
            "a refresh takes the tokens as sent", shown);

    std::optional<SessionAnswer> signedIn;
    try {
        signedIn = SessionAnswer::fromJson(document.isObject() ? QJsonValue(answer) : QJsonValue());
    } catch (const std::invalid_argument &) {
    }
    const std::optional<Me> me = meOf(answer.value(QLatin1StringView("me")));
    const bool readable = document.isObject() && access.isString() && refresh.isString() && me;
    fuzzCheck(signedIn.has_value() == readable, "a sign-in answer reads exactly when its parts do", shown);
    if (signedIn)
        fuzzCheck(signedIn->accessToken == access.toString() && signedIn->refreshToken == refresh.toString()
                && signedIn->me == *me,
            "a sign-in answer holds what was sent", shown);
    return 0;
}
