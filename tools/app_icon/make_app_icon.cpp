// Writes the program's Windows icon: the brand mark as one 256 x 256 image with alpha, stored as
// PNG inside the .ico container.  Usage: make_app_icon <out.ico>

#include "../logo_mark/mark_image.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>

namespace {

constexpr int side = 256;

QByteArray icoWithPng(const QByteArray &png)
{
    QByteArray ico(6 + 16, '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, ico.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, ico.data() + at); };
    put16(2, 1); // icon
    put16(4, 1); // one image
    // Width and height 0 mean 256.
    put16(6 + 4, 1); // colour planes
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
    markImage(side).save(&buffer, "PNG");
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(icoWithPng(png));
    return 0;
}
