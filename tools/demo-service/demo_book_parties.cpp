// The party side of a sample hotel's books, kept in a file of its own (hotels/<id>/parties.json):
// more guest and tour-operator ledgers (with their opening balances), GSTINs of the ledgers of
// accounts.json, earlier joins, more desk expenses and the bookings that go with them.

#include "demo_books.h"

#include "demo_data.h"

QJsonObject withParties(QJsonObject sample, const std::optional<QJsonObject> &parties, const QStringList &lists)
{
    if (!parties)
        return sample;
    for (const QString &list : lists) {
        QJsonArray items = sample.value(list).toArray();
        for (const QJsonValue &item : parties->value(list).toArray())
            items.append(item);
        sample.insert(list, items);
    }
    sample.insert(QStringLiteral("parties"), *parties);
    return sample;
}

void DemoBooks::addParties(const QJsonObject &sample)
{
    const QJsonObject parties = sample.value(QLatin1String("parties")).toObject();
    for (const QJsonValue &item : parties.value(QLatin1String("ledgers")).toArray()) {
        const QJsonObject json = item.toObject();
        const qsizetype at = ledgerIndex(bookText(json, "id"));
        if (at >= 0)
            ledgers[at].opening = toPaise(json.value(QLatin1String("opening")).toDouble());
    }
    const QJsonObject gstins = parties.value(QLatin1String("gstins")).toObject();
    for (auto gstin = gstins.begin(); gstin != gstins.end(); ++gstin) {
        const qsizetype at = ledgerIndex(gstin.key());
        if (at < 0)
            refuse(QStringLiteral("a GSTIN names an unknown ledger ") + gstin.key());
        ledgers[at].gstin = gstin.value().toString();
    }
    for (const QJsonValue &item : parties.value(QLatin1String("joins")).toArray()) {
        const QJsonObject json = item.toObject();
        const QString from = bookText(json, "from");
        const QString into = bookText(json, "into");
        if (ledgerIndex(from) < 0 || ledgerIndex(into) < 0)
            refuse(QStringLiteral("a join names an unknown ledger: ") + from + QStringLiteral(" into ") + into);
        joins.insert(from, { into, QDateTime::fromString(bookText(json, "at"), Qt::ISODate), QString() });
    }
}
