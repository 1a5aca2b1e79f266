#pragma once
// Qt's raster engine hands a fill or a blend of 96 rows or more to its thread pool, 64 rows to a
// thread. For the margins, edges and boxes the screens paint, waking those threads costs more than
// the rows themselves, most of all on a virtual machine. Painted in bands of `bandRows` device
// rows, they stay on the painting thread.

class QBrush;
class QImage;
class QPainter;
class QRect;
class QRectF;

namespace Paint {

constexpr int bandRows = 64;

// Fills `area` as `painter.fillRect` does, band by band. The bands meet on whole device rows,
// so a translucent fill shows no seam; a painter that turns or shears fills in one go.
void fillInBands(QPainter &painter, const QRectF &area, const QBrush &brush);
// Draws `source` of `image` into `target` as `painter.drawImage` does, `bandRows` rows of the
// image at a time: for a picture drawn pixel for pixel from whole device pixels, as a sliced box
// is, the bands meet on whole device rows.
void drawImageInBands(QPainter &painter, const QRectF &target, const QImage &image, const QRect &source);

} // namespace Paint
