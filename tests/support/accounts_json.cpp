/*
 * Builds sample JSON for one small set of hotel accounts: groups, ledgers, vouchers, reports and
 * the pages that show them. Small helpers make single rows, and most vouchers and ledgers start as
 * a complete default object on which with() lays the differences. Larger answers nest the smaller
 * builders, so a voucher or ledger looks the same wherever it appears. Totals are written out
 * rather than computed, so changing one figure means changing those that depend on it by hand. In
 * ledger balances a debit is positive and a credit negative. Nothing is shared between calls, and
 * they can be made in any order.
 */
#include "accounts_json.h"

using namespace Qt::StringLiterals;

namespace {

// One side of a voucher. Callers give the amount on one side and 0 on the other, and must make the
// debits and credits of a voucher agree themselves. The booking is the same on each line, whatever
// the voucher is about.
QJsonObject line(const QString &ledgerId, double debit, double credit)
{
    return { { u"ledgerId"_s, ledgerId }, { u"debit"_s, debit }, { u"credit"_s, credit }, { u"bookingId"_s, u"b1"_s },
        { u"billId"_s, QJsonValue::Null }, { u"paymentId"_s, QJsonValue::Null } };
}

// Every key of a voucher, for the kinds below to change.
QJsonObject voucherBase(
    const QString &id, const QString &type, const QString &number, double amount, const QJsonArray &lines)
{
    // amount and lines are stored as given and not compared. Keys that do not apply are present as
    // null, an empty string or an empty array, so a kind below replaces a value instead of adding
    // a key. The time is the same for all kinds unless they set "at".
    return { { u"id"_s, id }, { u"type"_s, type }, { u"number"_s, number }, { u"status"_s, u"ok"_s },
        { u"cancel"_s, QJsonValue::Null }, { u"narration"_s, QString() }, { u"mode"_s, QString() },
        { u"payee"_s, QString() }, { u"partyName"_s, QString() }, { u"billNumber"_s, QString() },
        { u"reversal"_s, false }, { u"auto"_s, false }, { u"madeInAccounts"_s, true }, { u"expense"_s, false },
        { u"reversalOfId"_s, QJsonValue::Null }, { u"reversedById"_s, QJsonValue::Null },
        { u"photoId"_s, QJsonValue::Null }, { u"partyLedgerId"_s, QJsonValue::Null }, { u"billId"_s, QJsonValue::Null },
        { u"bookingId"_s, QJsonValue::Null }, { u"editCount"_s, 0 }, { u"billEdits"_s, 0 },
        { u"bookingNumber"_s, QJsonValue::Null }, { u"day"_s, u"2025-06-14"_s }, { u"at"_s, u"2025-06-14T10:15:00"_s },
        { u"madeAt"_s, u"2025-06-14T10:15:00"_s }, { u"amount"_s, amount }, { u"due"_s, QJsonValue::Null },
        { u"lines"_s, lines }, { u"madeByUserId"_s, u"u1"_s }, { u"madeBy"_s, u"Ananya Sen"_s },
        { u"madeByRole"_s, u"Owner"_s }, { u"madePlatform"_s, u"windows"_s }, { u"madeDevice"_s, u"Windows PC"_s },
        { u"received"_s, QJsonArray {} }, { u"versions"_s, QJsonArray {} }, { u"source"_s, QJsonValue::Null },
        { u"seq"_s, 7 } };
}

// Works on its own copy and returns it, leaving the caller's object as it was. A key in changes
// replaces the value whole, nested arrays included; a key that json lacks is added, so a misspelt
// one would leave the default standing beside it.
QJsonObject with(QJsonObject json, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// A report row. The sign is the caller's: trialBalanceJson passes credits as negatives, while the
// profit and loss and the balance sheet pass plain positive amounts under their headings.
QJsonObject amount(const QString &ledgerId, double value)
{
    return { { u"ledgerId"_s, ledgerId }, { u"amount"_s, value } };
}

// value is passed in, not added up, so the caller keeps it equal to taxable + cgst + sgst, as in
// 8000 + 200 + 200 = 8400.
QJsonObject totals(int bills, double taxable, double cgst, double sgst, double value)
{
    return { { u"bills"_s, bills }, { u"taxable"_s, taxable }, { u"cgst"_s, cgst }, { u"sgst"_s, sgst },
        { u"value"_s, value } };
}

// half is written to both cgst and sgst, so it is half the tax: 5% of 8000 is 400, and half is
// 200.
QJsonObject sac(const QString &code, double rate, double taxable, double half)
{
    return { { u"sac"_s, code }, { u"rate"_s, rate }, { u"taxable"_s, taxable }, { u"cgst"_s, half },
        { u"sgst"_s, half }, { u"bills"_s, 1 } };
}

} // namespace

// parent is the code of another group, or null for a top one. The names are derived from the code:
// "loans" gives "LOANS", "loans" and "loans (bn)", which lets a test tell the two languages apart.
QJsonObject accGroupJson(const QString &code, const QString &nature, const QJsonValue &parent, int position)
{
    return { { u"code"_s, code }, { u"tally"_s, code.toUpper() }, { u"en"_s, code }, { u"bn"_s, code + u" (bn)"_s },
        { u"nature"_s, nature }, { u"parent"_s, parent }, { u"position"_s, position }, { u"grossProfit"_s, false } };
}

// A ledger with no money, no special role and no join. The builders below state only what differs,
// so changing a default here changes each ledger that does not set that key.
QJsonObject accLedgerJson(const QString &id, const QString &name, const QString &group)
{
    return { { u"id"_s, id }, { u"name"_s, name }, { u"nameBn"_s, QString() }, { u"group"_s, group },
        { u"mobile"_s, QString() }, { u"gstin"_s, QString() }, { u"system"_s, QJsonValue::Null }, { u"auto"_s, false },
        { u"opening"_s, 0 }, { u"balance"_s, 0 }, { u"removed"_s, false }, { u"deskHead"_s, false },
        { u"joinedInto"_s, QJsonValue::Null }, { u"own"_s, true } };
}

// Parents stand before their children and the positions run from 1 in array order. The ledgers
// refer to these codes in "group", and plainBooksJson continues the numbering at 9.
QJsonArray accGroupsJson()
{
    return { accGroupJson(u"current_assets"_s, u"asset"_s, QJsonValue::Null, 1),
        accGroupJson(u"cash_in_hand"_s, u"asset"_s, u"current_assets"_s, 2),
        accGroupJson(u"bank_accounts"_s, u"asset"_s, u"current_assets"_s, 3),
        accGroupJson(u"sundry_debtors"_s, u"asset"_s, u"current_assets"_s, 4),
        accGroupJson(u"current_liabilities"_s, u"liability"_s, QJsonValue::Null, 5),
        accGroupJson(u"sundry_creditors"_s, u"liability"_s, u"current_liabilities"_s, 6),
        accGroupJson(u"sales_accounts"_s, u"income"_s, QJsonValue::Null, 7),
        accGroupJson(u"indirect_expenses"_s, u"expense"_s, QJsonValue::Null, 8) };
}

// The order matters: accDeskJson, accStatementJson and trialBalanceJson pick ledgers by index, so
// a new one belongs at the end. The balances follow the sample vouchers: g1 owes 5600 - 3000 =
// 2600, cash holds 12000 + 3000 - 240.5 = 14759.5, and rent and food carry the sale's 5000 and 600
// as credits. The last ledger has an empty group, so it sits under none of accGroupsJson.
QJsonArray accLedgersJson()
{
    return { with(accLedgerJson(u"cash"_s, u"Cash"_s, u"cash_in_hand"_s),
                 { { u"nameBn"_s, u"নগদ"_s }, { u"system"_s, u"cash"_s }, { u"opening"_s, 12000 },
                     { u"balance"_s, 14759.5 } }),
        with(accLedgerJson(u"upi"_s, u"UPI"_s, u"bank_accounts"_s), { { u"balance"_s, 8200 } }),
        with(accLedgerJson(u"sbi"_s, u"SBI Current"_s, u"bank_accounts"_s),
            { { u"opening"_s, 50000 }, { u"balance"_s, 50000 } }),
        accLedgerJson(u"card"_s, u"Card machine"_s, u"bank_accounts"_s),
        with(accLedgerJson(u"rent"_s, u"Room rent"_s, u"sales_accounts"_s),
            { { u"system"_s, u"room_rent"_s }, { u"balance"_s, -5000 } }),
        with(accLedgerJson(u"food"_s, u"Food sales"_s, u"sales_accounts"_s),
            { { u"system"_s, u"food_sales"_s }, { u"balance"_s, -600 } }),
        with(accLedgerJson(u"g1"_s, u"Ravi Das"_s, u"sundry_debtors"_s),
            { { u"auto"_s, true }, { u"mobile"_s, u"9830012345"_s }, { u"balance"_s, 2600 } }),
        with(accLedgerJson(u"g2"_s, u"Sunrise Tours"_s, u"sundry_debtors"_s),
            { { u"auto"_s, true }, { u"mobile"_s, u"9433098765"_s }, { u"gstin"_s, u"19AABCS1429B1Z1"_s } }),
        with(accLedgerJson(u"fish"_s, u"Digha Fish Supply"_s, u"sundry_creditors"_s), { { u"balance"_s, -3200 } }),
        with(accLedgerJson(u"tea"_s, u"Tea and snacks"_s, u"indirect_expenses"_s),
            { { u"deskHead"_s, true }, { u"balance"_s, 240.5 } }),
        with(accLedgerJson(u"power"_s, u"Electricity"_s, u"indirect_expenses"_s), { { u"deskHead"_s, true } }),
        with(accLedgerJson(u"pl"_s, u"Profit & Loss A/c"_s, QString()), { { u"system"_s, u"profit_loss"_s } }) };
}

// The ledger ids here must exist in accLedgersJson, and "deskHeads" names the same two ledgers
// that carry the deskHead flag there.
QJsonObject accSettingsJson()
{
    return { { u"booksFrom"_s, u"2025-04-01"_s }, { u"filing"_s, u"monthly"_s }, { u"cashLedgerId"_s, u"cash"_s },
        { u"upiLedgerId"_s, u"upi"_s }, { u"cardLedgerId"_s, u"card"_s }, { u"bankLedgerId"_s, u"sbi"_s },
        { u"startedBy"_s, u"Ananya Sen"_s }, { u"deskLimit"_s, 2000 },
        { u"deskHeads"_s, QJsonArray { u"tea"_s, u"power"_s } }, { u"openingOpen"_s, true },
        { u"cashOpeningMissing"_s, false }, { u"startedAt"_s, u"2025-04-01T09:00:00"_s },
        { u"firstMonthClosesOn"_s, u"2025-05-11"_s } };
}

// The complete books in one answer. The three months show one state each: closed, reopened and
// open.
QJsonObject accBooksJson()
{
    // by and reason are filled only for the reopened month; the other two pass null for both.
    const auto month = [](const QString &text, const QString &closesOn, const QString &status, const QJsonValue &by,
                           const QJsonValue &reason) {
        return QJsonObject { { u"month"_s, text }, { u"closesOn"_s, closesOn }, { u"status"_s, status },
            { u"reopenedBy"_s, by }, { u"reason"_s, reason } };
    };
    return { { u"started"_s, true }, { u"hasGstin"_s, true }, { u"settings"_s, accSettingsJson() },
        { u"groups"_s, accGroupsJson() }, { u"ledgers"_s, accLedgersJson() }, { u"guestsSettled"_s, 3 },
        { u"months"_s,
            QJsonArray { month(u"2025-04"_s, u"2025-05-11"_s, u"closed"_s, QJsonValue::Null, QJsonValue::Null),
                month(u"2025-05"_s, u"2025-06-11"_s, u"reopened"_s, u"Ananya Sen"_s, u"A bill was wrong"_s),
                month(u"2025-06"_s, u"2025-07-11"_s, u"open"_s, QJsonValue::Null, QJsonValue::Null) } },
        { u"today"_s, u"2025-06-14"_s }, { u"earliestStart"_s, u"2025-04-01"_s }, { u"hotelState"_s, u"19"_s } };
}

// The guest's ledger is debited with 5600, against credits of 5000 for rent and 600 for food. The
// one receipt of 3000 leaves 2600 due. That row names its receipt by a written-out voucher id,
// which does not follow the id given to receiptVoucherJson.
QJsonObject saleVoucherJson(const QString &id)
{
    return with(voucherBase(id, u"sales"_s, u"SG/25-26/0007"_s, 5600,
                    { line(u"g1"_s, 5600, 0), line(u"rent"_s, 0, 5000), line(u"food"_s, 0, 600) }),
        { { u"auto"_s, true }, { u"madeInAccounts"_s, false }, { u"partyName"_s, u"Ravi Das"_s },
            { u"partyLedgerId"_s, u"g1"_s }, { u"billId"_s, u"bl1"_s }, { u"billNumber"_s, u"SG/25-26/0007"_s },
            { u"bookingId"_s, u"b1"_s }, { u"bookingNumber"_s, 41 }, { u"due"_s, 2600 },
            { u"received"_s,
                QJsonArray { QJsonObject { { u"number"_s, u"R-12"_s }, { u"mode"_s, u"cash"_s },
                    { u"day"_s, u"2025-06-14"_s }, { u"amount"_s, 3000 }, { u"voucherId"_s, u"v2"_s } } } } });
}

// The other half of the sale above: 3000 into cash, credited to the same guest and tied to the
// same bill. Number, mode, day and amount must stay equal to the sale's "received" row.
QJsonObject receiptVoucherJson(const QString &id)
{
    return with(voucherBase(id, u"receipt"_s, u"R-12"_s, 3000, { line(u"cash"_s, 3000, 0), line(u"g1"_s, 0, 3000) }),
        { { u"auto"_s, true }, { u"mode"_s, u"cash"_s }, { u"partyName"_s, u"Ravi Das"_s },
            { u"partyLedgerId"_s, u"g1"_s }, { u"billId"_s, u"bl1"_s }, { u"billNumber"_s, u"SG/25-26/0007"_s },
            { u"at"_s, u"2025-06-14T11:40:00"_s } });
}

// An expense paid in cash and corrected once. The version entry keeps the old 204.5 beside the new
// 240.5, and "editCount" agrees with that single entry. The lines and the amount hold the new
// figure, which the cash balance and the expense totals also use.
QJsonObject expenseVoucherJson(const QString &id)
{
    return with(voucherBase(id, u"payment"_s, u"P-3"_s, 240.5, { line(u"tea"_s, 240.5, 0), line(u"cash"_s, 0, 240.5) }),
        { { u"expense"_s, true }, { u"mode"_s, u"cash"_s }, { u"payee"_s, u"Gopal tea stall"_s },
            { u"narration"_s, u"Tea for the guests"_s }, { u"photoId"_s, u"ph1"_s }, { u"editCount"_s, 1 },
            { u"at"_s, u"2025-06-14T16:05:00"_s },
            { u"versions"_s,
                QJsonArray { QJsonObject { { u"no"_s, 1 }, { u"at"_s, u"2025-06-14T16:20:00"_s },
                    { u"by"_s, u"Ananya Sen"_s }, { u"reason"_s, u"wrong"_s }, { u"note"_s, u"Typed 204.5"_s },
                    { u"was"_s, 204.5 }, { u"now"_s, 240.5 } } } } });
}

// The sale's lines with their sides exchanged, so the two vouchers together leave g1, rent and
// food unchanged. It keeps the type, number and full positive amount of the sale; what marks it is
// "reversal" and the written-out id in "reversalOfId", which must match the id the sale is given.
QJsonObject saleReversalJson(const QString &id)
{
    return with(voucherBase(id, u"sales"_s, u"SG/25-26/0007"_s, 5600,
                    { line(u"g1"_s, 0, 5600), line(u"rent"_s, 5000, 0), line(u"food"_s, 600, 0) }),
        { { u"auto"_s, true }, { u"reversal"_s, true }, { u"reversalOfId"_s, u"v1"_s },
            { u"partyName"_s, u"Ravi Das"_s }, { u"billNumber"_s, u"SG/25-26/0007"_s },
            { u"at"_s, u"2025-06-14T18:00:00"_s } });
}

// Moves the 2600 still due from g1 to g2: the ledger that takes over the debt is debited, the one
// released is credited. No cash ledger is involved. Its number is J-2, which is why the previews
// below offer J-3 as the next journal.
QJsonObject journalVoucherJson(const QString &id)
{
    return with(voucherBase(id, u"journal"_s, u"J-2"_s, 2600, { line(u"g2"_s, 2600, 0), line(u"g1"_s, 0, 2600) }),
        { { u"auto"_s, true }, { u"source"_s, u"booking.account"_s },
            { u"narration"_s, u"Booking 41 to Sunrise Tours"_s }, { u"at"_s, u"2025-06-14T19:30:00"_s } });
}

// Only "items", "skip" and "more" follow the arguments. The cards and totals describe the whole
// day even on a shorter page, as a paged answer needs.
QJsonObject dayBookPageJson(int entries, int skip, bool more)
{
    const QJsonArray all { saleVoucherJson(), receiptVoucherJson(), expenseVoucherJson(), saleReversalJson(),
        journalVoucherJson() };
    QJsonArray items;
    // Takes vouchers from the front: 2 gives the sale and its receipt, 9 gives all five, and 0 or
    // less gives an empty page. skip does not shift the start.
    for (int at = 0; at < entries && at < all.size(); ++at)
        items.append(all[at]);
    // The cards go by type, so the reversal is counted with the sale: 2 entries and 5600 + 5600 =
    // 11200.
    const auto card = [](const QString &type, int count, double value) {
        return QJsonObject { { u"type"_s, type }, { u"count"_s, count }, { u"amount"_s, value } };
    };
    // Used both as the only row of "days" and as "total", since the range is a single day. The
    // debit is the sum of the five vouchers: 5600 + 3000 + 240.5 + 5600 + 2600 = 17040.5.
    const QJsonObject day { { u"day"_s, u"2025-06-14"_s }, { u"count"_s, 5 }, { u"debit"_s, 17040.5 },
        { u"credit"_s, 8600 }, { u"due"_s, 2600 } };
    return { { u"items"_s, items }, { u"skip"_s, skip }, { u"more"_s, more },
        { u"cards"_s,
            QJsonArray { card(u"sales"_s, 2, 11200), card(u"receipt"_s, 1, 3000), card(u"payment"_s, 1, 240.5),
                card(u"journal"_s, 1, 2600) } },
        { u"days"_s, QJsonArray { day } }, { u"total"_s, day }, { u"from"_s, u"2025-06-14"_s },
        { u"to"_s, u"2025-06-14"_s } };
}

// The day's figures repeat the sample vouchers, and the cash row closes at 12000 + 3000 - 240.5 =
// 14759.5. The month's figures are larger and stand on their own, agreeing only with each other:
// 84000 - 61250.75 = 22749.25. The GST month is the one before the current month.
QJsonObject accOverviewJson()
{
    return { { u"today"_s, u"2025-06-14"_s }, { u"gstMonth"_s, u"2025-05"_s }, { u"month"_s, u"2025-06"_s },
        { u"monthClosesOn"_s, u"2025-07-11"_s }, { u"billsChangeTill"_s, u"2025-07-10"_s }, { u"salesCount"_s, 1 },
        { u"receiptsCount"_s, 1 }, { u"paymentsCount"_s, 1 }, { u"sales"_s, 5600 }, { u"receipts"_s, 3000 },
        { u"payments"_s, 240.5 }, { u"upiToday"_s, 0 }, { u"guestsOwe"_s, 2600 }, { u"advances"_s, 1500 },
        { u"gstToPay"_s, 4120 }, { u"suppliersOwe"_s, 3200 }, { u"monthIncome"_s, 84000 },
        { u"monthCosts"_s, 61250.75 }, { u"monthProfit"_s, 22749.25 },
        { u"money"_s,
            QJsonArray { QJsonObject { { u"ledgerId"_s, u"cash"_s }, { u"opening"_s, 12000 }, { u"in"_s, 3000 },
                { u"out"_s, 240.5 }, { u"closing"_s, 14759.5 } } } },
        { u"somethingElse"_s,
            QJsonObject {
                { u"count"_s, 2 }, { u"amount"_s, 450 }, { u"notes"_s, QJsonArray { u"Rope"_s, u"Bulbs"_s } } } },
        { u"guestsOweCount"_s, 1 }, { u"booksFrom"_s, u"2025-04-01"_s } };
}

// What the front desk needs to enter an expense. The card ledger is null here although
// accSettingsJson names one, so this answer also covers a desk without a card ledger.
QJsonObject accDeskJson()
{
    const QJsonArray ledgers = accLedgersJson();
    // Indexes 9 and 10 are the tea and power ledgers, the two desk heads; 0 and 1 are cash and
    // UPI. The open months are the reopened and the open one of accBooksJson.
    return { { u"started"_s, true }, { u"cashNow"_s, 14759.5 }, { u"deskLimit"_s, 2000 },
        { u"heads"_s, QJsonArray { ledgers[9], ledgers[10] } },
        { u"moneyLedgers"_s, QJsonArray { ledgers[0], ledgers[1] } }, { u"cashLedgerId"_s, u"cash"_s },
        { u"upiLedgerId"_s, u"upi"_s }, { u"cardLedgerId"_s, QJsonValue::Null }, { u"bankLedgerId"_s, u"sbi"_s },
        { u"today"_s, QJsonArray { expenseVoucherJson() } },
        { u"payees"_s, QJsonObject { { u"tea"_s, QJsonArray { u"Gopal tea stall"_s } } } },
        { u"day"_s, u"2025-06-14"_s }, { u"booksFrom"_s, u"2025-04-01"_s },
        { u"openMonths"_s, QJsonArray { u"2025-05"_s, u"2025-06"_s } } };
}

// One voucher accounts for everything here: it is the only item, the only entry of today, and its
// 240.5 is both the head's amount and the total.
QJsonObject accExpensesJson()
{
    return { { u"month"_s, u"2025-06"_s }, { u"total"_s, 240.5 }, { u"cashNow"_s, 14759.5 },
        { u"heads"_s,
            QJsonArray { QJsonObject { { u"ledgerId"_s, u"tea"_s }, { u"amount"_s, 240.5 }, { u"count"_s, 1 } } } },
        { u"items"_s, QJsonArray { expenseVoucherJson() } }, { u"today"_s, QJsonArray { expenseVoucherJson() } } };
}

// Debits are positive and credits negative in the rows, while the sums below them are both
// positive: 12000 + 50000 = 62000 against 3200.25, a difference of 58799.75. The opening therefore
// does not balance, which gives a screen a difference to show.
QJsonObject accOpeningJson()
{
    const auto row = [](const QString &id, const QString &name, const QString &group, double value) {
        return QJsonObject { { u"ledgerId"_s, id }, { u"name"_s, name }, { u"nameBn"_s, QString() },
            { u"group"_s, group }, { u"amount"_s, value }, { u"auto"_s, false } };
    };
    return { { u"booksFrom"_s, u"2025-04-01"_s }, { u"closesOn"_s, u"2025-05-11"_s }, { u"editable"_s, true },
        { u"rows"_s,
            QJsonArray { row(u"cash"_s, u"Cash"_s, u"cash_in_hand"_s, 12000),
                row(u"sbi"_s, u"SBI Current"_s, u"bank_accounts"_s, 50000),
                row(u"fish"_s, u"Digha Fish Supply"_s, u"sundry_creditors"_s, -3200.25) } },
        { u"debit"_s, 62000 }, { u"credit"_s, 3200.25 }, { u"difference"_s, 58799.75 } };
}

// The balance runs down the rows: 0 + 5600 = 5600, then 5600 - 3000 = 2600, which is also the
// closing balance and the amount due on the bill. The receipt's "from" names g3, the ledger listed
// under "joined"; the sale's is null because it was the ledger's own. The look-alike shares the
// name but not the mobile, as its "why" says.
QJsonObject accStatementJson()
{
    return { { u"ledgerId"_s, u"g1"_s }, { u"from"_s, u"2025-06-01"_s }, { u"to"_s, u"2025-06-14"_s },
        { u"opening"_s, 0 }, { u"debit"_s, 5600 }, { u"credit"_s, 3000 }, { u"closing"_s, 2600 },
        { u"openingFromBooks"_s, true },
        { u"rows"_s,
            QJsonArray { QJsonObject { { u"voucher"_s, saleVoucherJson() }, { u"debit"_s, 5600 }, { u"credit"_s, 0 },
                             { u"balance"_s, 5600 }, { u"from"_s, QJsonValue::Null } },
                QJsonObject { { u"voucher"_s, receiptVoucherJson() }, { u"debit"_s, 0 }, { u"credit"_s, 3000 },
                    { u"balance"_s, 2600 }, { u"from"_s, u"g3"_s } } } },
        { u"dues"_s,
            QJsonArray { QJsonObject { { u"number"_s, u"SG/25-26/0007"_s }, { u"day"_s, u"2025-06-14"_s },
                { u"total"_s, 5600 }, { u"due"_s, 2600 }, { u"billId"_s, u"bl1"_s } } } },
        { u"ledger"_s, accLedgersJson()[6] },
        { u"joined"_s,
            QJsonArray {
                QJsonObject { { u"id"_s, u"g3"_s }, { u"name"_s, u"Ravi D."_s }, { u"mobile"_s, u"9830012345"_s },
                    { u"day"_s, u"2025-06-02"_s }, { u"canUndo"_s, true }, { u"by"_s, u"Ananya Sen"_s } } } },
        { u"joinedInto"_s, QJsonValue::Null },
        { u"lookAlikes"_s,
            QJsonArray {
                QJsonObject { { u"id"_s, u"g9"_s }, { u"name"_s, u"Ravi Das"_s }, { u"mobile"_s, u"9830099999"_s },
                    { u"why"_s, u"name"_s }, { u"balance"_s, 1200 }, { u"entries"_s, 2 } } } } };
}

// Both sides come to 17600: 14759.5 + 2600 + 240.5 in debits and 5000 + 600 + 3200 + 8800 in
// credits, the latter as negative rows. A changed row needs a matching change on the other side
// and in both totals. The "capital" id has no ledger in accLedgersJson.
QJsonObject trialBalanceJson()
{
    return { { u"on"_s, u"2025-06-14"_s },
        { u"rows"_s,
            QJsonArray { amount(u"cash"_s, 14759.5), amount(u"g1"_s, 2600), amount(u"tea"_s, 240.5),
                amount(u"rent"_s, -5000), amount(u"food"_s, -600), amount(u"fish"_s, -3200),
                amount(u"capital"_s, -8800) } },
        { u"debit"_s, 17600 }, { u"credit"_s, 17600 }, { u"openingDifference"_s, 0 },
        { u"guests"_s, QJsonArray { accLedgersJson()[6] } } };
}

// Income is 5000 + 600 = 5600 and the only cost is 240.5, leaving 5359.5. With no direct costs or
// purchases the gross profit equals the income. Empty sections are sent as empty arrays, not left
// out.
QJsonObject profitLossJson()
{
    return { { u"from"_s, u"2025-04-01"_s }, { u"to"_s, u"2025-06-14"_s },
        { u"sales"_s, QJsonArray { amount(u"rent"_s, 5000), amount(u"food"_s, 600) } },
        { u"directIncomes"_s, QJsonArray {} }, { u"directExpenses"_s, QJsonArray {} },
        { u"purchases"_s, QJsonArray {} }, { u"indirectIncomes"_s, QJsonArray {} },
        { u"indirectExpenses"_s, QJsonArray { amount(u"tea"_s, 240.5) } }, { u"grossProfit"_s, 5600 },
        { u"netProfit"_s, 5359.5 }, { u"income"_s, 5600 }, { u"costs"_s, 240.5 } };
}

// The guests' debt is a figure of its own, outside the asset lists, yet counts among the assets:
// 14759.5 + 50000 + 2600 = 67359.5. The profit is the net profit of profitLossJson and changes
// with it.
QJsonObject balanceSheetJson()
{
    return { { u"on"_s, u"2025-06-14"_s }, { u"booksFrom"_s, u"2025-04-01"_s }, { u"fixedAssets"_s, QJsonArray {} },
        { u"currentAssets"_s, QJsonArray { amount(u"cash"_s, 14759.5), amount(u"sbi"_s, 50000) } },
        { u"otherAssets"_s, QJsonArray {} }, { u"capital"_s, QJsonArray { amount(u"capital"_s, 59000) } },
        { u"loans"_s, QJsonArray {} }, { u"currentLiabilities"_s, QJsonArray { amount(u"fish"_s, 3200) } },
        { u"otherLiabilities"_s, QJsonArray {} }, { u"guestsOwe"_s, 2600 }, { u"paidAhead"_s, 0 },
        { u"advancesFromGuests"_s, 0 }, { u"oldProfit"_s, 0 }, { u"profit"_s, 5359.5 }, { u"openingDifference"_s, 0 },
        { u"assets"_s, 67359.5 }, { u"liabilities"_s, 67559.5 } };
}

// One bill to a guest with a GSTIN, the only entry of "b2b". Its amounts return in "sacB2b" and
// "totalsB2b", so the three change together.
QJsonObject gstMonthJson()
{
    const QJsonObject b2b { { u"id"_s, u"bl2"_s }, { u"number"_s, u"SG/25-26/0009"_s },
        { u"guestName"_s, u"Sunrise Tours"_s }, { u"guestGstin"_s, u"19AABCS1429B1Z1"_s },
        { u"cancelReason"_s, QString() }, { u"guestStateName"_s, u"West Bengal"_s },
        { u"guestStateNameBn"_s, u"পশ্চিমবঙ্গ"_s }, { u"guestState"_s, u"19"_s }, { u"day"_s, u"2025-05-20"_s },
        { u"taxable"_s, 8000 }, { u"cgst"_s, 200 }, { u"sgst"_s, 200 }, { u"total"_s, 8400 }, { u"ok"_s, true } };
    // The totals are the two kinds added: 1 + 4 = 5 bills, 8000 + 21200 = 29200 taxable, 200 + 530
    // = 730 for each half of the tax, and 8400 + 22260 = 30660 in value. The bill numbers from
    // first to last also span five, matching "issued".
    return { { u"month"_s, u"2025-05"_s }, { u"gstr1Due"_s, u"2025-06-11"_s }, { u"gstr3bDue"_s, u"2025-06-20"_s },
        { u"billsChangeTill"_s, u"2025-06-10"_s }, { u"hasGstin"_s, true }, { u"gstin"_s, u"19AAKFS1234C1Z5"_s },
        { u"state"_s, u"19"_s }, { u"stateName"_s, u"West Bengal"_s }, { u"stateNameBn"_s, u"পশ্চিমবঙ্গ"_s },
        { u"b2b"_s, QJsonArray { b2b } }, { u"cancelled"_s, QJsonArray {} },
        { u"b2cRates"_s, QJsonArray { sac(u"996311"_s, 5, 20000, 500) } },
        { u"sacB2b"_s, QJsonArray { sac(u"996311"_s, 5, 8000, 200) } },
        { u"sacB2c"_s, QJsonArray { sac(u"996311"_s, 5, 20000, 500), sac(u"996331"_s, 5, 1200, 30) } },
        { u"totals"_s, totals(5, 29200, 730, 730, 30660) }, { u"totalsB2b"_s, totals(1, 8000, 200, 200, 8400) },
        { u"totalsB2c"_s, totals(4, 21200, 530, 530, 22260) }, { u"first"_s, u"SG/25-26/0005"_s },
        { u"last"_s, u"SG/25-26/0009"_s }, { u"issued"_s, 5 }, { u"plainBills"_s, 0 },
        { u"advances"_s,
            QJsonArray { QJsonObject { { u"bookingId"_s, u"b7"_s }, { u"name"_s, u"Mita Roy"_s }, { u"number"_s, 52 },
                { u"checkIn"_s, u"2025-06-20"_s }, { u"amount"_s, 1500 } } } },
        { u"closesOn"_s, u"2025-06-11"_s } };
}

// A booking whose money stands on the guest's own mobile number: "kind" is "number", so that
// object is filled and "own" is null. The 2600 is the balance of g1 and appears as the money to
// move, as what the number owes and as the total owed.
QJsonObject bookingAccountJson()
{
    const QJsonObject number { { u"id"_s, u"g1"_s }, { u"name"_s, u"Ravi Das"_s }, { u"mobile"_s, u"9830012345"_s },
        { u"owes"_s, 2600 }, { u"bookings"_s, 2 } };
    return { { u"started"_s, true }, { u"note"_s, false }, { u"ledgerId"_s, u"g1"_s }, { u"name"_s, u"Ravi Das"_s },
        { u"mobile"_s, u"9830012345"_s }, { u"kind"_s, u"number"_s }, { u"nextJournal"_s, u"J-3"_s },
        { u"money"_s, 2600 }, { u"number"_s, number }, { u"own"_s, QJsonValue::Null }, { u"owes"_s, 2600 } };
}

// Derived from accLedgersJson rather than written out, so ids and names cannot drift apart. Only
// six keys of each ledger are kept; balances, openings and flags such as "removed" are dropped,
// and code reading this answer must manage without them.
QJsonObject ledgerNamesJson()
{
    QJsonArray ledgers;
    for (const QJsonValue &one : accLedgersJson()) {
        const QJsonObject ledger = one.toObject();
        ledgers.append(QJsonObject { { u"id"_s, ledger[u"id"_s] }, { u"name"_s, ledger[u"name"_s] },
            { u"nameBn"_s, ledger[u"nameBn"_s] }, { u"group"_s, ledger[u"group"_s] },
            { u"mobile"_s, ledger[u"mobile"_s] }, { u"auto"_s, ledger[u"auto"_s] } });
    }
    return { { u"groups"_s, accGroupsJson() }, { u"ledgers"_s, ledgers } };
}

// A join that may go ahead: "error" is null. The receiving ledger's 2600 is the balance of g1.
QJsonObject joinPreviewJson()
{
    return { { u"moves"_s, 3 }, { u"intoNow"_s, 2600 }, { u"nextJournal"_s, u"J-3"_s },
        { u"error"_s, QJsonValue::Null } };
}

// The case of a ledger that has entries and may still be moved.
QJsonObject ledgerUseJson() { return { { u"canMove"_s, true }, { u"entries"_s, 4 } }; }

// The amount and count repeat "somethingElse" of accOverviewJson, here after a head has been
// chosen. The head carries nothing but its id, and that id is not among the sample ledgers.
QJsonObject sortedSomethingElseJson()
{
    return { { u"amount"_s, 450 }, { u"count"_s, 2 }, { u"head"_s, QJsonObject { { u"id"_s, u"repairs"_s } } },
        { u"tile"_s, true } };
}

// A link in working order, lasting thirty days from its making. The code is also the last part of
// the address, so the two must change together.
QJsonObject accShareLinkJson()
{
    return { { u"code"_s, u"s9K1"_s }, { u"url"_s, u"https://tollora.example/s/s9K1"_s }, { u"to"_s, u"9830012345"_s },
        { u"madeBy"_s, u"Ananya Sen"_s }, { u"state"_s, u"ok"_s }, { u"madeAt"_s, u"2025-06-14T12:40:00"_s },
        { u"endsAt"_s, u"2025-07-14T12:40:00"_s } };
}

// Like the share link, the code is repeated at the end of the address; no maker, receiver or state
// is sent.
QJsonObject photoCodeJson()
{
    return { { u"code"_s, u"q4"_s }, { u"url"_s, u"https://tollora.example/p/q4"_s },
        { u"endsAt"_s, u"2025-06-14T16:30:00"_s } };
}

// accBooksJson with more groups and ledgers, for screens that need loans, fixed assets, purchases
// and owner's money. The existing entries stay first and unchanged, so indexes into accLedgersJson
// hold here too.
QJsonObject plainBooksJson()
{
    QJsonObject books = accBooksJson();
    QJsonArray groups = accGroupsJson();
    // "loans" comes before "secured_loans", which names it as parent. The new positions run from 9
    // to 14, after the eight of accGroupsJson.
    for (const QJsonObject &group : { accGroupJson(u"loans"_s, u"liability"_s, QJsonValue::Null, 9),
             accGroupJson(u"secured_loans"_s, u"liability"_s, u"loans"_s, 10),
             accGroupJson(u"fixed_assets"_s, u"asset"_s, QJsonValue::Null, 11),
             accGroupJson(u"direct_expenses"_s, u"expense"_s, QJsonValue::Null, 12),
             accGroupJson(u"purchases"_s, u"expense"_s, QJsonValue::Null, 13),
             accGroupJson(u"capital"_s, u"liability"_s, QJsonValue::Null, 14) })
        groups.append(group);
    QJsonArray ledgers = accLedgersJson();
    // Appends to the local array through the reference it captures; more holds only the keys that
    // differ from the defaults of accLedgerJson.
    const auto add = [&ledgers](const QString &id, const QString &name, const QString &group, const QJsonObject &more) {
        ledgers.append(with(accLedgerJson(id, name, group), more));
    };
    // A second bank ledger with money in it, so a choice between banks has more than one funded
    // entry.
    add(u"hdfc"_s, u"HDFC Savings"_s, u"bank_accounts"_s, { { u"balance"_s, 12500 } });
    // Negative because a loan is owed, and with a half rupee so that rounding would show.
    add(u"loan"_s, u"SBI term loan"_s, u"secured_loans"_s, { { u"balance"_s, -250000.5 } });
    add(u"interest"_s, u"Interest paid"_s, u"indirect_expenses"_s, { { u"system"_s, u"interest"_s } });
    add(u"drawings"_s, u"Owner's drawings"_s, u"capital"_s, { { u"system"_s, u"drawings"_s } });
    add(u"charges"_s, u"Bank charges"_s, u"indirect_expenses"_s, { { u"system"_s, u"bank_charges"_s } });
    add(u"salary"_s, u"Staff salary"_s, u"indirect_expenses"_s, { { u"system"_s, u"salary"_s } });
    add(u"ac"_s, u"Air conditioners"_s, u"fixed_assets"_s, {});
    add(u"beds"_s, u"Beds and mattresses"_s, u"fixed_assets"_s, {});
    add(u"linen"_s, u"Linen bought"_s, u"purchases"_s, {});
    add(u"rice"_s, u"Rice and grocery"_s, u"direct_expenses"_s, {});
    // The only ledger marked as removed, for checking how lists treat one.
    add(u"oldfan"_s, u"Old fans"_s, u"fixed_assets"_s, { { u"removed"_s, true } });
    add(u"milk"_s, u"Milk Dairy"_s, u"sundry_creditors"_s, { { u"balance"_s, 0 } });
    // The only creditor marked "auto"; the other automatic ledgers are guests under
    // sundry_debtors.
    add(u"ota"_s, u"Booking site"_s, u"sundry_creditors"_s, { { u"auto"_s, true } });
    // QJsonArray copies are independent, so the extended lists must be put back; insert replaces
    // the shorter ones under the same keys.
    books.insert(u"groups"_s, groups);
    books.insert(u"ledgers"_s, ledgers);
    return books;
}
