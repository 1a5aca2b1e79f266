#pragma once
// A big data file read on a few threads: the long list that makes it big (a hotel's thousands of
// bookings) is read in parts side by side, the rest of the document on its own.

#include <QByteArray>
#include <QJsonValue>

#include <optional>

// The document of the text, as QJsonDocument reads it; none when the text is no object holding
// a list long enough to split, or is not read cleanly so (the caller reads it whole, and words
// any fault as that reading does).
std::optional<QJsonValue> readSideBySide(const QByteArray &text);
