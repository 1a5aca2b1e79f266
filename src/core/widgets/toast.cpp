/*
 * Shows a short message as a child widget laid over the bottom of a window. `Toast::show` deletes
 * the toast on screen, creates a view, records it in the file's single `current` pointer and
 * starts it. The view lays out its text, places itself, animates in and starts a timer, whose end
 * runs the same animation backwards and then deletes the view. While it lives, it filters the
 * window's events to place itself again on a resize.
 */
#include "toast.h"

#include "core/async/clock.h"
#include "core/layout/screen_size.h"
#include "core/motion/animation.h"
#include "core/paint/box_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/mark_painter.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The card and its parts.
constexpr int sideGap = 16;
constexpr int clearGap = 12;
// Name of the dynamic property that `keepClear` sets on a bar and `liftIn` looks for among the
// window's children.
constexpr const char *keptClear = "tolloraToastsKeepClear";
constexpr int maxWidth = 520;
constexpr qreal cardRadius = 16;
constexpr int padLeft = 10, padTop = 10, padRight = 16, padBottom = 10;
constexpr int markSize = 28;
constexpr int markIconSize = 18;
constexpr int markGap = 12;
constexpr qreal textSize = 14;
constexpr int textWeight = 500;
constexpr qreal lineHeight = 1.35;
// Elevation 14 with black at 54 %, as a soft shadow below the card.
const Paint::BoxShadow cardShadow{.color = QColor(0, 0, 0, 60), .blur = 18, .spread = 0, .offset = {0, 7}};
// Room around the card for its shadow and its entry movement.
constexpr int shadowRoom = 28;
constexpr qreal entryDrop = 22;
constexpr qreal entryScale = 0.05;

QColor rgb(QRgb value) { return QColor::fromRgba(value); }

// The toast on screen, if any.
QPointer<QWidget> current;

// At once, without an exit: a new toast takes the place.
void removeCurrent() { delete current.data(); }

// The text broken into lines at `width`, a line every 14 × 1.35.
struct TextBlock {
    std::unique_ptr<QTextLayout> layout;
    qreal width = 0;
    qreal height = 0;
};

// Advances by a fixed step for each line, whatever the font's own height: 14 × 1.35 is 18.9, so
// two lines take 37.8. The width returned is that of the widest line, which lets a short message
// have a narrow card.
TextBlock layOut(const QString &text, qreal width)
{
    TextBlock block{std::make_unique<QTextLayout>(text, AppFonts::text(textSize, textWeight))};
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    block.layout->setTextOption(option);
    const qreal step = textSize * lineHeight;
    // Half of what the step leaves over the font's height goes above the line, so the text sits in
    // the middle of its step.
    const qreal leading = (step - QFontMetricsF(block.layout->font()).height()) / 2;
    block.layout->beginLayout();
    for (QTextLine line = block.layout->createLine(); line.isValid(); line = block.layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, block.height + leading});
        block.height += step;
        block.width = std::max(block.width, line.naturalTextWidth());
    }
    block.layout->endLayout();
    return block;
}

} // namespace

