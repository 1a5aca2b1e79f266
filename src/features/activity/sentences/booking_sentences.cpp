// Bookings made, re-priced, changed and cancelled, their money, and the front desk's check-ins,
// check-outs, walk-ins, moves, AC switches and extensions, with the ID photos taken by room.

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/room_numbers.h"
#include "core/whatsapp/mobile_number.h"
#include "family_sentences.h"
#include "lenient_values.h"
#include "sentence_words.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// One booking action: its details and the booking they name.
struct BookingAction {
    // This and the next member are references, so a BookingAction must not outlive the call that
    // built it: bookingSentence owns the ActionData on its stack and only borrows the Ctx.
    const Ctx &ctx;
    const ActionData &data;
    // The number read from the "no" detail. bookingSentence gives up before building this struct
    // when there is none, so the writers below can use it unchecked.
    qint64 number;

    // Both languages are fully built before tr2 picks one, so the expressions passed here must be
    // valid whichever language is shown.
    QString words(const QString &english, const QString &bengali) const { return tr2(ctx, english, bengali); }
    QString label() const { return bookingLabel(ctx, number, data.text(u"name"_s)); }
    // A missing or unreadable amount reads as 0 and is written as a zero amount. It does not stop
    // the sentence.
    QString money(const QString &key) const { return L10nX::money(ctx, data.money(key)); }
    // The cast to double loses nothing here, because the counts come through Lenient, which turns
    // anything beyond 2^53 into 0.
    QString count(qint64 value) const { return L10nX::n(ctx, double(value)); }
    QString kind() const { return data.text(u"kind"_s); }
    // Only "h24" selects the 24-hour unit. Any other kind, a missing one included, is priced with
    // the other unit.
    QString per() const { return rateUnit(ctx, kind() == u"h24"); }
    // The leading :: is needed: without it the name would find this member, which takes no
    // argument, and hide the free function.
    QString withoutAc() const { return ::withoutAc(ctx); }
    // Gives an empty text when "at" is missing or unreadable, so a check-in or check-out is still
    // told, just without its time.
    QString time() const
    {
        const std::optional<QDateTime> at = data.moment(u"at"_s);
        return at ? BookingWordsX::time(ctx, *at) : QString();
    }
    QString dayDate(const QDate &day) const { return BookingWordsX::dayDate(ctx, day); }
};

// One room type of the booking, such as "Deluxe × 2" for type "Deluxe" and rooms 2. The words for
// no AC come between the name and the sign when the line's "noAc" is true.
QString lineEntry(const BookingAction &b, const QJsonObject &line)
{
    const QString ac = Lenient::flag(line.value(u"noAc"_s)) ? b.withoutAc() : QString();
    return Lenient::text(line.value(u"type"_s)) % ac % u" × " % b.count(Lenient::count(line.value(u"rooms"_s)));
}

// One season's share of the stay. Its length is worded by the kind of the whole booking, and its
// name may be a map of both languages or a plain text.
QString seasonEntry(const BookingAction &b, const QJsonObject &season)
{
    const QString length = BookingWordsX::stayLength(b.ctx, b.kind(), Lenient::count(season.value(u"nights"_s)));
    const QString name = Lenient::name(b.ctx, season.value(u"name"_s));
    return b.words(length % u" at the " % name % u" rate", length % u' ' % name % u"-এর ভাড়ায়");
}

// Needs both dates, since the sentence is built around the stay. Other missing details only read
// as empty or zero.
MaybeText bookingCreated(const BookingAction &b)
{
    const std::optional<QDate> in = b.data.date(u"checkIn"_s);
    const std::optional<QDate> out = b.data.date(u"checkOut"_s);
    if (!in || !out)
        return std::nullopt;
    QStringList lines;
    // maps() skips elements that are not objects, so a malformed line drops out of the list and
    // the rest are still told.
    for (const QJsonObject &line : b.data.maps(u"lines"_s))
        lines << lineEntry(b, line);
    QStringList seasons;
    for (const QJsonObject &season : b.data.maps(u"seasons"_s))
        seasons << seasonEntry(b, season);
    const QString name = b.data.text(u"name"_s);
    const QString rooms = L10nX::rooms(b.ctx, int(b.data.count(u"rooms"_s)));
    const QString stay = BookingWordsX::dayRange(b.ctx, *in, *out) % u", "
        % BookingWordsX::stayLength(b.ctx, b.kind(), b.data.count(u"length"_s)) % u" (" % lines.join(u", "_s) % u")";
    // The bracket after the total appears only when seasons were recorded. The explicit QString
    // around it gives both branches of the conditional one type, as a string builder expression
    // has a type of its own.
    const QString total = b.money(u"total"_s)
        % (seasons.isEmpty() ? QString() : QString(u" (" % seasons.join(u", "_s) % u")"));
    const QString number = BookingWordsX::bookingNo(b.ctx, b.number);
    return b.words(u"Booked "_s % rooms % u" for " % name % u": " % stay % u". Total " % total % u". " % number,
        name % u"-এর জন্য " % rooms % u" বুক করলেন: " % stay % u"। মোট " % total % u"। " % number);
}

