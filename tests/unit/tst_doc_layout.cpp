/*
 * Builds small box trees and the sample paper, lays them out off screen, and checks the sizes,
 * spans, line breaks and pixels that come back. A test makes a tree, passes it to
 * Offscreen::layout with a width and sometimes a height, then asks the result for spans or for an
 * image at some pixel ratio. Laying out the sample also fills a PaperMarks, whose row handles mean
 * something just for the layout made from the same tree. The PNG tests stand apart and check
 * encoding and what can be read back from the bytes.
 */
#include "core/doc/doc_column.h"
#include "core/doc/doc_error.h"
#include "core/doc/doc_fit.h"
#include "core/doc/doc_picture.h"
#include "core/doc/doc_text.h"
#include "core/doc/doc_wrap.h"
#include "core/doc/offscreen.h"
#include "core/doc/png_file.h"
#include "core/paper/doc_type.h"
#include "core/theme/app_fonts.h"
#include "sample_paper.h"
#include "shoot.h"
#include "test_main.h"

#include <thread>

using namespace Qt::StringLiterals;
using Doc::Offscreen;
using Doc::Span;

// QFETCH and addColumn carry values in a QVariant, so a type used as a test column has to be known
// to the meta-type system.
Q_DECLARE_METATYPE(Paper::SheetSize)

namespace {

QList<Span> rowSpans(const Offscreen &layout, const Paper::PaperMarks &marks, int rows)
{
    // value() throws when a row has no span, so the marks must come from the same tree as the
    // layout, and rows must not exceed the rows the sample was built with.
    QList<Span> spans;
    for (int i = 0; i < rows; ++i)
        spans.append(layout.span(marks.row(i)).value());
    return spans;
}

// How dark a logical point of an image is, 0 (white or clear) to 255.
int darknessAt(const QImage &image, QPointF logical)
{
    // Logical points become device pixels by the ratio and are then truncated: (200, 99.5) at 2.2
    // is (440, 218.9), which reads pixel (440, 218). The point must lie inside the image.
    const QPointF at = logical * image.devicePixelRatio();
    const QRgb pixel = image.pixel(int(at.x()), int(at.y()));
    // A clear pixel is tested by its alpha first, because its colour channels are usually zero and
    // would read as full black.
    return qAlpha(pixel) == 0 ? 0 : 255 - qGray(pixel);
}

// The text is never given a width here, so the result is its width before wrapping.
qreal naturalWidthOf(const QString &text, const Doc::TextStyle &style) { return Doc::Text(text, style).naturalWidth(); }

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data runs before the slot of the same
// name and fills its table, and that slot then runs once per row.
class DocLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aCentredWrapCentresItsRunsAndTheirChildren()
    {
        const QImage blank(1, 1, QImage::Format_ARGB32);
        // The box takes its size from the QSizeF and not from the 1×1 image, so exact positions
        // can be worked out by hand.
        const Doc::BoxPtr title = Doc::picture(blank, QSizeF(120, 20));
        const Doc::BoxPtr pill = Doc::picture(blank, QSizeF(60, 10));
        Doc::Wrap line({ title, pill }, { .gap = 10, .runGap = 4, .centred = true });
        // Both fit: one run, centred across, the smaller in the middle of the taller.
        QCOMPARE(line.layout(300), 20.0);
        // The run is 120 + 10 + 60 = 190 wide, so it starts at (300 - 190) / 2 = 55. The second
        // box follows at 55 + 120 + 10 = 185 and sits (20 - 10) / 2 = 5 down.
        QCOMPARE(title->position(), QPointF(55, 0));
        QCOMPARE(pill->position(), QPointF(185, 5));
        // Too narrow for both: the second goes on a run of its own, centred under the first.
        QCOMPARE(line.layout(150), 34.0);
        // 190 does not fit in 150, so there are two runs: 20 + 4 + 10 = 34 high, starting at (150
        // - 120) / 2 = 15 and (150 - 60) / 2 = 45, the second at y = 20 + 4. The same boxes are
        // placed afresh by the second layout call.
        QCOMPARE(title->position(), QPointF(15, 0));
        QCOMPARE(pill->position(), QPointF(45, 24));
    }

    void aViewWithoutAHeightMeasuresItsOwnHeight()
    {
        const Offscreen layout = Offscreen::layout(Doc::space(1000), 600);
        QCOMPARE(layout.size(), QSizeF(600, 1000));
        QVERIFY(!layout.cut());
    }

