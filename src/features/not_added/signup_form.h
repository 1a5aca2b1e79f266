#pragma once
// What an owner types to start a hotel, its checks, and the service's answer to a code request.
// The not-added screen owns one form, so going back and forth between the steps keeps it.

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct Ctx;

struct SignupForm {
    QString hotel;
    QString town;
    QString owner;
    // As typed: the check reads its last ten digits, the service gets all of them.
    QString mobile;
    QString gstin;
    std::optional<QString> state;
    bool agreed = false;
    // When the terms box was last ticked; none while it is not ticked.
    std::optional<QDateTime> agreedAt;

    // `mobile` without every character that is not a decimal digit.
    QString mobileDigits() const;
    // Ticking stamps the moment, unticking forgets it.
    void setAgreed(bool agreed, const QDateTime &now);
};

// The 36 states and union territories, in the order offered.
const QStringList &signupStates();

// The error text of every field key ("hotel", "town", "state", "owner", "mobile", "gstin") that
// fails; empty when the form may be sent.
QMap<QString, QString> signupErrors(const Ctx &ctx, const SignupForm &form);

// The answer to a code request.
struct SignupCode {
    QString sentTo;
    // Whole seconds until the code may be sent again.
    int again = 0;
    // Only when the service cannot send WhatsApp messages and shows the code instead.
    std::optional<QString> devCode;

    // Lenient: a missing or unreadable value takes its fallback.
    static SignupCode fromJson(const QJsonObject &json);
};

// "0:59" (Bengali digits and padding in Bengali); none when less than a whole second is left.
std::optional<QString> countdownText(const Ctx &ctx, qint64 msLeft);
