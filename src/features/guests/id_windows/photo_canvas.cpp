/*
 * Paints a photo and turns left-button drags into image points for the subclass. show() must come
 * first: until there is a size, only the ground is painted and presses are ignored.
 */
#include "photo_canvas.h"

#include "features/guests/id_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

PhotoCanvas::PhotoCanvas(const QString &spokenName, QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(spokenName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(160);
}

void PhotoCanvas::show(const QImage &image, const QImage &preview)
{
    full = image.size();
    shown = preview;
    update();
}

void PhotoCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), radius, radius);
    // Set before anything is painted, so the photo and the subclass's drawing are cut to the
    // rounded corners too.
    painter.setClipPath(clip);
    painter.fillRect(rect(), QColor::fromRgba(ground));
    if (full.isEmpty())
        return;
    const ImageFit placed = fit();
    // The preview is stretched over the full image's rectangle, so its own size doesn't affect the
    // coordinates.
    painter.drawImage(placed.toScreen(QRectF(QPointF(0, 0), QSizeF(full))), shown);
    drawOver(painter, placed);
}

void PhotoCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || full.isEmpty() || !isEnabled())
        return;
    dragging = true;
    dragStarted(fit().toImage(event->position()));
}

void PhotoCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging)
        dragMoved(fit().toImage(event->position()));
}

void PhotoCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button doesn't end the drag.
    if (!dragging || event->button() != Qt::LeftButton)
        return;
    dragging = false;
    dragEnded();
}

QImage previewOf(const QImage &image) { return QImage::fromData(IdImage::preview(image), "JPEG"); }
