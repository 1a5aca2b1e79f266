/*
 * Paints the logo square, the payment tiles and the two-day stay picture by hand with QPainter.
 * The setters store new state and call update(), and the paint events draw from that state alone,
 * so a change that skips the setter does not show until something else causes a repaint. PayTile
 * keeps its picked state in its PaintedControl base, while LogoTile leaves the loading picture to
 * a child widget. The size hints add up the same paddings and gaps the paint events step through,
 * so the two must change together.
 */
#include "details_parts.h"

#include "core/auth/initials.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "features/setup/rooms/rooms_parts.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal logoSpinner = 24;
const TextLook initialsLook { .size = 20, .weight = QFont::ExtraBold };

constexpr qreal payRadius = 12;
constexpr qreal payPadding = 12;
constexpr qreal payIcon = 20;
constexpr qreal payGap = 10;
constexpr qreal payBox = 22;
constexpr qreal payBoxRadius = 6;
const TextLook payLook { .size = 14, .weight = QFont::Medium };

constexpr qreal lineRadius = 12;
constexpr qreal linePadding = 14;
constexpr qreal trackHeight = 12;
constexpr qreal trackRadius = 6;
constexpr qreal leastBar = 6;
constexpr qreal dayMinutes = 1440;
constexpr qreal twoDays = 2 * dayMinutes;
const TextLook dayLook { .size = 12 };
const TextLook barLook { .size = 12.5, .weight = QFont::DemiBold };
const QColor nightFrom = QColor::fromRgba(0xFF1EA4FD);
const QColor nightTo = QColor::fromRgba(0xFF005ED4);
const QColor dayFrom = QColor::fromRgba(0xFFFDC330);
const QColor dayTo = QColor::fromRgba(0xFFFD8820);


} // namespace

LogoTile::LogoTile(QWidget *parent)
    : QWidget(parent)
    , spinner(new MiniLoader(logoSpinner, this))
{
    setObjectName(u"details-logo-tile"_s);
    setFixedSize(side, side);
    // Centres the spinner by hand, as the tile has no layout: (64 - 24) / 2 puts it at 20, 20.
    spinner->move(int((side - logoSpinner) / 2), int((side - logoSpinner) / 2));
    spinner->hide();
}

void LogoTile::setLogo(const QString &name, const QByteArray &bytes, bool loading)
{
    // Decoding runs only when the bytes differ, so repeated calls with the same logo stay cheap.
    // Bytes that cannot be decoded leave a null picture, and the tile falls back to the spinner or
    // the initials.
    if (bytes != this->bytes) {
        this->bytes = bytes;
        picture = bytes.isEmpty() ? QPixmap() : QPixmap::fromImage(QImage::fromData(bytes));
    }
    this->name = name;
    // A picture already held wins over loading. The paint event reads the spinner's visibility to
    // decide on the initials, so it is set before the repaint is asked for.
    spinner->setVisible(picture.isNull() && loading);
    update();
}

void LogoTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TolloraColors &c = Ctx::of(this).colors;
    // Half a pixel in on each side, so the 1 pixel outline lies wholly inside the widget; the box
    // is 63 wide, not 64.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, c.fill);
    if (!picture.isNull()) {
        // The clip rounds the picture's corners and must be undone before the outline is drawn, or
        // the outer half of that line would be cut off.
        painter.save();
        painter.setClipPath(shape);
        // Fits the whole picture without stretching: 200 by 100 becomes 63 by 31.5, centred, with
        // the fill colour showing above and below.
        const QSizeF fitted = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRectF(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted), picture,
            QRectF(picture.rect()));
        painter.restore();
    } else if (!spinner->isVisible()) {
        const QString initials = initialsOf(name.trimmed().isEmpty() ? u"H"_s : name);
        drawTextLine(painter, box, initialsLook, initials, c.muted, Qt::AlignCenter, TextOverflow::ScaleDown);
    }
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

