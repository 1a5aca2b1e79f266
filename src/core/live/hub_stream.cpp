/*
 * Turns the text of a hub connection into events. Each message is cut into records; the first
 * record of the connection is read as the handshake reply, and those after an accepted reply are
 * read by their type number. Two flags carry this state between messages: one picks the reader,
 * the other makes later calls give nothing once the stream has ended.
 */
#include "hub_stream.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <stdexcept>

namespace {

const QString closedByServerText = QStringLiteral("closed by server");
const QString badFrameText = QStringLiteral("bad frame");

constexpr int invocationType = 1;
constexpr int closeType = 7;

// A text as it is; any other JSON value as its JSON text.
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // QJsonDocument takes an object or an array but no bare value, so the value is wrapped in an
    // array and the brackets are cut off: 42 becomes [42], then 42.
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

// The note of a "changed" invocation; none when it has the wrong shape.
std::optional<ChangedNote> noteOf(const QJsonObject &invocation)
{
    const QJsonArray arguments = invocation.value(QLatin1String("arguments")).toArray();
    if (arguments.isEmpty() || !arguments.first().isObject())
        return std::nullopt;
    try {
        return ChangedNote::fromJson(arguments.first().toObject());
    } catch (const std::invalid_argument &) {
        // A note that cannot be read is dropped and the connection goes on.
        return std::nullopt;
    }
}

} // namespace

QList<HubStream::Event> HubStream::add(const QString &message)
{
    QList<Event> events;
    if (ended)
        return events;
    const auto records = frames.add(message);
    if (!records)
        return endWith(badFrameText);
    // The handshake reply and the first notes can share one message, so both flags are looked at
    // again for each record. Records behind a close are dropped.
    for (const QJsonObject &record : *records) {
        if (ended)
            break;
        if (connected)
            readRecord(record, events);
        else
            readHandshakeReply(record, events);
    }
    return events;
}

QList<HubStream::Event> HubStream::addBytes(const QByteArray &message)
{
    if (ended)
        return {};
    // Stateless makes a character cut off at the end of the message an error, instead of holding
    // its bytes back for the next message.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(message);
    if (utf8.hasError())
        return endWith(badFrameText);
    return add(text);
}

QList<HubStream::Event> HubStream::endWith(const QString &reason)
{
    ended = true;
    return { Ended { reason } };
}

void HubStream::readHandshakeReply(const QJsonObject &reply, QList<Event> &events)
{
    const QJsonValue error = reply.value(QLatin1String("error"));
    if (!isAbsent(error)) {
        ended = true;
        events.append(Ended { textOf(error) });
        return;
    }
    connected = true;
    events.append(Connected {});
}

void HubStream::readRecord(const QJsonObject &record, QList<Event> &events)
{
    // A missing or non-integer type becomes -1 and is skipped like any unused type.
    switch (record.value(QLatin1String("type")).toInt(-1)) {
    case invocationType:
        if (record.value(QLatin1String("target")) == QLatin1String("changed")) {
            if (auto note = noteOf(record))
                events.append(std::move(*note));
        }
        break;
    case closeType: {
        const QJsonValue error = record.value(QLatin1String("error"));
        ended = true;
        events.append(Ended { isAbsent(error) ? closedByServerText : textOf(error) });
        break;
    }
    default: // pings and everything this client does not use
        break;
    }
}
