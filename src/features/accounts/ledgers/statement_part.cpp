/*
 * Words the two lines of a statement row by sorting the voucher into a case and handing it to the
 * helper for that case. The source is tested first, then the sales type, then whether the voucher
 * is automatic, and what is left is worded by its other ledgers. Most cases also turn on whether
 * the party's ledger is the one being viewed, since the two sides of one voucher read differently.
 * Nothing is kept between calls.
 */
#include "statement_part.h"

#include "core/format/l10n_x.h"

#include <QStringBuilder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString none = u"—"_s;
constexpr qsizetype namedAtMost = 2;

QString orNone(const QString &text) { return text.isEmpty() ? none : text; }

// Blank parts are dropped before joining, so no separator is left dangling; if all are blank the
// result is an empty string.
QString joinedParts(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            kept << part;
    }
    return kept.join(u" · "_s);
}

// The ledger itself and, on a statement, every ledger joined into it.
bool isOwn(const QString &ledgerId, const AccStatement *statement, const std::optional<QString> &id)
{
    // A voucher with no party ledger counts as seen from the other side. Without a statement, just
    // the exact id matches, so joined ledgers are then not the ledger's own.
    if (!id)
        return false;
    return *id == ledgerId || (statement && statement->joinedLedger(id));
}

QString reference(const Ctx &ctx, const Voucher &voucher)
{
    // The bill number wins: a voucher with both a bill and a booking number reads "For bill", and
    // one with neither gives an empty second line.
    if (!voucher.billNumber.isEmpty())
        return tr2(ctx, u"For bill "_s % voucher.billNumber, u"বিল "_s % voucher.billNumber % u"-এর জন্য");
    if (voucher.bookingNumber) {
        const QString number = L10nX::n(ctx, double(*voucher.bookingNumber));
        return tr2(ctx, u"Advance, booking "_s % number, u"অগ্রিম, বুকিং "_s % number);
    }
    return {};
}

QString journalText(const Ctx &ctx, const Voucher &voucher)
{
    return tr2(ctx, u"Journal"_s, u"জার্নাল"_s) % u' ' % AccWordsX::vNo(ctx, voucher);
}

// The first line's ledger that is not the statement's own.
std::optional<QString> firstOtherLedger(const Voucher &voucher, const QString &ledgerId)
{
    // Compared with the statement's own id alone, so a ledger joined into it can be found here;
    // joinLines relies on that.
    for (const VLine &line : voucher.lines) {
        if (line.ledgerId != ledgerId)
            return line.ledgerId;
    }
    return std::nullopt;
}

// The other ledgers' names in order, each once, the statement's own ledger skipped (joined
// ledgers are named); past two, "and N more".
QString otherNames(const Ctx &ctx, const AccBooks &books, const Voucher &voucher, const QString &ledgerId)
{
    QStringList names;
    for (const VLine &line : voucher.lines) {
        if (line.ledgerId == ledgerId)
            continue;
        // Duplicates are judged by the worded name, not the id, so two ledgers of the same name
        // show once and count once. Five distinct names give the first two "and 3 more".
        const QString name = AccWordsX::ledgerName(ctx, books, line.ledgerId);
        if (!names.contains(name))
            names << name;
    }
    if (names.size() <= namedAtMost)
        return orNone(names.join(u", "_s));
    const QString rest = L10nX::n(ctx, double(names.size() - namedAtMost));
    return names.first(namedAtMost).join(u", "_s) % u' '
        % tr2(ctx, u"and "_s % rest % u" more", u"আরও "_s % rest % u"টি");
}

// A join voucher reads three ways: on the statement that took a ledger in, it names the mobile
// that joined; on the statement of a ledger that was joined away, it names where it went;
// elsewhere, or with no statement, it falls back to the party's name.
Particulars joinLines(
    const Ctx &ctx, const Voucher &voucher, const QString &ledgerId, const AccStatement *statement)
{
    const QString journal = journalText(ctx, voucher);
    if (statement) {
        if (const JoinedLedger *joined = statement->joinedLedger(firstOtherLedger(voucher, ledgerId))) {
            const QString mobile = mobileWords(joined->mobile);
            return { tr2(ctx, mobile % u" joined this ledger", mobile % u" এই খাতায় জোড়া হল"),
                tr2(ctx, journal % u" · its lines are above, marked with its number",
                    journal % u" · তার লাইনগুলো ওপরে, নম্বর দিয়ে চিহ্ন করা") };
        }
        if (const std::optional<JoinedLedger> &into = statement->joinedInto) {
            const QString named = into->name % u" (" % mobileWords(into->mobile) % u')';
            return { tr2(ctx, u"Joined into "_s % named, named % u"-এ জোড়া হল"), journal };
        }
    }
    return { orNone(voucher.partyName), journal };
}

