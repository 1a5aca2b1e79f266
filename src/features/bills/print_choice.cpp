/*
 * Works out a sheet size or a roll's line width from the chosen paper code, afresh at each call.
 */
#include "print_choice.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace BillPaper {

bool isRoll(const QString &code) { return code == u"r80" || code == u"r58"; }

} // namespace BillPaper

Paper::SheetSize PrintChoice::size() const
{
    // Returning here skips the turn below; 30 × 700 becomes 50 × 600.
    if (paper == u"custom")
        return Paper::SheetSize::custom(std::clamp(width, 50.0, 400.0), std::clamp(height, 50.0, 600.0));
    const Paper::SheetSize sheet = paper == u"a4" ? Paper::SheetSize::a4()
        : paper == u"letter"                      ? Paper::SheetSize::letter()
                                                  : Paper::SheetSize::a5();
    return landscape ? sheet.landscape() : sheet;
}

// Only "r58" is fixed; any other code gives `rollLetters`.
int PrintChoice::rollWidth() const { return paper == u"r58" ? 32 : rollLetters; }
