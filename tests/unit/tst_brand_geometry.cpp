// The numbers behind the brand pieces: what the looping mark shows along its cycle, the lamp's
// swing, the spinner's breathing arc and how the lockup fits its room.
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/brand/brand_lockup.h"
#include "core/widgets/brand/brand_mark.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/brand/swinging_mark.h"
#include "test_main.h"

#include <optional>

// Lets the width column of the lockup table hold this type. An empty optional there means the
// width is unbounded.
Q_DECLARE_METATYPE(std::optional<qreal>)

class BrandGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // v is the share of the cycle passed. Progress is v / 0.78 up to 1, so 0.39 gives 0.5 and
    // 0.5928 gives 0.76. Opacity holds at 1 until 0.9 and falls to 0 at 0.97, so 0.935 lies
    // halfway.
    void brandMarkBuildsHoldsFadesAndEmptiesAlongItsCycle_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("opacity");
        QTest::newRow("start") << 0.0 << false << 0.0 << 1.0;
        QTest::newRow("halfway built") << 0.39 << false << 0.5 << 1.0;
        QTest::newRow("loop choreography complete") << 0.5928 << false << 0.76 << 1.0;
        QTest::newRow("built") << 0.78 << false << 1.0 << 1.0;
        QTest::newRow("held until 3060 ms") << 0.9 << false << 1.0 << 1.0;
        QTest::newRow("half faded") << 0.935 << false << 1.0 << 0.5;
        QTest::newRow("faded out by 3298 ms") << 0.97 << false << 1.0 << 0.0;
        // Progress remains 1 here: the mark vanishes through its opacity alone and is not drawn
        // backwards.
        QTest::newRow("empty at 0.98") << 0.98 << false << 1.0 << 0.0;
        QTest::newRow("reduced: complete and opaque") << 1.0 << true << 1.0 << 1.0;
        // With reduced motion v is itself the progress and nothing fades. The normal path would
        // give progress 1 and an opacity of about 0.29 at this v.
        QTest::newRow("reduced: opacity stays 1") << 0.95 << true << 0.95 << 1.0;
    }

    void brandMarkBuildsHoldsFadesAndEmptiesAlongItsCycle()
    {
        QFETCH(double, v);
        QFETCH(bool, reduceMotion);
        QFETCH(double, progress);
        QFETCH(double, opacity);
        const BrandMark::Frame frame = BrandMark::frameAt(v, reduceMotion);
        // Absolute differences are used because several rows expect 0, where a relative comparison
        // of doubles is of no use. The message prints the value found.
        QVERIFY2(qAbs(frame.progress - progress) < 1e-4, qPrintable(QString::number(frame.progress)));
        QVERIFY2(qAbs(frame.opacity - opacity) < 1e-9, qPrintable(QString::number(frame.opacity)));
    }

    // v = 0.5 is the upright position, and the two ends are mirror images; positive values turn
    // clockwise.
    void lampSwingsUpTo022EachSideOfStraight_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("swing");
        QTest::newRow("straight") << 0.5 << 0.0;
        QTest::newRow("far clockwise") << 1.0 << 0.22;
        QTest::newRow("far anticlockwise") << 0.0 << -0.22;
    }

    void lampSwingsUpTo022EachSideOfStraight()
    {
        QFETCH(double, v);
        QFETCH(double, swing);
        QVERIFY(qAbs(SwingingMark::swingAt(v) - swing) < 1e-9);
    }

    void lampSlowsAtTheEndsOfItsSwing()
    {
        // Ease-in-out: a step near straight turns the lamp more than the same step near an end.
        const double nearStraight = SwingingMark::swingAt(0.55) - SwingingMark::swingAt(0.5);
        const double nearEnd = SwingingMark::swingAt(1.0) - SwingingMark::swingAt(0.95);
        // A linear swing would cover 0.05 × 0.44 = 0.022 in both steps and fail, so this guards
        // the easing that the three points of the table above cannot tell apart from a straight
        // line.
        QVERIFY(nearStraight > 2 * nearEnd);
    }

    // The share rises from 0.1 to 0.42 at half a turn and falls back. Start and end must be equal,
    // or the arc would jump each time the turn repeats; the quarter is the midpoint, (0.1 + 0.42)
    // / 2 = 0.26.
    void spinnerArcBreathesFromATenthToOverFourTenths_data()
    {
        QTest::addColumn<double>("turn");
        QTest::addColumn<double>("share");
        QTest::newRow("start of a turn") << 0.0 << 0.1;
        QTest::newRow("quarter") << 0.25 << 0.26;
        QTest::newRow("half a turn") << 0.5 << 0.42;
        QTest::newRow("end of a turn") << 1.0 << 0.1;
    }

    void spinnerArcBreathesFromATenthToOverFourTenths()
    {
        QFETCH(double, turn);
        QFETCH(double, share);
        QVERIFY(qAbs(MiniLoader::arcShare(turn) - share) < 1e-9);
    }

    // The measures grow with size: the logo is 1.7 × size, the gap 0.4 × and the least room for
    // the name 2.5 ×, together 4.6 ×. For 20 that is 34 + 8 + 50 = 92, for 26 it is 119.6, and the
    // name appears from exactly that width.
    void lockupShowsTheNameFromItsNominalWidth_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<std::optional<qreal>>("width");
        QTest::addColumn<qreal>("logoSide");
        QTest::addColumn<bool>("showsName");
        QTest::addColumn<qreal>("nameScale");
        // A wordmark 60 wide: the 50 left beside logo and gap at 92 scale it to 5/6.
        QTest::newRow("20 at 91: logo alone") << 20.0 << std::optional<qreal>(91) << 34.0 << false << 0.0;
        QTest::newRow("20 at 92: logo, gap, name") << 20.0 << std::optional<qreal>(92) << 34.0 << true << 50.0 / 60;
        QTest::newRow("20 unbounded") << 20.0 << std::optional<qreal>() << 34.0 << true << 1.0;
        // Narrower than the logo's own 34, the width becomes the logo's side.
        QTest::newRow("20 at 20: a 20-pixel logo") << 20.0 << std::optional<qreal>(20) << 20.0 << false << 0.0;
        QTest::newRow("20 at 400: never scaled up") << 20.0 << std::optional<qreal>(400) << 34.0 << true << 1.0;
        QTest::newRow("26 at 119: logo alone") << 26.0 << std::optional<qreal>(119) << 44.2 << false << 0.0;
        QTest::newRow("26 at 119.6") << 26.0 << std::optional<qreal>(119.6) << 44.2 << true << 65.0 / 60;
    }

    void lockupShowsTheNameFromItsNominalWidth()
    {
        QFETCH(qreal, size);
        QFETCH(std::optional<qreal>, width);
        QFETCH(qreal, logoSide);
        QFETCH(bool, showsName);
        QFETCH(qreal, nameScale);
        const BrandLockup::Arrangement arrangement = BrandLockup::arrange(size, width, 60);
        QVERIFY(qAbs(arrangement.logoSide - logoSide) < 1e-9);
        QCOMPARE(arrangement.showsName, showsName);
        // The row for 119.6 holds the plain ratio 65 / 60, about 1.08; it is cut to 1 here because
        // the name is never enlarged.
        QVERIFY2(qAbs(arrangement.nameScale - std::min(nameScale, 1.0)) < 1e-9,
            qPrintable(QString::number(arrangement.nameScale)));
    }

    // The printed form carries the type name and a dot before the kind, and this spelling is fixed
    // here for whatever reads it.
    void artKindsPrintAsTheirNames()
    {
        QCOMPARE(artKindName(ArtKind::bed), QStringLiteral("ArtKind.bed"));
        QCOMPARE(artKindName(ArtKind::door), QStringLiteral("ArtKind.door"));
        QCOMPARE(artKindName(ArtKind::lamp), QStringLiteral("ArtKind.lamp"));
        QCOMPARE(artKindName(ArtKind::book), QStringLiteral("ArtKind.book"));
    }

    void artBoxIsWidthBy92Over120()
    {
        QCOMPARE(BrandArt(ArtKind::bed, 120).boxSize(), QSizeF(120, 92));
        QVERIFY(qAbs(BrandArt(ArtKind::door, 132).boxSize().height() - 101.2) < 1e-9);
        // 132 × 92 / 120 is 101.2, and the whole-pixel hint rounds up to 102; rounding to the
        // nearest would give 101 and cut off the art's last fraction.
        QCOMPARE(BrandArt(ArtKind::door, 132).sizeHint(), QSize(132, 102));
    }
};

TOLLORA_TEST_MAIN(BrandGeometryTest)
#include "tst_brand_geometry.moc"
