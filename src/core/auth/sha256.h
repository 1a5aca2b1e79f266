#pragma once

#include <QByteArray>

// The SHA-256 digest (FIPS 180-4) of whole bytes: 32 bytes. Our own, so the sign-in needs no
// crypto library.
QByteArray sha256(const QByteArray &bytes);
