#pragma once
// Qt's raster engine hands a fill or a blend of 96 rows or more to its thread pool, 64 rows to a
// thread. For the margins, edges and boxes a desk paints, waking those threads costs more than
// the rows themselves, most of all on a virtual machine. Painted in bands of `bandRows` device
// rows, they stay on the painting thread.

class QBrush;
class QPainter;
class QRectF;

namespace Paint {

constexpr int bandRows = 64;

// Fills `area` as `painter.fillRect` does, band by band. The bands meet on whole device rows,
// so a translucent fill shows no seam; a painter that turns or shears fills in one go.
void fillInBands(QPainter &painter, const QRectF &area, const QBrush &brush);

} // namespace Paint
