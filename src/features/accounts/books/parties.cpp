/*
 * Reads the answers about parties: the account of a booking, short ledger names, joined ledgers
 * and look-alikes. Most types read their fields straight from the object. AccLedgerNames differs,
 * since its ledgers arrive with few fields and go through nameOnly one by one, while its groups
 * use the common list reader.
 */
#include "parties.h"

#include "acc_fields.h"

using namespace acc_fields;
using namespace Qt::StringLiterals;

namespace {

// Reads six fields and leaves the others at the defaults of AccLedger. The result serves to show
// or pick a ledger; its balance says nothing about what the party owes.
AccLedger nameOnly(const QJsonObject &json)
{
    AccLedger ledger;
    ledger.id = text(json, u"id"_s);
    ledger.name = text(json, u"name"_s);
    ledger.nameBn = text(json, u"nameBn"_s);
    ledger.group = text(json, u"group"_s);
    ledger.mobile = text(json, u"mobile"_s);
    ledger.isAuto = flag(json, u"auto"_s);
    return ledger;
}

} // namespace

AccountChoice AccountChoice::fromJson(const QJsonObject &json)
{
    return { text(json, u"id"_s), text(json, u"name"_s), text(json, u"mobile"_s), num(json, u"owes"_s),
        whole(json, u"bookings"_s) };
}

BookingAccount BookingAccount::fromJson(const QJsonObject &json)
{
    // The text "number" is the fallback for kind and also the key of a record further on. The two
    // are independent: kind can be "number" while the record number is none.
    return { flag(json, u"started"_s), flag(json, u"note"_s), textOrNone(json, u"ledgerId"_s), text(json, u"name"_s),
        text(json, u"mobile"_s), textOrNone(json, u"kind"_s).value_or(u"number"_s), text(json, u"nextJournal"_s),
        num(json, u"money"_s), recordOrNone<AccountChoice>(json, u"number"_s),
        recordOrNone<AccountChoice>(json, u"own"_s) };
}

AccLedgerNames AccLedgerNames::fromJson(const QJsonObject &json)
{
    QList<AccLedger> ledgers;
    for (const QJsonValue &item : json_fields::listOr(json, u"ledgers"_s))
        ledgers.append(nameOnly(object(item, u"ledgers"_s)));
    return { list<AccGroup>(json, u"groups"_s), ledgers };
}

const AccGroup *AccLedgerNames::group(const QString &code) const { return groupIn(groups, code); }

JoinedLedger JoinedLedger::fromJson(const QJsonObject &json)
{
    return { text(json, u"id"_s), text(json, u"name"_s), text(json, u"mobile"_s), dayAt(json, u"day"_s),
        flag(json, u"canUndo"_s) };
}

LookAlike LookAlike::fromJson(const QJsonObject &json)
{
    return { text(json, u"id"_s), text(json, u"name"_s), text(json, u"mobile"_s), text(json, u"why"_s),
        num(json, u"balance"_s) };
}
