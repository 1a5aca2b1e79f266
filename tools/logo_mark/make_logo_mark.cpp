// Writes the brand mark picture of the assets: 256 x 256 with alpha, as PNG.
// Usage: make_logo_mark <out.png>

#include "mark_image.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    constexpr int side = 256;
    return markImage(side).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
