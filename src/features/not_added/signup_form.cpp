/*
 * Holds the rules of the sign-up form and reads the answer to a code request, without any widgets
 * or network calls. signupErrors() checks trimmed or cleaned copies of the fields and leaves the
 * form as typed. SignupCode::fromJson() turns loosely typed JSON into definite values, and
 * countdownText() words the wait that follows from them.
 */
#include "signup_form.h"

#include "core/format/gst_states.h"
#include "core/format/indian_states.h"
#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"

#include <QJsonValue>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int shortest = 2;
constexpr int mobileLength = 10;
constexpr qint64 msPerSecond = 1000;
constexpr qint64 secondsPerMinute = 60;
// Written in Latin digits in both languages.

bool tooShort(const QString &text) { return text.trimmed().size() < shortest; }

bool gstinShape(const QString &text)
{
    return gstinPattern().match(text).hasMatch();
}

// Accepts a number or a numeric text and drops the fraction: 59.9 and " 59.9 " both give 59. A
// missing value stays NaN and ends as 0, as does unreadable text. Negative values are kept and
// simply mean that the wait is over.
int wholeSeconds(const QJsonValue &value)
{
    double seconds = NAN;
    if (value.isDouble())
        seconds = value.toDouble();
    else if (value.isString()) {
        bool ok = false;
        seconds = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return 0;
    }
    // Must come before the conversion below, as turning NaN into an int is undefined.
    if (!std::isfinite(seconds))
        return 0;
    // A wait beyond what an int holds is the longest one.
    return int(std::clamp(std::trunc(seconds), double(std::numeric_limits<int>::min()),
        double(std::numeric_limits<int>::max())));
}

} // namespace

QString SignupForm::mobileDigits() const
{
    QString digits = mobile;
    // Latin digits only: what the service and the check read.
    digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    return digits;
}

void SignupForm::setAgreed(bool value, const QDateTime &now)
{
    agreed = value;
    agreedAt = value ? std::optional(now) : std::nullopt;
}

const QStringList &signupStates() { return indianStates(); }

// Reports field errors only. The terms tick is not among them, so a caller has to test it
// separately, as the form card's send() does.
QMap<QString, QString> signupErrors(const Ctx &ctx, const SignupForm &form)
{
    QMap<QString, QString> errors;
    if (tooShort(form.hotel))
        errors.insert(u"hotel"_s, tr2(ctx, u"Write the hotel's name."_s, u"হোটেলের নাম লিখুন।"_s));
    if (tooShort(form.town))
        errors.insert(u"town"_s, tr2(ctx, u"Write the town."_s, u"শহরের নাম লিখুন।"_s));
    if (!form.state)
        errors.insert(u"state"_s, tr2(ctx, u"Pick the state."_s, u"রাজ্য বাছুন।"_s));
    if (tooShort(form.owner))
        errors.insert(u"owner"_s, tr2(ctx, u"Write your name."_s, u"আপনার নাম লিখুন।"_s));
    // Taking the last ten digits lets a country code pass: "+91" and ten digits make twelve, of
    // which the first two are ignored. With fewer than ten, right() returns them all and
    // isMobile() decides.
    if (!isMobile(form.mobileDigits().right(mobileLength)))
        errors.insert(u"mobile"_s,
            tr2(ctx, u"Type a 10-digit WhatsApp number, like "_s + exampleMobile() + u"."_s,
                u"১০ অঙ্কের WhatsApp নম্বর লিখুন, যেমন "_s + exampleMobile() + u"।"_s));
    // Upper-cased for the check alone, so small letters are no error. An empty GSTIN passes.
    const QString gstin = form.gstin.trimmed().toUpper();
    if (!gstin.isEmpty() && !gstinShape(gstin))
        errors.insert(u"gstin"_s,
            tr2(ctx, u"That GSTIN doesn't look right (15 letters and digits), or leave it empty."_s,
                u"GSTIN ঠিক লাগছে না (১৫টা অক্ষর আর অঙ্ক), নয়তো খালি রাখুন।"_s));
    return errors;
}

SignupCode SignupCode::fromJson(const QJsonObject &json)
{
    const QJsonValue sentTo = json.value(u"sentTo"_s);
    const QJsonValue devCode = json.value(u"devCode"_s);
    return { .sentTo = sentTo.isUndefined() || sentTo.isNull() ? QString() : sentTo.toVariant().toString(),
        .again = wholeSeconds(json.value(u"again"_s)),
        .devCode = devCode.isString() ? std::optional(devCode.toString()) : std::nullopt };
}

std::optional<QString> countdownText(const Ctx &ctx, qint64 msLeft)
{
    // Whole seconds, rounded down: 59,999 ms gives 59, while 999 ms or a negative rest gives none.
    const qint64 seconds = msLeft / msPerSecond;
    if (seconds < 1)
        return std::nullopt;
    const qint64 minutes = seconds / secondsPerMinute;
    const QString pad = L10nX::isBn(ctx) ? u"০"_s : u"0"_s;
    // The seconds left over after full minutes: 125,000 ms is 125 seconds, so 2 minutes and 5
    // seconds, padded to "2:05".
    const QString secondsShown = L10nX::n(ctx, double(seconds - minutes * secondsPerMinute));
    return L10nX::n(ctx, double(minutes)) + u":"_s + secondsShown.rightJustified(2, pad.at(0));
}
