#pragma once
// The canvas of the crop and cover windows: the photo's preview fitted whole and centred on a
// dark ground with rounded corners, what the window draws over it, and drags read as points of
// the image.

#include "crop_geometry.h"

#include <QImage>
#include <QWidget>

class PhotoCanvas : public QWidget {
public:
    static constexpr QRgb ground = 0xFF0B1220;
    static constexpr QRgb amber = 0xFFFDC330;
    static constexpr qreal radius = 12;

    // A new picture: `image` is what the points refer to, `preview` what is shown of it.
    void show(const QImage &image, const QImage &preview);
    QSize imageSize() const { return full; }
    ImageFit fit() const { return ImageFit::of(QSizeF(size()), QSizeF(full)); }

protected:
    PhotoCanvas(const QString &spokenName, QWidget *parent);

    virtual void drawOver(QPainter &painter, const ImageFit &fit) = 0;
    virtual void dragStarted(const QPointF &imagePoint) = 0;
    virtual void dragMoved(const QPointF &imagePoint) = 0;
    virtual void dragEnded() { }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSize full;
    QImage shown;
    bool dragging = false;
};

// The preview of an image, decoded for painting.
QImage previewOf(const QImage &image);
