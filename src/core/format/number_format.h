#pragma once
// Numbers as users read them. Our own rules rather than a locale library's, so every screen,
// print and test agrees: "." for decimals, "," for groups, "-" for minus, at most three decimals
// (rounded half up), trailing zeros dropped.

#include <QString>

enum class NumberPattern {
    En,   // 1,234,567.5
    EnIn, // 12,34,567.5: the last group of three, then groups of two
    Bn,   // ১২,৩৪,৫৬৭.৫: Indian groups, Bengali digits
};

QString formatNumber(double value, NumberPattern pattern);
// Always two decimals, rounded to the paisa with halves away from zero: 1,23,456.50.
QString formatAmount(double value, NumberPattern pattern);
// Every ASCII digit as the Bengali digit of the same value; everything else unchanged.
QString bnDigits(QString text);
