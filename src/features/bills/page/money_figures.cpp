/*
 * Paints single money figures and arranges them in a grid. A figure stacks a label with an
 * optional icon, a value and a small text; until the value is there, a skeleton child stands in
 * its place. Measuring, skeleton placement and painting add up the same paddings and line heights,
 * so a change to one must be made in the others. The grid asks its cells for their height at the
 * column width and gives each row the tallest answer.
 */
#include "money_figures.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/icon.h"
#include "core/widgets/skeleton.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Whether a tap handler was given decides the accessible role, button or static text. The base
// class reads it before the body moves it away.
MoneyFigure::MoneyFigure(const FigureStyle &style, FigureWords words, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(onTap ? QAccessible::Button : QAccessible::StaticText, parent)
    , style(style)
    , shown(std::move(words))
    , placeholder(new Skeleton(style.placeholder.height(), style.placeholder.width(), style.placeholderRadius, this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (onTap)
        setTap(std::move(onTap));
    placeholder->setVisible(!shown.value);
}

// New words can wrap to another number of lines, so the layout is asked to measure again as well
// as repaint, and screen readers get the new name.
void MoneyFigure::setWords(FigureWords words)
{
    shown = std::move(words);
    placeholder->setVisible(!shown.value);
    refreshSpokenName();
    updateGeometry();
    update();
}

QString MoneyFigure::spokenName() const
{
    return shown.label + u", "_s + shown.value.value_or(QString()) + u", "_s + shown.small;
}

// The value row takes the taller of text and skeleton, so it keeps its height when the value
// arrives. With paddings of 12, a label line of 16, an icon of 18, gaps of 4 and 2, a value of 28,
// a skeleton of 24 and a small line of 14, the height is 12 + 18 + 4 + 28 + 2 + 14 + 12 = 90.
int MoneyFigure::heightForWidth(int width) const
{
    const qreal inner = std::max<qreal>(1, width - style.padding.left() - style.padding.right());
    const qreal top = std::max(style.label.lineBox(), shown.icon.isEmpty() ? 0 : style.iconSize);
    const qreal value = std::max(style.value.lineBox(), style.placeholder.height());
    // Without a value the small text is not painted, so a single space is measured instead of its
    // words.
    const QString small = shown.value ? shown.small : u" "_s;
    return int(std::ceil(style.padding.top() + top + style.labelBelow + value + style.valueBelow
        + style.small.paragraphHeight(small, inner) + style.padding.bottom()));
}

QSize MoneyFigure::sizeHint() const { return { 200, heightForWidth(200) }; }

// Shared by paintEvent() and placeSkeleton(), so that the value appears where the skeleton stood.
QRectF MoneyFigure::valueBox() const
{
    const qreal top = std::max(style.label.lineBox(), shown.icon.isEmpty() ? 0 : style.iconSize);
    const qreal y = style.padding.top() + top + style.labelBelow;
    return { style.padding.left(), y, width() - style.padding.left() - style.padding.right(),
        std::max(style.value.lineBox(), style.placeholder.height()) };
}

void MoneyFigure::placeSkeleton()
{
    const QRectF box = valueBox();
    // Centred in the value row and never wider than it: a skeleton of 24 in a row of 28 that
    // starts at 34 gets its top at 36.
    placeholder->setGeometry(QRectF(box.left(), box.center().y() - style.placeholder.height() / 2,
                                 std::min(style.placeholder.width(), box.width()), style.placeholder.height())
            .toAlignedRect());
}

void MoneyFigure::resizeEvent(QResizeEvent *event)
{
    PaintedControl::resizeEvent(event);
    placeSkeleton();
}

void MoneyFigure::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset puts the one-pixel outline inside the widget's edge. The shape is built
    // even for an unboxed figure, because the tap feedback is painted with it too.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), style.radius, style.radius);
    if (style.boxed) {
        painter.setPen(QPen(c.line, 1));
        painter.setBrush(c.fill);
        painter.drawPath(shape);
    }
    const qreal left = style.padding.left();
    const qreal inner = width() - left - style.padding.right();
    const qreal top = std::max(style.label.lineBox(), shown.icon.isEmpty() ? 0 : style.iconSize);
    qreal x = left;
    if (!shown.icon.isEmpty()) {
        Icon::paint(painter, QRectF(x, style.padding.top() + (top - style.iconSize) / 2, style.iconSize, style.iconSize),
            shown.icon, c.muted, style.iconSize);
        x += style.iconSize + style.iconGap;
    }
    // The label gives up the icon's room but keeps its right edge: at width 200 with paddings of
    // 12, an icon of 18 and a gap of 6, it starts at 36 and is 152 wide.
    drawTextLine(painter, QRectF(x, style.padding.top(), left + inner - x, top), style.label, shown.label, c.muted);
    const QRectF value = valueBox();
    if (shown.value) {
        // The colour is a member pointer into the theme's colours, looked up at each paint, so it
        // follows the current theme.
        drawTextLine(painter, value, style.value, *shown.value, c.*shown.valueColor, Qt::AlignLeft, TextOverflow::ScaleDown);
        const qreal y = value.bottom() + style.valueBelow;
        drawParagraph(painter, QRectF(left, y, inner, height() - y), style.small, shown.small, c.muted);
    }
    if (hasTap())
        paintFeedback(painter, shape, QColor(c.ink.red(), c.ink.green(), c.ink.blue(), 12));
}

// Reparenting hands the cells to the grid, which deletes them with itself; `parts` only keeps
// their order.
FigureGrid::FigureGrid(QList<QWidget *> cells, std::function<int(int)> columnsAt, int gap, QWidget *parent)
    : QWidget(parent)
    , parts(std::move(cells))
    , columnsAt(std::move(columnsAt))
    , gap(gap)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    for (QWidget *cell : std::as_const(parts))
        cell->setParent(this);
}

