#pragma once
// A web link the service made for a bill or an account statement, which a guest can open.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

class ShareLink {
public:
    ShareLink() = default;

    // Texts are read as written (a number as its digits), empty when absent; "state" is "ok"
    // when absent. A missing or unreadable "madeAt" or "endsAt", or a key of a wrong JSON type,
    // throws std::invalid_argument naming the key. Times come in local time.
    static ShareLink fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The link's id in the stop calls.
    const QString &code() const { return codeValue; }
    // The address the guest opens.
    const QString &url() const { return urlValue; }
    // The mobile number the link is for.
    const QString &to() const { return toValue; }
    const QDateTime &madeAt() const { return madeAtValue; }
    const QString &madeBy() const { return madeByValue; }
    // The end of the link's life.
    const QDateTime &endsAt() const { return endsAtValue; }
    const std::optional<QDateTime> &sentAt() const { return sentAtValue; }
    // When the guest opened it; none while not opened yet.
    const std::optional<QDateTime> &openedAt() const { return openedAtValue; }
    // "ok", "stopped", "changed", "cancelled" or "ended".
    const QString &state() const { return stateValue; }
    const std::optional<QDateTime> &stoppedAt() const { return stoppedAtValue; }

    bool working() const;

    bool operator==(const ShareLink &other) const = default;

private:
    QString codeValue;
    QString urlValue;
    QString toValue;
    QDateTime madeAtValue;
    QString madeByValue;
    QDateTime endsAtValue;
    std::optional<QDateTime> sentAtValue;
    std::optional<QDateTime> openedAtValue;
    QString stateValue = QStringLiteral("ok");
    std::optional<QDateTime> stoppedAtValue;
};
