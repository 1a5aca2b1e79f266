/*
 * Builds request paths by appending percent-encoded segments, so an id such as "a/b" becomes
 * "a%2Fb" and stays one segment.
 */
#include "api_path.h"

#include <QUrl>

ApiPath ApiPath::v1() { return ApiPath(QStringLiteral("/api/v1")); }

ApiPath ApiPath::hotel(const QString &hotelId) { return v1() / QStringLiteral("hotels") / hotelId; }

ApiPath ApiPath::operator/(const QString &segment) const
{
    return ApiPath(text + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(segment)));
}
