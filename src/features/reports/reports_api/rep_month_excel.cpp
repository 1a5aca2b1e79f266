#include "rep_month_excel.h"

#include "features/setup/setup_data/setup_dates.h"
#include "rep_json.h"

#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace rep_json;

namespace {

constexpr std::array blocks { "bookings"_L1, "nights"_L1, "bills"_L1, "money"_L1, "expenses"_L1, "guests"_L1 };

// "yyyy-mm" as the first day of that month, read as the service's days are.
QDate monthOf(const QJsonObject &json)
{
    const QJsonValue month = json.value("month"_L1);
    try {
        if (month.isString())
            return ymdDate(month.toString() + u"-01"_s);
    } catch (const std::invalid_argument &) {
    }
    throw std::invalid_argument("\"month\" must be a month (yyyy-mm)");
}

} // namespace

QList<QJsonObject> RepMonthExcel::rows(QLatin1StringView key) const
{
    QList<QJsonObject> records;
    const QJsonArray items = listOf(raw, key);
    records.reserve(items.size());
    for (const QJsonValue &item : items)
        records.append(itemOf(item, key));
    return records;
}

QList<RepRegisterRow> RepMonthExcel::guests() const { return list<RepRegisterRow>(raw, "guests"_L1); }

bool RepMonthExcel::booksStarted() const
{
    const QJsonValue expenses = raw.value("expenses"_L1);
    return !expenses.isUndefined() && !expenses.isNull();
}

RepMonthExcel RepMonthExcel::fromJson(const QJsonObject &json)
{
    RepMonthExcel answer;
    answer.month = monthOf(json);
    answer.started = dayOrNull(json, "started"_L1);
    answer.span = RepSpan::ofAnswer(json);
    answer.dues = RepDuesList::fromJson(m(json, "dues"_L1));
    answer.raw = json;
    // Each block must be a list of objects, checked now, so making the file fails only on a value.
    for (const QLatin1StringView block : blocks)
        answer.rows(block);
    return answer;
}
