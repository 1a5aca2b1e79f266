/*
 * Turns one recorded action and its JSON details into a sentence in the reader's language.
 * guestDocsSentence() picks a family by the prefix of the action's name and passes the rest on to
 * guestSentence(), registerSentence() or docsSentence(). They read the details through Values,
 * which supplies the shared pieces and their fallbacks, and words() picks between the two finished
 * languages. An empty optional means there is no sentence here for that action, or that a detail
 * it cannot do without is absent.
 */
#include "guest_docs_sentence.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/activity/sentences/lenient_values.h"
#include "features/guests/id_kind.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// The details of one action, with the pieces its sentences share.
class Values : public ActionData {
public:
    // The context is kept by reference, so a Values must not outlive it; guestDocsSentence() makes
    // one on its stack for a single sentence.
    Values(const Ctx &ctx, const QJsonObject &data)
        : ActionData(data)
        , ctx(ctx)
    { }

    // Lets a sentence leave out its bracket when the action has no booking number, where booking()
    // would give an empty string.
    bool hasBooking() const { return wholeNumber(u"no"_s).has_value(); }
    QString booking() const
    {
        const std::optional<qint64> number = wholeNumber(u"no"_s);
        return number ? bookingLabel(ctx, *number, text(u"name"_s)) : QString();
    }
    // An action without a guest's name still reads as a sentence, with "a guest" in the name's
    // place.
    QString guest() const
    {
        const QString name = text(u"guest"_s);
        return name.isEmpty() ? tr2(ctx, u"a guest"_s, u"একজন অতিথি"_s) : name;
    }
    QString kind() const { return idKindWords(ctx, text(u"kind"_s)); }
    // Lowercased because the side stands in the middle of a sentence.
    QString side() const { return sideWords(ctx, text(u"side"_s)).toLower(); }
    QString shownCount(const QString &key) const { return L10nX::n(ctx, double(count(key))); }
    // An unreadable or absent date gives an empty string, so the sentence around it is still made.
    // range() below is stricter.
    QString day(const QString &key) const
    {
        const std::optional<QDate> read = date(key);
        return read ? BookingWordsX::dayDate(ctx, *read) : QString();
    }
    // Needs both ends. It returns no value instead of an empty text, so that the caller can give
    // up the sentence.
    std::optional<QString> range() const
    {
        const std::optional<QDate> from = date(u"from"_s);
        const std::optional<QDate> to = date(u"to"_s);
        if (!from || !to)
            return std::nullopt;
        return BookingWordsX::dayRange(ctx, *from, *to);
    }
    // Exactly "drive" means Google Drive; any other value, an absent one included, reads as
    // Tollora.
    QString place(const QString &key) const
    {
        return value(key) == QJsonValue(u"drive"_s) ? u"Google Drive"_s : u"Tollora"_s;
    }
    // Shown in capitals, so "csv" becomes "CSV"; with no format written it is "PDF".
    QString format() const
    {
        const QString written = text(u"format"_s);
        return written.isEmpty() ? u"PDF"_s : written.toUpper();
    }

    const Ctx &ctx;
};

// Both languages are built in full before one is chosen. Taking QString here makes each chain of %
// turn into a real string at the call; the builder behind % only refers to its pieces, some of
// which are temporaries.
QString words(const Values &v, const QString &english, const QString &bengali) { return tr2(v.ctx, english, bengali); }

// One base sentence with optional parts, always in this order: "Again: " in front, then the room,
// the way the number was masked, and the phone at the end. With room 204, masked "hand" and the
// phone flag, the English ends ", room 204, the Aadhaar number covered by hand from a phone".
// Without a kind there is no sentence, as the base names it.
std::optional<QString> idAdded(const Values &v)
{
    if (!v.has(u"kind"_s))
        return std::nullopt;
    QString sentence = v.flag(u"again"_s) ? words(v, u"Again: "_s, u"আবার: "_s) : QString();
    sentence
        += words(v, u"Added the "_s % v.kind() % u' ' % v.side() % u" of " % v.guest() % u" (" % v.booking() % u")",
            v.booking() % u"-এর " % v.guest() % u"-এর " % v.kind() % u"-এর " % v.side() % u" দিলেন");
    if (const QString room = v.text(u"room"_s); !room.isEmpty())
        sentence += words(v, u", room "_s, u", রুম "_s) % room;
    // Two values are known, "auto" and "hand"; an empty or other one adds nothing.
    const QString masked = v.text(u"masked"_s);
    if (masked == u"auto")
        sentence += words(v, u", the Aadhaar number masked by itself"_s, u", আধার নম্বর নিজে থেকে মাস্ক হলো"_s);
    else if (masked == u"hand")
        sentence += words(v, u", the Aadhaar number covered by hand"_s, u", আধার নম্বর হাতে ঢাকা হলো"_s);
    if (v.flag(u"phone"_s))
        sentence += words(v, u" from a phone"_s, u" (ফোন থেকে)"_s);
    return sentence;
}

