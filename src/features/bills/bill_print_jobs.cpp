/*
 * Carries a chosen print of a bill to its end: a PDF or picture file, sheets for a printer, or
 * bytes for a roll printer. The choice is first filled in from the settings, then travels inside
 * the print through the file or printing step; telling the server of the print is a separate call.
 * The share link helpers at the end work on values alone and send nothing.
 */
#include "bill_print_jobs.h"

#include "bill_api.h"
#include "bill_doc.h"
#include "bill_file.h"
#include "bill_pages.h"
#include "bill_roll.h"
#include "core/format/labels.h"
#include "core/paper/page_pdf.h"
#include "core/print/paper_print.h"
#include "core/theme/ctx.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

constexpr double customWidth = 100;
constexpr double customHeight = 150;
constexpr int fewestLetters = 32;

} // namespace

PrintChoice firstPrintChoice(const std::optional<BillSettings> &settings, const Bill &bill)
{
    PrintChoice choice;
    choice.paper = settings ? settings->paper : BillSettings::defaultPaper;
    choice.copies = settings ? int(settings->copies) : 1;
    // The settings' language comes before the bill's, and anything other than "bn" ends as "en",
    // so the choice holds one of these two.
    choice.language = settings && !settings->language.isEmpty() ? settings->language : bill.language;
    if (choice.language != u"bn"_s)
        choice.language = u"en"_s;
    choice.rollLetters = settings ? int(settings->rollLetters) : int(BillSettings::defaultRollLetters);
    choice.landscape = false;
    choice.width = customWidth;
    choice.height = customHeight;
    // A charge does not start on roll paper. The check needs the paper already chosen above, since
    // roll() depends on the choice.
    if (bill.kind == u"charge"_s && choice.roll())
        choice.paper = BillSettings::defaultPaper;
    return choice;
}

// On r58 the count is fixed at 32, whatever the choice holds.
int rollLettersOf(const PrintChoice &choice) { return choice.paper == u"r58"_s ? fewestLetters : choice.rollLetters; }

QString billSheetFileName(const BillPrint &print, const QString &ext)
{
    return billFileName(print.bill, print.hotel.name, ext);
}

QCoro::Task<BillFile> billFile(BillPrint print, QString kind)
{
    const BillDoc doc = billDoc(print.bill, print.hotel, print.choice.language, print.printedBy);
    // A file has no roll form, so a bill meant for a roll is drawn on A5.
    const Paper::SheetSize size = print.choice.roll() ? Paper::SheetSize::a5() : print.choice.size();
    // Any kind other than "picture" gives a PDF.
    if (kind == u"picture"_s) {
        const QByteArray picture = co_await billPicture(doc, size);
        co_return BillFile { picture, u"image/png"_s, billSheetFileName(print, u"png"_s) };
    }
    const QList<QByteArray> pages = co_await billPages(doc, size);
    co_return BillFile { Paper::billPdf(pages, size, print.bill.number), u"application/pdf"_s,
        billSheetFileName(print, u"pdf"_s) };
}

QCoro::Task<bool> printBill(ProviderContainer &container, BillPrint print, std::optional<RollPrinter> printer)
{
    // Refers into the coroutine's own copy of the print, so it stays valid across the awaits
    // below. The container is only referred to and must outlive the task.
    const PrintChoice &choice = print.choice;
    if (choice.roll()) {
        // False here means that nothing was printed, for want of a roll printer.
        if (!printer)
            co_return false;
        co_await printRollCopies(container, *printer,
            billRoll(print.bill, print.hotel, print.printedBy, rollLettersOf(choice)).bytes, choice.copies);
        co_return true;
    }
    const BillDoc doc = billDoc(print.bill, print.hotel, choice.language, print.printedBy);
    const Paper::SheetSize size = choice.size();
    const QList<QByteArray> pages = co_await billPages(doc, size);
    co_return co_await printPaperPages(container, pages, size, choice.copies, billSheetFileName(print, u"pdf"_s));
}

QCoro::Task<std::optional<QString>> recordPrint(std::shared_ptr<BillApi> api, BillPrint print, Ctx words)
{
    // None means either that the print was recorded or that there was nothing to record it with; a
    // text is the error to show.
    if (!api || !print.bill.id)
        co_return std::nullopt;
    try {
        co_await api->printed(*print.bill.id, print.choice.paper, print.choice.copies);
    } catch (const std::exception &error) {
        co_return errorText(words, error);
    }
    co_return std::nullopt;
}

std::optional<ShareLink> shownLink(const std::optional<ShareLink> &billLink, const std::optional<ShareLink> &madeHere)
{
    if (!billLink)
        return madeHere;
    // The link made here wins only while the bill still holds a different one that is no newer; at
    // equal times it wins too. Once the codes match, the bill's copy is shown.
    if (madeHere && madeHere->code() != billLink->code() && billLink->madeAt() <= madeHere->madeAt())
        return madeHere;
    return billLink;
}

ShareLink sentLink(const ShareLink &link, const QDateTime &now)
{
    // The link is rebuilt through its JSON, so fields not touched here are carried over as
    // toJson() writes them. The earlier opening and stopping times are dropped, as the link counts
    // as sent anew.
    QJsonObject json = link.toJson();
    json.insert(u"sentAt"_s, now.toString(Qt::ISODate));
    json.insert(u"state"_s, u"ok"_s);
    json.remove(u"openedAt"_s);
    json.remove(u"stoppedAt"_s);
    return ShareLink::fromJson(json);
}
