#pragma once
// The period a report covers: a span of calendar days, and the period choice of the Reports
// page ("today", "month", "last", "year" or "pick") that gives it on a given day.

#include <QDate>
#include <QHashFunctions>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <tuple>

struct RepSpan {
    QDate from;
    QDate to;

    bool oneDay() const { return from == to; }
    // {"from", "to"} as yyyy-mm-dd.
    QVariantMap query() const;
    // From the keys "from" and "to", both required days.
    static RepSpan fromJson(const QJsonObject &json);
    // The answer's "span", which every dated answer must carry, kept or not.
    static RepSpan ofAnswer(const QJsonObject &answer);

    bool operator==(const RepSpan &) const = default;
    bool operator<(const RepSpan &other) const { return std::tie(from, to) < std::tie(other.from, other.to); }
};

inline size_t qHash(const RepSpan &span, size_t seed = 0) { return qHashMulti(seed, span.from, span.to); }

struct RepTime {
    QString per = QStringLiteral("month");
    // Set only for "pick": the first and last day chosen.
    std::optional<QDate> from;
    std::optional<QDate> to;

    // per|from|to, each day as yyyy-mm-dd and an absent one empty: what tells two choices apart.
    QString key() const;
    // The days the choice covers on `today` (a date without its time of day).
    RepSpan span(const QDate &today) const;
    // {"per"}; for "pick" also "from" and "to", each only when set.
    QVariantMap query() const;

    bool operator==(const RepTime &other) const { return key() == other.key(); }
    bool operator<(const RepTime &other) const { return key() < other.key(); }
};

inline size_t qHash(const RepTime &time, size_t seed = 0) { return qHash(time.key(), seed); }

// "yyyy-mm" of the date's month.
QString isoMonth(const QDate &date);
// The first day of the month written "yyyy-mm"; none for any other text.
std::optional<QDate> parseMonth(const QString &text);