// The widget covers the card plus room for its shadow and movement; `card` and `textOrigin` are in
// its own coordinates and are set by `place`, which must run before the first paint because
// `words` has no layout until then.
class ToastView final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal shown READ shown)
public:
    ToastView(QWidget *window, const QString &text, bool error)
        : QWidget(window), text(text), error(error), entry(this, 0)
    {
        setObjectName(QStringLiteral("toast"));
        // The widget is larger than the card, so clicks must pass through to the window beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleRole(this, error ? QAccessible::AlertMessage : QAccessible::StaticText);
        setAccessibleName(text);
        window->installEventFilter(this);
        entry.onFrame([this] { update(); });
        hideTimer.setSingleShot(true);
        connect(&hideTimer, &Timer::timeout, this, &ToastView::leave);
    }

    void start()
    {
        place();
        QWidget::show();
        raise();
        // The animation runs linearly; the overshoot is applied while painting, so opacity and
        // movement can follow different curves from one value.
        entry.start(0, 1, Toast::transition, Easing::linear, Motion::Animated);
        hideTimer.start(Toast::shown);
    }

    qreal shown() const { return entry.value(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            place();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        const double v = entry.value();
        // `e` drives movement and size, `v` the opacity. With `e` at 0 the card is 22 lower and at
        // 95 % of its size; at 1 it is at rest.
        const double e = Easing::overshoot(v);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(std::clamp(v, 0.0, 1.0));
        // Moving to the card's centre, scaling and moving back makes the card grow about its
        // centre instead of the widget's corner.
        painter.translate(card.center() + QPointF(0, (1 - e) * entryDrop));
        painter.scale(1 - entryScale + entryScale * e, 1 - entryScale + entryScale * e);
        painter.translate(-card.center());
        Paint::paintBoxShadow(painter, card, cardRadius, cardShadow);
        QPainterPath box;
        box.addRoundedRect(card, cardRadius, cardRadius);
        painter.fillPath(box, c.inverse);
        paintMark(painter, QRectF(card.left() + padLeft, card.top() + padTop, markSize, markSize), c);
        painter.setPen(c.onInverse);
        words.layout->draw(&painter, textOrigin);
    }

private:
    void paintMark(QPainter &painter, const QRectF &at, const TolloraColors &c) const
    {
        if (!error) {
            painter.save();
            painter.translate(at.topLeft());
            MarkPainter(1, 1, 0, false).paint(painter, at.size());
            painter.restore();
            return;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(rgb(c.isDark ? 0xFF5A1A14 : 0xFFFFE1DD));
        painter.drawEllipse(at);
        Icon::paint(painter, at, QStringLiteral("priority_high"), rgb(c.isDark ? 0xFFFFB4AB : 0xFFB3261E), markIconSize);
    }

    // At least `lift` above the bottom, and above every shown bar that keeps toasts clear and
    // that a card of `size` would cover there (a sheet's or a tall window's foot, a save bar).
    static int liftIn(const QWidget *window, int lift, const QSizeF &size)
    {
        const qreal left = (window->width() - size.width()) / 2;
        for (const QWidget *bar : window->findChildren<QWidget *>()) {
            if (!bar->property(keptClear).toBool() || !bar->isVisible())
                continue;
            const QRect at(bar->mapTo(window, QPoint()), bar->size());
            // Worked out anew for each bar, since an earlier one may have raised the lift. In a
            // window 800 high, with lift 32 and a card 48 high, the card ends at 768; a bar whose
            // top is at 740 raises the lift to 800 - 740 + 12 = 72, so the card ends at 728, 12
            // above it.
            const QRectF card(left, window->height() - lift - size.height(), size.width(), size.height());
            if (at.left() < card.right() && at.right() > card.left() && at.top() < card.bottom() + clearGap)
                lift = std::max(lift, window->height() - at.top() + clearGap);
        }
        return lift;
    }

    // The card at the bottom of the window, as narrow as its content and at most 520 wide.
    void place()
    {
        const QWidget *window = parentWidget();
        const Ctx &ctx = Ctx::of(window);
        // A window 360 wide leaves 328 for the card and 328 - 10 - 28 - 12 - 16 = 262 for the
        // text.
        const qreal room = std::min<qreal>(window->width() - 2 * sideGap, maxWidth);
        const qreal textRoom = std::max<qreal>(room - padLeft - markSize - markGap - padRight, 1);
        words = layOut(text, textRoom);
        // Rounded up so that the card is not a fraction narrower than the widest line.
        const qreal cardWidth = std::min(room, padLeft + markSize + markGap + std::ceil(words.width) + padRight);
        const qreal cardHeight = std::max<qreal>(markSize, words.height) + padTop + padBottom;
        const int lift = liftIn(window, ScreenSizeX::isPhone(ctx) ? Toast::phoneBottom : Toast::bottom, { cardWidth, cardHeight });
        const QRectF inWindow((window->width() - cardWidth) / 2, window->height() - lift - cardHeight, cardWidth,
                              cardHeight);
        // Widget geometry is in whole pixels, so the card's box is rounded outwards and then
        // widened; the extra 22 below is for the entry's drop. The card keeps its fractional place
        // inside this area.
        const QRect area = inWindow.toAlignedRect().adjusted(-shadowRoom, -shadowRoom, shadowRoom,
                                                              shadowRoom + int(entryDrop));
        setGeometry(area);
        card = inWindow.translated(-area.topLeft());
        // Text lower than the mark is centred beside it: one line of 18.9 starts (28 - 18.9) / 2 =
        // 4.55 further down. Taller text starts at the padding.
        textOrigin = {card.left() + padLeft + markSize + markGap,
                      card.top() + padTop + std::max<qreal>(0, (markSize - words.height) / 2)};
        update();
    }

    void leave()
    {
        entry.onDone([this] {
            // Replaced meanwhile: the new toast is not ours to remove.
            if (current == this)
                removeCurrent();
        });
        // Starts from the value reached, normally 1 by then, so the exit has no jump.
        entry.start(entry.value(), 0, Toast::transition, Easing::linear, Motion::Animated);
    }

    QString text;
    bool error;
    TextBlock words;
    QRectF card;
    QPointF textOrigin;
    ValueAnimation entry;
    Timer hideTimer;
};

void Toast::show(QWidget *context, const QString &text, bool error)
{
    if (!context)
        return;
    // The old view goes before the new one is made, so two never show together. If its window has
    // already destroyed it, the guarded pointer is null and the delete does nothing.
    removeCurrent();
    auto *view = new ToastView(context->window(), text, error);
    current = view;
    view->start();
}

#include "toast.moc"

// Only marks the bar. The mark is read when a toast is next placed; one already on screen does not
// move at this call.
void Toast::keepClear(QWidget *bar) { bar->setProperty(keptClear, true); }
