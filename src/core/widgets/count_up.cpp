/*
 * Paints a number that runs from 0 to its target when first shown, and from then on to each new
 * target. The animation holds the number in motion and asks for a repaint on each frame, while the
 * target sets the size hint and the accessible name. Reduced motion in the context turns runs into
 * instant changes.
 */
#include "count_up.h"

#include "core/theme/ctx_root.h"
#include "core/widgets/accessible_role.h"

#include <QPainter>

#include <cmath>

CountUp::CountUp(int value, TextRole style, Format format, std::chrono::milliseconds duration, QWidget *parent)
    : QWidget(parent), target(value), style(style), format(std::move(format)), duration(duration), count(this, 0)
{
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(textOf(value));
    count.onFrame([this] { update(); });
}

void CountUp::setValue(int value, Motion how)
{
    target = value;
    setAccessibleName(textOf(value));
    updateGeometry();
    // Before the first show only the target changes; showEvent then runs from 0 to the latest one.
    if (started)
        count.animateTo(value, duration, Easing::standard, motionNow(how));
}

QString CountUp::text() const { return textOf(count.value()); }

QString CountUp::textOf(double number) const
{
    if (format) {
        QString shown = format(number);
        // A null string from the format falls back to the rounded number, while an empty but
        // non-null one is shown as it is.
        if (!shown.isNull())
            return shown;
    }
    return QString::number(std::llround(number));
}

Motion CountUp::motionNow(Motion how) const { return Ctx::of(this).reduceMotion ? Motion::Instant : how; }

QSize CountUp::sizeHint() const
{
    const TextStyle look = textStyle(Ctx::of(this).colors, style);
    const QFontMetrics metrics(look.font);
    // Room for the final text from the start, so the run does not move what stands beside it.
    return {metrics.horizontalAdvance(textOf(target)) + 1, metrics.height()};
}

bool CountUp::event(QEvent *event)
{
    // A run already under way is ended when the context changes to reduced motion.
    if (event->type() == CtxChangeEvent::type() && Ctx::of(this).reduceMotion)
        count.finish();
    return QWidget::event(event);
}

void CountUp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (started)
        return;
    // Set once, so hiding and showing again does not restart the count from 0.
    started = true;
    count.start(0, target, duration, Easing::standard, motionNow(Motion::Animated));
}

void CountUp::paintEvent(QPaintEvent *)
{
    const TextStyle look = textStyle(Ctx::of(this).colors, style);
    QPainter painter(this);
    painter.setFont(look.font);
    painter.setPen(look.color.isValid() ? look.color : Ctx::of(this).colors.ink);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}
