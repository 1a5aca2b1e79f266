/*
 * Reads the setup records from JSON and answers which rate applies. Each fromJson settles key by
 * key what must be present and what may be absent, and fallbacks such as the check-in time come
 * from the struct's own initial values, so a default is changed in the struct alone.
 * RoomType::rateOf and Season::rateFor take the same kind and noAc pair, so one question can be
 * put to a type or to a season; neither falls back to the other.
 */
#include "setup_records.h"

#include "setup_dates.h"
#include "core/net/json_fields.h"

#include <QJsonArray>

using namespace json_fields;

namespace {

// Shared by both rate lookups, so a type and a season cannot disagree on what counts as a 24-hour
// stay.
const QString h24Kind = QStringLiteral("h24");

// Text that is present but no date is refused by ymdDate, whose message quotes the text and not
// the key.
QDate requiredDate(const QJsonObject &json, const QString &key) { return ymdDate(requiredText(json, key)); }

SeasonRate seasonRateFromJson(const QJsonObject &json)
{
    // Filled by position, so the order must match SeasonRate's fields. All four have the same
    // type, and a swap would compile and quietly exchange rates.
    return SeasonRate{optionalNumber(json, QStringLiteral("rateNight")), optionalNumber(json, QStringLiteral("rate24h")),
                      optionalNumber(json, QStringLiteral("rateNightNoAc")),
                      optionalNumber(json, QStringLiteral("rate24hNoAc"))};
}

} // namespace

HotelDetails HotelDetails::fromJson(const QJsonObject &json)
{
    HotelDetails details;
    details.name = requiredText(json, QStringLiteral("name"));
    details.town = textOr(json, QStringLiteral("town"));
    details.address = textOr(json, QStringLiteral("address"));
    details.pinCode = textOr(json, QStringLiteral("pinCode"));
    details.state = textOr(json, QStringLiteral("state"));
    details.phones = textList(json, QStringLiteral("phones"));
    details.email = textOr(json, QStringLiteral("email"));
    details.gstin = textOr(json, QStringLiteral("gstin"));
    // Passes the value the field already holds as the fallback, 11:00 here and 10:00 for check-out
    // below.
    details.checkInTime = textOr(json, QStringLiteral("checkInTime"), details.checkInTime);
    details.checkOutTime = textOr(json, QStringLiteral("checkOutTime"), details.checkOutTime);
    details.paymentModes = textList(json, QStringLiteral("paymentModes"));
    details.houseRules = textOr(json, QStringLiteral("houseRules"));
    details.logoUpdatedAt = optionalDateTime(json, QStringLiteral("logoUpdatedAt"));
    // Only an explicit false switches this off. A missing key reads as undefined, which differs
    // from false, so missing, null or a value of another kind leaves it on.
    details.cleanAfterCheckOut = json.value(QLatin1String("cleanAfterCheckOut")) != QJsonValue(false);
    return details;
}

// Texts and lists go out as held, empty ones included, so the object should start from details
// that were read; a fresh one would send blanks with the default times.
QJsonObject HotelDetails::toJson() const
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("town"), town},
                       {QStringLiteral("address"), address},
                       {QStringLiteral("pinCode"), pinCode},
                       {QStringLiteral("state"), state},
                       {QStringLiteral("phones"), QJsonArray::fromStringList(phones)},
                       {QStringLiteral("email"), email},
                       {QStringLiteral("gstin"), gstin},
                       {QStringLiteral("checkInTime"), checkInTime},
                       {QStringLiteral("checkOutTime"), checkOutTime},
                       {QStringLiteral("paymentModes"), QJsonArray::fromStringList(paymentModes)},
                       {QStringLiteral("houseRules"), houseRules}};
}

Floor Floor::fromJson(const QJsonObject &json)
{
    return Floor{requiredText(json, QStringLiteral("id")), requiredText(json, QStringLiteral("name"))};
}

