/*
 * Cuts long text, backing up one unit when the cut would split a surrogate pair.
 */
#include "shown_text.h"

namespace Paint {

QString shownPart(const QString &text)
{
    if (text.size() <= shownTextLimit)
        return text;
    qsizetype cut = shownTextLimit;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

} // namespace Paint
