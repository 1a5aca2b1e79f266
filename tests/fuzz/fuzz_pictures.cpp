// A picked or fetched picture through the ID photo work, as the guest sheet takes it: the type
// check by the content's header, the reading (upright, at most 2000 px, or why not), a crop with
// covers, and the JPEG sent.
// The first four bytes place the crop, the rest is the file. Whatever the bytes, each step
// gives its answer or none, and a made JPEG reads again within 1000 px.

#include "fuzz_input.h"

#include "core/photo_pick/photo_pick.h"
#include "features/guests/id_image.h"

#include <QImage>
#include <QtGlobal>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The codecs' complaints about each broken file would bury the run's own report.
const QtMessageHandler quiet = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) { });

const QStringList photoTypes { u"image/jpeg"_s, u"image/png"_s, u"image/webp"_s };

// A share of `side` from a byte, reaching half a side past either end.
double placed(quint8 byte, int side) { return (double(byte) / 255 * 2 - 0.5) * side; }

void takePicture(FuzzInput &input)
{
    const quint8 left = input.takeByte();
    const quint8 top = input.takeByte();
    const quint8 right = input.takeByte();
    const quint8 bottom = input.takeByte();
    const QByteArray file = input.rest();
    if (pictureHeaderTypeOf(file, photoTypes).isEmpty())
        return;
    const IdImage::ReadPhoto read = IdImage::readNow(file);
    fuzzCheck(read.image.has_value() != read.problem.has_value(), "a read photo gives an image or a problem");
    const std::optional<QImage> &image = read.image;
    if (!image)
        return;
    fuzzCheck(std::max(image->width(), image->height()) <= IdImage::readSide, "a read photo is at most 2000 px");
    const int w = image->width();
    const int h = image->height();
    const QRectF crop(QPointF(placed(left, w), placed(top, h)), QPointF(placed(right, w), placed(bottom, h)));
    const QByteArray jpeg = IdImage::madeNow(*image, crop, { crop.adjusted(w / 4.0, h / 4.0, 0, 0) });
    const QImage kept = QImage::fromData(jpeg, "JPEG");
    fuzzCheck(!kept.isNull(), "a made photo is a JPEG");
    fuzzCheck(std::max(kept.width(), kept.height()) <= IdImage::madeSide && kept.width() >= 1 && kept.height() >= 1,
        "a made photo is 1 to 1000 px a side");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    takePicture(input);
    return 0;
}
