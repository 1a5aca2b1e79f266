#pragma once

#include <QString>
#include <QUrl>

// The live hub's WebSocket address on the service: "wss" for an https base, "ws" otherwise,
// the base path with "/hubs/hotel" added, and exactly the query hotel=…&access_token=….
// The address carries the access token: never log it.
QUrl hubUri(const QUrl &baseUrl, const QString &hotelId, const QString &accessToken);
