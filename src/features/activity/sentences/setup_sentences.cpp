// The hotel's setup: room types and their rates, rooms, floors, the times and details of the
// hotel, GST and the ways it takes money.

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/room_numbers.h"
#include "family_sentences.h"
#include "lenient_values.h"
#include "sentence_words.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// One setup action: what it was done to, its values before and after, and its details.
struct SetupAction {
    // Everything here is a reference to an argument or local of setupSentence, so a SetupAction is
    // valid only during that call and must not be stored.
    const Ctx &ctx;
    const MaybeText &subject;
    const MaybeText &oldValue;
    const MaybeText &newValue;
    const ActionData &data;

    QString words(const QString &english, const QString &bengali) const { return tr2(ctx, english, bengali); }
    // The details' text (or number), else the subject, else nothing.
    QString orSubject(const QString &key) const
    {
        // Only a string or a number counts as text; a missing key, null, a flag or a list falls
        // back to the subject. A recorded empty string still wins over the subject.
        const QJsonValue value = data.value(key);
        return value.isString() || value.isDouble() ? Lenient::text(value) : subject.value_or(QString());
    }
    QString name() const { return orSubject(u"name"_s); }
    QString amount(const MaybeText &value) const
    {
        // A missing value is read as an empty text, so callers that must tell "none" from an
        // amount check the optional first, as typeRateChanged does.
        return L10nX::money(ctx, Lenient::money(value.value_or(QString())));
    }
};

QString acWords(const SetupAction &s, bool ac) { return ac ? s.words(u"AC"_s, u"এসি"_s) : s.words(u"Non-AC"_s, u"নন-এসি"_s); }

MaybeText typeCreated(const SetupAction &s)
{
    // A missing or fractional "beds" counts as 0 and reads "0 beds", so the sentence is still
    // built.
    const qint64 beds = s.data.wholeNumber(u"beds"_s).value_or(0);
    const QString bedWords = s.words(beds == 1 ? u"1 bed"_s : QString(L10nX::n(s.ctx, double(beds)) % u" beds"),
        L10nX::n(s.ctx, double(beds)) % u" বেড");
    // The details' number comes first; without it the action's new value is parsed as an amount.
    // The inner value_or matters because this fallback is worked out even when "night" is there,
    // and the new value may be missing.
    const double night = s.data.number(u"night"_s).value_or(Lenient::money(s.newValue.value_or(QString())));
    const QString rate = L10nX::money(s.ctx, night);
    const QString ac = acWords(s, s.data.flag(u"ac"_s));
    QString sentence = s.words(u"Added room type "_s % s.name() % u": " % bedWords % u", " % ac % u", " % rate % u" a night",
        u"নতুন রুমের ধরন যোগ করলেন: "_s % s.name() % u", " % bedWords % u", " % ac % u", রাত " % rate);
    // The second rate is added only when it was recorded, so "2,000 a night" becomes "2,000 a
    // night, 1,500 without AC".
    if (const std::optional<double> noAc = s.data.number(u"nightNoAc"_s)) {
        const QString rateNoAc = L10nX::money(s.ctx, *noAc);
        sentence += s.words(u", "_s % rateNoAc % u" without AC", u", এসি ছাড়া "_s % rateNoAc);
    }
    return sentence;
}

// Maps a field key to the rate's name inside a sentence. The nightly rate is the fallback, so any
// key not tested here, an empty one included, is worded as the per-night rate.
QString rateName(const SetupAction &s, const QString &field)
{
    if (field == u"h24")
        return s.words(u"24-hour rate"_s, u"২৪ ঘণ্টার ভাড়া"_s);
    if (field == u"nightNoAc")
        return s.words(u"without-AC rate"_s, u"এসি ছাড়া রাতের ভাড়া"_s);
    if (field == u"h24NoAc")
        return s.words(u"24-hour without-AC rate"_s, u"এসি ছাড়া ২৪ ঘণ্টার ভাড়া"_s);
    if (field == u"extra")
        return s.words(u"extra adult rate"_s, u"বাড়তি অতিথির ভাড়া"_s);
    if (field == u"child")
        return s.words(u"child charge"_s, u"শিশুর ভাড়া"_s);
    return s.words(u"per-night rate"_s, u"রাতের ভাড়া"_s);
}

