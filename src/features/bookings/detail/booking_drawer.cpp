#include "booking_drawer.h"

#include "booking_detail_view.h"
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
#include "features/bookings/booking_state.h"
#include "features/setup/setup_data/setup_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Paint::BoxShadow drawerShadow(const TolloraColors &c)
{
    return { .color = QColor(0, 0, 0, c.isDark ? 128 : 46), .blur = 60, .spread = -30, .offset = { -20, 0 } };
}

} // namespace

BookingHolder::BookingHolder(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , id(bookingId)
    , column(columnOf(this))
{
    setObjectName(u"booking-holder"_s);
    container.watch(bookingProvider(id), this, [this](const AsyncValue<Booking> &booking) {
        value = booking;
        render();
    });
}

bool BookingHolder::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event) && !placed) {
        placed = true;
        render();
    }
    return handled;
}

void BookingHolder::retry()
{
    container.invalidate(bookingProvider(id));
    // A setup that could not be read is read again with it.
    if (container.read(setupProvider).hasError())
        container.invalidate(setupProvider);
}

void BookingHolder::render()
{
    if (!placed)
        return;
    if (value.hasValue()) {
        if (!shownDetail) {
            state.clear();
            clearLayout(column);
            shownDetail = new BookingDetail(container, router, value.value());
            column->addWidget(shownDetail);
            // Room to spare goes under the detail, never between its blocks.
            column->addStretch(1);
        } else {
            shownDetail->setBooking(value.value());
        }
        Q_EMIT bookingChanged(value.value());
        return;
    }
    const QString next = value.hasError() ? u"error:"_s + value.errorText() : u"loading"_s;
    if (next == state)
        return;
    state = next;
    const bool hadBooking = shownDetail != nullptr;
    shownDetail = nullptr;
    clearLayout(column);
    if (value.hasError()) {
        auto *box = new ErrorBox(errorText(Ctx::of(this), value.errorText()), [this] { retry(); });
        box->setObjectName(u"booking-error"_s);
        column->addWidget(box);
    } else {
        column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
    }
    if (hadBooking)
        Q_EMIT bookingChanged(std::nullopt);
}

BookingDrawer::BookingDrawer(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent)
    : QWidget(parent)
    , id(bookingId)
    , held(new BookingHolder(container, router, bookingId))
{
    setObjectName(u"BookingDrawer"_s);
    setFixedWidth(width);
    QVBoxLayout *column = columnOf(this, 0, { 1, 12, 0, 0 });
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 12, 0);
    top->addStretch(1);
    close = new TopIconButton(u"close"_s, {}, [&container] { container.notifier(selectedBookingProvider).set(std::nullopt); });
    close->setObjectName(u"drawer-close"_s);
    top->addWidget(close);
    column->addLayout(top);
    auto *body = new QWidget;
    columnOf(body, 0, detailMargins)->addWidget(held);
    column->addWidget(scrollPage(body), 1);
    new PaintBeyond(this, { 80, 0, 0, 0 }, [this](QPainter &painter, const QRectF &box) {
        Paint::paintBoxShadow(painter, box, 0, drawerShadow(Ctx::of(this).colors));
    });
}

bool BookingDrawer::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Built before it joins the window: its words come with the window's language.
    if (contextArrived(this, event))
        close->setToolTip(tr2(Ctx::of(this), u"Close"_s, u"বন্ধ করুন"_s));
    return handled;
}

void BookingDrawer::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), c.surface);
    painter.fillRect(QRect(0, 0, 1, height()), c.line);
}