// The two rates come from the action's old and new values. The details supply only what was
// priced, the season, the stay kind and the booking's name. This writer has a sentence for any
// input.
MaybeText bookingRateChanged(const BookingAction &b, const MaybeText &oldValue, const MaybeText &newValue)
{
    const QString type = b.data.text(u"type"_s);
    QString what;
    // The two codes starting with @ stand for charges on guests and get words in both languages.
    // Any other text is taken as the room type's own name and shown as written, and only there
    // does "noAc" add its words.
    if (type == u"@extra")
        what = b.words(u"Extra adults"_s, u"বাড়তি বড় অতিথি"_s);
    else if (type == u"@kids")
        what = b.words(u"Children"_s, u"শিশু"_s);
    else
        what = type % (b.data.flag(u"noAc"_s) ? b.withoutAc() : QString());
    // A missing old value becomes an empty text, which Lenient::money reads as 0, so the sentence
    // then starts from a zero rate.
    const QString from = L10nX::money(b.ctx, Lenient::money(oldValue.value_or(QString())));
    const QString to = L10nX::money(b.ctx, Lenient::money(newValue.value_or(QString())));
    const QString booking = b.label();
    // Here the season must be a plain JSON text. A missing value or a map of names falls through
    // to the shorter sentence below, which names no season.
    if (const MaybeText season = b.data.textOnly(u"season"_s))
        return b.words(u"Changed the "_s % *season % u" rate of " % what % u" on " % booking % u" from " % from % u" to "
                % to % u' ' % b.per(),
            booking % u"-এ " % *season % u"-এর রাতে " % what % u"-এর ভাড়া " % from % u" থেকে " % to % u" করলেন ("
                % b.per() % u")");
    return b.words(
        u"Changed the rate of "_s % what % u" on " % booking % u" from " % from % u" to " % to % u' ' % b.per(),
        booking % u"-এ " % what % u"-এর ভাড়া " % from % u" থেকে " % to % u" করলেন (" % b.per() % u")");
}

// Falls back to the recorded value as text when it does not read as a date, so the reader still
// sees what was stored.
QString changedDay(const BookingAction &b, const QJsonValue &value)
{
    const std::optional<QDate> day = Lenient::date(value);
    return day ? BookingWordsX::day(b.ctx, *day) : Lenient::text(value);
}

// Anything but "h24" is worded as a stay by night, including a missing value.
QString changedStay(const BookingAction &b, const QJsonValue &value)
{
    return Lenient::text(value) == u"h24" ? b.words(u"24-hour stay"_s, u"২৪ ঘণ্টা"_s)
                                          : b.words(u"By night"_s, u"রাত হিসেবে"_s);
}

