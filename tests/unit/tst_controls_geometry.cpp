#include "core/theme/ctx.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/tone.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/rooms/repair_stripes.h"
#include "test_main.h"

#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(Tone)

class ControlsGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gridColumnsFollowTheWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("minCell");
        QTest::addColumn<qreal>("gap");
        QTest::addColumn<std::optional<int>>("columns");
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("cell");
        QTest::newRow("600 / 92 / 8") << 600.0 << 92.0 << 8.0 << std::optional<int>() << 6 << 560.0 / 6;
        QTest::newRow("narrower than one cell") << 50.0 << 92.0 << 8.0 << std::optional<int>() << 1 << 50.0;
        QTest::newRow("exactly two cells") << 192.0 << 92.0 << 8.0 << std::optional<int>() << 2 << 92.0;
        QTest::newRow("never above 99") << 100000.0 << 1.0 << 0.0 << std::optional<int>() << 99 << 100000.0 / 99;
        QTest::newRow("fixed 2, narrow") << 300.0 << 92.0 << 8.0 << std::optional<int>(2) << 2 << 146.0;
        QTest::newRow("fixed 2, wide") << 5000.0 << 92.0 << 8.0 << std::optional<int>(2) << 2 << 2496.0;
    }
    void gridColumnsFollowTheWidth()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, minCell);
        QFETCH(qreal, gap);
        QFETCH(std::optional<int>, columns);
        QFETCH(int, count);
        QFETCH(qreal, cell);
        const int n = AutoGrid::columnsFor(width, minCell, gap, columns);
        QCOMPARE(n, count);
        QCOMPARE(AutoGrid::cellWidthFor(width, n, gap), cell);
    }

    void repairStripesStartEvery14AcrossTheArea_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qreal>("lastStart");
        QTest::newRow("100 by 40") << QSizeF(100, 40) << 13 << 128.0;
        QTest::newRow("40 by 40") << QSizeF(40, 40) << 9 << 72.0;
        QTest::newRow("a sliver") << QSizeF(0, 10) << 2 << 4.0;
    }
    void repairStripesStartEvery14AcrossTheArea()
    {
        QFETCH(QSizeF, area);
        QFETCH(int, lines);
        QFETCH(qreal, lastStart);
        const QList<QLineF> drawn = RepairStripes::lines(area);
        QCOMPARE(drawn.size(), lines);
        const qreal h = area.height();
        QCOMPARE(drawn.first(), QLineF(-h, h, 0, 0));
        QCOMPARE(drawn.last().p1(), QPointF(lastStart, h));
        QCOMPARE(drawn.last().p2(), QPointF(lastStart + h, 0));
    }

    void segmentedThumbStandsOnItsSegment_data()
    {
        QTest::addColumn<qreal>("inner");
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("position");
        QTest::addColumn<qreal>("left");
        QTest::newRow("first of three") << 300.0 << 3 << 0.0 << 0.0;
        QTest::newRow("second of three") << 300.0 << 3 << 1.0 << 100.0;
        QTest::newRow("last of three") << 300.0 << 3 << 2.0 << 200.0;
        QTest::newRow("second of two, 160 wide") << 154.0 << 2 << 1.0 << 77.0;
        QTest::newRow("halfway while sliding") << 300.0 << 3 << 0.5 << 50.0;
    }
    void segmentedThumbStandsOnItsSegment()
    {
        QFETCH(qreal, inner);
        QFETCH(int, count);
        QFETCH(qreal, position);
        QFETCH(qreal, left);
        QCOMPARE(Segmented::thumbLeft(inner, count, position), left);
    }

    void tonesTakeTheirTintAndInkFromTheSet_data()
    {
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        const TolloraColors &c = TolloraColors::dark();
        QTest::newRow("blue") << Tone::Blue << u"Tone.blue"_s << c.blueSoft << c.blueInk;
        QTest::newRow("orange") << Tone::Orange << u"Tone.orange"_s << c.orangeSoft << c.orangeInk;
        QTest::newRow("green") << Tone::Green << u"Tone.green"_s << c.greenSoft << c.greenInk;
        QTest::newRow("muted") << Tone::Muted << u"Tone.muted"_s << c.greySoft << c.greyInk;
        QTest::newRow("season") << Tone::Season << u"Tone.season"_s << c.yellowSoft << c.yellowInk;
    }
    void tonesTakeTheirTintAndInkFromTheSet()
    {
        QFETCH(Tone, tone);
        QFETCH(QString, name);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        const Ctx dark { .colors = TolloraColors::dark() };
        QCOMPARE(toneColors(dark, tone).background, background);
        QCOMPARE(toneColors(dark, tone).foreground, foreground);
        QCOMPARE(toneName(tone), name);
    }
};

TOLLORA_TEST_MAIN(ControlsGeometryTest)
#include "tst_controls_geometry.moc"
