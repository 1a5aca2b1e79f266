/*
 * Hands out token pairs for users and looks them up again, with one list of sessions as the sole
 * record. Opening and refreshing first drop sessions whose refresh time is over. A refresh removes
 * the old session and goes through open, so both tokens change together. Looking up a user leaves
 * the list as it is and checks the access expiry itself.
 */
#include "demo_sessions.h"

#include "core/async/clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

constexpr int secretWords = 8; // 256 bits

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray secret()
{
    // Eight 32-bit words make 32 bytes, which become 43 characters of base64 without padding.
    quint32 words[secretWords];
    QRandomGenerator::system()->fillRange(words);
    return base64Url(QByteArray(reinterpret_cast<const char *>(words), sizeof words));
}

QByteArray jsonPart(const QJsonObject &object)
{
    return base64Url(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Unsigned: what makes a token the demo's is its random last part being on the demo's list.
QString accessToken(qint64 expiry)
{
    const QByteArray header = jsonPart(
        { { QStringLiteral("alg"), QStringLiteral("none") }, { QStringLiteral("typ"), QStringLiteral("JWT") } });
    const QByteArray claims = jsonPart({ { QStringLiteral("exp"), expiry } });
    return QString::fromLatin1(header + '.' + claims + '.' + secret());
}

} // namespace

DemoTokens DemoSessions::open(const QString &user)
{
    dropExpired();
    const qint64 start = Clock::current().nowSeconds();
    Session session { {}, user, start + std::chrono::seconds(accessLife).count(),
        start + std::chrono::seconds(refreshLife).count() };
    session.tokens = { accessToken(session.accessExpiry), QString::fromLatin1(secret()) };
    sessions << session;
    return session.tokens;
}

std::optional<std::pair<DemoTokens, QString>> DemoSessions::refresh(const QString &refreshToken)
{
    dropExpired();
    const auto found = std::find_if(
        sessions.cbegin(), sessions.cend(), [&](const Session &s) { return s.tokens.refreshToken == refreshToken; });
    if (refreshToken.isEmpty() || found == sessions.cend())
        return std::nullopt;
    // Copied before the erase, which leaves the iterator invalid.
    const QString user = found->user;
    sessions.erase(found);
    return std::pair(open(user), user);
}

std::optional<QString> DemoSessions::userOf(const QString &accessToken) const
{
    const qint64 moment = Clock::current().nowSeconds();
    // A session outlives its access token so that it can still be refreshed, so finding the token
    // is not enough: one expiring at 900 is refused from 900 on.
    const auto found = std::find_if(sessions.cbegin(), sessions.cend(),
        [&](const Session &s) { return s.tokens.accessToken == accessToken && s.accessExpiry > moment; });
    if (accessToken.isEmpty() || found == sessions.cend())
        return std::nullopt;
    return found->user;
}

void DemoSessions::close(const QString &accessToken)
{
    sessions.removeIf([&](const Session &s) { return s.tokens.accessToken == accessToken; });
}

void DemoSessions::dropExpired()
{
    const qint64 moment = Clock::current().nowSeconds();
    // Goes by the refresh expiry; going by the access expiry would end sessions after 15 minutes
    // instead of 30 days.
    sessions.removeIf([&](const Session &s) { return s.refreshExpiry <= moment; });
}
