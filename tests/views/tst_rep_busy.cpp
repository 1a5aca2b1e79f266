/*
 * Tests the busy card that showBusy lays over a page and that goes away only through the function
 * it returns. The tests count the open panels of the window's overlay host and look the card up by
 * name, since the close function gives no answer itself. Closing may take a moment, so they wait
 * for the card to disappear before they count again.
 */
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_host.h"
#include "fake_clock.h"
#include "features/reports/rep_table/show_busy.h"
#include "shoot.h"
#include "test_main.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A window without an overlay host counts as having no open panels.
int openPanels(QWidget &window)
{
    const OverlayHost *host = OverlayHost::find(&window);
    return host ? int(host->openEntries().size()) : 0;
}

QWidget *busyCard(QWidget &window) { return window.findChild<QWidget *>(u"rep-busy"_s); }

// A page under the card, with something to press.
struct BusyDesk {
    BusyDesk(int width = 1000, bool dark = false, Language language = Language::En)
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(new QLabel(u"Dues by age"_s));
        showWithContext(&window, { .width = width, .height = 700, .dark = dark, .language = language });
    }

    // Declared before the window, so the clock is there before it and outlives it.
    FakeClock clock;
    QWidget window;
};

} // namespace

class RepBusyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void neitherEscNorAClickOutsideClosesTheCard()
    {
        BusyDesk desk;
        const std::function<void()> close = showBusy(&desk.window, u"Making the statement"_s);
        settle();
        QVERIFY(busyCard(desk.window));
        // Keys go to the widget with the focus; with none, the window itself gets the Escape.
        QTest::keyClick(desk.window.focusWidget() ? desk.window.focusWidget() : &desk.window, Qt::Key_Escape);
        settle();
        QCOMPARE(openPanels(desk.window), 1);
        QWidget *outside = desk.window.childAt(4, 4);
        QVERIFY(outside);
        // The point is given in the window's coordinates and has to be turned into those of the
        // widget found there.
        QTest::mouseClick(outside, Qt::LeftButton, {}, outside->mapFrom(&desk.window, QPoint(4, 4)));
        settle();
        QCOMPARE(openPanels(desk.window), 1);
        close();
        QTRY_VERIFY(!busyCard(desk.window));
        QCOMPARE(openPanels(desk.window), 0);
    }

    void closingTwiceClosesOnlyThatCard()
    {
        BusyDesk desk;
        const std::function<void()> close = showBusy(&desk.window, u"Making the statement"_s);
        settle();
        auto *above = new QLabel(u"A window opened meanwhile"_s);
        above->setObjectName(u"above"_s);
        // The second panel lies above the card, so a close that took the topmost panel would
        // remove the wrong one.
        Overlay::open(&desk.window, std::unique_ptr<QWidget>(above), { .reduceMotion = true });
        settle();
        QCOMPARE(openPanels(desk.window), 2);
        close();
        // The second call finds its card already closed and must leave the newer panel alone: of 2
        // panels, 1 remains.
        close();
        QTRY_VERIFY(!busyCard(desk.window));
        settle();
        QCOMPARE(openPanels(desk.window), 1);
        QVERIFY(desk.window.findChild<QWidget *>(u"above"_s));
    }

    void theCardIsDrawnInBothThemesAndLanguages_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("light en 1280") << false << Language::En << 1280;
        QTest::newRow("dark bn 390") << true << Language::Bn << 390;
    }
    void theCardIsDrawnInBothThemesAndLanguages()
    {
        QFETCH(bool, dark);
        QFETCH(Language, language);
        QFETCH(int, width);
        BusyDesk desk(width, dark, language);
        const QString message = language == Language::Bn ? u"স্টেটমেন্ট তৈরি হচ্ছে"_s : u"Making the statement"_s;
        const std::function<void()> close = showBusy(&desk.window, message);
        settle();
        QWidget *card = busyCard(desk.window);
        QVERIFY(card);
        // Even at a width of 390 the card leaves some of the page visible beside it.
        QVERIFY(card->width() < width);
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"rep-busy"_s, { .width = width, .dark = dark, .language = language })).isEmpty());
        close();
    }
};

TOLLORA_TEST_MAIN(RepBusyTest)
#include "tst_rep_busy.moc"
