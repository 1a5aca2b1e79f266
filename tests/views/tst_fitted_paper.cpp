/*
 * Checks that a fitted paper shrinks a document sheet to the width it is given, stays at full size
 * when there is more room, and draws for the pixel ratio of the screen. Both tests build the paper
 * from the same banded sheet, ask its height for a width, draw it into an image of that size and
 * then compare scale and pixels. The scale and the paper's rectangle are read after the drawing,
 * once the paper has its size.
 */
#include "core/doc/doc_column.h"
#include "core/doc/doc_picture.h"
#include "core/widgets/fitted_paper.h"
#include "shoot.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qreal sheetWidth = 559.37;
constexpr qreal sheetHeight = 400;

// A white sheet with a black band across its top.
Doc::BoxPtr bandedSheet()
{
    return Doc::column({ Doc::column({ Doc::space(40) }, { .frame = { .fill = Qt::black } }), Doc::space(sheetHeight - 40) },
        { .frame = { .fill = Qt::white } });
}

} // namespace

class FittedPaperTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thePaperScalesDownToItsWidthNeverUp_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("wider than the paper") << 900 << 1.0;
        // 560 is just over 559.37, so the scale stays 1.
        QTest::newRow("as wide") << 560 << 1.0;
        // 280 / 559.37 is about 0.5006, so the height is 400 * 0.5006 = 200.2, rounded up to 201.
        QTest::newRow("half") << 280 << 280 / sheetWidth;
    }
    void thePaperScalesDownToItsWidthNeverUp()
    {
        QFETCH(int, width);
        QFETCH(qreal, scale);
        FittedPaper paper(bandedSheet(), sheetWidth);
        QCOMPARE(paper.heightForWidth(width), int(std::ceil(sheetHeight * scale)));
        const QImage image = shoot(&paper, { .width = width, .height = paper.heightForWidth(width) });
        saveShot(image, u"fitted-paper-%1"_s.arg(width));
        QCOMPARE(paper.scale(), scale);
        const QRectF shown = paper.paperRect();
        QVERIFY(qAbs(shown.width() - sheetWidth * scale) < 0.01);
        QVERIFY(qAbs(shown.center().x() - width / 2.0) < 0.01);
        QCOMPARE(shown.top(), 0.0);
        // The band stays on top and the sheet under it is white.
        QCOMPARE(image.pixelColor(QPointF(shown.center().x(), 20 * scale).toPoint()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(QPointF(shown.center().x(), 200 * scale).toPoint()), QColor(Qt::white));
    }

    void aFinerScreenGetsAFinerPicture()
    {
        FittedPaper paper(bandedSheet(), sheetWidth);
        const QImage image = shoot(&paper, { .width = 280, .height = paper.heightForWidth(280), .pixelRatio = 2 });
        // The band's lower edge lies within a device pixel of where the scale puts it.
        const int x = image.width() / 2;
        // 40 * 0.5006 * 2 is about 40.04 device pixels, so rows 38 and 42 are sampled, clear of a
        // blended row at the edge itself.
        const qreal edge = 40 * paper.scale() * 2;
        QCOMPARE(image.pixelColor(x, int(edge) - 2), QColor(Qt::black));
        QCOMPARE(image.pixelColor(x, int(edge) + 2), QColor(Qt::white));
    }
};

TOLLORA_TEST_MAIN(FittedPaperTest)
#include "tst_fitted_paper.moc"
