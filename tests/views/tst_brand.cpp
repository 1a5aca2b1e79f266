// The brand pieces on screen: what they paint, how their loops follow the screen and reduced
// motion, and that a frame of their animation repaints nothing but themselves.
#include "core/motion/animation_clock.h"
#include "core/theme/ctx_root.h"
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
#include "ink.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A page that counts the clicks reaching it.
class ClickCountingPage final : public QWidget {
public:
    // Counts presses that land on the page itself, or that a child lets through: Qt passes a mouse
    // press a widget ignores on to its parent.
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++clicks; }
};

// A tenth of the 1100 units markCentre() scales by, so design points are easy to place: (528, 532)
// becomes (52.8, 53.2) and rounds to (53, 53).
constexpr int markSide = 110;

// The mark's design centre (628, 632) in a square of `side`.
QPoint markCentre(int side) { return (QPointF(528, 532) * side / 1100.0).toPoint(); }

// What the widget itself paints, over transparency: no window background.
QImage ownPixels(QWidget *widget)
{
    // A new QImage holds undefined pixels, so it is cleared first. Rendering without the window
    // background leaves transparent whatever the widget and its children do not paint, which lets
    // the tests read alpha.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Shown in the setup, then its own pixels.
QImage ownShot(QWidget *widget, const ShotSetup &setup)
{
    showWithContext(widget, setup);
    return ownPixels(widget);
}

// Compares alpha as well as the three colours, so a transparent pixel is not near an opaque colour
// however its channels read.
bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// The mean colour of the opaque pixels of a picture's columns [from, to).
QColor meanInk(const QImage &image, int from, int to)
{
    qint64 r = 0, g = 0, b = 0, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = from; x < to; ++x) {
            // pixel() hands back the stored premultiplied value, so it is divided by its alpha
            // before it is averaged.
            const QColor c = QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
            // Leaves out the background and the thin edges of strokes, whose colour would pull the
            // mean away from the ink.
            if (c.alpha() < 200)
                continue;
            r += c.red(), g += c.green(), b += c.blue(), ++count;
        }
    }
    // No opaque pixel gives an invalid colour and no division by zero.
    return count ? QColor(int(r / count), int(g / count), int(b / count)) : QColor();
}

// Counts the paint events of a window and everything on it, and where they fell.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget *window)
        : window(window)
    {
        // The filter goes on the widgets that exist now, so the recorder is made after the window
        // is complete; a child added later would go uncounted.
        window->installEventFilter(this);
        for (QWidget *child : window->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    void clear() { painted = QRegion(), paints = 0; }
    QRegion region() const { return painted; }
    int count() const { return paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(watched);
            // A paint event's region is in the widget's own coordinates; moved into the window's,
            // the regions of different widgets can be added up.
            painted += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(window, QPoint()));
            ++paints;
        }
        return false;
    }

private:
    QWidget *window;
    QRegion painted;
    int paints = 0;
};

enum class Screen { Off, On };

// A window with a loop view beside a label. Off screen unless a test needs real paint events.
struct LoopWindow {
    // The layout makes the window the parent of the view, so the window deletes it and a test
    // passes a bare new. Both branches give the window a context: showWithContext() does it for
    // the off screen case, and the other makes a CtxRoot itself and shows a real window.
    explicit LoopWindow(BrandLoopView *view, bool reduceMotion = false, Screen screen = Screen::Off)
        : view(view)
    {
        auto *row = new QHBoxLayout(&window);
        row->addWidget(new QLabel(u"Rooms tonight"_s));
        row->addWidget(view);
        if (screen == Screen::Off) {
            showWithContext(&window, { .width = 400, .height = 200, .reduceMotion = reduceMotion });
            return;
        }
        new CtxRoot(&window, Ctx { .reduceMotion = reduceMotion });
        window.resize(400, 200);
        window.show();
    }
    // The view's square as the window shows it, over whatever lies beneath.
    QImage shot()
    {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        // The source region is the view's square within the window, drawn at the image's corner;
        // the label beside it stays out.
        window.render(&image, {}, QRegion(QRect(view->mapTo(&window, QPoint()), view->size())),
            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return image;
    }

    QWidget window;
    BrandLoopView *view;
};

// Changes the setting on a window already shown; it needs the CtxRoot that showing it has put
// there.
void setReduceMotion(QWidget *window, bool reduce) { CtxRoot::find(window)->setReduceMotion(reduce); }

} // namespace

