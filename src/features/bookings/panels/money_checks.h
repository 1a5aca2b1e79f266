#pragma once
// The checks of the take money and cancel windows, in the order they are made; each gives the
// first failing check's words, or an empty text when the input may be sent.

#include <QString>

#include <optional>

struct Ctx;

// `typed` is the whole number in the amount box (0 for none); `due` the booking's due, which a
// box prefilled with its rounding stands for exactly.
QString takeMoneyProblem(const Ctx &ctx, qint64 typed, double due, const std::optional<QString> &mode);
// The amount a take money sends for what the box holds.
double takeMoneyAmount(qint64 typed, double due);

QString cancelProblem(const Ctx &ctx, const std::optional<QString> &reason, const QString &note);
