/*
 * Turns what the desk typed into a map of worded faults, left empty when nothing is wrong.
 * checkMaker doesn't stop at the first fault, so the form can mark several at once. Amounts go
 * through typedNumber, which reads either language's digits. The two key tests then tell a caller
 * which phone step holds a fault.
 */
#include "maker_checks.h"

#include "core/format/gst_states.h"
#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"
#include "core/whatsapp/mobile_number.h"

using namespace Qt::StringLiterals;

std::optional<double> typedNumber(const QString &text)
{
    const QString latin = latinDigits(text).trimmed();
    if (latin.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = latin.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool isGuestStepKey(const QString &key)
{
    return key == u"name"_s || key == u"mobile"_s || key == u"gstin"_s || key == u"reason"_s;
}

bool hasRowsStepError(const MakerErrors &errors)
{
    const QList<QString> keys = errors.keys();
    // Keys not listed for the guest step count as rows, including numbered ones like "o2" and
    // "rate0".
    return std::any_of(keys.cbegin(), keys.cend(), [](const QString &key) { return !isGuestStepKey(key); });
}

MakerErrors checkMaker(const Ctx &ctx, const MakerTyped &typed)
{
    MakerErrors errors;
    // A line with no readable amount above zero passes even without text.
    for (qsizetype i = 0; i < typed.others.size(); ++i)
        if (typedNumber(typed.others[i].amount).value_or(0) > 0 && typed.others[i].text.trimmed().isEmpty())
            errors.insert(u"o"_s + QString::number(i), tr2(ctx, u"Write what it is for"_s, u"কীসের জন্য লিখুন"_s));
    if (typedNumber(typed.discount).value_or(0) > 0) {
        if (typed.discountReason.trimmed().isEmpty())
            errors.insert(u"why"_s, tr2(ctx, u"Write why"_s, u"কারণ লিখুন"_s));
        // Equal is refused too: 500 off a 500 bill leaves nothing to pay. Without a preview figure
        // this test is skipped.
        if (typed.previewDiscount && *typed.previewDiscount >= typed.previewGross)
            errors.insert(u"disc"_s, tr2(ctx, u"The discount is more than the bill"_s, u"ছাড় বিলের চেয়ে বেশি"_s));
    }
    if (typed.name.trimmed().isEmpty())
        errors.insert(u"name"_s, tr2(ctx, u"Enter a name"_s, u"নাম লিখুন"_s));
    if (!isMobile(cleanMobile(typed.mobile))) {
        const QString example = exampleMobile();
        errors.insert(u"mobile"_s, tr2(ctx, u"A mobile number has 10 digits, like "_s + example,
                                       u"মোবাইল নম্বরে ১০টি সংখ্যা, যেমন "_s + example));
    }
    if (typed.gst && !cleanGstin(typed.gstin).isEmpty() && !isGstin(typed.gstin)) {
        const QString example = QString::fromUtf16(exampleGstin);
        errors.insert(u"gstin"_s, tr2(ctx, u"A GSTIN has 15 letters and numbers, like "_s + example,
                                      u"GSTIN-এ ১৫টি অক্ষর ও সংখ্যা থাকে, যেমন "_s + example));
    }
    // Rates and a reason are asked for only when changing a saved bill.
    if (!typed.change)
        return errors;
    // Blank, unreadable and zero rates all fall to 0 here and are refused.
    for (auto rate = typed.rates.cbegin(); rate != typed.rates.cend(); ++rate)
        if (typedNumber(rate.value()).value_or(0) <= 0)
            errors.insert(u"rate"_s + QString::number(rate.key()), tr2(ctx, u"Enter the rate per night"_s, u"রাতের ভাড়া লিখুন"_s));
    if (!typed.reason)
        errors.insert(u"reason"_s, tr2(ctx, u"Pick why the bill is changed"_s, u"কেন বদলাচ্ছেন বাছুন"_s));
    else if (*typed.reason == u"other"_s && typed.note.trimmed().isEmpty())
        errors.insert(u"reason"_s, tr2(ctx, u"Write the reason"_s, u"কারণ লিখুন"_s));
    return errors;
}
