// The account books: started, expenses and entries written, changed or cancelled, ledgers and
// opening balances, prints, exports and statements, the settings, months closed and opened,
// parties' ledgers joined or parted, a booking's ledger, and expenses sorted into a head.

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/whatsapp/mobile_number.h"
#include "family_sentences.h"
#include "features/accounts/accounts_words.h"
#include "l10n/app_localizations.h"
#include "lenient_values.h"
#include "print_words.h"
#include "sentence_words.h"

#include <QJsonArray>
#include <QStringBuilder>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A voucher or journal number: one that reads as a whole number in the locale's form, any other
// as it is written ("INV/12").
QString numberWords(const Ctx &ctx, const QJsonValue &value)
{
    const QString written = Lenient::text(value);
    bool whole = false;
    // Leading zeros are lost when the text reads as a number: "007" goes on as 7. Text with
    // anything but a whole number in it keeps its written form.
    const qlonglong number = written.toLongLong(&whole);
    return whole ? L10nX::n(ctx, double(number)) : written;
}

// One account-book action: its details, read by the kinds its sentence expects.
struct BooksAction {
    // Both members are references, so the context and the details must outlive this object;
    // accountsSentence keeps them for the length of the call.
    const Ctx &ctx;
    const ActionData &data;

    // Both wordings are built by the caller before one is chosen, so neither may depend on the
    // other language being off.
    QString words(const QString &english, const QString &bengali) const { return tr2(ctx, english, bengali); }
    QString text(const QString &key) const { return data.text(key); }
    QString name(const QString &key) const { return data.name(ctx, key); }
    QString money(const QString &key) const { return L10nX::money(ctx, data.money(key)); }
    QString amount() const { return money(u"amount"_s); }
    // A missing or null value is no value.
    bool present(const QString &key) const
    {
        // Zero and an empty string still count as present. The callers use this to tell whether a
        // journal number was recorded.
        const QJsonValue value = data.value(key);
        return !value.isUndefined() && !value.isNull();
    }
    // Joins the names with commas in the order recorded; a key that is missing or holds no list
    // gives an empty text.
    QString names(const QString &key) const
    {
        QStringList shown;
        for (const QJsonValue &element : data.value(key).toArray())
            shown << Lenient::name(ctx, element);
        return shown.join(u", "_s);
    }
    // The voucher's type in words, a space and its number, such as the type followed by 12.
    QString ref() const
    {
        return AccWordsX::vType(ctx, text(u"type"_s)) % u' ' % numberWords(ctx, data.value(u"no"_s));
    }
    // An action that carries a head is spoken of as that expense, any other by its voucher type
    // and number.
    QString what() const
    {
        if (!data.has(u"head"_s))
            return ref();
        return words(u"the expense "_s % name(u"head"_s), name(u"head"_s) % u"-এর খরচ");
    }
    // The reason's code sits under a key that differs by action, "why" or "reason", while the note
    // is read from the same key for both.
    QString why(const QString &key) const { return AccWordsX::entryReason(ctx, text(key), text(u"note"_s)); }
    QString journal() const
    {
        return words(u"Journal "_s, u"জার্নাল "_s) % numberWords(ctx, data.value(u"no"_s));
    }
    // Brings its own full stop and label, so callers add it at the end without a check; an empty
    // note adds nothing.
    QString note() const
    {
        const QString note = text(u"note"_s);
        return note.isEmpty() ? QString() : words(u". Note: "_s % note, u"। নোট: "_s % note);
    }
    QString month() const
    {
        // The month is written as year and month: "2026-04" becomes "2026-04-01", a real date
        // whose month is then named. Text that makes no valid date, such as "April", is shown as
        // it stands.
        const QString written = text(u"m"_s);
        const QDate first = QDate::fromString(written % u"-01", u"yyyy-MM-dd"_s);
        return first.isValid() ? AccWordsX::monthName(ctx, first) : written;
    }
    QString to() const { return mobileWords(text(u"to"_s)); }
};

// A party: its name with its mobile in brackets, or whichever of the two it has.
QString who(const QJsonValue &party)
{
    // Anything but an object, a missing party included, gives an empty text.
    if (!party.isObject())
        return {};
    const QJsonObject map = party.toObject();
    const QString mobile = Lenient::text(map.value(u"mobile"_s));
    const QString name = Lenient::text(map.value(u"name"_s));
    return mobile.isEmpty() ? name : QString(name % u" (" % mobileWords(mobile) % u")");
}