// One changed field: its label, and how its values are written.
QString changeEntry(const BookingAction &b, const QJsonObject &change)
{
    const QString field = Lenient::text(change.value(u"field"_s));
    const QString type = Lenient::text(change.value(u"type"_s));
    // Runs the same writer over the old and the new value, so both sides are always formatted
    // alike: old 2 and new 3 under "nights" give the label, 2, the arrow and 3. The QString return
    // type matters, because a deduced string builder type could refer to temporaries that are gone
    // once the lambda returns.
    const auto pair = [&](const QString &label, const auto &written) -> QString {
        return label % u' ' % written(change.value(u"old"_s)) % changeArrow % written(change.value(u"new"_s));
    };
    const auto counted = [&](const QJsonValue &value) { return b.count(Lenient::count(value)); };
    // For fields whose recorded text is already what the reader should see.
    const auto asIs = [](const QJsonValue &value) { return Lenient::text(value); };
    if (field == u"in")
        return pair(b.words(u"check-in"_s, u"চেক-ইন"_s), [&](const QJsonValue &v) { return changedDay(b, v); });
    if (field == u"nights")
        return pair(b.words(u"nights"_s, u"রাত"_s), counted);
    // Room counts are recorded for one room type at a time, so the label starts with the type's
    // name, as in "Deluxe rooms". The no-AC rooms of the same type have their own field below.
    if (field == u"rooms")
        return pair(type % b.words(u" rooms"_s, u" রুম"_s), counted);
    if (field == u"roomsNoAc")
        return pair(type % b.withoutAc() % b.words(u" rooms"_s, u" রুম"_s), counted);
    if (field == u"adults")
        return pair(b.words(u"adults"_s, u"বড়"_s), counted);
    if (field == u"kids")
        return pair(b.words(u"children"_s, u"শিশু"_s), counted);
    if (field == u"name")
        return pair(b.words(u"name"_s, u"নাম"_s), asIs);
    if (field == u"mobile")
        return pair(b.words(u"mobile"_s, u"মোবাইল"_s), [](const QJsonValue &v) { return mobileWords(Lenient::text(v)); });
    if (field == u"kind")
        return pair(b.words(u"stay"_s, u"থাকা"_s), [&](const QJsonValue &v) { return changedStay(b, v); });
    // Says only that the note changed. The old and new texts are left out of the sentence.
    if (field == u"note")
        return b.words(u"note"_s, u"নোট"_s);
    // A field without words here is shown by its key alone, without values, so the change is still
    // listed.
    return field;
}

// Joins the entries in the order they were recorded. With no usable entry there is nothing to
// tell, so it gives none instead of a sentence with an empty list.
MaybeText bookingChanged(const BookingAction &b)
{
    QStringList changes;
    for (const QJsonObject &change : b.data.maps(u"changes"_s))
        changes << changeEntry(b, change);
    if (changes.isEmpty())
        return std::nullopt;
    const QString list = changes.join(u", "_s);
    return b.words(u"Changed "_s % b.label() % u": " % list, b.label() % u" বদলালেন: " % list);
}

// Three cases come from two lists: rooms given and taken back together, only taken back, or only
// given. With both lists empty there is no sentence.
MaybeText roomsAssigned(const BookingAction &b)
{
    const QStringList added = b.data.texts(u"added"_s);
    const QStringList removed = b.data.texts(u"removed"_s);
    const QString booking = b.label();
    // This must be tested before the single cases. Either of them would match as well and drop the
    // other half of the change.
    if (!added.isEmpty() && !removed.isEmpty()) {
        const QString gave = roomRanges(added);
        const QString took = roomRanges(removed);
        return b.words(u"Changed the rooms of "_s % booking % u": gave " % gave % u", took back " % took,
            booking % u"-এর রুম বদলালেন: দিলেন " % gave % u", ফেরত নিলেন " % took);
    }
    if (!removed.isEmpty()) {
        const QString rooms = roomWords(b.ctx, removed);
        return b.words(u"Took back "_s % rooms % u" from " % booking, booking % u" থেকে " % rooms % u" ফেরত নিলেন");
    }
    if (!added.isEmpty()) {
        const QString rooms = roomWords(b.ctx, added);
        return b.words(u"Gave "_s % rooms % u" to " % booking, booking % u"-কে " % rooms % u" দিলেন");
    }
    return std::nullopt;
}

// Like bookingCreated, gives none unless both dates can be read, because the cancelled stay is
// described by its date range.
MaybeText bookingCancelled(const BookingAction &b)
{
    const std::optional<QDate> in = b.data.date(u"checkIn"_s);
    const std::optional<QDate> out = b.data.date(u"checkOut"_s);
    if (!in || !out)
        return std::nullopt;
    const QString what = BookingWordsX::dayRange(b.ctx, *in, *out) % u", "
        % L10nX::rooms(b.ctx, int(b.data.count(u"rooms"_s)));
    // The reason is passed as an optional, so a missing code stays distinct from an empty one. The
    // note goes along with it, and the label function decides the wording from both.
    const QString reason
        = BookingWordsX::cancelReasonLabel(b.ctx, b.data.textOnly(u"reason"_s), b.data.text(u"note"_s));
    return b.words(u"Cancelled "_s % b.label() % u" (" % what % u"). Reason: " % reason,
        b.label() % u" (" % what % u") বাতিল করলেন। কারণ: " % reason);
}

