/*
 * Times the staggered entrance of a list's blocks and paints the card and strike line such lists
 * use. A single linear animation from 0 to 1 spans the whole entrance, and progress() cuts each
 * block's own eased stretch out of it. A replay() on a hidden view only leaves a mark, which
 * shown() acts on later.
 */
#include "painted_list.h"

#include "core/motion/easing.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/rise_in.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int shadowSlice = 2400;
constexpr qreal strikeWidth = 1.2;
constexpr qreal strikeAbove = 0.3;

// The delay of the last staggered block plus one block's rise, so the animation ends just as that
// block lands.
std::chrono::milliseconds riseSpan() { return RiseIn::step * RiseIn::lastStaggered + RiseIn::duration; }

} // namespace

ListRise::ListRise(QWidget *view)
    : view(view)
    , entry(view, 1)
{
    entry.onFrame([view] { view->update(); });
}

void ListRise::replay()
{
    if (Ctx::forMeasuring(view).reduceMotion) {
        entry.start(1, 1, std::chrono::milliseconds(0), Easing::linear, Motion::Instant);
        pending = false;
        return;
    }
    pending = true;
    if (view->isVisible()) {
        pending = false;
        entry.start(0, 1, riseSpan(), Easing::linear, Motion::Animated);
    }
}

void ListRise::shown()
{
    if (pending)
        replay();
}

double ListRise::progress(int block) const
{
    if (!entry.isRunning() && !pending)
        return 1;
    // With a step of 40 ms and a duration of 200 ms, say, block 3 starts at 120 ms; at 220 ms it
    // is (220 - 120) / 200 = 0.5 of the way, before easing.
    const double elapsed = entry.value() * double(riseSpan().count());
    const double start = double((RiseIn::step * std::min(block, RiseIn::lastStaggered)).count());
    return Easing::standard(std::clamp((elapsed - start) / double(RiseIn::duration.count()), 0.0, 1.0));
}

void paintListCard(QPainter &painter, const TolloraColors &c, int width, int height, const QRect &exposed, double rise)
{
    if (rise <= 0)
        return;
    painter.save();
    painter.setOpacity(rise);
    painter.translate(0, (1 - rise) * RiseIn::rise);
    const int slice = std::max(shadowSlice, exposed.height() * 2);
    qreal top = std::max<qreal>(0, exposed.center().y() - slice / 2.0);
    const qreal bottom = std::min<qreal>(height, top + slice);
    // Near the end the slice is moved back up to keep its full height. For a card 10000 high and a
    // centre at 9900, top goes from 8700 to 7600 and bottom stays at 10000.
    top = std::max<qreal>(0, bottom - slice);
    for (const Paint::BoxShadow &shadow : c.cardShadow)
        Paint::paintBoxShadow(painter, QRectF(0, top, width, bottom - top), TolloraCard::radius, shadow);
    QPainterPath shape;
    // Half a pixel in, so the one-pixel outline falls on whole pixels inside the card.
    shape.addRoundedRect(QRectF(0, 0, width, height).adjusted(0.5, 0.5, -0.5, -0.5), TolloraCard::radius, TolloraCard::radius);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    painter.drawPath(shape);
    painter.restore();
}

void strikeWords(QPainter &painter, const QRectF &line, const TextLook &look, const QString &text, const QColor &ink)
{
    const qreal width = std::min(look.width(text), line.width());
    const qreal y = line.top() + look.baseline() - look.size * strikeAbove;
    painter.save();
    painter.setPen(QPen(ink, strikeWidth));
    painter.drawLine(QPointF(line.left(), y), QPointF(line.left() + width, y));
    painter.restore();
}
