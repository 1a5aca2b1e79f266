#pragma once
// The expenses section: one month of the hotel's expenses, those paid at the desk and by the
// owner: the month's total and its heads with a bar each, today's expenses with the cash in hand,
// and on wider screens every expense of the month; a chip lists only those whose paper bill has
// no photo yet. Rows open the entry, heads their ledger, "Add expense" the expense dialog.

#include "answer_tab.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"

#include <QDate>

class ExpensesTab final : public AccAnswerTab {
    Q_OBJECT
public:
    ExpensesTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    const QDate &month() const { return shown; }
    bool photoFilter() const { return onlyWithoutPhoto; }

protected:
    void fill(QVBoxLayout *body, const Ctx &ctx, bool phone) override;
    std::optional<ReportSource> report() const override;

private:
    void watchMonth();
    QWidget *monthCard(const Ctx &ctx);
    QWidget *todayCard(const Ctx &ctx, bool phone);
    QWidget *tableCard(const Ctx &ctx);
    // None while no expense lacks a photo and the filter is off.
    QWidget *photoFilterChip(const Ctx &ctx);
    void open(const QString &voucherId);

    QDate shown;
    bool onlyWithoutPhoto = false;
    AsyncValue<AccExpenses> answer = AsyncValue<AccExpenses>::loading();
    Subscription answerWatch;
};

// One head of the month: its tile, name and count, its bar and amount; a tap opens its ledger.
class ExpenseHeadLine final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal tile = 34;
    static constexpr qreal barHeight = 8;
    static constexpr qreal amountBox = 96;
    static constexpr int height = 50;

    struct Words {
        QString icon;
        QString name;
        QString sub;
        QString amount;
        double share = 0;
    };

    ExpenseHeadLine(Words words, std::function<void()> onTap, QWidget *parent = nullptr);

    const Words &words() const { return shown; }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    Words shown;
};