MaybeText paymentReceived(const BookingAction &b)
{
    const QString amount = b.money(u"amount"_s);
    const QString mode = paymentLabel(b.ctx, b.data.text(u"mode"_s));
    const QString booking = b.label();
    // Only a JSON true makes this an advance. A missing flag gives the plain payment wording.
    if (b.data.flag(u"advance"_s))
        return b.words(u"Took "_s % amount % u" advance by " % mode % u" for " % booking,
            booking % u"-এর জন্য " % amount % u" অগ্রিম নিলেন (" % mode % u")");
    return b.words(u"Took "_s % amount % u" by " % mode % u" for " % booking,
        booking % u"-এর জন্য " % amount % u" নিলেন (" % mode % u")");
}

// Names the removed entry by its amount and mode, in the same payment words that paymentReceived
// uses.
MaybeText paymentRemoved(const BookingAction &b)
{
    const QString amount = b.money(u"amount"_s);
    const QString mode = paymentLabel(b.ctx, b.data.text(u"mode"_s));
    return b.words(u"Removed the "_s % amount % u' ' % mode % u" entry from " % b.label(),
        b.label() % u"-এর " % amount % u' ' % mode % u" জমাটা সরালেন");
}

// Builds one main sentence and then appends up to two remarks, on rooms without AC and on rooms
// not yet cleaned. Gives none when no room is listed.
MaybeText checkedIn(const BookingAction &b)
{
    const QStringList rooms = b.data.texts(u"rooms"_s);
    if (rooms.isEmpty())
        return std::nullopt;
    const qint64 given = rooms.size();
    const qint64 of = b.data.count(u"of"_s);
    // The total is shown only when it differs from the rooms given: 2 rooms with "of" 3 reads "2
    // of 3 rooms", while 3 with "of" 3 is just the room count.
    const QString count = of == given ? L10nX::rooms(b.ctx, int(given))
                                      : b.words(b.count(given) % u" of " % b.count(of) % u" rooms",
                                          b.count(of) % u"টির মধ্যে " % b.count(given) % u"টি রুম");
    const QString ranges = roomRanges(rooms);
    QString sentence = b.words(u"Checked in "_s % b.label() % u": " % count % u" (" % ranges % u") at " % b.time(),
        b.label() % u" চেক-ইন করালেন: " % count % u" (" % ranges % u"), " % b.time() % u"-এ");
    // This remark continues the sentence after a comma, while the next one starts a new sentence
    // with a full stop. Swapping them would attach the AC words to the cleaning remark.
    if (const QStringList noAc = b.data.texts(u"noAc"_s); !noAc.isEmpty())
        sentence += u", "_s % roomRanges(noAc) % b.withoutAc();
    if (const QStringList dirty = b.data.texts(u"dirty"_s); !dirty.isEmpty())
        sentence += b.words(u". "_s % roomRanges(dirty) % u" was still to clean",
            u"। "_s % roomRanges(dirty) % u" তখনও পরিষ্কার বাকি ছিল");
    return sentence;
}

// Collects short sentences and joins them with spaces, so each part but the last brings its own
// full stop. The last part, on the money due, is always present.
MaybeText checkedOut(const BookingAction &b)
{
    const QStringList rooms = b.data.texts(u"rooms"_s);
    if (rooms.isEmpty())
        return std::nullopt;
    const QString words = roomWords(b.ctx, rooms);
    QStringList parts { b.words(u"Checked out "_s % words % u" of " % b.label() % u" at " % b.time() % u".",
        b.label() % u"-এর " % words % u" চেক-আউট করালেন, " % b.time() % u"-এ।") };
    // Missing, zero and negative values all skip the remark. The next one works the same way, but
    // words its length by the booking's stay kind.
    if (const qint64 late = b.data.count(u"late"_s); late > 0)
        parts << BookingWordsX::lateWords(b.ctx, late) % b.words(u" late."_s, u" দেরিতে।"_s);
    if (const qint64 early = b.data.count(u"early"_s); early > 0)
        parts << BookingWordsX::stayLength(b.ctx, b.kind(), early) % b.words(u" early."_s, u" আগে।"_s);
    // Only an amount above zero counts as due. Zero, a negative amount or a missing value reads as
    // nothing due.
    if (b.data.money(u"due"_s) > 0)
        parts << b.words(b.money(u"due"_s) % u" still due", u"এখনও বাকি "_s % b.money(u"due"_s));
    else
        parts << b.words(u"Nothing due"_s, u"কিছু বাকি নেই"_s);
    return parts.join(u' ');
}

