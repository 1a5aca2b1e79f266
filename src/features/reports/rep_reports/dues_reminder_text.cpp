/*
 * Builds the text of a dues reminder, in English or Bengali, from a party's name, total and bills.
 * One form ends with a link to the statement, the other spells out the unpaid bills.
 */
#include "dues_reminder_text.h"

#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString head(const QString &hotelName) { return u"*"_s + hotelName + u"*"_s; }

// Joins the bills as "number (amount)". The sign is taken off before rounding to whole rupees and
// put back in front, so a due of −250.50 becomes 251 with a minus before it. No bills give an
// empty text.
QString billList(const Ctx &ctx, const RepDueRow &party)
{
    QStringList items;
    for (const RepDueBill &bill : party.bills) {
        const QString sign = bill.due < 0 ? u"−"_s : QString();
        items << bill.number + u" ("_s + sign + L10nX::money(ctx, double(std::llround(std::abs(bill.due)))) + u")"_s;
    }
    return items.join(u", "_s);
}

} // namespace

QString statementReminder(const Ctx &ctx, const QString &hotelName, const RepDueRow &party, const QString &url)
{
    const QString due = AccWordsX::rupees(ctx, party.total);
    return head(hotelName) + u"\n"_s
        + tr2(ctx, u"Dear "_s + party.name + u", "_s + due + u" is due on your bills."_s,
            party.name + u", আপনার বিলে "_s + due + u" বাকি আছে।"_s)
        + u"\n"_s + tr2(ctx, u"Your statement: "_s, u"আপনার হিসাব: "_s) + url;
}

QString billsReminder(const Ctx &ctx, const QString &hotelName, const RepDueRow &party)
{
    const QString due = AccWordsX::rupees(ctx, party.total);
    const QString bills = billList(ctx, party);
    return head(hotelName) + u"\n"_s
        + tr2(ctx, u"Dear "_s + party.name + u", "_s + due + u" is due on your bills: "_s + bills + u"."_s,
            party.name + u", আপনার বিলে "_s + due + u" বাকি আছে: "_s + bills + u"।"_s);
}

// Spaces alone count as no number. Otherwise the check runs on the cleaned form, not on the text
// as given.
bool remindableMobile(const QString &mobile) { return mobile.trimmed().isEmpty() || isMobile(cleanMobile(mobile)); }
