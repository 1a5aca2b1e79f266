/*
 * Reads a voucher with its lines, receipts and versions from JSON, and answers what the day book
 * and statements ask of it: its debit and credit lines, its worth and what made it. The small
 * records are filled in declaration order, while the voucher is filled field by field because its
 * cancel details sit in an object of their own. Money stays a double and becomes paise through
 * paiseOf.
 */
#include "voucher.h"

#include "acc_fields.h"
#include "features/bills/bill_money.h"

using namespace acc_fields;
using namespace Qt::StringLiterals;

VLine VLine::fromJson(const QJsonObject &json)
{
    return { text(json, u"ledgerId"_s), num(json, u"debit"_s), num(json, u"credit"_s), textOrNone(json, u"bookingId"_s),
        textOrNone(json, u"billId"_s), textOrNone(json, u"paymentId"_s) };
}

// The booking, bill and payment ids are left out, so a line read with them, written and read again
// comes back without them.
QJsonObject VLine::toJson() const
{
    return { { u"ledgerId"_s, ledgerId }, { u"debit"_s, debit }, { u"credit"_s, credit } };
}

qint64 VLine::debitPaise() const { return paiseOf(debit); }

qint64 VLine::creditPaise() const { return paiseOf(credit); }

VReceived VReceived::fromJson(const QJsonObject &json)
{
    return { text(json, u"number"_s), text(json, u"mode"_s), dayAt(json, u"day"_s), num(json, u"amount"_s) };
}

VVersion VVersion::fromJson(const QJsonObject &json)
{
    return { whole(json, u"no"_s), timeAt(json, u"at"_s), text(json, u"by"_s), text(json, u"reason"_s),
        text(json, u"note"_s), num(json, u"was"_s), num(json, u"now"_s) };
}

Voucher Voucher::fromJson(const QJsonObject &json)
{
    // Only an absent or null "cancel" counts as not cancelled; a value of another kind still goes
    // to `object` under its key.
    const std::optional<QJsonObject> cancel = [&]() -> std::optional<QJsonObject> {
        const QJsonValue value = json.value(u"cancel"_s);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        return object(value, u"cancel"_s);
    }();
    // The empty object lets the cancel fields be read in the same way whether or not the entry was
    // cancelled.
    const QJsonObject cancelled = cancel.value_or(QJsonObject());
    Voucher voucher;
    voucher.id = text(json, u"id"_s);
    voucher.type = text(json, u"type"_s);
    voucher.number = text(json, u"number"_s);
    voucher.status = textOrNone(json, u"status"_s).value_or(u"ok"_s);
    voucher.cancelReason = text(cancelled, u"reason"_s);
    voucher.cancelNote = text(cancelled, u"note"_s);
    voucher.cancelledBy = text(cancelled, u"by"_s);
    voucher.narration = text(json, u"narration"_s);
    voucher.mode = text(json, u"mode"_s);
    voucher.payee = text(json, u"payee"_s);
    voucher.partyName = text(json, u"partyName"_s);
    voucher.billNumber = text(json, u"billNumber"_s);
    voucher.reversal = flag(json, u"reversal"_s);
    voucher.isAuto = flag(json, u"auto"_s);
    voucher.madeInAccounts = flag(json, u"madeInAccounts"_s);
    voucher.expense = flag(json, u"expense"_s);
    voucher.reversalOfId = textOrNone(json, u"reversalOfId"_s);
    voucher.reversedById = textOrNone(json, u"reversedById"_s);
    voucher.photoId = textOrNone(json, u"photoId"_s);
    voucher.partyLedgerId = textOrNone(json, u"partyLedgerId"_s);
    voucher.billId = textOrNone(json, u"billId"_s);
    voucher.bookingId = textOrNone(json, u"bookingId"_s);
    voucher.editCount = whole(json, u"editCount"_s);
    voucher.billEdits = whole(json, u"billEdits"_s);
    voucher.bookingNumber = wholeOrNone(json, u"bookingNumber"_s);
    voucher.day = dayAt(json, u"day"_s);
    voucher.at = timeAt(json, u"at"_s);
    voucher.madeAt = timeAt(json, u"madeAt"_s);
    // Read as optional, because the empty object of a standing entry has no "at".
    voucher.cancelledAt = timeOrNoneAt(cancelled, u"at"_s);
    voucher.amount = num(json, u"amount"_s);
    voucher.due = numOrNone(json, u"due"_s);
    voucher.lines = list<VLine>(json, u"lines"_s);
    voucher.madeByUserId = text(json, u"madeByUserId"_s);
    voucher.madeBy = text(json, u"madeBy"_s);
    voucher.madeByRole = text(json, u"madeByRole"_s);
    voucher.madePlatform = text(json, u"madePlatform"_s);
    voucher.madeDevice = text(json, u"madeDevice"_s);
    voucher.received = list<VReceived>(json, u"received"_s);
    voucher.versions = list<VVersion>(json, u"versions"_s);
    voucher.source = textOrNone(json, u"source"_s);
    return voucher;
}

qint64 Voucher::amountPaise() const { return paiseOf(amount); }

// The lines are copies. A line with 0 on both sides is in neither debits() nor credits().
QList<VLine> Voucher::debits() const
{
    QList<VLine> taken;
    for (const VLine &line : lines)
        if (line.debit > 0)
            taken.append(line);
    return taken;
}

QList<VLine> Voucher::credits() const
{
    QList<VLine> taken;
    for (const VLine &line : lines)
        if (line.credit > 0)
            taken.append(line);
    return taken;
}

double Voucher::worth() const
{
    // The empty check guards first() below. A sale whose first line debits 500 is worth 500; its
    // reversal has that 500 on the credit side, and reading the debit there would give 0.
    if (type != u"sales"_s || lines.isEmpty())
        return amount;
    return reversal ? lines.first().credit : lines.first().debit;
}

qint64 Voucher::worthPaise() const { return paiseOf(worth()); }

// An absent source equals no string, so it answers false here and in join().
bool Voucher::accountMove() const { return source == u"booking.account"_s; }

bool Voucher::join() const { return source == u"ledger.join"_s; }