// Expects the action without its "guest." prefix. Guest and booking are read first since most
// branches share them. The Bengali text usually puts the booking before the guest, so the pieces
// are joined separately for each language and not filled into one pattern.
std::optional<QString> guestSentence(const Values &v, QStringView action)
{
    const QString guest = v.guest();
    const QString booking = v.booking();
    if (action == u"id_added")
        return idAdded(v);
    if (action == u"id_masked") {
        // The flag decides who did the covering: set for by hand, otherwise it was masked by
        // itself.
        if (v.flag(u"hand"_s))
            return words(v,
                u"The first 8 digits of "_s % guest % u"’s Aadhaar were covered by hand (" % booking
                    % u"); the whole number was never kept",
                booking % u"-এর " % guest % u"-এর আধারের প্রথম ৮ সংখ্যা হাতে ঢাকা হলো; পুরো নম্বর কখনো রাখা হয়নি");
        return words(v,
            u"The first 8 digits of "_s % guest % u"’s Aadhaar were masked by themselves (" % booking
                % u"); the whole number was never kept",
            booking % u"-এর " % guest % u"-এর আধারের প্রথম ৮ সংখ্যা নিজে থেকে মাস্ক হলো; পুরো নম্বর কখনো রাখা হয়নি");
    }
    if (action == u"id_qr_checked") {
        if (v.flag(u"ok"_s))
            return words(v, u"Scanned "_s % guest % u"’s Aadhaar QR: UIDAI’s signature matches (" % booking % u")",
                booking % u"-এর " % guest % u"-এর আধার QR স্ক্যান: UIDAI-র সই মিলেছে");
        return words(v, u"Scanned "_s % guest % u"’s Aadhaar QR: UIDAI’s signature does not match (" % booking % u")",
            booking % u"-এর " % guest % u"-এর আধার QR স্ক্যান: UIDAI-র সই মেলেনি");
    }
    if (action == u"code_sent") {
        // Here the booking is optional. The bracket is built only when there is a number, or the
        // sentence would end in empty brackets, and it is added after either language alike.
        const QString bracket = v.hasBooking() ? u" ("_s % booking % u")" : QString();
        return words(v, u"Sent the guest’s code on WhatsApp to "_s % v.text(u"mobile"_s),
                   v.text(u"mobile"_s) % u"-এ হোয়াটসঅ্যাপে অতিথির কোড পাঠালেন")
            + bracket;
    }
    if (action == u"code_given")
        return words(v,
            u"The guest gave the code sent to "_s % v.text(u"mobile"_s) % u": " % v.shownCount(u"people"_s)
                % u" saved IDs shown",
            v.text(u"mobile"_s) % u"-এ পাঠানো কোড অতিথি দিলেন: " % v.shownCount(u"people"_s) % u"টা আগের আইডি দেখা গেল");
    if (action == u"id_from_card") {
        const bool detailsOnly = v.flag(u"photos"_s, false);
        return words(v, u"Used "_s % guest % u"’s saved " % v.kind() % u" with the guest’s code (" % booking % u")",
                   u"অতিথির কোডে "_s % booking % u"-এর " % guest % u"-এর আগের " % v.kind() % u" নিলেন")
            + (detailsOnly ? words(v, u", details only"_s, u", শুধু তথ্য"_s) : QString());
    }
    if (action == u"id_matched")
        return words(v,
            guest % u"’s " % v.kind() % u" came to Tollora before: kept as the same guest’s new version (" % booking
                % u")",
            booking % u"-এর " % guest % u"-এর " % v.kind() % u" আগে Tollora-এ এসেছে: একই অতিথির নতুন ভার্সন হলো");
    if (action == u"id_viewed") {
        // The sentence is about one side of the ID, so without it there is nothing to say.
        if (!v.has(u"side"_s))
            return std::nullopt;
        return words(v, u"Opened the ID "_s % v.side() % u" of " % guest % u" (" % booking % u")",
            booking % u"-এর " % guest % u"-এর আইডির " % v.side() % u" খুললেন");
    }
    if (action == u"id_removed") {
        // Asks for the key itself, since the sentence states how many sides went. A check-out date
        // that cannot be read leaves its place empty but does not stop the sentence.
        if (!v.has(u"files"_s))
            return std::nullopt;
        return words(v,
            u"The ID photos of "_s % booking % u" (" % v.shownCount(u"files"_s)
                % u" sides) were removed by themselves, a year after check-out on " % v.day(u"left"_s),
            booking % u"-এর আইডির ছবি (" % v.shownCount(u"files"_s) % u"টা পিঠ) চেক-আউটের (" % v.day(u"left"_s)
                % u") এক বছর পরে নিজেই মুছে গেল");
    }
    if (action == u"removed")
        return words(v, u"Took "_s % guest % u" off the guests of " % booking,
            booking % u"-এর অতিথিদের থেকে " % guest % u"-কে বাদ দিলেন");
    return std::nullopt;
}

