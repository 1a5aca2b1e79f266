#pragma once
// The service's refusals as the demo gives them, in its problem shape {"title", "detail", "code"},
// and the reading of request bodies they guard.

#include "fake_service.h"

FakeAnswer unauthorized();
FakeAnswer forbidden();
// 400: the request cannot be done as sent; the detail is what the user reads.
FakeAnswer refused(const QString &detail, const QString &code);

// The trimmed text under a key; empty when it is missing or not a text.
QString trimmedText(const QJsonObject &body, const QString &key);
// Whether a trimmed text under a key has at least two characters, as the service asks of names.
bool isName(const QJsonObject &body, const QString &key);
