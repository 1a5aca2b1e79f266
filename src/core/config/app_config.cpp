/*
 * Supplies the build's fixed settings and judges whether the service address is usable. apiUrl()
 * and problem() both start from configuredAddress(), so they speak of the same address, but
 * apiUrl() does not check it: problem() has to come back empty first.
 */
#include "app_config.h"

#include <QtGlobal>

#include <string_view>

namespace {

// It is constexpr so that the assertion below can stop the build. "+123456789" has ten characters
// but fails on the plus sign.
constexpr bool isTenDigits(std::string_view text)
{
    if (text.size() != 10)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}
static_assert(isTenDigits(TOLLORA_SUPPORT_WHATSAPP), "TOLLORA_SUPPORT_WHATSAPP must be ten digits");

QString configuredAddress()
{
    // A variable that is unset and one set to an empty text both fall back to the built-in
    // address.
    const QString fromEnvironment = qEnvironmentVariable("TOLLORA_API_URL");
    return fromEnvironment.isEmpty() ? QStringLiteral(TOLLORA_API_URL) : fromEnvironment;
}

bool isLoopback(const QString &host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost");
}

} // namespace

QUrl AppConfig::apiUrl()
{
    QUrl url(configuredAddress());
    // "https://host/" and "https://host" are one address.
    if (url.path() == QLatin1String("/"))
        url.setPath(QString());
    return url;
}

QUrl AppConfig::site(const QString &path) { return apiUrl().resolved(QUrl(path)); }

QString AppConfig::supportWhatsApp() { return QStringLiteral(TOLLORA_SUPPORT_WHATSAPP); }

QString AppConfig::desktopClientId() { return QStringLiteral(TOLLORA_DESKTOP_CLIENT_ID); }

QString AppConfig::problem() { return problemOf(configuredAddress()); }

QString AppConfig::problemOf(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("The service address \"%1\" is not a valid web address.").arg(address);
    // Whatever a mistaken address carries beyond its host is not repeated on screen.
    const QString shown = url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && isLoopback(url.host())))
        return QStringLiteral("The service address \"%1\" must use https; http is allowed only on 127.0.0.1, ::1 "
                              "and localhost.")
            .arg(shown);
    if ((!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return QStringLiteral("The service address \"%1\" must be a scheme and a host only, without a path.")
            .arg(shown);
    return {};
}
