#pragma once
// Amounts typed into the accounts' forms, read as integer paise, and written back for editing.
// One reader serves every form: blanks at both ends trimmed, commas dropped, Bengali digits
// read as the same ASCII digits, at most one decimal point; paise beyond two places are rounded
// half away from zero. Every sum, split and comparison of a form is made on these paise.

#include <QString>
#include <QtGlobal>

#include <optional>

class QValidator;
class QObject;

enum class Minus { refused, allowed };

// The paise of `text`, or none when it is empty or does not read as a number (two points, a
// letter, a minus where refused, more than 13 whole digits).
std::optional<qint64> readPaise(const QString &text, Minus minus = Minus::refused);

// The books' start page: none for an empty or unreadable text.
inline std::optional<qint64> typedPaise(const QString &text) { return readPaise(text); }
// The entry dialog: a leading minus allowed, 0 for an unreadable text.
inline qint64 entryPaise(const QString &text) { return readPaise(text, Minus::allowed).value_or(0); }
// The everyday entries and the expense dialog: 0 for an unreadable text.
inline qint64 amountPaise(const QString &text) { return readPaise(text).value_or(0); }

// Paise as editable text: a whole amount without decimals ("1500"), any other with exactly two
// ("12.50"); a minus before a negative amount.
QString plainAmount(qint64 paise);

// What an amount input takes: ASCII and Bengali digits, the point and the comma. Anything else
// typed or pasted is dropped, the rest kept in its place.
QValidator *amountFilter(QObject *parent);
