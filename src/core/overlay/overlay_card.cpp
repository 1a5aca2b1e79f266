/*
 * Draws the card under an open panel and the rim over its edge, cuts a window's card to its
 * rounded shape, and reports the panel's layout requests through a callback. The drawing itself
 * sits in free functions that take a rectangle and a look, so the edge can also be drawn over a
 * picture of the card. Both widgets resolve their colours anew on each paint, so a changed look
 * needs only a repaint. The card can change placement in place; the rim keeps the one it was built
 * with.
 */
#include "overlay_card.h"

#include "core/overlay/overlay_geometry.h"
#include "core/paint/rounded_box.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

// cover() adds this on each side and the rim's paintEvent takes it off again, so both must use the
// same value.
constexpr int rimOutset = 1;
constexpr qreal edgeWidth = 1;

// A window is named by its title: the name its opener gave, else the panel's own, else the
// words of the panel's title line as they read now.
class CardAccessible final : public QAccessibleWidget {
public:
    explicit CardAccessible(QWidget *card)
        : QAccessibleWidget(card, QAccessible::Dialog)
    { }

    QString text(QAccessible::Text t) const override
    {
        const QString given = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !given.isEmpty())
            return given;
        // Found by object name at any depth under the card. A panel without a QLabel of that name
        // leaves the dialog's name empty.
        const QLabel *title = widget()->findChild<QLabel *>(QStringLiteral("panel-title"));
        return title ? title->text() : QString();
    }
};

// Qt offers a factory objects of other classes too; null leaves those to the other factories.
QAccessibleInterface *dialogOf(const QString &, QObject *object)
{
    auto *card = dynamic_cast<OverlayCard *>(object);
    return card ? new CardAccessible(card) : nullptr;
}

} // namespace

namespace Overlay {

OverlayLook lookOf(const OverlayOptions &options, const QWidget *asking)
{
    return options.look ? options.look(asking) : OverlayLook{};
}

void paintCardSurface(QPainter &painter, OverlayPlacement placement, const QRectF &card, const OverlayOptions &options,
                      const OverlayLook &look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (placement == OverlayPlacement::Sheet)
        painter.fillPath(cardOutline(placement, card, options), look.surface);
    else
        Paint::drawRoundedBox(painter, card, cardRadius(card, options), look.surface);
    if (placement == OverlayPlacement::Sheet) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.line);
        // handleBar() measures from the card's own corner, so the bar is moved to wherever the
        // card is drawn.
        painter.drawRoundedRect(handleBar(card.size().toSize()).translated(card.topLeft()), handleRadius,
                                handleRadius);
    }
    painter.restore();
}

void paintCardEdge(QPainter &painter, OverlayPlacement placement, const QRectF &card, const OverlayOptions &options,
                   const OverlayLook &look)
{
    if (placement != OverlayPlacement::Window)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the line width comes off each side: a card from 0 to 400 gives an outline from 0.5 to
    // 399.5, so a line centred on it stays within the card.
    const qreal inset = edgeWidth / 2;
    const QRectF outline = card.adjusted(inset, inset, -inset, -inset);
    Paint::drawRoundedBox(painter, outline, cardRadius(outline, options), Qt::transparent, look.line, edgeWidth);
    painter.restore();
}

} // namespace Overlay

OverlayCard::OverlayCard(QWidget *parent, OverlayPlacement placement, OverlayOptions options,
                         std::function<void()> panelResized)
    : QWidget(parent), placement(placement), options(std::move(options)), panelResized(std::move(panelResized))
{
    // The factory serves the whole process, so the first card installs it and later ones skip
    // this.
    static const bool announced = [] {
        QAccessible::installFactory(dialogOf);
        return true;
    }();
    Q_UNUSED(announced)
    setObjectName(QStringLiteral("overlay-card"));
}

void OverlayCard::setPlacement(OverlayPlacement now, OverlayOptions shown)
{
    placement = now;
    options = std::move(shown);
    // Needed even when the size stays the same and no resize follows: a window's old mask would go
    // on cutting a sheet's corners.
    fitMask();
    update();
}

void OverlayCard::fitMask()
{
    // Only a window's panel reaches the rounded corners; a sheet's lies below its handle strip.
    if (placement == OverlayPlacement::Window)
        setMask(QRegion(Overlay::cardOutline(placement, rect(), options).toFillPolygon().toPolygon()));
    else
        clearMask();
}

bool OverlayCard::event(QEvent *event)
{
    // The panel, a child without a layout around it, asks for a new size this way.
    if (event->type() == QEvent::LayoutRequest && panelResized)
        panelResized();
    // The base class still handles the request, after the callback may already have resized this
    // card.
    return QWidget::event(event);
}

void OverlayCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Overlay::paintCardSurface(painter, placement, rect(), options, Overlay::lookOf(options, this));
}

void OverlayCard::resizeEvent(QResizeEvent *event)
{
    // The mask depends on the size but is in the card's own coordinates, so a plain move, such as
    // a drag, needs no new one.
    fitMask();
    QWidget::resizeEvent(event);
}

OverlayRim::OverlayRim(QWidget *parent, OverlayPlacement placement, OverlayOptions options)
    : QWidget(parent), placement(placement), options(std::move(options))
{
    // The rim lies over the card and would otherwise take the clicks meant for the panel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverlayRim::cover(const QRect &card) { setGeometry(card.adjusted(-rimOutset, -rimOutset, rimOutset, rimOutset)); }

void OverlayRim::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Back to the card's rectangle in the rim's coordinates: a 400 by 300 card has a 402 by 302
    // rim and is drawn at (1, 1).
    const QRectF card = QRectF(rect()).adjusted(rimOutset, rimOutset, -rimOutset, -rimOutset);
    Overlay::paintCardEdge(painter, placement, card, options, Overlay::lookOf(options, this));
}