// Both edges are rounded from the exact position, so rounding errors do not add up. At width 400
// with three columns and a gap of 10 a cell is 126.67 wide, and the cells span 0 to 127, 137 to
// 263 and 273 to 400.
QList<QRect> FigureGrid::placesAt(int width) const
{
    // At least one column, since zero would divide by zero and leave the row loop standing still.
    const int columns = std::max(1, columnsAt(width));
    const qreal cellWidth = (width - gap * (columns - 1)) / qreal(columns);
    QList<QRect> places;
    int y = 0;
    for (int first = 0; first < parts.size(); first += columns) {
        int rowHeight = 0;
        for (int i = first; i < std::min<int>(first + columns, parts.size()); ++i)
            rowHeight = std::max(rowHeight, parts[i]->heightForWidth(int(cellWidth)));
        for (int i = first; i < std::min<int>(first + columns, parts.size()); ++i) {
            const int column = i - first;
            const int left = int(std::lround(column * (cellWidth + gap)));
            const int right = int(std::lround(column * (cellWidth + gap) + cellWidth));
            places.append(QRect(left, y, right - left, rowHeight));
        }
        y += rowHeight + gap;
    }
    return places;
}

int FigureGrid::heightForWidth(int width) const
{
    const QList<QRect> places = placesAt(width);
    // QRect::bottom() is one less than top plus height, hence the added one. Cells of a row share
    // a height, so the last cell ends the grid, with no gap after it.
    return places.isEmpty() ? 0 : places.last().bottom() + 1;
}

QSize FigureGrid::sizeHint() const { return { 400, heightForWidth(400) }; }

void FigureGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Places come back in the order and number of the cells, so one index serves both lists.
    const QList<QRect> places = placesAt(width());
    for (int i = 0; i < parts.size(); ++i)
        parts[i]->setGeometry(places[i]);
}

// Modes keep the order of `byMode`, and a dash stands for an empty list. An entry with a zero
// amount is still written out.
QString takenByMode(const Ctx &ctx, const MoneyToday &money)
{
    QStringList parts;
    for (const auto &[mode, amount] : money.byMode)
        parts.append(paymentLabel(ctx, mode) + u' ' + L10nX::money(ctx, amount));
    return parts.isEmpty() ? u"—"_s : parts.join(u" · "_s);
}
