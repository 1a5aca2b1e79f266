// The page stack: pages kept by their key, the frame of a shell staying while the pages inside it
// change, and transitions drawn as two pictures.

#include "core/motion/animation_clock.h"
#include "core/routing/page_stack.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "fake_clock.h"
#include "test_main.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A page in one flat colour, so a picture tells which page shows.
class Swatch final : public QWidget {
public:
    explicit Swatch(QColor colour)
        : colour(colour)
    {
        // Counts every Swatch built in the run and is not reset, so a test compares it before and
        // after a step to tell a kept page from one built again.
        ++made;
    }
    static inline int made = 0;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), colour); }

private:
    QColor colour;
};

class Frame final : public QWidget {
    Q_OBJECT
public:
    explicit Frame(QWidget *pages)
    {
        auto *layout = new QVBoxLayout(this);
        // The 40 pixels kept free at the top are a band that no inner page covers, so a probe at y
        // = 20 reads the frame's own black.
        layout->setContentsMargins(0, 40, 0, 0);
        layout->addWidget(pages);
    }
    QString location;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
};

// The second time is for leaving, as leavingAChildShowsTheKeptParentAgain shows, and the offset is
// a share of the page's size. The last flag lets reduced motion skip the transition: rise still
// moves, slide does not.
const PageTransition rise { 500ms, 350ms, Easing::standard, QPointF(0, 0.025), false };
const PageTransition slide { 400ms, 200ms, Easing::linear, QPointF(0.5, 0), true };

Route swatch(QString pattern, QColor colour, const PageTransition &transition, std::vector<Route> children = {})
{
    return Route::page(
        std::move(pattern), transition, [colour](const RouteState &, Router &) { return new Swatch(colour); },
        std::move(children));
}

std::shared_ptr<Router> makeRouter()
{
    std::vector<Route> routes { swatch(u"/"_s, Qt::red, rise), swatch(u"/signin"_s, Qt::blue, rise),
        Route::shell(
            u"frame"_s, rise, [](const RouteState &, QWidget *pages, Router &) { return new Frame(pages); },
            [](QWidget *frame, const RouteState &state) {
                // The cast holds because the shell's builder above makes nothing but a Frame. This
                // runs on a later navigation within the shell and not when the frame is first
                // built, so location stays empty until then.
                static_cast<Frame *>(frame)->location = state.location.path();
            },
            { swatch(u"/app"_s, Qt::green, slide, { swatch(u"more"_s, Qt::yellow, slide) }),
                swatch(u"/app/rooms"_s, Qt::white, slide) }) };
    return std::make_shared<Router>(
        std::move(routes), [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location(); });
}

// A 400 by 300 view on a fresh router. Members are built in the order declared, so the clock and
// the router stand before the view and outlive it.
struct StackScreen {
    StackScreen()
        : router(makeRouter())
        , view(router)
    {
        // The view counts as shown, so it is laid out and isVisible() holds, yet no window appears
        // on the desktop.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(400, 300);
        view.show();
        QCoreApplication::processEvents();
    }
    QColor at(QPoint point) { return QColor(view.grab().toImage().pixel(point)); }
    // Call it once a route inside the shell has been visited: before that there is no Frame, and
    // the null result would be dereferenced.
    PageStack &inner() { return *view.findChild<Frame *>()->findChild<PageStack *>(); }

    FakeClock clock;
    std::shared_ptr<Router> router;
    RouterView view;
};

int channelBetween(const QColor &mixed)
{
    // For red and blue: pure red has no blue and pure blue no red, so both channels lie well
    // between the ends only while the two are mixed.
    return mixed.red() > 20 && mixed.red() < 235 && mixed.blue() > 20 && mixed.blue() < 235;
}

} // namespace

class PageStackTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFirstPageIsSimplyThere()
    {
        StackScreen screen;
        QVERIFY(!screen.view.stack().isMoving());
        QCOMPARE(screen.at({ 200, 150 }), QColor(Qt::red));
    }

    void anArrivingPageFadesInAsAPictureOverTheOldOne()
    {
        StackScreen screen;
        // Turns null when the page is deleted, which the end of the test checks.
        const QPointer<QWidget> before = screen.view.stack().top();
        screen.router->go(Location::parse(u"/signin"_s));
        PageStack &stack = screen.view.stack();
        QVERIFY(stack.isMoving());
        // The real pages wait behind the pictures.
        QVERIFY(stack.top()->isHidden());
        screen.clock.advance(100ms);
        QVERIFY(channelBetween(screen.at({ 200, 150 })));
        // 100 and 450 make 550 ms, past the 500 of rise.
        screen.clock.advance(450ms);
        QVERIFY(!stack.isMoving());
        QVERIFY(stack.top()->isVisible());
        QCOMPARE(screen.at({ 200, 150 }), QColor(Qt::blue));
        // The old page goes by a deferred delete, which waits for the event loop; sending it here
        // lets `before` be checked at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!before);
        QVERIFY(!AnimationClock::shared().isRunning());
    }

    void theMovingPageStartsShiftedAndLands()
    {
        StackScreen screen;
        screen.router->go(Location::parse(u"/app/rooms"_s));
        screen.clock.advance(600ms);
        screen.router->go(Location::parse(u"/app"_s));
        // One frame in, the new page has hardly left its offset of 0.5: on a width of 400 it
        // begins near x = 200, so x = 100 is untouched and x = 300 already mixed.
        screen.clock.advance(AnimationClock::frame);
        // Half the width to the right at the start: the left half still shows the old page.
        QCOMPARE(screen.at({ 100, 150 }), QColor(Qt::white));
        QVERIFY(screen.at({ 300, 150 }) != QColor(Qt::white));
        screen.clock.advance(400ms);
        QCOMPARE(screen.at({ 100, 150 }), QColor(Qt::green));
    }

    void switchingPagesInsideTheFrameKeepsTheFrameInPlace()
    {
        StackScreen screen;
        screen.router->go(Location::parse(u"/app"_s));
        screen.clock.advance(600ms);
        auto *frame = screen.view.findChild<Frame *>();
        QCOMPARE(frame->location, QString()); // built for /app, not updated yet
        screen.router->go(Location::parse(u"/app/rooms"_s));
        QVERIFY(!screen.view.stack().isMoving());
        QVERIFY(screen.inner().isMoving());
        QVERIFY(frame->isVisible());
        QCOMPARE(screen.view.stack().top(), frame);
        QCOMPARE(frame->location, u"/app/rooms"_s);
        // The frame's own band is the real frame all along.
        QCOMPARE(screen.at({ 200, 20 }), QColor(Qt::black));
    }

    void leavingAChildShowsTheKeptParentAgain()
    {
        StackScreen screen;
        screen.router->go(Location::parse(u"/app"_s));
        screen.clock.advance(600ms);
        QWidget *parentPage = screen.inner().top();
        screen.router->go(Location::parse(u"/app/more"_s));
        screen.clock.advance(500ms);
        // The parent's key stays under its child's, which is why going back needs no new page.
        QCOMPARE(screen.inner().keys(), (QStringList { u"/app"_s, u"/app/more"_s }));
        QVERIFY(parentPage->isHidden());
        const int made = Swatch::made;
        screen.router->go(Location::parse(u"/app"_s));
        QVERIFY(screen.inner().isMoving());
        screen.clock.advance(100ms);
        // The leaving page fades over the parent: a blend of yellow and green.
        const QColor mixed = screen.at({ 200, 150 });
        // Yellow and green share a full green channel, so red alone tells how far the fade is.
        QVERIFY(mixed.red() > 20 && mixed.red() < 235 && mixed.green() > 200);
        // 250 ms in all, past slide's 200 for leaving but short of its 400 for arriving.
        screen.clock.advance(150ms);
        QCOMPARE(screen.inner().top(), parentPage);
        QVERIFY(parentPage->isVisible());
        QCOMPARE(Swatch::made, made);
    }

    void reducedMotionSkipsOnlyTheTransitionsThatAllowIt()
    {
        StackScreen screen;
        screen.view.setReducedMotion(true);
        screen.router->go(Location::parse(u"/app"_s));
        QVERIFY(screen.view.stack().isMoving());
        screen.clock.advance(600ms);
        screen.router->go(Location::parse(u"/app/rooms"_s));
        QVERIFY(!screen.inner().isMoving());
        QCOMPARE(screen.at({ 200, 150 }), QColor(Qt::white));
    }

    void aNewQueryBuildsThePageAgainInPlace()
    {
        StackScreen screen;
        screen.router->go(Location::parse(u"/signin"_s));
        screen.clock.advance(600ms);
        QWidget *first = screen.view.stack().top();
        screen.router->go(Location::parse(u"/signin?x=1"_s));
        QVERIFY(!screen.view.stack().isMoving());
        QVERIFY(screen.view.stack().top() != first);
        QVERIFY(screen.view.stack().top()->isVisible());
    }

    void aNavigationDuringAMoveEndsItFirst()
    {
        StackScreen screen;
        screen.router->go(Location::parse(u"/signin"_s));
        screen.clock.advance(100ms);
        screen.router->go(Location::parse(u"/app"_s));
        screen.clock.advance(600ms);
        // The half-arrived sign-in page leaves no key behind, and the outer stack knows the whole
        // shell by one key.
        QCOMPARE(screen.view.stack().keys(), QStringList { u"frame"_s });
        QCOMPARE(screen.at({ 200, 150 }), QColor(Qt::green));
    }
};

TOLLORA_TEST_MAIN(PageStackTest)
#include "tst_page_stack.moc"
