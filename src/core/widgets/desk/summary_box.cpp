/*
 * Paints a rounded, bordered box behind a column whose margins and spacing are set once in the
 * constructor. Rows are added through column().
 */
#include "summary_box.h"

#include "core/theme/ctx.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr QMargins summaryPadding { 14, 12, 14, 12 };
constexpr int summaryGap = 3;

} // namespace

SummaryBox::SummaryBox(QWidget *parent)
    : QWidget(parent)
    , layout(new QVBoxLayout(this))
{
    layout->setContentsMargins(summaryPadding);
    layout->setSpacing(summaryGap);
}

void SummaryBox::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.fill);
    // Half a pixel in on each side puts the 1 px border on whole pixels, inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
