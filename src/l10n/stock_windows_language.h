#pragma once
// Qt's own windows (the file dialog, the print window and its page setup) in the program's
// language. Debian ships no Bengali translation of Qt, so the library carries its own, built
// from qt_bn.ts.

#include "l10n/language.h"

// Windows Qt opens from now on speak `language`.
void speakStockWindowsIn(Language language);
