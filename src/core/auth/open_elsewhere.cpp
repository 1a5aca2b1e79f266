/*
 * Builds the exception from the answer's body without requiring any field, so a missing one leaves
 * an empty text or no time.
 */
#include "open_elsewhere.h"

#include <QJsonValue>

namespace {

// Texts as they are, numbers as their digits, absent, null and anything else as "".
QString fieldText(const QJsonValue &value)
{
    // Seventeen significant digits keep 12345678 as "12345678"; the default six would give
    // "1.23457e+07".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

std::optional<QDateTime> localTimeOf(const QJsonValue &value)
{
    // A value that is not a text reads as "", which fails to parse and gives none.
    const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toLocalTime();
}

} // namespace

OpenElsewhere OpenElsewhere::fromJson(const QJsonObject &body)
{
    OpenElsewhere open;
    open.ticket = fieldText(body.value(QStringLiteral("ticket")));
    open.device = fieldText(body.value(QStringLiteral("device")));
    open.platform = fieldText(body.value(QStringLiteral("platform")));
    open.lastUsed = localTimeOf(body.value(QStringLiteral("lastUsed")));
    return open;
}
