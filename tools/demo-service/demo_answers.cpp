/*
 * Turns a refused request into the problem answer the client gets, and checks the texts in request
 * bodies. A failed check can throw a DemoRefusal through turnDown from deep inside a calculation;
 * answerOf gives such a refusal its body, and the fixed answers for 400, 401 and 403 go through it
 * too, so they share one shape.
 */
#include "demo_answers.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

QString titleOf(int status)
{
    switch (status) {
    case 401: return QStringLiteral("Unauthorized");
    case 403: return QStringLiteral("Forbidden");
    case 404: return QStringLiteral("Not Found");
    case 409: return QStringLiteral("Conflict");
    case 413: return QStringLiteral("Payload Too Large");
    case 415: return QStringLiteral("Unsupported Media Type");
    default: return QStringLiteral("Bad Request");
    }
}

} // namespace

FakeAnswer answerOf(const DemoRefusal &refusal)
{
    if (refusal.more.isEmpty())
        return FakeAnswer::problem(refusal.status, titleOf(refusal.status), refusal.detail, refusal.code);
    // The title, detail and code go in last, so they replace fields of the same name among the
    // refusal's further ones.
    QJsonObject body = refusal.more;
    body.insert(QStringLiteral("title"), titleOf(refusal.status));
    body.insert(QStringLiteral("detail"), refusal.detail);
    body.insert(QStringLiteral("code"), refusal.code);
    return FakeAnswer::bytes(QJsonDocument(body).toJson(QJsonDocument::Compact), "application/problem+json", refusal.status);
}

void turnDown(const QString &detail, int status, const QString &code) { throw DemoRefusal { status, detail, code }; }

FakeAnswer unauthorized()
{
    return answerOf({ 401, QStringLiteral("Please sign in again."), QStringLiteral("unauthorized") });
}

FakeAnswer forbidden()
{
    return answerOf({ 403, QStringLiteral("You are not allowed to do this."), QStringLiteral("forbidden") });
}

FakeAnswer refused(const QString &detail, const QString &code) { return answerOf({ 400, detail, code }); }

FakeAnswer unreadable(const std::exception &failure)
{
    qWarning("demo data: %s", failure.what());
    // The title is given here because titleOf would call a 500 a Bad Request.
    return FakeAnswer::problem(500, QStringLiteral("Server Error"), QStringLiteral("The demo data could not be read."),
        QStringLiteral("demo_data"));
}

QString trimmedText(const QJsonObject &body, const QString &key) { return body.value(key).toString().trimmed(); }

bool isName(const QJsonObject &body, const QString &key) { return trimmedText(body, key).size() >= 2; }

bool isGstinOrEmpty(const QString &text)
{
    // The text is upper-cased only for the match, so a caller that keeps it must upper-case it
    // itself, as guestOf does.
    static const QRegularExpression gstin(QStringLiteral("^\\d{2}[A-Z]{5}\\d{4}[A-Z][1-9A-Z]Z[0-9A-Z]$"));
    return text.isEmpty() || gstin.match(text.toUpper()).hasMatch();
}

QString gstinFault()
{
    return QStringLiteral("That GSTIN doesn't look right (15 letters and digits), or leave it empty.");
}