// Expects the action without its "register." prefix and knows two: an export, and a change of
// layout whose kind is told by "what".
std::optional<QString> registerSentence(const Values &v, QStringView action)
{
    if (action == u"exported") {
        const std::optional<QString> range = v.range();
        if (!range)
            return std::nullopt;
        // Goes inside the bracket, straight after the number of guests. With 12 guests, photos, no
        // written format and a layout named A, the English bracket reads "(12 guests, with ID
        // photos, PDF, layout A)".
        const QString docs = v.flag(u"docs"_s) ? words(v, u", with ID photos"_s, u", আইডির ছবি সহ"_s) : QString();
        return words(v,
            u"Gave the police register of "_s % *range % u" to " % v.text(u"givenTo"_s) % u" (" % v.shownCount(u"guests"_s)
                % u" guests" % docs % u", " % v.format() % u", layout " % v.text(u"layout"_s) % u")",
            *range % u"-এর থানার রেজিস্টার " % v.text(u"givenTo"_s) % u"-কে দিলেন (" % v.shownCount(u"guests"_s)
                % u" জন অতিথি" % docs % u", " % v.format() % u", ছাঁচ " % v.text(u"layout"_s) % u")");
    }
    // Anything that is neither an export nor a layout change leaves here, so all below can rely on
    // "name" and "what" being a layout's.
    if (action != u"layout_changed")
        return std::nullopt;
    const QString name = v.text(u"name"_s);
    const QString what = v.text(u"what"_s);
    if (what == u"new")
        return words(v, u"Made the police register layout "_s % name, u"থানার রেজিস্টারের ছাঁচ "_s % name % u" বানালেন");
    // The one change that needs two names: "old" for the former and "name" for the present one.
    if (what == u"renamed")
        return words(v, u"Renamed the police register layout "_s % v.text(u"old"_s) % u" to " % name,
            u"থানার রেজিস্টারের ছাঁচ "_s % v.text(u"old"_s) % u"-এর নাম বদলে " % name % u" রাখলেন");
    if (what == u"removed")
        return words(
            v, u"Removed the police register layout "_s % name, u"থানার রেজিস্টারের ছাঁচ "_s % name % u" সরালেন");
    if (what == u"default")
        return words(
            v, u"Made "_s % name % u" the police register layout used first", name % u" ছাঁচ আগে দেখানোর জন্য বাছলেন");
    // The remaining case, reached for any "what" not listed above and also when it is absent.
    return words(v, u"Changed the columns of the police register layout "_s % name,
        u"থানার রেজিস্টারের ছাঁচ "_s % name % u"-এর কলাম বদলালেন");
}

// Expects the action without its "docs." prefix. The account is read up front for the three Google
// Drive sentences; the other two use place() and leave it alone.
std::optional<QString> docsSentence(const Values &v, QStringView action)
{
    const QString account = v.text(u"account"_s);
    if (action == u"storage_changed")
        return words(v,
            u"ID photos are now kept on "_s % v.place(u"to"_s) % u", not on " % v.place(u"from"_s)
                % u"; the photos move by themselves",
            u"আইডির ছবি এখন "_s % v.place(u"to"_s) % u"-এ থাকবে, " % v.place(u"from"_s)
                % u"-এ নয়; ছবিগুলো নিজে থেকে সরে যাবে");
    if (action == u"drive_connected")
        return words(v, u"Connected Google Drive ("_s % account % u") for ID photos",
            u"আইডির ছবির জন্য Google Drive ("_s % account % u") যুক্ত করলেন");
    if (action == u"drive_disconnected")
        return words(v, u"Disconnected Google Drive ("_s % account % u"); ID photos are kept on Tollora",
            u"Google Drive ("_s % account % u") বিচ্ছিন্ন করলেন; আইডির ছবি Tollora-এ থাকবে");
    if (action == u"drive_lost")
        return words(v,
            u"Google Drive ("_s % account % u") could not be reached: new ID photos wait on Tollora till "
                % v.day(u"till"_s),
            u"Google Drive ("_s % account % u") পাওয়া যায়নি: নতুন আইডির ছবি " % v.day(u"till"_s)
                % u" পর্যন্ত Tollora-এ অপেক্ষায়");
    if (action == u"storage_moved")
        return words(v, u"All "_s % v.shownCount(u"files"_s) % u" ID photo files are now on " % v.place(u"to"_s),
            u"আইডির ছবির সব "_s % v.shownCount(u"files"_s) % u"টা ফাইল এখন " % v.place(u"to"_s) % u"-এ");
    return std::nullopt;
}

} // namespace

// The one entry from outside. Names must match in exact case, and an unknown prefix gives no
// sentence, so the caller can tell that apart from an empty text.
std::optional<QString> guestDocsSentence(const Ctx &ctx, const QString &action, const QJsonObject &data)
{
    const Values values(ctx, data);
    // The number cut off is the length of the prefix with its dot: 6 for "guest.", 9 for
    // "register.", 5 for "docs.". So "guest.id_added" is handed on as "id_added". A changed prefix
    // needs its number changed too. The view points into `action`, which outlives the call.
    if (action.startsWith(u"guest."))
        return guestSentence(values, QStringView(action).mid(6));
    if (action.startsWith(u"register."))
        return registerSentence(values, QStringView(action).mid(9));
    if (action.startsWith(u"docs."))
        return docsSentence(values, QStringView(action).mid(5));
    return std::nullopt;
}
