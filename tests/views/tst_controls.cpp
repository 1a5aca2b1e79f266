/*
 * Checks the shared controls by their geometry, painted pixels, accessibility interfaces and
 * callbacks. Widgets get their colours, language and width from a context root, which the helpers
 * install before a test looks at them. Animated controls run on a FakeClock declared ahead of the
 * widgets, so a test chooses the exact moment it measures. Still pictures are enough for colours,
 * while the repaint test shows its page for real and counts paint events.
 */
#include "core/motion/animation_clock.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/paragraph_item.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/pressable.h"
#include "core/widgets/rise_in.h"
#include "fake_clock.h"
#include "shoot.h"
#include "test_main.h"
#include "accessible.h"

#include <QLabel>
#include <QRegularExpression>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A plain page in the page colour that remembers what it was asked to repaint.
class Page final : public QWidget {
public:
    // Grows with each paint event until a test resets it, so it holds the union of all areas
    // painted since then.
    QRegion repainted;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        repainted += event->region();
        QPainter painter(this);
        // The colour is looked up at paint time, so the page needs a context root above it before
        // it is first painted.
        painter.fillRect(rect(), Ctx::of(this).colors.page);
    }
};

// A fixed colour under whatever is placed on it.
class Ground final : public QWidget {
public:
    explicit Ground(const QColor &color)
        : color(color)
    { }

protected:
    // Takes its colour from the constructor and not from the context, so it stays the same in the
    // light and dark sets.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), color); }

private:
    QColor color;
};

