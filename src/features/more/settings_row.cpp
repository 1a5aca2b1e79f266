/*
 * Works out one row's geometry in a single place and uses it for everything else. boxesFor turns a
 * width into a box for each part and a total height; heightForWidth, resizeEvent and paintEvent
 * all ask it, so the height promised to a layout, the places of the children and the painted parts
 * agree. Title, subtitle, tag and the given controls are child widgets, while the divider, the
 * square, its icon and the chevron are painted. A new part has to be added to boxesFor first, then
 * placed or painted from its box.
 */
#include "settings_row.h"

#include "core/theme/icon.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal chevronSize = 22;
constexpr int badgeGap = 8;
constexpr int subtitleGap = 2;
const TextLook titleLook { .size = 15, .weight = QFont::DemiBold };
const TextLook subtitleLook { .size = 12.5 };

// Text that wraps grows taller as the width shrinks, so its plain size hint would be too low in a
// narrow row.
int heightIn(const QWidget *widget, int width)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

// The size a layout would give the control: its hint within its own bounds.
QSize sizeOf(const QWidget *control)
{
    // The maximum is applied last and wins over the hint; a control of fixed size gets that size
    // whatever it hints.
    return control->sizeHint().expandedTo(control->minimumSize()).boundedTo(control->maximumSize());
}

} // namespace

