#pragma once
// One month of the hotel for the accountant's workbook: the month's span, the day the books
// started, the blocks of records each sheet is made of, and the dues. The blocks stay as the
// service sent them and are read when the workbook is made; the dues are read on arrival, so a
// bad dues block fails the answer rather than the drawing.

#include "rep_records.h"
#include "rep_time.h"

#include <QDate>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QList>

#include <optional>

struct RepMonthExcel {
    // The first day of the month the answer is for.
    QDate month;
    // The first day of the books; none when they have not started.
    std::optional<QDate> started;
    RepSpan span;
    RepDuesList dues;
    // The whole answer.
    QJsonObject raw;

    // The records under "bookings", "nights", "bills", "money", "expenses" or "guests"; a missing
    // or null block is empty.
    QList<QJsonObject> rows(QLatin1StringView key) const;
    // "guests" as the guest register reads its rows; throws std::invalid_argument for a row it
    // cannot read.
    QList<RepRegisterRow> guests() const;
    // The books have started exactly when "expenses" is there and not null.
    bool booksStarted() const;

    // Throws std::invalid_argument for a missing or malformed "month", "span" or "dues", a
    // "started" that is no day, or a block that is no list of objects.
    static RepMonthExcel fromJson(const QJsonObject &json);
    QJsonObject toJson() const { return raw; }
    bool operator==(const RepMonthExcel &) const = default;
};