// Both sides of the move carry the same second line, and partyHere alone picks "moved here" or
// "moved to another ledger". A missing booking number is worded as 0.
Particulars bookingMoveLines(const Ctx &ctx, const Voucher &voucher, bool partyHere)
{
    const QString n = L10nX::n(ctx, double(voucher.bookingNumber.value_or(0)));
    const QString first = partyHere ? tr2(ctx, u"Booking "_s % n % u" moved here", u"বুকিং "_s % n % u" এখানে এল")
                                    : tr2(ctx, u"Booking "_s % n % u" moved to another ledger",
                                          u"বুকিং "_s % n % u" অন্য খাতায় গেল");
    return { first, joinedParts({ voucher.partyName, journalText(ctx, voucher) }) };
}

Particulars salesLines(const Ctx &ctx, const Voucher &voucher, bool partyHere)
{
    const QString bill = voucher.billNumber;
    // Tested before the side, so a cancellation reads the same on the party's ledger and on the
    // other one.
    if (voucher.reversal)
        return { tr2(ctx, u"Cancels bill "_s % bill, u"বিল "_s % bill % u" বাতিল"), voucher.narration };
    if (!partyHere)
        return { orNone(voucher.partyName), bill };
    QString booking;
    if (voucher.bookingNumber) {
        const QString number = L10nX::n(ctx, double(*voucher.bookingNumber));
        booking = tr2(ctx, u"Booking "_s % number, u"বুকিং "_s % number);
    }
    return { tr2(ctx, u"Bill "_s % bill, u"বিল "_s % bill), booking };
}

} // namespace

Particulars statementPart(const Ctx &ctx, const AccBooks &books, const Voucher &voucher, const QString &ledgerId,
    const std::optional<AccStatement> &statement)
{
    // The argument is a plain pointer, so this picks the overload below rather than calling
    // itself. It points into the caller's optional and is used just for this call.
    return statementPart(ctx, books, voucher, ledgerId, statement ? &*statement : nullptr);
}

Particulars statementPart(const Ctx &ctx, const AccBooks &books, const Voucher &voucher, const QString &ledgerId,
    const AccStatement *statement)
{
    const bool partyHere = isOwn(ledgerId, statement, voucher.partyLedgerId);
    const QString source = voucher.source.value_or(QString());
    // Both sources come before the type and isAuto tests, so a voucher carrying one of them is
    // worded by it whatever its type. A missing source becomes an empty string and matches
    // neither.
    if (source == u"ledger.join")
        return joinLines(ctx, voucher, ledgerId, statement);
    if (source == u"booking.account")
        return bookingMoveLines(ctx, voucher, partyHere);
    if (voucher.type == u"sales")
        return salesLines(ctx, voucher, partyHere);
    // On the party's own ledger its name would say nothing new, so the type and payment mode stand
    // there; the other side names the party, or its ledger when the voucher has no party name.
    if (voucher.isAuto) {
        if (partyHere)
            return { AccWordsX::vType(ctx, voucher.type, voucher.reversal) % u" · "
                    % AccWordsX::modeWord(ctx, voucher.mode),
                reference(ctx, voucher) };
        const QString party
            = voucher.partyName.isEmpty() ? AccWordsX::ledgerName(ctx, books, voucher.partyLedgerId) : voucher.partyName;
        return { party, reference(ctx, voucher) };
    }
    // An expense puts the payee before the narration; either may be blank.
    const QString second = voucher.expense ? joinedParts({ voucher.payee, voucher.narration }) : voucher.narration;
    return { otherNames(ctx, books, voucher, ledgerId), second };
}
