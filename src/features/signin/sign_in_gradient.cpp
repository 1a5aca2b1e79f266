/*
 * Picks the diagonal sign-in blue for the theme: three colours when dark, four otherwise.
 */
#include "sign_in_gradient.h"

#include "core/theme/tollora_colors.h"

LinearGradient signInGradient(const TolloraColors &colors)
{
    const QPointF topLeft { -1, -1 };
    const QPointF bottomRight { 1, 1 };
    if (colors.isDark)
        return { { QColor::fromRgba(0xFF0A63D0), QColor::fromRgba(0xFF0442A6), QColor::fromRgba(0xFF022266) },
            { 0, 0.45, 1 }, topLeft, bottomRight };
    // Colours and stops pair up by index, so both lists must keep the same length.
    return { { QColor::fromRgba(0xFF1EA4FD), QColor::fromRgba(0xFF0A73E8), QColor::fromRgba(0xFF0047B8),
                 QColor::fromRgba(0xFF002F8C) },
        { 0, 0.4, 0.75, 1 }, topLeft, bottomRight };
}
