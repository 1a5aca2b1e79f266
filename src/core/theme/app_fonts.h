#pragma once
// The three font families shipped with the program, registered once at start.

#include "core/paint/scaled_font.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace AppFonts {

// Family names as the screens name them.
inline const QString outfit = QStringLiteral("Outfit");
inline const QString hindSiliguri = QStringLiteral("HindSiliguri");
// Outfit with its tabular figures made the default (Qt cannot switch the "tnum" feature on).
inline const QString outfitTabular = QStringLiteral("Outfit Tabular");
inline const QString materialIcons = QStringLiteral("Material Icons");

// Registers every font file under <assetsPath>/fonts and maps "HindSiliguri" to the family
// the files declare. Returns the number of files taken; a folder taken before is not taken again.
int load(const QString &assetsPath);
// As load, but the icon face and the tabular copy, which no first frame shows, are registered
// when icons() or textFamilies(…, true) first asks for them.
int loadForStart(const QString &assetsPath);

// Outfit, or its tabular-figure copy, and Hind Siliguri, each the other's fallback; Hind Siliguri
// first when `bengaliFirst`.
QStringList textFamilies(bool bengaliFirst = false, bool tabularFigures = false);
// Outfit with Hind Siliguri behind it for Bengali script, at the nearest whole pixel size: what
// stock widgets and style sheets take. Painted text goes through TextLook, at its size exactly.
// With `tabularFigures`, Outfit's copy whose figures are all one width.
QFont text(qreal pixelSize, int weight = QFont::Normal, bool tabularFigures = false);
// The Material Icons face; its ligatures turn an icon name ("home") into the icon.
Paint::ScaledFont icons(qreal pixelSize);

} // namespace AppFonts
