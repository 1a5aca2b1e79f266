/*
 * Shows wrapped text in a colour looked up by role at paint time. Plain text under a font scale
 * other than 1 is measured and painted here; everything else is left to QLabel, with the colour
 * passed through a style sheet.
 */
#include "kit_text.h"

#include "core/theme/ctx.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

KitLabel::KitLabel(const QString &text, qreal size, int weight, QColor TolloraColors::*role, QWidget *parent)
    : QLabel(text, parent)
    , look { .size = size, .weight = weight }
    , role(role)
{
    setFont(look.wholeFont());
    setWordWrap(true);
}

void KitLabel::setRole(QColor TolloraColors::*value)
{
    role = value;
    update();
}

// Rich text stays with QLabel, which lays out the markup; in AutoText mode the text itself
// decides.
bool KitLabel::drawsItsOwnWords() const
{
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    return look.font().scale() != 1 && !rich;
}

int KitLabel::textFlags() const { return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine); }

int KitLabel::heightForWidth(int width) const
{
    if (!drawsItsOwnWords() || !wordWrap())
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    // At least 1 wide, so margins larger than the width leave a valid box, and tall enough not to
    // limit the wrapped lines.
    const QRectF room(0, 0, std::max(1, width - margins.left() - margins.right()), QWIDGETSIZE_MAX);
    // The same flags and font as in paintEvent, so the height reserved fits the lines drawn.
    const qreal words = look.font().boundingRect(room, textFlags(), text()).height();
    return int(std::ceil(words)) + margins.top() + margins.bottom();
}

void KitLabel::paintEvent(QPaintEvent *event)
{
    const QColor wanted = Ctx::of(this).colors.*role;
    if (drawsItsOwnWords()) {
        QPainter painter(this);
        painter.setPen(wanted);
        Paint::drawTextInBox(painter, contentsRect(), textFlags(), text(), look.font());
        return;
    }
    // The root style sheet colours every label, outranking the palette: the label's own sheet
    // outranks the root's. Set again only when the colour changed (a theme change, a new role).
    if (wanted != sheetColor) {
        // Stored before the sheet is set, so the repaint that follows finds the colour unchanged
        // and does not set it again.
        sheetColor = wanted;
        setStyleSheet(u"QLabel { color: rgba(%1, %2, %3, %4); }"_s.arg(wanted.red())
                          .arg(wanted.green())
                          .arg(wanted.blue())
                          .arg(wanted.alpha()));
    }
    QLabel::paintEvent(event);
}
