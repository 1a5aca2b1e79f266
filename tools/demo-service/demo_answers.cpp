#include "demo_answers.h"

FakeAnswer unauthorized()
{
    return FakeAnswer::problem(
        401, QStringLiteral("Unauthorized"), QStringLiteral("Please sign in again."), QStringLiteral("unauthorized"));
}

FakeAnswer forbidden()
{
    return FakeAnswer::problem(403, QStringLiteral("Forbidden"), QStringLiteral("You are not allowed to do this."),
        QStringLiteral("forbidden"));
}

FakeAnswer refused(const QString &detail, const QString &code)
{
    return FakeAnswer::problem(400, QStringLiteral("Bad Request"), detail, code);
}

QString trimmedText(const QJsonObject &body, const QString &key) { return body.value(key).toString().trimmed(); }

bool isName(const QJsonObject &body, const QString &key) { return trimmedText(body, key).size() >= 2; }
