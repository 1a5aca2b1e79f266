#include "core/theme/tollora_colors.h"
#include "features/reports/dashboard/dashboard_painters.h"
#include "shoot.h"
#include "test_main.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const TolloraColors &lightSet() { return TolloraColors::light(); }

template <typename Painter> QImage drawn(const Painter &painter, QSize image, QSizeF box = {})
{
    QImage canvas(image, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter on(&canvas);
    painter.paint(on, box.isEmpty() ? QSizeF(image) : box);
    on.end();
    return canvas;
}

RepBar barOf(qint64 sold, qint64 avail, const QString &state = {}, const QString &season = {})
{
    return { .key = u"2026-12-14"_s, .sold = sold, .avail = avail, .state = state, .season = season };
}

QImage barImage(const RepBar &bar, bool selected = false, bool plain = false)
{
    return drawn(BarPainter(bar, selected, plain, lightSet()), QSize(20, 100));
}

int alphaAt(const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// The topmost row with paint in the column.
int topAt(const QImage &image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (alphaAt(image, x, y) > 0)
            return y;
    }
    return image.height();
}

} // namespace

class DashPaintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aBarIsAsTallAsItIsFullButNeverLessThanASliver()
    {
        // 1.5 % of 100 px: the last row full, the one above half covered, nothing higher.
        for (const RepBar &bar : { barOf(0, 10), barOf(0, 0) }) {
            const QImage image = barImage(bar);
            QCOMPARE(topAt(image, 10), 98);
            QVERIFY(alphaAt(image, 10, 99) == 255);
            QVERIFY(alphaAt(image, 10, 98) < 255);
        }
        const QImage full = barImage(barOf(10, 10));
        QCOMPARE(topAt(full, 10), 0);
        QCOMPARE(full.pixel(10, 50), lightSet().primary.rgb());
        QCOMPARE(barImage(barOf(5, 10, u"now"_s)).pixel(10, 80), nowAmber.rgb());
    }

    void aFutureBarIsHatchedWithSquareCorners()
    {
        const QImage future = barImage(barOf(5, 10, u"future"_s));
        const QImage past = barImage(barOf(5, 10));
        // The top-left corner pixel: the hatch's outline reaches it, the rounded past bar does not.
        QVERIFY(alphaAt(future, 0, 50) > 128);
        QVERIFY(alphaAt(past, 0, 50) < 32);
        QCOMPARE(alphaAt(past, 10, 50), 255);
        // Inside a hatched bar some pixels stay clear between the lines.
        int clear = 0;
        for (int x = 2; x < 18; ++x)
            clear += alphaAt(future, x, 70) == 0 ? 1 : 0;
        QVERIFY(clear > 0);
    }

    void aSeasonIsOutlinedUnlessPlain()
    {
        const RepBar winter = barOf(5, 10, QString(), u"Winter"_s);
        const QImage marked = barImage(winter);
        QVERIFY(alphaAt(marked, 10, 0) > 0);
        const QColor edge = QColor::fromRgba(marked.pixel(10, 0));
        QVERIFY(edge.red() > edge.blue());
        QCOMPARE(alphaAt(barImage(winter, false, true), 10, 0), 0);
        QCOMPARE(alphaAt(barImage(barOf(5, 10)), 10, 0), 0);
    }

    void aSelectedBarIsWashedAndOutlined()
    {
        const QImage selected = barImage(barOf(5, 10), true);
        QVERIFY(alphaAt(selected, 10, 20) > 0 && alphaAt(selected, 10, 20) < 40);
        QVERIFY(alphaAt(selected, 10, 48) > 128);
    }

    void theReferenceLineIsHeldWithinTheBox()
    {
        const QColor ink = lightSet().ink;
        const QImage high = drawn(RefPainter(150, ink), QSize(110, 20), QSizeF(100, 20));
        QVERIFY(alphaAt(high, 1, 0) > 0);
        QCOMPARE(alphaAt(high, 1, 10), 0);
        const QImage low = drawn(RefPainter(-5, ink), QSize(110, 20), QSizeF(100, 20));
        QVERIFY(alphaAt(low, 1, 19) > 0);
        QCOMPARE(alphaAt(low, 1, 10), 0);
        // Dashes of 4 every 7; the last one, from 98, stops at the edge.
        QVERIFY(alphaAt(low, 8, 19) > 0);
        QCOMPARE(alphaAt(low, 5, 19), 0);
        QVERIFY(alphaAt(low, 99, 19) > 0);
        QCOMPARE(alphaAt(low, 100, 19), 0);
        QCOMPARE(alphaAt(low, 101, 19), 0);
    }

    void hatchingStartsItsHeightToTheLeftEveryFivePixels()
    {
        const QColor primary = lightSet().primary;
        const QImage sample = drawn(SwatchPainter(primary, true, false), QSize(12, 12));
        // The lines start at −12, −7, −2, 3 and 8: at mid-height they cross x = −6, −1, 4, 9.
        QVERIFY(alphaAt(sample, 3, 6) > 0);
        QVERIFY(alphaAt(sample, 8, 6) > 0);
        QCOMPARE(alphaAt(sample, 5, 6), 0);
        QVERIFY(alphaAt(sample, 3, 6) < 255);
        // Then its outline in the full colour.
        QCOMPARE(sample.pixel(0, 6), primary.rgb());
        const QImage outlined = drawn(SwatchPainter(primary, true, true), QSize(12, 12));
        QCOMPARE(alphaAt(outlined, 6, 6), 0);
        QCOMPARE(drawn(SwatchPainter(primary, false, false), QSize(12, 12)).pixel(6, 6), primary.rgb());
    }

    void paintersRepaintOnlyWhenTheirInputsDiffer()
    {
        const BarPainter bar(barOf(5, 10), false, false, lightSet());
        QVERIFY(!bar.shouldRepaint(BarPainter(barOf(5, 10), false, false, lightSet())));
        QVERIFY(bar.shouldRepaint(BarPainter(barOf(6, 10), false, false, lightSet())));
        QVERIFY(bar.shouldRepaint(BarPainter(barOf(5, 10), true, false, lightSet())));
        QVERIFY(bar.shouldRepaint(BarPainter(barOf(5, 10), false, false, TolloraColors::dark())));
        QVERIFY(!RefPainter(40, Qt::black).shouldRepaint(RefPainter(40, Qt::black)));
        QVERIFY(RefPainter(40, Qt::black).shouldRepaint(RefPainter(41, Qt::black)));
        QVERIFY(!SwatchPainter(Qt::red, true, false).shouldRepaint(SwatchPainter(Qt::red, true, false)));
        QVERIFY(SwatchPainter(Qt::red, true, false).shouldRepaint(SwatchPainter(Qt::red, false, false)));
    }

    void theChartsStatesAsAPicture()
    {
        for (const TolloraColors *colors : { &TolloraColors::light(), &TolloraColors::dark() }) {
            const QList<std::pair<RepBar, bool>> bars { { barOf(6, 10), false }, { barOf(7, 10, u"now"_s), false },
                { barOf(4, 10, u"future"_s), false }, { barOf(8, 10, QString(), u"Winter"_s), false },
                { barOf(9, 10), true }, { barOf(0, 10), false }, { barOf(0, 0, u"future"_s), false } };
            QImage picture(QSize(2 * (bars.size() * 28 + 16), 2 * 160), QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(2);
            picture.fill(colors->surface);
            QPainter on(&picture);
            for (int at = 0; at < bars.size(); ++at) {
                on.save();
                on.translate(8 + at * 28, 8);
                BarPainter(bars[at].first, bars[at].second, false, *colors).paint(on, QSizeF(24, 110));
                on.restore();
            }
            on.save();
            on.translate(8, 8);
            QColor refInk = colors->ink;
            refInk.setAlphaF(0.55);
            RefPainter(150, refInk).paint(on, QSizeF(bars.size() * 28 - 4, 110));
            RefPainter(55, refInk).paint(on, QSizeF(bars.size() * 28 - 4, 110));
            on.restore();
            const QList<SwatchPainter> swatches { { colors->primary, false, false }, { nowAmber, false, false },
                { colors->primary, true, false }, { seasonOrange, false, true } };
            for (int at = 0; at < swatches.size(); ++at) {
                on.save();
                on.translate(8 + at * 24, 134);
                swatches[at].paint(on, QSizeF(12, 12));
                on.restore();
            }
            on.end();
            QVERIFY(!saveShot(picture, colors->isDark ? u"dash-painters-dark"_s : u"dash-painters-light"_s).isEmpty());
        }
    }
};

TOLLORA_TEST_MAIN(DashPaintTest)
#include "tst_dash_paint.moc"
