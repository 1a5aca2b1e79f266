/*
 * Turns a change note into JSON and back. Reading goes through helpers that treat an absent key
 * like a null one and throw on a wrong type, so a caller gets a complete note or an exception.
 * Writing puts out all five keys, and what it writes reads back as an equal note.
 */
#include "changed_note.h"

#include <QJsonArray>

#include <stdexcept>

namespace {

[[noreturn]] void refuse(QLatin1String key, const char *expected)
{
    // The key's size is passed along because a QLatin1String need not end in a zero. A number
    // under roomIds gives: changed note: "roomIds" is not a list of texts.
    throw std::invalid_argument("changed note: \"" + std::string(key.data(), key.size()) + "\" is not " + expected);
}

std::optional<QString> optionalText(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        refuse(key, "a text");
    return value.toString();
}

// Absent and empty become the same here; bookingId is read with optionalText directly to keep them
// apart.
QString text(const QJsonObject &json, QLatin1String key) { return optionalText(json, key).value_or(QString()); }

QStringList texts(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        refuse(key, "a list of texts");
    QStringList list;
    for (const QJsonValue item : value.toArray()) {
        // A null inside the list is refused, although a null in place of the whole list is
        // accepted.
        if (!item.isString())
            refuse(key, "a list of texts");
        list << item.toString();
    }
    return list;
}

const QLatin1String kindKey("kind");
const QLatin1String bookingIdKey("bookingId");
const QLatin1String roomIdsKey("roomIds");
const QLatin1String byKey("by");
const QLatin1String actionKey("action");

} // namespace

ChangedNote::ChangedNote(QString kind, std::optional<QString> bookingId, QStringList roomIds, QString by, QString action)
    : kindValue(std::move(kind)), bookingIdValue(std::move(bookingId)), roomIdsValue(std::move(roomIds)),
      byValue(std::move(by)), actionValue(std::move(action))
{
}

ChangedNote ChangedNote::fromJson(const QJsonObject &json)
{
    return ChangedNote(text(json, kindKey), optionalText(json, bookingIdKey), texts(json, roomIdsKey), text(json, byKey),
                       text(json, actionKey));
}

QJsonObject ChangedNote::toJson() const
{
    return {{kindKey, kindValue},
            {bookingIdKey, bookingIdValue ? QJsonValue(*bookingIdValue) : QJsonValue(QJsonValue::Null)},
            {roomIdsKey, QJsonArray::fromStringList(roomIdsValue)},
            {byKey, byValue},
            {actionKey, actionValue}};
}
