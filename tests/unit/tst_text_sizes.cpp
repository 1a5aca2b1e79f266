#include "core/paint/shown_text.h"
#include "core/widgets/controls/text_look.h"
#include "ink.h"
#include "test_main.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal below = 12;
constexpr qreal half = 12.5;
constexpr qreal above = 13;

const QString latinLine = u"Hotel Sonar, room 204 checks out on Friday at 11:00"_s;
const QString bengaliLine = u"কলকাতা হোটেল সোনার, ক্ষমা করবেন, রুম ২০৪ শুক্রবার"_s;

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage lineIn(const QRectF &box, qreal size, const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    QImage image = blank(int(box.right()) + 20, int(box.bottom()) + 20);
    QPainter painter(&image);
    drawTextLine(painter, box, TextLook { .size = size }, text, Qt::black, align);
    return image;
}

const QRectF lineBox(10, 10, 560, 30);

} // namespace

class TextSizesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aHalfSizeIsPaintedBetweenTheWholeSizesAroundIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        // Whole sizes snap Latin letters to whole rows (12 and 13 give a capital the same nine),
        // so their heights do not tell the sizes apart; a lone capital's area does.
        QTest::newRow("capital") << u"H"_s << false << false;
        QTest::newRow("latin") << latinLine << true << false;
        QTest::newRow("bengali word") << u"কলকাতা"_s << true << true;
        QTest::newRow("bengali") << bengaliLine << true << true;
    }
    void aHalfSizeIsPaintedBetweenTheWholeSizesAroundIt()
    {
        QFETCH(QString, text);
        QFETCH(bool, across);
        QFETCH(bool, down);
        const Ink small = inkOf(lineIn(lineBox, below, text));
        const Ink middle = inkOf(lineIn(lineBox, half, text));
        const Ink large = inkOf(lineIn(lineBox, above, text));
        QCOMPARE_GT(middle.area, small.area);
        QCOMPARE_LT(middle.area, large.area);
        if (across) {
            QCOMPARE_GT(middle.width, small.width);
            QCOMPARE_LT(middle.width, large.width);
        }
        if (down) {
            QCOMPARE_GT(middle.height, small.height);
            QCOMPARE_LT(middle.height, large.height);
        }
    }

    void aLineIsMeasuredAsItIsPainted_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QString>("text");
        for (const qreal size : { below, half, above }) {
            QTest::addRow("latin %g", size) << size << latinLine;
            QTest::addRow("bengali %g", size) << size << bengaliLine;
        }
    }
    void aLineIsMeasuredAsItIsPainted()
    {
        QFETCH(qreal, size);
        QFETCH(QString, text);
        const TextLook look { .size = size };
        // Half a pixel of size is some ten pixels over these lines; bearings are at most two.
        constexpr int bearings = 2;
        const Ink left = inkOf(lineIn(lineBox, size, text));
        QCOMPARE_LE(std::abs(left.left - lineBox.left()), bearings);
        QCOMPARE_LE(std::abs(left.right - (lineBox.left() + look.width(text))), bearings);
        const Ink right = inkOf(lineIn(lineBox, size, text, Qt::AlignRight));
        QCOMPARE_LE(std::abs(right.right - lineBox.right()), bearings);
        QCOMPARE_LE(std::abs(right.left - (lineBox.right() - look.width(text))), bearings);
        // The capitals stand on the baseline the look gives, in a line box of its height.
        const QRectF box(10, 10, 560, look.lineBox());
        const Ink capital = inkOf(lineIn(box, size, u"HHH"_s));
        QCOMPARE_LE(std::abs(capital.bottom - (box.top() + look.baseline())), 1.0);
        QCOMPARE_GE(capital.top, box.top());
    }

    void aParagraphIsAsTallAsItsLinesPainted_data()
    {
        QTest::addColumn<qreal>("size");
        for (const qreal size : { below, half, above })
            QTest::addRow("%g", size) << size;
    }
    void aParagraphIsAsTallAsItsLinesPainted()
    {
        QFETCH(qreal, size);
        const TextLook look { .size = size };
        const QString text = latinLine + u' ' + bengaliLine + u' ' + latinLine;
        constexpr qreal width = 200;
        const qreal height = look.paragraphHeight(text, width);
        const qsizetype lines = std::lround(height / look.lineBox());
        QVERIFY(lines >= 3);
        QCOMPARE(height, lines * look.lineBox());
        QImage image = blank(int(width) + 20, int(height) + 40);
        QPainter painter(&image);
        drawParagraph(painter, QRectF(10, 10, width, height), look, text, Qt::black);
        painter.end();
        const Ink ink = inkOf(image);
        QCOMPARE_LE(ink.right, 10 + width + 1);
        QCOMPARE_LE(ink.bottom, 10 + height + 1);
        QCOMPARE_GT(ink.bottom, 10 + height - look.lineBox());
        QCOMPARE_GE(look.paragraphWidth(text), look.width(text) - 1);
    }

    // A runaway text (a name of a mebibyte, no blank in it) is laid out and measured only as far
    // as a view shows any, and a line of it stays in its box.
    void aRunawayTextIsLaidOutOnlyAsFarAsAViewShowsAny()
    {
        const QString runaway(1024 * 1024, u'x');
        const QString shown = Paint::shownPart(runaway);
        QCOMPARE(shown.size(), Paint::shownTextLimit + 1);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        const TextLook look { .size = half };
        QCOMPARE(look.paragraphHeight(runaway, 200), look.paragraphHeight(shown, 200));
        QCOMPARE(look.width(runaway), look.width(shown));
        const QRectF cell(10, 10, 160, 30);
        const Ink ink = inkOf(lineIn(cell, half, runaway));
        QCOMPARE_LE(ink.right, cell.right() + 1);
    }

    void aCutNeverSplitsAPair()
    {
        QString text(Paint::shownTextLimit - 1, u'x');
        text += QString::fromUcs4(U"\U0001F3E8") + u"tail"_s;
        const QString shown = Paint::shownPart(text);
        QCOMPARE(shown, QString(Paint::shownTextLimit - 1, u'x') + QChar(0x2026));
    }

    // Runs in colours and weights of their own wrap as the paragraph of their words does, a line
    // feed starts a line, and each run is painted in its colour.
    void runsWrapAsTheirParagraphAndPaintInTheirColours()
    {
        const TextLook look { .size = half };
        const QList<TextRun> runs { { latinLine + u' ', Qt::red }, { bengaliLine, Qt::blue, true },
            { u"\n"_s + latinLine, Qt::red } };
        constexpr qreal width = 200;
        const qreal height = runsHeight(look, runs, width);
        const qreal plain = look.paragraphHeight(latinLine + u' ' + bengaliLine + u'\n' + latinLine, width);
        QCOMPARE_GE(height, plain - look.lineBox());
        QCOMPARE_LE(height, plain + look.lineBox());
        QCOMPARE(height, std::lround(height / look.lineBox()) * look.lineBox());
        QImage image = blank(int(width) + 20, int(height) + 40);
        QPainter painter(&image);
        drawRuns(painter, QRectF(10, 10, width, height), look, runs);
        painter.end();
        bool red = false;
        bool blue = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                red = red || (pixel.red() > 200 && pixel.blue() < 80);
                blue = blue || (pixel.blue() > 200 && pixel.red() < 80);
            }
        QVERIFY(red && blue);
        QCOMPARE_LE(inkOf(image).bottom, 10 + height + 1);
    }

    // Measures are kept by what they depend on: the same words at the same width measure afresh
    // in another line height, or with a run made bold, and alike in another colour.
    void keptMeasuresFollowTheLineHeightAndTheWeight()
    {
        const TextLook look { .size = half };
        const TextLook spaced { .size = half, .lineHeight = 2 };
        QCOMPARE(look.paragraphHeight(latinLine, 1000), look.lineBox());
        QCOMPARE(spaced.paragraphHeight(latinLine, 1000), 2 * half);

        const TextLook bold { .size = half, .weight = QFont::DemiBold };
        const qreal between = (look.width(latinLine) + bold.width(latinLine)) / 2;
        QCOMPARE_LT(look.width(latinLine), between - 1);
        QCOMPARE(runsHeight(look, { { latinLine, Qt::red } }, between), look.lineBox());
        QCOMPARE(runsHeight(look, { { latinLine, Qt::red, true } }, between), 2 * look.lineBox());
        QCOMPARE(runsHeight(look, { { latinLine, Qt::blue, true } }, between), 2 * look.lineBox());
    }

    void paragraphsOfAHalfSizeAreTallerThanTheSmallerOnesAndShorterThanTheLarger()
    {
        const QString text = latinLine + u'\n' + bengaliLine;
        const qreal middle = TextLook { .size = half }.paragraphHeight(text, 1000);
        QCOMPARE_GT(middle, TextLook { .size = below }.paragraphHeight(text, 1000));
        QCOMPARE_LT(middle, TextLook { .size = above }.paragraphHeight(text, 1000));
    }
};

TOLLORA_TEST_MAIN(TextSizesTest)
#include "tst_text_sizes.moc"
