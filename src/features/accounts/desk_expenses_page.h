#pragma once
// The expenses page of desk staff, who may add expenses but not see the books: today's desk
// expenses, the cash in hand and "Add expense"; nothing of the month's totals.

#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"
#include "features/accounts/accounts_screens.h"

#include <QWidget>

class PageHeader;
class Router;
class ShellPage;

// One desk expense: the wallet box, the head (struck through when cancelled), its line of date,
// time, maker, mode, payee and "Cancelled", the photo chip, and the amount.
class ExpenseRow final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal iconBox = 36;
    static constexpr qreal titleSize = 14.5;
    static constexpr qreal lineSize = 12.5;

    ExpenseRow(ProviderContainer &container, Voucher voucher, QString title, bool showDate, std::function<void()> onOpen,
        QWidget *parent = nullptr);

    // The muted line under the head.
    QString detailLine() const;
    bool cancelled() const;
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Voucher voucher;
    QString title;
    bool showDate;
    QWidget *chip;
};

// The name of an expense's head: the ledger of its first line with a debit above zero, among
// the desk's heads and money ledgers; "—" without one.
QString expenseHead(const Ctx &ctx, const AccDesk &desk, const Voucher &voucher);

class DeskExpensesPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1320;

    DeskExpensesPage(ProviderContainer &container, Router &router, QWidget *parent = nullptr);

    // "loading", "failed", "not started" or "today".
    QString state() const { return shownState; }
    ShellPage *frame() const { return page; }

protected:
    bool event(QEvent *event) override;

private:
    void refreshHeader();
    void build();

    ProviderContainer &container;
    Router &router;
    AsyncValue<AccDesk> desk = AsyncValue<AccDesk>::loading();
    PageHeader *header;
    QWidget *body;
    ShellPage *page;
    bool placed = false;
    QString shownState;
};
