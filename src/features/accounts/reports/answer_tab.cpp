/*
 * Keeps an account tab's page in step with its look and its answer. A change of look reaches
 * event, which has build make the frame, head and body anew; build ends in showAnswer, which
 * refills the body through fill and then renews the report on offer. A new answer needs showAnswer
 * alone, so the frame and head stay.
 */
#include "answer_tab.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/acc_widgets/frame_look.h"

#include <QVBoxLayout>

AccAnswerTab::AccAnswerTab(
    ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, Setup setup, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
    , go([&router](const QString &to) { router.go(Location::parse(to)); })
    , setup(std::move(setup))
{
    // build adds the page to this layout, so it must exist before the first event that builds.
    columnOf(this);
}

bool AccAnswerTab::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (frameLookChanged(this, event, built))
        build();
    return handled;
}

void AccAnswerTab::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    built = frameLookOf(this);
    // Taken before the old page is deleted, while the focused widget still exists, and kept until
    // the new body is filled.
    const KeptFocus kept(this);
    delete page;
    body = new QWidget;
    body->setObjectName(setup.bodyKey);
    columnOf(body, setup.gap);
    QWidget *framed = body;
    if (QWidget *head = makeHead()) {
        framed = new QWidget;
        QVBoxLayout *column = columnOf(framed, setup.gap);
        column->addWidget(head);
        column->addWidget(body);
    }
    page = new AccPage(container, router,
        { .tab = setup.tab,
            .books = books,
            .perms = perms,
            .body = framed,
            .hint = tr2(ctx, setup.hintEn, setup.hintBn) });
    layout()->addWidget(page);
    showAnswer();
}

void AccAnswerTab::showAnswer()
{
    // An answer may come before the first build; there is no body to fill yet, and build shows it
    // later.
    if (!body)
        return;
    const KeptFocus kept(body);
    const Ctx &ctx = Ctx::forMeasuring(this);
    auto *column = static_cast<QVBoxLayout *>(body->layout());
    clearLayout(column);
    fill(column, ctx, ScreenSizeX::isPhone(ctx));
    offerReport();
}

void AccAnswerTab::offerReport()
{
    if (page)
        page->setReport(report());
}
