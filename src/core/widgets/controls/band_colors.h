#pragma once
// The translucent white of buttons on the page band, the same in both colour sets.

#include "core/widgets/controls/painted_button.h"

namespace BandColors {

inline const QColor fill = QColor::fromRgba(0x24FFFFFF);
inline const QColor border = QColor::fromRgba(0x40FFFFFF);
inline const QColor hoverWash = QColor::fromRgba(0x1FFFFFFF);

inline ButtonColors glass(const TolloraColors &) { return { fill, border, Qt::white, hoverWash }; }

} // namespace BandColors