RoomType RoomType::fromJson(const QJsonObject &json)
{
    RoomType type;
    type.id = requiredText(json, QStringLiteral("id"));
    type.name = requiredText(json, QStringLiteral("name"));
    type.nameIsAuto = strictFlag(json, QStringLiteral("nameIsAuto"));
    type.beds = requiredWholeNumber(json, QStringLiteral("beds"));
    type.ac = strictFlag(json, QStringLiteral("ac"));
    type.guestsIncluded = requiredWholeNumber(json, QStringLiteral("guestsIncluded"));
    type.maxGuests = requiredWholeNumber(json, QStringLiteral("maxGuests"));
    // The one rate a type must have. The others may be none, which rateOf hands on as none.
    type.rateNight = requiredNumber(json, QStringLiteral("rateNight"));
    type.rate24h = optionalNumber(json, QStringLiteral("rate24h"));
    type.extraAdultRate = optionalNumber(json, QStringLiteral("extraAdultRate"));
    type.childMaxAge = wholeNumberOr(json, QStringLiteral("childMaxAge"), type.childMaxAge);
    type.childRate = optionalNumber(json, QStringLiteral("childRate")).value_or(type.childRate);
    type.rateNightNoAc = optionalNumber(json, QStringLiteral("rateNightNoAc"));
    type.rate24hNoAc = optionalNumber(json, QStringLiteral("rate24hNoAc"));
    return type;
}

// None means the type has no such rate, and no other rate stands in: with 1500 a night and no
// rate24h, "h24" gives none, not 1500. The ac flag is not looked at, so a stored rate without AC
// is returned whatever ac says.
std::optional<double> RoomType::rateOf(const QString &kind, bool noAc) const
{
    if (kind == h24Kind)
        return noAc ? rate24hNoAc : rate24h;
    return noAc ? rateNightNoAc : std::optional(rateNight);
}

Room Room::fromJson(const QJsonObject &json)
{
    // Filled by position: the first four are all strings, so exchanging floorId and roomTypeId
    // would compile. Whether that floor and type exist is not checked here.
    return Room{requiredText(json, QStringLiteral("id")), requiredText(json, QStringLiteral("number")),
                requiredText(json, QStringLiteral("floorId")), requiredText(json, QStringLiteral("roomTypeId")),
                strictFlag(json, QStringLiteral("underRepair"))};
}

Season Season::fromJson(const QJsonObject &json)
{
    Season season;
    season.id = requiredText(json, QStringLiteral("id"));
    season.name = requiredText(json, QStringLiteral("name"));
    season.firstNight = requiredDate(json, QStringLiteral("firstNight"));
    season.lastNight = requiredDate(json, QStringLiteral("lastNight"));
    for (const QJsonValue &item : listOr(json, QStringLiteral("rates"))) {
        const QJsonObject entry = objectOf(item, QStringLiteral("rates"));
        const QString typeId = requiredText(entry, QStringLiteral("roomTypeId"));
        const SeasonRate rate = seasonRateFromJson(entry);
        // A repeated type is overwritten in its first place: A, B, A gives A with the later rates,
        // then B. The whole entry is replaced, so a rate absent from the later one clears the
        // earlier value.
        const auto same = std::find_if(season.rates.begin(), season.rates.end(),
                                       [&](const auto &known) { return known.first == typeId; });
        if (same != season.rates.end())
            same->second = rate;
        else
            season.rates.append({typeId, rate});
    }
    return season;
}

// The pointer leads into rates, so it lasts only while this season lives and its list is
// unchanged. Null means no entry for the type, which differs from an entry whose rates are all
// none.
const SeasonRate *Season::rateOfType(const QString &roomTypeId) const
{
    for (const auto &[typeId, rate] : rates) {
        if (typeId == roomTypeId)
            return &rate;
    }
    return nullptr;
}

// None comes either from a type without an entry or from an entry without this rate. No date is
// looked at; covers() has to be asked separately.
std::optional<double> Season::rateFor(const QString &roomTypeId, const QString &kind, bool noAc) const
{
    const SeasonRate *rate = rateOfType(roomTypeId);
    if (!rate)
        return std::nullopt;
    if (kind == h24Kind)
        return noAc ? rate->rate24hNoAc : rate->rate24h;
    return noAc ? rate->rateNightNoAc : rate->rateNight;
}

// 20 December to 5 January is 12 nights in December and 5 in January, 17 in all.
qint64 Season::nights() const { return nightsBetween(firstNight, lastNight); }