// The base reads given.onTap before content takes given over by move. The text blocks then read
// content, which works because the class declares content ahead of them.
SettingsRow::SettingsRow(SettingsRowContent given, QWidget *parent)
    : PaintedControl(given.onTap ? QAccessible::Button : QAccessible::StaticText, parent)
    , content(std::move(given))
    , title(new TextBlock(content.title, titleLook, &TolloraColors::ink, Qt::AlignLeft, QAccessible::StaticText, this))
    , subtitle(new TextBlock(content.subtitle, subtitleLook, &TolloraColors::muted, Qt::AlignLeft, QAccessible::StaticText, this))
{
    setObjectName(content.key);
    if (!content.badge.isEmpty())
        badge = new Tag(content.badge, Tone::Orange, this);
    // Setting the parent is what gives the row ownership: both controls are deleted along with it.
    if (content.leading)
        content.leading->setParent(this);
    if (content.trailing)
        content.trailing->setParent(this);
    if (content.onTap) {
        setTap(content.onTap);
        setCursor(Qt::PointingHandCursor);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// A repaint is enough, since the icon's square has the same size for any icon. With a leading
// widget the new icon is stored but not painted.
void SettingsRow::setIcon(const QString &icon)
{
    content.icon = icon;
    update();
}

// Repeats the test in boxesFor for the present width; the two must change together.
bool SettingsRow::isStacked() const { return content.trailing && width() < narrowBelow; }

// Works from left to right for the widths, then from top to bottom for the heights, because the
// texts' heights depend on the widths they get.
SettingsRow::Boxes SettingsRow::boxesFor(int width) const
{
    Boxes boxes;
    const int textLeft = int(square) + afterSquare;
    const bool stacked = content.trailing && width < narrowBelow;
    // Room kept at the end for a control beside the texts or, without a control, for a tappable
    // row's chevron. A tappable row 480 wide without a control keeps 22 + 12 = 34, so the texts
    // get 480 - 52 - 34 = 394.
    int endWidth = 0;
    if (content.trailing && !stacked)
        endWidth = sizeOf(content.trailing).width() + afterSquare;
    else if (!content.trailing && content.onTap)
        endWidth = int(chevronSize) + afterSquare;
    const int textWidth = std::max(1, width - textLeft - endWidth);
    const QSize badgeSize = badge ? badge->sizeHint() : QSize();
    // The tag's width comes off the title's room first, so a long title wraps instead of pushing
    // the tag out. A short title keeps its own width and the tag follows 8 after it.
    const int titleRoom = badge ? std::max(1, textWidth - badgeSize.width() - badgeGap) : textWidth;
    const int titleWidth = std::min(titleRoom, title->sizeHint().width());
    const int titleHeight = heightIn(title, titleWidth);
    const int titleLine = std::max(titleHeight, badgeSize.height());
    const int subtitleHeight = heightIn(subtitle, textWidth);
    const int texts = titleLine + subtitleGap + subtitleHeight;
    const int top = padding;
    // Square and texts are both centred on the taller of the two. Texts 36 high give a block of 40
    // and start at 12 + 2 = 14; texts 60 high move the square down to 12 + 10 = 22.
    const int block = std::max(int(square), texts);
    boxes.square = QRectF(0, top + (block - square) / 2, square, square);
    const int textTop = top + (block - texts) / 2;
    boxes.title = QRect(textLeft, textTop + (titleLine - titleHeight) / 2, titleWidth, titleHeight);
    if (badge)
        boxes.badge = QRect(QPoint(textLeft + titleWidth + badgeGap, textTop + (titleLine - badgeSize.height()) / 2), badgeSize);
    boxes.subtitle = QRect(textLeft, textTop + titleLine + subtitleGap, textWidth, subtitleHeight);
    int bottom = top + block;
    if (content.trailing) {
        const QSize hint = sizeOf(content.trailing);
        if (stacked) {
            boxes.trailing = QRect(QPoint(textLeft, bottom + trailingBelow), hint);
            // QRect::bottom() is the last row inside the box, hence the 1. Under a block of 40, a
            // control 30 high starts at 62, bottom() is 91, and the row ends up 92 + 12 = 104
            // high.
            bottom = boxes.trailing.bottom() + 1;
        } else {
            boxes.trailing = QRect(QPoint(width - hint.width(), top + (block - hint.height()) / 2), hint);
        }
    } else if (content.onTap) {
        // Stays empty in the other cases, which is how paintEvent knows to leave the chevron out.
        boxes.chevron = QRectF(width - chevronSize, top + (block - chevronSize) / 2, chevronSize, chevronSize);
    }
    boxes.height = bottom + padding;
    return boxes;
}

int SettingsRow::heightForWidth(int width) const { return boxesFor(width).height; }

QSize SettingsRow::sizeHint() const { return { 480, heightForWidth(480) }; }

// The height is taken at 240, below narrowBelow, so it counts a control as stacked under the
// texts.
QSize SettingsRow::minimumSizeHint() const { return { int(square) + afterSquare + 40, heightForWidth(240) }; }

void SettingsRow::resizeEvent(QResizeEvent *)
{
    const Boxes boxes = boxesFor(width());
    title->setGeometry(boxes.title);
    subtitle->setGeometry(boxes.subtitle);
    if (badge)
        badge->setGeometry(boxes.badge);
    if (content.trailing)
        content.trailing->setGeometry(boxes.trailing);
    if (content.leading) {
        const QSize hint = content.leading->sizeHint();
        // Lines up the two centres without scaling the widget. A 24 by 24 widget has its centre at
        // 11, so in a square centred on (20, 32) it lands at (9, 21).
        content.leading->setGeometry(QRect(QPoint(), hint).translated(boxes.square.center().toPoint() - QRect(QPoint(), hint).center()));
    }
}

void SettingsRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    const Boxes boxes = boxesFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (content.divider)
        painter.fillRect(QRectF(0, 0, width(), 1), c.line);
    if (content.onTap) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), squareRadius, squareRadius);
        // Painted before the square and icon so that the feedback lies behind them.
        paintFeedback(painter, shape, c.barHover);
    }
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.fill);
    // The half pixel inset keeps the 1 wide outline inside the square and on whole pixels.
    painter.drawRoundedRect(boxes.square.adjusted(0.5, 0.5, -0.5, -0.5), squareRadius, squareRadius);
    if (!content.leading)
        Icon::paint(painter, boxes.square, content.icon, content.iconColor ? c.*content.iconColor : c.link, iconSize);
    if (!boxes.chevron.isEmpty())
        Icon::paint(painter, boxes.chevron, u"chevron_right"_s, c.muted, chevronSize);
}
