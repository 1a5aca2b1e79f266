/*
 * Fills editable drafts from saved records or from a few answers, and turns them into request
 * bodies. What a type may offer is judged only in RoomTypeDraft::toJson, from the fields as they
 * stand then, so a rate hidden by switching AC off stays in the draft and comes back when AC is
 * switched on again. A rate that is absent or held back goes out as an explicit null through
 * rateJson, so its key is still present.
 */
#include "setup_drafts.h"

#include "setup_dates.h"
#include "core/format/money_box.h"

#include <QJsonArray>

#include <cmath>

namespace {

QJsonValue rateJson(const DraftRate &rate) { return rate ? QJsonValue(*rate) : QJsonValue(QJsonValue::Null); }

// A rate the type can have, else none.
DraftRate onlyIf(bool allowed, const DraftRate &rate) { return allowed ? rate : std::nullopt; }

QDate sameDayNextYear(const QDate &date)
{
    // 29 February has no match a year later, and QDate would be invalid for it: 2024-02-29 gives
    // 2025-03-01, while 2024-02-28 stays 2025-02-28.
    if (date.month() == 2 && date.day() == 29)
        return QDate(date.year() + 1, 3, 1);
    return QDate(date.year() + 1, date.month(), date.day());
}

} // namespace

std::optional<qint64> shownRupees(const DraftRate &rate)
{
    return rate ? std::optional(boxRupees(*rate)) : std::nullopt;
}

QString shownRupeesText(const DraftRate &rate)
{
    const std::optional<qint64> shown = shownRupees(rate);
    return shown ? QString::number(*shown) : QString();
}

QString autoTypeName(qint64 beds, bool ac)
{
    return QStringLiteral("%1 %2 Bed").arg(ac ? QStringLiteral("AC") : QStringLiteral("Non-AC")).arg(beds);
}

RoomTypeDraft RoomTypeDraft::of(const RoomType &type)
{
    RoomTypeDraft draft;
    draft.name = type.name;
    draft.nameIsAuto = type.nameIsAuto;
    draft.beds = type.beds;
    draft.ac = type.ac;
    draft.guestsIncluded = type.guestsIncluded;
    draft.maxGuests = type.maxGuests;
    draft.rateNight = type.rateNight;
    draft.rate24h = type.rate24h;
    draft.extraAdultRate = type.extraAdultRate;
    draft.childMaxAge = type.childMaxAge;
    draft.childRate = type.childRate;
    draft.rateNightNoAc = type.rateNightNoAc;
    draft.rate24hNoAc = type.rate24hNoAc;
    // A saved type with 2 beds and at most 5 guests keeps the 5 when beds becomes 3; without the
    // flag follow() would make it 4.
    draft.guestsSet = true;
    return draft;
}

// guestsSet and nameIsAuto keep their defaults, so later bed or AC changes still carry through
// follow(). quick(4, true) gives "AC 4 Bed" with 4 guests included, 5 at most and no rates yet.
RoomTypeDraft RoomTypeDraft::quick(qint64 beds, bool ac)
{
    RoomTypeDraft draft;
    draft.name = autoTypeName(beds, ac);
    draft.beds = beds;
    draft.ac = ac;
    draft.guestsIncluded = beds;
    draft.maxGuests = beds + 1;
    return draft;
}

// Has to be called after beds or ac changes, since the fields do not update each other. Calling it
// again is harmless: the result depends only on the current fields.
void RoomTypeDraft::follow()
{
    if (nameIsAuto)
        name = autoTypeName(beds, ac);
    if (!guestsSet) {
        guestsIncluded = beds;
        maxGuests = beds + 1;
    }
}

