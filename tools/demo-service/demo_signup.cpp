/*
 * Signs up a new hotel in two steps. sendCode must come first: it keeps a code under the user and
 * the mobile number, and signUp looks for it under the same key before it has the hotel made. Both
 * get the number through mobileOf, so a number typed with and without its country code leads to
 * the same key.
 */
#include "demo_signup.h"

#include "core/async/clock.h"
#include "demo_answers.h"
#include "demo_users.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString mobileKey = QStringLiteral("mobile");

// The last ten digits, when they make an Indian mobile number.
std::optional<QString> mobileOf(const QJsonObject &body)
{
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    static const QRegularExpression mobile(QStringLiteral("^[6-9]\\d{9}$"));
    const QString sent = body.value(mobileKey).toString();
    const QString lastTen = sent.right(10);
    // All that was sent must be digits, and the last ten must start with 6 to 9. "919876543210"
    // gives "9876543210", while "+91 98765 43210" is refused for its plus and spaces. An empty
    // text passes the first pattern and fails the second.
    if (!digits.match(sent).hasMatch() || !mobile.match(lastTen).hasMatch())
        return std::nullopt;
    return lastTen;
}

FakeAnswer badMobile()
{
    return refused(QStringLiteral("Type a 10-digit WhatsApp number."), QStringLiteral("invalid"));
}

// The number is always ten digits, so two different pairs cannot make the same key.
QString codeKey(const QString &user, const QString &mobile) { return user + QLatin1Char('\n') + mobile; }

QString sixDigits()
{
    // Draws from 0 to 999999 and fills with zeros on the left: 42 becomes "000042".
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

// The first rule of the form that the body breaks, as the service words it.
std::optional<QString> formFault(const QJsonObject &body)
{
    if (!isName(body, QStringLiteral("hotelName")))
        return QStringLiteral("Write the hotel's name.");
    if (!isName(body, QStringLiteral("town")))
        return QStringLiteral("Write the town.");
    if (trimmedText(body, QStringLiteral("state")).isEmpty())
        return QStringLiteral("Pick the state.");
    if (!isName(body, QStringLiteral("ownerName")))
        return QStringLiteral("Write your name.");
    if (!isGstinOrEmpty(trimmedText(body, QStringLiteral("gstin"))))
        return gstinFault();
    return std::nullopt;
}

} // namespace

FakeAnswer DemoSignup::sendCode(const QString &user, const QJsonObject &body)
{
    const std::optional<QString> mobile = mobileOf(body);
    if (!mobile)
        return badMobile();
    // The ten minutes become 600 seconds here. The count of wrong tries starts again at zero.
    const Code code { sixDigits(), Clock::current().nowSeconds() + std::chrono::seconds(codeLife).count() };
    codes.insert(codeKey(user, *mobile), code);
    // "9876543210" is shown as "+91 98765 43210".
    const QString sentTo = QStringLiteral("+91 ") + mobile->left(5) + QLatin1Char(' ') + mobile->mid(5);
    return FakeAnswer::json(QJsonObject { { QStringLiteral("sentTo"), sentTo },
        { QStringLiteral("again"), QJsonValue(secondsBeforeAgain) }, { QStringLiteral("devCode"), code.digits } });
}

// The code is checked last because a right code is used up and a wrong one counts as a try. A
// fault in the form, the number or the terms costs neither.
FakeAnswer DemoSignup::signUp(const QString &user, const QJsonObject &body)
{
    if (const std::optional<QString> fault = formFault(body))
        return refused(*fault, QStringLiteral("invalid"));
    const std::optional<QString> mobile = mobileOf(body);
    if (!mobile)
        return badMobile();
    // Must be the JSON value true; a missing key, 1 or "true" does not count as agreeing.
    if (body.value(QLatin1String("agreed")) != QJsonValue(true))
        return refused(QStringLiteral("Please agree to the Tollora terms."), QStringLiteral("terms_not_agreed"));
    if (std::optional<FakeAnswer> refusal
        = refusalOfCode(codeKey(user, *mobile), body.value(QLatin1String("code")).toString()))
        return *refusal;
    const QString hotelId = users.addHotel(
        user, { trimmedText(body, QStringLiteral("hotelName")), trimmedText(body, QStringLiteral("town")) });
    return FakeAnswer::json(
        QJsonObject { { QStringLiteral("me"), users.meOf(user) }, { QStringLiteral("hotelId"), hotelId } });
}

std::optional<FakeAnswer> DemoSignup::refusalOfCode(const QString &key, const QString &digits)
{
    const auto code = codes.find(key);
    // A code made at second 1000 ends at 1600 and works up to 1599. A code that was never sent
    // gets the same answer as one that has ended.
    if (code == codes.end() || code->expiry <= Clock::current().nowSeconds()) {
        codes.remove(key);
        return refused(QStringLiteral("This code has ended. Send the code again."), QStringLiteral("code_expired"));
    }
    if (code->digits == digits) {
        codes.erase(code);
        return std::nullopt;
    }
    // The fifth wrong try removes the code but still answers "code_wrong"; the try after it finds
    // none and answers "code_expired".
    if (++code->wrongTries >= wrongTriesAllowed)
        codes.erase(code);
    return refused(QStringLiteral("That code is not right."), QStringLiteral("code_wrong"));
}