// A balance by its side: ₹2,500 Dr, ₹2,500 Cr; nothing is on no side.
QString signedBalance(const Ctx &ctx, const QJsonValue &value)
{
    // The sign carries the side: 2500 is Dr and -2500 is Cr. The sign is dropped from the amount,
    // since the letters already tell it.
    const double amount = Lenient::money(value);
    if (amount == 0)
        return L10nX::money(ctx, 0);
    return L10nX::money(ctx, std::abs(amount)) % (amount > 0 ? u" Dr" : u" Cr");
}

// Looks the code up in a short table that is built at the first call and shared by later ones. A
// code it doesn't hold is shown as it is, so a new report still gets a line, if a bare one.
QString booksReport(const Ctx &ctx, const QString &code)
{
    struct Report {
        QString code, en, bn;
    };
    static const Report reports[] = {
        { u"tb"_s, u"Trial Balance"_s, u"ট্রায়াল ব্যালেন্স"_s },
        { u"pl"_s, u"Profit & Loss A/c"_s, u"লাভ-ক্ষতি"_s },
        { u"bs"_s, u"Balance Sheet"_s, u"ব্যালেন্স শিট"_s },
        { u"cb"_s, u"Cash and bank book"_s, u"নগদ ও ব্যাংকের খাতা"_s },
        { u"stmt"_s, u"Statement"_s, u"স্টেটমেন্ট"_s },
        { u"day"_s, u"Day Book"_s, u"ডে বুক"_s },
        { u"gst"_s, u"GST for the CA"_s, u"সিএ-র জন্য জিএসটি"_s },
        { u"exp"_s, u"Expenses"_s, u"খরচের হিসাব"_s },
        { u"v"_s, u"Entry"_s, u"এন্ট্রি"_s },
        { u"open"_s, u"Opening balances"_s, u"শুরুর ব্যালেন্স"_s },
    };
    for (const Report &known : reports)
        if (known.code == code)
            return tr2(ctx, known.en, known.bn);
    return code;
}

// The settings' names as the service records them in English.
QString settingName(const Ctx &ctx, const QString &field)
{
    // The names are matched exactly, capitals included. One that matches nothing falls to the end
    // and is shown in the English it was recorded in.
    if (field == u"GST returns")
        return tr2(ctx, field, u"জিএসটি রিটার্ন"_s);
    // The four payment modes borrow paymentLabel, so a setting carries the same name as the mode
    // does in an expense's sentence.
    if (field == u"Cash")
        return paymentLabel(ctx, u"cash"_s);
    if (field == u"UPI")
        return paymentLabel(ctx, u"upi"_s);
    if (field == u"Card")
        return paymentLabel(ctx, u"card"_s);
    if (field == u"Bank transfer")
        return paymentLabel(ctx, u"bank"_s);
    if (field == u"Front desk expense limit")
        return tr2(ctx, u"Front desk expense limit (₹)"_s, u"ফ্রন্ট ডেস্কের খরচের সীমা (₹)"_s);
    if (field == u"Desk heads")
        return tr2(ctx, u"Heads on the desk"_s, u"ডেস্কের খরচের ঘর"_s);
    return field;
}

// How often the GST returns are due.
QString settingValue(const Ctx &ctx, const QJsonValue &value)
{
    // Just the two return periods are translated; any other value passes through as written.
    const QString written = Lenient::text(value);
    if (written == u"Every month")
        return tr2(ctx, written, u"প্রতি মাসে"_s);
    if (written == u"Every quarter")
        return tr2(ctx, written, u"প্রতি তিন মাসে"_s);
    return written;
}

