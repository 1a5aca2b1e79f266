/*
 * Shows the profit and loss of the chosen period as a summary line with cards under it. The watch
 * stores each value in the shared answer, and once it is not a refresh has the base lay the body
 * out, which comes back here through fillAnswer. That builds the summary and an empty holder, and
 * showCards fills the holder. The layout switch calls showCards alone, so changing the layout
 * neither reads the answer again nor rebuilds the summary.
 */
#include "profit_loss_tab.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/report_print/account_reports.h"
#include "profit_loss_cards.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int sideGap = 16;
constexpr int stackGap = 14;

} // namespace

QWidget *cardPair(QWidget *left, QWidget *right, bool stacked)
{
    auto *pair = new QWidget;
    if (stacked) {
        QVBoxLayout *column = columnOf(pair, stackGap);
        column->addWidget(left);
        column->addWidget(right);
        return pair;
    }
    QHBoxLayout *row = rowOf(pair, sideGap);
    // Equal stretch shares the width, and the top alignment lets the shorter card keep its own
    // height instead of being stretched to match the other.
    row->addWidget(left, 1, Qt::AlignTop);
    row->addWidget(right, 1, Qt::AlignTop);
    return pair;
}

ProfitLossTab::ProfitLossTab(
    ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : AccReportTab(container, router, books, perms,
        { .tab = AccTab::pl,
            .hintEn = u"What the hotel earned and spent in these days, and what is left as profit."_s,
            .hintBn = u"এই দিনগুলোয় হোটেল কত আয় করল, কত খরচ, আর কত লাভ রইল।"_s,
            .start = PeriodBar::of(books, PerKind::month) },
        parent)
{
    setObjectName(u"ProfitLossTab"_s);
    // Has to run here and not in the base constructor: it calls the virtual watchAnswer, which
    // needs this class's override and its answer member.
    begin();
}

void ProfitLossTab::watchAnswer(const Period &period)
{
    // The earlier period's watch ends first, so a late answer for it cannot replace the one now
    // asked for.
    answerWatch.close();
    // The dates go in as day strings, so the answer is asked for by its first and last day only.
    answerWatch = container.watch(
        profitLossProvider({ period.from.toString(u"yyyy-MM-dd"_s), period.to.toString(u"yyyy-MM-dd"_s) }), this,
        [this](const AsyncValue<ProfitLoss> &value) {
            answer = value;
            // Read again: the figures shown stay until the answer.
            if (!answer.isRefreshing())
                showAnswer();
        });
}

const FamilyBase &ProfitLossTab::family() const { return profitLossProvider; }

// Needs an answer with a value; the base's report() checks that before calling.
ReportSource ProfitLossTab::shownReport() const { return AccReportSource::profitLoss(books, answer.value()); }

std::optional<QString> ProfitLossTab::failure() const
{
    return answer.hasError() ? std::optional(answer.errorText()) : std::nullopt;
}

void ProfitLossTab::fillAnswer(QVBoxLayout *content, const Ctx &ctx, bool phone)
{
    const ProfitLoss &pl = answer.value();
    auto *result = new QWidget;
    QHBoxLayout *line = rowOf(result, 12);
    if (!phone) {
        // The switch keeps no choice: it is told the one made.
        auto held = std::make_shared<QPointer<Segmented>>();
        // Index 0 is the two-sided layout. The callback is created before the switch it must
        // update, so it holds a shared pointer that is filled in just below; the QPointer inside
        // turns null if the switch is destroyed.
        auto *layout = new Segmented(
            { tr2(ctx, u"Tally's two sides"_s, u"Tally-র দুই দিক"_s), tr2(ctx, u"Top to bottom"_s, u"উপর থেকে নিচে"_s) },
            tally ? 0 : 1,
            [this, held](int chosen) {
                tally = chosen == 0;
                if (*held)
                    (*held)->setSelected(chosen);
                showCards();
            },
            switchHeight);
        *held = layout;
        layout->setObjectName(u"pl-layout"_s);
        layout->setFixedWidth(switchWidth);
        line->addWidget(layout, 0, Qt::AlignVCenter);
    }
    // A result of 0 counts as profit, as it does in the summary's words.
    line->addWidget(new EqualBox(paiseOf(pl.netProfit) >= 0, profitLossSummary(ctx, pl)), 1);
    content->addWidget(result);
    // The cards get a holder of their own so that showCards can clear them while the switch, whose
    // callback is running, stays in place.
    cards = new QWidget;
    columnOf(cards);
    content->addWidget(cards);
    showCards();
}

void ProfitLossTab::showCards()
{
    // The holder is null before the first layout and after it is destroyed.
    if (!cards || !answer.hasValue())
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    clearLayout(cards->layout());
    // Only ledgers can be opened from these cards, so the other taps stay empty.
    const PlTaps taps { .ledger = [this](const QString &id) { goLedger(go, id); } };
    // A phone gets the single card even while tally is true, since it has no switch to change it.
    if (!builtPhone() && tally) {
        const QList<PlCard> sides = profitLossSides(ctx, books, answer.value(), taps);
        cards->layout()->addWidget(cardPair(sides[0].build(ctx), sides[1].build(ctx), false));
    } else {
        cards->layout()->addWidget(profitLossPlain(ctx, books, answer.value(), taps).build(ctx));
    }
}
