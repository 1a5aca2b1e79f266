/*
 * Converts a share link to and from JSON with one set of keys for both directions. Reading fills a
 * default link field by field; a field that throws ends it, so the caller gets no half-read link.
 */
#include "share_link.h"

#include "core/net/json_fields.h"

using namespace json_fields;

namespace {

const QString codeKey = QStringLiteral("code");
const QString urlKey = QStringLiteral("url");
const QString toKey = QStringLiteral("to");
const QString madeAtKey = QStringLiteral("madeAt");
const QString madeByKey = QStringLiteral("madeBy");
const QString endsAtKey = QStringLiteral("endsAt");
const QString sentAtKey = QStringLiteral("sentAt");
const QString openedAtKey = QStringLiteral("openedAt");
const QString stateKey = QStringLiteral("state");
const QString stoppedAtKey = QStringLiteral("stoppedAt");
const QString okState = QStringLiteral("ok");

} // namespace

ShareLink ShareLink::fromJson(const QJsonObject &json)
{
    ShareLink link;
    link.codeValue = writtenText(json, codeKey);
    link.urlValue = writtenText(json, urlKey);
    link.toValue = writtenText(json, toKey);
    link.madeAtValue = requiredDateTime(json, madeAtKey);
    link.madeByValue = writtenText(json, madeByKey);
    link.endsAtValue = requiredDateTime(json, endsAtKey);
    link.sentAtValue = optionalDateTime(json, sentAtKey);
    link.openedAtValue = optionalDateTime(json, openedAtKey);
    // An absent or empty state leaves the member's default "ok" in place, so such a link counts as
    // working.
    if (const QString state = writtenText(json, stateKey); !state.isEmpty())
        link.stateValue = state;
    link.stoppedAtValue = optionalDateTime(json, stoppedAtKey);
    return link;
}

QJsonObject ShareLink::toJson() const
{
    // The keys of optional times are written even when the link has no such time.
    return { { codeKey, codeValue }, { urlKey, urlValue }, { toKey, toValue }, { madeAtKey, dateTimeJson(madeAtValue) },
        { madeByKey, madeByValue }, { endsAtKey, dateTimeJson(endsAtValue) }, { sentAtKey, dateTimeJson(sentAtValue) },
        { openedAtKey, dateTimeJson(openedAtValue) }, { stateKey, stateValue },
        { stoppedAtKey, dateTimeJson(stoppedAtValue) } };
}

// Goes by the state text alone, not by the clock: passing endsAt() changes nothing until a new
// state is read.
bool ShareLink::working() const { return stateValue == okState; }
