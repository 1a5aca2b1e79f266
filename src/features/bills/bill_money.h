#pragma once
// Money of bills, to the paisa.

#include <QString>

struct Ctx;

// A whole amount as L10nX::money; else the whole rupees as money, "." and two decimals, in the
// locale's digits.
QString money2(const Ctx &ctx, double amount);
