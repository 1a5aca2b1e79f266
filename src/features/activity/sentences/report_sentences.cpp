// Reports printed or exported, today's summary sent, and bill dues reminded on WhatsApp.

#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"
#include "family_sentences.h"
#include "lenient_values.h"
#include "print_words.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// The report kinds, by the keys prints and exports record; the older key of a kind too.
QString reportKind(const Ctx &ctx, const QString &code)
{
    // A kind recorded under two keys, such as "money" and "person", takes one entry with both in
    // codes, so old and new records read the same.
    struct Report {
        QStringList codes;
        QString en, bn;
    };
    // Built once, on the first call. Both languages are stored because tr2 picks one from ctx on
    // each call.
    static const Report reports[] = {
        { { u"dash"_s }, u"Reports dashboard"_s, u"রিপোর্টের ড্যাশবোর্ড"_s },
        { { u"filled"_s }, u"Rooms filled"_s, u"রুম কত ভরল"_s },
        { { u"night"_s }, u"A night’s rooms"_s, u"এক রাতের রুম"_s },
        { { u"books"_s }, u"On the books"_s, u"আগাম বুকিং"_s },
        { { u"rooms"_s }, u"Room by room"_s, u"রুম ধরে ধরে"_s },
        { { u"seasons"_s }, u"Seasons"_s, u"সিজন"_s },
        { { u"register"_s }, u"Guest register"_s, u"অতিথির খাতা"_s },
        { { u"operators"_s, u"operator"_s }, u"Tour operators"_s, u"ট্যুর অপারেটর"_s },
        { { u"cancelled"_s }, u"Cancelled bookings"_s, u"বাতিল বুকিং"_s },
        { { u"money"_s, u"person"_s }, u"Money taken by person"_s, u"কে কত টাকা নিলেন"_s },
        { { u"dues"_s, u"party"_s }, u"Due on bills by age"_s, u"বিলে বাকি, কতদিনের"_s },
        { { u"work"_s }, u"Work by person"_s, u"কে কী কাজ করলেন"_s },
        { { u"month"_s }, u"Month in Excel"_s, u"মাসের Excel"_s },
    };
    for (const Report &known : reports)
        if (known.codes.contains(code))
            return tr2(ctx, known.en, known.bn);
    // A key that no entry holds, an empty one included, falls back to the plain word, so the
    // sentence still has something to name.
    return tr2(ctx, u"Reports"_s, u"রিপোর্ট"_s);
}

QString summarySent(const Ctx &ctx, const ActionData &data)
{
    const QString name = data.text(u"name"_s);
    const QString to = mobileWords(data.text(u"to"_s));
    // With no name the number stands alone rather than in brackets after nothing. The QString(...)
    // gives both branches of the choice one type, as % yields a builder object.
    const QString who = name.isEmpty() ? to : QString(name % u" (" % to % u")");
    return tr2(ctx, u"Sent today’s summary to "_s % who % u" on WhatsApp",
        u"আজকের সারাংশ "_s % who % u"-কে WhatsApp-এ পাঠালেন");
}

QString duesReminded(const Ctx &ctx, const ActionData &data)
{
    const QString name = data.text(u"name"_s);
    const QString to = mobileWords(data.text(u"to"_s));
    // The amount is formatted once, so both languages show the same figure.
    const QString due = L10nX::money(ctx, data.money(u"due"_s));
    return tr2(ctx, u"Reminded "_s % name % u" (" % to % u") on WhatsApp of " % due % u" due on bills",
        name % u"-কে (" % to % u") WhatsApp-এ বিলে বাকি " % due % u" মনে করালেন");
}

} // namespace

MaybeText reportsSentence(const Ctx &ctx, const QString &action, const QJsonObject &data)
{
    // Actions of other families leave here with no sentence. An unlisted "rep." action gets none
    // either, from the last return.
    if (!action.startsWith(u"rep."))
        return std::nullopt;
    const ActionData details(data);
    if (action == u"rep.printed")
        return printedSentence(
            ctx, withSubject(reportKind(ctx, details.text(u"rep"_s)), details.text(u"subject"_s)), details.text(u"paper"_s));
    // An export keeps what it was made for under "m", where a print uses "subject". Both end up in
    // the same brackets through withSubject.
    if (action == u"rep.exported")
        return exportedSentence(
            ctx, withSubject(reportKind(ctx, details.text(u"rep"_s)), details.text(u"m"_s)), details.text(u"fmt"_s));
    if (action == u"rep.summary")
        return summarySent(ctx, details);
    if (action == u"rep.reminded")
        return duesReminded(ctx, details);
    return std::nullopt;
}
