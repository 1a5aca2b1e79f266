/*
 * Resolves a recipient choice to a number and a name, and checks numbers before they are saved or
 * sent. The dialog keeps a choice as a text key: summaryTo() looks it up in the summary, and
 * sendRefusal() then judges the number found. Checks are made on what summaryDigits() leaves, so
 * spaces and Bengali digits do not matter to them.
 */
#include "summary_recipient.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/format/room_numbers.h"
#include "core/whatsapp/mobile_number.h"
#include "features/reports/reports_api/rep_summary.h"

using namespace Qt::StringLiterals;

namespace {

bool isBengaliDigit(QChar ch) { return ch >= u'০' && ch <= u'৯'; }

} // namespace

QString memberKey(const RepContact &member, qsizetype at)
{
    // The fallback uses the place in the list, so the cards and summaryTo() must count members in
    // the same order.
    return member.userId.value_or(u"member-"_s + QString::number(at));
}

QString numberInputText(const QString &typed)
{
    QString kept;
    for (const QChar ch : typed) {
        if ((ch >= u'0' && ch <= u'9') || isBengaliDigit(ch) || ch == u' ')
            kept += ch;
    }
    return kept;
}

QString summaryDigits(const QString &text)
{
    QString digits;
    // Bengali digits are turned into Latin ones before the filter, which would otherwise drop
    // them: "৯৮-76" becomes "98-76" and then "9876".
    for (const QChar ch : latinDigits(text)) {
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    }
    return digits;
}

SummaryTo summaryTo(const RepSummary &summary, const QString &to, const QString &otherTyped)
{
    if (to == u"me")
        return { summary.me.mobile, summary.me.name };
    if (to == u"other")
        return { summaryDigits(otherTyped), QString() };
    for (qsizetype at = 0; at < summary.members.size(); ++at) {
        if (memberKey(summary.members.at(at), at) == to)
            return { summary.members.at(at).mobile, summary.members.at(at).name };
    }
    // A key that matches nobody gives an empty number and name.
    return {};
}

QString tenDigitsMessage(const Ctx &ctx)
{
    const QString example = exampleMobile();
    return tr2(ctx, u"A mobile number has 10 digits, like "_s + example + u"."_s,
        u"মোবাইল নম্বরে ১০টা সংখ্যা, যেমন "_s + bnDigits(example) + u"।"_s);
}

std::optional<QString> sendRefusal(const Ctx &ctx, const QString &to, const QString &number)
{
    // This comes before the general check so that a user with no saved number is told to save one,
    // not how long a number is.
    if (to == u"me" && number.size() != 10)
        return tr2(ctx, u"Save your number first, or pick another."_s, u"আগে আপনার নম্বর সেভ করুন, বা অন্য কাউকে বাছুন।"_s);
    // Only a mobile reaches the link: a stored text such as "12345&x=yz" would change its address.
    if (!isMobile(summaryDigits(number)))
        return tenDigitsMessage(ctx);
    return std::nullopt;
}

std::optional<QString> mineRefusal(const Ctx &ctx, const QString &typed)
{
    if (!isMobile(summaryDigits(typed)))
        return tenDigitsMessage(ctx);
    return std::nullopt;
}
