/*
 * Puts together the sentences of the check-in panel in English and Bengali. The functions keep no
 * state: each takes the context and plain values, and gives back finished text. Numbers and money
 * are formatted first and then set into both sentences, because their place in the sentence
 * differs between the languages. A change of wording therefore has to be made in both arguments of
 * tr2.
 */
#include "check_in_words.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/widgets/desk/clock_words.h"

using namespace Qt::StringLiterals;

QString checkInProblemWords(const Ctx &ctx, CheckInProblem problem, double due)
{
    // There is no default case, so a compiler can point out a problem added to the enum without
    // words here. The return at the end covers a value outside the enum.
    switch (problem) {
    case CheckInProblem::NoRooms:
        return tr2(ctx, u"Pick at least one room"_s, u"অন্তত একটা রুম বাছুন"_s);
    case CheckInProblem::BadTime:
        return tr2(ctx, u"Pick a time today, up to now"_s, u"আজকের এখন পর্যন্ত কোনো সময় দিন"_s);
    case CheckInProblem::OverDue: {
        // A due below zero is shown as zero, so the message does not name a negative limit.
        const QString money = L10nX::money(ctx, std::max(0.0, due));
        return tr2(ctx, u"More than the due ("_s + money + u")"_s, u"বাকির চেয়ে বেশি ("_s + money + u")"_s);
    }
    case CheckInProblem::NoMode:
        return tr2(ctx, u"Pick how they paid"_s, u"কীভাবে দিলেন বাছুন"_s);
    }
    return {};
}

QString typeFullWords(const Ctx &ctx, const QString &typeName)
{
    return tr2(ctx, u"All "_s + typeName + u" rooms are picked. Tap one to leave it out."_s,
        typeName + u"-এর সব রুম বাছা হয়েছে। বাদ দিতে একটিতে চাপুন।"_s);
}

// The room ranges go in as given; the caller has to join and shorten the numbers beforehand.
QString checkedInToast(const Ctx &ctx, qint64 bookingNumber, const QString &roomRanges)
{
    const QString number = L10nX::n(ctx, double(bookingNumber));
    return tr2(ctx, u"Checked in booking "_s + number + u": "_s + roomRanges,
        u"বুকিং "_s + number + u" চেক-ইন হলো: "_s + roomRanges);
}

QString checkInTitle(const Ctx &ctx, const Booking &booking)
{
    return tr2(ctx, u"Check in · "_s, u"চেক-ইন · "_s) + BookingWordsX::bookingNo(ctx, booking.number);
}

// Runs from who to how much: name, days, length of stay, rooms. The days come from the dates
// alone, without the hours.
QString checkInSubtitle(const Ctx &ctx, const Booking &booking)
{
    return booking.name + u" · "_s + BookingWordsX::dayRange(ctx, booking.checkIn.date(), booking.checkOut.date())
        + u" · "_s + BookingWordsX::stayLength(ctx, booking.kind, booking.length) + u" · "_s
        + L10nX::rooms(ctx, int(booking.roomCount()));
}

QString tileStatusWords(const Ctx &ctx, const CheckInTile &tile)
{
    switch (tile.which) {
    case CheckInTileCase::CheckedIn:
        return tr2(ctx, u"Checked in"_s, u"চেক-ইন হয়েছে"_s);
    case CheckInTileCase::CheckedOut:
        return tr2(ctx, u"Checked out"_s, u"চেক-আউট হয়েছে"_s);
    case CheckInTileCase::Repair:
        return tr2(ctx, u"Under repair"_s, u"মেরামত চলছে"_s);
    case CheckInTileCase::GuestIn:
        return tr2(ctx, u"Guest still in"_s, u"অতিথি এখনও আছেন"_s);
    // The one case with a value of its own: it shows the number of the booking that holds the
    // room, so holderNumber must be filled in for such a tile.
    case CheckInTileCase::Held:
        return BookingWordsX::bookingNo(ctx, tile.holderNumber);
    case CheckInTileCase::ToClean:
        return tr2(ctx, u"To clean"_s, u"পরিষ্কার বাকি"_s);
    case CheckInTileCase::Free:
        return {};
    }
    return {};
}

