#pragma once
// The details of a recorded action as the history's sentences read them: leniently, so that a
// value of an unexpected kind reads as that kind's nothing and never stops a sentence.

#include "core/theme/ctx.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace Lenient {

// A number by its whole part (cut toward zero), a text by the whole number it spells; else 0.
qint64 count(const QJsonValue &value);
// A JSON number by its whole part; none for anything else.
std::optional<qint64> wholeNumber(const QJsonValue &value);
// A JSON number as it is; none for anything else.
std::optional<double> number(const QJsonValue &value);
// A number as it is, a text by the number it spells; else 0.
double money(const QJsonValue &value);
// A text whose first 10 characters read as a year-month-day date. A date-time that carries a zone
// counts on its local day.
std::optional<QDate> date(const QJsonValue &value);
// An ISO date-time; one that carries a zone in local time, one without as it is written.
std::optional<QDateTime> moment(const QJsonValue &value);
// Two dates written "first..last", each read as `date` reads it.
std::optional<std::pair<QDate, QDate>> dateSpan(const QString &text);
// The elements of a list as texts (a number as its digits); a missing value or another kind
// gives an empty list.
QStringList texts(const QJsonValue &value);
// The maps among a list's elements, in order; anything else gives none.
QList<QJsonObject> maps(const QJsonValue &value);
// Only the JSON true.
bool flag(const QJsonValue &value);
// A text as it is, a number as its digits without grouping, true or false as words; else empty.
QString text(const QJsonValue &value);
// A map of "en" and "bn" texts in the context's language (the other one when that is empty),
// or a plain text.
QString name(const Ctx &ctx, const QJsonValue &value);

} // namespace Lenient

// One action's details, each value read by the kind the sentence expects.
class ActionData {
public:
    explicit ActionData(QJsonObject data)
        : data(std::move(data))
    { }

    bool has(const QString &key) const { return data.contains(key); }
    QJsonValue value(const QString &key) const { return data.value(key); }

    qint64 count(const QString &key) const { return Lenient::count(data.value(key)); }
    std::optional<qint64> wholeNumber(const QString &key) const { return Lenient::wholeNumber(data.value(key)); }
    std::optional<double> number(const QString &key) const { return Lenient::number(data.value(key)); }
    double money(const QString &key) const { return Lenient::money(data.value(key)); }
    std::optional<QDate> date(const QString &key) const { return Lenient::date(data.value(key)); }
    std::optional<QDateTime> moment(const QString &key) const { return Lenient::moment(data.value(key)); }
    QStringList texts(const QString &key) const { return Lenient::texts(data.value(key)); }
    QList<QJsonObject> maps(const QString &key) const { return Lenient::maps(data.value(key)); }
    // Only the JSON true (or, asked for false, only the JSON false); a missing key is neither.
    bool flag(const QString &key, bool set = true) const { return data.value(key) == QJsonValue(set); }
    QString text(const QString &key) const { return Lenient::text(data.value(key)); }
    // Only a JSON text; none for a missing value or another kind.
    std::optional<QString> textOnly(const QString &key) const
    {
        const QJsonValue value = data.value(key);
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    }
    QString name(const Ctx &ctx, const QString &key) const { return Lenient::name(ctx, data.value(key)); }

private:
    QJsonObject data;
};

// "booking 1,234 (Sen)"; Bengali "বুকিং ১,২৩৪ (Sen)".
QString bookingLabel(const Ctx &ctx, qint64 number, const QString &name);
