#include "google_g.h"

#include <QPainter>

void paintGoogleG(QPainter &painter, const QRectF &box) { painter.fillRect(box, QColor(0xFF4285F4)); }
