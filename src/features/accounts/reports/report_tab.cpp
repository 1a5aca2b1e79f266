#include "report_tab.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/acc_widgets/frame_look.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "report_wait.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AccReportTab::AccReportTab(
    ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, Setup setup, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
    , go([&router](const QString &to) { router.go(Location::parse(to)); })
    , setup(std::move(setup))
    , shown(this->setup.start)
{
    columnOf(this);
}

void AccReportTab::begin() { watchAnswer(shown); }

bool AccReportTab::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (frameLookChanged(this, event, built))
        build();
    return handled;
}

void AccReportTab::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    built = frameLookOf(this);
    const KeptFocus kept(this);
    delete page;
    auto *body = new QWidget;
    QVBoxLayout *column = columnOf(body, blockGap);
    bar = new PeriodBar(
        books, shown, [this](const Period &period) { choose(period); }, setup.asOn);
    column->addWidget(bar);
    content = new QWidget;
    content->setObjectName(u"acc-report-body"_s);
    columnOf(content, blockGap);
    column->addWidget(content);
    page = new AccPage(container, router,
        { .tab = setup.tab,
            .books = books,
            .perms = perms,
            .body = body,
            .hint = tr2(ctx, setup.hintEn, setup.hintBn) });
    layout()->addWidget(page);
    showAnswer();
}

void AccReportTab::showAnswer()
{
    if (!content)
        return;
    const KeptFocus kept(content);
    const Ctx &ctx = Ctx::forMeasuring(this);
    auto *column = static_cast<QVBoxLayout *>(content->layout());
    clearLayout(column);
    if (const std::optional<QString> failed = failure(); failed || !answered())
        column->addWidget(reportWait(container, family(), failed));
    else
        fill(column, ctx, ScreenSizeX::isPhone(ctx));
    offerReport();
}

void AccReportTab::offerReport()
{
    if (page)
        page->setReport(failure() || !answered() ? std::nullopt : std::optional(report()));
}

void AccReportTab::choose(const Period &period)
{
    shown = period;
    bar->setPeriod(period);
    watchAnswer(period);
}
