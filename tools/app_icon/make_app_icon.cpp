// Writes the program's Windows icon: one 256 x 256 image with alpha, stored as PNG inside the
// .ico container.  Usage: make_app_icon <out.ico>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

namespace {

constexpr int side = 256;

QImage drawIcon()
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, side, side);
    fill.setColorAt(0, QColor(0xFFF59E0B));
    fill.setColorAt(1, QColor(0xFFEA580C));
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, side - 16, side - 16), 56, 56);
    painter.fillPath(tile, fill);
    // A hanging lamp: the cord and its shade.
    painter.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(128, 52), QPointF(128, 104));
    QPainterPath shade;
    shade.moveTo(72, 170);
    shade.cubicTo(72, 120, 184, 120, 184, 170);
    shade.closeSubpath();
    painter.fillPath(shade, Qt::white);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(128, 190), 16, 16);
    return image;
}

QByteArray icoWithPng(const QByteArray &png)
{
    QByteArray ico(6 + 16, '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, ico.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, ico.data() + at); };
    put16(2, 1); // icon
    put16(4, 1); // one image
    // Width and height 0 mean 256.
    put16(6 + 4, 1);  // colour planes
    put16(6 + 6, 32); // bits per pixel
    put32(6 + 8, quint32(png.size()));
    put32(6 + 12, 6 + 16);
    return ico + png;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    drawIcon().save(&buffer, "PNG");
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(icoWithPng(png));
    return 0;
}