// The values present choose among three sentences: removed when there is no new value, set when
// there is no old one, changed when there are both. The order of the checks matters, as each
// dereference below relies on the check above it.
MaybeText typeRateChanged(const SetupAction &s)
{
    const QString field = s.data.text(u"field"_s);
    const QString rate = rateName(s, field);
    const QString name = s.name();
    if (!s.newValue) {
        QString sentence = s.words(u"Removed the "_s % rate % u" of " % name, name % u"-এর " % rate % u" তুলে দিলেন");
        // Without a nightly rate for it, the type can't be taken without AC, so the sentence says
        // so. Removing "h24NoAc" or any other rate gets no such ending.
        if (field == u"nightNoAc")
            sentence += s.words(u": it isn’t given without AC now"_s, u": এখন এসি ছাড়া দেওয়া হয় না"_s);
        return sentence;
    }
    const QString to = s.amount(s.newValue);
    // The new value is known to be there now. With no old value there is no "from" to show, so the
    // rate reads as set.
    if (!s.oldValue)
        return s.words(u"Set the "_s % rate % u" of " % name % u" to " % to, name % u"-এর " % rate % u' ' % to % u" ঠিক করলেন");
    const QString from = s.amount(s.oldValue);
    return s.words(u"Changed the "_s % rate % u" of " % name % u" from " % from % u" to " % to,
        name % u"-এর " % rate % u' ' % from % u" থেকে " % to % u" করলেন");
}

// A value of a room type's field as the change writes it.
QString typeValue(const Ctx &ctx, const QString &field, const QString &value)
{
    // The match is exact: only "AC" reads as AC, and any other text, an empty one too, as Non-AC.
    if (field == u"ac")
        return value == u"AC" ? tr2(ctx, u"AC"_s, u"এসি"_s) : tr2(ctx, u"Non-AC"_s, u"নন-এসি"_s);
    // Names return before the number test, so a type called "101" stays as it was typed and is not
    // worded as a count.
    if (field == u"name")
        return value;
    bool whole = false;
    // toLongLong sets whole to false unless the entire text is an integer. So "4" is formatted in
    // the reader's digits, while "2.5" or an empty text is shown as written.
    const qint64 number = value.toLongLong(&whole);
    return whole ? L10nX::n(ctx, double(number)) : value;
}

QString typeLabel(const Ctx &ctx, const QString &field)
{
    if (field == u"name")
        return tr2(ctx, u"name"_s, u"নাম"_s);
    if (field == u"beds")
        return tr2(ctx, u"beds"_s, u"বেড"_s);
    if (field == u"ac")
        return tr2(ctx, u"AC"_s, u"এসি"_s);
    if (field == u"incl")
        return tr2(ctx, u"guests in the rate"_s, u"ভাড়ার মধ্যে অতিথি"_s);
    if (field == u"max")
        return tr2(ctx, u"most guests"_s, u"সর্বোচ্চ অতিথি"_s);
    if (field == u"childAge")
        return tr2(ctx, u"child age"_s, u"শিশুর বয়স"_s);
    // A key with no words here is shown itself, so the change is still listed.
    return field;
}

// One changed property of a room type: "most guests 3 → 4".
QString typeChange(const Ctx &ctx, const QString &field, const QString &oldValue, const QString &newValue)
{
    return typeLabel(ctx, field) % u' ' % typeValue(ctx, field, oldValue) % changeArrow % typeValue(ctx, field, newValue);
}

// The words of one field of the hotel's details.
QString detailField(const Ctx &ctx, const QString &field)
{
    // The same rule as typeLabel: known keys get words in the reader's language, and an unknown
    // one falls through and is shown as recorded.
    if (field == u"name")
        return tr2(ctx, u"name"_s, u"নাম"_s);
    if (field == u"address")
        return tr2(ctx, u"address"_s, u"ঠিকানা"_s);
    if (field == u"town")
        return tr2(ctx, u"town"_s, u"এলাকা"_s);
    if (field == u"pin")
        return tr2(ctx, u"PIN code"_s, u"পিন কোড"_s);
    if (field == u"state")
        return tr2(ctx, u"state"_s, u"রাজ্য"_s);
    if (field == u"phones")
        return tr2(ctx, u"phone"_s, u"ফোন"_s);
    if (field == u"email")
        return tr2(ctx, u"email"_s, u"ইমেইল"_s);
    if (field == u"rules")
        return tr2(ctx, u"house rules"_s, u"নিয়ম"_s);
    if (field == u"logo")
        return tr2(ctx, u"logo"_s, u"লোগো"_s);
    return field;
}

