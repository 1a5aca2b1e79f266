#include "hub_uri.h"

#include <QUrlQuery>

namespace {

// QUrlQuery leaves "+" as it is (read back as a space) and would take "&" and "=" as
// delimiters, so each value is percent-encoded whole before it goes in.
QString queryComponent(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

} // namespace

QUrl hubUri(const QUrl &baseUrl, const QString &hotelId, const QString &accessToken)
{
    QUrl uri = baseUrl;
    uri.setScheme(baseUrl.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));

    QString path = baseUrl.path(QUrl::FullyEncoded);
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    uri.setPath(path + QStringLiteral("/hubs/hotel"), QUrl::TolerantMode);

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("hotel"), queryComponent(hotelId));
    query.addQueryItem(QStringLiteral("access_token"), queryComponent(accessToken));
    uri.setQuery(query);
    // A WebSocket address has no fragment.
    uri.setFragment(QString());
    return uri;
}