MaybeText booksStarted(const BooksAction &a)
{
    const std::optional<QDate> from = a.data.date(u"from"_s);
    // The whole sentence hangs on the day, so without a readable date there is none.
    if (!from)
        return std::nullopt;
    const QString day = BookingWordsX::dayDate(a.ctx, *from);
    // Cash decides between the two forms: when it is there, the bank's amount is told with it;
    // when it is not, the sentence speaks of the opening balances in general.
    if (!a.data.has(u"cash"_s))
        return a.words(u"Started the books on "_s % day % u", with the opening balances of that morning",
            day % u" খাতা শুরু করলেন, সেই সকালের শুরুর ব্যালেন্স দিয়ে");
    const QString cash = a.money(u"cash"_s);
    const QString bank = a.money(u"bank"_s);
    return a.words(u"Started the books on "_s % day % u", with " % cash % u" cash in hand and " % bank
            % u" in the bank that morning, from the owner’s capital",
        day % u" খাতা শুরু করলেন, সেই সকালে হাতে নগদ " % cash % u" আর ব্যাংকে " % bank % u", মালিকের পুঁজি থেকে");
}

QString expenseAdded(const BooksAction &a)
{
    const QString head = a.name(u"head"_s);
    const QString mode = paymentLabel(a.ctx, a.text(u"mode"_s));
    const QString payee = a.text(u"payee"_s);
    // The payee's piece carries its own leading space or comma, so leaving it out leaves no gap
    // before the note.
    const QString to = payee.isEmpty() ? QString() : a.words(u" to "_s % payee, u", "_s % payee % u"-কে");
    return a.words(u"Added an expense: "_s % head % u' ' % a.amount() % u" by " % mode % to % a.note(),
        u"খরচ লিখলেন: "_s % head % u' ' % a.amount() % u", " % mode % to % a.note());
}

// Credits are where the money came from and debits where it went. A contra of 5000 with credits
// "Cash" and debits "Bank" reads as moved from Cash to Bank, with the voucher in brackets after
// it.
QString entryWritten(const BooksAction &a)
{
    const QString type = a.text(u"type"_s);
    const QString credits = a.names(u"credits"_s);
    const QString debits = a.names(u"debits"_s);
    const QString ref = a.ref();
    if (type == u"contra")
        return a.words(u"Moved "_s % a.amount() % u" from " % credits % u" to " % debits % u" (" % ref % u")" % a.note(),
            credits % u" থেকে " % debits % u"-তে " % a.amount() % u" সরালেন (" % ref % u")" % a.note());
    if (type == u"payment")
        return a.words(u"Made "_s % ref % u": " % a.amount() % u" from " % credits % u" for " % debits % a.note(),
            ref % u" করলেন: " % credits % u" থেকে " % debits % u"-এর জন্য " % a.amount() % a.note());
    if (type == u"receipt")
        return a.words(u"Made "_s % ref % u": " % a.amount() % u" from " % credits % u" into " % debits % a.note(),
            ref % u" করলেন: " % credits % u"-এর কাছ থেকে " % a.amount() % u", " % debits % u"-তে" % a.note());
    // Journals and any type not named above are told by their two sides, with no claim about which
    // way money moved.
    return a.words(u"Made "_s % ref % u": " % a.amount() % u", debit " % debits % u" / credit " % credits % a.note(),
        ref % u" করলেন: " % a.amount() % u", ডেবিট " % debits % u" / ক্রেডিট " % credits % a.note());
}

// Tells the amounts before and after with the arrow between them; `what` names the expense or,
// without a head, the voucher.
QString entryChanged(const BooksAction &a)
{
    const QString change = a.money(u"old"_s) % changeArrow % a.money(u"now"_s);
    const QString why = a.why(u"why"_s);
    return a.words(u"Changed "_s % a.what() % u": " % change % u". Why: " % why,
        a.what() % u" বদলালেন: " % change % u"। কারণ: " % why);
}

QString entryCancelled(const BooksAction &a)
{
    // The reason is under "reason" here, where entryChanged reads "why"; both go through
    // entryReason together with the note.
    const QString why = a.why(u"reason"_s);
    return a.words(u"Cancelled "_s % a.what() % u" (" % a.amount() % u"). Reason: " % why,
        a.what() % u" বাতিল করলেন (" % a.amount() % u")। কারণ: " % why);
}