MaybeText walkIn(const BookingAction &b)
{
    const QString name = b.data.text(u"name"_s);
    const QString room = b.data.text(u"room"_s) % (b.data.flag(u"noAc"_s) ? b.withoutAc() : QString());
    // The length is worded in nights whatever the details say, to match the rate, which the
    // sentence gives by the night.
    const QString nights = BookingWordsX::stayLength(b.ctx, u"night"_s, b.data.count(u"nights"_s));
    const QString rate = b.money(u"rate"_s);
    // Not label(), because that adds the guest's name in brackets and the sentence already opens
    // with it.
    const QString number = b.words(u"booking "_s, u"বুকিং "_s) % b.count(b.number);
    return b.words(u"Checked in walk-in guest "_s % name % u" to room " % room % u" for " % nights % u" at " % rate
            % u" a night (" % number % u")",
        u"ওয়াক-ইন অতিথি "_s % name % u"-কে রুম " % room % u"-এ " % nights % u"-এর জন্য চেক-ইন করালেন, প্রতি রাত " % rate
            % u" (" % number % u")");
}

// Words the three known codes. Any other code, or none, shows the typed note, and an empty note
// leaves "Other".
QString moveReason(const BookingAction &b)
{
    const QString reason = b.data.text(u"reason"_s);
    if (reason == u"broken")
        return b.words(u"AC, fan or light not working"_s, u"এসি, ফ্যান বা লাইট খারাপ"_s);
    if (reason == u"asked")
        return b.words(u"Guest asked"_s, u"অতিথি চাইলেন"_s);
    if (reason == u"bigger")
        return b.words(u"Needs a bigger room"_s, u"বড় রুম দরকার"_s);
    const QString note = b.data.text(u"note"_s);
    return note.isEmpty() ? b.words(u"Other"_s, u"অন্য কারণ"_s) : note;
}

// Always gives a sentence. Room names are read as texts, so a room recorded as the number 204
// shows as "204".
MaybeText roomMoved(const BookingAction &b)
{
    const QString from = b.data.text(u"from"_s);
    const QString to = b.data.text(u"to"_s);
    const QString reason = moveReason(b);
    return b.words(u"Moved "_s % b.label() % u" from room " % from % u" to " % to % u". Reason: " % reason,
        b.label() % u"-কে রুম " % from % u" থেকে " % to % u"-এ সরালেন। কারণ: " % reason);
}

// Needs the day the switch takes effect and gives none without it. Rates and totals are shown as
// old, arrow, new.
MaybeText acSwitched(const BookingAction &b)
{
    const std::optional<QDate> from = b.data.date(u"from"_s);
    if (!from)
        return std::nullopt;
    const bool on = b.data.flag(u"on"_s);
    const QString room = b.data.text(u"room"_s);
    // The unit is written once, after the new rate, and covers both.
    const QString rates = b.money(u"oldRate"_s) % changeArrow % b.money(u"newRate"_s) % u' ' % b.per();
    const QString totals = b.money(u"oldTotal"_s) % changeArrow % b.money(u"newTotal"_s);
    // Each language is a whole sentence of its own, since Bengali puts the booking first and the
    // verb last. A change of wording has to be made in both.
    return b.words(u"Turned the AC "_s % (on ? u"on"_s : u"off"_s) % u" in room " % room % u" from " % b.dayDate(*from)
            % u" for " % b.label() % u": " % rates % u". Total " % totals,
        b.label() % u"-এর রুম " % room % u"-এ " % b.dayDate(*from) % u" থেকে এসি " % (on ? u"চালু"_s : u"বন্ধ"_s)
            % u" করলেন: " % rates % u"। মোট " % totals);
}

// Needs both the old and the new check-out day, as the sentence shows the move from one to the
// other.
MaybeText bookingExtended(const BookingAction &b)
{
    const std::optional<QDate> oldOut = b.data.date(u"oldOut"_s);
    const std::optional<QDate> newOut = b.data.date(u"newOut"_s);
    if (!oldOut || !newOut)
        return std::nullopt;
    // The added length is read from "add" and not worked out from the two dates, and is worded by
    // the booking's stay kind.
    const QString added = BookingWordsX::stayLength(b.ctx, b.kind(), b.data.count(u"add"_s));
    const QString out = b.dayDate(*oldOut) % changeArrow % b.dayDate(*newOut);
    const QString totals = b.money(u"oldTotal"_s) % changeArrow % b.money(u"newTotal"_s);
    return b.words(u"Extended "_s % b.label() % u" by " % added % u": check-out " % out % u". Total " % totals,
        b.label() % u"-এর থাকা " % added % u" বাড়ালেন: চেক-আউট " % out % u"। মোট " % totals);
}

