/*
 * Composes a fixed bill line by line on a ThermalSheet of the given width, then finishes the sheet
 * and returns its lines for shared reading.
 */
#include "sample_slip.h"

using namespace Qt::StringLiterals;

std::shared_ptr<const RollLines> sampleSlip(int letters)
{
    constexpr int countWidth = 6, amountWidth = 12;
    // The name column gets what the two figure columns leave: 48 letters give 48 - 6 - 12 = 30, so
    // `letters` has to be more than 18.
    const int nameWidth = letters - countWidth - amountWidth;
    ThermalSheet sheet(letters);
    sheet.big(u"HOTEL NADI"_s);
    sheet.center(u"Ghat Road, Siliguri 734001"_s);
    sheet.center(u"GSTIN 19ABCDE1234F1Z5"_s);
    sheet.rule();
    sheet.line(u"Bill B-2026-0142"_s, true);
    sheet.wrap(u"Guest: Anita Roy, Room 204, 2 nights (14-16 Apr)"_s);
    sheet.rule();
    sheet.row(u"Room rent"_s, nameWidth, { u"2"_s, u"₹3,000.00"_s }, { countWidth, amountWidth });
    sheet.row(u"  CGST 6%"_s, nameWidth, { QString(), u"180.00"_s }, { countWidth, amountWidth });
    sheet.row(u"  SGST 6%"_s, nameWidth, { QString(), u"180.00"_s }, { countWidth, amountWidth });
    sheet.rule();
    // No count here, so the label takes that column too: 36 of 48 letters.
    sheet.row(u"Total"_s, letters - amountWidth, { u"₹3,360.00"_s }, { amountWidth }, true);
    sheet.blank();
    sheet.line(u"Wi-Fi: NADI-GUEST / Welcome2026"_s, true);
    sheet.center(u"Thank you — visit again!"_s);
    sheet.finish();
    return std::make_shared<RollLines>(sheet.rollLines());
}
