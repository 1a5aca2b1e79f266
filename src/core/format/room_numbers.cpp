#include "room_numbers.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The shortest leading prefix and the run of ASCII digits ending the number; \z as "$" would
// also match before a final line break.
const QRegularExpression tailPattern(u"^(.*?)([0-9]+)\\z"_s);

// The Bengali digits ০ to ৯ (U+09E6 to U+09EF) in the order of their values.
constexpr char16_t bengaliZero = u'\u09E6';
constexpr char16_t bengaliNine = u'\u09EF';

// A longer digit run is refused before any count is made; this one still fits an int.
constexpr qsizetype maxRangeDigits = 9;

constexpr char16_t rangeDash = u'\u2013';

struct Tail {
    QStringView prefix;
    QStringView digits;
};

// Views into |number|, which must outlive them.
std::optional<Tail> tailOf(const QString &number)
{
    const QRegularExpressionMatch match = tailPattern.match(number);
    if (!match.hasMatch())
        return std::nullopt;
    return Tail { QStringView(number).left(match.capturedLength(1)), QStringView(number).mid(match.capturedStart(2)) };
}

bool samePrefixIgnoringCase(const Tail &x, const Tail &y)
{
    return x.prefix.toString().toLower() == y.prefix.toString().toLower();
}

QStringView significantDigits(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    return digits;
}

// Digit runs without leading zeros compared by value, of any length.
int compareSignificantDigits(QStringView x, QStringView y)
{
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

// The digit run one higher, of any length ("099" gives "100", "99" gives "100").
QString nextDigits(QStringView digits)
{
    QString next = digits.toString();
    for (qsizetype i = next.size() - 1; i >= 0; --i) {
        if (next.at(i) != u'9') {
            next[i] = QChar(next.at(i).unicode() + 1);
            return next;
        }
        next[i] = u'0';
    }
    return u'1' + next;
}

// |number| continues a run ending in |previous|: the same prefix exactly, digit runs of the same
// length, and one higher.
bool follows(const QString &number, const QString &previous)
{
    const auto tail = tailOf(number);
    const auto previousTail = tailOf(previous);
    return tail && previousTail && tail->prefix == previousTail->prefix
        && tail->digits.size() == previousTail->digits.size() && tail->digits == nextDigits(previousTail->digits);
}

RoomRange refused(RoomRangeError error) { return { error, {} }; }

} // namespace

QString latinDigits(const QString &text)
{
    // Bengali digits lie in the basic plane, so no half of a surrogate pair is ever one.
    QString latin = text;
    for (QChar &c : latin) {
        if (c.unicode() >= bengaliZero && c.unicode() <= bengaliNine)
            c = QChar(u'0' + (c.unicode() - bengaliZero));
    }
    return latin;
}

QString cleanRoomNumber(const QString &text) { return latinDigits(text.simplified()); }

RoomRange expandRoomNumbers(const QString &first, const QString &last)
{
    const QString a = cleanRoomNumber(first);
    const QString b = cleanRoomNumber(last);
    if (a.isEmpty())
        return refused(RoomRangeError::Empty);
    if (a.size() > roomNumberMaxLength || b.size() > roomNumberMaxLength)
        return refused(RoomRangeError::TooLong);
    if (b.isEmpty() || a.toLower() == b.toLower())
        return { std::nullopt, { a } };

    const auto start = tailOf(a);
    const auto end = tailOf(b);
    if (!start || !end || !samePrefixIgnoringCase(*start, *end))
        return refused(RoomRangeError::Prefix);
    if (start->digits.size() > maxRangeDigits || end->digits.size() > maxRangeDigits)
        return refused(RoomRangeError::TooMany);
    const int from = start->digits.toInt();
    const int to = end->digits.toInt();
    if (to < from)
        return refused(RoomRangeError::Order);
    if (to - from + 1 > roomRangeMaxRooms)
        return refused(RoomRangeError::TooMany);

    // A first number written with leading zeros sets the width of them all.
    const qsizetype width = start->digits.startsWith(u'0') ? start->digits.size() : 0;
    QStringList numbers;
    for (int n = from; n <= to; ++n) {
        QString number = start->prefix % QString::number(n).rightJustified(width, u'0');
        if (number.size() > roomNumberMaxLength)
            return refused(RoomRangeError::TooLong);
        numbers.append(std::move(number));
    }
    return { std::nullopt, numbers };
}

RoomNumberKey::RoomNumberKey(const QString &number)
    : lower(number.toLower())
{
    if (const std::optional<Tail> tail = tailOf(number)) {
        prefix = tail->prefix.toString().toLower();
        digits = significantDigits(tail->digits).toString();
    }
}

int RoomNumberKey::compare(const RoomNumberKey &other) const
{
    if (prefix && other.prefix && *prefix == *other.prefix) {
        if (const int byValue = compareSignificantDigits(digits, other.digits))
            return byValue;
    }
    return lower.compare(other.lower);
}

int compareRoomNumbers(const QString &x, const QString &y) { return RoomNumberKey(x).compare(RoomNumberKey(y)); }

QString roomRanges(const QStringList &numbers)
{
    QStringList sorted = numbers;
    sortByRoomNumber(sorted, [](const QString &number) -> const QString & { return number; });

    QStringList runs;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const bool runEnds = i + 1 == sorted.size() || !follows(sorted.at(i + 1), sorted.at(i));
        if (!runEnds)
            continue;
        runs.append(i == runStart ? sorted.at(i) : sorted.at(runStart) + rangeDash + sorted.at(i));
        runStart = i + 1;
    }
    return runs.join(u", "_s);
}
