/*
 * Composes the file name of a bill and the message texts sent with it. `billMessage` writes the
 * whole message from the bill, while `messageWithLink` keeps the user's own words and only adds
 * the link. Both take that line from `linkLine`, so its wording stays the same.
 */
#include "bill_file.h"

#include "core/print/report_file.h"
#include "paper_kit.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString linkLine(const PaperKit &kit, const QString &link)
{
    return kit.tr(u"Your bill"_s, u"আপনার বিল"_s) + u": "_s + link;
}

} // namespace

QString billFileName(const Bill &bill, const QString &hotelName, const QString &extension)
{
    QString name = u"Tollora - "_s + hotelName + u" - Bill "_s + bill.fileNumber() + u" - "_s + bill.guestName + u'.'
        + extension;
    static const QString forbidden = u"\\/:*?\"<>|"_s;
    // Runs over the joined name, so the hotel, number, guest and extension are all covered. The
    // characters are dropped, not replaced: a guest "A/B" becomes "AB".
    name.removeIf([](QChar ch) { return forbidden.contains(ch); });
    return safeFileName(name);
}

QString billMessage(const Bill &bill, const QString &hotelName, const QString &language,
                    const std::optional<QString> &link)
{
    const PaperKit kit(language);
    // WhatsApp shows text between asterisks in bold and between underscores in italics, hence the
    // marks around the first and last lines.
    QStringList lines { u'*' + hotelName + u'*',
        kit.tr(u"Bill"_s, u"বিল"_s) + u' ' + bill.number + u" · "_s
            + kit.day(bill.madeAt.value_or(QDateTime::currentDateTime())) };
    if (bill.isCharge())
        lines << bill.guestName + u" · "_s + kit.tr(u"Cancellation charge"_s, u"বাতিলের চার্জ"_s);
    else
        lines << bill.guestName + u" · "_s + kit.rooms(bill.roomCount()) + u" · "_s + kit.nights(bill.nights);
    QString total = kit.tr(u"Total"_s, u"মোট"_s) + u' ' + kit.m0(bill.total);
    // The tax is rounded to whole rupees before formatting, so 112.5 shows as 113.
    if (bill.gst)
        total += u" (GST "_s + kit.m0(std::round(bill.tax)) + u')';
    lines << total
          << kit.tr(u"Paid"_s, u"জমা"_s) + u' ' + kit.m0(bill.paid) + u" · "_s + kit.tr(u"Due"_s, u"বাকি"_s) + u' '
            + kit.m0(bill.due);
    if (link)
        lines << linkLine(kit, *link);
    lines << kit.tr(u"Thank you!"_s, u"ধন্যবাদ!"_s) << u"_Tollora_"_s;
    return lines.join(u'\n');
}

QString messageWithLink(const QString &text, const QString &language, const QString &link)
{
    QString kept = text;
    // Only trailing white space is cut, so "Hello" followed by blank lines still has the link
    // directly on the next line. Breaks inside the text stay.
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + u'\n' + linkLine(PaperKit(language), link);
}