// One action code covers three events, told apart by flags. A move is looked for first, then a
// renaming, and with neither flag the ledger is taken as added.
QString ledgerChanged(const BooksAction &a)
{
    const QString ledger = a.text(u"name"_s);
    if (a.data.flag(u"moved"_s)) {
        const QString from = a.name(u"from"_s);
        const QString to = a.name(u"to"_s);
        return a.words(u"Moved the ledger "_s % ledger % u" from " % from % u" to " % to,
            ledger % u" খাতা " % from % u" থেকে " % to % u"-এ সরালেন");
    }
    // "name" holds the ledger's new name and "old" the one it had. A record flagged as both moved
    // and renamed never gets here, as the move has returned.
    if (a.data.flag(u"renamed"_s)) {
        const QString old = a.name(u"old"_s);
        return a.words(u"Renamed the ledger "_s % old % u" to " % ledger, old % u" খাতার নাম বদলে " % ledger % u" রাখলেন");
    }
    // The group's own name is used when the record has one; otherwise the text under "group" is
    // shown as it is.
    const QString group = a.data.has(u"gname"_s) ? a.name(u"gname"_s) : a.text(u"group"_s);
    // An opening balance of zero is left out. One of -2500 adds the opening words and then 2,500
    // Cr.
    const QJsonValue opening = a.data.value(u"opening"_s);
    const QString shownOpening = Lenient::money(opening) == 0
        ? QString()
        : QString(a.words(u", opening "_s, u", শুরুর ব্যালেন্স "_s) % signedBalance(a.ctx, opening));
    return a.words(u"Added the ledger "_s % ledger % u" under " % group % shownOpening,
        group % u"-এ " % ledger % u" খাতা যোগ করলেন" % shownOpening);
}

// One action can carry several ledgers. Each gives its name, the old balance, the arrow and the
// new balance, both with their side, and semicolons part them because a name may itself hold a
// comma.
QString openingChanged(const BooksAction &a)
{
    QStringList changes;
    for (const QJsonObject &change : a.data.maps(u"changes"_s))
        changes << Lenient::name(a.ctx, change.value(u"name"_s)) % u' ' % signedBalance(a.ctx, change.value(u"old"_s))
                % changeArrow % signedBalance(a.ctx, change.value(u"now"_s));
    const QString list = changes.join(u"; "_s);
    return a.words(u"Changed opening balances: "_s % list, u"শুরুর ব্যালেন্স বদলালেন: "_s % list);
}

QString statementSent(const BooksAction &a)
{
    const QString name = a.text(u"name"_s);
    // An amount is given just when it is above zero; a balance of zero or below reads as nothing
    // due.
    const QString due = a.data.money(u"due"_s) > 0 ? a.words(a.money(u"due"_s) % u" due", a.money(u"due"_s) % u" বাকি")
                                                    : a.words(u"Nothing due"_s, u"কিছু বাকি নেই"_s);
    // Marks a statement that went as a link; without the flag the sentence says nothing of how it
    // was sent.
    const bool link = a.data.flag(u"link"_s);
    const QString how = link ? a.words(u" (link)"_s, u" (লিংক)"_s) : QString();
    return a.words(u"Sent the statement of "_s % name % u" to " % a.to() % u" on WhatsApp" % how % u" (" % due % u")",
        name % u"-এর স্টেটমেন্ট হোয়াটসঅ্যাপে " % a.to() % u"-এ পাঠালেন" % how % u" (" % due % u")");
}

QString statementLinkStopped(const BooksAction &a)
{
    const QString name = a.text(u"name"_s);
    return a.words(u"Stopped the WhatsApp link of the statement of "_s % name,
        name % u"-এর স্টেটমেন্টের হোয়াটসঅ্যাপ লিংক থামালেন");
}

// Names the voucher first and puts the head and the amount in brackets, so the expense can be told
// from others of its type.
QString photoAdded(const BooksAction &a)
{
    const QString head = a.name(u"head"_s);
    // An empty text without the flag, so the sentence simply ends after the brackets.
    const QString phone = a.data.flag(u"phone"_s) ? a.words(u" from a phone"_s, u" (ফোন থেকে)"_s) : QString();
    return a.words(u"Added the photo to "_s % a.ref() % u" (" % head % u", " % a.amount() % u")" % phone,
        a.ref() % u"-এ (" % head % u", " % a.amount() % u") ছবি দিলেন" % phone);
}

MaybeText settingsChanged(const BooksAction &a)
{
    QStringList changes;
    // Field names and values are worded apart: a known name is translated even when its values are
    // shown as recorded.
    for (const QJsonObject &change : a.data.maps(u"changes"_s))
        changes << settingName(a.ctx, Lenient::text(change.value(u"field"_s))) % u": "
                % settingValue(a.ctx, change.value(u"old"_s)) % changeArrow % settingValue(a.ctx, change.value(u"now"_s));
    // With no changes listed the sentence would end at its colon, so none is given.
    if (changes.isEmpty())
        return std::nullopt;
    const QString list = changes.join(u"; "_s);
    return a.words(u"Changed Accounts settings: "_s % list, u"হিসাবের সেটিংস বদলালেন: "_s % list);
}

