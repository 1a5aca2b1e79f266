/*
 * Checks how a printed roll is laid out and drawn by RollPreview, from exact geometry up to
 * rendered pixels. Apart from the plain width formula, each test hands lines to setRoll together
 * with the letters per row, then reads back glyph cells, the natural size, the paper rectangle or
 * a screenshot. Expected numbers come from a letter cell 7.4 wide and 16 high, with fixed margins
 * around the rows. Tests build their own widgets, so none depends on another having run.
 */
#include "core/print/thermal.h"
#include "core/widgets/roll_preview.h"
#include "sample_slip.h"
#include "shoot.h"
#include "test_main.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;


namespace {

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    // Running total since construction; nothing resets it, so a test installs the filter only once
    // the widget is up and the first paints are past.
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only watches: returning false lets the event go on to the widget, which still paints as
        // usual.
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// QtTest runs each private slot as a test, and calls a slot ending in _data first to fill the rows
// its partner then runs through one by one.
class RollPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void naturalWidthFollowsTheLetters_data()
    {
        // Each width is letters × 7.4 plus 20 of side margins: 32 × 7.4 = 236.8, and with 20 that
        // gives 256.8.
        QTest::addColumn<int>("letters");
        QTest::addColumn<qreal>("width");
        QTest::newRow("58 mm") << 32 << 256.8;
        QTest::newRow("80 mm, 42") << 42 << 330.8;
        QTest::newRow("80 mm, 48") << 48 << 375.2;
    }
    void naturalWidthFollowsTheLetters()
    {
        QFETCH(int, letters);
        QFETCH(qreal, width);
        QCOMPARE(RollPreview::naturalWidth(letters), width);
    }

    void noLinesShowOnlyTheCutMark()
    {
        RollPreview preview;
        preview.setRoll(std::make_shared<RollLines>(), 32);
        QVERIFY(preview.glyphs().isEmpty());
        // With no rows the height is just the fixed parts, 14 + 6 + 14 + 14 = 48, while the width
        // still follows the 32 letters.
        QCOMPARE(preview.naturalSize(), QSizeF(256.8, 14 + 6 + 14 + 14));
        const QImage image = shoot(&preview, { .width = 300 });
        saveShot(image, u"roll-preview-empty"_s);
        const QRectF paper = preview.paperRect();
        QCOMPARE(image.pixelColor(QPointF(paper.left() + 4, paper.top() + 4).toPoint()), QColor(Qt::white));
    }

    void bigLineTakesTwoRowsOfDoubleCells()
    {
        RollPreview preview;
        ThermalSheet sheet(32);
        sheet.big(u"ABCDEFGHIJ"_s);
        sheet.line(u"x"_s);
        preview.setRoll(std::make_shared<RollLines>(sheet.rollLines()), 32);
        const QList<RollPreview::Glyph> glyphs = preview.glyphs();
        QCOMPARE(glyphs.size(), 11);
        // Ten double cells of 14.8 take 148 of the 236.8 the row has, so centring leaves (236.8 -
        // 148) / 2 = 44.4 on the left. Cells are measured from the corner of the text area,
        // without the paper's margins.
        QCOMPARE(glyphs.first().cell, QRectF(44.4, 0, 14.8, 32));
        QCOMPARE(glyphs.at(9).cell.right(), 44.4 + 148);
        QVERIFY(glyphs.first().bold);
        // The plain line starts at 32, below the two rows the big line fills, and goes back to
        // single cells at the left edge.
        QCOMPARE(glyphs.last().cell, QRectF(0, 32, 7.4, 16));
        QCOMPARE(preview.naturalSize().height(), 14 + 3 * 16 + 6 + 14 + 14);
    }