MaybeText typeChanged(const SetupAction &s)
{
    QStringList changes;
    // An entry without a "field" can't be labelled and is skipped. The others keep their recorded
    // order.
    for (const QJsonObject &change : s.data.maps(u"changes"_s))
        if (change.contains(u"field"_s))
            changes << typeChange(s.ctx, Lenient::text(change.value(u"field"_s)), Lenient::text(change.value(u"old"_s)),
                Lenient::text(change.value(u"new"_s)));
    // Also reached when every entry was skipped, not only when the list was empty.
    if (changes.isEmpty())
        return std::nullopt;
    const QString list = changes.join(u", "_s);
    return s.words(u"Changed "_s % s.name() % u": " % list, s.name() % u" বদলালেন: " % list);
}

MaybeText typeDeleted(const SetupAction &s)
{
    // The subject comes first here and the details' name second, the reverse of name(). A subject
    // that is present is used even when empty.
    const QString type = s.subject.value_or(s.name());
    return s.words(u"Deleted room type "_s % type, u"রুমের ধরন "_s % type % u" মুছে দিলেন");
}

MaybeText roomsAdded(const SetupAction &s)
{
    const QStringList numbers = s.data.texts(u"numbers"_s);
    // Both the count and the ranges come from this list, so with no numbers there is no sentence.
    if (numbers.isEmpty())
        return std::nullopt;
    const QString count = L10nX::rooms(s.ctx, int(numbers.size()));
    // The details' "floor" when it holds a text or number, else the action's subject.
    const QString floor = s.orSubject(u"floor"_s);
    // One tail serves both languages, because room numbers stay as stored and the type's name is
    // not translated. Rooms 101, 102 and 103 of a type "Deluxe" give ": 101–103 (Deluxe)".
    const QString tail = u": "_s % roomRanges(numbers) % u" (" % s.data.text(u"type"_s) % u")";
    return s.words(u"Added "_s % count % u" on " % floor % tail, floor % u"-এ " % count % u" যোগ করলেন" % tail);
}

MaybeText roomsMoved(const SetupAction &s)
{
    const QStringList numbers = s.data.texts(u"numbers"_s);
    // A text under "new" in the details wins over the action's new value. It is chosen before the
    // emptiness check, so an empty text there gives no sentence even if the other value is filled.
    const MaybeText target = s.data.textOnly(u"new"_s) ? s.data.textOnly(u"new"_s) : s.newValue;
    if (numbers.isEmpty() || !target || target->isEmpty())
        return std::nullopt;
    const QString rooms = roomWords(s.ctx, numbers);
    // The place the rooms left is taken from the details alone. Without it the shorter sentence
    // below names only the target.
    if (const MaybeText from = s.data.textOnly(u"old"_s))
        return s.words(u"Moved "_s % rooms % u" from " % *from % u" to " % *target,
            rooms % u' ' % *from % u" থেকে " % *target % u"-এ সরালেন");
    return s.words(u"Moved "_s % rooms % u" to " % *target, rooms % u' ' % *target % u"-এ সরালেন");
}

// A sentence about rooms named by a list, when the list holds any.
MaybeText aboutRooms(const SetupAction &s, const QString &key, const auto &sentence)
{
    // The callers pass the key because actions keep their rooms under different ones. The sentence
    // is called only with a filled list, so the callbacks need no check of their own.
    const QStringList numbers = s.data.texts(key);
    if (numbers.isEmpty())
        return std::nullopt;
    return sentence(roomWords(s.ctx, numbers));
}

MaybeText cleanSetting(const SetupAction &s)
{
    if (s.data.flag(u"on"_s))
        return s.words(u"Turned on: rooms turn To clean after check-out"_s,
            u"চালু করলেন: চেক-আউটের পরে রুম “পরিষ্কার বাকি”"_s);
    QString sentence = s.words(
        u"Turned off: rooms are free as soon as the guest checks out"_s, u"বন্ধ করলেন: অতিথি গেলেই রুম খালি"_s);
    // The opening bracket is shared, and each language's words close it: freed rooms 101 and 102
    // add " (101–102 free now)". With none freed nothing is added.
    if (const QStringList freed = s.data.texts(u"freed"_s); !freed.isEmpty())
        sentence += u" ("_s % roomRanges(freed) % s.words(u" free now)"_s, u" এখন খালি)"_s);
    return sentence;
}

