#pragma once
// Room numbers are texts, not numbers: 101, A-12, G and 009 are all room numbers. These pure
// functions clean them, order them as people read them, expand a typed range into single numbers
// and write a set of numbers back as a short text such as "101–105, 201".

#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

// A number's parts for that order, worked out once: a sort compares each number many times.
class RoomNumberKey {
public:
    explicit RoomNumberKey(const QString &number);
    int compare(const RoomNumberKey &other) const;

private:
    QString lower;
    // The lower-cased text before the trailing ASCII digits, when the number ends in some.
    std::optional<QString> prefix;
    QString digits;
};

// Sorts `items` in natural order of `numberOf(item)`, stably, each number's key made once.
template <typename T, typename NumberOf> void sortByRoomNumber(QList<T> &items, NumberOf numberOf)
{
    std::vector<std::pair<RoomNumberKey, qsizetype>> keyed;
    keyed.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keyed.emplace_back(RoomNumberKey(numberOf(items.at(i))), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const auto &each : keyed)
        sorted.append(std::move(items[each.second]));
    items = std::move(sorted);
}

// The numbers in natural order, runs of consecutive numbers written "first–last", joined by ", ".
QString roomRanges(const QStringList &numbers);
