#include "kit_text.h"

#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"

using namespace Qt::StringLiterals;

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
    // The root style sheet colours every label, outranking the palette: the label's own sheet
    // outranks the root's. Set again only when the colour changed (a theme change, a new role).
    const QColor wanted = Ctx::of(this).colors.*role;
    if (wanted != sheetColor) {
        sheetColor = wanted;
        setStyleSheet(u"QLabel { color: rgba(%1, %2, %3, %4); }"_s.arg(wanted.red())
                          .arg(wanted.green())
                          .arg(wanted.blue())
                          .arg(wanted.alpha()));
    }
    QLabel::paintEvent(event);
}
