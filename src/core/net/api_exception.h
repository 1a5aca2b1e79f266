#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <exception>
#include <optional>

// The one failure of a service call. Its text is the message: "network" when no answer came,
// else the answer's own wording ("detail", else "title", else "error").
class ApiException : public std::exception {
public:
    // A failure that came with an answer (or was refused before sending: no status).
    ApiException(QString message, std::optional<int> status, std::optional<QString> code, QJsonObject body);
    // The service could not be reached, or gave no answer in time.
    static ApiException noAnswer();
    // The answer grew past what the client reads ("too_large"); the service did answer.
    static ApiException tooLarge(std::optional<int> status);
    static QString tooLargeMessage() { return QStringLiteral("too_large"); }
    // The message of a failure the service did not word.
    static QString genericMessage() { return QStringLiteral("error"); }

    const QString &message() const { return text; }
    std::optional<int> status() const { return httpStatus; }
    bool isNetwork() const { return network; }
    const std::optional<QString> &code() const { return errorCode; }
    const QJsonObject &body() const { return answerBody; }
    // A write that got no answer it could read, or a failure of the service's own (5xx): it may have been
    // stored, so the window checks before it offers to send it again.
    bool isUnconfirmedWrite() const { return unconfirmedWrite; }
    ApiException asUnconfirmedWrite() const;

    const char *what() const noexcept override { return utf8.constData(); }

private:
    QString text;
    std::optional<int> httpStatus;
    bool network = false;
    bool unconfirmedWrite = false;
    std::optional<QString> errorCode;
    QJsonObject answerBody;
    QByteArray utf8;
};
