/*
 * Supplies printed documents with their text style, ink colours and signed name as plain values,
 * built afresh on each call.
 */
#include "doc_type.h"

#include "core/theme/app_fonts.h"

namespace Paper {

Doc::TextStyle documentText(bool bengali, double size)
{
    return { .families = AppFonts::textFamilies(bengali, true), .size = size };
}

QColor ink() { return QColor(0xFF16243A); }

QColor quietInk() { return QColor(0xFF56657E); }

QList<Doc::TextRun> wordmark(Doc::TextStyle style)
{
    // `style` is this function's own copy, so the caller's weight stays; all three runs share the
    // rest.
    style.weight = QFont::Bold;
    const auto inColour = [&](const QString &letters, QColor colour) {
        Doc::TextStyle inked = style;
        inked.color = colour;
        return Doc::TextRun { letters, inked };
    };
    const QColor blue(0xFF0A5BD0);
    const QColor orange(0xFFE07A10);
    return { inColour(QStringLiteral("Toll"), blue), inColour(QStringLiteral("o"), orange),
        inColour(QStringLiteral("ra"), blue) };
}

} // namespace Paper
