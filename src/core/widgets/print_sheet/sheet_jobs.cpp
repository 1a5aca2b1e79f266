/*
 * Runs asynchronous actions for a sheet behind a cover widget. run() builds the cover, announces
 * the busy state and starts the runJob() coroutine, which awaits the action and then comes back to
 * the sheet through a guarded pointer. The cover pointer doubles as the busy flag, so end() must
 * delete the cover before it announces that the job is over.
 */
#include "sheet_jobs.h"

#include "core/print/job_failure.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/toast.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const TextLook jobTitleLook { .size = 16, .weight = QFont::Bold };
const TextLook jobDetailLook { .size = 13 };

} // namespace

JobOverlay::JobOverlay(const QString &title, const QString &detail, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("job-overlay"));
    auto *column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(new TextBlock(title, jobTitleLook, &TolloraColors::ink, Qt::AlignHCenter));
    if (!detail.isEmpty())
        column->addWidget(new TextBlock(detail, jobDetailLook, &TolloraColors::muted, Qt::AlignHCenter));
    column->addStretch();
    if (parent) {
        setGeometry(parent->rect());
        // No layout is given the cover here, so this filter is what makes it follow the parent's
        // size.
        parent->installEventFilter(this);
    }
    raise();
    show();
    setFocus();
}

void JobOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor cover = Ctx::of(this).colors.page;
    cover.setAlphaF(pageOpacity);
    painter.fillRect(rect(), cover);
}

bool JobOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the parent still handle its own resize.
    return false;
}

SheetJobs::SheetJobs(QWidget *body)
    : QObject(body)
    , body(body)
{ }

bool SheetJobs::run(const QString &title, const QString &detail, Action action)
{
    if (busy() || !body)
        return false;
    overlay = new JobOverlay(title, detail, body);
    emit busyChanged(true);
    runJob(this, std::move(action));
    return true;
}

// Static, with its parameters by value: the coroutine frame then keeps the action and its captures
// alive across the await, even when the SheetJobs is destroyed.
QCoro::Task<> SheetJobs::runJob(QPointer<SheetJobs> jobs, Action action)
{
    std::exception_ptr failure;
    try {
        co_await action();
    } catch (...) {
        failure = std::current_exception();
    }
    // After the await the object may be gone; no member may be touched before this check.
    if (!jobs)
        co_return;
    if (failure && jobs->body) {
        if (const std::optional<QString> text = jobFailureText(Ctx::of(jobs->body), failure))
            Toast::show(jobs->body, *text, true);
    }
    jobs->end();
}

void SheetJobs::end()
{
    // Deleting at once clears the QPointer, so busy() is already false when receivers of the
    // signal run, and they can start the next job.
    delete overlay.data();
    emit busyChanged(false);
}
