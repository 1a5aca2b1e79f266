/*
 * Shows two lines of heavy text, the first in a plain colour and the second in a gradient. Nothing
 * is worded at construction: event() waits for the context, then readWords() picks the language
 * and builds the second line. Size and painting both read that second line, so readWords() must
 * have run before either.
 */
#include "headline.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/paint/gradient_text.h"
#include "core/widgets/accessible_role.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb amberTop = 0xFFFDC330;
// A share of the type size, unlike phoneSpacing, which is used as it stands: at size 40 the letter
// spacing is -1.
constexpr qreal paneSpacing = -0.025;
constexpr qreal paneLineHeight = 1.04;
constexpr qreal phoneSize = 32;
constexpr qreal phoneSpacing = -0.8;
constexpr qreal phoneLineHeight = 1.08;

} // namespace

HeadlineLook paneHeadline(qreal size)
{
    return { { .size = size, .weight = QFont::ExtraBold, .lineHeight = paneLineHeight, .letterSpacing = paneSpacing * size },
        QColor(Qt::white), 0xFFFD8820 };
}

HeadlineLook phoneHeadline()
{
    return { { .size = phoneSize, .weight = QFont::ExtraBold, .lineHeight = phoneLineHeight, .letterSpacing = phoneSpacing },
        &TolloraColors::ink, 0xFFFD6616 };
}

Headline::Headline(HeadlineLook look, QWidget *parent)
    : QWidget(parent)
    , look(std::move(look))
{
    setObjectName(u"headline"_s);
    setAccessibleRole(this, QAccessible::StaticText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Headline::~Headline() = default;

void Headline::readWords()
{
    const Ctx &ctx = Ctx::of(this);
    first = tr2(ctx, u"Run your hotel"_s, u"হোটেল চালান"_s);
    const QString rest = tr2(ctx, u"the easy way"_s, u"সহজে"_s);
    // The font is handed over here, so a new look needs a new object and not just a repaint.
    second = std::make_unique<Paint::GradientText>(rest, look.text.font());
    setAccessibleName(first + u' ' + rest);
    updateGeometry();
    update();
}

bool Headline::event(QEvent *event)
{
    if (contextArrived(this, event))
        readWords();
    return QWidget::event(event);
}

void Headline::setLook(HeadlineLook wanted)
{
    look = std::move(wanted);
    // Before the first context there are no words to rebuild; the stored look is picked up when
    // readWords() first runs.
    if (second)
        readWords();
}

QSize Headline::sizeHint() const
{
    // Delivers a polish event that is still due, through event(), before the text is measured.
    ensurePolished();
    const qreal width = std::max(look.text.width(first), second->size().width());
    return { int(std::ceil(width)), int(std::ceil(2 * look.text.lineBox())) };
}

void Headline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal line = look.text.lineBox();
    drawTextLine(painter, QRectF(0, 0, width(), line), look.text, first, look.firstLine.in(Ctx::of(this).colors));
    // The gradient spans the glyphs' own box, placed on the second line's baseline.
    const qreal baseline = line + look.text.baseline();
    second->paint(painter, QPointF(0, baseline - second->ascent()),
        { { 0, QColor::fromRgba(amberTop) }, { 1, QColor::fromRgba(look.gradientEnd) } });
}