QJsonObject RoomTypeDraft::toJson() const
{
    // The 24-hour rate without AC needs this and rate24h as well. With AC on, 800 for a night
    // without AC, 1000 for 24 hours without AC and no rate24h, the body carries 800 and null.
    const bool noAcNight = ac && rateNightNoAc;
    QJsonObject body{{QStringLiteral("name"), name.trimmed()},
                     {QStringLiteral("nameIsAuto"), nameIsAuto},
                     {QStringLiteral("beds"), beds},
                     {QStringLiteral("ac"), ac},
                     {QStringLiteral("guestsIncluded"), guestsIncluded},
                     {QStringLiteral("maxGuests"), maxGuests},
                     {QStringLiteral("rateNight"), rateJson(rateNight)},
                     {QStringLiteral("rate24h"), rateJson(rate24h)},
                     {QStringLiteral("extraAdultRate"), rateJson(extraAdultRate)},
                     {QStringLiteral("childMaxAge"), childMaxAge},
                     {QStringLiteral("childRate"), childRate},
                     {QStringLiteral("rateNightNoAc"), rateJson(onlyIf(ac, rateNightNoAc))},
                     {QStringLiteral("rate24hNoAc"), rateJson(onlyIf(noAcNight && rate24h, rate24hNoAc))}};
    // No list leaves the key out of the body, while an empty list sends an empty array. Entries
    // whose four rates are all none are sent too, unlike in SeasonDraft::toJson.
    if (seasonRates) {
        QJsonArray entries;
        for (const auto &[seasonId, rate] : *seasonRates) {
            // Season rates are held back by the type's own rates, not by the season's: once
            // rate24h is cleared, each season's 24-hour rate goes out as null.
            entries.append(QJsonObject{
                {QStringLiteral("seasonId"), seasonId},
                {QStringLiteral("rateNight"), rateJson(rate.night)},
                {QStringLiteral("rate24h"), rateJson(onlyIf(rate24h.has_value(), rate.h24))},
                {QStringLiteral("rateNightNoAc"), rateJson(onlyIf(noAcNight, rate.nightNoAc))},
                {QStringLiteral("rate24hNoAc"), rateJson(onlyIf(ac && rate24hNoAc && rate24h, rate.h24NoAc))}});
        }
        body.insert(QStringLiteral("seasonRates"), entries);
    }
    return body;
}

// The draft has no field for the season's id, so whoever edits a saved season must keep the id
// beside it.
SeasonDraft SeasonDraft::of(const Season &season)
{
    SeasonDraft draft;
    draft.name = season.name;
    draft.first = season.firstNight;
    draft.last = season.lastNight;
    for (const auto &[typeId, rate] : season.rates)
        draft.rates.append({typeId, SeasonRateDraft{rate.rateNight, rate.rate24h, rate.rateNightNoAc, rate.rate24hNoAc}});
    return draft;
}

SeasonDraft SeasonDraft::nextYear(const Season &season)
{
    SeasonDraft draft = of(season);
    draft.first = sameDayNextYear(season.firstNight);
    draft.last = sameDayNextYear(season.lastNight);
    // Read from the saved season, because draft.first has already moved on: a season starting
    // 2024-12-20 gives first 2025-12-20 and copiedFrom 2024.
    draft.copiedFrom = season.firstNight.year();
    return draft;
}

SeasonRateDraft &SeasonDraft::rateOf(const QString &roomTypeId)
{
    // Bound by reference, so the caller gets the stored entry and can write through it; a copy
    // would be gone after the loop.
    for (auto &[typeId, rate] : rates) {
        if (typeId == roomTypeId)
            return rate;
    }
    rates.append({roomTypeId, SeasonRateDraft()});
    return rates.last().second;
}

QJsonObject SeasonDraft::toJson(const SetupData &setup) const
{
    QJsonArray entries;
    for (const auto &[typeId, rate] : rates) {
        // rateOf adds an empty entry merely by being asked, so this check keeps rows that were
        // never filled in out of the body.
        if (rate.isEmpty() || !setup.typeOf(typeId))
            continue;
        entries.append(QJsonObject{{QStringLiteral("roomTypeId"), typeId},
                                   {QStringLiteral("rateNight"), rateJson(rate.night)},
                                   {QStringLiteral("rate24h"), rateJson(rate.h24)},
                                   {QStringLiteral("rateNightNoAc"), rateJson(rate.nightNoAc)},
                                   {QStringLiteral("rate24hNoAc"), rateJson(rate.h24NoAc)}});
    }
    QJsonObject body{{QStringLiteral("name"), name.trimmed()},
                     {QStringLiteral("firstNight"), first ? QJsonValue(ymdOf(*first)) : QJsonValue(QJsonValue::Null)},
                     {QStringLiteral("lastNight"), last ? QJsonValue(ymdOf(*last)) : QJsonValue(QJsonValue::Null)},
                     {QStringLiteral("rates"), entries}};
    if (copiedFrom)
        body.insert(QStringLiteral("copiedFrom"), *copiedFrom);
    return body;
}
