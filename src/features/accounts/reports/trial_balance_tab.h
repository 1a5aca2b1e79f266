#pragma once
// The trial balance section: as on a day, every ledger's balance in its group, in a debit and a
// credit column, with whether both agree; groups open and close by a tap, all at once by the
// button beside the summary.

#include "core/state/async_value.h"
#include "report_tab.h"
#include "trial_rows.h"

#include <QPointer>
#include <QSet>

#include <memory>

class TableCard;

class TrialBalanceTab final : public AccReportTab {
    Q_OBJECT
public:
    TrialBalanceTab(
        ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    const QSet<QString> &openGroups() const { return open; }

protected:
    void watchAnswer(const Period &period) override;
    const FamilyBase &family() const override;
    std::optional<QString> failure() const override;
    bool answered() const override { return answer.hasValue(); }
    void fillAnswer(QVBoxLayout *content, const Ctx &ctx, bool phone) override;
    ReportSource shownReport() const override;

private:
    void toggle(const QString &code);
    void toggleAll();
    // The summary line and the rows again, in place.
    void follow();
    QWidget *summaryLine(const Ctx &ctx);

    QSet<QString> open = trialOpenAtStart();
    AsyncValue<TrialBalance> answer = AsyncValue<TrialBalance>::loading();
    // The books with the answer's guests, and their tree, made again only for other guests.
    std::shared_ptr<const GroupWalk> tree;
    QPointer<QWidget> summaryBox;
    QPointer<TableCard> table;
};
