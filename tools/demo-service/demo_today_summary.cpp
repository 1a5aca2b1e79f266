/*
 * Builds one JSON object about a hotel's day from the report's facts and the extra ones in
 * DemoSummaryFacts. Room figures are read from the nights that demo_reports works out, while
 * payments, bills and expenses are added up here. Sums stay in paise until they are written out,
 * so adding many amounts gathers no rounding error in the rupees.
 */
#include "demo_today_summary.h"

#include "demo_booking_record.h"
#include "demo_books.h"
#include "demo_dues.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

// Inside its own namespace, so these parts stand apart from their namesakes in the other files.
namespace demo_today_summary {
namespace {

QString text(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toString(); }

QJsonObject contactOf(const QJsonObject &member, const DemoSummaryFacts &more, bool me)
{
    const QString userId = text(member, "id");
    return { { u"userId"_s, userId }, { u"name"_s, text(member, "name") }, { u"role"_s, text(member, "roleKind") },
        { u"mobile"_s, more.mobileOf(userId) }, { u"me"_s, me } };
}

// Net of what was given back, in the usual order of the modes, then any other as met.
std::pair<QJsonArray, double> takenByMode(const DemoReportFacts &facts)
{
    QStringList modes { u"cash"_s, u"upi"_s, u"card"_s, u"bank"_s };
    QHash<QString, qint64> byMode;
    qint64 taken = 0;
    for (const auto &[payment, booking] : demo_reports::paymentsIn(facts, { facts.today(), facts.today() }, {})) {
        const QString mode = text(payment, "mode");
        // The sign comes from the kind alone, so a refund lowers the sum whether its amount is
        // written as 200 or -200: 500 in cash with such a refund leaves 300.
        const qint64 paise = std::abs(toPaise(payment.value(u"amount"_s).toDouble()));
        const qint64 signedPaise = text(payment, "kind") == u"refund" ? -paise : paise;
        if (!modes.contains(mode))
            modes << mode;
        byMode[mode] += signedPaise;
        taken += signedPaise;
    }
    QJsonArray list;
    for (const QString &mode : modes) {
        // Asks whether the mode was met, not whether its sum is zero: 500 taken and 500 given back
        // still lists the mode with 0, while a mode without payments today is left out.
        if (byMode.contains(mode))
            list << QJsonObject { { u"mode"_s, mode }, { u"amount"_s, toRupees(byMode.value(mode)) } };
    }
    return { list, toRupees(taken) };
}

QJsonValue spent(const std::optional<QJsonArray> &spentToday)
{
    // Null tells a hotel without books apart from a day without expenses, which gives 0.
    if (!spentToday)
        return QJsonValue();
    qint64 paise = 0;
    for (const QJsonValue &entry : *spentToday) {
        if (entry[u"status"_s].toString() == entryOk)
            paise += toPaise(entry[u"amount"_s].toDouble());
    }
    return toRupees(paise);
}

} // namespace
} // namespace demo_today_summary

QJsonObject demoTodaySummary(const DemoReportFacts &facts, const DemoSummaryFacts &more)
{
    using namespace demo_today_summary;
    const QJsonObject tonight
        = demo_reports::filledMonth(facts, facts.today()).value(u"nights"_s).toArray().last().toObject();
    // The second night of the books is read as tomorrow. In a shorter list at(1) is undefined, and
    // the two tomorrow fields then drop out of the result.
    const QJsonObject tomorrow = demo_reports::books(facts).value(u"nights"_s).toArray().at(1).toObject();
    const auto [byMode, taken] = takenByMode(facts);
    qint64 billed = 0;
    qint64 bills = 0;
    for (const QJsonObject &bill : facts.bills) {
        if (text(bill, "status") != u"cancelled" && demo_booking::timeOf(bill, u"madeAt"_s).date() == facts.today()) {
            billed += toPaise(bill.value(u"total"_s).toDouble());
            ++bills;
        }
    }
    QJsonObject me;
    QJsonArray members;
    for (const QJsonValue &value : facts.team) {
        const QJsonObject member = value.toObject();
        // Tested before the status, so the signed-in user goes into "me" even when not Active and
        // is not repeated among the members.
        if (text(member, "id") == more.userId)
            me = contactOf(member, more, true);
        // One invited and not yet joined has no number of their own to send to.
        else if (text(member, "status") == u"Active")
            members << contactOf(member, more, false);
    }
    return { { u"at"_s, demo_booking::timeText(facts.now) }, { u"sold"_s, tonight.value(u"sold"_s) },
        { u"avail"_s, tonight.value(u"avail"_s) }, { u"arrived"_s, tonight.value(u"arrived"_s) },
        { u"left"_s, tonight.value(u"left"_s) }, { u"toClean"_s, more.toClean }, { u"byMode"_s, byMode },
        { u"taken"_s, taken }, { u"billed"_s, toRupees(billed) }, { u"bills"_s, bills },
        { u"due"_s, demo_dues::owed(demo_dues::dues(facts)) }, { u"expenses"_s, spent(more.spentToday) },
        { u"tomorrowBooked"_s, tomorrow.value(u"booked"_s) }, { u"tomorrowAvail"_s, tomorrow.value(u"avail"_s) },
        { u"me"_s, me }, { u"members"_s, members } };
}
