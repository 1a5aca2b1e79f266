#pragma once
// GSTINs and the two-digit state codes they begin with.

#include <QRegularExpression>
#include <QString>

#include <optional>

struct Ctx;

// Fifteen letters and digits; matched against a GSTIN without blanks, in capitals.
const QRegularExpression &gstinPattern();
// The GSTIN as it is checked and sent: every blank removed, upper-cased.
QString cleanGstin(const QString &typed);
bool isGstin(const QString &typed);
// The state of a two-digit GST code in the UI language; none for a code not on the list.
std::optional<QString> gstStateName(const Ctx &ctx, const QString &code);
