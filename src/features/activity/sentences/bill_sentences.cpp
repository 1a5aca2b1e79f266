// Bills made, discounted, printed, sent, changed and cancelled; money taken over one bill or
// several and given back; advances kept or moved; and the bill settings.

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/whatsapp/mobile_number.h"
#include "family_sentences.h"
#include "features/bills/bill_words.h"
#include "lenient_values.h"
#include "print_words.h"
#include "sentence_words.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// One bill action: its details, read by the kinds its sentence expects.
struct BillAction {
    // Both members are references, so this object must not outlive the context and the details it
    // was built from; billSentence keeps them as locals for the length of one call.
    const Ctx &ctx;
    const ActionData &data;

    QString words(const QString &english, const QString &bengali) const { return tr2(ctx, english, bengali); }
    QString name() const { return data.text(u"name"_s); }
    QString bill() const { return data.text(u"bill"_s); }
    // Every amount of a bill sentence: a number, or the number a text spells; else 0.
    QString amount(const QString &key) const { return L10nX::money(ctx, data.money(key)); }
    QString mode() const { return paymentLabel(ctx, data.text(u"mode"_s)); }
    // Only a number in "no" names the booking; else the guest's name stands alone.
    QString booking() const
    {
        // The test is whether a number is there, not whether it is above zero, so a 0 in "no" is
        // still labelled as a booking number.
        const std::optional<qint64> number = data.wholeNumber(u"no"_s);
        return number ? bookingLabel(ctx, *number, name()) : name();
    }
};

// Starts with the total and appends only the parts that are above zero. With total 2500, gst 120,
// late 0 and early 500 it reads: 2500, GST 120, with an early check-in charge of 500. The parts
// are shown beside the total and never added to it here.
QString figures(const BillAction &b)
{
    QString shown = b.amount(u"total"_s);
    const auto add = [&](const QString &key, const QString &english, const QString &bengali) {
        // A part that is missing, zero or negative reads as not above zero and leaves no trace,
        // not even its comma.
        if (b.data.money(key) > 0)
            shown += u", "_s % b.words(english.arg(b.amount(key)), bengali.arg(b.amount(key)));
    };
    add(u"gst"_s, u"GST %1"_s, u"জিএসটি %1"_s);
    add(u"late"_s, u"with a late check-out charge of %1"_s, u"দেরিতে চেক-আউটের চার্জ %1 সহ"_s);
    add(u"early"_s, u"with an early check-in charge of %1"_s, u"আগে চেক-ইনের চার্জ %1 সহ"_s);
    return shown;
}

QString billMade(const BillAction &b)
{
    // Only a due above zero is shown as owed. A due of 0, a negative one or a missing one gives
    // the paid in full wording.
    const QString settled = b.data.money(u"due"_s) > 0
        ? b.words(b.amount(u"due"_s) % u" due", u"বাকি "_s % b.amount(u"due"_s))
        : b.words(u"Paid in full"_s, u"পুরো টাকা জমা"_s);
    // The two languages order the parts differently: English opens with the bill, Bengali with the
    // booking. That is why whole sentences are built for each, here and in the other methods,
    // rather than joined from shared fragments.
    return b.words(u"Made bill "_s % b.bill() % u" for " % b.booking() % u": " % figures(b) % u". " % settled,
        b.booking() % u"-এর বিল " % b.bill() % u" তৈরি করলেন: " % figures(b) % u"। " % settled);
}

QString billDiscount(const BillAction &b)
{
    // The reason is put into both languages exactly as it was recorded, untranslated.
    const QString reason = b.data.text(u"reason"_s);
    return b.words(u"Gave "_s % b.amount(u"amount"_s) % u" off on bill " % b.bill() % u" (" % b.name() % u"). Reason: "
            % reason,
        u"বিল "_s % b.bill() % u"-এ (" % b.name() % u") " % b.amount(u"amount"_s) % u" ছাড় দিলেন। কারণ: " % reason);
}

// A copies value that is no number counts as one copy.
qint64 copiesOf(const QJsonValue &value)
{
    const qint64 copies = Lenient::count(value);
    // Zero is kept only when the value is a JSON number. The number 0 stays 0 and the number 3
    // stays 3, while a missing value or a text whose count comes out as 0 gives 1.
    return copies != 0 || value.isDouble() ? copies : 1;
}

