#pragma once
// A short-lived address at which a phone adds a photo; shown as a QR code. It lives 10 minutes.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

class PhotoCode {
public:
    static constexpr qint64 lifeSeconds = 600;

    PhotoCode() = default;

    // "url" as written, empty when absent; "endsAt" required (ISO 8601, in local time); the
    // answer's "code" is not kept. A wrong type throws std::invalid_argument naming the key.
    static PhotoCode fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    const QString &url() const { return urlValue; }
    const QDateTime &endsAt() const { return endsAtValue; }
    QDateTime madeAt() const;
    // From `endsAt` on, on the current clock.
    bool ended() const;

    bool operator==(const PhotoCode &other) const = default;

private:
    QString urlValue;
    QDateTime endsAtValue;
};
