/*
 * Draws the phone's bottom bar: two tabs, the round booking button and two more tabs, in five
 * slots of equal stretch. A tap on a tab only calls `go`; the highlight moves when setCurrent() is
 * told the new destination, which tabFor() first maps to one of the four tabs. The pill's width
 * and the button's scale are animated values whose frames ask for a repaint, and the paint methods
 * read the value of that moment.
 */
#include "bottom_bar.h"

#include "core/format/l10n_x.h"
#include "core/paint/box_shadow.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/crest_mark.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/text_look.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int pillTop = 10;
constexpr int labelGap = 4;
const TextLook currentLook { .size = 11.5, .weight = QFont::DemiBold };
const TextLook idleLook { .size = 11.5, .weight = QFont::Medium };
const QColor gradientInner = QColor::fromRgba(0xFF2FB8FF);
const QColor gradientOuter = QColor::fromRgba(0xFF0050C8);
const QColor crestColor = QColor::fromRgba(0xFFFDC330);
const Paint::BoxShadow buttonShadow { .color = QColor::fromRgba(0x73005ED4), .blur = 18, .spread = -4,
    .offset = { 0, 8 } };
// The room around the button in which its shadow may be drawn. It is largest at the bottom because
// the shadow is moved 8 down; a wider blur or a larger offset in buttonShadow needs more room
// here.
constexpr QMargins shadowReach { 24, 20, 24, 34 };
constexpr std::chrono::milliseconds pressDuration = 150ms;

} // namespace

BottomTab::BottomTab(Dest dest, Words label, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , destination(dest)
    , words(std::move(label))
    , pill(this, idlePillWidth)
{
    setObjectName(u"tab-"_s + dest.key());
    setTap(std::move(onTap));
    pill.onFrame([this] { update(); });
}

void BottomTab::setHighlighted(bool highlighted, Motion how)
{
    setSelected(highlighted);
    // The overshoot easing passes the target width for a moment before settling, so the tab has to
    // be a little wider than the pill.
    pill.animateTo(highlighted ? pillWidth : idlePillWidth, duration, Easing::overshoot, how);
    // Ink, icon and label weight change at once with the highlight, so a repaint is needed even if
    // the pill has no frames to run.
    update();
}

void BottomTab::paintEvent(QPaintEvent *)
{
    const Ctx &c = ctx();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = isHighlighted();
    // Centred from the current width on each paint, so the pill grows and shrinks evenly to both
    // sides.
    const QRectF box((width() - pill.value()) / 2, pillTop, pill.value(), pillHeight);
    QPainterPath shape;
    shape.addRoundedRect(box, pillHeight / 2, pillHeight / 2);
    // Only the highlighted tab is filled. A tab that loses the highlight drops its fill at once,
    // and the pill still narrowing there shapes just the hover and press feedback.
    if (on)
        painter.fillPath(shape, c.colors.blueSoft);
    paintFeedback(painter, shape, c.colors.barHover);
    const QColor ink = on ? c.colors.primary : c.colors.muted;
    Icon::paint(painter, box, on ? destination.selectedIcon() : destination.icon(), ink, iconSize);
    const TextLook &look = on ? currentLook : idleLook;
    // The label gets the tab's width less 2 on both sides and is scaled down when longer, so a
    // long word in either language stays whole.
    drawTextLine(painter, QRectF(2, box.bottom() + labelGap, width() - 4, look.lineBox()), look, words(c), ink,
        Qt::AlignHCenter, TextOverflow::ScaleDown);
}

NewBookingButton::NewBookingButton(std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , scale(this, 1)
{
    setObjectName(u"tab-new-booking"_s);
    setTap(std::move(onTap));
    setFixedSize(int(diameter), int(diameter));
    scale.onFrame([this] { update(); });
    // The shadow falls outside the widget's own rectangle, where paintEvent() cannot draw. It does
    // not read `scale`, so it keeps its size while the disc shrinks under a press.
    new PaintBeyond(this, shadowReach, [](QPainter &painter, const QRectF &box) {
        Paint::paintBoxShadow(painter, box, diameter / 2, buttonShadow);
    });
}

QString NewBookingButton::spokenName() const { return tr2(ctx(), u"New booking"_s, u"নতুন বুকিং"_s); }

void NewBookingButton::pressChanged()
{
    // With reduced motion the scale jumps to its end value instead of running for 150 ms.
    scale.animateTo(isDown() ? pressedScale : 1, pressDuration, Easing::standard,
        ctx().reduceMotion ? Motion::Instant : Motion::Animated);
}

void NewBookingButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF middle = QRectF(rect()).center();
    // Moves the origin to the middle, scales, and moves it back, so the disc shrinks towards its
    // centre and not towards the top left corner.
    painter.translate(middle);
    painter.scale(scale.value(), scale.value());
    painter.translate(-middle);
    const QRectF box(0, 0, diameter, diameter);
    const qreal half = diameter / 2;
    // Centred at (-0.4, -0.5) of the box, radius 1.1 of its half side.
    QRadialGradient gradient(QPointF(half - 0.4 * half, half - 0.5 * half), 1.1 * half);
    // Past the gradient's radius Qt goes on with the last colour. The disc's far edge lies about
    // 1.64 half sides from the gradient's centre against a radius of 1.1, so the lower right is
    // plain gradientOuter.
    gradient.setColorAt(0, gradientInner);
    gradient.setColorAt(1, gradientOuter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(box);
    // Applied on top of the press scale, so the crest shrinks together with the disc.
    painter.translate(half - crestSize / 2, half - crestSize / 2);
    CrestPainter(crestColor).paint(painter, QSizeF(crestSize, crestSize));
}

BottomBar::BottomBar(std::function<void(Dest)> go, std::function<void()> newBooking, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"bottom-bar"_s);
    setFixedHeight(height);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);
    const auto tab = [&](Dest dest, QString en, QString bn) {
        // `go` is a parameter that ends with the constructor, so the tap keeps its own copy
        // although the outer lambda captures by reference.
        auto *made = new BottomTab(dest, [en, bn](const Ctx &ctx) { return tr2(ctx, en, bn); }, [go, dest] { go(dest); });
        tabList << made;
        row->addWidget(made, 1);
    };
    tab(Dest::home, u"Home"_s, u"হোম"_s);
    tab(Dest::board, u"Rooms"_s, u"রুম"_s);
    // The wrapper takes the stretch of a full slot while the button keeps its fixed size in the
    // middle of it.
    auto *slot = new QWidget;
    auto *middle = new QHBoxLayout(slot);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(new NewBookingButton(std::move(newBooking)), 0, Qt::AlignCenter);
    row->addWidget(slot, 1);
    tab(Dest::bookings, u"Bookings"_s, u"বুকিং"_s);
    tab(Dest::settings, u"More"_s, u"আরও"_s);
}

Dest BottomBar::tabFor(Dest current)
{
    if (current == Dest::home || current == Dest::board || current == Dest::bookings)
        return current;
    // Destinations without a tab of their own count as "More", so one tab is highlighted wherever
    // the user is.
    return Dest::settings;
}

void BottomBar::setCurrent(Dest current, Motion how)
{
    const Dest shown = tabFor(current);
    // Runs over all the tabs, so the old highlight is cleared in the same pass that sets the new
    // one.
    for (BottomTab *tab : std::as_const(tabList))
        tab->setHighlighted(tab->dest() == shown, how);
}

void BottomBar::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), c.bar);
    // Drawn after the background, which would cover it otherwise.
    painter.fillRect(QRectF(0, 0, width(), 1), c.barLine);
}
