#include "dues_reminder_text.h"

#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString head(const QString &hotelName) { return u"*"_s + hotelName + u"*"_s; }

QString billList(const Ctx &ctx, const RepDueRow &party)
{
    QStringList items;
    for (const RepDueBill &bill : party.bills) {
        const QString sign = bill.due < 0 ? u"−"_s : QString();
        items << bill.number + u" ("_s + sign + L10nX::money(ctx, double(std::llround(std::abs(bill.due)))) + u")"_s;
    }
    return items.join(u", "_s);
}

// Debits on the left, credits on the right; the balance with its side.
QString balanceText(const Ctx &ctx, double balance)
{
    return AccWordsX::rupees2(ctx, std::abs(balance)) + (balance < 0 ? u" Cr"_s : u" Dr"_s);
}

RCell money(const Ctx &ctx, double amount)
{
    return amount == 0 ? RCell::t(QString()) : RCell { AccWordsX::rupees2(ctx, amount), amount, std::nullopt };
}

} // namespace

QString statementReminder(const Ctx &ctx, const QString &hotelName, const RepDueRow &party, const QString &url)
{
    const QString due = AccWordsX::rupees(ctx, party.total);
    return head(hotelName) + u"\n"_s
        + tr2(ctx, u"Dear "_s + party.name + u", "_s + due + u" is due on your bills."_s,
            party.name + u", আপনার বিলে "_s + due + u" বাকি আছে।"_s)
        + u"\n"_s + tr2(ctx, u"Your statement: "_s, u"আপনার হিসাব: "_s) + url;
}

QString billsReminder(const Ctx &ctx, const QString &hotelName, const RepDueRow &party)
{
    const QString due = AccWordsX::rupees(ctx, party.total);
    const QString bills = billList(ctx, party);
    return head(hotelName) + u"\n"_s
        + tr2(ctx, u"Dear "_s + party.name + u", "_s + due + u" is due on your bills: "_s + bills + u"."_s,
            party.name + u", আপনার বিলে "_s + due + u" বাকি আছে: "_s + bills + u"।"_s);
}

bool remindableMobile(const QString &mobile) { return mobile.trimmed().isEmpty() || isMobile(cleanMobile(mobile)); }

ReportDoc reminderStatementDoc(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger, const AccStatement &statement)
{
    const QString name = ledger.nameIn(AccWordsX::lang(ctx));
    ReportDoc doc { .key = u"stmt"_s, .title = tr2(ctx, u"Statement · "_s, u"হিসাবের বিবরণ · "_s) + name,
        .subtitle = AccWordsX::tallyDate(ctx, statement.from) + tr2(ctx, u" to "_s, u" থেকে "_s)
            + AccWordsX::tallyDate(ctx, statement.to),
        .subject = name };
    doc.cols = { { tr2(ctx, u"Date"_s, u"তারিখ"_s), 10, false, 12 }, { tr2(ctx, u"Particulars"_s, u"বিবরণ"_s), 30, false, 36 },
        { tr2(ctx, u"Debit Amount"_s, u"ডেবিট"_s), 12, true, 14 }, { tr2(ctx, u"Credit Amount"_s, u"ক্রেডিট"_s), 12, true, 14 },
        { tr2(ctx, u"Balance"_s, u"ব্যালান্স"_s), 14, true, 16 } };
    doc.rows << RRow { .cells = { RCell::t(QString()), RCell::t(tr2(ctx, u"Opening Balance"_s, u"শুরুর ব্যালান্স"_s)),
                           RCell::t(QString()), RCell::t(QString()), RCell::t(balanceText(ctx, statement.opening)) },
        .kind = RKind::opening };
    for (const StatementRow &line : statement.rows) {
        const Particulars words = particulars(ctx, books, line.voucher);
        doc.rows << RRow { .cells = { { AccWordsX::tallyDate(ctx, line.voucher.day), std::nullopt, line.voucher.day },
                               RCell::t(words.first), money(ctx, line.debit), money(ctx, line.credit),
                               RCell::t(balanceText(ctx, line.balance)) },
            .note = words.second };
    }
    doc.rows << RRow { .cells = { RCell::t(QString()), RCell::t(tr2(ctx, u"Closing Balance"_s, u"শেষ ব্যালান্স"_s)),
                           money(ctx, statement.debit), money(ctx, statement.credit),
                           RCell::t(balanceText(ctx, statement.closing)) },
        .kind = RKind::total };
    doc.bn = L10nX::isBn(ctx);
    doc.tree = 1;
    doc.rollCols = { 4 };
    return doc;
}
