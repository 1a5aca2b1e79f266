#pragma once
// The relative times of a data file written out in its text before it is read, so a big hotel's
// thousands of them cost no rewrite of the read document.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// One relative time as a data file writes it: {"$daysFromStart": n}, with "at": "HH:MM", or
// {"$minutesFromStart": m}, with "sameDay": true.
struct DemoTimeToken {
    bool inDays = true;
    qint64 count = 0;
    // Only with days.
    std::optional<QString> at;
    // Only with minutes.
    bool sameDay = false;
};

// The text with each relative time object that `written` gives a text for replaced by that text
// as a JSON string. Only objects of one or two members, each written plainly (a whole number, a
// string without escapes, true) are read; any other spelling is left as it is.
QByteArray withTimesWritten(const QByteArray &text, const std::function<std::optional<QString>(const DemoTimeToken &)> &written);
