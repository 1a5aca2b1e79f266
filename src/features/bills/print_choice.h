#pragma once
// The paper one print goes on, as the print sheet chooses it: a paper code ("a4", "a5",
// "letter", "custom", or the rolls "r80" and "r58"), turned or not, a size of one's own, copies,
// the print's language and the letters a line of an 80 mm roll.

#include "core/paper/sheet_size.h"

#include <QString>

namespace BillPaper {

// "r80" and "r58".
bool isRoll(const QString &code);

} // namespace BillPaper

struct PrintChoice {
    QString paper = QStringLiteral("a5");
    bool landscape = false;
    // A size of one's own, in mm.
    double width = 148;
    double height = 210;
    int copies = 1;
    QString language = QStringLiteral("en");
    int rollLetters = 48;

    // A4, Letter, one's own size held to 50–400 × 50–600 mm (never turned), else A5 (rolls too);
    // turned when asked.
    Paper::SheetSize size() const;
    bool roll() const { return BillPaper::isRoll(paper); }
    // Letters a line: 32 on a 58 mm roll.
    int rollWidth() const;
};
