/*
 * Builds the day's summary from one JSON object, together with the people who may receive it. The
 * signed-in user and the team members share the RepContact shape, so both go through the same
 * reader.
 */
#include "rep_summary.h"

#include "rep_json.h"

using namespace Qt::StringLiterals;
using namespace rep_json;

RepContact RepContact::fromJson(const QJsonObject &json)
{
    RepContact contact;
    contact.userId = textOrNull(json, "userId"_L1);
    contact.name = text(json, "name"_L1);
    contact.role = text(json, "role"_L1);
    contact.mobile = text(json, "mobile"_L1);
    return contact;
}

RepSummary RepSummary::fromJson(const QJsonObject &json)
{
    RepSummary summary;
    summary.at = dateTime(json, "at"_L1);
    summary.sold = whole(json, "sold"_L1);
    summary.avail = whole(json, "avail"_L1);
    summary.arrived = whole(json, "arrived"_L1);
    summary.left = whole(json, "left"_L1);
    summary.toClean = whole(json, "toClean"_L1);
    summary.byMode = list<RepMode>(json, "byMode"_L1);
    summary.taken = num(json, "taken"_L1);
    summary.billed = num(json, "billed"_L1);
    summary.due = num(json, "due"_L1);
    // Kept as none when absent, so that it is not shown as expenses of 0.
    summary.expenses = numOrNull(json, "expenses"_L1);
    summary.tomorrowBooked = whole(json, "tomorrowBooked"_L1);
    summary.tomorrowAvail = whole(json, "tomorrowAvail"_L1);
    // A single required object, unlike the list of members below.
    summary.me = RepContact::fromJson(m(json, "me"_L1));
    summary.members = list<RepContact>(json, "members"_L1);
    return summary;
}
