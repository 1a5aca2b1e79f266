/*
 * Makes random texts from the system generator and derives the challenge from a verifier, both
 * through one base64url encoder.
 */
#include "pkce.h"

#include "sha256.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <cstring>
#include <vector>

namespace {

QString base64UrlWithoutPadding(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

QString secureRandomBase64Url(qsizetype byteCount)
{
    // The generator fills whole 32-bit words, so the count rounds up: 33 bytes need 9 words, and
    // the last 3 of their 36 bytes are dropped.
    std::vector<quint32> words(std::size_t((byteCount + 3) / 4));
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    QByteArray bytes(byteCount, Qt::Uninitialized);
    std::memcpy(bytes.data(), words.data(), std::size_t(byteCount));
    return base64UrlWithoutPadding(bytes);
}

QString pkceChallenge(const QString &verifier) { return base64UrlWithoutPadding(sha256(verifier.toLatin1())); }
