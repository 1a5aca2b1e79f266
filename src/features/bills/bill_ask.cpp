/*
 * Builds the JSON bodies for bill requests from the fields of a `BillAsk`. `toJson` starts with
 * the booking and adds the optional parts only when they hold something, while the extra lines and
 * both time charges go in regardless. `toEditJson` runs `toJson` first and adds the reason and
 * note to the same object, so a change to the common body reaches edits too.
 */
#include "bill_ask.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A rupee figure typed in, or none; the time charges send it beside whether they are billed.
QJsonObject timeChargeJson(bool include, const std::optional<double> &amount)
{
    QJsonObject charge { { u"include"_s, include } };
    if (amount)
        charge.insert(u"amount"_s, *amount);
    return charge;
}

} // namespace

QJsonObject OtherLine::toJson() const
{
    return { { u"text"_s, text.trimmed() }, { u"amount"_s, amount.value_or(0) }, { u"food"_s, food } };
}

// The negated test also counts an amount below 0 as no amount. Blank text with 50 is kept, and so
// is "Laundry" without an amount, which `toJson` sends as 0.
bool OtherLine::blank() const { return !(amount.value_or(0) > 0) && text.trimmed().isEmpty(); }

void BillAsk::setRate(qint64 position, double rate)
{
    // Replacing in place keeps one entry per position: setting (3, 1000), (5, 1200) and then (3,
    // 900) leaves (3, 900), (5, 1200).
    const auto known = std::find_if(rates.begin(), rates.end(), [&](const auto &entry) { return entry.first == position; });
    if (known == rates.end())
        rates.append({ position, rate });
    else
        known->second = rate;
}

QJsonObject BillAsk::toJson() const
{
    QJsonObject body { { u"bookingId"_s, bookingId } };
    // A mobile, address or GSTIN set without a name is not sent. Once there is a name, the unset
    // ones go as empty texts.
    if (name)
        body.insert(u"guest"_s,
            QJsonObject { { u"name"_s, *name }, { u"mobile"_s, mobile.value_or(QString()) },
                { u"address"_s, address.value_or(QString()) }, { u"gstin"_s, gstin.value_or(QString()) } });
    QJsonArray lines;
    for (const OtherLine &line : others) {
        if (!line.blank())
            lines.append(line.toJson());
    }
    body.insert(u"others"_s, lines);
    if (discountValue.value_or(0) > 0)
        body.insert(u"discount"_s,
            QJsonObject { { u"mode"_s, discountMode }, { u"value"_s, *discountValue },
                { u"reason"_s, discountReason.trimmed() } });
    if (service)
        body.insert(u"service"_s, *service);
    body.insert(u"late"_s, timeChargeJson(includeLate, lateAmount));
    body.insert(u"early"_s, timeChargeJson(includeEarly, earlyAmount));
    if (!rates.isEmpty()) {
        QJsonArray changed;
        for (const auto &[position, rate] : rates)
            changed.append(QJsonObject { { u"position"_s, position }, { u"rate"_s, rate } });
        body.insert(u"rates"_s, changed);
    }
    return body;
}

QJsonObject BillAsk::toEditJson(const QString &reason, const QString &note) const
{
    QJsonObject body = toJson();
    body.insert(u"reason"_s, reason);
    body.insert(u"note"_s, note.trimmed());
    return body;
}
