/*
 * Reads a photo code from JSON and writes it back under the same two keys; its start and expiry
 * both follow from the stored end time.
 */
#include "photo_code.h"

#include "core/async/clock.h"
#include "core/net/json_fields.h"

using namespace json_fields;

namespace {

const QString codeUrlKey = QStringLiteral("url");
const QString codeEndsAtKey = QStringLiteral("endsAt");

} // namespace

PhotoCode PhotoCode::fromJson(const QJsonObject &json)
{
    PhotoCode code;
    code.urlValue = writtenText(json, codeUrlKey);
    code.endsAtValue = requiredDateTime(json, codeEndsAtKey);
    return code;
}

QJsonObject PhotoCode::toJson() const { return { { codeUrlKey, urlValue }, { codeEndsAtKey, dateTimeJson(endsAtValue) } }; }

// Counted back from the end: one ending at 12:10 was made at 12:00.
QDateTime PhotoCode::madeAt() const { return endsAtValue.addSecs(-lifeSeconds); }

bool PhotoCode::ended() const { return Clock::current().now() >= endsAtValue; }
