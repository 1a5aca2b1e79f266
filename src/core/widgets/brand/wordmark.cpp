#include "wordmark.h"

#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"
#include "core/theme/linear_gradient.h"
#include "core/widgets/accessible_role.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString name = QStringLiteral("Tollora");
const QString spanTexts[] = { QStringLiteral("Toll"), QStringLiteral("o"), QStringLiteral("ra") };
constexpr int nameWeight = 800;

const LinearGradient lightBlue { { Qt::white, QColor::fromRgba(0xFFCFE4FF) } };
const LinearGradient deepBlue { { QColor::fromRgba(0xFF1EA4FD), QColor::fromRgba(0xFF0047B8) } };
const LinearGradient amber { { QColor::fromRgba(0xFFFDC330), QColor::fromRgba(0xFFFD6616) } };

// The two-colour gradient painted over the glyph box [glyphTop, glyphBottom] so that it runs from
// the top to the bottom of the span's line box [0, lineBottom]: the line box is what each span is
// masked by. Stops go where the line box begins and ends, and at the glyph box's own ends.
QGradientStops stopsOverLineBox(const LinearGradient &gradient, qreal glyphTop, qreal glyphBottom, qreal lineBottom)
{
    const qreal glyphHeight = glyphBottom - glyphTop;
    const auto glyphShare = [&](qreal y) { return std::clamp((y - glyphTop) / glyphHeight, 0.0, 1.0); };
    QGradientStops stops;
    for (const qreal share : { 0.0, glyphShare(0), glyphShare(lineBottom), 1.0 }) {
        const qreal y = glyphTop + share * glyphHeight;
        stops.append({ share, gradient.at(std::clamp(y / lineBottom, 0.0, 1.0)) });
    }
    return stops;
}

} // namespace

Wordmark::Wordmark(qreal size, bool onDark, QWidget *parent)
    : QWidget(parent)
    , fontSize(size)
    , onDark(onDark)
{
    QFont whole = AppFonts::text(size, nameWeight);
    whole.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * size);
    const Paint::ScaledFont font(whole, size);
    qreal x = 0, ascent = 0, descent = 0;
    for (const QString &text : spanTexts) {
        Paint::GradientText shaped(text, font);
        ascent = std::max(ascent, shaped.ascent());
        descent = std::max(descent, shaped.size().height() - shaped.ascent());
        const qreal advance = shaped.size().width();
        spans.push_back({ std::move(shaped), x });
        x += advance;
    }
    // The line height is shared out above and below the baseline as the font's ascent and descent are.
    const qreal lineBox = lineHeight * size;
    baseline = ascent + descent > 0 ? ascent * lineBox / (ascent + descent) : 0;
    natural = QSizeF(x, lineBox);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setObjectName(name);
    // The role first: naming a widget can make its accessible object, which keeps the role it had.
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(name);
}

QSize Wordmark::sizeHint() const { return { int(std::ceil(natural.width())), int(std::ceil(natural.height())) }; }

qreal Wordmark::scale() const
{
    if (natural.isEmpty())
        return 1;
    return std::min({ 1.0, width() / natural.width(), height() / natural.height() });
}

bool Wordmark::usesLightGradient() const { return onDark || Ctx::of(this).colors.isDark; }

void Wordmark::paintEvent(QPaintEvent *)
{
    const LinearGradient &outer = usesLightGradient() ? lightBlue : deepBlue;
    const qreal s = scale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((width() - natural.width() * s) / 2, (height() - natural.height() * s) / 2);
    painter.scale(s, s);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span &span = spans[i];
        const qreal glyphTop = baseline - span.text.ascent();
        const LinearGradient &gradient = i == 1 ? amber : outer;
        span.text.paint(painter, { span.x, glyphTop },
            stopsOverLineBox(gradient, glyphTop, glyphTop + span.text.size().height(), natural.height()));
    }
}
