/*
 * Fills the whole widget with a fixed dark colour and centres the product name on it in bold; no
 * theme, setting or container is needed to draw.
 */
#include "placeholder_page.h"

#include "core/theme/app_fonts.h"

#include <QPainter>

PlaceholderPage::PlaceholderPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("placeholder"));
    setAccessibleName(QStringLiteral("Tollora"));
}

void PlaceholderPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xFF0B1220));
    painter.setPen(QColor(0xFFF5F7FB));
    painter.setFont(AppFonts::text(40, QFont::Bold));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Tollora"));
}
