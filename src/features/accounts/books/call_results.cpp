/*
 * Turns the JSON answers of three accounts calls into value structs, each fromJson filling its
 * struct by position, so the readers must keep the order in which the header declares the fields.
 */
#include "call_results.h"

#include "acc_fields.h"

using namespace acc_fields;
using namespace Qt::StringLiterals;

JoinPreview JoinPreview::fromJson(const QJsonObject &json)
{
    return { num(json, u"moves"_s), num(json, u"intoNow"_s), text(json, u"nextJournal"_s),
        textOrNone(json, u"error"_s) };
}

LedgerUse LedgerUse::fromJson(const QJsonObject &json)
{
    return { flag(json, u"canMove"_s), whole(json, u"entries"_s) };
}

SortedSomethingElse SortedSomethingElse::fromJson(const QJsonObject &json)
{
    // The id sits inside a nested object that may be missing, so it is read only when that object
    // is there.
    const std::optional<QJsonObject> head = json_fields::objectIfAny(json, u"head"_s);
    return { num(json, u"amount"_s), whole(json, u"count"_s), head ? text(*head, u"id"_s) : QString(),
        flag(json, u"tile"_s) };
}
