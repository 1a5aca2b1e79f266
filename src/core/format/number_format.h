#pragma once
// Numbers as users read them. Our own rules rather than a locale library's, so every screen,
// print and test agrees: "." for decimals, "," for groups, "-" for minus, at most three decimals
// (rounded half up), trailing zeros dropped.

#include <QString>
#include <QtGlobal>

enum class NumberPattern {
    En,   // 1,234,567.5
    EnIn, // 12,34,567.5: the last group of three, then groups of two
    Bn,   // ১২,৩৪,৫৬৭.৫: Indian groups, Bengali digits
};

QString formatNumber(double value, NumberPattern pattern);
// Always two decimals, rounded to the paisa with halves away from zero: 1,23,456.50.
QString formatAmount(double value, NumberPattern pattern);
// |value| × 10^decimals rounded to a whole number, halves away from zero, on the value's shortest
// decimal form (so 1.005 to two decimals is 101), the sign kept: paise of an amount are
// roundedUnits(amount, 2). At most 15 digits in all.
qint64 roundedUnits(double value, int decimals);
// Rupees as whole paise: how money is added, split and compared.
inline qint64 paiseOf(double amount) { return roundedUnits(amount, 2); }
// Every ASCII digit as the Bengali digit of the same value; everything else unchanged.
QString bnDigits(QString text);
