/*
 * Shows the trial balance as on a day, with a summary line above a table of groups and ledgers. An
 * answer first renews the group tree when its guests have changed the books; then it either
 * updates the existing table through follow or has the base lay out the whole body. Taps on groups
 * change the open set and also end in follow, so the summary, its button and the rows are drawn
 * from the same state. The tree must exist before follow runs, because it is dereferenced there
 * unchecked.
 */
#include "trial_balance_tab.h"

#include "core/format/l10n_x.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/report_print/account_reports.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TrialBalanceTab::TrialBalanceTab(
    ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : AccReportTab(container, router, books, perms,
        { .tab = AccTab::tb,
            .hintEn = u"Every ledger's balance. Both columns must be equal: then nothing is missing from the books."_s,
            .hintBn = u"প্রতিটি খাতার ব্যালেন্স। দুই কলাম সমান হতেই হবে: তবেই খাতায় কিছু বাদ যায়নি।"_s,
            .asOn = true,
            .start = PeriodBar::of(books, PerKind::today) },
        parent)
{
    setObjectName(u"TrialBalanceTab"_s);
    begin();
}

void TrialBalanceTab::watchAnswer(const Period &period)
{
    // Closed first so that the previous day's answer cannot arrive after the new watch is made.
    // Only the period's last day is asked for; its start plays no part.
    answerWatch.close();
    answerWatch = container.watch(
        trialBalanceProvider(period.to.toString(u"yyyy-MM-dd"_s)), this, [this](const AsyncValue<TrialBalance> &value) {
            answer = value;
            // Read again: the figures shown stay until the answer.
            if (answer.isRefreshing())
                return;
            if (answer.hasValue()) {
                // The answer brings its own guest ledgers, which the tab's books lack. They are
                // added to a copy, so guests of an earlier answer do not pile up.
                const AccBooks withGuests = books.withLedgers(answer.value().guests);
                if (!tree || !tree->books().sameAs(withGuests))
                    tree = std::make_shared<const GroupWalk>(withGuests);
            }
            // A new answer for the day shown takes the table in place.
            if (answer.hasValue() && !answer.hasError() && table) {
                // The body is not laid out again on this path, so the printed form is offered anew
                // separately. The open groups stay as they were.
                follow();
                offerReport();
            } else {
                showAnswer();
            }
        });
}

const FamilyBase &TrialBalanceTab::family() const { return trialBalanceProvider; }

// Uses the tree's books rather than the tab's own, so the guest ledgers are known to the printed
// form too.
ReportSource TrialBalanceTab::shownReport() const { return AccReportSource::trialBalance(tree->books(), answer.value()); }

std::optional<QString> TrialBalanceTab::failure() const
{
    return answer.hasError() ? std::optional(answer.errorText()) : std::nullopt;
}

// Creates only the empty box and table; follow fills them, as it does for later changes.
void TrialBalanceTab::fillAnswer(QVBoxLayout *content, const Ctx &, bool)
{
    summaryBox = new QWidget;
    rowOf(summaryBox);
    content->addWidget(summaryBox);
    table = new TableCard({ .key = u"tb-table"_s });
    content->addWidget(table);
    follow();
}

QWidget *TrialBalanceTab::summaryLine(const Ctx &ctx)
{
    const TrialBalance &trial = answer.value();
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, 12);
    row->addWidget(new EqualBox(trial.equal(), trialSummary(ctx, trial)), 1);
    // The same test as in toggleAll, so the button's words and icon agree with what a tap will do.
    const bool closing = allTopsOpen(*tree, open);
    auto *all = new SmallButton(
        closing ? tr2(ctx, u"Close groups"_s, u"গ্রুপ বন্ধ করুন"_s) : tr2(ctx, u"Open all groups"_s, u"সব গ্রুপ খুলুন"_s),
        [this] { toggleAll(); }, closing ? u"unfold_less"_s : u"unfold_more"_s);
    all->setObjectName(u"tb-all"_s);
    row->addWidget(all, 0, Qt::AlignVCenter);
    return line;
}

void TrialBalanceTab::follow()
{
    // Both pointers turn null when their widgets are destroyed, so a call with no table on screen
    // does nothing.
    if (!summaryBox || !table || !answer.hasValue())
        return;
    // Must be made before the old summary is cleared, and lives until the function ends, when the
    // new line and rows are in place.
    const KeptFocus kept(summaryBox);
    const Ctx &ctx = Ctx::forMeasuring(this);
    clearLayout(summaryBox->layout());
    summaryBox->layout()->addWidget(summaryLine(ctx));
    table->setRows(trialRows(ctx, *tree, answer.value(), { .open = open, .phone = builtPhone() },
        { .toggle = [this](const QString &code) { toggle(code); },
            .ledger = [this](const QString &id) { goLedger(go, id); },
            .opening = [this] { goAcc(go, AccTab::open); } }));
}

void TrialBalanceTab::toggle(const QString &code)
{
    // QSet's remove tells whether the code was there: an open group is closed by it, and a closed
    // one is then inserted.
    if (!open.remove(code))
        open.insert(code);
    follow();
}

void TrialBalanceTab::toggleAll()
{
    // Closing empties the set, so sub-groups opened one by one are forgotten as well. Opening
    // takes the codes from the tree's books, guests included.
    open = allTopsOpen(*tree, open) ? QSet<QString>() : allGroupCodes(tree->books());
    follow();
}
