#include "overlay_entry.h"

#include "core/layout/focus_order.h"

#include "core/motion/easing.h"
#include "core/overlay/overlay_card.h"
#include "core/overlay/overlay_geometry.h"
#include "core/overlay/overlay_outcome.h"
#include "core/paint/bands.h"
#include "core/paint/box_shadow.h"
#include "core/paint/widget_picture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

using std::chrono::milliseconds;

constexpr milliseconds windowDuration{380};
constexpr milliseconds sheetEnter{250};
constexpr milliseconds sheetExit{200};
constexpr milliseconds sideDuration{320};
constexpr milliseconds dragBackDuration{200};
// A sheet let go further down than this share of its height closes.
constexpr qreal dragCloseShare = 0.5;

// (0, 0) (0.2, 1): a sheet's slide, quick at first and slowing into place.
double decelerate(double t)
{
    static constexpr CubicBezier curve(0, 0, 0.2, 1);
    return curve.at(t);
}

// How each placement enters and leaves. A window's progress runs evenly (its scale takes the
// overshoot curve when painted); sheets and side panels move by their progress directly.
struct PlacementMotion {
    milliseconds enter;
    milliseconds exit;
    EasingFunction ease;
};

PlacementMotion motionOf(OverlayPlacement placement, const OverlayOptions &options)
{
    PlacementMotion motion{windowDuration, windowDuration, Easing::linear};
    if (placement == OverlayPlacement::Sheet)
        motion = {sheetEnter, sheetExit, decelerate};
    else if (placement == OverlayPlacement::Side)
        motion = {sideDuration, sideDuration, Easing::standard};
    if (options.duration)
        motion.enter = motion.exit = *options.duration;
    return motion;
}

// The first control under `panel` in reading order that takes typing. A button is never chosen
// for the first focus: Enter there would press it instead of the panel's own action.
QWidget *firstField(QWidget *panel)
{
    for (QWidget *stop : stopsAfter(panel)) {
        if (!panel->isAncestorOf(stop))
            break;
        if (stop->testAttribute(Qt::WA_InputMethodEnabled))
            return stop;
    }
    return nullptr;
}

} // namespace

OverlayEntry::OverlayEntry(QWidget *layer, std::unique_ptr<QWidget> panel, OverlayPlacement placement,
                           OverlayOptions opened)
    : QWidget(layer), where(placement), options(std::move(opened)), result(std::make_shared<OverlayOutcome>()),
      shown(this, 0), dragBack(this, 0)
{
    setObjectName(QStringLiteral("overlay-entry"));
    setGeometry(layer->rect());
    sheetLimit = int(height() * options.sheetMaxShare);
    cardWidget = new OverlayCard(this, where, options, [this] { place(); });
    keepTabWithin(cardWidget);
    if (where == OverlayPlacement::Window)
        rim = new OverlayRim(this, where, options);
    panelWidget = panel.release();
    panelWidget->setParent(cardWidget);
    panelWidget->show();
    cardWidget->setAccessibleName(options.accessibleName.isEmpty() ? panelWidget->accessibleName()
                                                                   : options.accessibleName);
    connect(panelWidget, &QObject::destroyed, this, [this] { close(std::nullopt); });
    shown.onFrame([this] { update(); });
    dragBack.onFrame([this] { dragTo(dragBack.value()); });
}

OverlayEntry::~OverlayEntry()
{
    closing = true;
    result->resolve(std::nullopt);
    // The card and the panel go first, while what they call back into still exists.
    delete cardWidget;
}

OverlayEntry *OverlayEntry::holding(const QWidget *inside)
{
    for (const QWidget *widget = inside; widget; widget = widget->parentWidget()) {
        if (auto *entry = qobject_cast<OverlayEntry *>(const_cast<QWidget *>(widget)))
            return entry;
    }
    return nullptr;
}

QWidget *OverlayEntry::card() const { return cardWidget; }

void OverlayEntry::open()
{
    focusBack = FocusReturn(window()->focusWidget());
    show();
    raise();
    place();
    // A field of the panel that took the focus as it showed keeps it; else its first field takes
    // it, or the panel itself, which holds its keys, where it has none.
    QWidget *focused = window()->focusWidget();
    if (!focused || !panelWidget->isAncestorOf(focused)) {
        if (QWidget *field = firstField(panelWidget))
            field->setFocus(Qt::TabFocusReason);
        else
            panelWidget->setFocus(Qt::OtherFocusReason);
    }
    const Motion how = options.reduceMotion ? Motion::Instant : Motion::Animated;
    if (how == Motion::Animated)
        showPicture();
    const PlacementMotion motion = motionOf(where, options);
    shown.onDone([this] { showWidgets(); });
    shown.start(0, 1, motion.enter, motion.ease, how);
}

