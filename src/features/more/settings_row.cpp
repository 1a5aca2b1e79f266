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

int heightIn(const QWidget *widget, int width)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

// The size a layout would give the control: its hint within its own bounds.
QSize sizeOf(const QWidget *control)
{
    return control->sizeHint().expandedTo(control->minimumSize()).boundedTo(control->maximumSize());
}

} // namespace

SettingsRow::SettingsRow(SettingsRowSpec given, QWidget *parent)
    : PaintedControl(given.onTap ? QAccessible::Button : QAccessible::StaticText, parent)
    , spec(std::move(given))
    , title(new TextBlock(spec.title, titleLook, &TolloraColors::ink, Qt::AlignLeft, QAccessible::StaticText, this))
    , subtitle(new TextBlock(spec.subtitle, subtitleLook, &TolloraColors::muted, Qt::AlignLeft, QAccessible::StaticText, this))
{
    setObjectName(spec.key);
    if (!spec.badge.isEmpty())
        badge = new Tag(spec.badge, Tone::Orange, this);
    if (spec.leading)
        spec.leading->setParent(this);
    if (spec.trailing)
        spec.trailing->setParent(this);
    if (spec.onTap) {
        setTap(spec.onTap);
        setCursor(Qt::PointingHandCursor);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void SettingsRow::setIcon(const QString &icon)
{
    spec.icon = icon;
    update();
}

bool SettingsRow::isStacked() const { return spec.trailing && width() < narrowBelow; }

SettingsRow::Boxes SettingsRow::boxesFor(int width) const
{
    Boxes boxes;
    const int textLeft = int(square) + afterSquare;
    const bool stacked = spec.trailing && width < narrowBelow;
    int endWidth = 0;
    if (spec.trailing && !stacked)
        endWidth = sizeOf(spec.trailing).width() + afterSquare;
    else if (!spec.trailing && spec.onTap)
        endWidth = int(chevronSize) + afterSquare;
    const int textWidth = std::max(1, width - textLeft - endWidth);
    const QSize badgeSize = badge ? badge->sizeHint() : QSize();
    const int titleRoom = badge ? std::max(1, textWidth - badgeSize.width() - badgeGap) : textWidth;
    const int titleWidth = std::min(titleRoom, title->sizeHint().width());
    const int titleHeight = heightIn(title, titleWidth);
    const int titleLine = std::max(titleHeight, badgeSize.height());
    const int subtitleHeight = heightIn(subtitle, textWidth);
    const int texts = titleLine + subtitleGap + subtitleHeight;
    const int top = padding;
    const int block = std::max(int(square), texts);
    boxes.square = QRectF(0, top + (block - square) / 2, square, square);
    const int textTop = top + (block - texts) / 2;
    boxes.title = QRect(textLeft, textTop + (titleLine - titleHeight) / 2, titleWidth, titleHeight);
    if (badge)
        boxes.badge = QRect(QPoint(textLeft + titleWidth + badgeGap, textTop + (titleLine - badgeSize.height()) / 2), badgeSize);
    boxes.subtitle = QRect(textLeft, textTop + titleLine + subtitleGap, textWidth, subtitleHeight);
    int bottom = top + block;
    if (spec.trailing) {
        const QSize hint = sizeOf(spec.trailing);
        if (stacked) {
            boxes.trailing = QRect(QPoint(textLeft, bottom + trailingBelow), hint);
            bottom = boxes.trailing.bottom() + 1;
        } else {
            boxes.trailing = QRect(QPoint(width - hint.width(), top + (block - hint.height()) / 2), hint);
        }
    } else if (spec.onTap) {
        boxes.chevron = QRectF(width - chevronSize, top + (block - chevronSize) / 2, chevronSize, chevronSize);
    }
    boxes.height = bottom + padding;
    return boxes;
}

int SettingsRow::heightForWidth(int width) const { return boxesFor(width).height; }

QSize SettingsRow::sizeHint() const { return { 480, heightForWidth(480) }; }

QSize SettingsRow::minimumSizeHint() const { return { int(square) + afterSquare + 40, heightForWidth(240) }; }

void SettingsRow::resizeEvent(QResizeEvent *)
{
    const Boxes boxes = boxesFor(width());
    title->setGeometry(boxes.title);
    subtitle->setGeometry(boxes.subtitle);
    if (badge)
        badge->setGeometry(boxes.badge);
    if (spec.trailing)
        spec.trailing->setGeometry(boxes.trailing);
    if (spec.leading) {
        const QSize hint = spec.leading->sizeHint();
        spec.leading->setGeometry(QRect(QPoint(), hint).translated(boxes.square.center().toPoint() - QRect(QPoint(), hint).center()));
    }
}

void SettingsRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    const Boxes boxes = boxesFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (spec.divider)
        painter.fillRect(QRectF(0, 0, width(), 1), c.line);
    if (spec.onTap) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), squareRadius, squareRadius);
        paintFeedback(painter, shape, c.barHover);
    }
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.fill);
    painter.drawRoundedRect(boxes.square.adjusted(0.5, 0.5, -0.5, -0.5), squareRadius, squareRadius);
    if (!spec.leading)
        Icon::paint(painter, boxes.square, spec.icon, spec.iconColor ? c.*spec.iconColor : c.link, iconSize);
    if (!boxes.chevron.isEmpty())
        Icon::paint(painter, boxes.chevron, u"chevron_right"_s, c.muted, chevronSize);
}