// Tests of a loop make a FakeClock before the views, so the loops run on time the test moves by
// hand and the clock outlives them.
class BrandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void brandMarkStartsEmptyAndIsHalfFadedNearTheEndOfItsCycle()
    {
        FakeClock clock;
        // The reduced mark stands complete, which gives the colour of the centre at full opacity.
        // Its window lives for this statement alone.
        const QColor full = LoopWindow(new BrandMark(markSide), true).shot().pixelColor(markCentre(markSide));
        LoopWindow on(new BrandMark(markSide));
        QVERIFY(on.view->isLooping());
        const QImage empty = on.shot(); // progress 0
        const QColor ground = empty.pixelColor(0, 0);
        QCOMPARE(empty.pixelColor(markCentre(markSide)), ground);
        // 3332 ms being v = 0.98 makes the cycle 3400 ms; 3184 / 3400 is about 0.936.
        clock.advance(3184ms); // the frame nearest v = 0.935
        const double v = on.view->value();
        const BrandMark::Frame frame = BrandMark::frameAt(v, false);
        QVERIFY2(qAbs(frame.opacity - 0.5) < 0.05, qPrintable(QString::number(v)));
        QCOMPARE(frame.progress, 1.0);
        const QColor half = on.shot().pixelColor(markCentre(markSide));
        // The expected colour lies between ground and full mark by the opacity: from 240 to 40 at
        // 0.5 it is 140. The 3 levels of slack below take up rounding in the drawing.
        const auto blended = [&](int g, int f) { return g + (f - g) * frame.opacity; };
        QVERIFY2(qAbs(half.red() - blended(ground.red(), full.red())) <= 3
                && qAbs(half.blue() - blended(ground.blue(), full.blue())) <= 3,
            qPrintable(half.name()));
        // By now the mark has faded out whole, so the picture equals the one at progress 0 and the
        // jump to a new cycle does not show.
        clock.advance(3332ms - 3184ms); // v = 0.98
        QCOMPARE(on.shot(), empty);
    }

    void brandMarkWithReducedMotionStandsCompleteAndStill()
    {
        FakeClock clock;
        LoopWindow still(new BrandMark(markSide), true);
        QVERIFY(!still.view->isLooping());
        QCOMPARE(still.view->value(), 1.0);
        const QImage first = still.shot();
        QCOMPARE(qAlpha(first.pixel(markCentre(markSide))), 255);
        clock.advance(1000ms);
        QCOMPARE(still.shot(), first);
    }

    void brandMarkLoopsAgainWhenMotionComesBackOn()
    {
        FakeClock clock;
        LoopWindow mark(new BrandMark(markSide), true);
        setReduceMotion(&mark.window, false);
        QVERIFY(mark.view->isLooping());
        clock.advance(2000ms);
        QCOMPARE(qAlpha(mark.shot().pixel(markCentre(markSide))), 255);
        setReduceMotion(&mark.window, true);
        QVERIFY(!mark.view->isLooping());
        QCOMPARE(mark.view->value(), 1.0);
    }

    void loopsStopWhileHiddenAndRunOnWhenShown()
    {
        FakeClock clock;
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *mark = new BrandMark(64);
        auto *swing = new SwingingMark(64);
        auto *mini = new MiniLoader(24);
        for (QWidget *view : QList<QWidget *> { mark, swing, mini })
            row->addWidget(view);
        showWithContext(&window, { .width = 400, .height = 120, .reduceMotion = false });
        clock.advance(1000ms);
        const double reached = mark->value();
        window.hide();
        for (BrandLoopView *view : QList<BrandLoopView *> { mark, swing, mini })
            QVERIFY(!view->isLooping());
        // The shared clock stops when no loop is left to drive, so nothing keeps ticking behind a
        // hidden window. The three views here have to be the only loops alive for this to hold.
        QVERIFY(!AnimationClock::shared().isRunning());
        clock.advance(5000ms);
        QCOMPARE(mark->value(), reached);
        window.show();
        for (BrandLoopView *view : QList<BrandLoopView *> { mark, swing, mini })
            QVERIFY(view->isLooping());
        clock.advance(AnimationClock::frame);
        // The mark runs on from where it was, not from the start of a cycle.
        QVERIFY(mark->value() > reached && mark->value() < reached + 0.02);
    }

    void swingingMarkFirstTurnsClockwiseAndHangsStraightWithReducedMotion()
    {
        FakeClock clock;
        LoopWindow swinging(new SwingingMark(markSide));
        auto *mark = static_cast<SwingingMark *>(swinging.view);
        // The controller runs from 0 to 1 and back, and 0.5 is the mark hanging straight. One way
        // takes 2600 ms, so 1300 ms lead from the middle to 1 and the next 2600 ms to 0.
        QCOMPARE(mark->controllerValue(), 0.5);
        clock.advance(1300ms); // half a way: from straight to the clockwise end
        QVERIFY(qAbs(mark->controllerValue() - 1) < 0.02);
        QVERIFY(SwingingMark::swingAt(mark->controllerValue()) > 0.21);
        clock.advance(2600ms); // back over to the other end
        QVERIFY(mark->controllerValue() < 0.02);
        setReduceMotion(&swinging.window, true);
        QVERIFY(!mark->isLooping());
        QCOMPARE(mark->controllerValue(), 0.5);
        QCOMPARE(SwingingMark::swingAt(mark->controllerValue()), 0.0);
    }

    void miniLoaderTurnsSlowerWithReducedMotion()
    {
        FakeClock clock;
        LoopWindow quick(new MiniLoader(24));
        LoopWindow slow(new MiniLoader(24), true);
        QVERIFY(quick.view->isLooping());
        QVERIFY(slow.view->isLooping()); // the spinner never stops for reduced motion
        clock.advance(448ms);
        // A turn takes 900 ms, or 2400 ms with reduced motion: 448 ms are about 0.498 of the one
        // and 0.187 of the other.
        QVERIFY(qAbs(quick.view->value() - 448.0 / 900) < 0.01);
        QVERIFY(qAbs(slow.view->value() - 448.0 / 2400) < 0.01);
        // Turning the setting on slows a running spinner from where its arc is.
        const double before = quick.view->value();
        setReduceMotion(&quick.window, true);
        // 480 ms at the slow pace add 0.2 to where the arc was, so it goes from about 0.498 to
        // 0.698 without a jump.
        clock.advance(480ms);
        QVERIFY(qAbs(quick.view->value() - (before + 480.0 / 2400)) < 0.01);
    }

    void animationFrameRepaintsOnlyTheViewsOwnRectangle_data()
    {
        // The swinging mark draws on the slower frame, so a step of the plain frame might not make
        // it repaint; each row brings the step its view needs.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("frameMs");
        QTest::newRow("brand mark") << u"mark"_s << int(AnimationClock::frame.count());
        QTest::newRow("swinging mark") << u"swing"_s << int(AnimationClock::slowFrame.count());
        QTest::newRow("mini loader") << u"mini"_s << int(AnimationClock::frame.count());
    }

    void animationFrameRepaintsOnlyTheViewsOwnRectangle()
    {
        QFETCH(QString, kind);
        QFETCH(int, frameMs);
        FakeClock clock;
        BrandLoopView *view = kind == u"mark"_s ? static_cast<BrandLoopView *>(new BrandMark(72))
            : kind == u"swing"_s                ? static_cast<BrandLoopView *>(new SwingingMark(72))
                                                : new MiniLoader(24);
        // Real paint events need a window on screen, and they start once it is exposed.
        LoopWindow loop(view, false, Screen::On);
        QVERIFY(QTest::qWaitForWindowExposed(&loop.window));
        clock.advance(500ms);
        PaintRecorder recorder(&loop.window);
        // Paints left over from showing the window and from the first 500 ms are worked off and
        // forgotten, so the recorder holds those of one frame.
        QCoreApplication::processEvents();
        recorder.clear();
        clock.advance(std::chrono::milliseconds(frameMs));
        QCoreApplication::processEvents();
        // Without this the last check would pass on a frame that paints nothing, as an empty
        // rectangle united with own is own.
        QVERIFY(recorder.count() > 0);
        const QRect own(view->mapTo(&loop.window, QPoint()), view->size());
        QCOMPARE(recorder.region().boundingRect() | own, own);
    }

    void brandLoaderShowsTheMarkFrom40PixelsAndReadsAsLoading()
    {
        FakeClock clock;
        BrandLoader small(39.9), large(40), told(64, u"Reading the bookings"_s);
        QVERIFY(qobject_cast<MiniLoader *>(small.loader()));
        QVERIFY(qobject_cast<BrandMark *>(large.loader()));
        QCOMPARE(large.objectName(), u"Loading"_s);
        showWithContext(&large, { .width = 100, .height = 100, .language = Language::Bn });
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&large);
        QCOMPARE(read->text(QAccessible::Name), u"Loading"_s);
        QCOMPARE(read->role(), QAccessible::ProgressBar);
        QCOMPARE(QAccessible::queryAccessibleInterface(&told)->text(QAccessible::Name), u"Reading the bookings"_s);
    }

    void brandLoaderPutsItsMessage14BelowTheLoader()
    {
        FakeClock clock;
        BrandLoader loader(56, u"Reading the bookings"_s);
        showWithContext(&loader, { .width = 300, .height = 200 });
        // The message is taken as the last child, so this depends on the loader creating it after
        // its other widgets.
        auto *message = loader.findChildren<QWidget *>().last();
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
        // hence the extra 1: a loader ending in row 120 and a message starting at 135 are 14
        // apart.
        QCOMPARE(message->geometry().top() - loader.loader()->geometry().bottom() - 1, BrandLoader::messageGap);
        // Centred as a column in the room it is given.
        const int above = loader.loader()->geometry().top();
        const int below = loader.height() - message->geometry().bottom() - 1;
        QVERIFY(qAbs(above - below) <= 1);
    }

    void lockupShowsTheLogoAloneBelowItsNominalWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("logoSide");
        QTest::addColumn<bool>("showsName");
        // 92 is the first width with room for logo and name. Just below it the logo keeps its 34
        // and the name goes; narrower than the logo, the logo shrinks to the width, 20 at 20.
        QTest::newRow("91") << 91 << 34.0 << false;
        QTest::newRow("92") << 92 << 34.0 << true;
        QTest::newRow("20") << 20 << 20.0 << false;
    }

    void lockupShowsTheLogoAloneBelowItsNominalWidth()
    {
        QFETCH(int, width);
        QFETCH(qreal, logoSide);
        QFETCH(bool, showsName);
        BrandLockup lockup(20);
        showWithContext(&lockup, { .width = width });
        QCOMPARE(lockup.logoRect().width(), logoSide);
        QCOMPARE(lockup.height(), qCeil(logoSide));
        auto *name = lockup.findChild<Wordmark *>();
        QCOMPARE(name->isVisible(), showsName);
        if (showsName)
            QVERIFY(name->geometry().right() < width);
        // The logo is the complete mark: its disc is blue and opaque.
        const QColor disc = ownPixels(&lockup).pixelColor((QPointF(300, 200) * logoSide / 1100).toPoint());
        // The point (300, 200) of the 1100 unit square falls on pixel (9, 6) at side 34 and (5, 4)
        // at side 20.
        QVERIFY(disc.alpha() == 255 && disc.blue() > 200);
    }

    void lockupNeverScalesTheNameUp()
    {
        BrandLockup lockup(20);
        showWithContext(&lockup, { .width = 600 });
        QCOMPARE(lockup.findChild<Wordmark *>()->scale(), 1.0);
    }

    void wordmarkBlueTurnsLightOnDarkGroundsAndTheOStaysAmber_data()
    {
        QTest::addColumn<bool>("darkSet");
        QTest::addColumn<bool>("onDark");
        QTest::addColumn<bool>("light");
        // The light gradient is used when the set is dark or the caller says the ground is; either
        // alone is enough.
        QTest::newRow("light set") << false << false << false;
        QTest::newRow("light set, on dark") << false << true << true;
        QTest::newRow("dark set") << true << false << true;
    }

    void wordmarkBlueTurnsLightOnDarkGroundsAndTheOStaysAmber()
    {
        QFETCH(bool, darkSet);
        QFETCH(bool, onDark);
        QFETCH(bool, light);
        Wordmark mark(46, onDark);
        const QImage image = ownShot(&mark, { .width = mark.sizeHint().width(), .dark = darkSet });
        QCOMPARE(mark.usesLightGradient(), light);
        const QColor toll = meanInk(image, 0, image.width() / 4);
        if (light)
            QVERIFY2(toll.red() > 200 && toll.green() > 210, qPrintable(toll.name()));
        else
            QVERIFY2(toll.red() < 40 && toll.blue() > 190, qPrintable(toll.name()));
        // The "o" sits at about 55 % of the width.
        const QColor o = meanInk(image, image.width() * 52 / 100, image.width() * 58 / 100);
        QVERIFY2(o.red() > 240 && o.green() > 110 && o.green() < 200 && o.blue() < 80, qPrintable(o.name()));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&mark);
        QCOMPARE(read->text(QAccessible::Name), u"Tollora"_s);
        QCOMPARE(read->role(), QAccessible::StaticText);
    }

    void wordmarkScalesDownToItsRoom()
    {
        Wordmark mark(46);
        const QSizeF natural = mark.naturalSize();
        QCOMPARE(natural.height(), 46 * Wordmark::lineHeight);
        // The width is cut to a whole pixel, so the expected scale uses the cut value: a natural
        // width of 171 would give 85 / 171 and not one half.
        showWithContext(&mark, { .width = int(natural.width() / 2), .height = int(std::ceil(natural.height())) });
        QVERIFY(qAbs(mark.scale() - int(natural.width() / 2) / natural.width()) < 1e-9);
    }

    void ringDrawsItsTrackAndTheArcFromTwelveClockwise_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QList<bool>>("orangeAt"); // 12, 3, 6 and 9 o'clock, just past each
        QTest::newRow("0: the track alone") << 0.0 << QList<bool> { false, false, false, false };
        // 0.3 of the circle is 108 degrees, past 3 o'clock at 90 and short of 6 o'clock at 180.
        // Progress above 1 draws the full circle and does not start over.
        QTest::newRow("0.3: past 3 o'clock") << 0.3 << QList<bool> { true, true, false, false };
        QTest::newRow("1.5: a full circle") << 1.5 << QList<bool> { true, true, true, true };
    }

    void ringDrawsItsTrackAndTheArcFromTwelveClockwise()
    {
        QFETCH(double, progress);
        QFETCH(QList<bool>, orangeAt);
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QColor track = QColor::fromRgba(0xFFDCE6F5);
        QPainter painter(&image);
        RingPainter(track, progress, 7).paint(painter, image.size());
        painter.end();
        // The ring's radius is 40 - 3.5 - 1; probe just clockwise of each quarter.
        const qreal radius = 35.5;
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Screen y grows downwards, so a growing angle turns clockwise from -π/2 at the top.
            // The extra 0.15 rad, about 9 degrees, keeps the probe off the arc's start: quarter 1
            // looks at pixel (75, 45).
            const qreal angle = -M_PI / 2 + quarter * M_PI / 2 + 0.15;
            const QPoint at = (QPointF(40, 40) + radius * QPointF(std::cos(angle), std::sin(angle))).toPoint();
            const QColor c = image.pixelColor(at);
            QVERIFY2(orangeAt[quarter] ? (c.red() > 240 && c.blue() < 60) : near(c, track), qPrintable(c.name()));
        }
    }

    void ringRepaintsOnlyWhenAValueDiffers()
    {
        const RingPainter ring(Qt::gray, 0.5, 6);
        // Colour, progress and stroke width each count on their own; the three checks below change
        // one at a time.
        QVERIFY(!ring.shouldRepaint(RingPainter(Qt::gray, 0.5, 6)));
        QVERIFY(ring.shouldRepaint(RingPainter(Qt::black, 0.5, 6)));
        QVERIFY(ring.shouldRepaint(RingPainter(Qt::gray, 0.6, 6)));
        QVERIFY(ring.shouldRepaint(RingPainter(Qt::gray, 0.5, 7)));
    }

    void poweredByReadsTheSameInBothLanguagesWithItsPrefixFirst()
    {
        PoweredBy plain(&TolloraColors::muted), versioned(&TolloraColors::muted, {}, u"Tollora v1.0.6 · "_s);
        showWithContext(&plain, { .width = 300, .language = Language::Bn });
        QCOMPARE(plain.firstLine(), u"Powered by Vantrel"_s);
        QCOMPARE(versioned.firstLine(), u"Tollora v1.0.6 · Powered by Vantrel"_s);
        QVERIFY(!PoweredBy::tagline().isEmpty());
    }

    void poweredByTaglineIsInTheSetsAccentInkUnlessTold_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void poweredByTaglineIsInTheSetsAccentInkUnlessTold()
    {
        QFETCH(bool, dark);
        PoweredBy footer(&TolloraColors::muted);
        const QImage image = ownShot(&footer, { .width = 300, .dark = dark });
        const QColor ink = dark ? TolloraColors::dark().accentInk : TolloraColors::light().accentInk;
        // The tagline lies in the lower half of the footer, so the first line's ink stays out of
        // the mean.
        const QColor tagline = meanInk(image.copy(0, image.height() / 2, 300, image.height() / 2), 0, 300);
        QVERIFY2(near(tagline, ink, 24), qPrintable(tagline.name()));
    }

    void crestIsTwoCrossedBarsInAColourThatFollowsTheTheme()
    {
        // The colour is given as a pointer to a member of the colour set, so the mark can look it
        // up in whichever set is current.
        CrestMark crest(24, &TolloraColors::accent);
        showWithContext(&crest, { .width = 24 });
        QCOMPARE(crest.size(), QSize(24, 24));
        QVERIFY(near(ownPixels(&crest).pixelColor(12, 12), TolloraColors::light().accent, 2));
        QVERIFY(near(ownPixels(&crest).pixelColor(12, 4), TolloraColors::light().accent, 2)); // the vertical bar
        QCOMPARE(ownPixels(&crest).pixelColor(4, 4).alpha(), 0);
        // Instant, so the new colour stands at the next line without waiting for a transition.
        CtxRoot::find(&crest)->setDark(true, Motion::Instant);
        QVERIFY(near(ownPixels(&crest).pixelColor(12, 12), TolloraColors::dark().accent, 2));
    }

    void artHasPostsAndSwooshOnlyWhereItsKindHasThem_data()
    {
        QTest::addColumn<ArtKind>("kind");
        QTest::addColumn<bool>("posts");
        QTest::addColumn<bool>("longSwoosh");
        QTest::newRow("bed") << ArtKind::bed << true << true;
        QTest::newRow("door") << ArtKind::door << true << false;
        QTest::newRow("lamp") << ArtKind::lamp << false << false;
        QTest::newRow("book") << ArtKind::book << true << true;
    }

    void artHasPostsAndSwooshOnlyWhereItsKindHasThem()
    {
        QFETCH(ArtKind, kind);
        QFETCH(bool, posts);
        QFETCH(bool, longSwoosh);
        BrandArt art(kind, 120); // one pixel per grid unit
        const QImage image = ownShot(&art, { .width = 120 });
        QCOMPARE(image.size(), QSize(120, 92));
        QCOMPARE(near(image.pixelColor(24, 60), TolloraColors::light().artStroke, 4), posts);
        // The long swoosh's left end, where nothing else is drawn.
        QCOMPARE(image.pixelColor(7, 62).alpha() > 200, longSwoosh);
        QVERIFY(near(image.pixelColor(39, 32), TolloraColors::light().artStroke, 4)); // on the roof's left leg
    }

    void artTakesTheArtColoursAndLightStrengthOfTheSet()
    {
        BrandArt art(ArtKind::lamp, 120);
        // The same widget is shown twice, once in each set, so the colours must be looked up anew
        // when the set changes.
        const QImage light = ownShot(&art, { .width = 120, .dark = false });
        const QImage dark = ownShot(&art, { .width = 120, .dark = true });
        QVERIFY(near(light.pixelColor(30, 39), TolloraColors::light().artStroke, 4));
        QVERIFY(near(dark.pixelColor(30, 39), TolloraColors::dark().artStroke, 4));
        // The lamp's light: 35 % of the warm light on the light set, 14 % on the dark one.
        QCOMPARE(light.pixelColor(60, 75).alpha(), qRound(255 * 0.35));
        // 255 × 0.14 is 35.7 and rounds to 36; the light set's 0.35 gives 89.
        QCOMPARE(dark.pixelColor(60, 75).alpha(), qRound(255 * 0.14));
    }

    void overlayVeilsItsRoomInThePageColourWithA96Loader()
    {
        FakeClock clock;
        ClickCountingPage page;
        auto *overlay = new LoaderOverlay(u"Opening Hotel Sonar"_s, &page);
        // Sized by hand to the page, as no layout does it here; the loader's centre is then
        // expected at (200, 150).
        overlay->setGeometry(0, 0, 400, 300);
        showWithContext(&page, { .width = 400, .height = 300, .dark = true });
        QCOMPARE(overlay->loader()->loader()->side(), LoaderOverlay::loaderSize);
        QCOMPARE(overlay->loader()->message(), u"Opening Hotel Sonar"_s);
        // A corner well away from the loader, so the pixel is the veil alone: 255 × 0.78 rounds to
        // 199.
        const QColor veil = ownPixels(overlay).pixelColor(5, 5);
        QCOMPARE(veil.alpha(), qRound(255 * 0.78));
        QColor expected = TolloraColors::dark().page;
        // The page colour gets the veil's alpha, since near() compares alpha too.
        expected.setAlpha(veil.alpha());
        QVERIFY(near(veil, expected, 2));
        const QRect loaderBox = overlay->loader()->geometry();
        QVERIFY(qAbs(loaderBox.center().x() - 200) <= 1 && qAbs(loaderBox.center().y() - 150) <= 1);
        // The overlay has to take the press itself; left ignored, it would reach the page
        // underneath and be counted.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(page.clicks, 0);
    }
};

TOLLORA_TEST_MAIN(BrandTest)
#include "tst_brand.moc"
