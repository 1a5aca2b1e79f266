/*
 * Turns an unsuccessful or missing answer into the exception its caller sees. The checks go from
 * the least usable answer to the most: too large, no status, a body that is no JSON object, then
 * the object's own fields.
 */
#include "answer_failure.h"

#include "http_transport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {

QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // The shortest digits that read back as the same number: 404.0 gives "404" and 0.1 gives
        // "0.1".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

std::optional<QString> presentText(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    // A missing key and a null one both count as absent, so a null "detail" falls through to
    // "title". An empty string counts as present and becomes the message.
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return textOf(value);
}

} // namespace

ApiException failureOfAnswer(const HttpAnswer &answer)
{
    // Tested before the status, so an oversized answer is not reported as no answer.
    if (answer.tooLarge)
        return ApiException::tooLarge(answer.status);
    if (!answer.status)
        return ApiException::noAnswer();
    const QJsonValue body = answer.decoded();
    if (!body.isObject())
        return ApiException(ApiException::genericMessage(), answer.status, std::nullopt, {});
    const QJsonObject object = body.toObject();
    auto message = presentText(object, QLatin1StringView("detail"));
    if (!message)
        message = presentText(object, QLatin1StringView("title"));
    return ApiException(message.value_or(ApiException::genericMessage()), answer.status,
                        presentText(object, QLatin1StringView("code")), object);
}
