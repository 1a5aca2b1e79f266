#pragma once
// The account is open on another device: what a sign-in throws from the service's 409
// "open_elsewhere" answer, for the user to confirm moving the session here.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <exception>
#include <optional>

class OpenElsewhere : public std::exception {
public:
    // Values are turned into text; a "lastUsed" that is not an ISO 8601 date-time gives none.
    static OpenElsewhere fromJson(const QJsonObject &body);

    const char *what() const noexcept override { return "the account is open on another device"; }

    QString ticket;
    QString device;
    // A platform key, worded by platformLabel.
    QString platform;
    // In local time.
    std::optional<QDateTime> lastUsed;
};
