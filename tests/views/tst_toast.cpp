/*
 * Drives the toast through its life on a hand-moved clock and checks what a user would see or
 * hear. A typical test builds a FakeClock and a window with a context, calls Toast::show, advances
 * the clock by exact amounts, then looks the toast up again through the window's children.
 * Progress is read from the widget's "shown" property, which runs from 0 to 1 and back. Placement
 * and wrapping are judged from pixels of a rendered picture instead, by looking for the theme's
 * inverse colour.
 */
#include "core/motion/animation_clock.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/toast.h"
#include "fake_clock.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Matches by object name among all descendants, hidden ones included, so an empty list means the
// toast has left the window's tree, not merely that it is invisible.
QList<QWidget *> toastsOn(QWidget &window) { return window.findChildren<QWidget *>(u"toast"_s); }

// A widget without this property would read as 0, so a lone "less than 1" check says little unless
// 1.0 was seen before it.
qreal shownOf(QWidget *toast) { return toast->property("shown").toReal(); }

// The lowest row of the window's middle column painted in the toast's card colour.
int cardBottom(QWidget &window)
{
    const QImage image = picture(&window);
    const QColor card = Ctx::of(&window).colors.inverse;
    // Scans upwards and wants an exact colour match. The result is one past the lowest card row,
    // so a card ending at row 775 gives 776; -1 means no card was found.
    for (int y = image.height() - 1; y >= 0; --y) {
        if (QColor(image.pixel(image.width() / 2, y)) == card)
            return y + 1;
    }
    return -1;
}

} // namespace

class ToastTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The second toast starts at 100 ms, so 2750 ms later the time is 2850 ms: past the first
    // one's end, yet 50 ms short of the second one's. The pointer is not read after the last
    // advance, when the toast should be gone.
    void aSecondToastReplacesTheFirstAndKeepsItsFullTime()
    {
        FakeClock clock;
        QWidget window;
        showWithContext(&window, {.width = 1280, .height = 720});
        Toast::show(&window, u"Checked in"_s);
        clock.advance(100ms);
        Toast::show(&window, u"Room 204 cleaned"_s);
        QCOMPARE(toastsOn(window).size(), 1);
        QWidget *toast = toastsOn(window).first();
        QCOMPARE(toast->accessibleName(), u"Room 204 cleaned"_s);
        // The first one's 2800 ms pass; the second stays.
        clock.advance(2750ms);
        QCOMPARE(toastsOn(window).size(), 1);
        QCOMPARE(shownOf(toast), 1.0);
        clock.advance(50ms + 2 * AnimationClock::frame);
        QVERIFY(shownOf(toast) < 1);
        clock.advance(500ms);
        QVERIFY(toastsOn(window).isEmpty());
    }

    void exitStartsAt2800ms()
    {
        FakeClock clock;
        QWidget window;
        showWithContext(&window, {.width = 1280, .height = 720});
        Toast::show(&window, u"Saved"_s);
        QWidget *toast = toastsOn(window).first();
        clock.advance(250ms);
        QVERIFY(shownOf(toast) > 0 && shownOf(toast) < 1); // sliding in
        // Brings the total to 2799 ms, the last moment at which the toast must still be fully
        // shown.
        clock.advance(2550ms - 1ms);
        QCOMPARE(shownOf(toast), 1.0);
        clock.advance(1ms + AnimationClock::frame);
        QVERIFY(shownOf(toast) < 1);
        clock.advance(250ms);
        QVERIFY(shownOf(toast) > 0.2 && shownOf(toast) < 0.8);
        clock.advance(250ms);
        QVERIFY(toastsOn(window).isEmpty());
        // With no toast left to animate, the shared clock must stop ticking.
        QVERIFY(!AnimationClock::shared().isRunning());
    }

    void aToastShownDuringAnExitIsNotCutShort()
    {
        FakeClock clock;
        QWidget window;
        showWithContext(&window, {.width = 1280, .height = 720});
        Toast::show(&window, u"One"_s);
        clock.advance(2900ms); // the first is fading out
        Toast::show(&window, u"Two"_s);
        QCOMPARE(toastsOn(window).size(), 1);
        clock.advance(600ms); // when the old exit would have ended
        QCOMPARE(toastsOn(window).size(), 1);
        QCOMPARE(shownOf(toastsOn(window).first()), 1.0);
        QCOMPARE(toastsOn(window).first()->accessibleName(), u"Two"_s);
    }

    // Has no check of its own: it passes when the call returns without crashing.
    void withoutAContextNothingShows() { Toast::show(nullptr, u"Nowhere"_s); }

    void sitsHigherOnAPhone_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lift");
        QTest::newRow("phone") << 390 << Toast::phoneBottom;
        QTest::newRow("tablet") << 800 << Toast::bottom;
        QTest::newRow("desktop") << 1280 << Toast::bottom;
    }
    void sitsHigherOnAPhone()
    {
        QFETCH(int, width);
        QFETCH(int, lift);
        FakeClock clock;
        QWidget window;
        showWithContext(&window, {.width = width, .height = 800});
        Toast::show(&window, u"Payment saved"_s);
        clock.advance(600ms);
        QCOMPARE(cardBottom(window), 800 - lift);
        QVERIFY(toastsOn(window).first()->width() <= 520 + 2 * 48);
    }

    void aLongTextWrapsWithinTheCard()
    {
        FakeClock clock;
        QWidget window;
        showWithContext(&window, {.width = 390, .height = 800});
        // This toast is replaced at once, so the short height is measured after a long text, and
        // the long one after a short.
        Toast::show(&window, u"This booking is in another hotel's books; open that hotel to change it."_s);
        Toast::show(&window, u"Short"_s);
        const int shortHeight = toastsOn(window).first()->height();
        Toast::show(&window, u"This booking is in another hotel's books; open that hotel to change it."_s);
        QVERIFY(toastsOn(window).first()->height() > shortHeight);
        clock.advance(600ms);
        // The card keeps 16 from both edges of the window.
        const QImage image = picture(&window);
        const QColor card = Ctx::of(&window).colors.inverse;
        int cardRows = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Rows where a letter crosses the middle column are skipped too, so cardRows can come
            // out below the card's real height.
            if (QColor(image.pixel(image.width() / 2, y)) != card)
                continue;
            ++cardRows;
            // Column 15 is the last of the left margin; width - 16, here 374, is the first of the
            // right one.
            QVERIFY(QColor(image.pixel(15, y)) != card);
            QVERIFY(QColor(image.pixel(image.width() - 16, y)) != card);
        }
        QVERIFY(cardRows > 40); // two or more lines
    }

    void readersHearItsTextAndRole()
    {
        FakeClock clock;
        QWidget window;
        showWithContext(&window, {.width = 1280, .height = 720});
        Toast::show(&window, u"Could not save"_s, true);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(toastsOn(window).first());
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::AlertMessage);
        QCOMPARE(reader->text(QAccessible::Name), u"Could not save"_s);
        Toast::show(&window, u"Saved"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(toastsOn(window).first())->role(), QAccessible::StaticText);
    }

    void slidesInEvenWithMotionReduced()
    {
        FakeClock clock;
        QWidget window;
        showWithContext(&window, {.width = 1280, .height = 720, .reduceMotion = true});
        Toast::show(&window, u"Saved"_s);
        // Two frames in, a toast that jumped straight to its end would already read 1 and fail.
        clock.advance(AnimationClock::frame * 2);
        const qreal shown = shownOf(toastsOn(window).first());
        QVERIFY(shown > 0 && shown < 1);
    }
};

TOLLORA_TEST_MAIN(ToastTest)
#include "tst_toast.moc"
