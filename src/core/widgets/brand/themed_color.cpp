/*
 * Resolves the stored choice against whichever colour set the caller passes.
 */
#include "themed_color.h"

QColor ThemedColor::in(const TolloraColors &colors) const
{
    if (const auto *field = std::get_if<QColor TolloraColors::*>(&choice))
        return colors.**field;
    return std::get<QColor>(choice);
}