QString monthClosed(const BooksAction &a)
{
    const QString month = a.month();
    // Nobody did this one, so the sentence makes the month its subject instead of starting with a
    // verb for the person who acted.
    if (a.data.flag(u"self"_s))
        return a.words(month % u" closed by itself, with its bills (the day after GSTR-1 was due)",
            month % u" নিজে থেকে বন্ধ হলো, তার বিলগুলোর সঙ্গে (GSTR-1-এর পরের দিন)");
    // Without the flag it is a person closing a month that had been opened, hence "again".
    return a.words(u"Closed "_s % month % u" again", month % u" আবার বন্ধ করলেন");
}

QString monthOpened(const BooksAction &a)
{
    const QString month = a.month();
    // The reason is shown as written; it does not go through entryReason as an entry's does.
    const QString reason = a.text(u"why"_s);
    return a.words(u"Opened "_s % month % u" again. Reason: " % reason, month % u" আবার খুললেন। কারণ: " % reason);
}

QString ledgersJoined(const BooksAction &a)
{
    const QString from = who(a.data.value(u"from"_s));
    const QString into = who(a.data.value(u"into"_s));
    // Without a journal number no balance was moved, and the sentence says so instead of naming an
    // amount of zero.
    if (!a.present(u"no"_s))
        return a.words(u"Joined the ledger "_s % from % u" into " % into % u"; nothing was owed either way",
            from % u" খাতা " % into % u"-এ জুড়লেন; কোনো দিকে কিছু বাকি ছিল না");
    // The sign is dropped, so -1500 and 1500 both read as 1500 moved; the sentence does not tell
    // the direction.
    const QString moved = L10nX::money(a.ctx, std::abs(a.data.money(u"moved"_s)));
    return a.words(u"Joined the ledger "_s % from % u" into " % into % u"; " % moved % u" moved by " % a.journal(),
        from % u" খাতা " % into % u"-এ জুড়লেন; " % a.journal() % u"-এ " % moved % u" সরল");
}

QString ledgersUnjoined(const BooksAction &a)
{
    const QString from = who(a.data.value(u"from"_s));
    const QString into = who(a.data.value(u"into"_s));
    const bool journal = a.present(u"no"_s);
    // The journal is spoken of as cancelled just when the record has its number; a join that moved
    // nothing has none to cancel.
    const QString cancelled = journal ? a.words(u"; "_s % a.journal() % u" cancelled", u"; "_s % a.journal() % u" বাতিল")
                                      : QString();
    return a.words(u"Undid the join of "_s % from % u" into " % into % cancelled,
        from % u" আর " % into % u"-এর জোড়া খুললেন" % cancelled);
}

QString bookingLedger(const BooksAction &a)
{
    // The number is read as an amount and cut to a whole one, so 42.0 is shown as 42.
    const QString booking = L10nX::n(a.ctx, std::trunc(a.data.money(u"booking"_s)));
    const QString guest = a.text(u"guest"_s);
    const QString to = a.text(u"to"_s);
    const QString from = a.text(u"from"_s);
    const QString moved = a.money(u"moved"_s);
    // Told just when a journal moved a balance along with the booking; the piece starts with its
    // own semicolon so that it can follow any of the three forms.
    const QString shownMoved = a.present(u"no"_s)
        ? a.words(u"; "_s % moved % u" moved by " % a.journal(), u"; "_s % a.journal() % u"-এ " % moved % u" সরল")
        : QString();
    const QString kind = a.text(u"kind"_s);
    // The shared middle of all three sentences, one for each language. Both end in a space because
    // the next word is joined straight on.
    const QString put = u"booking "_s % booking % u" (" % guest % u") ";
    const QString putBn = u"বুকিং "_s % booking % u" (" % guest % u") ";
    if (kind == u"own")
        return a.words(u"Put "_s % put % u"in " % to % u"’s own ledger (was " % from % u")" % shownMoved,
            putBn % to % u"-এর নিজের খাতায় দিলেন (আগে " % from % u")" % shownMoved);
    if (kind == u"number")
        return a.words(u"Put "_s % put % u"back in its number’s ledger, " % to % u" (was " % from % u")" % shownMoved,
            putBn % u"আবার নম্বরের খাতা " % to % u"-এ দিলেন (আগে " % from % u")" % shownMoved);
    // Any kind other than "own" and "number" lands here and is told as another party's ledger.
    return a.words(u"Put "_s % put % u"in " % to % u"’s ledger (was " % from % u")" % shownMoved,
        putBn % to % u"-এর খাতায় দিলেন (আগে " % from % u")" % shownMoved);
}

