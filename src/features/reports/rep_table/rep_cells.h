#pragma once
// The cells and figures of every report table, in the language of the context: counts in the
// locale's grouping, money with two decimals in Indian grouping and no rupee sign, "—" for a
// missing value, fill percentages rounded half away from zero.

#include "features/report_engine/report_doc.h"

#include <QString>

#include <optional>

struct Ctx;

inline RCell rt(const QString &text) { return RCell::t(text); }
// The count as L10nX::n writes it, with the count behind it.
RCell nCell(const Ctx &ctx, qint64 n);
// "—" without a number for none; else repAmt with the amount behind it.
RCell amtCell(const Ctx &ctx, std::optional<double> amount);
// "−" (U+2212) before an amount below zero, then its size as 12,34,567.50.
QString repAmt(const Ctx &ctx, double amount);
// The whole number in plain digits, no grouping: years, room and booking numbers.
QString plainN(const Ctx &ctx, qint64 n);
// "—" for none; else the count and "%".
QString pctText(const Ctx &ctx, std::optional<qint64> percent);
// a × 100 ÷ b to the nearest whole number; none when b is 0.
std::optional<qint64> pctOf(qint64 a, qint64 b);
// "3 of 10"; Bengali "১০টির ৩টি".
QString nOf(const Ctx &ctx, qint64 a, qint64 b);
