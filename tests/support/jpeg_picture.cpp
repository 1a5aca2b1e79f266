/*
 * Fills a small image with one colour and encodes it as JPEG straight into a byte array.
 */
#include "jpeg_picture.h"

#include <QBuffer>
#include <QImage>

QByteArray jpegPicture(const QColor &colour)
{
    QImage image(33, 21, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}