QString expensesSorted(const BooksAction &a)
{
    const AppLocalizations &words = L10nX::l(a.ctx);
    const QString head = a.name(u"head"_s);
    // Cut to a whole number, since the localized sentences take the count as an int and place it
    // in their own wording.
    const int count = int(std::trunc(a.data.money(u"count"_s)));
    // Stands after either sentence, so it starts with a semicolon and is empty when the head is no
    // tile.
    const QString tile = a.data.flag(u"tile"_s) ? a.words(u"; it is a tile at the desk now"_s, u"; এখন এটা ডেস্কের টাইল"_s)
                                                : QString();
    // Without this flag the head was there before and its group goes untold; with it the sentence
    // also says which group the new head was made in.
    if (!a.data.flag(u"made"_s))
        return words.actAccSorted(head, count, a.amount()) % tile;
    // Two groups are known by name: "direct_expenses" gives the costs of the stays, and any other
    // value, a missing one included, the running costs.
    const QString group = a.text(u"group"_s) == u"direct_expenses" ? a.words(u"Costs of the stays"_s, u"থাকার খরচ"_s)
                                                                    : a.words(u"Running costs"_s, u"চালানোর খরচ"_s);
    return words.actAccSortedMade(head, group, count, a.amount()) % tile;
}

} // namespace

// Gives none for an action outside this family, for a code not listed below, and for the few
// sentences that lack what they need, so the caller must be ready for no text at all.
MaybeText accountsSentence(const Ctx &ctx, const QString &action, const QJsonObject &data)
{
    if (!action.startsWith(u"acc."))
        return std::nullopt;
    // Kept as a named local because BooksAction refers to it; a temporary passed straight in would
    // be gone before the sentence is built.
    const ActionData details(data);
    const BooksAction a { ctx, details };
    if (action == u"acc.started")
        return booksStarted(a);
    if (action == u"acc.expense")
        return expenseAdded(a);
    if (action == u"acc.entry")
        return entryWritten(a);
    if (action == u"acc.changed")
        return entryChanged(a);
    if (action == u"acc.cancelled")
        return entryCancelled(a);
    if (action == u"acc.ledger")
        return ledgerChanged(a);
    if (action == u"acc.opening")
        return openingChanged(a);
    // A print is told by the report, its subject and the paper. An unknown report code still gives
    // a sentence, with the code as its name.
    if (action == u"acc.printed")
        return printedSentence(ctx, withSubject(booksReport(ctx, a.text(u"rep"_s)), a.text(u"subject"_s)), a.text(u"paper"_s));
    // The month goes in as it was recorded, such as "2026-04", not through month(), and takes the
    // place a print gives to its subject.
    if (action == u"acc.exported")
        return exportedSentence(ctx, withSubject(booksReport(ctx, a.text(u"rep"_s)), a.text(u"m"_s)), a.text(u"fmt"_s));
    if (action == u"acc.sent")
        return statementSent(a);
    if (action == u"acc.link_stopped")
        return statementLinkStopped(a);
    if (action == u"acc.photo_added")
        return photoAdded(a);
    if (action == u"acc.settings")
        return settingsChanged(a);
    if (action == u"acc.month_closed")
        return monthClosed(a);
    if (action == u"acc.month_opened")
        return monthOpened(a);
    if (action == u"acc.joined")
        return ledgersJoined(a);
    if (action == u"acc.unjoined")
        return ledgersUnjoined(a);
    if (action == u"acc.account")
        return bookingLedger(a);
    if (action == u"acc.sorted")
        return expensesSorted(a);
    // The prefix matched but the code is unknown here, so no sentence is made up for it.
    return std::nullopt;
}