// Shows `window` for real on the offscreen screen, so updates become paint events.
void showPainting(QWidget *window, const Ctx &ctx)
{
    // Installed before show(), because the first paint already looks the context up.
    new CtxRoot(window, ctx);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Delivers paints still queued from showing, so a test that resets its counters next starts
    // from a quiet window.
    QCoreApplication::processEvents();
}


} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row that paints its own lines takes the room text blocks of the same words would.
    void paragraphItemTakesTheRoomOfATextBlock_data()
    {
        // The rows cover a text with nowhere to wrap, one that wraps at narrow widths, a script
        // that needs shaping, and a forced line break.
        QTest::addColumn<QString>("text");
        QTest::newRow("one word") << u"104"_s;
        QTest::newRow("wrapping") << u"Left 9:05 AM by Papiya Sen · next guest Amit Pal, 6:00 PM"_s;
        QTest::newRow("bengali") << u"সকাল ৯:০৫-এ গেছেন · এরপর: অমিত পাল, সন্ধ্যা ৬:০০"_s;
        QTest::newRow("line feed") << u"Ground\nFirst"_s;
    }
    void paragraphItemTakesTheRoomOfATextBlock()
    {
        QFETCH(QString, text);
        const TextLook look { .size = 12.5 };
        QWidget holder;
        auto *block = new TextBlock(text, look, &TolloraColors::muted, Qt::AlignLeft, QAccessible::StaticText, &holder);
        // Needed before measuring: QWidgetItem treats a hidden widget as empty and reports zero
        // sizes for it.
        holder.show();
        // Gives the block the same layout item interface as the painted paragraph, so both are
        // compared as a layout would see them. The item does not own the block; holder does.
        QWidgetItem asWidget(block);
        ParagraphItem painted(text, look);
        QCOMPARE(painted.sizeHint(), asWidget.sizeHint());
        QCOMPARE(painted.minimumSize(), asWidget.minimumSize());
        QCOMPARE(painted.maximumSize(), asWidget.maximumSize());
        QCOMPARE(painted.expandingDirections(), asWidget.expandingDirections());
        // 120 comes twice, the second time after 900, so a height remembered from another width
        // would show up as a difference.
        for (const int width : { 40, 120, 260, 900, 120 })
            QCOMPARE(painted.heightForWidth(width), asWidget.heightForWidth(width));
    }

    void cardShadowFallsOutsideItsRoundedRectangle_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void cardShadowFallsOutsideItsRoundedRectangle()
    {
        QFETCH(bool, dark);
        Page page;
        auto *card = new TolloraCard(new QLabel(u"Tonight"_s), {}, &page);
        // The card spans x 60 to 300 and y 40 to 160. The samples are therefore its centre at
        // (180, 100), a point 15 pixels below its lower edge at (180, 175), and a far corner of
        // the page at (5, 5).
        card->setGeometry(60, 40, 240, 120);
        const QImage shot = shoot(&page, { .width = 360, .height = 260, .dark = dark });
        const TolloraColors &c = dark ? TolloraColors::dark() : TolloraColors::light();
        QCOMPARE(shot.pixelColor(180, 100), c.surface);
        // Under the card's lower edge the page is darkened by the shadow; far away it is not.
        const QColor below = shot.pixelColor(180, 175);
        // The margin of 2 keeps a mere rounding difference from passing as a shadow.
        QVERIFY2(below.lightness() < c.page.lightness() - 2, qPrintable(below.name()));
        QCOMPARE(shot.pixelColor(5, 5), c.page);
    }

    void cardMadeApartLooksItsContextUpOnlyOnceItJoinsAPage()
    {
        // Has to come before the card is made, since it turns matching warnings into failures from
        // this call on.
        QTest::failOnWarning(QRegularExpression(u"outside every context root"_s));
        Page page;
        showWithContext(&page, { .width = 360, .height = 260, .dark = true });
        auto *card = new TolloraCard(new QLabel(u"Tonight"_s));
        // Forces the polish step while the card has no parent, and so no context to find; it must
        // get through this without looking one up.
        card->ensurePolished();
        card->setParent(&page);
        // setParent() leaves a widget hidden, so it has to be shown again even though the page is
        // already visible.
        card->show();
        settle();
        QVERIFY(card->isVisible());
    }

    void cardWithATapShrinksWhilePressedAndWithoutOneDoesNot()
    {
        FakeClock clock;
        QWidget window;
        auto *tappable = new TolloraCard(new QLabel(u"Open"_s), { .onTap = [] {}, .key = u"open-card"_s }, &window);
        auto *still = new TolloraCard(new QLabel(u"Still"_s), {}, &window);
        tappable->setGeometry(20, 20, 200, 80);
        still->setGeometry(20, 140, 200, 80);
        // Motion is left on so that the press is animated over the fake clock.
        showWithContext(&window, { .width = 300, .height = 260, .reduceMotion = false });
        QCOMPARE(tappable->objectName(), u"open-card"_s);
        auto *press = tappable->findChild<Pressable *>();
        QVERIFY(press);
        QVERIFY(!still->findChild<Pressable *>());
        QTest::mousePress(press, Qt::LeftButton, {}, press->rect().center());
        // The button is still held down here. The extra frame carries the animation past its end,
        // so the scale is compared at its final value and not one step short.
        clock.advance(Pressable::duration + AnimationClock::frame);
        QCOMPARE(press->currentScale(), TolloraCard::pressedScale);
    }

    void segmentedThumbSlidesAndEveryTapIsReported()
    {
        FakeClock clock;
        QWidget window;
        QList<int> taps;
        auto *tabs = new Segmented(
            { u"Upcoming"_s, u"Past"_s, u"Cancelled"_s }, 0, [&](int i) { taps << i; }, 42, &window);
        tabs->setGeometry(0, 0, 306, 42);
        showWithContext(&window, { .width = 1280, .height = 60, .reduceMotion = false });
        // The thumb is inset by 3 on each side: (306 - 6) / 3 = 100 wide and 42 - 6 = 36 high.
        QCOMPARE(tabs->thumbRect(), QRectF(3, 3, 100, 36));
        QTest::mouseClick(tabs->segment(0), Qt::LeftButton);
        QTest::mouseClick(tabs->segment(2), Qt::LeftButton);
        // A tap on the segment already selected is reported too. The thumb stays put after both
        // taps because the control only reports them; it moves once the owner calls setSelected().
        QCOMPARE(taps, (QList<int> { 0, 2 }));
        QCOMPARE(tabs->thumbRect().left(), 3.0); // the owner decides

        tabs->setSelected(2);
        clock.advance(100ms);
        // The last segment's thumb starts at 3 + 2 * 100 = 203, so after 100 ms it must be
        // somewhere strictly between 3 and 203.
        QVERIFY(tabs->thumbRect().left() > 3 && tabs->thumbRect().left() < 203);
        clock.advance(Segmented::slideDuration);
        QCOMPARE(tabs->thumbRect().left(), 203.0);
        QVERIFY(accessible(tabs->segment(2))->state().selected);
        QVERIFY(!accessible(tabs->segment(0))->state().selected);
        QCOMPARE(accessible(tabs->segment(1))->text(QAccessible::Name), u"Past"_s);
    }

    void segmentedJumpsWithMotionReducedAndGrowsToTheTapHeightOnPhones()
    {
        FakeClock clock;
        QWidget window;
        auto *pair = new Segmented(
            { u"Dr"_s, u"Cr"_s }, 0, [](int) {}, 38, &window);
        showWithContext(&window, { .width = 390, .height = 60, .reduceMotion = true });
        // The requested height of 38 is raised to 44 at a window width of 390, and is back at 38
        // once the root is 1280 wide.
        QCOMPARE(pair->sizeHint().height(), 44);
        pair->setGeometry(0, 0, 160, 44);
        pair->setSelected(1);
        // Each thumb is (160 - 6) / 2 = 77 wide, so the second starts at 80. The clock has not
        // been advanced, which shows that the thumb jumped.
        QCOMPARE(pair->thumbRect().left(), 3 + 77.0);
        CtxRoot::find(&window)->root()->resize(1280, 60);
        QCOMPARE(pair->sizeHint().height(), 38);
    }

    void slidingThumbRepaintsNothingBeyondItsSwitch()
    {
        FakeClock clock;
        Page page;
        page.resize(400, 200);
        auto *tabs = new Segmented(
            { u"Bills 3"_s, u"Dues 1"_s }, 0, [](int) {}, 42, &page);
        tabs->setGeometry(20, 20, 320, 42);
        auto *neighbour = new Page;
        neighbour->setParent(&page);
        neighbour->setGeometry(20, 100, 320, 60);
        showPainting(&page, {});
        // The baseline is taken after the window's first paints, so what follows counts the slide
        // alone.
        const int neighbourBefore = neighbour->paints;
        page.repainted = QRegion();
        page.paints = 0;
        tabs->setSelected(1);
        // Advancing the clock moves the thumb, and processing events then turns the pending update
        // into a paint. Without the second step, updates from several frames could merge into one.
        for (int frame = 0; frame < 30; ++frame) {
            clock.advance(AnimationClock::frame);
            QCoreApplication::processEvents();
        }
        QVERIFY(page.paints > 5); // a frame after frame
        // The page may be repainted beneath the switch as the thumb moves, but the union of those
        // areas must stay inside the switch's own rectangle.
        QVERIFY(tabs->geometry().contains(page.repainted.boundingRect()));
        QCOMPARE(neighbour->paints, neighbourBefore);
    }

    void iconButtonIsAButtonNamedByItsTooltipThatScreenReadersCanPress()
    {
        QWidget window;
        int taps = 0;
        auto *search = new TopIconButton(
            u"search"_s, u"Search"_s, [&] { ++taps; }, false, &window);
        showWithContext(&window, { .width = 600, .height = 80 });
        QCOMPARE(search->size(), QSize(40, 40));
        QAccessibleInterface *face = accessible(search);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), u"Search"_s);
        // One press comes through the accessibility action and one through the Space key; both
        // must reach the same callback, which gives two taps.
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::keyClick(search, Qt::Key_Space);
        QCOMPARE(taps, 2);
    }

    void bandLookIsTheSameInBothSetsAndThePlainLookIsNot()
    {
        // On the same ground (the band's navy) the band look is one picture in both sets.
        auto pixelOf = [](bool onBand, bool dark) {
            Ground window(QColor::fromRgba(0xFF0A1B44));
            new TopIconButton(
                u"menu"_s, u"Menu"_s, [] {}, onBand, &window);
            // The sample lies near the left edge at half height, on the button's face and clear of
            // the icon in the middle.
            return shoot(&window, { .width = 40, .height = 40, .dark = dark }).pixelColor(6, 20);
        };
        QCOMPARE(pixelOf(true, false), pixelOf(true, true));
        // Without this the equality above would also hold for a button that paints nothing, as it
        // would compare the ground with itself.
        QVERIFY(pixelOf(true, false) != QColor::fromRgba(0xFF0A1B44));
        QCOMPARE(pixelOf(false, false), TolloraColors::light().surface);
        QCOMPARE(pixelOf(false, true), TolloraColors::dark().surface);
    }

    void badgesScaleTheirInitialsAndCorners()
    {
        Avatar avatar(u"Rina Das"_s, 40, Tone::Blue);
        HotelBadge badge(u"Sea View"_s, 52);
        // The expected values are fixed shares of the side: 0.34 * 40 = 13.6 for the avatar's
        // initials, 0.28 * 52 = 14.56 for the badge's corner and 0.36 * 52 = 18.72 for its
        // initials.
        QCOMPARE(avatar.initialsSize(), 13.6);
        QCOMPARE(badge.cornerRadius(), 14.56);
        QCOMPARE(badge.initialsSize(), 18.72);
        QCOMPARE(badge.size(), QSize(52, 52));
    }

    void createButtonShowsTheCrestWithoutAnIconIsLowerWhenCompactAndFaintWhenDisabled()
    {
        QWidget window;
        auto *plain = new CreateButton(
            u"New booking"_s, [] {}, false, {}, u"new-booking"_s, &window);
        auto *compact = new CreateButton(
            u"New booking"_s, [] {}, true, {}, {}, &window);
        auto *wallet = new CreateButton(
            u"Add expense"_s, [] {}, false, u"account_balance_wallet"_s, {}, &window);
        showWithContext(&window, { .width = 600, .height = 80 });
        QVERIFY(plain->showsCrest());
        QVERIFY(!wallet->showsCrest());
        QCOMPARE(plain->sizeHint().height(), 44);
        QCOMPARE(compact->sizeHint().height(), 40);
        QCOMPARE(plain->objectName(), u"new-booking"_s);
        // The crest is dark amber ink on amber, left of the label.
        const QImage shot = picture(plain);
        bool inked = false;
        // Scans a strip of the middle row instead of one point, because the crest has gaps; a
        // single pixel of exact ink colour is enough.
        for (int x = 14; x < 32; ++x)
            inked |= shot.pixelColor(x, shot.height() / 2) == QColor::fromRgba(CreateButton::amberInk);
        QVERIFY(inked);
        QCOMPARE(shot.pixelColor(4, shot.height() / 2), QColor::fromRgba(CreateButton::amber));
        // One that cannot be pressed now is drawn faint.
        plain->setEnabled(false);
        // The button keeps its size when disabled, so the height from the first picture still
        // gives the same sample point.
        const QColor faint = picture(plain).pixelColor(4, shot.height() / 2);
        QVERIFY(faint != QColor::fromRgba(CreateButton::amber));
        QVERIFY(faint.lightness() > QColor::fromRgba(CreateButton::amber).lightness());
    }

    void emptyStateRisesArtTitleTextAndActionInTurn()
    {
        QWidget window;
        // The window is never shown: the start delays are already set when the pieces are built,
        // so no clock is needed.
        auto *empty = new EmptyState(u"No bookings yet"_s, u"Tap New booking."_s, new QLabel(u"art"_s),
            new CreateButton(u"New booking"_s, [] {}), &window);
        const QList<RiseIn *> pieces = empty->findChildren<RiseIn *>();
        QCOMPARE(pieces.size(), 4);
        QList<std::chrono::milliseconds> starts;
        for (RiseIn *piece : pieces)
            starts << piece->startDelay();
        // The title follows the art after 110 ms, then the text and the action come 55 ms apart.
        // The comparison relies on findChildren() returning the pieces in the order they were
        // added.
        QCOMPARE(starts, (QList<std::chrono::milliseconds> { 0ms, 110ms, 165ms, 220ms }));
    }

    void errorBoxOffersTryAgainInTheLanguageAndRetries()
    {
        QWidget window;
        int retries = 0;
        auto *error = new ErrorBox(
            u"network"_s, [&] { ++retries; }, &window);
        showWithContext(&window, { .width = 600, .height = 200, .language = Language::Bn });
        QCOMPARE(error->retryButton()->text(), u"আবার চেষ্টা করুন"_s);
        // Changes the language under a box that is already showing, so the button has to update
        // its text in place.
        CtxRoot::find(&window)->setLanguage(Language::En);
        QCOMPARE(error->retryButton()->text(), u"Try again"_s);
        QTest::mouseClick(error->retryButton(), Qt::LeftButton);
        QCOMPARE(retries, 1);
    }
};

// As the Q_OBJECT class sits in a source file, its moc output has to be included after it.
TOLLORA_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
