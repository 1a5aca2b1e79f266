#pragma once
// Proof Key for Code Exchange (RFC 7636, method S256) and the random texts of one sign-in attempt.

#include <QString>

// `byteCount` bytes from the system's secure random source, base64url without "=".
QString secureRandomBase64Url(qsizetype byteCount);

// The S256 challenge of a verifier: base64url of SHA-256 of its ASCII bytes, without "=".
QString pkceChallenge(const QString &verifier);