// A sentence of both values, when both are there.
MaybeText fromTo(const SetupAction &s, const auto &sentence)
{
    // Missing and empty values are refused alike, so the callbacks can take two plain, filled
    // texts.
    if (!s.oldValue || !s.newValue || s.oldValue->isEmpty() || s.newValue->isEmpty())
        return std::nullopt;
    return sentence(*s.oldValue, *s.newValue);
}

// A sentence of the subject, when there is one.
MaybeText ofSubject(const SetupAction &s, const QString &english, const QString &bengali)
{
    if (!s.subject || s.subject->isEmpty())
        return std::nullopt;
    // Both patterns must hold %1, which the subject replaces. arg runs once on each, so a "%1"
    // inside the subject itself stays as typed.
    return s.words(english.arg(*s.subject), bengali.arg(*s.subject));
}

MaybeText floorMoved(const SetupAction &s)
{
    if (!s.subject || s.subject->isEmpty())
        return std::nullopt;
    // Either the "up" flag or a new value of "up" means up. Anything else, including neither being
    // recorded, reads as down.
    const bool up = s.data.flag(u"up"_s) || s.newValue == u"up"_s;
    return up ? s.words(u"Moved "_s % *s.subject % u" up the list", *s.subject % u" তালিকায় উপরে নিলেন")
              : s.words(u"Moved "_s % *s.subject % u" down the list", *s.subject % u" তালিকায় নিচে নিলেন");
}

MaybeText timesChanged(const SetupAction &s)
{
    // The lambda may hold s by reference because fromTo calls it before returning.
    return fromTo(s, [&s](const QString &from, const QString &to) {
        const QString old = L10nX::clock(s.ctx, from);
        const QString now = L10nX::clock(s.ctx, to);
        // Only "out" means check-out. Any other field, a missing one too, is worded as the
        // check-in time.
        if (s.data.text(u"field"_s) == u"out")
            return s.words(u"Changed the check-out time from "_s % old % u" to " % now,
                u"চেক-আউটের সময় "_s % old % u" থেকে " % now % u" করলেন");
        return s.words(u"Changed the check-in time from "_s % old % u" to " % now,
            u"চেক-ইনের সময় "_s % old % u" থেকে " % now % u" করলেন");
    });
}

MaybeText detailsChanged(const SetupAction &s)
{
    // The logo is tested first: when it holds one of these three words, the list of changed fields
    // is not read at all.
    const QString logo = s.data.text(u"logo"_s);
    if (logo == u"added")
        return s.words(u"Added the logo"_s, u"লোগো দিলেন"_s);
    if (logo == u"changed")
        return s.words(u"Changed the logo"_s, u"লোগো বদলালেন"_s);
    if (logo == u"removed")
        return s.words(u"Removed the logo"_s, u"লোগো সরিয়ে দিলেন"_s);
    QStringList fields;
    for (const QString &field : s.data.texts(u"fields"_s))
        fields << detailField(s.ctx, field);
    // Neither a known logo change nor any field was recorded, so there is nothing to name.
    if (fields.isEmpty())
        return std::nullopt;
    const QString list = fields.join(u", "_s);
    return s.words(u"Changed hotel details: "_s % list, u"হোটেলের তথ্য বদলালেন: "_s % list);
}

MaybeText gstChanged(const SetupAction &s)
{
    // The "default" field is the on/off switch for new bills; every other field is taken as the
    // GSTIN. Only "on" reads as turned on, since an empty optional compares unequal to it.
    if (s.data.text(u"field"_s) == u"default")
        return s.newValue == u"on"_s ? s.words(u"Turned on GST bills by default"_s, u"নতুন বিলে GST চালু করলেন"_s)
                                     : s.words(u"Turned off GST bills by default"_s, u"নতুন বিলে GST বন্ধ করলেন"_s);
    if (!s.newValue)
        return s.words(u"Removed the GSTIN"_s, u"GSTIN সরিয়ে দিলেন"_s);
    return s.words(u"Set the GSTIN to "_s % *s.newValue, u"GSTIN "_s % *s.newValue % u" দিলেন");
}

