#include "powered_by.h"

#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"
#include "core/widgets/accessible_role.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString poweredBy = QStringLiteral("Powered by Vantrel");
// "Simple technology, a companion you can trust."
const QString makersTagline = QStringLiteral("সহজ প্রযুক্তি, ভরসার সাথী");

// One centred line of the footer: its font and its line height as a factor of the size.
struct LineStyle {
    qreal size;
    int weight;
    qreal letterSpacing;
    qreal lineHeight;

    QFont font() const
    {
        QFont font = AppFonts::text(size, weight);
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        return font;
    }
    qreal height() const { return size * lineHeight; }
    qreal width(const QString &text) const { return QFontMetricsF(font()).horizontalAdvance(text); }
};

constexpr LineStyle firstStyle { 12.5, QFont::Normal, 0.3, 1.3 };
constexpr LineStyle taglineStyle { 15.5, QFont::DemiBold, 0, 1.35 };

qreal blockHeight() { return firstStyle.height() + PoweredBy::lineGap + taglineStyle.height(); }

void paintLine(QPainter &painter, const QRectF &box, const LineStyle &style, const QColor &color, const QString &text)
{
    painter.setFont(style.font());
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

} // namespace

PoweredBy::PoweredBy(ThemedColor color, std::optional<ThemedColor> taglineColor, const QString &prefix, QWidget *parent)
    : QWidget(parent)
    , color(color)
    , taglineColor(taglineColor.value_or(&TolloraColors::accentInk))
    , prefix(prefix)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(firstLine() + u'\n' + tagline());
}

QString PoweredBy::firstLine() const { return prefix + poweredBy; }

QString PoweredBy::tagline() { return makersTagline; }

QSize PoweredBy::sizeHint() const
{
    const qreal widest = std::max(firstStyle.width(firstLine()), taglineStyle.width(tagline()));
    return { int(std::ceil(widest)), int(std::ceil(blockHeight())) };
}

void PoweredBy::paintEvent(QPaintEvent *)
{
    const TolloraColors &colors = Ctx::of(this).colors;
    const qreal top = (height() - blockHeight()) / 2;
    QPainter painter(this);
    paintLine(painter, QRectF(0, top, width(), firstStyle.height()), firstStyle, color.in(colors), firstLine());
    paintLine(painter, QRectF(0, top + firstStyle.height() + lineGap, width(), taglineStyle.height()), taglineStyle,
        taglineColor.in(colors), tagline());
}
