/*
 * Shows the balance sheet as on the last day of the chosen period. watchAnswer follows the
 * provider for that day and keeps its latest value in answer, which the other overrides read:
 * failure for the error, fillAnswer for the screen and shownReport for the print. The lines of the
 * cards lead on to the ledger, the opening balances, profit and loss or the dues.
 */
#include "balance_sheet_tab.h"

#include "balance_sheet_cards.h"
#include "core/format/number_format.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/report_print/account_reports.h"
#include "profit_loss_tab.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BalanceSheetTab::BalanceSheetTab(
    ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : AccReportTab(container, router, books, perms,
        { .tab = AccTab::bs,
            .hintEn = u"What the hotel has, and where that money came from. Both sides are always equal."_s,
            .hintBn = u"হোটেলের যা আছে, আর সেই টাকা কোথা থেকে এল। দুই দিক সবসময় সমান।"_s,
            .asOn = true,
            .start = PeriodBar::of(books, PerKind::today) },
        parent)
{
    setObjectName(u"BalanceSheetTab"_s);
    // Called here and not from the base constructor, where virtual calls would not yet reach this
    // class's overrides.
    begin();
}

// The sheet stands as on one day, so only the period's end goes into the provider's key. The old
// watch is closed first, so an answer for the former day can't replace the new one.
void BalanceSheetTab::watchAnswer(const Period &period)
{
    answerWatch.close();
    answerWatch = container.watch(
        balanceSheetProvider(period.to.toString(u"yyyy-MM-dd"_s)), this, [this](const AsyncValue<BalanceSheet> &value) {
            answer = value;
            // Read again: the figures shown stay until the answer.
            if (!answer.isRefreshing())
                showAnswer();
        });
}

const FamilyBase &BalanceSheetTab::family() const { return balanceSheetProvider; }

// Needs an answer that has a value, which answered tells.
ReportSource BalanceSheetTab::shownReport() const { return AccReportSource::balanceSheet(books, answer.value()); }

std::optional<QString> BalanceSheetTab::failure() const
{
    return answer.hasError() ? std::optional(answer.errorText()) : std::nullopt;
}

void BalanceSheetTab::fillAnswer(QVBoxLayout *content, const Ctx &ctx, bool phone)
{
    const BalanceSheet &sheet = answer.value();
    // Compared in paise, since two doubles for the same sum can differ in their last digits.
    content->addWidget(
        new EqualBox(paiseOf(sheet.assets) == paiseOf(sheet.liabilities), balanceSheetSummary(ctx, sheet)));
    const QList<PlCard> cards = balanceSheetCards(ctx, books, sheet, phone,
        { .ledger = [this](const QString &id) { goLedger(go, id); },
            .opening = [this] { goAcc(go, AccTab::open); },
            .profitLoss = [this] { goAcc(go, AccTab::pl); },
            .dues = [this] { go(u"/app/bills?tab=dues"_s); } });
    // The cards come as liabilities, then assets.
    content->addWidget(cardPair(cards[0].build(ctx), cards[1].build(ctx), phone));
}
