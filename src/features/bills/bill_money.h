#pragma once
// Money of bills, to the paisa.

#include "core/format/number_format.h"

#include <QString>

struct Ctx;

// Rounded to the paisa (halves away from zero); a whole amount as L10nX::money (₹1,250), else
// with two decimals (₹1,250.50, ₹-0.50), in the context's digits.
QString money2(const Ctx &ctx, double amount);

// What is to be given back: the give-back, or a due below 0, which is money paid over the bill.
double giveBackOf(double due, double giveBack);
