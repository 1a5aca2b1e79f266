#pragma once
// The three font families shipped with the program, registered once at start.

#include "core/paint/scaled_font.h"

#include <QFont>
#include <QString>

namespace AppFonts {

// Family names as the screens name them.
inline const QString outfit = QStringLiteral("Outfit");
inline const QString hindSiliguri = QStringLiteral("HindSiliguri");
inline const QString materialIcons = QStringLiteral("Material Icons");

// Registers every font file under <assetsPath>/fonts and maps "HindSiliguri" to the family
// the files declare. Returns the number of files loaded.
int load(const QString &assetsPath);

// Outfit with Hind Siliguri behind it for Bengali script, at the nearest whole pixel size: what
// stock widgets and style sheets take. Painted text goes through TextLook, at its size exactly.
QFont text(qreal pixelSize, int weight = QFont::Normal);
// The Material Icons face; its ligatures turn an icon name ("home") into the icon.
Paint::ScaledFont icons(qreal pixelSize);

} // namespace AppFonts
