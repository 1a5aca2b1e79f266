/*
 * Lays out a record's panel with a close button above scrolled content, and a container that
 * divides its width between a page and such a panel. In WideningSlot, opening, closing, a new
 * arrangement, a resize and each animation frame all end in place(), which sets the geometry from
 * the mode, the full width and the fraction in `widen`. The drawer is held by a QPointer, so one
 * deleted elsewhere simply counts as none.
 */
#include "side_drawer.h"

#include "core/format/l10n_x.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/pane_layout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Paint::BoxShadow drawerShadow(const TolloraColors &c)
{
    // The offset of -20 casts the shadow to the left, over the page; the negative spread shrinks
    // its box before the blur.
    return { .color = QColor(0, 0, 0, c.isDark ? 128 : 46), .blur = 60, .spread = -30, .offset = { -20, 0 } };
}

} // namespace

SideDrawer::SideDrawer(int width, QWidget *holder, const QString &closeName, std::function<void()> onClose, QWidget *parent)
    : QWidget(parent)
    , held(holder)
{
    setFixedWidth(width);
    // It paints its surface whole: what stands in it is not on the band behind.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The left margin of 1 leaves room for the line that paintEvent draws down that edge.
    QVBoxLayout *column = columnOf(this, 0, { 1, 12, 0, 0 });
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 12, 0);
    top->addStretch(1);
    close = new TopIconButton(u"close"_s, {}, std::move(onClose));
    close->setObjectName(closeName);
    // Focus given to the drawer lands on its first control.
    setFocusProxy(close);
    top->addWidget(close);
    column->addLayout(top);
    auto *body = new QWidget;
    columnOf(body, 0, detailMargins)->addWidget(holder);
    column->addWidget(scrollPage(body), 1);
    // Only the left side gets a reach: 80, the blur of 60 and the offset of 20.
    new PaintBeyond(this, { 80, 0, 0, 0 }, [this](QPainter &painter, const QRectF &box) {
        Paint::paintBoxShadow(painter, box, 0, drawerShadow(Ctx::of(this).colors));
    });
}

bool SideDrawer::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Built before it joins the window: its words come with the window's language.
    if (contextArrived(this, event))
        close->setToolTip(tr2(Ctx::of(this), u"Close"_s, u"বন্ধ করুন"_s));
    return handled;
}

void SideDrawer::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    // The opaque attribute tells Qt not to clear the background first, so this fill must cover the
    // whole widget.
    painter.fillRect(rect(), c.surface);
    painter.fillRect(QRect(0, 0, 1, height()), c.line);
}

WideningSlot::WideningSlot(QWidget *page, QWidget *parent)
    : QWidget(parent)
    , shownPage(page)
    , widen(this, 0)
{
    page->setParent(this);
    widen.onFrame([this] { place(); });
}

void WideningSlot::open(QWidget *drawer, Motion how)
{
    // Read before the delete, which empties the pointer. `drawer` must not be the one already
    // shown, as that one is destroyed here.
    const bool standing = bool(shown);
    delete shown;
    shown = drawer;
    drawer->setParent(this);
    drawer->show();
    drawer->raise();
    // Only a slot beside the page is animated. In the other modes the fraction jumps to 1, so a
    // later change to beside finds the slot at full width.
    if (!standing)
        widen.start(0, 1, widenTime, Easing::outCubic, placed == Mode::beside ? how : Motion::Instant);
    place();
}

void WideningSlot::close()
{
    delete shown;
    widen.start(0, 0, std::chrono::milliseconds(0), Easing::linear, Motion::Instant);
    place();
}

void WideningSlot::arrange(Mode mode, int drawerWidth)
{
    if (mode == placed && drawerWidth == fullWidth)
        return;
    placed = mode;
    fullWidth = drawerWidth;
    // A window resized takes its new shape at once.
    widen.finish();
    place();
}

int WideningSlot::slotWidth() const
{
    // Halfway through, a drawer 420 wide takes 210 from the page. Over and hidden take nothing.
    return shown && placed == Mode::beside ? int(std::lround(widen.value() * fullWidth)) : 0;
}

QSize WideningSlot::sizeHint() const { return shownPage->sizeHint(); }

QSize WideningSlot::minimumSizeHint() const { return shownPage->minimumSizeHint(); }

void WideningSlot::resizeEvent(QResizeEvent *) { place(); }

void WideningSlot::place()
{
    const int slot = slotWidth();
    shownPage->setGeometry(0, 0, width() - slot, height());
    if (!shown)
        return;
    // Hiding keeps the drawer alive, so a later arrange() can show it again.
    shown->setVisible(placed != Mode::hidden);
    shown->setFixedWidth(fullWidth);
    // In a width of 1200 with a slot of 210, a drawer 420 wide starts at 990 and its right part is
    // cut off by this widget's edge. Floating over the page it starts at 780.
    const int left = placed == Mode::beside ? width() - slot : width() - fullWidth;
    shown->setGeometry(left, 0, fullWidth, height());
}
