/*
 * Joins incoming text to what is left from earlier calls, parses the part up to the last separator
 * and keeps the rest waiting.
 */
#include "hub_frames.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringView>

std::optional<QList<QJsonObject>> HubFrames::add(const QString &chunk)
{
    buffer += chunk;
    const qsizetype last = buffer.lastIndexOf(separator);
    const QString complete = last < 0 ? QString() : buffer.left(last);
    if (last >= 0)
        buffer.remove(0, last + 1);
    // Checked after the complete part is cut off, so only the unfinished tail counts towards the
    // limit.
    if (buffer.size() > bufferLimit) {
        buffer.clear();
        return std::nullopt;
    }

    QList<QJsonObject> records;
    for (const QStringView part : QStringView(complete).split(separator)) {
        if (part.trimmed().isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(part.toUtf8(), &error);
        // One bad part also drops the records already parsed in this call.
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return std::nullopt;
        records << document.object();
    }
    return records;
}
