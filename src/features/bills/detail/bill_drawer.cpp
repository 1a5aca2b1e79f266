#include "bill_drawer.h"

#include "bill_detail.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/paint/box_shadow.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/pane_layout.h"
#include "features/bills/bill_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Paint::BoxShadow billDrawerShadow(const TolloraColors &c)
{
    return { .color = QColor(0, 0, 0, c.isDark ? 128 : 46), .blur = 60, .spread = -30, .offset = { -20, 0 } };
}

} // namespace

BillHolder::BillHolder(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , id(billId)
    , column(columnOf(this))
{
    setObjectName(u"bill-holder"_s);
    container.watch(billProvider(id), this, [this](const AsyncValue<Bill> &bill) {
        value = bill;
        render();
    });
}

bool BillHolder::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event) && !placed) {
        placed = true;
        render();
    }
    return handled;
}

void BillHolder::render()
{
    if (!placed)
        return;
    if (value.hasValue()) {
        if (!shownDetail) {
            state.clear();
            clearLayout(column);
            shownDetail = new BillDetail(container, router, value.value());
            column->addWidget(shownDetail);
            column->addStretch(1);
        } else {
            shownDetail->setBill(value.value());
        }
        Q_EMIT billChanged(value.value());
        return;
    }
    const QString next = value.hasError() ? u"error:"_s + value.errorText() : u"loading"_s;
    if (next == state)
        return;
    state = next;
    const bool hadBill = shownDetail != nullptr;
    shownDetail = nullptr;
    clearLayout(column);
    if (value.hasError()) {
        auto *box = new ErrorBox(errorText(Ctx::of(this), value.errorText()), [this] { container.invalidate(billProvider(id)); });
        box->setObjectName(u"bill-error"_s);
        column->addWidget(box);
    } else {
        column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
    }
    if (hadBill)
        Q_EMIT billChanged(std::nullopt);
}

BillDrawer::BillDrawer(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent)
    : QWidget(parent)
    , id(billId)
    , held(new BillHolder(container, router, billId))
{
    setObjectName(u"BillDrawer"_s);
    setFixedWidth(width);
    QVBoxLayout *column = columnOf(this, 0, { 1, 12, 0, 0 });
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 12, 0);
    top->addStretch(1);
    close = new TopIconButton(u"close"_s, {}, [&container] { container.notifier(selectedBillProvider).set(std::nullopt); });
    close->setObjectName(u"bill-drawer-close"_s);
    top->addWidget(close);
    column->addLayout(top);
    auto *body = new QWidget;
    columnOf(body, 0, detailMargins)->addWidget(held);
    column->addWidget(scrollPage(body), 1);
    new PaintBeyond(this, { 80, 0, 0, 0 }, [this](QPainter &painter, const QRectF &box) {
        Paint::paintBoxShadow(painter, box, 0, billDrawerShadow(Ctx::of(this).colors));
    });
}

bool BillDrawer::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event))
        close->setToolTip(tr2(Ctx::of(this), u"Close"_s, u"বন্ধ করুন"_s));
    return handled;
}

void BillDrawer::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), c.surface);
    painter.fillRect(QRect(0, 0, 1, height()), c.line);
}
