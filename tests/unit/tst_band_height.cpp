/*
 * Checks how far down a band must reach to end below a header: the header's bottom, a gap, and the
 * drop of an arc that is deepest at the left edge. Each row gives sizes and a result worked out by
 * hand, which the test compares with BandHeight::needed.
 */
#include "core/widgets/band/band_height.h"
#include "test_main.h"

#include <cmath>

class BandHeightTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bandEndsBelowTheHeaderAndFollowsTheArc_data()
    {
        QTest::addColumn<QSizeF>("background");
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QRectF>("header");
        QTest::addColumn<qreal>("scroll");
        QTest::addColumn<qreal>("curve");
        QTest::addColumn<qreal>("expected");
        // The area fills the bottom of the background: it starts 100 down.
        const QSizeF background(800, 700);
        const QSizeF area(800, 600);
        // 100 + 20 + 60 + 14: the header's bottom in the background and the gap below it.
        const qreal flat = 194;
        QTest::newRow("middle, t = 0: no arc") << background << area << QRectF(400, 20, 300, 60) << 0.0 << 70.0 << flat;
        QTest::newRow("left edge, t = 1: the whole curve")
            << background << area << QRectF(0, 20, 300, 60) << 0.0 << 70.0 << flat + 70;
        // t is the distance of the header's left edge from the middle over half the width: (400 -
        // 200) / 400 = 0.5. The arc adds 70 * (1 - sqrt(1 - 0.25)), about 9.4.
        QTest::newRow("halfway, t = 0.5") << background << area << QRectF(200, 20, 300, 60) << 0.0 << 70.0
                                          << flat + 70 * (1 - std::sqrt(0.75));
        QTest::newRow("right of the middle counts as the middle")
            << background << area << QRectF(600, 20, 100, 60) << 0.0 << 70.0 << flat;
        // Scrolling has moved the header up to -130; adding the 150 back gives the same 20 as in
        // the first row.
        QTest::newRow("scrolled: the band stays where the unscrolled header ends")
            << background << area << QRectF(400, 20 - 150, 300, 60) << 150.0 << 70.0 << flat;
        // The area starts 844 - 780 = 64 down, and t = (195 - 16) / 195 = 179 / 195. The arc adds
        // about 24.1, so the band ends near 214.1.
        QTest::newRow("phone curve at the left edge")
            << QSizeF(390, 844) << QSizeF(390, 780) << QRectF(16, 16, 358, 96) << 0.0 << 40.0
            << 64 + 16 + 96 + 40 * (1 - std::sqrt(1 - std::pow(179.0 / 195, 2))) + 14;
        // Half the width is 0 here, so t cannot be worked out by dividing; the flat height is
        // expected, not a NaN.
        QTest::newRow("an area without width has no arc")
            << QSizeF(0, 700) << QSizeF(0, 600) << QRectF(0, 20, 0, 60) << 0.0 << 70.0 << flat;
    }
    void bandEndsBelowTheHeaderAndFollowsTheArc()
    {
        QFETCH(QSizeF, background);
        QFETCH(QSizeF, area);
        QFETCH(QRectF, header);
        QFETCH(qreal, scroll);
        QFETCH(qreal, curve);
        QFETCH(qreal, expected);
        const BandMeasure measure {
            .background = background, .area = area, .header = header, .scroll = scroll, .curve = curve
        };
        QCOMPARE(BandHeight::needed(measure), expected);
    }
};

TOLLORA_TEST_MAIN(BandHeightTest)
#include "tst_band_height.moc"
