/*
 * Draws translucent rounded boxes with a glyph and white text, in two shapes: a chip with the
 * glyph beside the text and a tile with the glyph above it. Both grow taller as they get narrower,
 * because the text wraps. The chip measures itself from the same style numbers that set up its
 * layout, so the two must stay in step; the tile leaves its height to its layout. One function
 * paints the box for both.
 */
#include "glass.h"

#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_block.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int borderWidth = 1;

struct ChipStyle {
    qreal radius;
    int insetX;
    int insetY;
    qreal glyph;
    int gap;
    TextLook text;
};

constexpr ChipStyle compactChip { 10, 7, 6, 13, 5, { .size = 12, .weight = QFont::Medium, .lineHeight = 1.25 } };
constexpr ChipStyle fullChip { 14, 14, 10, 18, 10, { .size = 13.5, .weight = QFont::Medium, .lineHeight = 1.25 } };

const ChipStyle &chipStyle(bool compact) { return compact ? compactChip : fullChip; }

constexpr qreal benefitRadius = 14;
constexpr int benefitInset = 14;
constexpr qreal benefitGlyph = 20;
constexpr int benefitGap = 8;
constexpr TextLook benefitText { .size = 13.5, .weight = QFont::Medium, .lineHeight = 1.35 };

void paintGlass(QWidget *widget, qreal radius)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on every side, so that the one-pixel pen, which is centred on its path,
    // fills the outermost pixels instead of being cut by the widget's edge.
    const QRectF box = QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor::fromRgba(Glass::border), borderWidth));
    painter.setBrush(QColor::fromRgba(Glass::fill));
    painter.drawRoundedRect(box, radius, radius);
}

} // namespace

GlassChip::GlassChip(const QString &icon, const QString &text, qreal maxWidth, bool compact, QWidget *parent)
    : QWidget(parent)
    , label(new TextBlock(text, chipStyle(compact).text, QColor(Qt::white)))
    , maxWidth(maxWidth)
    , compact(compact)
{
    const ChipStyle &style = chipStyle(compact);
    auto *row = new QHBoxLayout(this);
    const int side = style.insetX + borderWidth, top = style.insetY + borderWidth;
    row->setContentsMargins(side, top, side, top);
    row->setSpacing(style.gap);
    // At the top, so the glyph stays by the first line when the text wraps.
    row->addWidget(new GlyphView(icon, style.glyph, QColor::fromRgba(Glass::glyph)), 0, Qt::AlignTop);
    row->addWidget(label, 1);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Compact gives 2 * (7 + 1) + 13 + 5 = 34, full gives 2 * (14 + 1) + 18 + 10 = 58.
qreal GlassChip::chrome(bool compact)
{
    const ChipStyle &style = chipStyle(compact);
    return 2 * (style.insetX + borderWidth) + style.glyph + style.gap;
}

TextLook GlassChip::textLook(bool compact) { return chipStyle(compact).text; }

QString GlassChip::text() const { return label->text(); }

void GlassChip::setMaxWidth(qreal wanted)
{
    maxWidth = wanted;
    updateGeometry();
}

void GlassChip::setText(const QString &text)
{
    label->setText(text);
    updateGeometry();
}

int GlassChip::heightForWidth(int width) const
{
    // A width below the chrome would leave a negative room for the text, so it is held at 0.
    const int textHeight = label->heightForWidth(std::max(0, width - int(std::ceil(chrome(compact)))));
    const int glyph = int(std::ceil(chipStyle(compact).glyph));
    const QMargins m = layout()->contentsMargins();
    return std::max(textHeight, glyph) + m.top() + m.bottom();
}

QSize GlassChip::sizeHint() const
{
    const int natural = int(std::ceil(chrome(compact))) + label->sizeHint().width();
    // The natural width is rounded up to keep the text on its line, the limit down so that the
    // chip doesn't pass it.
    const int width = std::min(natural, int(std::floor(maxWidth)));
    return { width, heightForWidth(width) };
}

void GlassChip::paintEvent(QPaintEvent *) { paintGlass(this, chipStyle(compact).radius); }

Benefit::Benefit(const QString &icon, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    const int inset = benefitInset + borderWidth;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(benefitGap);
    column->addWidget(new GlyphView(icon, benefitGlyph, QColor::fromRgba(Glass::glyph)), 0, Qt::AlignLeft);
    column->addWidget(new TextBlock(text, benefitText, QColor(Qt::white)));
    // Takes the spare height of a tile taller than its content, which stays at the top.
    column->addStretch(1);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int Benefit::heightForWidth(int width) const { return layout()->heightForWidth(width); }

void Benefit::paintEvent(QPaintEvent *) { paintGlass(this, benefitRadius); }
