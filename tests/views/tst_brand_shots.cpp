// Pictures of every brand piece in both colour sets and both languages, written to the shots
// folder for review, with the few checks a picture can make on its own.
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/brand_lockup.h"
#include "core/widgets/brand/brand_mark.h"
#include "core/widgets/brand/crest_mark.h"
#include "core/widgets/brand/loader_overlay.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/brand/powered_by.h"
#include "core/widgets/brand/ring_painter.h"
#include "core/widgets/brand/swinging_mark.h"
#include "core/widgets/brand/wordmark.h"
#include "fake_clock.h"
#include "shoot.h"
#include "test_main.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A caption in the set's muted ink.
class Caption final : public QWidget {
public:
    // The fixed width gives every caption the same room, so the pieces of different rows start at
    // the same left edge.
    explicit Caption(const QString &text)
        : text(text)
    {
        setFixedSize(150, 20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The colour is looked up while painting, not in the constructor, because the caption is
        // built before the board is given its light or dark context.
        painter.setPen(Ctx::of(this).colors.muted);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

private:
    QString text;
};

// A page-coloured board holding the pieces in rows, each with a small caption.
class Board final : public QWidget {
public:
    Board() { rows = new QVBoxLayout(this); }

    // The pieces come in without a parent. Joining the row to the board's own layout makes them
    // children of the board, which then deletes them, so callers must not keep or delete them.
    void addRow(const QString &caption, std::initializer_list<QWidget *> pieces)
    {
        auto *row = new QHBoxLayout;
        row->setSpacing(18);
        row->addWidget(new Caption(caption));
        for (QWidget *piece : pieces)
            row->addWidget(piece, 0, Qt::AlignVCenter);
        // Takes up the spare width, so the pieces stay beside their caption instead of spreading
        // across the board.
        row->addStretch();
        rows->addLayout(row);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.page); }

private:
    QVBoxLayout *rows;
};

// Paints a RingPainter over its whole box.
class Ring final : public QWidget {
public:
    // The member width hides QWidget::width() inside this class, which is why the box is measured
    // with size() when painting.
    Ring(double progress, qreal width, int side)
        : progress(progress)
        , width(width)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        RingPainter(Ctx::of(this).colors.line, progress, width).paint(painter, size());
    }

private:
    double progress;
    qreal width;
};

// The splash's dark ground behind pieces meant for it.
class DarkGround final : public QWidget {
public:
    // The layout makes the piece a child of this ground, so it is deleted along with it.
    explicit DarkGround(QWidget *piece)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(12, 8, 12, 8);
        layout->addWidget(piece);
    }

protected:
    // A fixed colour, not one from the context, so the ground stays dark in the light pictures
    // too.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgba(0xFF061029)); }
};

// Hands the same widget back as a plain QWidget pointer, so a width can be set right inside a list
// of pieces.
QWidget *fixedWidth(QWidget *widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

// Returns a board without a parent, so the caller owns it and, through it, the pieces in its rows.
Board *brandBoard()
{
    auto *board = new Board;
    board->addRow(u"BrandMark 96 / 56 / 40"_s, { new BrandMark(96), new BrandMark(56), new BrandMark(40) });
    board->addRow(u"SwingingMark 96"_s, { new SwingingMark(96) });
    board->addRow(u"MiniLoader 30 / 24 / 18"_s, { new MiniLoader(30), new MiniLoader(24), new MiniLoader(18) });
    // Covers an empty ring, two part-filled ones and a progress beyond 1, to show how the painter
    // treats a value that is too large. The thirds are written 1.0 / 3 because 1 / 3 would be
    // whole-number division and give 0.
    board->addRow(u"RingPainter 0 / 0.33 / 0.67 / 1.5"_s,
        { new Ring(0, 7, 80), new Ring(1.0 / 3, 7, 80), new Ring(2.0 / 3, 6, 68), new Ring(1.5, 7, 80) });
    board->addRow(
        u"Wordmark 46 / 21"_s, { new Wordmark(46), new Wordmark(21), new DarkGround(new Wordmark(36, true)) });
    board->addRow(u"BrandLockup 26 / 20"_s, { new BrandLockup(26), new DarkGround(new BrandLockup(20, true)) });
    // The same lockup held to three widths. Two of them are a single pixel apart, so a change of
    // layout between 91 and 92 shows up side by side.
    board->addRow(u"BrandLockup 20 at 91 / 92 / 20"_s,
        { fixedWidth(new BrandLockup(20), 91), fixedWidth(new BrandLockup(20), 92),
            fixedWidth(new BrandLockup(20), 20) });
    board->addRow(u"BrandLoader 64 / 39.9"_s,
        { new BrandLoader(64), new BrandLoader(39.9), new BrandLoader(56, u"Reading the bookings…"_s) });
    // The first two name a member of the colour set, so their colour can follow light or dark. The
    // one on the dark ground gets fixed colours, since its ground doesn't change with the set.
    board->addRow(u"PoweredBy"_s,
        { new PoweredBy(&TolloraColors::muted), new PoweredBy(&TolloraColors::muted, {}, u"Tollora v1.0.6 · "_s),
            new DarkGround(new PoweredBy(QColor::fromRgba(0xC7FFFFFF), QColor::fromRgba(0xFFFDC330))) });
    board->addRow(u"CrestMark 26 / 18"_s,
        { new CrestMark(26, &TolloraColors::accent), new CrestMark(18, QColor::fromRgba(0xFF1B1300)) });
    return board;
}

Board *artBoard()
{
    auto *board = new Board;
    board->addRow(u"BrandArt 132"_s,
        { new BrandArt(ArtKind::bed, 132), new BrandArt(ArtKind::door, 132), new BrandArt(ArtKind::lamp, 132),
            new BrandArt(ArtKind::book, 132) });
    board->addRow(u"BrandArt 110 / 100 / 96 / 130"_s,
        { new BrandArt(ArtKind::bed, 110), new BrandArt(ArtKind::door, 100), new BrandArt(ArtKind::lamp, 96),
            new BrandArt(ArtKind::book, 130) });
    board->addRow(u"BrandArt 480"_s, { new BrandArt(ArtKind::bed, 480) });
    return board;
}

// The overlay over a page with something on it.
QWidget *overlayPage(const QString &message)
{
    auto *page = new Board;
    page->addRow(u"Under the veil"_s, { new BrandArt(ArtKind::door, 132) });
    // Created after the row, so it stacks above the art it has to cover. It is a child of the page
    // but not in its layout, so nothing else would size it.
    auto *overlay = new LoaderOverlay(message, page);
    // Must match the 480 by 360 used for the overlay's picture below. A larger picture would leave
    // a strip of the page uncovered.
    overlay->setGeometry(0, 0, 480, 360);
    return page;
}

} // namespace

class BrandShotsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesEveryPieceInBothSetsAndLanguages_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        // Three pieces, two colour sets and two languages make twelve rows, named like
        // "art-dark-bn".
        for (const char *piece : { "brand", "art", "overlay" }) {
            for (bool dark : { false, true }) {
                for (Language language : { Language::En, Language::Bn }) {
                    QTest::addRow("%s-%s-%s", piece, dark ? "dark" : "light", language == Language::Bn ? "bn" : "en")
                        << QString::fromLatin1(piece) << dark << language;
                }
            }
        }
    }

    void writesEveryPieceInBothSetsAndLanguages()
    {
        QFETCH(QString, piece);
        QFETCH(bool, dark);
        QFETCH(Language, language);
        const bool bn = language == Language::Bn;
        // Only the root widget is held here. The pieces inside are its children and go when it
        // does.
        std::unique_ptr<QWidget> widget(piece == u"brand"_s ? brandBoard()
                : piece == u"art"_s                         ? static_cast<QWidget *>(artBoard())
                                    : overlayPage(bn ? u"হোটেল খোলা হচ্ছে"_s : u"Opening Hotel Sonar"_s));
        // The overlay gets a fixed box because its geometry is set by hand. The two boards get a
        // width of 900 and no height, so they aren't held to a fixed one however many rows they
        // have.
        const ShotSetup setup { .width = piece == u"overlay"_s ? 480 : 900,
            .height = piece == u"overlay"_s ? std::optional<int>(360) : std::nullopt,
            .dark = dark,
            .language = language,
            .pixelRatio = 2 };
        const QImage image = shoot(widget.get(), setup);
        QVERIFY(!saveShot(image, shotName(u"brand-"_s + piece, setup)).isEmpty());
    }

    // The loops with motion on, at moments of a cycle: building, built, half faded; the lamp
    // at its ends; the spinner's arc short and long.
    void writesTheLoopsAtMomentsOfTheirCycles()
    {
        // Declared before the board, so the fake time is in place before any loop starts and is
        // still there when the pieces are destroyed.
        FakeClock clock;
        Board board;
        board.addRow(u"BrandMark / Swinging / Mini"_s, { new BrandMark(96), new SwingingMark(96), new MiniLoader(30) });
        const ShotSetup setup { .width = 520, .reduceMotion = false, .pixelRatio = 2 };
        // Shown once, outside the loop, so the pictures follow the same running animations rather
        // than starting afresh for each moment.
        showWithContext(&board, setup);
        // The time reached so far. The moments count from the start, but the clock moves by steps,
        // so each step is the difference: 400, 600, 300, 700, 1184 and 716 ms, which add up to
        // 3900. The list has to stay in rising order, or a step would be negative.
        std::chrono::milliseconds at { 0 };
        for (const std::chrono::milliseconds moment : { 400ms, 1000ms, 1300ms, 2000ms, 3184ms, 3900ms }) {
            clock.advance(moment - at);
            at = moment;
            // The moment goes into the file name, which keeps a later frame from overwriting an
            // earlier one.
            QVERIFY(!saveShot(
                picture(&board, setup.pixelRatio), shotName(u"brand-frames-%1ms"_s.arg(moment.count()), setup))
                         .isEmpty());
        }
    }
};

// The generated moc file is included after this because the test class, with its Q_OBJECT, lives
// in this .cpp and not in a header.
TOLLORA_TEST_MAIN(BrandShotsTest)
#include "tst_brand_shots.moc"
