// The sign-in brand pane's rules: the preferred mark size, the ring of notes, the path reader of
// the Google mark, and the words of the demo request.
#include "core/theme/ctx.h"
#include "features/signin/demo_message.h"
#include "features/signin/mark_with_notes.h"
#include "features/signin/path_data.h"
#include "features/signin/ring_layout.h"
#include "test_main.h"
#include "test_languages.h"

#include <QPainterPath>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Allows a whole rule to be a column in the table of note widths.
Q_DECLARE_METATYPE(RingRule)

namespace {

// mark is the size the ring starts from, and sideMark the one used to work out the room beside it.
// gap keeps notes off the circle; chipMax caps a note's width, and chipMin is the width that notes
// beside the mark try to keep.
constexpr RingRule wideRule { .mark = 200, .sideMark = 120, .gap = 20, .chipMax = 224, .chipMin = 100 };

// Every note is `note` big, cut to the width it may take.
QList<QSizeF> sizesFor(const RingRule &rule, QSizeF box, QSizeF note)
{
    // One size per note, in note order: the index decides which width limit applies, and
    // Ring::place pairs sizes and corners by the same index.
    QList<QSizeF> sizes;
    for (int i = 0; i < Ring::maxNotes; ++i)
        sizes.append({ std::min(note.width(), Ring::widest(rule, box, i)), note.height() });
    return sizes;
}

// Each corner is the upper left of the note with the same index, so both lists must be equally
// long. A note that touches the box's edge still counts as inside.
bool allInside(QSizeF box, const QList<QSizeF> &sizes, const QList<QPointF> &corners)
{
    for (qsizetype i = 0; i < sizes.size(); ++i)
        if (!QRectF(QPointF(), box).contains(QRectF(corners[i], sizes[i])))
            return false;
    return true;
}

// The box's distance from a point: zero inside it.
qreal distanceFrom(const QRectF &box, QPointF point)
{
    // Outside the box at most one of the two differences is positive, and the 0.0 covers the span
    // between the edges. For edges at 10 and 20, a point at 4 gives max(6, 0, -16) = 6.
    const qreal dx = std::max({ box.left() - point.x(), 0.0, point.x() - box.right() });
    const qreal dy = std::max({ box.top() - point.y(), 0.0, point.y() - box.bottom() });
    return std::hypot(dx, dy);
}

// The element converts to its position and loses its kind, which is why a moveTo has to be checked
// on the element itself.
QPointF point(const QPainterPath &path, int i) { return path.elementAt(i); }


} // namespace

class BrandPanelRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The full pane takes the smaller of (width / 2 - 148) / 0.52 and (height / 2 - 51) / 0.4, at
    // most 300. For 500 × 1000 these are about 196 and 1122, so the width decides. The compact
    // pane takes 0.44 of the width, held between 140 and 172: a width of 300 gives 132 and is
    // raised to 140.
    void markForFollowsTheNarrowerSideAndStopsAt300_data()
    {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<double>("mark");
        QTest::newRow("tall and narrow: by the width") << QSizeF(500, 1000) << false << (250 - 140 - 8) / 0.52;
        QTest::newRow("wide and low: by the height") << QSizeF(1200, 300) << false << (150 - 51) / 0.4;
        QTest::newRow("large: 300 at most") << QSizeF(1400, 1000) << false << 300.0;
        QTest::newRow("compact, narrow: 140") << QSizeF(300, 400) << true << 140.0;
        QTest::newRow("compact: 0.44 of the width") << QSizeF(350, 400) << true << 154.0;
        QTest::newRow("compact, wide: 172") << QSizeF(500, 400) << true << 172.0;
    }
    void markForFollowsTheNarrowerSideAndStopsAt300()
    {
        QFETCH(QSizeF, box);
        QFETCH(bool, compact);
        QFETCH(double, mark);
        QCOMPARE(MarkWithNotes::markFor(box, compact), mark);
    }

    void ringIsOfferedFrom200By200Only_data()
    {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<bool>("offered");
        QTest::newRow("200 × 200") << QSizeF(200, 200) << true;
        QTest::newRow("199 wide") << QSizeF(199, 500) << false;
        QTest::newRow("199 high") << QSizeF(500, 199) << false;
    }
    void ringIsOfferedFrom200By200Only()
    {
        QFETCH(QSizeF, box);
        QFETCH(bool, offered);
        // A null ring means none is offered. ringFits must give the same answer, or a caller that
        // asks it first would be misled about the pointer.
        QCOMPARE(MarkWithNotes::ring(box) != nullptr, offered);
        QCOMPARE(MarkWithNotes::ringFits(box), offered);
    }

    // Notes 1 and 4 lie straight left and right of the mark, so their width is what half the box
    // leaves: 200 - 20 - 0.464 × 120 - 2 = 122.32 on the left. On the right the factor is 0.424,
    // since the ring's centre sits 0.02 of the mark left of the middle. Note 0 is not beside the
    // mark and gets chipMax.
    void notesBesideTheMarkNarrowButNotBelowTheLongestWord_data()
    {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<int>("note");
        QTest::addColumn<RingRule>("rule");
        QTest::addColumn<double>("widest");
        const RingRule roomy { .mark = 200, .sideMark = 120, .gap = 20, .chipMax = 224, .chipMin = 100 };
        // chipMin exceeds chipMax here, to show which one wins: 112 is raised to 150 in the 400
        // box. In the 250 box half the width, 125, is the final limit.
        const RingRule longWord { .mark = 200, .sideMark = 120, .gap = 20, .chipMax = 112, .chipMin = 150 };
        QTest::newRow("left, room enough: chipMax") << QSizeF(800, 600) << 1 << roomy << 224.0;
        QTest::newRow("left, short of room") << QSizeF(400, 600) << 1 << roomy << 200 - 20 - 0.464 * 120 - 2;
        QTest::newRow("right, short of room") << QSizeF(400, 600) << 4 << roomy << 200 - 20 - 0.424 * 120 - 2;
        QTest::newRow("upper left: chipMax") << QSizeF(400, 600) << 0 << roomy << 224.0;
        QTest::newRow("the longest word holds") << QSizeF(400, 600) << 1 << longWord << 150.0;
        QTest::newRow("or half the box") << QSizeF(250, 600) << 4 << longWord << 125.0;
    }
    void notesBesideTheMarkNarrowButNotBelowTheLongestWord()
    {
        QFETCH(QSizeF, box);
        QFETCH(int, note);
        QFETCH(RingRule, rule);
        QFETCH(double, widest);
        QCOMPARE(Ring::widest(rule, box, note), widest);
    }

    void theMarkShrinksUntilEveryNoteFitsButNotBelow72_data()
    {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("expect");
        QTest::newRow("all fit at the preferred size") << QSizeF(900, 700) << u"preferred"_s;
        QTest::newRow("they fit once the mark shrinks") << QSizeF(420, 200) << u"shrunk"_s;
        QTest::newRow("not even at 72") << QSizeF(300, 120) << u"floor"_s;
    }
    void theMarkShrinksUntilEveryNoteFitsButNotBelow72()
    {
        QFETCH(QSizeF, box);
        QFETCH(QString, expect);
        // The sizes are fixed before the mark is chosen, so the search moves the notes but does
        // not measure them again.
        const QList<QSizeF> sizes = sizesFor(wideRule, box, { 150, 40 });
        // place leaves notes where their rays put them, even outside the box, which is what lets
        // this tell whether a mark size fits.
        const auto fitsAt = [&](qreal a) { return allInside(box, sizes, Ring::place(wideRule, box, sizes, a)); };
        const qreal a = Ring::markSize(wideRule, box, sizes);
        if (expect == u"preferred"_s) {
            QCOMPARE(a, wideRule.mark);
        } else if (expect == u"shrunk"_s) {
            QVERIFY(a > Ring::smallestMark && a < wideRule.mark);
            QVERIFY(fitsAt(a));
            // Together with the check before it this pins the largest fitting mark to within 0.5;
            // a search that merely found some fitting size would fail.
            QVERIFY(!fitsAt(a + 0.5));
        } else {
            // First shows that the box really is too small at 72, so the result is the floor and
            // not a size that happens to fit.
            QVERIFY(!fitsAt(Ring::smallestMark));
            QCOMPARE(a, Ring::smallestMark);
        }
    }

    void placedNotesStayClearOfTheRingAndInsideTheBox()
    {
        // In this same box the notes do not fit even at 72, so arrange has to move them after
        // placing them on their rays.
        const QSizeF box(300, 120);
        // arrange asks the callback for each note's size with the width it may take, and the
        // callback must stay within that width, as wrapped text would.
        const RingPlacement placed
            = Ring::arrange(wideRule, box, Ring::maxNotes, [](int, qreal maxWidth) { return QSizeF(std::min(150.0, maxWidth), 40); });
        QCOMPARE(placed.mark, Ring::smallestMark);
        // The mark's box is larger than the ring's nominal size: 1.45 × 72 = 104.4, centred in the
        // 300 × 120 box.
        QCOMPARE(placed.markBox.size(), QSizeF(1.45 * 72, 1.45 * 72));
        QCOMPARE(placed.markBox.center(), QPointF(150, 60));
        QCOMPARE(placed.notes.size(), Ring::maxNotes);
        // Pushed back inside the box.
        for (const QRectF &note : placed.notes)
            QVERIFY2(QRectF(QPointF(), box).contains(note), qPrintable(u"%1,%2"_s.arg(note.x()).arg(note.y())));
    }

    void eachNoteSitsOnItsRayJustClearOfTheCircle()
    {
        const QSizeF box(900, 700);
        const QList<QSizeF> sizes = sizesFor(wideRule, box, { 150, 40 });
        const QList<QPointF> corners = Ring::place(wideRule, box, sizes, 200);
        // The ring is not centred in the mark: at size 200 its centre is 4 left of and 3.2 above
        // the middle of the box, at (446, 346.8). Measuring from the box's middle would make the
        // distances below uneven.
        const QPointF ringCentre = QPointF(450, 350) + QPointF(-0.02, -0.016) * 200;
        // 0.444 × 200 + 20 = 108.8, the ring's radius plus the gap.
        const qreal radius = 0.444 * 200 + wideRule.gap;
        // The nearest edge or corner of each note must lie on that circle, neither cutting into it
        // nor farther out. This needs a box large enough that no note is moved.
        for (qsizetype i = 0; i < corners.size(); ++i)
            QVERIFY(std::abs(distanceFrom(QRectF(corners[i], sizes[i]), ringCentre) - radius) < 0.01);
        // Note 4 is straight to the right of the ring's centre; note 1 straight to its left.
        QCOMPARE(corners[4].y() + sizes[4].height() / 2, ringCentre.y());
        QVERIFY(corners[1].x() + sizes[1].width() < ringCentre.x());
    }

    void pairsAfterACommandLetterRepeatIt()
    {
        // After l the second pair is another relative line, so the points are (10, 0) and then
        // (10, 10). Read as absolute, the second would be (0, 10).
        const QPainterPath path = parsePathData(u"M0 0l10 0 0 10z");
        // Closing may add an element, so only a lower bound is asked; it also guards the indexes
        // used below.
        QVERIFY(path.elementCount() >= 3);
        QCOMPARE(point(path, 0), QPointF(0, 0));
        QVERIFY(path.elementAt(0).isMoveTo());
        QCOMPARE(point(path, 1), QPointF(10, 0));
        QCOMPARE(point(path, 2), QPointF(10, 10));
        // Closed: back at the start.
        QCOMPARE(point(path, path.elementCount() - 1), QPointF(0, 0));
        QCOMPARE(path.toFillPolygon().boundingRect(), QRectF(0, 0, 10, 10));
    }

    void numbersNeedNoSeparatorsAndCommandsMoveThePoint_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("a second point starts a number") << u"M1.5.5"_s << QPointF(1.5, 0.5);
        QTest::newRow("a minus starts a number") << u"M-1-2"_s << QPointF(-1, -2);
        QTest::newRow("exponent") << u"M1e1 2"_s << QPointF(10, 2);
        // Each letter changes one coordinate and keeps the other: (5, 0), (5, 7), (6, 7), (6, 8).
        QTest::newRow("H V h v") << u"M0 0H5V7h1v1"_s << QPointF(6, 8);
        // The three pairs of a relative curve all count from the point before it, (10, 10). Adding
        // each to the previous pair would end at (30, 20).
        QTest::newRow("relative curves from one base") << u"M10 10c0 0 10 0 10 10"_s << QPointF(20, 20);
        QTest::newRow("a smooth curve after a curve") << u"M10 10c0 0 10 0 10 10s10 10 10 0"_s << QPointF(30, 20);
        QTest::newRow("absolute smooth curve") << u"M0 0S5 5 10 0"_s << QPointF(10, 0);
        // Z returns the current point to (2, 3), so the relative line ends at (3, 4) and not at
        // (10, 10).
        QTest::newRow("after a close: from the start") << u"M2 3L9 9Zl1 1"_s << QPointF(3, 4);
    }
    void numbersNeedNoSeparatorsAndCommandsMoveThePoint()
    {
        QFETCH(QString, data);
        QFETCH(QPointF, end);
        QCOMPARE(parsePathData(data).currentPosition(), end);
    }

    void aSmoothCurveReflectsTheLastControlPoint()
    {
        const QPainterPath path = parsePathData(u"M0 0C0 10 10 10 10 0S20 -10 20 0"_s);
        // moveTo, then two cubics of three elements each; the second's first control point is
        // (10, 10) reflected in (10, 0).
        QCOMPARE(path.elementCount(), 7);
        // Element 4 is the first one of the second curve. The reflection is 2 × (10, 0) - (10, 10)
        // = (10, -10).
        QCOMPARE(point(path, 4), QPointF(10, -10));
    }

    // Covers cut-off arguments, missing commands and stray text. Numbers after Z matter most: Z
    // takes none, so a reader that repeated it for them would never move on. What is asked is that
    // the reader returns, not which path it builds.
    void oddInputEnds_data()
    {
        QTest::addColumn<QString>("data");
        for (const QString &odd : { u""_s, u"Z 5 5 5"_s, u"M0 0 Z 1 2 L 3 4"_s, u"L"_s, u"M1"_s, u"C1 2 3 L4 5"_s,
                 u"M1 2 3"_s, u"--5..5e"_s, u"hello"_s, u"zzzz"_s, u"S"_s, u"M 1 2 c"_s })
            QTest::newRow(qPrintable(odd.isEmpty() ? u"empty"_s : odd)) << odd;
    }
    void oddInputEnds()
    {
        QFETCH(QString, data);
        const QPainterPath path = parsePathData(data);
        QVERIFY(path.elementCount() >= 0);
    }

    void theDemoMessageHasSixLinesInTheScreensLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("English") << int(Language::En)
                                 << QStringList { u"Hi Tollora, I want a free demo."_s, u"Your name: Asha Roy"_s,
                                        u"Hotel name: "_s, u"Town: "_s, u"Mobile number: 98765 43210"_s,
                                        u"Rooms: 50+"_s };
        QTest::newRow("Bengali") << int(Language::Bn)
                                 << QStringList { u"নমস্কার Tollora, আমি ফ্রি ডেমো চাই।"_s, u"আপনার নাম: Asha Roy"_s,
                                        u"হোটেলের নাম: "_s, u"জায়গা: "_s, u"মোবাইল নম্বর: 98765 43210"_s,
                                        u"রুম সংখ্যা: 50+"_s };
    }
    void theDemoMessageHasSixLinesInTheScreensLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, lines);
        // Spaces round an answer are trimmed, and one made of spaces or left empty keeps its line
        // with just the label, so the message has six lines in each case. Digits are passed on as
        // typed, in Bengali too.
        const DemoAnswers answers { .name = u"  Asha Roy "_s, .hotel = u"   "_s, .town = {}, .mobile = u" 98765 43210"_s,
            .rooms = u"50+"_s };
        QCOMPARE(DemoWords::message(inLanguage(Language(language)), answers).split(u'\n'), lines);
    }

    // Only name and mobile are required: the first row leaves the other answers empty and still
    // passes. The mobile's form is not checked, so "call me" is accepted.
    void aNameOrMobileOfSpacesCountsAsMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("missing");
        QTest::newRow("both") << u"Asha"_s << u"9876543210"_s << false;
        QTest::newRow("any text as mobile") << u"Asha"_s << u"call me"_s << false;
        QTest::newRow("no name") << u""_s << u"9876543210"_s << true;
        QTest::newRow("name of spaces") << u"   "_s << u"9876543210"_s << true;
        QTest::newRow("mobile of spaces") << u"Asha"_s << u" \t"_s << true;
    }
    void aNameOrMobileOfSpacesCountsAsMissing()
    {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(bool, missing);
        QCOMPARE(DemoWords::missesAnswers({ .name = name, .mobile = mobile }), missing);
    }
};

TOLLORA_TEST_MAIN(BrandPanelRulesTest)
#include "tst_brand_panel_rules.moc"
