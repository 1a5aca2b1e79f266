#pragma once
// The profit and loss section: for a period, what the hotel earned and spent and the profit or
// loss left, in Tally's two sides or from top to bottom (always so on phones).

#include "core/state/async_value.h"
#include "features/accounts/books/reports.h"
#include "report_tab.h"

#include <QPointer>

class ProfitLossTab final : public AccReportTab {
    Q_OBJECT
public:
    static constexpr int switchWidth = 330;
    static constexpr int switchHeight = 44;

    ProfitLossTab(
        ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    bool twoSided() const { return tally; }

protected:
    void watchAnswer(const Period &period) override;
    const FamilyBase &family() const override;
    std::optional<QString> failure() const override;
    bool answered() const override { return answer.hasValue(); }
    void fillAnswer(QVBoxLayout *content, const Ctx &ctx, bool phone) override;
    ReportSource shownReport() const override;

private:
    void showCards();

    bool tally = true;
    QPointer<QWidget> cards;
    AsyncValue<ProfitLoss> answer = AsyncValue<ProfitLoss>::loading();
};

// Two cards side by side, equal widths, 16 apart, aligned at the top; or stacked, 14 apart.
QWidget *cardPair(QWidget *left, QWidget *right, bool stacked);
