#pragma once
// The service's refusals as the demo gives them, in its problem shape {"title", "detail", "code"},
// and the reading of request bodies they guard.

#include "fake_service.h"

#include <QJsonObject>

#include <exception>

// A request the service turns down: its HTTP status, the text the user reads and a code.
struct DemoRefusal {
    int status = 400;
    QString detail;
    QString code;
    // Further fields of the refusal's body ("left": the tries left).
    QJsonObject more;
};

FakeAnswer unauthorized();
FakeAnswer forbidden();
// 400: the request cannot be done as sent; the detail is what the user reads.
FakeAnswer refused(const QString &detail, const QString &code);
// 500: a data file could not be read (the failure is logged for whoever runs the demo).
FakeAnswer unreadable(const std::exception &failure);
FakeAnswer answerOf(const DemoRefusal &refusal);
// Throws the refusal; a 400 "invalid" unless said otherwise.
[[noreturn]] void turnDown(const QString &detail, int status = 400, const QString &code = QStringLiteral("invalid"));

// The trimmed text under a key; empty when it is missing or not a text.
QString trimmedText(const QJsonObject &body, const QString &key);
// Whether a trimmed text under a key has at least two characters, as the service asks of names.
bool isName(const QJsonObject &body, const QString &key);
// Empty, or 15 letters and digits in the shape of a GSTIN (any case); else refused with gstinFault().
bool isGstinOrEmpty(const QString &text);
QString gstinFault();
