#include "sheet_parts.h"

#include "core/theme/ctx.h"
#include "core/widgets/wrap_row.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal tintRadius = 12;

} // namespace

QWidget *sheetColumn(const QList<QWidget *> &views, int spacing, QMargins margins)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    for (QWidget *view : views)
        layout->addWidget(view);
    layout->addStretch();
    return box;
}

QWidget *sheetWrap(const QList<QWidget *> &views, int gap)
{
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, gap, box);
    for (QWidget *view : views)
        row->addWidget(view);
    return box;
}

SheetTint::SheetTint(QColor TolloraColors::*tint, QWidget *parent)
    : QWidget(parent)
    , tint(tint)
{ }

void SheetTint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ctx::of(this).colors.*tint);
    painter.drawRoundedRect(QRectF(rect()), tintRadius, tintRadius);
}
