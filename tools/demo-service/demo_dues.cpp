/*
 * Groups a hotel's unpaid bills by guest into rows that show how old each part of the debt is.
 * dues() walks the bills from dueBills(), oldest first, gathers them into one Party per mobile or
 * name, and has rowOf() write each as JSON. Sums are held in whole paise and turned into rupees on
 * the way out. owed() adds up the rows of a finished dues() answer, so its figure agrees with
 * them.
 */
#include "demo_dues.h"

#include "demo_books.h"

#include <QHash>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace demo_dues {
namespace {

QString text(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toString(); }
QDate madeOn(const QJsonObject &bill) { return QDate::fromString(text(bill, "madeAt").left(10), Qt::ISODate); }

// The bucket of a bill that many days old.
qsizetype bucketOf(qint64 days) { return days <= 7 ? 0 : days <= 30 ? 1 : days <= 60 ? 2 : 3; }

struct Party {
    QString key;
    QString name;
    QStringList mobiles;
    // Sums by age: up to 7 days, 8 to 30, 31 to 60, and older. A bill 30 days old counts in the
    // second.
    std::array<qint64, 4> buckets {};
    qint64 total = 0;
    // Oldest first.
    QJsonArray bills;
};

QList<QJsonObject> dueBills(const DemoReportFacts &facts)
{
    QList<QJsonObject> due;
    for (const QJsonObject &bill : facts.bills) {
        if (text(bill, "status") != u"cancelled" && toPaise(bill.value(u"due"_s).toDouble()) > 0)
            due << bill;
    }
    // Stable, so bills made on the same day keep the order they have in the facts.
    std::stable_sort(
        due.begin(), due.end(), [](const QJsonObject &a, const QJsonObject &b) { return madeOn(a) < madeOn(b); });
    return due;
}

// Needs a party with at least one bill, whose first is the oldest; dues() adds a bill to each
// party it makes. A party without a mobile gets a null ledger id.
QJsonObject rowOf(const Party &party, const DemoReportFacts &facts)
{
    const std::optional<QString> ledger = party.mobiles.isEmpty() ? std::nullopt : facts.ledgerOf(party.mobiles.first());
    QJsonArray buckets;
    for (const qint64 paise : party.buckets)
        buckets << toRupees(paise);
    return { { u"key"_s, party.key }, { u"ledgerId"_s, ledger ? QJsonValue(*ledger) : QJsonValue() }, { u"name"_s, party.name },
        { u"mobile"_s, party.mobiles.value(0) }, { u"mobiles"_s, QJsonArray::fromStringList(party.mobiles) },
        { u"buckets"_s, buckets }, { u"total"_s, toRupees(party.total) },
        { u"oldest"_s, bookDay(madeOn(party.bills.first().toObject())) }, { u"bills"_s, party.bills } };
}

} // namespace

QJsonObject dues(const DemoReportFacts &facts)
{
    QList<Party> parties;
    // Holds places in `parties` rather than pointers, which would break when the list grows.
    QHash<QString, qsizetype> at;
    for (const QJsonObject &bill : dueBills(facts)) {
        const QString mobile = text(bill, "mobile");
        // The prefixes keep a name made of digits from meeting an equal mobile. Bills without a
        // mobile are joined by name alone.
        const QString key = mobile.isEmpty() ? u"n:"_s + text(bill, "guestName") : u"m:"_s + mobile;
        if (!at.contains(key)) {
            at.insert(key, parties.size());
            parties << Party { key, text(bill, "guestName") };
        }
        Party &party = parties[at.value(key)];
        if (!mobile.isEmpty() && !party.mobiles.contains(mobile))
            party.mobiles << mobile;
        const qint64 days = madeOn(bill).daysTo(facts.today());
        const qint64 due = toPaise(bill.value(u"due"_s).toDouble());
        party.buckets[bucketOf(days)] += due;
        party.total += due;
        party.bills << QJsonObject { { u"id"_s, bill.value(u"id"_s) }, { u"number"_s, bill.value(u"number"_s) },
            { u"bookingId"_s, bill.value(u"bookingId"_s) }, { u"bookingNumber"_s, bill.value(u"bookingNumber"_s) },
            { u"madeAt"_s, bill.value(u"madeAt"_s) }, { u"total"_s, bill.value(u"total"_s) },
            { u"due"_s, toRupees(due) }, { u"days"_s, days }, { u"mobile"_s, mobile }, { u"guest"_s, party.name } };
    }
    QJsonArray rows;
    for (const Party &party : parties)
        rows << rowOf(party, facts);
    return { { u"today"_s, bookDay(facts.today()) }, { u"rows"_s, rows } };
}

double owed(const QJsonObject &dues)
{
    qint64 paise = 0;
    for (const QJsonValue &row : dues.value(u"rows"_s).toArray())
        paise += toPaise(row[u"total"_s].toDouble());
    return toRupees(paise);
}

} // namespace demo_dues
