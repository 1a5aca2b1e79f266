#include "photo_code.h"

#include "core/async/clock.h"
#include "core/net/json_fields.h"

using namespace json_fields;

namespace {

const QString urlKey = QStringLiteral("url");
const QString endsAtKey = QStringLiteral("endsAt");

} // namespace

PhotoCode PhotoCode::fromJson(const QJsonObject &json)
{
    PhotoCode code;
    code.urlValue = writtenText(json, urlKey);
    code.endsAtValue = requiredDateTime(json, endsAtKey);
    return code;
}

QJsonObject PhotoCode::toJson() const { return { { urlKey, urlValue }, { endsAtKey, dateTimeJson(endsAtValue) } }; }

QDateTime PhotoCode::madeAt() const { return endsAtValue.addSecs(-lifeSeconds); }

bool PhotoCode::ended() const { return Clock::current().now() >= endsAtValue; }