    void aViewTallerThanTheCapIsCutThereAndSaysSo()
    {
        const Offscreen layout = Offscreen::layout(Doc::space(40000), 600);
        // The cut height is exactly the cap, and cut() is how a caller learns that content was
        // left off.
        QCOMPARE(layout.size(), QSizeF(600, Offscreen::heightCap));
        QVERIFY(layout.cut());
    }

    void aGivenHeightIsFilledAndAFlexibleSpacePushesTheLastChildDown()
    {
        const Doc::BoxPtr last = Doc::space(20);
        const Offscreen layout = Offscreen::layout(
            Doc::column({ Doc::text(u"Head"_s, Paper::documentText(false, 12)), Doc::flexibleSpace(), last }), 400, 1000);
        QCOMPARE(layout.size(), QSizeF(400, 1000));
        // The flexible space takes what the heading leaves, so the last box ends at the given
        // height, 1000 - 20 = 980 to 1000, however tall the heading's font makes it.
        QCOMPARE(layout.span(last.get()), (Span { 980, 1000 }));
    }

    void aSpanIsNoneForABoxOutsideTheTreeOrOnceDisposed()
    {
        const Doc::BoxPtr inside = Doc::space(30);
        const Doc::BoxPtr outside = Doc::space(30);
        Offscreen layout = Offscreen::layout(Doc::column({ Doc::space(10), inside }), 200);
        QCOMPARE(layout.span(inside.get()), (Span { 10, 40 }));
        QCOMPARE(layout.span(outside.get()), std::nullopt);
        QCOMPARE(layout.span(Doc::BoxRef()), std::nullopt);

        // The test still holds the box after dispose(), so the empty spans come from the layout
        // having let go of its tree and not from the box being gone.
        const Doc::BoxRef kept = inside;
        layout.dispose();
        QCOMPARE(layout.span(inside.get()), std::nullopt);
        QCOMPARE(layout.span(kept), std::nullopt);
    }

    void anImageIsTheSizeTimesThePixelRatio()
    {
        const Offscreen layout = Offscreen::layout(Doc::space(800), 600);
        // One layout can be painted several times at different ratios: 600×800 gives 1500×2000 at
        // 2.5 and 600×800 at 1.
        QCOMPARE(layout.image(2.5).size(), QSize(1500, 2000));
        QCOMPARE(layout.image(1).size(), QSize(600, 800));
    }