QString billPrinted(const BillAction &b)
{
    const QString paper = printPaper(b.ctx, b.data.text(u"paper"_s));
    const qint64 copies = copiesOf(b.data.value(u"copies"_s));
    const QString count = L10nX::n(b.ctx, double(copies));
    // Only English has a separate singular; Bengali uses one form for every count. The QString
    // around the plural gives both branches of the choice the same type, since % alone yields a
    // builder expression.
    const QString shownCopies = b.words(copies == 1 ? u"1 copy"_s : QString(count % u" copies"), count % u" কপি");
    return b.words(u"Printed bill "_s % b.bill() % u" (" % b.name() % u") on " % paper % u", " % shownCopies,
        u"বিল "_s % b.bill() % u" (" % b.name() % u") " % paper % u" প্রিন্ট করলেন, " % shownCopies);
}

QString billShared(const BillAction &b)
{
    const QString to = mobileWords(b.data.text(u"to"_s));
    const QString as = b.data.text(u"as"_s);
    // A link has its own sentence because nothing is attached, so there is no form to name.
    if (as == u"link")
        return b.words(u"Sent bill "_s % b.bill() % u" to " % to % u" on WhatsApp (link)",
            u"বিল "_s % b.bill() % u' ' % to % u"-এ হোয়াটসঅ্যাপে পাঠালেন (লিংক)");
    // Anything other than "picture" is called a PDF, including a missing "as"; a new way of
    // sharing needs its own case here or it will be described as a PDF.
    const QString form = as == u"picture" ? b.words(u"a picture"_s, u"ছবি"_s) : b.words(u"a PDF"_s, u"PDF"_s);
    return b.words(u"Sent bill "_s % b.bill() % u" to " % to % u" on WhatsApp as " % form,
        u"বিল "_s % b.bill() % u' ' % to % u"-এ হোয়াটসঅ্যাপে পাঠালেন (" % form % u")");
}

QString linkStopped(const BillAction &b)
{
    return b.words(u"Stopped the WhatsApp link of bill "_s % b.bill() % u" (" % b.name() % u")",
        u"বিল "_s % b.bill() % u"-এর (" % b.name() % u") হোয়াটসঅ্যাপ লিংক থামালেন");
}

QString billCancelled(const BillAction &b)
{
    // The code of the reason and the free note go in together, and billCancelReason makes one
    // wording of them in the context's language.
    const QString why = billCancelReason(b.ctx, b.data.text(u"reason"_s), b.data.text(u"note"_s));
    const QString total = b.amount(u"total"_s);
    return b.words(u"Cancelled bill "_s % b.bill() % u" (" % b.name() % u", " % total % u"). Reason: " % why
            % u". The number is not used again",
        u"বিল "_s % b.bill() % u" বাতিল করলেন (" % b.name() % u", " % total % u")। কারণ: " % why
            % u"। নম্বরটা আর ব্যবহার হবে না");
}

// Money over several bills: each bill with its share, in the order paid.
QString severalBills(const BillAction &b)
{
    // The list carries the share of each bill, while the sum in the sentence comes from the
    // payment's own "amount". The two are not compared or added up here. Shares of 500 on bill A1
    // and 700 on bill A2 are listed as: A1 500, A2 700.
    const QList<QJsonObject> bills = b.data.maps(u"bills"_s);
    QStringList parts;
    for (const QJsonObject &bill : bills)
        parts << Lenient::text(bill.value(u"bill"_s)) % u' ' % L10nX::money(b.ctx, Lenient::money(bill.value(u"amount"_s)));
    // The count is taken from the list itself, so it always agrees with the number of bills shown
    // after it.
    const QString count = billCount(b.ctx, bills.size());
    const QString list = parts.join(u", "_s);
    return b.words(u"Took "_s % b.amount(u"amount"_s) % u" by " % b.mode() % u" from " % b.name() % u" for " % count
            % u": " % list,
        b.name() % u"-এর কাছ থেকে " % b.amount(u"amount"_s) % u" নিলেন (" % b.mode() % u"), " % count % u"-এর জন্য: "
            % list);
}

