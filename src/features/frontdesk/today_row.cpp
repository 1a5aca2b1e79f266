#include "today_row.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/text_look.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowHeight = 58;
const TextLook nameLook { .size = 15, .weight = QFont::DemiBold };
const TextLook lineLook { .size = 12.5 };

} // namespace

TodayRow::TodayRow(const Booking &booking, bool leaving, const QDateTime &, bool divider, std::function<void()> onTap,
    QWidget *parent)
    : QWidget(parent)
    , booking(booking)
    , leaving(leaving)
    , divider(divider)
    , onTap(std::move(onTap))
{
    setObjectName(u"today-row-"_s + booking.id);
    setFixedHeight(rowHeight);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(booking.name);
}

bool TodayRow::event(QEvent *event)
{
    if (contextArrived(this, event))
        update();
    return QWidget::event(event);
}

void TodayRow::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    QPainter painter(this);
    if (divider)
        painter.fillRect(QRectF(0, 0, width(), 1), ctx.colors.line);
    const QDateTime at = leaving ? booking.checkOut : booking.checkIn;
    const QString line = L10nX::rooms(ctx, int(booking.roomCount())) + u" · "_s
        + L10nX::clock(ctx, at.time().toString(u"H:mm"_s));
    drawTextLine(painter, QRectF(0, 10, width(), nameLook.lineBox()), nameLook, booking.name, ctx.colors.ink);
    drawTextLine(painter, QRectF(0, 12 + nameLook.lineBox(), width(), lineLook.lineBox()), lineLook, line,
        ctx.colors.muted);
}

void TodayRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()) && onTap)
        onTap();
}
