/*
 * Shows the live connection's state as a painted chip with a pulsing dot as its child widget. The
 * chip watches which hotel is open, then that hotel's live state, and each status passes through
 * show(), which updates the dot, the spoken name and the size together. Words are worked out from
 * the status whenever they are needed, so measuring, painting and speech agree. The dot decides
 * for itself in follow() whether its loop runs, from its live flag, its visibility and the reduced
 * motion setting.
 */
#include "live_chip.h"

#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/live/live_controller.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/text_look.h"

#include <QAccessibleEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook mainLook { .size = 13, .weight = 700 };
const TextLook secondLook { .size = 11.5, .weight = 500 };
constexpr qreal chipHeight = 32;
constexpr qreal padX = 12;
constexpr qreal gap = 7;
// The first byte of a QRgb is its alpha: 0x29 is 41 of 255, about 16% white, and 0xB3 below is
// about 70%.
constexpr QRgb chipFill = 0x29FFFFFF;
constexpr QRgb secondInk = 0xB3FFFFFF;

} // namespace

LivePulse::LivePulse(QWidget *parent)
    : QWidget(parent)
    , beneath(this)
    // A slow frame grows the ring a fifth of a pixel and fades it a few levels.
    , ring(this, AnimationClock::slowFrame)
{
    // Room for the halo at its widest: 9 + 2 * 7 = 23 a side, which holds the largest radius of
    // 11.5.
    const int reach = int(std::ceil(side + 2 * spread));
    setFixedSize(reach, reach);
    ring.onFrame([this] { beneath.frameChanged(); });
}

void LivePulse::setLive(bool nowLive, const QColor &nowColor)
{
    live = nowLive;
    color = nowColor;
    follow();
    update();
}

bool LivePulse::isPulsing() const { return ring.isRunning(); }

double LivePulse::phase() const
{
    if (!live)
        return 0;
    // Reduced motion gives a fixed phase, so a live dot still differs from one that isn't live by
    // its halo.
    return Ctx::forMeasuring(this).reduceMotion ? stillPhase : ring.phase();
}

QSize LivePulse::sizeHint() const { return size(); }

// A ring that already runs isn't started again, so a repeated live status doesn't make the halo
// jump. Being hidden stops nothing here: a running loop is stopped only by reduced motion or by
// the connection no longer being live.
void LivePulse::follow()
{
    const bool wanted = live && isVisible() && !Ctx::of(this).reduceMotion;
    if (wanted && !ring.isRunning())
        ring.start(period);
    else if (!wanted && ring.isRunning() && Ctx::of(this).reduceMotion)
        ring.stop();
    else if (!live && ring.isRunning())
        ring.stop();
}

bool LivePulse::event(QEvent *event)
{
    // A dot set live before it is visible can't start its loop in setLive(), so the Show event
    // makes up for it.
    if (contextArrived(this, event) || event->type() == QEvent::Show)
        follow();
    return QWidget::event(event);
}

void LivePulse::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!beneath.paintBeneath(painter, event))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double t = phase();
    // The halo is painted first and the dot covers its middle. It fades as it grows: at phase 0.5
    // its radius is 4.5 + 3.5 = 8 and its opacity 0.35, and near phase 1 it has all but vanished
    // at the edge of the square.
    if (live && t > 0) {
        QColor halo = color;
        halo.setAlphaF((1 - t) * 0.7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        const qreal r = side / 2 + t * spread;
        painter.drawEllipse(centre, r, r);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, side / 2, side / 2);
}

LiveChip::LiveChip(ProviderContainer &container, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , container(container)
    , pulse(new LivePulse(this))
{
    setObjectName(u"live-chip"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Only the open hotel's id is selected, as nothing else about the hotel matters to the chip.
    container.watch(currentHotelProvider.select(&openHotelId), this,
        [this](const std::optional<QString> &hotelId) { follow(hotelId); });
}

void LiveChip::follow(const std::optional<QString> &hotelId)
{
    // The former hotel's subscription is closed first, so its status can't overwrite what is shown
    // for the new hotel or for none.
    live.close();
    hotel = hotelId;
    if (!hotelId) {
        show(LiveStatus::Connecting);
        return;
    }
    live = container.watch(liveProvider(*hotelId), this, [this](const LiveState &state) { show(state.status()); });
}

void LiveChip::show(LiveStatus status)
{
    shown = status;
    // Every status but Live gives a still, amber dot.
    pulse->setLive(status == LiveStatus::Live, QColor::fromRgba(status == LiveStatus::Live ? green : amber));
    // The name is refreshed before the NameChanged event goes out, so a screen reader that asks in
    // answer to it hears the new words. The geometry is updated because the width follows the
    // words.
    refreshSpokenName();
    updateGeometry();
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

std::pair<QString, QString> LiveChip::words(const Ctx &ctx, LiveStatus status)
{
    switch (status) {
    case LiveStatus::Live:
        return { tr2(ctx, u"Live"_s, u"লাইভ"_s), tr2(ctx, u"on every screen"_s, u"সব স্ক্রিনে"_s) };
    case LiveStatus::Paused:
        return { tr2(ctx, u"Paused"_s, u"থেমে আছে"_s), {} };
    case LiveStatus::Reconnecting:
        return { tr2(ctx, u"Reconnecting"_s, u"আবার যুক্ত হচ্ছে"_s),
            tr2(ctx, u"the board still refreshes"_s, u"বোর্ড তবুও নতুন হচ্ছে"_s) };
    // Shares the return after the switch: connecting reads as "Reconnecting", without second
    // words. As there is no default case, a compiler can warn when a status added later isn't
    // handled.
    case LiveStatus::Connecting:
        break;
    }
    return { tr2(ctx, u"Reconnecting"_s, u"আবার যুক্ত হচ্ছে"_s), {} };
}

QString LiveChip::spokenName() const
{
    const auto [main, second] = words(ctx(), shown);
    return second.isEmpty() ? main : main + u", "_s + second;
}

QSize LiveChip::sizeHint() const
{
    const auto [main, second] = words(Ctx::forMeasuring(this), shown);
    qreal width = padX + pulse->width() + gap + mainLook.width(main) + padX;
    if (!second.isEmpty())
        width += gap + secondLook.width(second);
    // Rounded up, so a fractional text width never makes the chip too narrow for its words.
    return { int(std::ceil(width)), int(chipHeight) };
}

bool LiveChip::event(QEvent *event)
{
    if (contextArrived(this, event)) {
        // A new context may bring another language, which changes both the spoken name and the
        // width.
        refreshSpokenName();
        updateGeometry();
    }
    // The pulse's square starts at 12 - 7 = 5, so the dot inside it begins at the padding of 12
    // and the halo spreads into the padding. Vertically it is centred: (32 - 23) / 2 gives 4.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        pulse->move(int(padX - LivePulse::spread), (this->height() - pulse->height()) / 2);
    return PaintedControl::event(event);
}

void LiveChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(chipFill));
    painter.drawRoundedRect(QRectF(rect()), chipHeight / 2, chipHeight / 2);
    const auto [main, second] = words(ctx(), shown);
    // Counts the dot's 9 rather than the pulse's whole square, so the words start at 12 + 9 + 7 =
    // 28 and the halo may reach into the gap before them.
    qreal left = padX + LivePulse::side + gap;
    drawTextLine(painter, QRectF(left, 0, mainLook.width(main) + 1, this->height()), mainLook, main, Qt::white);
    left += mainLook.width(main) + gap;
    if (!second.isEmpty())
        drawTextLine(painter, QRectF(left, 0, width() - left, this->height()), secondLook, second,
            QColor::fromRgba(secondInk));
}
