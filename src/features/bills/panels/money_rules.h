#pragma once
// The rules of the bill money windows that need no window: how one payment spreads over a guest's
// bills, what an amount box stands for, and each window's checks in the order they are made
// (each gives the first failing check's words, or an empty text when the request may go).

#include <QList>
#include "features/bills/bill_words.h"
#include <QSet>
#include <QString>

#include <optional>

struct Ctx;

// The part of `amount` each bill takes, in the order given: ticked bills are cleared whole while
// the money lasts, one may take a part, the rest take 0; nothing is rounded.
QList<double> splitOldestFirst(double amount, const QList<double> &dues, const QSet<int> &ticked);

// What an amount box stands for: once typed in, the whole rupees it holds (0 for none); left as
// prefilled, the exact figure it shows rounded.
double boxStandsFor(bool typed, const QString &text, double exact);

// "Enter the amount" or "More than the due (…)" against `most`, exactly.
QString amountProblem(const Ctx &ctx, double amount, double most);
// The amount's checks, then "Pick how they paid".
QString paymentProblem(const Ctx &ctx, double amount, double most, const std::optional<QString> &mode);
// "Pick a reason", or "Write the reason" for "other" with a blank note.
QString cancelBillProblem(const Ctx &ctx, const std::optional<QString> &reason, const QString &note);