MaybeText paymentReceived(const BillAction &b)
{
    // An array under "bills" decides the wording even if a single "bill" is present too, so this
    // test has to come first.
    if (b.data.value(u"bills"_s).isArray())
        return severalBills(b);
    const std::optional<QString> bill = b.data.textOnly(u"bill"_s);
    // Without a bill the money was not taken over one, so no value is returned and
    // activitySentence goes on to the booking family. Returning an empty sentence instead would
    // end the search there.
    if (!bill || bill->isEmpty())
        return std::nullopt;
    return b.words(u"Took "_s % b.amount(u"amount"_s) % u" by " % b.mode() % u" for bill " % *bill % u" (" % b.name() % u")",
        u"বিল "_s % *bill % u"-এর জন্য " % b.amount(u"amount"_s) % u" নিলেন (" % b.mode() % u"), " % b.name());
}

QString paymentRefunded(const BillAction &b)
{
    const QString amount = b.amount(u"amount"_s);
    // The bill decides which kind of refund this is. With a bill, the money was paid over its
    // total; without one, it is the advance of a cancelled booking, and the booking is named
    // instead.
    if (!b.bill().isEmpty())
        return b.words(u"Gave back "_s % amount % u" by " % b.mode() % u", paid over bill " % b.bill() % u" (" % b.name() % u")",
            u"বিল "_s % b.bill() % u" (" % b.name() % u")-এর বাড়তি জমা " % amount % u" ফেরত দিলেন (" % b.mode() % u")");
    return b.words(u"Gave back "_s % amount % u" advance by " % b.mode() % u" for " % b.booking() % u", a cancelled booking",
        b.booking() % u"-এর " % amount % u" অগ্রিম ফেরত দিলেন (" % b.mode() % u"); বুকিং বাতিল হয়েছিল");
}

// A bill line's amount before or after a change: only a number, else "none".
QString lineAmount(const Ctx &ctx, const QJsonObject &change, const QString &key)
{
    const QJsonValue value = change.value(key);
    // A recorded 0 is a number and is shown as a money amount; a missing key, a null or a text is
    // shown as "none". This is stricter than BillAction::amount, which also reads a number spelled
    // as text.
    return value.isDouble() ? L10nX::money(ctx, value.toDouble()) : tr2(ctx, u"none"_s, u"ছিল না"_s);
}

QString lineText(const Ctx &ctx, const QJsonObject &change, const QString &key)
{
    const QString text = Lenient::text(change.value(key));
    // An empty text and a missing one look the same to the reader, so both become "none" and
    // neither side of the arrow is left blank.
    return text.isEmpty() ? tr2(ctx, u"none"_s, u"ছিল না"_s) : text;
}

// The bill's other charges: a line added, removed or changed, its words as they stand.
QString otherCharge(const Ctx &ctx, const QJsonObject &change)
{
    // Unlike the other fields, this line has words of its own as well as an amount, so each side
    // is its text followed by its money.
    const QString before = Lenient::text(change.value(u"old"_s)) % u' ' % lineAmount(ctx, change, u"oldAmount"_s);
    const QString after = Lenient::text(change.value(u"new"_s)) % u' ' % lineAmount(ctx, change, u"newAmount"_s);
    // The presence of the key decides, not its value. A change with only "new" Laundry and
    // "newAmount" 200 reads: Others added: Laundry 200. An "oldAmount" that is present but null is
    // not an addition, and goes on to the checks below.
    if (!change.contains(u"oldAmount"_s))
        return tr2(ctx, u"Others added: "_s, u"অন্যান্য যোগ: "_s) % after;
    if (!change.contains(u"newAmount"_s))
        return tr2(ctx, u"Others removed: "_s, u"অন্যান্য বাদ: "_s) % before;
    return tr2(ctx, u"Others: "_s, u"অন্যান্য: "_s) % before % changeArrow % after;
}