bool OverlayEntry::dismiss()
{
    if (closing)
        return false;
    if (panelWidget) {
        const QPointer<OverlayEntry> self(this);
        QCloseEvent ask;
        QCoreApplication::sendEvent(panelWidget, &ask);
        if (!self || !ask.isAccepted())
            return false;
    }
    // The panel may have closed itself with a value while it was asked: that close stands.
    close(std::nullopt);
    return true;
}

void OverlayEntry::close(std::optional<QVariant> value)
{
    if (closing)
        return;
    closing = true;
    result->resolve(std::move(value));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    keepTabWithin(cardWidget, false);
    dragStart.reset();
    barrierPressed = false;
    // A sheet on its way back from a drag leaves from where it is.
    dragBack.start(dragOffset, dragOffset, milliseconds(0), Easing::linear, Motion::Instant);
    giveFocusBack();
    Q_EMIT closeStarted();
    const Motion how = options.reduceMotion ? Motion::Instant : Motion::Animated;
    if (how == Motion::Animated && picture.isNull())
        showPicture();
    shown.onDone([this] {
        hide();
        Q_EMIT finished();
    });
    const PlacementMotion motion = motionOf(where, options);
    shown.animateTo(0, motion.exit, motion.ease, how);
}

void OverlayEntry::place()
{
    resting = Overlay::restingCard(where, size(), options, sheetLimit, [this](int width) { return panelHeightAt(width); });
    const bool inSight = picture.isNull();
    QRect at = resting.translated(0, qRound(dragOffset));
    // Out of sight while a picture stands in for it, yet still shown, so the panel keeps the focus.
    if (!inSight)
        at.moveLeft(-at.width() - 1);
    cardWidget->setGeometry(at);
    if (panelWidget)
        panelWidget->setGeometry(Overlay::panelInCard(where, at.size()));
    if (rim) {
        rim->cover(at);
        rim->setVisible(inSight);
    }
    // The barrier stays as it is: only where the card and its shadow were and are now changes.
    const QRect card = resting.translated(0, qRound(dragOffset));
    const OverlayLook look = Overlay::lookOf(options, this);
    update(QRegion(Paint::boxShadowReach(placedCard, look.shadow).toAlignedRect())
        | QRegion(Paint::boxShadowReach(card, look.shadow).toAlignedRect()) | QRegion(placedCard | card));
    placedCard = card;
}

void OverlayEntry::followWidth()
{
    // Not while a picture stands in for the card: the move in or out ends first.
    if (!options.reshape || closing || !picture.isNull() || where == OverlayPlacement::Side)
        return;
    const OverlayPlacement wanted = width() < Overlay::sheetBelowWidth ? OverlayPlacement::Sheet : OverlayPlacement::Window;
    if (wanted == where)
        return;
    where = wanted;
    const auto reshape = options.reshape;
    options = reshape(wanted);
    options.reshape = reshape;
    sheetLimit = int(height() * options.sheetMaxShare);
    dragOffset = 0;
    cardWidget->setPlacement(where, options);
    if (where == OverlayPlacement::Window && !rim) {
        rim = new OverlayRim(this, where, options);
        rim->show();
    } else if (where != OverlayPlacement::Window && rim) {
        delete std::exchange(rim, nullptr);
    }
    place();
    update();
}

int OverlayEntry::panelHeightAt(int width) const
{
    if (!panelWidget)
        return 0;
    return panelWidget->hasHeightForWidth() ? panelWidget->heightForWidth(width) : panelWidget->sizeHint().height();
}

void OverlayEntry::showPicture()
{
    place();
    picture = widgetPicture(cardWidget);
    place();
}

void OverlayEntry::showWidgets()
{
    picture = QPixmap();
    place();
    followWidth();
}

void OverlayEntry::giveFocusBack()
{
    QWidget *focused = window()->focusWidget();
    if (focused && !isAncestorOf(focused))
        return;
    // A panel over another gives the focus back within the one below.
    const QObjectList &layers = parentWidget()->children();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        auto *below = qobject_cast<OverlayEntry *>(*it);
        if (below && below != this && !below->closing && below->panelWidget) {
            if (!focusBack.giveBack(this) || !below->isAncestorOf(window()->focusWidget()))
                below->panelWidget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!focusBack.giveBack(this))
        window()->setFocus(Qt::OtherFocusReason);
}

