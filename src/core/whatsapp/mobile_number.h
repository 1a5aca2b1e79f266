#pragma once
// Indian ten-digit mobile numbers as people type them.

#include <QString>

// The digits of a typed text in Latin: Bengali digits become Latin, everything else goes.
QString typedDigits(const QString &text);
// The typed digits (typedDigits); then twelve digits that
// begin with the country code "91" lose it, and eleven that begin with the trunk "0" lose that.
// The result may have any length; it is not checked here.
QString cleanMobile(const QString &text);
// Exactly ten Latin digits, the first 6, 7, 8 or 9; nothing is cleaned first.
bool isMobile(const QString &text);
// Ten characters as "98765 43210"; an empty text as "—"; anything else as it is.
QString showMobile(const QString &text);
// The made-up mobile that placeholders and the ten-digits messages show as an example.
QString exampleMobile();
// A mobile as a message or a job line says it: ten characters as "98765 43210", any other text
// (an empty one too) as it is.
QString mobileWords(const QString &text);