QString checkInGoLabel(const Ctx &ctx, int picked)
{
    // Without a pick the label names no count, so the button does not offer to check in 0 rooms.
    if (picked < 1)
        return tr2(ctx, u"Check in"_s, u"চেক-ইন করুন"_s);
    const QString rooms = L10nX::rooms(ctx, picked);
    return tr2(ctx, u"Check in "_s + rooms, rooms + u" চেক-ইন করুন"_s);
}

QString pickedCountWords(const Ctx &ctx, int picked, qint64 later)
{
    QString words = L10nX::rooms(ctx, picked);
    // Zero or less adds nothing: 3 picked with 0 later reads just "3 rooms".
    if (later >= 1) {
        const QString k = L10nX::n(ctx, double(later));
        words += u" · "_s + tr2(ctx, k + u" more to check in later"_s, u"আরও "_s + k + u"টি পরে চেক-ইন হবে"_s);
    }
    return words;
}

// Both versions end in the same order; cleanOn only puts clean rooms ahead of it. The words
// describe the order and do not set it.
QString fillOrderWords(const Ctx &ctx, bool cleanOn)
{
    if (cleanOn)
        return tr2(ctx, u"Clean rooms first, Ground floor first, low numbers first"_s,
            u"আগে পরিষ্কার রুম, আগে নিচের ফ্লোর, ছোট নম্বর আগে"_s);
    return tr2(ctx, u"Ground floor first, low numbers first"_s, u"আগে নিচের ফ্লোর, ছোট নম্বর আগে"_s);
}

QString noAcBoxWords(const Ctx &ctx, const QString &typeName, qint64 withoutAc)
{
    const QString n = L10nX::n(ctx, double(withoutAc));
    return tr2(ctx, typeName + u": "_s + n + u" without AC in this booking. Tap a room to change it."_s,
        typeName + u": এই বুকিংয়ে "_s + n + u"টি এসি ছাড়া। বদলাতে রুমে চাপুন।"_s);
}

QString dirtyWarningWords(const Ctx &ctx, const QStringList &numbers)
{
    // Room numbers are free text from the setup and this string is read as rich text. Without
    // escaping, a number holding an ampersand or an angle bracket would be taken as markup.
    const QString rooms = roomListWords(numbers).toHtmlEscaped();
    return tr2(ctx, u"<b>"_s + rooms + u" still to clean.</b> Check in anyway, or pick another room."_s,
        u"<b>"_s + rooms + u" এখনও পরিষ্কার বাকি।</b> তবুও চেক-ইন করুন, বা অন্য রুম বাছুন।"_s);
}

// Borrows the wording used for lateness, so minutes is the length of the gap as a positive number,
// not a signed offset.
QString earlyWords(const Ctx &ctx, qint64 minutes, const QString &checkInTime)
{
    const QString words = BookingWordsX::lateWords(ctx, minutes);
    return tr2(ctx, words + u" before the check-in time ("_s + checkInTime + u")"_s,
        u"চেক-ইনের সময়ের ("_s + checkInTime + u") "_s + words + u" আগে"_s);
}

QString stayPeopleWords(const Ctx &ctx, const Booking &booking)
{
    const QString adults = L10nX::n(ctx, double(booking.adults));
    // Only English needs a separate form for one adult or one child; the Bengali words stay the
    // same for any count.
    QString words = BookingWordsX::stayLength(ctx, booking.kind, booking.length) + u" · "_s
        + tr2(ctx, booking.adults == 1 ? u"1 adult"_s : adults + u" adults"_s, adults + u" জন বড়"_s);
    // Without children the text ends after the adults, as in "2 nights · 2 adults".
    if (booking.children >= 1) {
        const QString children = L10nX::n(ctx, double(booking.children));
        words += u" · "_s
            + tr2(ctx, booking.children == 1 ? u"1 child"_s : children + u" children"_s, children + u" জন শিশু"_s);
    }
    return words;
}
