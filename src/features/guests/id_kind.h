#pragma once
// The kinds of ID a guest can show, the sides of each that are photographed, the check that a
// typed number looks right, and the words for kinds and sides.

#include "core/theme/ctx.h"

#include <QString>
#include <QStringList>

namespace IdKind {

// "aadhaar", "voter", "passport", "driving", "other": the order every kind chooser lists them in.
const QStringList &all();
// "photo" and "visa" for a passport, "front" and "back" for any other key.
QStringList sides(const QString &kind);
// Case-sensitive, on the number as handed: exactly four digits for an Aadhaar (its last four),
// the EPIC form for a voter ID, a letter and seven digits for a passport, two letters and
// thirteen digits for a driving licence once hyphens and spaces are dropped; any other key
// passes a non-empty number.
bool looksRight(const QString &kind, const QString &number);

} // namespace IdKind

// "Aadhaar", "Voter ID", "Passport", "Driving licence", "Other"; "ID" for an empty or unknown key.
QString idKindWords(const Ctx &ctx, const QString &kind);
// "Front", "Back", "Photo page", "Visa"; "Front" for any other text.
QString sideWords(const Ctx &ctx, const QString &side);
