/*
 * Runs a refresh given as a coroutine and shows a turning arc in place of the icon until it is
 * done. A tap reaches runOnce through run; runOnce sets the button busy, awaits the refresh and
 * clears the state again. The button may be destroyed while it waits, so it is checked with Alive
 * before it is touched after a wait.
 */
#include "refresh_button.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/async/sleep.h"
#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/band_colors.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// The arc covers this share of the circle.
constexpr qreal arcShare = 0.7;

} // namespace

RefreshButton::RefreshButton(Refresh refresh, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , refresh(std::move(refresh))
    , spin(this)
{
    setObjectName(u"page-refresh"_s);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setTap([this] { run(); });
    spin.onFrame([this] { update(); });
}

void RefreshButton::run()
{
    // Further taps during a refresh are dropped, so two refreshes never overlap and the first to
    // end cannot stop the other's arc.
    if (!busy)
        runOnce(this);
}

QCoro::Task<> RefreshButton::runOnce(RefreshButton *button)
{
    const Alive alive(button);
    button->setBusy(true);
    const qint64 started = Clock::current().nowMs();
    try {
        co_await button->refresh();
    } catch (...) {
        // The page shows its own failures; the spinner only stops.
    }
    // A quick answer still shows the arc turn once, so the press is seen to have worked.
    const std::chrono::milliseconds shown(Clock::current().nowMs() - started);
    // Waits only for what is left of one turn: an answer after 200 ms waits for the turn less 200
    // ms, and a slower one than a full turn not at all.
    if (alive && shown < turn)
        co_await sleepFor(turn - shown);
    // Tested again, because the button can also go away during the sleep.
    if (alive)
        button->setBusy(false);
}

void RefreshButton::setBusy(bool now)
{
    busy = now;
    if (busy)
        spin.start(turn);
    else
        spin.stop();
    setToolTip(spokenName());
    update();
}

QString RefreshButton::spokenName() const { return tr2(ctx(), u"Refresh"_s, u"রিফ্রেশ করুন"_s); }

void RefreshButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so that the 1-pixel border lies fully inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.setPen(QPen(BandColors::border, 1));
    painter.setBrush(BandColors::fill);
    painter.drawPath(shape);
    paintFeedback(painter, shape, BandColors::hoverWash);
    const QRectF middle((width() - spinnerSize) / 2, (height() - spinnerSize) / 2, spinnerSize, spinnerSize);
    if (!busy) {
        Icon::paint(painter, middle, u"refresh"_s, Qt::white, iconSize);
        return;
    }
    painter.setPen(QPen(colors().accent, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock, so the
    // minus signs make the arc run clockwise. A phase of 0.25 gives -1440, a quarter turn; the arc
    // itself spans about 252 degrees.
    const int start = int(-spin.phase() * 360 * 16);
    painter.drawArc(middle.adjusted(stroke, stroke, -stroke, -stroke), start, int(-arcShare * 360 * 16));
}
