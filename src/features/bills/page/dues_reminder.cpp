/*
 * Builds the reminder as plain text, wraps it in a chat link and tries to open that link.
 * remindDues() reads the hotel's facts once, passes the text to dueReminderLink() and awaits the
 * opening. A mobile that yields no link and a link that fails to open end in the same toast.
 */
#include "dues_reminder.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/platform/open_url.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/whatsapp_links.h"
#include "core/widgets/toast.h"
#include "features/bills/bill_paper_state.h"

#include <QWidget>

using namespace Qt::StringLiterals;

// Lines are joined by newlines in a fixed order: hotel name, greeting, a line per bill, total,
// phone. Without hotel facts the first and last drop out; with a hotel that has no phone, only the
// last does. The asterisks make the name bold in WhatsApp.
QString dueReminderText(const Ctx &ctx, const DueGroup &group, const std::optional<BillHotel> &hotel)
{
    QStringList lines;
    if (hotel)
        lines.append(u"*"_s + hotel->name + u"*"_s);
    lines.append(tr2(ctx, u"Namaskar "_s + group.name + u", these bills are still due:"_s,
        u"নমস্কার "_s + group.name + u", এই বিলগুলোর টাকা বাকি আছে:"_s));
    // The date is taken after converting to local time, because the day can differ: 20:00 UTC on
    // the 4th is 01:30 on the 5th in India.
    for (const DueBill &bill : group.bills)
        lines.append(bill.number + u" · "_s + BookingWordsX::day(ctx, bill.madeAt.toLocalTime().date()) + u" · "_s
            + L10nX::money(ctx, bill.due));
    const QString total = L10nX::money(ctx, group.due);
    lines.append(tr2(ctx, u"Total due "_s + total + u". Thank you!"_s, u"মোট বাকি "_s + total + u"। ধন্যবাদ!"_s));
    if (hotel && !hotel->phones.isEmpty())
        lines.append(tr2(ctx, u"Questions? Call "_s, u"কিছু জানার থাকলে ফোন করুন "_s) + hotel->phones.first());
    return lines.join(u'\n');
}

std::optional<QUrl> dueReminderLink(const QString &mobile, const QString &text)
{
    // The check and the link both use the cleaned number, so the country code is never put before
    // raw input.
    const QString number = cleanMobile(mobile);
    if (!isMobile(number))
        return std::nullopt;
    return WhatsAppLinks::clickToChat(WhatsAppLinks::countryCode + number, text);
}

// The group is taken by value so that the coroutine owns its copy while suspended.
QCoro::Task<> remindDues(ProviderContainer &container, QPointer<QWidget> context, DueGroup group)
{
    if (!context)
        co_return;
    const std::optional<BillHotel> hotel = container.read(billHotelProvider);
    const std::optional<QUrl> link = dueReminderLink(group.mobile, dueReminderText(Ctx::of(context), group, hotel));
    bool opened = false;
    if (link) {
        auto opening = openUrl(container, *link);
        opened = co_await opening;
    }
    // The widget may have been deleted or hidden during the wait. The QPointer then reads null, so
    // it is tested again before use.
    if (!opened && context && context->isVisible())
        Toast::show(context, tr2(Ctx::of(context), u"WhatsApp did not open on this device."_s, u"এই ডিভাইসে হোয়াটসঅ্যাপ খুলল না।"_s),
            true);
}
