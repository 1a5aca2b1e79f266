/*
 * Turns the sample JSON of the books into print sources for four forms. Each function reads a
 * small answer, stretches or alters it in memory, and hands it to AccReportSource. Totals that
 * depend on length are set again by hand.
 */
#include "sample_acc_forms.h"

#include "accounts_json.h"

#include "features/accounts/report_print/account_reports.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

AccBooks sampleFormBooks() { return AccBooks::fromJson(accBooksJson()); }

} // namespace

ReportSource sampleStatementForm(int lines)
{
    AccStatement statement = AccStatement::fromJson(accStatementJson());
    // Copied before the list is cleared, since the two sample rows are the pattern for the new
    // lines. The sample must hold at least two.
    const QList<StatementRow> pair = statement.rows;
    statement.rows.clear();
    statement.rows.reserve(lines);
    double balance = 0;
    for (int at = 0; at < lines; ++at) {
        StatementRow line = pair[at % 2];
        line.voucher.id = u"v"_s + QString::number(at);
        // Spreads the lines in date order over the first 13 days: of 10 lines, the last falls 9 *
        // 13 / 10 = 11 days after the start.
        line.voucher.day = statement.from.addDays(at * 13 / qMax(lines, 1));
        line.from = at % 3 == 1 ? std::optional(u"g3"_s) : std::nullopt;
        balance += line.debit - line.credit;
        line.balance = balance;
        statement.rows.append(line);
    }
    // Even lines are counted as debits and odd ones as credits, so 5 lines give 16,800 and 6,000.
    // The two amounts must match the sample rows.
    statement.debit = 5600.0 * ((lines + 1) / 2);
    statement.credit = 3000.0 * (lines / 2);
    statement.closing = balance;
    return AccReportSource::statement(sampleFormBooks(), *statement.ledger, statement);
}

ReportSource sampleDayBookForm(int vouchers)
{
    QList<Voucher> kinds;
    for (const QJsonObject &kind : { saleVoucherJson(), receiptVoucherJson(), expenseVoucherJson(), saleReversalJson(),
             journalVoucherJson() })
        kinds.append(Voucher::fromJson(kind));
    QList<Voucher> list;
    list.reserve(vouchers);
    for (int at = 0; at < vouchers; ++at) {
        Voucher voucher = kinds[at % kinds.size()];
        voucher.id = u"v"_s + QString::number(at);
        if (at == 1)
            voucher.status = u"cancelled"_s;
        list.append(voucher);
    }
    return AccReportSource::dayBook(sampleFormBooks(), QDate(2025, 6, 1), QDate(2025, 6, 14), list);
}

ReportSource sampleTrialForm()
{
    TrialBalance trial = TrialBalance::fromJson(trialBalanceJson());
    trial.openingDifference = 2500;
    trial.credit = 20100;
    return AccReportSource::trialBalance(sampleFormBooks().withLedgers(trial.guests), trial);
}

ReportSource sampleGstForm(int bills)
{
    GstMonth month = GstMonth::fromJson(gstMonthJson());
    // Taken as a copy before the clear; the sample needs at least one B2B bill.
    const GstBillRow bill = month.b2b.first();
    month.b2b.clear();
    month.b2b.reserve(bills);
    for (int at = 0; at < bills; ++at) {
        GstBillRow one = bill;
        // Numbers start at 0010, padded to four digits.
        one.number = u"SG/25-26/%1"_s.arg(at + 10, 4, 10, QChar(u'0'));
        one.day = month.month.addDays(at % 31);
        month.b2b.append(one);
    }
    return AccReportSource::gst(month);
}
