#pragma once
// Ids of what the demo service makes while it runs (users, hotels, floors, rooms…): readable,
// always a plain name (lower-case letters, digits and "-"), and unlike any id of the data.

#include <QString>

// The text's letters and digits in lower case, runs of others made one "-", then "-" and six
// random hex digits; `fallback` stands in for a text without letters or digits.
QString newId(const QString &text, const QString &fallback);

// A link's code: ten letters and digits that are never mistaken for each other when read out.
QString linkCode();