PayTile::PayTile(QString mode, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , key(std::move(mode))
{
    // Uses the member, not the parameter, which has already been moved from.
    setObjectName(u"details-pay-"_s + key);
    setTap(std::move(onTap));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(leastHeight);
}

void PayTile::setOn(bool on)
{
    if (on == isSelected())
        return;
    setSelected(on);
    update();
}

QString PayTile::spokenName() const { return paymentLabel(ctx(), key); }

QSize PayTile::sizeHint() const
{
    // Fixed parts come to 24 + 20 + 10 + 10 + 22 = 86, plus the label. The paint event leaves the
    // label the tile's width less the same 86, so at this width it fits unscaled.
    const qreal width = 2 * payPadding + payIcon + payGap + payLook.width(paymentLabel(Ctx::forMeasuring(this), key))
        + payGap + payBox;
    return { int(std::ceil(width)), leastHeight };
}

void PayTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = colors();
    const bool on = isSelected();
    // The box is inset by half the pen, 0.75 when picked and 0.5 when not, so the thicker border
    // is not cut at the widget's edge.
    const qreal border = on ? 1.5 : 1;
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, payRadius, payRadius);
    if (on)
        painter.fillPath(shape, c.blueSoft);
    painter.setPen(QPen(on ? c.primary : c.line, border));
    painter.drawPath(shape);
    // Painted over the fill and border but before the icon, label and check box, which therefore
    // stay on top.
    paintFeedback(painter, shape, c.line);
    const qreal middle = box.center().y();
    Icon::paint(painter, QRectF(payPadding, middle - payIcon / 2, payIcon, payIcon), paymentIcon(key), on ? c.link : c.muted,
        payIcon);
    const qreal labelLeft = payPadding + payIcon + payGap;
    const QRectF check(width() - payPadding - payBox, middle - payBox / 2, payBox, payBox);
    drawTextLine(painter, QRectF(labelLeft, 0, check.left() - payGap - labelLeft, height()), payLook,
        paymentLabel(ctx(), key), c.ink, Qt::AlignLeft, TextOverflow::ScaleDown);
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.primary);
        painter.drawRoundedRect(check, payBoxRadius, payBoxRadius);
        Icon::paint(painter, check, u"check"_s, Qt::white, 16);
    } else {
        painter.setPen(QPen(c.line, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the 1.5 pen, so the empty box has the same 22 outer size as the filled one
        // and does not jump when picked.
        painter.drawRoundedRect(check.adjusted(0.75, 0.75, -0.75, -0.75), payBoxRadius, payBoxRadius);
    }
}

StayTimeline::StayTimeline(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"details-timeline"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StayTimeline::setTimes(int checkIn, int checkOut, QString checkInText, QString checkOutText)
{
    this->checkIn = checkIn;
    this->checkOut = checkOut;
    this->checkInText = std::move(checkInText);
    this->checkOutText = std::move(checkOutText);
    // Reads the members because the parameters were moved from just above.
    setAccessibleName(this->checkInText + u" → "_s + this->checkOutText);
    update();
}

// Takes start and end as shares of the track and returns pixels. For 11:00 to 10:00 the next day
// on a 288 wide track, 660 / 2880 and 2040 / 2880 give a start of 66 and a width of 138. The width
// must be at least leastBar, since std::clamp needs its bounds in order.
std::pair<qreal, qreal> StayTimeline::barOf(qreal start, qreal end, qreal width)
{
    return { width * start, std::clamp((end - start) * width, leastBar, width) };
}

QSize StayTimeline::sizeHint() const
{
    // One label line, the gap of 6 and the track. The 10 and 12 below are the paint event's gaps
    // after the day names and between the bars; the 12 it adds after the last bar is not counted.
    const qreal bar = barLook.lineBox() + 6 + trackHeight;
    return { 240, int(std::ceil(2 * linePadding + dayLook.lineBox() + 10 + bar + 12 + bar)) };
}

void StayTimeline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.fill);
    painter.drawRoundedRect(QRectF(rect()), lineRadius, lineRadius);
    const qreal left = linePadding;
    const qreal width = this->width() - 2 * linePadding;
    qreal top = linePadding;
    drawTextLine(painter, QRectF(left, top, width / 2, dayLook.lineBox()), dayLook, tr2(ctx, u"Day 1"_s, u"প্রথম দিন"_s), c.muted);
    drawTextLine(painter, QRectF(left + width / 2, top, width / 2, dayLook.lineBox()), dayLook,
        tr2(ctx, u"Next day"_s, u"পরদিন"_s), c.muted);
    top += dayLook.lineBox() + 10;
    // Captures top by reference and moves it down past each bar, so the order of the calls is the
    // order on screen.
    auto drawBar = [&](const QString &label, qreal start, qreal end, const QColor &from, const QColor &to) {
        drawTextLine(painter, QRectF(left, top, width, barLook.lineBox()), barLook, label, c.ink);
        top += barLook.lineBox() + 6;
        const QRectF track(left, top, width, trackHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.disabled);
        painter.drawRoundedRect(track, trackRadius, trackRadius);
        const auto [barLeft, barWidth] = barOf(start / twoDays, end / twoDays, width);
        // A bar widened to leastBar close to the track's end is pulled left to stay inside: a
        // start of 286 with width 6 on a 288 track becomes 282.
        const QRectF part(left + std::min(barLeft, width - barWidth), top, barWidth, trackHeight);
        QLinearGradient paint(part.topLeft(), part.topRight());
        paint.setColorAt(0, from);
        paint.setColorAt(1, to);
        painter.setBrush(paint);
        painter.drawRoundedRect(part, trackRadius, trackRadius);
        // Midnight is always the middle of the track, 1440 of 2880 minutes. The line is drawn last
        // so that it shows over the bar.
        QColor midnight = c.muted;
        midnight.setAlphaF(0.5);
        painter.fillRect(QRectF(left + width / 2 - 0.5, top, 1, trackHeight), midnight);
        top += trackHeight + 12;
    };
    const QString arrow = u" → "_s;
    // Check-out is a time of day, so a day is added to place it on the second half: 10:00 becomes
    // 600 + 1440 = 2040.
    drawBar(tr2(ctx, u"1 night"_s, u"১ রাত"_s) + u" · "_s + checkInText + arrow + checkOutText, checkIn,
        checkOut + dayMinutes, nightFrom, nightTo);
    // The same clock time ends this stay a day later, so the bar covers half the track whatever
    // the check-in; from 11:00 it runs from 660 to 2100.
    drawBar(tr2(ctx, u"24-hour stay"_s, u"২৪ ঘণ্টা"_s) + u" · "_s + checkInText + arrow + checkInText, checkIn,
        checkIn + dayMinutes, dayFrom, dayTo);
}
