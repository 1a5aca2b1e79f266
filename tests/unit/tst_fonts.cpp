/*
 * Checks which font family really supplies the glyphs for Bengali, Latin, rupee and icon text, not
 * merely which one was asked for. Each test lays text out through shape() and reads the glyph runs
 * that come back: a single run means that one font covered the whole text, and glyph index 0 marks
 * a missing character. The icon test also paints into an image and counts the inked pixels.
 */
#include "core/theme/app_fonts.h"
#include "test_main.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace {

// Font fallback splits a line into separate runs, so it shows up here as an extra run or another
// family name.
QList<QGlyphRun> shape(const QString &text, const QFont &font)
{
    // Lines can only be created between beginLayout() and endLayout(), and there are no glyph runs
    // to return until a line exists.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bengaliIsShapedWithHindSiliguri()
    {
        // "ক্ষ" is one conjunct: three code points, fewer glyphs once shaped.
        const QString text = QStringLiteral("ক্ষমা");
        const auto runs = shape(text, AppFonts::text(16));
        QVERIFY(!runs.isEmpty());
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : runs) {
            QCOMPARE(run.rawFont().familyName(), QStringLiteral("Hind Siliguri"));
            glyphs += run.glyphIndexes().size();
            QVERIFY(!run.glyphIndexes().contains(0)); // no missing-glyph boxes
        }
        // size() counts UTF-16 units, five for this text. Without the conjunct each unit would
        // keep its own glyph and the count would not drop below five.
        QVERIFY(glyphs < text.size());
    }

    void latinTextUsesOutfitInEveryWeight()
    {
        for (int weight : {400, 500, 600, 700, 800}) {
            const auto runs = shape(QStringLiteral("Rooms 204"), AppFonts::text(16, weight));
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().rawFont().familyName(), QStringLiteral("Outfit"));
            // The weight is read from the font that was resolved, not from the request.
            QCOMPARE(runs.first().rawFont().weight(), weight);
        }
    }

    void documentTextUsesOutfitTabularInEveryWeight()
    {
        for (int weight : {400, 500, 600, 700, 800}) {
            QFont font(AppFonts::outfitTabular);
            font.setPixelSize(110);
            font.setWeight(QFont::Weight(weight));
            const auto runs = shape(QStringLiteral("1,250.00"), font);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().rawFont().familyName(), AppFonts::outfitTabular);
            QCOMPARE(runs.first().rawFont().weight(), weight);
        }
    }

    void latinExtrasStayInOutfitAndTheRupeeSignHasAGlyph()
    {
        const auto latin = shape(QStringLiteral("Zoë Łukasz"), AppFonts::text(16));
        QCOMPARE(latin.size(), 1);
        QCOMPARE(latin.first().rawFont().familyName(), QStringLiteral("Outfit"));
        QVERIFY(!latin.first().glyphIndexes().contains(0));
        // Outfit has no rupee sign; Hind Siliguri supplies it.
        for (const QGlyphRun &run : shape(QStringLiteral("₹1,250"), AppFonts::text(16))) {
            // The number of runs is left open, as the sign and the digits may come from different
            // fonts.
            QVERIFY(!run.glyphIndexes().contains(0));
            QVERIFY(run.rawFont().familyName() == QStringLiteral("Outfit")
                    || run.rawFont().familyName() == QStringLiteral("Hind Siliguri"));
        }
    }

    void iconNameDrawsItsGlyph()
    {
        const auto runs = shape(QStringLiteral("home"), AppFonts::icons(24).font());
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().rawFont().familyName(), QStringLiteral("Material Icons"));
        // The ligature turns the four letters into one icon glyph.
        QCOMPARE(runs.first().glyphIndexes().size(), 1);
        QVERIFY(runs.first().glyphIndexes().first() != 0);

        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before its alpha is read.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(AppFonts::icons(24).font());
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("home"));
        painter.end();
        // Counts pixels more than half opaque among 32 x 32 = 1024, which leaves out faint
        // antialiased edges.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 128;
        QVERIFY2(inked > 60, "the icon draws as a shape, not as text");
    }
};

TOLLORA_TEST_MAIN(FontsTest)
#include "tst_fonts.moc"
