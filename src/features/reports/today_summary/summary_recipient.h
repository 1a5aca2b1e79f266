#pragma once
// Who the day's summary goes to: the signed-in user ("me"), a team member by its choice key, or
// another number ("other"); and the checks a number passes before any WhatsApp link is made.

#include <QString>

#include <optional>

struct Ctx;
struct RepContact;
struct RepSummary;

// A member's choice key: its user id, or "member-" and its place in the list when it has none,
// so every member offered can be sent to and no key is "me" or "other".
QString memberKey(const RepContact &member, qsizetype at);

// Only the digits 0-9 and ০-৯ and spaces, each other character dropped, as a number input keeps.
QString numberInputText(const QString &typed);
// Bengali digits as Latin ones, every other character dropped.
QString summaryDigits(const QString &text);

struct SummaryTo {
    QString number;
    QString name;
};

// The number and name the choice `to` stands for; another number is `otherTyped` cleaned.
SummaryTo summaryTo(const RepSummary &summary, const QString &to, const QString &otherTyped);

// "A mobile number has 10 digits, like 98765 43210."
QString tenDigitsMessage(const Ctx &ctx);
// What stops a send to `number` for the choice `to`; none when it may go, to the number's
// `summaryDigits`.
std::optional<QString> sendRefusal(const Ctx &ctx, const QString &to, const QString &number);
// What stops keeping the typed own number; none when its digits make a mobile.
std::optional<QString> mineRefusal(const Ctx &ctx, const QString &typed);
