#include "rep_json.h"

#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVariant>

#include <cmath>
#include <stdexcept>

namespace rep_json {

namespace {

[[noreturn]] void refuse(const QString &key, const char *expected)
{
    throw std::invalid_argument(QStringLiteral("\"%1\" must be %2").arg(key, QLatin1String(expected)).toStdString());
}

bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

// Past 2^53 a double no longer holds every whole number.
constexpr double largestExactWhole = 9007199254740992.0;

double numberOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return 0;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0;
}

qint64 wholeOf(const QJsonValue &value)
{
    const double number = numberOf(value);
    return std::abs(number) <= largestExactWhole ? qint64(std::trunc(number)) : 0;
}

QJsonArray arrayOrEmpty(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return {};
    if (!value.isArray())
        refuse(key, "a list");
    return value.toArray();
}

QString writtenForm(const QJsonValue &value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

} // namespace

double num(const QJsonObject &json, const QString &key) { return numberOf(json.value(key)); }

qint64 whole(const QJsonObject &json, const QString &key) { return wholeOf(json.value(key)); }

std::optional<double> numOrNull(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json.value(key)))
        return std::nullopt;
    return num(json, key);
}

bool flag(const QJsonObject &json, const QString &key) { return json_fields::strictFlag(json, key); }

QString text(const QJsonObject &json, const QString &key) { return json_fields::textOr(json, key); }

std::optional<QString> textOrNull(const QJsonObject &json, const QString &key)
{
    return json_fields::optionalText(json, key);
}

QDate day(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        refuse(key, "a day (yyyy-mm-dd)");
    try {
        return ymdDate(value.toString());
    } catch (const std::invalid_argument &) {
        refuse(key, "a day (yyyy-mm-dd)");
    }
}

std::optional<QDate> dayOrNull(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json.value(key)))
        return std::nullopt;
    return day(json, key);
}

QDateTime dateTime(const QJsonObject &json, const QString &key) { return json_fields::requiredDateTime(json, key); }

std::optional<QDateTime> clockOrNull(const QJsonObject &json, const QString &key)
{
    return json_fields::optionalDateTime(json, key);
}

QJsonObject m(const QJsonObject &json, const QString &key) { return json_fields::requiredObject(json, key); }

QJsonObject m(const QJsonValue &answer, const QString &what) { return json_fields::objectOf(answer, what); }

QStringList strings(const QJsonObject &json, const QString &key)
{
    QStringList texts;
    for (const QJsonValue &item : arrayOrEmpty(json, key))
        texts.append(json_fields::boundedText(key, item.isString() ? item.toString() : writtenForm(item)));
    return texts;
}

QList<double> numbers(const QJsonObject &json, const QString &key)
{
    QList<double> values;
    for (const QJsonValue &item : arrayOrEmpty(json, key))
        values.append(numberOf(item));
    return values;
}

QList<qint64> wholes(const QJsonObject &json, const QString &key)
{
    QList<qint64> values;
    for (const QJsonValue &item : arrayOrEmpty(json, key))
        values.append(wholeOf(item));
    return values;
}

} // namespace rep_json
