#include "rep_json.h"

#include "core/format/bidi_controls.h"
#include "core/net/json_fields.h"
#include "core/net/lenient_number.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace rep_json {

namespace {

[[noreturn]] void refuse(const QString &key, const char *expected)
{
    throw std::invalid_argument(QStringLiteral("\"%1\" must be %2").arg(key, QLatin1String(expected)).toStdString());
}

[[noreturn]] void refuse(Key key, const char *expected) { refuse(QString(key), expected); }

// As every record's texts: refused past the longest a record may hold, without marks that turn
// their direction.
QString bounded(Key key, const QString &text)
{
    if (text.size() > json_fields::longestText)
        refuse(key, "a text of at most 65536 characters");
    return withoutBidiControls(text);
}

bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

// Past 2^53 a double no longer holds every whole number.
constexpr double largestExactWhole = 9007199254740992.0;

// As bills and the books read their figures.
double numberOf(const QJsonValue &value) { return lenientNumber(value); }

qint64 wholeOf(const QJsonValue &value)
{
    const double number = numberOf(value);
    return std::abs(number) <= largestExactWhole ? qint64(std::trunc(number)) : 0;
}

QJsonArray arrayOrEmpty(const QJsonObject &json, Key key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return {};
    if (!value.isArray())
        refuse(key, "a list");
    return value.toArray();
}

// The zone the hotel's clock runs in, asked of the system at most once a second: asking it, or
// making a date-time in local time, reads the system's zone file each time, which made the
// date-times most of the cost of a long report.
const QTimeZone &localZone()
{
    using Steady = std::chrono::steady_clock;
    constexpr auto keptFor = std::chrono::seconds(1);
    thread_local QTimeZone zone;
    thread_local Steady::time_point askedAt;
    const Steady::time_point now = Steady::now();
    if (!zone.isValid() || now - askedAt > keptFor) {
        zone = QTimeZone::systemTimeZone();
        askedAt = now;
    }
    return zone;
}

// The hotel's offset from UTC all through the day, asked of its zone once a day; none on a day its
// clocks change. A date-time made at a fixed offset costs a small part of one made in a zone.
std::optional<int> steadyOffsetOn(QDate date)
{
    thread_local QByteArray zoneId;
    thread_local QHash<qint64, std::optional<int>> offsets;
    const QTimeZone &zone = localZone();
    if (zone.id() != zoneId) {
        zoneId = zone.id();
        offsets.clear();
    }
    const auto known = offsets.constFind(date.toJulianDay());
    if (known != offsets.constEnd())
        return *known;
    const int first = QDateTime(date, QTime(0, 0), zone).offsetFromUtc();
    const int last = QDateTime(date, QTime(23, 59, 59, 999), zone).offsetFromUtc();
    const std::optional<int> steady = first == last ? std::optional(first) : std::nullopt;
    offsets.insert(date.toJulianDay(), steady);
    return steady;
}

// The years ISO 8601 writes with four digits.
constexpr int firstWrittenYear = 1;
constexpr int lastWrittenYear = 9999;

// The whole number written in text[from, from + digits); -1 when any of them is no digit.
int digitsAt(QStringView text, qsizetype from, qsizetype digits)
{
    if (from + digits > text.size())
        return -1;
    int number = 0;
    for (qsizetype at = from; at < from + digits; ++at) {
        const char16_t ch = text[at].unicode();
        if (ch < u'0' || ch > u'9')
            return -1;
        number = number * 10 + (ch - u'0');
    }
    return number;
}

// The milliseconds of a fraction of a second of any length ("5", "250", "1234567"); -1 when it
// holds anything but digits.
int millisecondsOf(QStringView fraction)
{
    constexpr qsizetype msDigits = 3;
    if (fraction.isEmpty())
        return -1;
    int ms = 0;
    for (qsizetype at = 0; at < fraction.size(); ++at) {
        const char16_t ch = fraction[at].unicode();
        if (ch < u'0' || ch > u'9')
            return -1;
        if (at < msDigits)
            ms = ms * 10 + (ch - u'0');
    }
    for (qsizetype at = fraction.size(); at < msDigits; ++at)
        ms *= 10;
    return ms;
}

// "yyyy-mm-ddThh:mm[:ss[.fraction]]" without a zone, read by hand: a long report holds thousands.
std::optional<QDateTime> wallClockMoment(QStringView text)
{
    constexpr qsizetype minutesEnd = 16;
    if (text.size() < minutesEnd || text[4] != u'-' || text[7] != u'-' || (text[10] != u'T' && text[10] != u' ')
        || text[13] != u':')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    int second = 0;
    int ms = 0;
    if (text.size() > minutesEnd) {
        if (text[minutesEnd] != u':')
            return std::nullopt;
        constexpr qsizetype secondsEnd = minutesEnd + 3;
        second = digitsAt(text, minutesEnd + 1, 2);
        if (text.size() > secondsEnd)
            ms = text[secondsEnd] == u'.' ? millisecondsOf(text.sliced(secondsEnd + 1)) : -1;
    }
    const QDate date(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), second, ms);
    if (year < firstWrittenYear || !date.isValid() || !time.isValid())
        return std::nullopt;
    const std::optional<int> offset = steadyOffsetOn(date);
    return offset ? QDateTime(date, time, Qt::OffsetFromUTC, *offset) : QDateTime(date, time, localZone());
}

