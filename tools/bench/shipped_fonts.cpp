/*
 * Needs a QCoreApplication first, since the fonts are looked for beside the executable, not in the
 * working directory.
 */
#include "shipped_fonts.h"

#include "core/theme/app_fonts.h"

#include <QCoreApplication>

#include <stdexcept>

void loadShippedFonts()
{
    if (AppFonts::load(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets")) == 0)
        throw std::runtime_error("the shipped fonts were not found beside the benchmark");
}