void OverlayEntry::dragTo(qreal offset)
{
    dragOffset = offset;
    place();
}

void OverlayEntry::endDrag()
{
    if (dragOffset > resting.height() * dragCloseShare && dismiss())
        return;
    dragBack.start(dragOffset, 0, dragBackDuration, Easing::standard,
                   options.reduceMotion ? Motion::Instant : Motion::Animated);
}

double OverlayEntry::barrierOpacity() const
{
    double opacity = std::clamp(shown.value(), 0.0, 1.0);
    if (where == OverlayPlacement::Sheet && resting.height() > 0)
        opacity *= 1 - std::clamp(dragOffset / resting.height(), 0.0, 1.0);
    return opacity;
}

void OverlayEntry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const OverlayLook look = Overlay::lookOf(options, this);
    // A still card's opaque surface lies over the barrier and the shadow: only what shows of
    // them around it is blended.
    const bool stillCard = picture.isNull() && where == OverlayPlacement::Window;
    painter.setOpacity(barrierOpacity());
    // Filled a part at a time, so no clip is needed.
    for (const QRect &part : stillCard ? Paint::shownAroundOpaqueBox(resting, options.radius, rect()) : QRegion(rect()))
        Paint::fillInBands(painter, part, look.barrier);
    painter.setOpacity(1);
    if (!picture.isNull())
        paintPicture(painter, look);
    else if (stillCard)
        Paint::paintBoxShadow(painter, resting, options.radius, look.shadow, Paint::OverShadow::OpaqueBox);
}

void OverlayEntry::paintPicture(QPainter &painter, const OverlayLook &look) const
{
    const double progress = shown.value();
    const QRectF at = resting;
    painter.save();
    switch (where) {
    case OverlayPlacement::Sheet:
        painter.translate(0, (1 - progress) * at.height() + dragOffset);
        break;
    case OverlayPlacement::Side:
        painter.translate((1 - progress) * at.width(), 0);
        break;
    case OverlayPlacement::Auto:
    case OverlayPlacement::Window: {
        const double a = std::clamp(progress, 0.0, 1.0);
        const double eased = Easing::overshoot(a);
        const qreal scale = options.scaleFrom + (1 - options.scaleFrom) * eased;
        painter.setOpacity(a);
        painter.translate(at.center());
        painter.scale(scale, scale);
        painter.translate(-at.center());
        painter.translate(0, -options.dropFrom * (1 - eased));
        Paint::paintBoxShadow(painter, at, options.radius, look.shadow);
        break;
    }
    }
    QBrush texture(picture);
    texture.setTransform(QTransform::fromTranslate(at.left(), at.top()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Overlay::cardOutline(where, at, options), texture);
    Overlay::paintCardEdge(painter, where, at, options, look);
    painter.restore();
}

void OverlayEntry::resizeEvent(QResizeEvent *)
{
    place();
    followWidth();
}

void OverlayEntry::keyPressEvent(QKeyEvent *event)
{
    // Keys the panel leaves go no further: the window behind is not reachable.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        dismiss();
}

void OverlayEntry::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (closing || event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    if (!resting.translated(0, qRound(dragOffset)).contains(at.toPoint())) {
        barrierPressed = true;
        return;
    }
    if (where == OverlayPlacement::Sheet && picture.isNull()) {
        // Caught on its way back, the sheet is held where it is.
        dragBack.start(dragOffset, dragOffset, milliseconds(0), Easing::linear, Motion::Instant);
        dragStart = at.y() - dragOffset;
    }
}

void OverlayEntry::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (dragStart)
        dragTo(std::max(0.0, event->position().y() - *dragStart));
}

void OverlayEntry::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasBarrier = std::exchange(barrierPressed, false);
    if (dragStart) {
        dragStart.reset();
        endDrag();
    } else if (wasBarrier && !resting.translated(0, qRound(dragOffset)).contains(event->position().toPoint())) {
        dismiss();
    }
}

void OverlayEntry::wheelEvent(QWheelEvent *event) { event->accept(); }

void OverlayEntry::contextMenuEvent(QContextMenuEvent *event) { event->accept(); }

bool OverlayEntry::focusNextPrevChild(bool next)
{
    if (closing || !isVisible())
        return QWidget::focusNextPrevChild(next);
    // Tab goes round the panel's own controls and never out to the window behind.
    QWidget *current = window()->focusWidget();
    if (!current || !cardWidget->isAncestorOf(current)) {
        if (panelWidget)
            panelWidget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    focusInReadingOrder(cardWidget, current, next);
    return true;
}
