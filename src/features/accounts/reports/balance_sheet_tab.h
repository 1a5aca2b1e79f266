#pragma once
// The balance sheet section: as on a day, what the hotel has and where that money came from,
// and whether both sides are equal.

#include "core/state/async_value.h"
#include "features/accounts/books/reports.h"
#include "report_tab.h"

class BalanceSheetTab final : public AccReportTab {
    Q_OBJECT
public:
    BalanceSheetTab(
        ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

protected:
    void watchAnswer(const Period &period) override;
    const FamilyBase &family() const override;
    std::optional<QString> failure() const override;
    bool answered() const override { return answer.hasValue(); }
    void fillAnswer(QVBoxLayout *content, const Ctx &ctx, bool phone) override;
    ReportSource shownReport() const override;

private:
    AsyncValue<BalanceSheet> answer = AsyncValue<BalanceSheet>::loading();
};
