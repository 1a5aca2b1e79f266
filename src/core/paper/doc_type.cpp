#include "doc_type.h"

#include "core/theme/app_fonts.h"

namespace Paper {

Doc::TextStyle documentText(bool bengali, double size)
{
    return { .families = AppFonts::textFamilies(bengali, true), .size = size };
}

QList<Doc::TextRun> wordmark()
{
    const QColor blue(0x0a, 0x5b, 0xd0);
    const QColor orange(0xe0, 0x7a, 0x10);
    return { { QStringLiteral("Toll"), blue, QFont::Bold }, { QStringLiteral("o"), orange, QFont::Bold },
        { QStringLiteral("ra"), blue, QFont::Bold } };
}

} // namespace Paper