// One changed field of a bill, its value before and after.
QString billChange(const Ctx &ctx, const QJsonObject &change)
{
    // The field is a stored key, matched exactly. Texts are compared through "old" and "new",
    // money through "oldAmount" and "newAmount", so a new field must be given the helper that fits
    // the keys it is recorded with.
    const QString field = Lenient::text(change.value(u"field"_s));
    // The return type is spelled out so that the lambda hands back a finished QString and not a %
    // expression over its operands.
    const auto texts = [&](const QString &english, const QString &bengali) -> QString {
        return tr2(ctx, english, bengali) % u": " % lineText(ctx, change, u"old"_s) % changeArrow
            % lineText(ctx, change, u"new"_s);
    };
    const auto amounts = [&](const QString &english, const QString &bengali) -> QString {
        return tr2(ctx, english, bengali) % u": " % lineAmount(ctx, change, u"oldAmount"_s) % changeArrow
            % lineAmount(ctx, change, u"newAmount"_s);
    };
    if (field == u"name")
        return texts(u"Name"_s, u"নাম"_s);
    if (field == u"mobile")
        return texts(u"Mobile"_s, u"মোবাইল"_s);
    if (field == u"address")
        return texts(u"Address"_s, u"ঠিকানা"_s);
    if (field == u"gstin")
        return texts(u"GSTIN"_s, u"GSTIN"_s);
    if (field == u"rate") {
        // For a rate, "name" is the label of the row on the bill, not the guest; it tells apart
        // several rates changed in one edit.
        const QString row = Lenient::text(change.value(u"name"_s));
        return amounts(row % u" Rate", row % u" ভাড়া");
    }
    if (field == u"service")
        return amounts(u"Service charge"_s, u"সার্ভিস চার্জ"_s);
    if (field == u"early")
        return amounts(u"Early check-in"_s, u"আগে চেক-ইন"_s);
    if (field == u"late")
        return amounts(u"Late check-out"_s, u"দেরিতে চেক-আউট"_s);
    if (field == u"other")
        return otherCharge(ctx, change);
    if (field == u"discount")
        return amounts(u"Discount"_s, u"ছাড়"_s);
    if (field == u"discountReason")
        return texts(u"Reason"_s, u"কারণ"_s);
    // A field not known here is shown by its bare key, without its values, so the edit still
    // leaves a mark in the sentence.
    return field;
}

// One changed bill setting, each value shown as that setting shows it.
QString billSetting(const Ctx &ctx, const QString &field, const QString &oldValue, const QString &newValue)
{
    // Settings arrive here as text, so they are wrapped as JSON values to be read by the same
    // lenient rules as the details.
    const auto whole = [](const QString &text) { return Lenient::count(QJsonValue(text)); };
    // Formats one side of the change. It is run on the old and the new value alike, so both sides
    // of the arrow have the same form. The letters before the number and the note at the bottom
    // have no case and fall through to the value as it stands.
    const auto v = [&](const QString &value) -> QString {
        // The word "off" is tested before the number is read, as it would otherwise be shown as a
        // percentage. A value of 5 becomes 5%.
        if (field == u"service")
            return value == u"off" ? tr2(ctx, u"off"_s, u"বন্ধ"_s)
                                    : QString(L10nX::n(ctx, Lenient::money(QJsonValue(value))) % u'%');
        if (field == u"free")
            return BookingWordsX::lateWords(ctx, whole(value));
        if (field == u"half" || field == u"early")
            return L10nX::clock(ctx, value);
        if (field == u"paper")
            return paperName(ctx, value);
        if (field == u"letters" || field == u"copies")
            return L10nX::n(ctx, double(whole(value)));
        // Each language is named in its own script whatever the context's language is. Any value
        // but "bn" is shown as English.
        if (field == u"lang")
            return value == u"bn" ? u"বাংলা"_s : u"English"_s;
        return value;
    };
    struct Label {
        QString field, en, bn;
    };
    // Built once, on the first call, and then shared. It holds both languages because the context
    // may differ from one call to the next; the choice is made in the loop below.
    static const Label labels[] = {
        { u"prefix"_s, u"Letters before the number"_s, u"নম্বরের আগের অক্ষর"_s },
        { u"service"_s, u"Service charge"_s, u"সার্ভিস চার্জ"_s },
        { u"free"_s, u"Late check-out free up to"_s, u"দেরিতে চেক-আউট ফ্রি"_s },
        { u"half"_s, u"Half a night till"_s, u"অর্ধেক রাত"_s },
        { u"early"_s, u"Early check-in, half a night from"_s, u"আগে চেক-ইন, অর্ধেক রাত"_s },
        { u"paper"_s, u"Paper for bills"_s, u"বিলের কাগজ"_s },
        { u"letters"_s, u"Letters a line"_s, u"লাইনে অক্ষর"_s },
        { u"copies"_s, u"Copies"_s, u"কপি"_s },
        { u"lang"_s, u"Bill language"_s, u"বিলের ভাষা"_s },
        { u"rules"_s, u"Note at the bottom"_s, u"নিচের নোট"_s },
    };
    // The raw key serves as the label until a match replaces it, so an unknown setting is still
    // reported with both of its values.
    QString label = field;
    for (const Label &known : labels)
        if (known.field == field)
            label = tr2(ctx, known.en, known.bn);
    return label % u": " % v(oldValue) % changeArrow % v(newValue);
}

