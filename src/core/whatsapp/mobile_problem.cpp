/*
 * Judges the cleaned text rather than the typed one, so a box holding only letters or signs counts
 * as empty and gets the request to enter a number.
 */
#include "mobile_problem.h"

#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"

using namespace Qt::StringLiterals;

std::optional<QString> mobileProblem(const Ctx &ctx, const QString &typed)
{
    const QString mobile = cleanMobile(typed);
    if (mobile.isEmpty())
        return tr2(ctx, u"Enter the mobile number"_s, u"মোবাইল নম্বর লিখুন"_s);
    if (isMobile(mobile))
        return std::nullopt;
    const QString example = exampleMobile();
    return tr2(ctx, u"A mobile number has 10 digits, like "_s + example, u"মোবাইল নম্বরে ১০টি সংখ্যা, যেমন "_s + example);
}
