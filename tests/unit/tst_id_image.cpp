/*
 * Puts pictures through IdImage, from raw bytes to a finished JPEG, using sources drawn in memory.
 * Bytes go in through read, which turns, shrinks or refuses them; the image then goes to make or
 * cover, whose JPEG is decoded again and measured. Much of that work is handed back as a task, so
 * awaited has to finish it before a result can be looked at. JPEG loses detail, so colours in
 * decoded pictures are judged by limits and a little away from edges.
 */
#include "core/async/worker.h"
#include "features/guests/id_image.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <chrono>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// Writes through a QBuffer into memory, so no file is touched. A quality of -1 leaves the choice
// to Qt's default for the format.
QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// A picture whose top-left quarter is red and the rest white, so its way up can be told.
QImage marked(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

// A JPEG whose EXIF data says the camera was turned: orientation 6, to be turned 90° clockwise.
QByteArray turnedJpeg(const QImage &image)
{
    // The lengths are spelt out because the literals hold zero bytes; without them QByteArray
    // would stop at the first one.
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2)
        + QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12) + QByteArray(4, '\0');
    const QByteArray exif = QByteArray("Exif\x00\x00", 6) + tiff;
    // The length counts its own two bytes but not the marker: 6 + 26 bytes of data make 34,
    // written high byte first as 0 and 34.
    const quint16 length = quint16(exif.size() + 2);
    QByteArray segment("\xff\xe1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(exif);
    QByteArray jpeg = encoded(image, "jpeg", 90);
    // The segment goes in straight after the two bytes that open a JPEG, ahead of everything else
    // the encoder wrote.
    return jpeg.insert(2, segment);
}

// Every pixel a colour of its own: a picture that compresses badly.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    // The fixed seed gives the same picture on every run, so the size of its JPEG stays
    // comparable.
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

// A phone photo of that size, made here rather than kept in the tree: a light JPEG whose top-left
// quarter is dark. The largest is grey, so the picture it is made from takes a byte a pixel.
QByteArray phoneJpeg(QSize size, QImage::Format format)
{
    QImage image(size, format);
    // qGray gives about 222 for this colour and 27 for the dark one below, well clear of the
    // limits of 180 and 80 used when the photo is read back.
    image.fill(QColor(0xD8, 0xE0, 0xE8));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(), size / 2), QColor(0x0A, 0x1B, 0x44));
    painter.end();
    return encoded(image, "jpeg", 80);
}

// A JPEG whose header claims a picture too large to decode even at an eighth of its size.
QByteArray claimedHugeJpeg()
{
    QByteArray jpeg = encoded(marked(64, 48), "jpeg");
    // After these two marker bytes come two of length and one of sample depth, which puts the
    // height at +5 and the width at +7.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    // 60000 is written high byte first, as 234 and 96. An eighth of it is 7500 a side, still over
    // 56 million pixels.
    for (const qsizetype at : { frame + 5, frame + 7 }) {
        jpeg[at] = char(60000 >> 8);
        jpeg[at + 1] = char(60000 & 0xff);
    }
    return jpeg;
}

// The processor time of the calling thread alone: what the work cost, however busy the machine.
std::chrono::milliseconds threadTime()
{
    timespec now {};
    // Each thread has its own clock here, so a start and an end can be subtracted only when both
    // are read on the same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

// White has a full red channel too, so it is the low green that tells red from white.
bool red(const QImage &image, int x, int y) { return qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80; }
bool black(QRgb pixel) { return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40; }

// Takes the task by reference, so the caller has to keep it in a variable. A task that doesn't
// finish throws, before valueOf is asked for a value that isn't there.
template <typename T> T awaited(QCoro::Task<T> &task)
{
    if (!finishes(task))
        throw std::runtime_error("the work did not end");
    return *valueOf(task);
}

} // namespace

class IdImageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The longer side is held to 2000 and the other follows: 1500 × 4000 is halved to 750 × 2000.
    // Smaller pictures keep their size and are not enlarged.
    void readingCapsTheLongerSide_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a huge PNG") << encoded(marked(4000, 3000), "png") << QSize(2000, 1500);
        QTest::newRow("a tall JPEG") << encoded(marked(1500, 4000), "jpeg") << QSize(750, 2000);
        QTest::newRow("a square at the cap") << encoded(marked(2000, 2000), "png") << QSize(2000, 2000);
        QTest::newRow("a WebP") << encoded(marked(640, 400), "webp") << QSize(640, 400);
        QTest::newRow("30 × 30") << encoded(marked(30, 30), "png") << QSize(30, 30);
    }
    void readingCapsTheLongerSide()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        auto reading = IdImage::read(bytes);
        const std::optional<QImage> image = awaited(reading).image;
        QVERIFY(image);
        QCOMPARE(image->size(), size);
        // Checking two opposite corners shows that the picture was scaled whole, not cut down to
        // its red part.
        QVERIFY(red(*image, 2, 2));
        QVERIFY(!red(*image, image->width() - 3, image->height() - 3));
    }

    void aTurnedPhotoReadsUpright()
    {
        auto reading = IdImage::read(turnedJpeg(marked(400, 300)));
        const std::optional<QImage> image = awaited(reading).image;
        QVERIFY(image);
        // A quarter turn swaps the sides; ignoring the EXIF data would leave 400 × 300.
        QCOMPARE(image->size(), QSize(300, 400));
        // The red corner went from top-left to top-right.
        QVERIFY(red(*image, 297, 2));
        QVERIFY(!red(*image, 2, 2));
    }

    void bigPhonePhotosAreReadAtTheReducedSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        // 5000 × 2000 / 7000 is 1428.57, which rounds to 1429.
        QTest::newRow("35 MP") << phoneJpeg({ 7000, 5000 }, QImage::Format_RGB888) << QSize(2000, 1429);
        QTest::newRow("108 MP") << phoneJpeg({ 12000, 9000 }, QImage::Format_Grayscale8) << QSize(2000, 1500);
    }
    void bigPhonePhotosAreReadAtTheReducedSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QVERIFY(bytes.size() < 4 * 1024 * 1024);
        // Both clock readings stand around readNow inside the worker's function, so they measure
        // the thread that decodes. Reading the clock on the test thread would miss that work.
        auto timed = onWorker([bytes] {
            const std::chrono::milliseconds start = threadTime();
            IdImage::ReadPhoto read = IdImage::readNow(bytes);
            return std::pair(std::move(read), threadTime() - start);
        });
        const auto [read, spent] = awaited(timed);
        QVERIFY(read.image);
        QCOMPARE(read.image->size(), size);
        QVERIFY(qGray(read.image->pixel(2, 2)) < 80);
        QVERIFY(qGray(read.image->pixel(size.width() - 3, size.height() - 3)) > 180);
        qInfo("%lld KB read in %lld ms of the worker's time", qlonglong(bytes.size() / 1024), qlonglong(spent.count()));
        // Time spent waiting for a free processor doesn't count towards the 300 ms.
        QVERIFY2(spent < std::chrono::milliseconds(300), qPrintable(QString::number(spent.count())));
    }

    void whatIsNoPictureSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<IdImage::ReadProblem>("problem");
        QTest::newRow("text") << QByteArray("this is not a picture") << IdImage::ReadProblem::notPicture;
        // 40 bytes take in the PNG signature and header chunk, 33 bytes together, but no pixel
        // data. The size can be read and decoding still fails, which must count as no picture.
        QTest::newRow("a PNG cut after its header")
            << encoded(marked(30, 30), "png").left(40) << IdImage::ReadProblem::notPicture;
        QTest::newRow("too large even reduced") << claimedHugeJpeg() << IdImage::ReadProblem::tooLarge;
    }
    void whatIsNoPictureSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(IdImage::ReadProblem, problem);
        auto reading = IdImage::read(bytes);
        const IdImage::ReadPhoto read = awaited(reading);
        QVERIFY(!read.image);
        QCOMPARE(read.problem, std::optional(problem));
    }

    void aMadeJpegCarriesThePictureAlone_data()
    {
        QTest::addColumn<QByteArray>("source");
        QImage picture = marked(300, 200);
        picture.setText(u"Comment"_s, u"Asha Roy, 9830012345"_s);
        picture.setText(u"Author"_s, u"Front desk"_s);
        QTest::newRow("PNG text") << encoded(picture, "png");
        QTest::newRow("JPEG comment") << encoded(picture, "jpeg");
    }
    void aMadeJpegCarriesThePictureAlone()
    {
        QFETCH(QByteArray, source);
        // Makes sure the source does carry texts; without them the checks below would prove
        // nothing.
        QVERIFY(!QImage::fromData(source).textKeys().isEmpty());
        auto reading = IdImage::read(source);
        const std::optional<QImage> image = awaited(reading).image;
        QVERIFY(image);
        auto making = IdImage::make(*image, QRectF(0, 0, 300, 200));
        auto covering = IdImage::cover(*image, { QRectF(0, 0, 10, 10) });
        // Both ways to a finished JPEG are checked. The raw bytes are searched as well, to find
        // text that Qt would not list among its keys.
        for (const QByteArray &jpeg : { awaited(making), awaited(covering) }) {
            QCOMPARE(QImage::fromData(jpeg, "JPEG").textKeys(), QStringList());
            QVERIFY(!jpeg.contains("9830012345"));
            QVERIFY(!jpeg.contains("Front desk"));
        }
    }

    // A good PNG is refused for its format alone, and the JPEG after it shows that decodeKept does
    // read pictures.
    void whatIsNoJpegDecodesAsNone()
    {
        auto decoding = IdImage::decodeKept(encoded(marked(30, 30), "png"));
        QVERIFY(!awaited(decoding));
        auto kept = IdImage::decodeKept(encoded(marked(40, 30), "jpeg"));
        QCOMPARE(awaited(kept)->size(), QSize(40, 30));
    }

    void makingCutsAndCaps_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRectF>("crop");
        QTest::addColumn<QSize>("made");
        // The crop is first cut to the image, 2000 × 1500, and then halved so that the longer side
        // is 1000.
        QTest::newRow("a crop beyond the image")
            << QSize(2000, 1500) << QRectF(QPointF(-10, -10), QPointF(5000, 5000)) << QSize(1000, 750);
        // From 10 to 10.4 is 0.4 wide and would round to 0, which is no image, so one pixel is
        // kept. The height from 10 to 100 gives 90.
        QTest::newRow("a width that rounds to 0")
            << QSize(300, 200) << QRectF(QPointF(10, 10), QPointF(10.4, 100)) << QSize(1, 90);
        // The longer side goes from 1800 to 1000, and 1200 × 1000 / 1800 is 666.67, so 667.
        QTest::newRow("1800 × 1200") << QSize(2000, 1500) << QRectF(100, 100, 1800, 1200) << QSize(1000, 667);
        QTest::newRow("800 × 600 is not scaled") << QSize(2000, 1500) << QRectF(0, 0, 800, 600) << QSize(800, 600);
        QTest::newRow("30 × 30") << QSize(30, 30) << QRectF(0, 0, 30, 30) << QSize(30, 30);
    }
    void makingCutsAndCaps()
    {
        QFETCH(QSize, image);
        QFETCH(QRectF, crop);
        QFETCH(QSize, made);
        auto making = IdImage::make(marked(image.width(), image.height()), crop);
        const QByteArray jpeg = awaited(making);
        QVERIFY(jpeg.startsWith("\xff\xd8"));
        QCOMPARE(QImage::fromData(jpeg, "JPEG").size(), made);
    }

    void coversAreBurntIn()
    {
        QImage image(1000, 630, QImage::Format_RGB32);
        image.fill(Qt::white);
        auto covering = IdImage::cover(image, { QRectF(QPointF(200, 466.2), QPointF(580, 548.1)) });
        const QImage made = QImage::fromData(awaited(covering), "JPEG");
        QCOMPARE(made.size(), QSize(1000, 630));
        // The picture isn't scaled, so the cover's own coordinates hold. These points lie about 2
        // pixels inside its edges and those below at least 5 outside, as JPEG blurs a hard edge.
        for (const QPoint inside : { QPoint(202, 468), QPoint(578, 546), QPoint(390, 507) })
            QVERIFY(black(made.pixel(inside)));
        for (const QPoint outside : { QPoint(195, 507), QPoint(585, 507), QPoint(390, 460), QPoint(390, 554) })
            QVERIFY(!black(made.pixel(outside)));
    }

    void coversOutsideTheCutFillNothingThere()
    {
        QImage image(100, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The first cover runs past the corner and fills only x 90 to 100 and y 70 to 80. The
        // second lies wholly outside and must change nothing.
        auto covering = IdImage::cover(image, { QRectF(QPointF(90, 70), QPointF(300, 300)), QRectF(500, 500, 10, 10) });
        const QImage made = QImage::fromData(awaited(covering), "JPEG");
        QVERIFY(black(made.pixel(95, 75)));
        QVERIFY(!black(made.pixel(50, 40)));
    }

    // Quality starts at 60 and drops by 10 until the bytes fit, but not below 30. The zeros stand
    // at qualities that must not be tried.
    void theQualityStepsDownToTheCeiling_data()
    {
        QTest::addColumn<QList<qsizetype>>("sizes"); // at 60, 50, 40, 30
        QTest::addColumn<QList<int>>("tried");
        QTest::newRow("fits at once") << QList<qsizetype> { 300000, 0, 0, 0 } << QList<int> { 60 };
        QTest::newRow("fits at 50") << QList<qsizetype> { 400000, 250000, 0, 0 } << QList<int> { 60, 50 };
        // The limit is included: 307200 bytes are accepted without another attempt.
        QTest::newRow("at the ceiling itself") << QList<qsizetype> { 307200, 0, 0, 0 } << QList<int> { 60 };
        // Nothing fits here, so the 350000 bytes made at 30 are returned rather than nothing.
        QTest::newRow("still above at 30")
            << QList<qsizetype> { 500000, 450000, 400000, 350000 } << QList<int> { 60, 50, 40, 30 };
    }
    void theQualityStepsDownToTheCeiling()
    {
        QFETCH(QList<qsizetype>, sizes);
        QFETCH(QList<int>, tried);
        QList<int> qualities;
        // Stands in for the encoder: quality 60 takes the first size and 30 the fourth. Each call
        // is noted, so a needless extra attempt fails the test even when the bytes are right.
        const QByteArray bytes = IdImage::underCeiling([&](int quality) {
            qualities.append(quality);
            return QByteArray(sizes.at((60 - quality) / 10), 'x');
        });
        QCOMPARE(qualities, tried);
        QCOMPARE(bytes.size(), sizes.at(tried.size() - 1));
    }

    void aPhotoThatCompressesBadlyComesUnderTheCeiling()
    {
        const QImage picture = noise(1000);
        // Shows that the picture is a hard one: its preview alone is over the ceiling.
        QVERIFY(IdImage::preview(picture).size() > IdImage::byteCeiling);
        // A side of 1000 is at the cap, so nothing is scaled and the saving must come from the
        // quality.
        auto making = IdImage::make(picture, QRectF(0, 0, 1000, 1000));
        const QByteArray jpeg = awaited(making);
        QVERIFY(jpeg.size() < IdImage::preview(picture).size());
        QCOMPARE(QImage::fromData(jpeg, "JPEG").size(), QSize(1000, 1000));
    }

    // The first turn takes the red quarter from top left to top right, where it fills x 15 to 29
    // of the new width of 30.
    void fourTurnsGiveTheImageBack()
    {
        const QImage image = marked(40, 30);
        const QImage once = IdImage::turn(image);
        QCOMPARE(once.size(), QSize(30, 40));
        QVERIFY(red(once, 28, 1));
        QVERIFY(!red(once, 1, 1));
        // The image in once has been turned already, so three more turns close the circle. No JPEG
        // is made on the way, so the pixels can be compared exactly.
        QCOMPARE(IdImage::turn(IdImage::turn(IdImage::turn(once))), image);
    }

    void aPreviewIsAJpeg()
    {
        const QImage shown = QImage::fromData(IdImage::preview(marked(60, 40)), "JPEG");
        QCOMPARE(shown.size(), QSize(60, 40));
    }
};

TOLLORA_TEST_MAIN(IdImageTest)
#include "tst_id_image.moc"
