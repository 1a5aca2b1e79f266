#include "kit_text.h"

#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"

KitLabel::KitLabel(const QString &text, qreal size, int weight, QColor TolloraColors::*role, QWidget *parent)
    : QLabel(text, parent)
    , role(role)
{
    setFont(AppFonts::text(size, weight));
    setWordWrap(true);
}

void KitLabel::setRole(QColor TolloraColors::*value)
{
    role = value;
    update();
}

void KitLabel::paintEvent(QPaintEvent *event)
{
    const QColor wanted = Ctx::of(this).colors.*role;
    if (palette().color(QPalette::WindowText) != wanted) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, wanted);
        setPalette(p);
    }
    QLabel::paintEvent(event);
}
