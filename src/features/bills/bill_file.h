#pragma once
// The file name of a saved bill and its WhatsApp texts.

#include "bill.h"

#include <QString>

#include <optional>

// "Tollora - <hotel> - Bill <number> - <guest>.<extension>", safe to save under.
QString billFileName(const Bill &bill, const QString &hotelName, const QString &extension);
// `link`: the bill's share link, none to leave that line out.
QString billMessage(const Bill &bill, const QString &hotelName, const QString &language,
                    const std::optional<QString> &link = std::nullopt);
// A text the user wrote, followed by the link line.
QString messageWithLink(const QString &text, const QString &language, const QString &link);
