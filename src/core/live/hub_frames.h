#pragma once
// Cuts the text received from the hub into records: each record is one JSON object followed
// by the record separator 0x1E, and a record may arrive split across messages.

#include <QChar>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class HubFrames {
public:
    static constexpr QChar separator{0x1E};
    // Text held without a separator beyond this many characters is not a record of ours.
    static constexpr qsizetype bufferLimit = 1024 * 1024;

    // The records this piece of text completes, in order. None when a completed part is not a
    // JSON object, or when the text still waiting for its separator grows past the limit.
    std::optional<QList<QJsonObject>> add(const QString &chunk);

private:
    QString buffer;
};
