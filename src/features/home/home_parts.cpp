/*
 * Supplies the buttons, the rule line and the layout helpers that the home cards are assembled
 * from. A button turns its kind into a style once, in its constructor, and leaves the rest to its
 * painted base class. The two-part layout works out both boxes in one function, which serves
 * height queries as well as resizing, so the height it reports matches where the parts land. The
 * column, row and box helpers clear the margins, leaving outer spacing to the caller.
 */
#include "home_parts.h"

#include "core/theme/ctx.h"
#include "core/widgets/controls/tollora_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal buttonRadius = 12;
constexpr QSizeF buttonMinimum { 40, 40 };
constexpr qreal washAlpha = 0.08;

QColor washOf(QColor color)
{
    color.setAlphaF(washAlpha);
    return color;
}

ButtonColors colorsOf(HomeButtonKind kind, const TolloraColors &c)
{
    switch (kind) {
    case HomeButtonKind::accent:
        return { c.accent, Qt::transparent, Qt::white, washOf(Qt::white) };
    case HomeButtonKind::outlined:
        return { Qt::transparent, c.line, c.link, washOf(c.link) };
    case HomeButtonKind::whatsapp:
        break;
    }
    return { QColor::fromRgba(HomeButton::whatsappGreen), Qt::transparent, Qt::white, washOf(Qt::white) };
}

ButtonStyle styleOf(HomeButtonKind kind)
{
    // The colours are given as a function of the palette instead of fixed values, so they follow
    // whichever palette is passed in. The kind is captured by value because the function outlives
    // this call.
    return { .radius = buttonRadius,
        .padding = { 14, 8, 14, 8 },
        .minimum = buttonMinimum,
        .label = { .size = 14, .weight = 600 },
        .iconSize = 18,
        .gap = 6,
        .colors = [kind](const TolloraColors &c) { return colorsOf(kind, c); } };
}

} // namespace

HomeButton::HomeButton(
    HomeButtonKind kind, const QString &label, std::function<void()> onTap, const QString &icon, const QString &key,
    QWidget *parent)
    : PaintedButton(label, icon, std::move(onTap), styleOf(kind), parent)
{
    setObjectName(key);
}

RuleLine::RuleLine(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
}

void RuleLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Ctx::of(this).colors.line);
}

namespace {

// Wrapped content needs the width to know its height; widgets without that dependency answer with
// their size hint.
int heightAt(const QWidget *widget, int width)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

} // namespace

SideOrBelow::SideOrBelow(QWidget *first, QWidget *second, Split split, int stackedGap, QWidget *parent)
    : QWidget(parent)
    , first(first)
    , second(second)
    , split(split)
    , stackedGap(stackedGap)
    , above(cardAbove - CardOptions {}.padding.left() - CardOptions {}.padding.right())
{
    // Reparenting hands ownership of both parts to this widget, which places them by hand without
    // a layout.
    first->setParent(this);
    second->setParent(this);
}

SideOrBelow::Boxes SideOrBelow::boxesFor(int width) const
{
    if (width > above) {
        // In halves an odd pixel goes to the second part: a width of 601 gives 289, then the gap
        // of 22, then 290.
        const int firstWidth = split == Split::halves ? (width - gap) / 2 : first->sizeHint().width();
        const int left = firstWidth + gap;
        return { QRect(0, 0, firstWidth, heightAt(first, firstWidth)),
            QRect(left, 0, width - left, heightAt(second, width - left)) };
    }
    const int firstWidth = split == Split::halves ? width : first->sizeHint().width();
    const int top = heightAt(first, firstWidth) + stackedGap;
    return { QRect(0, 0, firstWidth, top - stackedGap), QRect(0, top, width, heightAt(second, width)) };
}

int SideOrBelow::heightForWidth(int width) const
{
    const Boxes boxes = boxesFor(width);
    // QRect::bottom() is the last row inside the box, so a box 100 high at the top ends at 99 and
    // the 1 restores the height.
    return std::max(boxes.first.bottom(), boxes.second.bottom()) + 1;
}

// The test for side by side is strict, so one pixel over the bound is the narrowest width that
// gets it.
QSize SideOrBelow::sizeHint() const { return { above + 1, heightForWidth(above + 1) }; }

void SideOrBelow::resizeEvent(QResizeEvent *)
{
    const Boxes boxes = boxesFor(width());
    first->setGeometry(boxes.first);
    second->setGeometry(boxes.second);
}

QVBoxLayout *columnIn(QWidget *owner, int gap)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    return layout;
}

QHBoxLayout *rowIn(QWidget *owner, int gap)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    return layout;
}

QWidget *boxOf(QBoxLayout *layout)
{
    auto *box = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    box->setLayout(layout);
    return box;
}
