/*
 * Derives the look of an input from the context's colours and a few options, and paints the box
 * for it. Callers pick the outline for the current state with outlineFor and hand it to
 * paintFieldBox.
 */
#include "field_decoration.h"

#include "core/paint/rounded_box.h"
#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"

#include <QPainter>

namespace {
constexpr int sidePadding = 12;
constexpr int tallPadding = 12;
constexpr int densePadding = 10;
constexpr qreal errorWidth = 1.5;
constexpr qreal focusWidth = 2;
} // namespace

FieldDecoration fieldDecoration(const Ctx &ctx, const FieldDecorationOptions &options)
{
    const TolloraColors &c = ctx.colors;
    const int vertical = options.dense ? densePadding : tallPadding;
    // An error recolours the enabled and focused outlines; the disabled one stays plain.
    return {
        .padding = QMargins(sidePadding, vertical, sidePadding, vertical),
        .hint = options.hint,
        .prefix = options.prefix,
        .enabled = options.error ? FieldOutline { errorWidth, c.danger } : FieldOutline { 1, c.line },
        .focused = { focusWidth, options.error ? c.danger : c.primary },
        .disabled = { 1, c.line },
    };
}

FieldText fieldText(const Ctx &ctx) { return { AppFonts::text(FieldText::size), ctx.colors.ink }; }

void paintFieldBox(QPainter &painter, const QRect &box, const FieldOutline &outline, const QColor &fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the outline's width comes off each side and off the radius: a width of 2 insets by 1
    // and leaves a radius of 11.
    const qreal inset = outline.width / 2;
    Paint::drawRoundedBox(painter, QRectF(box).adjusted(inset, inset, -inset, -inset), FieldDecoration::radius - inset, fill,
        outline.color, outline.width);
    painter.restore();
}
