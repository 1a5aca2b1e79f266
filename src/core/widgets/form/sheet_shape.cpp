/*
 * Stores the new shape before anything else, so rebuildChrome and the listeners already find
 * isSheet() changed.
 */
#include "sheet_shape.h"

void SheetShape::setSheet(bool now)
{
    if (now == sheet)
        return;
    sheet = now;
    rebuildChrome();
    for (const auto &told : listeners)
        told(sheet);
}
