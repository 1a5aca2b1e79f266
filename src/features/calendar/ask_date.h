#pragma once
// Reading a date a user types in plain words or numbers, in English or Bengali: "tomorrow",
// "sat", "16 jan", "১৬/১", "25". Every text gets an answer; what cannot be read is unclear.

#include <QDate>
#include <QString>

#include <optional>

// Why a typed text gave no usable date.
enum class AskDateError { empty, unclear, past };

struct AskDate {
    std::optional<QDate> date; // also set, beside `past`, for a valid date before today
    std::optional<AskDateError> error;

    // A date to use: read, and not in the past.
    bool usable() const { return date && !error; }
    bool operator==(const AskDate &) const = default;
};

// `today`: the current local date.
AskDate parseAskDate(const QString &text, const QDate &today);
