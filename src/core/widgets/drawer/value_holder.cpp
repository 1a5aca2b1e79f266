/*
 * Swaps one column's content between a detail, an error box and a loader. The first event that
 * brings the context calls the subclass's render(), with `placed` already true; placeDetail and
 * placeWaiting then clear the column before filling it. `state` remembers which waiting content is
 * up.
 */
#include "value_holder.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/pane_layout.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ValueHolder::ValueHolder(QWidget *parent)
    : QWidget(parent)
    , column(columnOf(this))
{
}

bool ValueHolder::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event) && !placed) {
        placed = true;
        render();
    }
    return handled;
}

void ValueHolder::placeDetail(QWidget *detail)
{
    // An empty state matches neither "loading" nor "error:…", so the next placeWaiting rebuilds
    // the column.
    state.clear();
    clearLayout(column);
    column->addWidget(detail);
    // Room to spare goes under the detail, never between its blocks.
    column->addStretch(1);
    showingDetail = true;
}

bool ValueHolder::placeWaiting(bool failed, const QString &error, const QString &errorName, std::function<void()> retry)
{
    const QString next = failed ? u"error:"_s + error : u"loading"_s;
    // On a repeat of the same state the standing box keeps its first retry, and the one passed now
    // is dropped.
    if (next == state)
        return false;
    state = next;
    const bool hadDetail = showingDetail;
    showingDetail = false;
    clearLayout(column);
    if (failed) {
        auto *box = new ErrorBox(errorText(Ctx::of(this), error), std::move(retry));
        box->setObjectName(errorName);
        column->addWidget(box);
    } else {
        column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
    }
    return hadDetail;
}
