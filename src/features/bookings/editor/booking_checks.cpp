/*
 * Checks a booking draft against the setup and returns messages keyed by form field, an empty
 * result meaning no objection. checkAll starts from checkRooms and adds the checks on the guest
 * and the advance. roomsShort stands apart and compares the picked rooms with those free.
 */
#include "booking_checks.h"

#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_problem.h"
#include "core/widgets/form/setup_input.h"

using namespace Qt::StringLiterals;

FieldErrors checkRooms(const Ctx &ctx, const BookingDraft &draft, const SetupData &setup)
{
    const BookingMoney money = draft.money(setup);
    // The checks stop at the first problem, so a draft without rooms is not also told that its
    // adults do not fit.
    if (money.rooms == 0)
        return { { u"rooms"_s, tr2(ctx, u"Pick at least one room"_s, u"অন্তত একটা রুম বাছুন"_s) } };
    if (draft.adults == 0)
        return { { u"adults"_s, tr2(ctx, u"At least 1 adult"_s, u"অন্তত ১ জন বড়"_s) } };
    // Only adults count towards the limit: rooms for 4 accept 4 adults and refuse 5.
    if (money.maxGuests >= draft.adults)
        return {};
    const QString most = L10nX::n(ctx, double(money.maxGuests));
    return { { u"adults"_s,
        tr2(ctx, u"These rooms take up to "_s + most + u" adults. Add a room or change the guests."_s,
            u"এই রুমগুলোতে সর্বোচ্চ "_s + most + u" জন বড়। রুম বাড়ান বা অতিথির সংখ্যা বদলান।"_s) } };
}

FieldErrors checkAll(const Ctx &ctx, const BookingDraft &draft, const SetupData &setup, const GuestTyped &typed)
{
    FieldErrors errors = checkRooms(ctx, draft, setup);
    if (const std::optional<QString> problem = mobileProblem(ctx, typed.mobile))
        errors.insert(u"mobile"_s, *problem);
    if (typed.name.trimmed().isEmpty())
        errors.insert(u"name"_s, tr2(ctx, u"Enter a name"_s, u"নাম লিখুন"_s));
    // The advance is checked for new bookings only.
    if (draft.isEdit())
        return errors;
    const qint64 advance = moneyOf(typed.advance).value_or(0);
    if (double(advance) > draft.money(setup).total)
        errors.insert(u"advance"_s,
            tr2(ctx, u"Advance can’t be more than the total"_s, u"অগ্রিম মোটের চেয়ে বেশি হবে না"_s));
    if (advance > 0 && !draft.advanceMode)
        errors.insert(u"advance"_s, tr2(ctx, u"Pick how they paid"_s, u"কীভাবে দিলেন বাছুন"_s));
    return errors;
}

bool roomsShort(const BookingDraft &draft, const SetupData &setup, const std::optional<StayAvailability> &free)
{
    // Availability that is not known is not reported as a shortage.
    if (!free)
        return false;
    for (const RoomType &type : draft.picked(setup)) {
        const std::optional<TypeFree> known = free->of(type.id);
        // A type absent from the availability counts as 0 free. For 2 picked rooms, 2 free are
        // enough and 1 is short.
        if ((known ? known->free : 0) < draft.countOf(type.id))
            return true;
    }
    return false;
}