    void pngBytesReadBackAsTheSamePicture_data()
    {
        QTest::addColumn<bool>("seeThrough");
        QTest::newRow("opaque") << false;
        QTest::newRow("see-through") << true;
    }
    void pngBytesReadBackAsTheSamePicture()
    {
        QFETCH(bool, seeThrough);
        QImage image(41, 30, QImage::Format_ARGB32);
        // Over 41×30 pixels the red, green and alpha values peak at 240, 232 and 207, within a
        // byte. The product reaches 40 × 29 = 1160, so blue is taken modulo 256.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(x * 6, y * 8, (x * y) % 256, seeThrough ? (x + y) * 3 : 255));
        const QByteArray bytes = Doc::pngBytes(image);
        const QImage back = QImage::fromData(bytes, "PNG");
        QCOMPARE(back.size(), image.size());
        // The source is ARGB32 in both rows, so an alpha channel in just the see-through one means
        // the encoding follows the pixels and not the image format.
        QCOMPARE(back.hasAlphaChannel(), seeThrough);
        // Comparing images also compares their formats, and the opaque picture is read back
        // without alpha, hence the conversion.
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), image);
        // Opaque rows can go into a PDF undecoded; rows with alpha cannot.
        const std::optional<Doc::PngRows> rows = Doc::plainPngRows(bytes);
        QCOMPARE(rows.has_value(), !seeThrough);
        if (rows)
            QCOMPARE(QSize(rows->width, rows->height), image.size());
    }

    // A null image must end in a DocError, not in an empty byte array that a caller could write
    // out as a file.
    void pngBytesOfNoPictureFail() { QVERIFY_THROWS_EXCEPTION(Doc::DocError, Doc::pngBytes(QImage())); }

    void aFileThatIsNoPlainPngIsNotTakenAsRows()
    {
        QCOMPARE(Doc::plainPngRows(QByteArray("not a picture")).has_value(), false);
        QByteArray cut = Doc::pngBytes(QImage(8, 8, QImage::Format_RGB32));
        cut.chop(30);
        // The PNG signature and header chunk take 8 + 25 = 33 bytes, so at most 40 bytes stop
        // inside the next chunk, before any pixel data.
        QCOMPARE(Doc::plainPngRows(cut.left(40)).has_value(), false);
    }

    void theSampleBreaksAndPaintsAlikeAtEveryPixelRatio_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::newRow("en") << false;
        QTest::newRow("bn") << true;
    }
    void theSampleBreaksAndPaintsAlikeAtEveryPixelRatio()
    {
        QFETCH(bool, bengali);
        const SamplePaper paper { .rows = 9, .bengali = bengali };
        Paper::PaperMarks marks;
        const Offscreen layout = Offscreen::layout(samplePaper(paper, marks), paper.sheet.widthPx());
        const QList<Span> spans = rowSpans(layout, marks, paper.rows);
        // The third row's name wraps onto a second line.
        QVERIFY(spans[2].height() > spans[0].height() * 1.5);

        for (const qreal ratio : { 1.0, 2.2, 2.6 }) {
            // The paper is built again for each ratio with marks of its own, since marks belong to
            // one tree. The spans must then match the first layout exactly, so page breaks worked
            // out from them hold at any of these ratios.
            Paper::PaperMarks again;
            const Offscreen other = Offscreen::layout(samplePaper(paper, again), paper.sheet.widthPx());
            QCOMPARE(rowSpans(other, again, paper.rows), spans);

            // Each row's rule is painted where its span ends, at every ratio.
            const QImage image = other.image(ratio);
            for (const Span &span : spans) {
                // Half a unit above the bottom falls in the last pixel row of the span at ratio 1.
                // The threshold of 12 lets a pale rule count, and the blank point 3 units up shows
                // that the ink is a thin line and not a shaded row or text.
                QVERIFY2(darknessAt(image, QPointF(200, span.bottom - 0.5)) > 12, qPrintable(u"rule at %1 ×%2"_s.arg(span.bottom).arg(ratio)));
                QCOMPARE(darknessAt(image, QPointF(200, span.bottom - 3)), 0);
            }
            saveShot(image, u"doc-sample-%1-x%2"_s.arg(bengali ? u"bn"_s : u"en"_s).arg(ratio));
        }
    }

    void aPagePictureOfPaperIsOpaqueToItsLastPixel_data()
    {
        QTest::addColumn<Paper::SheetSize>("sheet");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("A5 ×2.6") << Paper::SheetSize::a5() << 2.6;
        QTest::newRow("A4 ×2.6") << Paper::SheetSize::a4() << 2.6;
        QTest::newRow("Letter ×2.6") << Paper::SheetSize::letter() << 2.6;
        QTest::newRow("A4 turned ×2.2") << Paper::SheetSize::a4().landscape() << 2.2;
    }
    void aPagePictureOfPaperIsOpaqueToItsLastPixel()
    {
        QFETCH(Paper::SheetSize, sheet);
        QFETCH(qreal, ratio);
        Paper::PaperMarks marks;
        // The sheet's height is given as well, so the image is the whole page and not just the
        // part the content needs.
        const Offscreen page = Offscreen::layout(samplePaper({ .sheet = sheet }, marks), sheet.widthPx(), sheet.heightPx());
        const QImage image = page.image(ratio);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // A sheet size times 2.2 or 2.6 need not be whole, and a last column or row that is partly
        // covered would show as alpha below 255 in the corners.
        for (const QPoint corner : { QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom) })
            QVERIFY2(qAlpha(image.pixel(corner)) == 255, qPrintable(u"%1, %2: %3"_s.arg(corner.x()).arg(corner.y()).arg(qAlpha(image.pixel(corner)))));
    }

    void aDocumentPaintsTheSameOffTheUiThread()
    {
        // Marks and layout are made inside the lambda, so the worker thread shares nothing with
        // this one but the image it assigns.
        const auto pictureOfSample = [] {
            Paper::PaperMarks marks;
            const SamplePaper paper { .bengali = true };
            return Offscreen::layout(samplePaper(paper, marks), paper.sheet.widthPx()).image(1);
        };
        QImage elsewhere;
        std::thread worker([&] { elsewhere = pictureOfSample(); });
        // The join must come before the comparison, which reads what the worker wrote.
        worker.join();
        QCOMPARE(elsewhere, pictureOfSample());
    }

    void textWrapsToItsWidthAndKeepsToOneLineAtItsNaturalWidth()
    {
        const QString words = u"Room 101 · AC Deluxe, extra bed and breakfast"_s;
        Doc::Text wrapped(words, Paper::documentText(false, 9.8));
        wrapped.layout(80);
        QVERIFY(wrapped.lineCount() > 2);
        Doc::Text natural(words, Paper::documentText(false, 9.8));
        // Laid out at exactly its own natural width the text must not break. A width rounded down
        // even slightly would push the last word to a second line.
        natural.layout(natural.naturalWidth());
        QCOMPARE(natural.lineCount(), 1);
    }

    void bengaliIsShapedWithTheBundledFont()
    {
        // Shaped, ka + virama + ssa is one conjunct, narrower than ka and ssa side by side.
        const Doc::TextStyle style = Paper::documentText(true, 20);
        // Unshaped, the three characters would be drawn one by one and come out at least as wide
        // as the two letters, so the 0.8 limit fails without shaping.
        QVERIFY(naturalWidthOf(u"ক্ষ"_s, style) < 0.8 * naturalWidthOf(u"কষ"_s, style));
        QVERIFY(naturalWidthOf(u"ক"_s, style) > 5);
    }

    void documentFiguresAreTabular()
    {
        const Doc::TextStyle tabular = Paper::documentText(false, 20);
        QCOMPARE(naturalWidthOf(u"1111"_s, tabular), naturalWidthOf(u"8888"_s, tabular));
        Doc::TextStyle proportional = tabular;
        // Just the families differ between the two styles, so the equal digit widths come from the
        // families that documentText picks.
        proportional.families = AppFonts::textFamilies();
        QVERIFY(naturalWidthOf(u"1111"_s, proportional) < naturalWidthOf(u"8888"_s, proportional));
    }

    void documentTypeGrowsHeavierWithItsWeight()
    {
        // Ink of one line at each weight: each heavier weight puts down more of it.
        int lighter = 0;
        // Each pass must beat the one before, and the first must beat 0, so a blank line fails
        // too. Alpha alone measures the ink because nothing is painted behind the text.
        for (const int weight : { 400, 500, 600, 700, 800 }) {
            Doc::TextStyle style = Paper::documentText(false, 20);
            style.weight = weight;
            const QImage line = Offscreen::layout(Doc::text(u"Room rent 4,500.00"_s, style), 300).image(2);
            int ink = 0;
            for (int y = 0; y < line.height(); ++y)
                for (int x = 0; x < line.width(); ++x)
                    ink += qAlpha(line.pixel(x, y));
            QVERIFY2(ink > lighter, qPrintable(QString::number(weight)));
            lighter = ink;
        }
    }

    void anAmountTooWideForItsPlaceIsDrawnSmallerOnOneLine()
    {
        Doc::TextStyle style = Paper::documentText(false, 10);
        style.align = Qt::AlignRight;
        const Doc::BoxPtr amount = Doc::fitted(Doc::text(u"₹12,34,56,789.00"_s, style), Qt::AlignRight);
        const qreal own = amount->naturalWidth();
        const qreal line = 10 * style.lineHeight;
        // With twice the room the amount keeps scale 1, as it is never enlarged. With half the
        // room it is scaled by 0.5, so its height halves with its width and it still takes one
        // line.
        QCOMPARE(amount->layout(own * 2), line);
        QCOMPARE(static_cast<const Doc::Fitted &>(*amount).scale(), 1.0);
        QCOMPARE(amount->layout(own / 2), line / 2);
        QCOMPARE(static_cast<const Doc::Fitted &>(*amount).scale(), 0.5);
        QCOMPARE(amount->size().width(), own / 2);
    }

    void runsOfAParagraphKeepTheirOwnColours()
    {
        const Doc::TextStyle style = Paper::documentText(false, 40);
        const Doc::BoxPtr mark = Doc::richText(Paper::wordmark(style), style);
        // The runs together must be as wide as the same word set in bold as one text, to within
        // one unit, so splitting by colour adds no gaps.
        QVERIFY(qAbs(mark->naturalWidth() - naturalWidthOf(u"Tollora"_s, [&] {
            Doc::TextStyle bold = style;
            bold.weight = QFont::Bold;
            return bold;
        }())) < 1);
        const QImage image = Offscreen::layout(mark, mark->naturalWidth()).image(1);
        int blue = 0;
        int orange = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor ink = image.pixelColor(x, y);
                // Soft edge pixels are left out by asking for full alpha. Whatever is not more
                // blue than red counts as orange.
                if (ink.alpha() == 255)
                    (ink.blue() > ink.red() ? blue : orange) += 1;
            }
        QVERIFY(blue > 4 * orange);
        QVERIFY(orange > 20);
    }
};

// A class with Q_OBJECT declared in a .cpp file needs its generated .moc included after it, or the
// build fails at linking.
TOLLORA_TEST_MAIN(DocLayoutTest)
#include "tst_doc_layout.moc"