// An ISO 8601 date-time as the hotel's wall-clock time; one written with a zone or an offset is
// that moment on the hotel's clock.
std::optional<QDateTime> localMoment(const QString &text)
{
    constexpr qsizetype clockFrom = 11;
    const QStringView clock = QStringView(text).mid(std::min(clockFrom, text.size()));
    const bool zoned = clock.contains(u'Z') || clock.contains(u'+') || clock.contains(u'-');
    if (!zoned)
        return wallClockMoment(text);
    const QDateTime written = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!written.isValid())
        return std::nullopt;
    const QDateTime moment = written.toTimeZone(localZone());
    const int year = moment.date().year();
    if (year < firstWrittenYear || year > lastWrittenYear)
        return std::nullopt;
    return moment;
}

QString textOf(const QJsonValue &value, Key key)
{
    if (!value.isString())
        refuse(key, "a text");
    return bounded(key, value.toString());
}

QDate dayOf(const QJsonValue &value, Key key)
{
    if (!value.isString())
        refuse(key, "a day (yyyy-mm-dd)");
    try {
        return ymdDate(value.toString());
    } catch (const std::invalid_argument &) {
        refuse(key, "a day (yyyy-mm-dd)");
    }
}

QDateTime momentOf(const QJsonValue &value, Key key)
{
    const std::optional<QDateTime> moment = value.isString() ? localMoment(value.toString()) : std::nullopt;
    if (!moment)
        refuse(key, "an ISO 8601 date-time");
    return *moment;
}

QString writtenForm(const QJsonValue &value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

// Absent or null gives none; anything else is read as the key's kind, or the answer fails.
template <typename Read>
auto orNull(const QJsonObject &json, Key key, Read read) -> std::optional<decltype(read(QJsonValue()))>
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return std::nullopt;
    return read(value);
}

} // namespace

double num(const QJsonObject &json, Key key) { return numberOf(json.value(key)); }

qint64 whole(const QJsonObject &json, Key key) { return wholeOf(json.value(key)); }

std::optional<double> numOrNull(const QJsonObject &json, Key key)
{
    return orNull(json, key, [](const QJsonValue &value) { return numberOf(value); });
}

bool flag(const QJsonObject &json, Key key) { return json.value(key) == QJsonValue(true); }

QString text(const QJsonObject &json, Key key) { return textOrNull(json, key).value_or(QString()); }

std::optional<QString> textOrNull(const QJsonObject &json, Key key)
{
    return orNull(json, key, [key](const QJsonValue &value) { return textOf(value, key); });
}

QDate day(const QJsonObject &json, Key key) { return dayOf(json.value(key), key); }

std::optional<QDate> dayOrNull(const QJsonObject &json, Key key)
{
    return orNull(json, key, [key](const QJsonValue &value) { return dayOf(value, key); });
}

QDateTime dateTime(const QJsonObject &json, Key key) { return momentOf(json.value(key), key); }

std::optional<QDateTime> clockOrNull(const QJsonObject &json, Key key)
{
    return orNull(json, key, [key](const QJsonValue &value) { return momentOf(value, key); });
}

QJsonObject m(const QJsonObject &json, Key key) { return itemOf(json.value(key), key); }

std::optional<QJsonObject> mOrNull(const QJsonObject &json, Key key)
{
    return orNull(json, key, [key](const QJsonValue &value) { return itemOf(value, key); });
}

QJsonArray listOf(const QJsonObject &json, Key key) { return arrayOrEmpty(json, key); }

QJsonObject itemOf(const QJsonValue &item, Key key)
{
    if (!item.isObject())
        refuse(key, "a JSON object");
    return item.toObject();
}

QJsonObject m(const QJsonValue &answer, const QString &what) { return json_fields::objectOf(answer, what); }

QStringList strings(const QJsonObject &json, Key key)
{
    QStringList texts;
    for (const QJsonValue &item : arrayOrEmpty(json, key))
        texts.append(bounded(key, item.isString() ? item.toString() : writtenForm(item)));
    return texts;
}

QList<double> numbers(const QJsonObject &json, Key key)
{
    QList<double> values;
    for (const QJsonValue &item : arrayOrEmpty(json, key))
        values.append(numberOf(item));
    return values;
}

QList<qint64> wholes(const QJsonObject &json, Key key)
{
    QList<qint64> values;
    for (const QJsonValue &item : arrayOrEmpty(json, key))
        values.append(wholeOf(item));
    return values;
}

} // namespace rep_json