MaybeText paymentsChanged(const SetupAction &s)
{
    // The sentence gives the ways of payment that hold after the change, in their recorded order,
    // rather than what was added or dropped.
    QStringList modes;
    for (const QString &mode : s.data.texts(u"now"_s))
        modes << paymentLabel(s.ctx, mode);
    const QString list = modes.join(u", "_s);
    return s.words(u"Changed how you take money. Now: "_s % list, u"টাকা নেওয়ার উপায় বদলালেন। এখন: "_s % list);
}

} // namespace

// There is no early check of a prefix as in the report and season sentences, because these actions
// spread over several ("roomtype.", "rooms.", "room.", "setup.", "floor.", "hotel."). Each name is
// matched in full instead.
MaybeText setupSentence(const Ctx &ctx, const QString &action, const MaybeText &subject, const MaybeText &oldValue,
    const MaybeText &newValue, const QJsonObject &data)
{
    const ActionData details(data);
    // s refers to details and to the arguments, and all of them outlive it here. The lambdas below
    // hold s by reference and are called before this function returns.
    const SetupAction s { ctx, subject, oldValue, newValue, details };
    if (action == u"roomtype.created")
        return typeCreated(s);
    if (action == u"roomtype.rate_changed")
        return typeRateChanged(s);
    if (action == u"roomtype.changed")
        return typeChanged(s);
    if (action == u"roomtype.deleted")
        return typeDeleted(s);
    if (action == u"rooms.added")
        return roomsAdded(s);
    // A change of type and a change of floor share one sentence, as it names only where the rooms
    // were and where they went.
    if (action == u"room.moved_type" || action == u"room.moved_floor")
        return roomsMoved(s);
    if (action == u"room.repair")
        return aboutRooms(s, u"numbers"_s, [&s](const QString &rooms) {
            return s.words(u"Marked "_s % rooms % u" under repair", rooms % u" মেরামতে দিলেন");
        });
    if (action == u"room.in_service")
        return aboutRooms(s, u"numbers"_s, [&s](const QString &rooms) {
            return s.words(u"Put "_s % rooms % u" back in service", rooms % u" আবার চালু করলেন");
        });
    // Cleaned rooms are listed under "rooms", unlike the "numbers" of repair and service.
    if (action == u"room.cleaned")
        return aboutRooms(s, u"rooms"_s, [&s](const QString &rooms) {
            return s.words(u"Marked "_s % rooms % u" cleaned", u"জানালেন "_s % rooms % u" পরিষ্কার হয়েছে");
        });
    if (action == u"setup.clean")
        return cleanSetting(s);
    if (action == u"room.renumbered")
        return fromTo(s, [&s](const QString &from, const QString &to) {
            return s.words(u"Changed room number "_s % from % u" to " % to, u"রুম নম্বর "_s % from % u" বদলে " % to % u" করলেন");
        });
    if (action == u"floor.renamed")
        return fromTo(s, [&s](const QString &from, const QString &to) {
            return s.words(u"Renamed "_s % from % u" to " % to, from % u"-এর নাম বদলে " % to % u" রাখলেন");
        });
    // These three pass whole patterns with %1 because ofSubject fills in the subject only after
    // checking that there is one.
    if (action == u"room.removed")
        return ofSubject(s, u"Removed room %1"_s, u"রুম %1 সরিয়ে দিলেন"_s);
    if (action == u"floor.added")
        return ofSubject(s, u"Added %1"_s, u"%1 যোগ করলেন"_s);
    if (action == u"floor.deleted")
        return ofSubject(s, u"Deleted %1"_s, u"%1 মুছে দিলেন"_s);
    if (action == u"floor.moved")
        return floorMoved(s);
    if (action == u"hotel.times_changed")
        return timesChanged(s);
    if (action == u"hotel.details_changed")
        return detailsChanged(s);
    if (action == u"hotel.gst_changed")
        return gstChanged(s);
    if (action == u"hotel.payments_changed")
        return paymentsChanged(s);
    // Also the way out for "hotel." actions worded elsewhere: "hotel.opened" and "hotel.created"
    // belong to teamSentence.
    return std::nullopt;
}
