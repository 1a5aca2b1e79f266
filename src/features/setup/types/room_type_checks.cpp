/*
 * Tests a room type draft against the other types in the setup and against its own numbers, and
 * gathers one message per field at fault, worded in English or Bengali. The name, night and guest
 * checks stand apart; the rates without AC are then held below their AC counterparts.
 */
#include "room_type_checks.h"

#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

namespace {

QString keepBelow(const Ctx &ctx, double rate)
{
    const QString money = L10nX::money(ctx, rate);
    return tr2(ctx, u"Keep it below the AC rate, "_s + money, u"এসি-র ভাড়া "_s + money + u"-এর কম রাখুন"_s);
}

} // namespace

QMap<QString, QString> roomTypeErrors(const Ctx &ctx, const RoomTypeDraft &draft, const SetupData &setup,
    const std::optional<QString> &typeId)
{
    QMap<QString, QString> errors;
    for (const RoomType &other : setup.roomTypes()) {
        // With no typeId the ids never match, so a new type is compared with every name. Case is
        // ignored.
        if (other.id != typeId && other.name.compare(draft.name, Qt::CaseInsensitive) == 0) {
            errors.insert(u"name"_s, tr2(ctx, u"You already have "_s + draft.name, draft.name + u" আগে থেকেই আছে"_s));
            break;
        }
    }
    if (!draft.rateNight || *draft.rateNight < 1)
        errors.insert(u"night"_s, tr2(ctx, u"Enter the rate per night"_s, u"রাতের ভাড়া লিখুন"_s));
    if (draft.maxGuests < draft.guestsIncluded)
        errors.insert(u"max"_s, tr2(ctx, u"Can’t be less than guests in the rate"_s, u"ভাড়ার মধ্যের অতিথির চেয়ে কম হবে না"_s));
    const double night = draft.rateNight.value_or(0);
    // A night rate without AC may not be 0 and must stay under the AC rate: against 2000, 1999
    // passes and 2000 fails.
    if (draft.rate24hNoAc && !draft.rateNightNoAc)
        errors.insert(u"nightNoAc"_s, tr2(ctx, u"Put the rate for a night first"_s, u"আগে রাতের ভাড়া দিন"_s));
    else if (draft.rateNightNoAc && (*draft.rateNightNoAc == 0 || *draft.rateNightNoAc >= night))
        errors.insert(u"nightNoAc"_s, keepBelow(ctx, night));
    if (draft.rate24hNoAc && draft.rate24h && (*draft.rate24hNoAc == 0 || *draft.rate24hNoAc >= *draft.rate24h))
        errors.insert(u"h24NoAc"_s, keepBelow(ctx, *draft.rate24h));
    return errors;
}
