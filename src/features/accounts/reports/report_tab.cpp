/*
 * Runs the cycle its report tabs share: a period picked in the bar is stored, shown in the bar and
 * passed to the derived tab's watchAnswer, whose answer later comes back through fill. The derived
 * constructor must call begin() to start the first watch.
 */
#include "report_tab.h"

#include "features/accounts/acc_widgets/period_bar.h"
#include "report_wait.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AccReportTab::AccReportTab(
    ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, Setup setup, QWidget *parent)
    : AccAnswerTab(container, router, std::move(books), perms,
        { .tab = setup.tab, .hintEn = setup.hintEn, .hintBn = setup.hintBn, .gap = blockGap, .bodyKey = u"acc-report-body"_s },
        parent)
    , asOn(setup.asOn)
    , shown(setup.start)
{
}

void AccReportTab::begin() { watchAnswer(shown); }

QWidget *AccReportTab::makeHead()
{
    bar = new PeriodBar(
        books, shown, [this](const Period &period) { choose(period); }, asOn);
    return bar;
}

// A failure wins over a value, so after a failed read older figures are neither shown nor offered
// for printing.
bool AccReportTab::showsAnswer() const { return !failure() && answered(); }

void AccReportTab::fill(QVBoxLayout *content, const Ctx &ctx, bool phone)
{
    if (showsAnswer())
        fillAnswer(content, ctx, phone);
    else
        content->addWidget(reportWait(container, family(), failure()));
}

std::optional<ReportSource> AccReportTab::report() const
{
    return showsAnswer() ? std::optional(shownReport()) : std::nullopt;
}

void AccReportTab::choose(const Period &period)
{
    shown = period;
    bar->setPeriod(period);
    watchAnswer(period);
}
