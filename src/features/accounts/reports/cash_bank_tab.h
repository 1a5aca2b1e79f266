#pragma once
// The cash and bank section: the hotel's cash book and bank book. Chips choose a money ledger,
// the period bar a period; each day shows the money at its start, what came in, what went out
// and what was left, with every entry of the day, newest day first.

#include "answer_tab.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "cash_days.h"
#include "features/accounts/period.h"

#include <QPointer>

#include "cash_day_list.h"

class CashBankTab final : public AccAnswerTab {
    Q_OBJECT
public:
    CashBankTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    QString ledgerInUse() const { return moneyLedgerInUse(books, chosenLedger); }
    const Period &period() const { return shownPeriod; }
    CashDayList *dayList() const { return list; }

protected:
    void fill(QVBoxLayout *body, const Ctx &ctx, bool phone) override;
    std::optional<ReportSource> report() const override;

private:
    void watchStatement();
    QWidget *ledgerChips(const Ctx &ctx);

    QString chosenLedger;
    Period shownPeriod;
    AsyncValue<AccStatement> answer = AsyncValue<AccStatement>::loading();
    Subscription answerWatch;
    QPointer<CashDayList> list;
};