    void wideGlyphIsSqueezedNarrowOneCentred()
    {
        RollPreview preview;
        preview.setRoll(std::make_shared<RollLines>(RollLines { { u"Wi"_s }, { 0 }, {} }), 32);
        const QList<RollPreview::Glyph> glyphs = preview.glyphs();
        QCOMPARE(glyphs.size(), 2);
        // A letter wider than its cell is narrowed to 96 % of it, 7.4 × 0.96 = 7.104, which leaves
        // a thin gap to its neighbours.
        QCOMPARE(glyphs.at(0).box.width(), 7.104);
        QCOMPARE(glyphs.at(0).box.left(), (7.4 - 7.104) / 2);
        const QRectF narrow = glyphs.at(1).box;
        QVERIFY(narrow.width() < 7.104);
        // The second cell runs from 7.4 to 14.8, so its middle is 11.1; a narrow letter keeps its
        // own width and sits around that point.
        QCOMPARE(narrow.center().x(), 7.4 + 3.7);
        QCOMPARE(narrow.height(), 12.5);
        QCOMPARE(narrow.top(), (16 - 12.5) / 2);
    }

    void onlyNewLinesRepaint()
    {
        QWidget window;
        auto *preview = new RollPreview(&window);
        auto lines = std::make_shared<RollLines>(RollLines { { u"Total"_s }, {}, {} });
        preview->setRoll(lines, 32);
        showWithContext(&window, { .width = 400, .height = 200 });
        // Installed after the window is shown, so the paints of showing it are not counted.
        PaintCounter counter;
        preview->installEventFilter(&counter);
        preview->setRoll(lines, 32);
        settle();
        QCOMPARE(counter.paints, 0);
        // A copy holds equal lines behind a new pointer and does repaint, so the preview tells
        // rolls apart by pointer, not by content. Changing the lines inside a shared roll and
        // setting it again would therefore not show.
        preview->setRoll(std::make_shared<RollLines>(*lines), 32);
        settle();
        QCOMPARE(counter.paints, 1);
    }

    void paperScalesDownNeverUp_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("paperWidth");
        // 48 letters want 375.2. A 300 wide window shrinks the paper to fit, while a 900 wide one
        // leaves it at 375.2 with the spare room split evenly on both sides.
        QTest::newRow("narrow phone") << 300 << 300.0;
        QTest::newRow("wide window") << 900 << 375.2;
    }
    void paperScalesDownNeverUp()
    {
        QFETCH(int, width);
        QFETCH(qreal, paperWidth);
        RollPreview preview;
        preview.setRoll(sampleSlip(48), 48);
        showWithContext(&preview, { .width = width });
        QCOMPARE(preview.paperRect().width(), paperWidth);
        QCOMPARE(preview.paperRect().center().x(), width / 2.0);
    }

    void picturesOfBothRolls_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        QTest::newRow("58mm-light") << 32 << false << Language::En;
        QTest::newRow("58mm-dark") << 32 << true << Language::Bn;
        QTest::newRow("80mm-light") << 48 << false << Language::Bn;
        QTest::newRow("80mm-dark") << 48 << true << Language::En;
    }
    void picturesOfBothRolls()
    {
        QFETCH(int, letters);
        QFETCH(bool, dark);
        QFETCH(Language, language);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(24, 24, 24, 24);
        auto *preview = new RollPreview(&page);
        preview->setRoll(sampleSlip(letters), letters);
        layout->addWidget(preview);
        const ShotSetup setup { .width = 460, .dark = dark, .language = language, .pixelRatio = 2 };
        const QImage image = shoot(&page, setup);
        saveShot(image, shotName(u"roll-preview-"_s + QString::number(letters), setup));
        // The paper is white in either theme, and the ink is on it.
        const QRectF paper = preview->paperRect().translated(preview->pos());
        // The paper is measured in the page's logical units, but the image has two pixels for
        // each, so every coordinate is doubled before a pixel is read. The point 3 in from the
        // corner is still margin, where no letter can fall.
        QCOMPARE(image.pixelColor((paper.topLeft() + QPointF(3, 3)).toPoint() * 2), QColor(Qt::white));
        bool inked = false;
        // Looks for one dark pixel in the top 60 units of the paper and stops both loops at the
        // first hit. Testing lightness instead of an exact black allows for smoothed letter edges.
        for (int y = int(paper.top()) * 2; !inked && y < int(paper.top() + 60) * 2; ++y)
            for (int x = int(paper.left()) * 2; !inked && x < int(paper.right()) * 2; ++x)
                inked = image.pixelColor(x, y).lightness() < 100;
        QVERIFY(inked);
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its generated moc code has to be included
// here, after the class is complete.
TOLLORA_TEST_MAIN(RollPreviewTest)
#include "tst_roll_preview.moc"