QString billEdited(const BillAction &b)
{
    QStringList changes;
    for (const QJsonObject &change : b.data.maps(u"changes"_s))
        changes << billChange(b.ctx, change);
    // With no changes listed, the brackets are left out altogether instead of standing empty.
    const QString shownChanges = changes.isEmpty() ? QString() : QString(u" (" % changes.join(u"; "_s) % u")");
    const QString why = billEditReason(b.ctx, b.data.text(u"reason"_s), b.data.text(u"note"_s));
    // Totals come first, then the changes in brackets. A total going from 2000 to 1800 by a new
    // discount of 200 reads, with arrows between the values: 2000 to 1800 (Discount: none to 200).
    const QString totals = b.amount(u"was"_s) % changeArrow % b.amount(u"now"_s) % shownChanges;
    QString sentence = b.words(u"Changed bill "_s % b.bill() % u" (" % b.name() % u"): " % totals % u". Reason: " % why,
        u"বিল "_s % b.bill() % u" (" % b.name() % u") বদলালেন: " % totals % u"। কারণ: " % why);
    // Added at the end, and only when the edit leaves money owed to the guest; a missing or zero
    // "back" adds nothing.
    if (b.data.money(u"back"_s) > 0)
        sentence += b.words(u". "_s % b.amount(u"back"_s) % u" to give back", u"। "_s % b.amount(u"back"_s) % u" ফেরত দিতে হবে");
    return sentence;
}

QString advanceKept(const BillAction &b)
{
    const QString amount = b.amount(u"amount"_s);
    // The bill named here is the one for the cancellation charge, and the booking is the one the
    // advance was paid for.
    return b.words(u"Kept "_s % amount % u" advance of " % b.booking() % u" as a cancellation charge: bill " % b.bill(),
        b.booking() % u"-এর " % amount % u" অগ্রিম বাতিলের চার্জ হিসেবে রাখলেন: বিল " % b.bill());
}

QString advanceMoved(const BillAction &b)
{
    const QString amount = b.amount(u"amount"_s);
    // The target is known only by its number in "to", so it is shown without a guest's name, while
    // the source goes through booking() and can carry both.
    const QString target = L10nX::n(b.ctx, double(b.data.count(u"to"_s)));
    return b.words(u"Moved "_s % amount % u" advance from " % b.booking() % u" to booking " % target,
        b.booking() % u"-এর " % amount % u" অগ্রিম বুকিং " % target % u"-এ সরালেন");
}

MaybeText billSettings(const BillAction &b)
{
    QStringList settings;
    for (const QJsonObject &change : b.data.maps(u"changes"_s))
        settings << billSetting(b.ctx, Lenient::text(change.value(u"field"_s)), Lenient::text(change.value(u"old"_s)),
            Lenient::text(change.value(u"new"_s)));
    // With no changes to list there is nothing to say, so no value is returned and the caller can
    // try the next family or end at the summary.
    if (settings.isEmpty())
        return std::nullopt;
    const QString list = settings.join(u"; "_s);
    return b.words(u"Changed Bill settings. "_s % list, u"বিল সেটিংস বদলালেন। "_s % list);
}

} // namespace

MaybeText billSentence(const Ctx &ctx, const QString &action, const QJsonObject &data)
{
    const ActionData details(data);
    // Both objects live on this stack frame, which keeps the references in BillAction valid while
    // the sentence is built.
    const BillAction b { ctx, details };
    if (action == u"bill.made")
        return billMade(b);
    if (action == u"bill.discount")
        return billDiscount(b);
    if (action == u"bill.printed")
        return billPrinted(b);
    if (action == u"bill.shared")
        return billShared(b);
    if (action == u"bill.link_stopped")
        return linkStopped(b);
    if (action == u"bill.cancelled")
        return billCancelled(b);
    if (action == u"payment.received")
        return paymentReceived(b);
    if (action == u"payment.refunded")
        return paymentRefunded(b);
    if (action == u"bill.edited")
        return billEdited(b);
    if (action == u"advance.kept")
        return advanceKept(b);
    if (action == u"advance.moved")
        return advanceMoved(b);
    if (action == u"setup.bills")
        return billSettings(b);
    // An action not named above belongs to another family. Having no value, as opposed to an empty
    // text, is what tells activitySentence to keep looking.
    return std::nullopt;
}
