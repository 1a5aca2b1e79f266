/*
 * Tests single UTF-16 units, which is enough because both ranges lie below U+10000.
 */
#include "bidi_controls.h"

bool isBidiControl(QChar ch)
{
    const char16_t code = ch.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

QString withoutBidiControls(QString text)
{
    text.removeIf(isBidiControl);
    return text;
}