// Picks between a first photo and a retaken one by the "again" flag, then adds the phone remark to
// whichever was chosen.
MaybeText idAdded(const BookingAction &b)
{
    const QString room = b.data.text(u"room"_s);
    const QString sentence = b.data.flag(u"again"_s)
        ? b.words(u"Took again the ID photo of room "_s % room % u" (" % b.label() % u")",
            b.label() % u"-এর রুম " % room % u"-এর আইডির ছবি আবার তুললেন")
        : b.words(u"Added the ID photo of room "_s % room % u" (" % b.label() % u")",
            b.label() % u"-এর রুম " % room % u"-এর আইডির ছবি দিলেন");
    // Appended outside the choice above, so both sentences share it.
    return sentence % (b.data.flag(u"phone"_s) ? b.words(u" from a phone"_s, u" (ফোন থেকে)"_s) : QString());
}

MaybeText idViewed(const BookingAction &b)
{
    const QString room = b.data.text(u"room"_s);
    return b.words(u"Opened the ID photo of room "_s % room % u" (" % b.label() % u")",
        b.label() % u"-এর রুম " % room % u"-এর আইডির ছবি খুললেন");
}

// Here the rooms come as a list, unlike the other ID photo actions, which name a single room.
MaybeText idRemoved(const BookingAction &b)
{
    const QString rooms = roomWords(b.ctx, b.data.texts(u"rooms"_s));
    // The check-out day is optional: without it the sentence still stands, with the place of the
    // day left empty. The "year after" is fixed wording and is not worked out from this date.
    const std::optional<QDate> left = b.data.date(u"left"_s);
    const QString day = left ? b.dayDate(*left) : QString();
    return b.words(u"The ID photos of "_s % rooms % u" (" % b.label()
            % u") were removed by themselves, a year after check-out on " % day,
        b.label() % u"-এর " % rooms % u"-এর আইডির ছবি চেক-আউটের (" % day % u") এক বছর পরে নিজেই মুছে গেল");
}

// The dot is part of each prefix, so a key such as "bookings.x" does not match. A match says only
// that the key belongs to this family, and it may still have no sentence.
bool isBookingFamily(const QString &action)
{
    return action.startsWith(u"booking.") || action.startsWith(u"payment.") || action.startsWith(u"guest.");
}

} // namespace

// Chooses the writer by the action's key. None comes back for another family's key, for a missing
// booking number, for a key without a writer, or when the writer lacks a detail it needs.
MaybeText bookingSentence(
    const Ctx &ctx, const QString &action, const MaybeText &oldValue, const MaybeText &newValue, const QJsonObject &data)
{
    if (!isBookingFamily(action))
        return std::nullopt;
    const ActionData details(data);
    // Accepts only a JSON number: 12 is used, but the text "12" gives none. No writer runs without
    // a booking number.
    const std::optional<qint64> number = details.wholeNumber(u"no"_s);
    if (!number)
        return std::nullopt;
    // Filled by position, so the values must follow the order of the struct's members. It refers
    // to details, which lives until this function returns.
    const BookingAction b { ctx, details, *number };
    if (action == u"booking.created")
        return bookingCreated(b);
    // The only writer that also gets the old and new values. The others work from the details
    // alone.
    if (action == u"booking.rate_changed")
        return bookingRateChanged(b, oldValue, newValue);
    if (action == u"booking.changed")
        return bookingChanged(b);
    if (action == u"booking.rooms_assigned")
        return roomsAssigned(b);
    if (action == u"booking.cancelled")
        return bookingCancelled(b);
    if (action == u"payment.received")
        return paymentReceived(b);
    if (action == u"payment.removed")
        return paymentRemoved(b);
    if (action == u"booking.checked_in")
        return checkedIn(b);
    if (action == u"booking.checked_out")
        return checkedOut(b);
    if (action == u"booking.walk_in")
        return walkIn(b);
    if (action == u"booking.room_moved")
        return roomMoved(b);
    if (action == u"booking.ac")
        return acSwitched(b);
    if (action == u"booking.extended")
        return bookingExtended(b);
    // The guest keys need a booking number too, since their sentences name the booking along with
    // the room.
    if (action == u"guest.id_added")
        return idAdded(b);
    if (action == u"guest.id_viewed")
        return idViewed(b);
    if (action == u"guest.id_removed")
        return idRemoved(b);
    // Reached by a key that has the right prefix but no writer here.
    return std::nullopt;
}
