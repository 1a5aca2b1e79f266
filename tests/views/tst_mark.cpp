/*
 * Tests MarkPainter by its pixels. render() paints a mark on a transparent square, at() reads the
 * colour at a point given in design units, and probes holds one point for each named part. Several
 * tests compare such colours between a finished mark and one that is under way or faded, so they
 * need no stored pictures. The last test only writes pictures for people to look at, and skips
 * itself when no folder is given.
 */
#include "core/widgets/mark_painter.h"
#include "test_main.h"
#include "ink.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

// 550 pixels: one pixel is two design units.
constexpr int side = 550;

QImage render(const MarkPainter &mark, int size = side)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The transparent ground matters: alpha then tells what the mark itself has painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    mark.paint(painter, QSizeF(size, size));
    return image;
}

QRgb at(const QImage &image, QPointF design)
{
    // The picture covers 1100 design units from (100, 100) on. In a 550-pixel image (400, 300)
    // becomes (300, 200) / 2, so pixel (150, 100).
    const QPointF pixel = (design - QPointF(100, 100)) * image.width() / 1100.0;
    return image.pixel(pixel.toPoint());
}

// Alpha counts like the other channels, so a transparent pixel does not match an opaque one of the
// same colour. The tolerance is inclusive: 0xFD and 0xF7 still match at 6, and 0 asks for an exact
// match.
bool sameColour(QRgb a, QRgb b, int tolerance = 6)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// A point of each part, in design units, where the complete mark shows that part.
struct Probe {
    // Also the word looked up in the shown and hidden lists of the choreography rows, and the
    // message of a failed check.
    const char *part;
    QPointF point;
};
const Probe probes[] = {
    { "disc", { 400, 300 } },
    { "roof", { 423, 390 } },
    { "bed", { 474, 600 } },
    { "lamp", { 584, 410 } },
    { "ribbon", { 560, 975 } },
    { "arm", { 783, 700 } },
    { "crest", { 1066, 561 } },
};

// The mean x of the lamp shade's orange pixels, in pixels.
qreal shadeCentreX(const QImage &image)
{
    qreal sum = 0;
    int count = 0;
    // The window is x 500 to 680 and y 360 to 440 in design units, for images of 550 pixels. It
    // keeps out the crest, whose gradient ends in the same orange.
    for (int y = 130; y < 170; ++y) {
        for (int x = 200; x < 290; ++x) {
            if (sameColour(image.pixel(x, y), qRgb(0xFD, 0x8A, 0x1E), 10)) {
                sum += x;
                ++count;
            }
        }
    }
    // -1 means no orange was found; a real mean is at least 200, where the window begins.
    return count ? sum / count : -1;
}

} // namespace

class MarkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void progressZeroOrNoOpacityDrawsNothing_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("intro");
        QTest::newRow("loop at 0") << 0.0 << 1.0 << false;
        QTest::newRow("intro at 0") << 0.0 << 1.0 << true;
        QTest::newRow("opacity 0") << 1.0 << 0.0 << false;
        QTest::newRow("opacity below 0") << 1.0 << -0.5 << true;
    }

    void progressZeroOrNoOpacityDrawsNothing()
    {
        QFETCH(double, progress);
        QFETCH(double, opacity);
        QFETCH(bool, intro);
        QVERIFY(isTransparent(render(MarkPainter(progress, opacity, 0, intro))));
    }

    void completeMarkShowsTheBlueDiscAndTheCrest_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("intro");
        QTest::newRow("loop at 1") << 1.0 << false;
        QTest::newRow("loop complete at 0.76") << 0.76 << false;
        QTest::newRow("intro at 1") << 1.0 << true;
    }

    void completeMarkShowsTheBlueDiscAndTheCrest()
    {
        QFETCH(double, progress);
        QFETCH(bool, intro);
        const QImage image = render(MarkPainter(progress, 1, 0, intro));
        const QRgb disc = at(image, { 400, 300 });
        QCOMPARE(qAlpha(disc), 255);
        QVERIFY(qBlue(disc) > 220 && qRed(disc) < 60);
        // The crest's centre is the middle of its gradient, 0xFFFFCB3A to 0xFFFD8A1E.
        QVERIFY(sameColour(at(image, { 1066, 561 }), qRgb(0xFE, 0xAA, 0x2C), 8));
        QVERIFY(sameColour(at(image, { 628, 632 }), at(render(MarkPainter(1, 1, 0, false)), { 628, 632 }), 0));
    }

    void halfOpacityDrawsTheWholeMarkOnceHalfTransparent()
    {
        const QImage full = render(MarkPainter(1, 1, 0, false));
        const QImage half = render(MarkPainter(1, 0.5, 0, false));
        // Half of 255 is about 128. If the parts were faded one by one, two that overlap would
        // reach an alpha of about 191 instead.
        for (const Probe &probe : probes) {
            // Pixels of this format come back premultiplied: a blue of 240 at alpha 128 is stored
            // as about 120, and qUnpremultiply() brings it to about 239. The alpha is then set to
            // 255, as sameColour() compares it too.
            const QRgb faded = at(half, probe.point);
            QVERIFY2(qAbs(qAlpha(faded) - 128) <= 1, probe.part);
            // The same colour as the opaque mark: the disc does not show through the house.
            QVERIFY2(sameColour(qUnpremultiply(faded) | 0xFF000000, at(full, probe.point), 3), probe.part);
        }
    }

    void choreographiesBuildThePartsInTurn_data()
    {
        QTest::addColumn<bool>("intro");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // SkipEmptyParts turns an empty text into an empty list instead of a list with one empty
        // word.
        const auto parts = [](const char *list) { return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts); };
        // A part in neither list is not checked, such as the roof at loop 0.14.
        QTest::newRow("loop 0.14") << false << 0.14 << parts("disc") << parts("bed lamp ribbon arm crest");
        QTest::newRow("loop 0.46") << false << 0.46 << parts("disc roof bed lamp") << parts("ribbon arm crest");
        QTest::newRow("loop 0.62") << false << 0.62 << parts("disc roof bed lamp ribbon") << parts("crest");
        QTest::newRow("loop 0.76") << false << 0.76 << parts("disc roof bed lamp ribbon arm crest") << parts("");
        QTest::newRow("intro 0.22") << true << 0.22 << parts("disc") << parts("bed lamp ribbon arm crest");
        QTest::newRow("intro 0.5") << true << 0.5 << parts("disc roof") << parts("lamp ribbon arm crest");
        QTest::newRow("intro 0.66") << true << 0.66 << parts("disc roof bed lamp") << parts("arm crest");
        QTest::newRow("intro 0.76") << true << 0.76 << parts("disc roof bed lamp") << parts("crest");
        QTest::newRow("intro 0.9") << true << 0.9 << parts("disc roof bed lamp ribbon arm") << parts("");
        QTest::newRow("intro 1") << true << 1.0 << parts("disc roof bed lamp ribbon arm crest") << parts("");
    }

    void choreographiesBuildThePartsInTurn()
    {
        QFETCH(bool, intro);
        QFETCH(double, progress);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        const QImage complete = render(MarkPainter(1, 1, 0, intro));
        const QImage image = render(MarkPainter(progress, 1, 0, intro));
        for (const Probe &probe : probes) {
            const QString part = QString::fromLatin1(probe.part);
            // Hidden means that the colour differs from the finished mark, not that the pixel is
            // empty, since another part may lie below.
            const bool same = sameColour(at(image, probe.point), at(complete, probe.point), 24);
            if (shown.contains(part))
                QVERIFY2(same, probe.part);
            if (hidden.contains(part))
                QVERIFY2(!same, probe.part);
        }
    }

    void swingTurnsTheLampClockwiseAboutTheApex()
    {
        const qreal straight = shadeCentreX(render(MarkPainter(1, 1, 0, false)));
        // The lamp's probe is at x = 584, so its pixel is (584 - 100) / 2 = 242; the shade has to
        // hang within 2 pixels of it.
        QVERIFY(qAbs(straight - (584 - 100) / 2.0) < 2);
        // Clockwise about a point above the lamp moves the shade to the left.
        QVERIFY(shadeCentreX(render(MarkPainter(1, 1, 0.22, false))) < straight - 6);
        QVERIFY(shadeCentreX(render(MarkPainter(1, 1, -0.22, false))) > straight + 6);
    }

    // Every pixel a swing changes lies in the swing area, which is far smaller than the mark.
    void theSwingAreaHoldsEverythingTheSwingChanges()
    {
        // toAlignedRect() rounds outwards, so a pixel covered only in part still belongs to the
        // area. The area is asked for 0.22 alone and must also hold the swings to the other side.
        const QRect area = MarkPainter::swingArea(QSizeF(side, side), 0.22).toAlignedRect();
        const QImage straight = render(MarkPainter(1, 1, 0, false));
        QRect changed;
        for (const double swing : { -0.22, -0.11, 0.11, 0.22 }) {
            const QImage turned = render(MarkPainter(1, 1, swing, false));
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    if (turned.pixel(x, y) != straight.pixel(x, y))
                        changed |= QRect(x, y, 1, 1);
        }
        // Shows that the swings changed pixels at all; without that the next check would prove
        // nothing.
        QVERIFY(!changed.isEmpty());
        QVERIFY2(area.contains(changed),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(changed.x())
                           .arg(changed.y())
                           .arg(changed.width())
                           .arg(changed.height())));
        QVERIFY(area.width() * area.height() < side * side / 3);
    }

    void shouldRepaintWhenAnyFieldDiffers()
    {
        // Each check after the first changes one field and keeps the other three, so a field left
        // out of the comparison is caught.
        const MarkPainter mark(0.5, 1, 0, false);
        QVERIFY(!mark.shouldRepaint(MarkPainter(0.5, 1, 0, false)));
        QVERIFY(mark.shouldRepaint(MarkPainter(0.6, 1, 0, false)));
        QVERIFY(mark.shouldRepaint(MarkPainter(0.5, 0.9, 0, false)));
        QVERIFY(mark.shouldRepaint(MarkPainter(0.5, 1, 0.1, false)));
        QVERIFY(mark.shouldRepaint(MarkPainter(0.5, 1, 0, true)));
    }

    void heightOfTheSizeIsIgnored()
    {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Only the height differs from render(): a painter that scaled or clipped by it would give
        // another picture.
        MarkPainter(1, 1, 0, false).paint(painter, QSizeF(side, 40));
        painter.end();
        QCOMPARE(image, render(MarkPainter(1, 1, 0, false)));
    }

    // Pictures for review, written only when TOLLORA_SHOT_DIR names a folder.
    void writesReviewShots()
    {
        const QString folder = qEnvironmentVariable("TOLLORA_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("TOLLORA_SHOT_DIR is not set");
        // QImage::save() does not create folders, so the path is made first.
        QDir().mkpath(folder);
        for (int size : { 64, 256, 512 })
            QVERIFY(render(MarkPainter(1, 1, 0, false), size).save(folder + QStringLiteral("/mark-%1.png").arg(size)));
        for (bool intro : { false, true }) {
            for (double progress : { 0.25, 0.5, 0.75, 1.0 }) {
                // The progress is written in hundredths: intro at 0.25 becomes mark-intro-25.png.
                const QString name = QStringLiteral("/mark-%1-%2.png")
                                         .arg(intro ? QStringLiteral("intro") : QStringLiteral("loop"))
                                         .arg(qRound(progress * 100));
                QVERIFY(render(MarkPainter(progress, 1, 0, intro), 256).save(folder + name));
            }
        }
        QVERIFY(render(MarkPainter(1, 1, 0.22, false), 256).save(folder + QStringLiteral("/mark-swing.png")));
        QVERIFY(render(MarkPainter(1, 0.5, 0, false), 256).save(folder + QStringLiteral("/mark-half.png")));
    }
};

TOLLORA_TEST_MAIN(MarkTest)
#include "tst_mark.moc"
