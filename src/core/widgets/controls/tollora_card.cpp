/*
 * Builds a card from up to three parts: a surface that paints the box and holds the child, a
 * Pressable around it when there is a tap, and a shadow painted beyond the card's own bounds. The
 * constructor nests them and leaves the shadow's reach empty. The event handler fills the reach in
 * from the colour set once a context arrives.
 */
#include "tollora_card.h"

#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/child_frame.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/pressable.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal borderWidth = 1;

// As far as Paint::paintBoxShadow draws: three standard deviations of the blur around the box
// grown by the spread, moved by the offset.
QMargins reachOf(const Paint::BoxShadow &shadow)
{
    // For a blur of 10: 3 * (5.7735 + 0.5) = 18.8, rounded up to 19. With a spread of -4 and an
    // offset of (0, 6), around is 15 and the sides come to 15 left, 9 top, 15 right and 21 bottom.
    const qreal blur = shadow.blur > 0 ? std::ceil(3 * (shadow.blur * 0.57735 + 0.5)) : 0;
    const qreal around = blur + shadow.spread;
    // A side the shadow does not reach past gives 0, not a negative margin.
    auto side = [](qreal extent) { return std::max(0, int(std::ceil(extent))); };
    return { side(around - shadow.offset.x()), side(around - shadow.offset.y()), side(around + shadow.offset.x()),
        side(around + shadow.offset.y()) };
}

} // namespace

// The box itself: what shrinks while the card is pressed.
class TolloraCard::Surface final : public QWidget {
public:
    Surface(QWidget *child, const CardOptions &options)
        : border(options.borderColor.value_or(&TolloraColors::line))
        , background(options.background.value_or(&TolloraColors::surface))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(options.padding);
        layout->addWidget(child);
    }

    bool isOpaque() const { return background.in(Ctx::of(this).colors).alpha() == 255; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen straddles its path, so the path runs half a pen width inside the widget and the
        // whole border fits. Its radius shrinks by the same half, 18 to 17.5, which leaves the
        // outer edge of the border at 18.
        const qreal inset = borderWidth / 2;
        const QRectF edge = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(border.in(c), borderWidth));
        painter.setBrush(background.in(c));
        painter.drawRoundedRect(edge, radius - inset, radius - inset);
    }

private:
    ThemedColor border;
    ThemedColor background;
};

TolloraCard::TolloraCard(QWidget *child, CardOptions options, QWidget *parent)
    : QWidget(parent)
    , content(child)
{
    setObjectName(options.key);
    // A card that shrinks while pressed uncovers its shadow; a still one hides what is under it.
    const bool still = !options.onTap;
    auto *surface = new Surface(child, options);
    if (options.onTap) {
        // The tap is moved out of the options here, so both tests of it have to come earlier.
        press = new Pressable(surface, std::move(options.onTap), pressedScale, radius);
        press->setAccessibleName(options.spokenName);
        frameChild(this, press);
    } else
        frameChild(this, surface);
    // Colours and opacity are read at each painting, so the shadow follows the current set. The
    // opaque mode needs both a still card and a fill with alpha 255.
    shadow = new PaintBeyond(this, {}, [this, surface, still](QPainter &painter, const QRectF &box) {
        const bool opaque = still && surface->isOpaque();
        for (const Paint::BoxShadow &each : Ctx::of(this).colors.cardShadow)
            Paint::paintBoxShadow(painter, box, radius, each, opaque ? Paint::OverShadow::OpaqueBox : Paint::OverShadow::Anything);
    });
}

void TolloraCard::setSpokenName(const QString &name)
{
    // A card without a tap has no Pressable, and the name is dropped.
    if (press)
        press->setAccessibleName(name);
}

QMargins TolloraCard::shadowReach(const TolloraColors &colors)
{
    QMargins reach;
    for (const Paint::BoxShadow &each : colors.cardShadow) {
        const QMargins one = reachOf(each);
        // Each side keeps its own largest reach, as different shadows may decide different sides.
        // A set without shadows gives zero margins.
        reach = { std::max(reach.left(), one.left()), std::max(reach.top(), one.top()),
            std::max(reach.right(), one.right()), std::max(reach.bottom(), one.bottom()) };
    }
    return reach;
}

bool TolloraCard::event(QEvent *event)
{
    // The reach is known once the card stands under a context root.
    if (contextArrived(this, event))
        shadow->setReach(shadowReach(Ctx::of(this).colors));
    return QWidget::event(event);
}
