#pragma once
// Room numbers are texts, not numbers: 101, A-12, G and 009 are all room numbers. These pure
// functions clean them, order them as people read them, expand a typed range into single numbers
// and write a set of numbers back as a short text such as "101–105, 201".

#include <QString>
#include <QStringList>

#include <optional>

// A room number has at most this many characters; one range adds at most this many rooms.
inline constexpr qsizetype roomNumberMaxLength = 12;
inline constexpr int roomRangeMaxRooms = 100;

// Why a typed range is refused. Only compared: each panel words it in its own way.
enum class RoomRangeError {
    Empty, // no first number
    Order, // the last number is smaller than the first
    Prefix, // the two numbers do not share a prefix, or one has no digits at its end
    TooLong, // a number longer than roomNumberMaxLength
    TooMany, // more than roomRangeMaxRooms rooms, or a digit run of 10 or more digits
};

struct RoomRange {
    std::optional<RoomRangeError> error;
    QStringList numbers; // empty when there is an error
};

// Every Bengali digit replaced by the Latin digit of the same value; every other character kept.
QString latinDigits(const QString &text);

// Trimmed, inner runs of white space made one blank, Bengali digits made Latin.
QString cleanRoomNumber(const QString &text);

// The single numbers from first to last; an empty last gives the first alone.
RoomRange expandRoomNumbers(const QString &first, const QString &last);

// Natural order: negative, zero or positive. Numbers with the same prefix (letter case ignored)
// order by the value of their trailing digits, all others by their lower-cased texts.
int compareRoomNumbers(const QString &x, const QString &y);

// The numbers in natural order, runs of consecutive numbers written "first–last", joined by ", ".
QString roomRanges(const QStringList &numbers);
