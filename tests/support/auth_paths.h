#pragma once
// Where the session is refreshed, and the keychain entry of its refresh token.

#include "core/net/token_store.h"

#include <QString>

inline const QString refreshPath = QStringLiteral("/api/v1/auth/refresh");
inline const QString refreshKey = QString::fromLatin1(TokenStore::refreshKey);
