// The shell on the fake service: the frame by window width, its destinations, switching hotels
// under the loader with the live connection moving along, and other desks' actions as toasts.

#include "core/live/live_controller.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_host.h"
#include "core/theme/ctx.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/controls/tollora_card.h"
#include "features/accounts/accounts_screens.h"
#include "features/home/home_page.h"
#include "features/shell/shell_page.h"
#include "features/shell/bottom_bar.h"
#include "features/shell/rail.h"
#include "features/shell/sidebar.h"
#include "shell_desk.h"
#include "test_main.h"
#include "toast_texts.h"
#include "test_languages.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A panel with a field; a busy one refuses the closes a user asks for.
class FieldPanel final : public QWidget {
public:
    // The layout takes the panel as its parent and the field is adopted by the layout's widget, so
    // both are deleted with the panel.
    explicit FieldPanel(bool busy)
        : busy(busy)
    {
        (new QVBoxLayout(this))->addWidget(new QLineEdit);
    }

protected:
    // Refusing the event makes QWidget::close() return false and leaves the panel on screen, as a
    // panel does while its work is running.
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!busy); }

private:
    bool busy;
};

// Opens a panel and counts its end. A QCoro task starts at once and runs on when the returned Task
// is dropped, so callers need not keep it; the counter must outlive the panel, as it is written
// only after the panel has closed.
QCoro::Task<> keepOpen(QWidget *anchor, bool busy, int *closed)
{
    co_await Overlay::open(anchor, std::make_unique<FieldPanel>(busy), { .reduceMotion = true });
    ++*closed;
}

// Reads the name a screen reader would be given, or an empty string for a widget without an
// accessible interface.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace


// Each test starts its own ShellDesk, gives the fake service the answers it needs before the
// action that asks for them, then acts through the shell or the router. Results that arrive
// through the event loop are awaited with QTRY checks.
class AppShellTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void switchingHotelsMovesEverythingToTheNewHotel()
    {
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show();
        QVERIFY(shell.shell());
        QTRY_VERIFY(shell.connectionFor(u"h1"_s) && shell.connectionFor(u"h1"_s)->isOpen());
        // The answer is held back for 400 ms of the fake clock, which moves only when told to. The
        // switch therefore stays half done for as long as the checks below need it.
        shell.desk.service.on("POST", u"/api/v1/hotels/h2/open"_s,
            FakeAnswer::json(shell.hotels.at(1).toObject()).after(400ms));

        shell.shell()->switchTo(shell.second());
        // Checked without waiting: the name and the loader's message must be set within switchTo
        // itself, before the event loop runs again.
        QCOMPARE(shell.shell()->openingName(), std::optional(u"Ashoka"_s));
        QCOMPARE(shell.overlayMessage(), u"Opening Ashoka"_s);
        // A second switch while one runs is ignored.
        shell.shell()->switchTo(shell.second());
        // Sending takes a turn of the event loop, hence the wait. The clock is moved only once the
        // request has been seen, so the time let through counts for its held answer.
        QTRY_COMPARE(shell.desk.service.requestsTo("POST", u"/api/v1/hotels/h2/open"_s).size(), 1);
        QCOMPARE(shell.overlayMessage(), u"Opening Ashoka"_s);
        shell.desk.clock.advance(400ms);

        QTRY_COMPARE(shell.openHotel(), u"h2"_s);
        QTRY_VERIFY(!shell.shell()->openingName());
        QCOMPARE(shell.overlayMessage(), QString());
        QCOMPARE(shell.router().location().path(), u"/app"_s);
        // Counted again after the switch has finished, so a second request that was merely queued
        // behind the first would show up here.
        QCOMPARE(shell.desk.service.requestsTo("POST", u"/api/v1/hotels/h2/open"_s).size(), 1);
        QTRY_VERIFY(!shell.desk.service.requestsTo("GET", u"/api/v1/hotels/h2/setup"_s).isEmpty());
        // The old hotel's live connection has to close and the new one's to open. The hub's total
        // of 1 then shows that no other connection was left behind.
        QTRY_VERIFY(!shell.connectionFor(u"h1"_s)->isOpen());
        QTRY_VERIFY(shell.connectionFor(u"h2"_s) && shell.connectionFor(u"h2"_s)->isOpen());
        QCOMPARE(shell.hub.openConnections(), 1);
    }

    // At every turn of a switch the home page shows its cards, never its band without them.
    void aSwitchNeverShowsTheHomeWithoutItsCards()
    {
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show({ .width = 1280, .height = 800 });
        // Cards must be there before the sampling starts, or the first load of the home page would
        // be counted as a bare turn.
        QTRY_VERIFY(shell.app->findChild<TolloraCard *>());
        shell.desk.service.on("POST", u"/api/v1/hotels/h2/open"_s, FakeAnswer::json(shell.hotels.at(1).toObject()));
        int bare = 0;
        QTimer turn;
        // An interval of 0 fires once the pending events are handled, so the page is sampled
        // between the steps of the switch. The clock moves 16 ms each time to carry animations
        // along.
        QObject::connect(&turn, &QTimer::timeout, [&] {
            shell.desk.clock.advance(16ms);
            auto *home = shell.app->findChild<HomePage *>();
            auto *frame = home ? home->findChild<ShellPage *>() : nullptr;
            // A turn without a home page, or with its frame not visible, is not counted: the fault
            // looked for is a visible frame without cards.
            if (!frame || !frame->isVisible())
                return;
            const QList<TolloraCard *> cards = frame->findChildren<TolloraCard *>();
            // none_of is true for an empty list as well, so a frame with no cards at all counts as
            // bare, just like one whose cards are all hidden.
            if (std::none_of(cards.begin(), cards.end(), [](const TolloraCard *card) { return card->isVisible(); }))
                ++bare;
        });
        turn.start(0);
        shell.shell()->switchTo(shell.second());
        QTRY_COMPARE(shell.openHotel(), u"h2"_s);
        QTRY_VERIFY(!shell.shell()->openingName());
        // Sampling goes on for a while after the switch has ended, to catch a page that is rebuilt
        // late.
        QTest::qWait(200);
        turn.stop();
        QCOMPARE(bare, 0);
    }

    // The service answers the switch with a 403. Its detail text must reach the user as a toast,
    // and the hotel, the opening name and the loader must be as before the switch.
    void aRefusedSwitchKeepsTheOpenHotel()
    {
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show();
        shell.desk.service.on("POST", u"/api/v1/hotels/h2/open"_s,
            FakeAnswer::problem(403, u"Forbidden"_s, u"You are not on this hotel's team."_s, u"forbidden"_s));
        shell.shell()->switchTo(shell.second());
        QTRY_VERIFY(toastTexts(*shell.app).contains(u"You are not on this hotel's team."_s));
        QCOMPARE(shell.openHotel(), u"h1"_s);
        QVERIFY(!shell.shell()->openingName());
        QCOMPARE(shell.overlayMessage(), QString());
    }

    void openPanelsCloseWhenTheSessionOrTheHotelEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("sign-out") << u"sign-out"_s;
        QTest::newRow("lost session") << u"lost"_s;
        QTest::newRow("hotel switch") << u"switch"_s;
    }
    void openPanelsCloseWhenTheSessionOrTheHotelEnds()
    {
        QFETCH(QString, end);
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show();
        int closed = 0;
        // One panel refuses a user's close and one accepts it. Both must go in the end, so the end
        // of a session or a hotel may not depend on the panel's consent.
        keepOpen(shell.shell(), true, &closed);
        keepOpen(shell.shell(), false, &closed);
        OverlayHost *layer = OverlayHost::find(shell.app.get());
        QCOMPARE(layer->openEntries().size(), 2);
        // A new Me for the same hotel keeps them.
        shell.desk.auth().applyMe(Me::fromJson(meJson(shell.hotels)));
        // Time for a mistaken close to happen; without it the count of 2 would be read before
        // anything could have changed.
        settle();
        QCOMPARE(layer->openEntries().size(), 2);
        if (end == u"sign-out"_s) {
            shell.desk.service.on("POST", u"/api/v1/auth/logout"_s, FakeAnswer::bytes({}, {}, 204));
            auto out = shell.desk.auth().signOut();
            QVERIFY(finishes(out));
        } else if (end == u"lost"_s) {
            // Unlike signing out, this end sends no request from the test, so no answer is
            // prepared for it.
            shell.desk.auth().sessionLost();
        } else {
            shell.desk.service.on("POST", u"/api/v1/hotels/h2/open"_s, FakeAnswer::json(shell.hotels.at(1).toObject()));
            shell.shell()->switchTo(shell.second());
            QTRY_COMPARE(shell.openHotel(), u"h2"_s);
        }
        QTRY_VERIFY(layer->openEntries().isEmpty());
        // An empty layer shows that the panels are gone; a count of 2 shows that both waiting
        // coroutines also resumed, the busy panel's included.
        QTRY_COMPARE(closed, 2);
    }

    void anotherDesksActionBecomesALiveToast()
    {
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show();
        QTRY_VERIFY(shell.connectionFor(u"h1"_s) && shell.connectionFor(u"h1"_s)->isOpen());
        // An open connection does not yet mean that the controller reports Live, so both are
        // awaited before an event is sent.
        QTRY_COMPARE(shell.desk.container.read(liveProvider(u"h1"_s)).status(), LiveStatus::Live);
        shell.connectionFor(u"h1"_s)->sendChanged(
            { { u"kind"_s, u"booking"_s }, { u"by"_s, u"Rina Das"_s }, { u"action"_s, u"booking.walk_in"_s } });
        // The toast carries only the first name: "Rina Das" with booking.walk_in becomes "Rina
        // checked in a walk-in guest".
        QTRY_VERIFY(toastTexts(*shell.app).contains(u"Live · Rina checked in a walk-in guest"_s));
        // The user's own action says nothing.
        shell.connectionFor(u"h1"_s)->sendChanged(
            { { u"kind"_s, u"booking"_s }, { u"by"_s, u"Desk"_s }, { u"action"_s, u"booking.checked_in"_s } });
        // A sequence of 2 means that the second event has been taken in as well. Only then does
        // the missing toast prove anything; checked earlier, it would be missing simply because
        // nothing had arrived.
        QTRY_COMPARE(shell.desk.container.read(liveProvider(u"h1"_s)).seq(), 2);
        settle();
        QVERIFY(!toastTexts(*shell.app).contains(u"Live · Desk checked guests in"_s));
    }

    void theDesktopSidebarLeadsToEveryDestination()
    {
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show({ .width = 1280 });
        Sidebar *sidebar = shell.shell()->sidebar();
        QVERIFY(sidebar->isVisible());
        QVERIFY(!shell.shell()->rail()->isVisible());
        QVERIFY(!shell.shell()->bottomBar()->isVisible());
        QVERIFY(sidebar->findChild<QWidget *>(u"nav-daily"_s)->isVisible());
        QVERIFY(sidebar->findChild<QWidget *>(u"nav-hotel"_s)->isVisible());
        const QStringList labels { u"Home"_s, u"Room board"_s, u"Calendar"_s, u"Bookings"_s, u"Bills & dues"_s,
            u"Accounts"_s, u"Reports"_s, u"Hotel setup"_s, u"Staff & access"_s, u"History"_s, u"Settings"_s };
        QStringList shown;
        for (SideItem *item : sidebar->items())
            shown << accessibleName(item);
        // Comparing the whole list fixes both order and number, so the loop below can use the
        // index of a label as the index of an item.
        QCOMPARE(shown, labels);
        // The items are built again when the coach comes or goes, so each is looked up afresh.
        for (int i = 0; i < labels.size(); ++i) {
            // The destination is copied out before the press, because the item it came from may be
            // replaced by the navigation.
            const Dest dest = sidebar->items().at(i)->dest();
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(sidebar->items().at(i));
            QVERIFY(face->actionInterface());
            // Pressed through the accessible action, so the test also proves that each item can be
            // used without a pointer.
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            shell.finishTransitions();
            QCOMPARE(shell.router().location().path(), dest.route());
            // The item is looked up inside the awaited expression, so every attempt asks the
            // sidebar for the item it holds at that moment.
            QTRY_VERIFY(sidebar->items().at(i)->isCurrent());
            QVERIFY(shell.page());
        }
    }

    void narrowerWindowsShowTheRailAndTheBottomBar()
    {
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show({ .width = 800 });
        QVERIFY(shell.shell()->rail()->isVisible());
        QVERIFY(!shell.shell()->sidebar()->isVisible());
        QVERIFY(!shell.shell()->rail()->items().isEmpty());
        ShellDesk phone;
        QVERIFY(phone.open());
        phone.show({ .width = 390 });
        QVERIFY(phone.shell()->bottomBar()->isVisible());
        QVERIFY(!phone.shell()->rail()->isVisible());
        phone.router().go(Location(u"/app/calendar"_s));
        settle();
        const QList<BottomTab *> tabs = phone.shell()->bottomBar()->tabs();
        // On the phone the calendar lights up the last tab, and back() then leads to /app/settings
        // although this test never opened the settings.
        QVERIFY(tabs.last()->isHighlighted());
        phone.shell()->back();
        QCOMPARE(phone.router().location().path(), u"/app/settings"_s);
    }

    // On a phone the accounts have their own bar; its Accounts place leads to the overview, and
    // leaving the accounts brings the shell's bar back.
    void thePhonesAccountsBarTakesTheBottomBarsPlace()
    {
        ShellDesk phone;
        QVERIFY(phone.open());
        phone.show({ .width = 390 });
        phone.router().go(Location(u"/app/accounts/expenses"_s));
        settle();
        // bottomNavigation() gives whichever bar is in place, so the cast tells the accounts' own
        // bar from the shell's: it would give null for the latter.
        auto *bar = qobject_cast<AccountsBar *>(phone.shell()->bottomNavigation());
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->objectName(), u"accounts-bar"_s);
        QCOMPARE(bar->selected(), 2);
        QVERIFY(!saveShot(picture(phone.app.get()), u"shell-accounts-phone"_s).isEmpty());
        auto *home = bar->findChild<QWidget *>(u"accbar-0"_s);
        QVERIFY(home);
        QAccessible::queryAccessibleInterface(home)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        settle();
        QCOMPARE(phone.router().location().path(), u"/app/accounts"_s);
        phone.router().go(Location(u"/app"_s));
        settle();
        QCOMPARE(phone.shell()->bottomNavigation(), static_cast<QWidget *>(phone.shell()->bottomBar()));
        QVERIFY(phone.shell()->bottomBar()->isVisible());
    }

    // The least height depends on the width: 290 at 1280 and at 800, but 250 at 390.
    void theBandShowsBehindThePageToItsLeastHeight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("least");
        QTest::newRow("desktop") << 1280 << 290;
        QTest::newRow("tablet") << 800 << 290;
        QTest::newRow("phone") << 390 << 250;
    }
    void theBandShowsBehindThePageToItsLeastHeight()
    {
        QFETCH(int, width);
        QFETCH(int, least);
        ShellDesk shell;
        // The reports page of a role without the right holds only its header on the band.
        QJsonObject hotel = ownerHotel(u"h1"_s, u"Sagarika"_s);
        hotel.insert(u"permissions"_s, QJsonArray { u"booking.create"_s });
        shell.hotels = { hotel };
        // The hotels have to be set before open(), which signs in with them; this one allows
        // booking.create only, so the reports page shows its no-right card.
        QVERIFY(shell.open());
        shell.show({ .width = width });
        shell.router().go(Location(u"/app/reports"_s));
        shell.finishTransitions();
        // A page that lays nothing over the band: its one card put away.
        QWidget *card = shell.page()->findChild<QWidget *>(u"rep-no-right"_s);
        QVERIFY(card);
        card->hide();
        settle();
        auto *band = shell.shell()->findChild<BandBackground *>();
        QVERIFY(band);
        QCOMPARE(band->bandHeight(), least);
        const QImage shown = picture(shell.app.get());
        // The band does not start at the picture's left edge when a sidebar or rail stands beside
        // it, so the sample points are worked out from its own origin.
        const QPoint origin = band->mapTo(shell.app.get(), QPoint());
        const int middle = origin.x() + band->width() / 2;
        const QColor page = Ctx::of(band).colors.page;
        // Two pixels pin the lower edge, 10 above and 10 below it. On a desktop with a least
        // height of 290, the one at 280 must differ from the page colour and the one at 300 must
        // equal it.
        QVERIFY(shown.pixelColor(middle, origin.y() + least - 10) != page);
        QCOMPARE(shown.pixelColor(middle, origin.y() + least + 10), page);
    }

    void theLastItemsFitAWindowEightHundredHigh_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Language>("language");
        for (int width : { 1280, 800 })
            for (Language language : { Language::En, Language::Bn })
                QTest::addRow("%d %s", width, language == Language::Bn ? "bn" : "en") << width << language;
    }
    void theLastItemsFitAWindowEightHundredHigh()
    {
        QFETCH(int, width);
        QFETCH(Language, language);
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show({ .width = width, .height = 800, .language = language });
        // The fit is checked with the coach on screen, as the sidebar's items are built again when
        // it appears and earlier pointers could be stale.
        QTRY_VERIFY(shell.shell()->coachShown());
        settle();
        QList<QWidget *> lasts;
        // Of the two widths, 1280 is checked on the sidebar and 800 on the rail, each by the
        // entries at its lower end.
        if (width >= 1024)
            lasts << shell.shell()->sidebar()->items().last() << shell.app->findChild<QWidget *>(u"nav-collapse"_s);
        else
            lasts << shell.shell()->rail()->findChild<QWidget *>(u"rail-history"_s)
                  << shell.shell()->rail()->findChild<QWidget *>(u"rail-settings"_s);
        for (QWidget *last : lasts) {
            QVERIFY(last && last->isVisible());
            // The visible region is clipped by the parents, so an item cut off at the window's
            // edge or scrolled partly away gives a smaller rectangle than its own.
            QCOMPARE(last->visibleRegion().boundingRect(), last->rect());
        }
    }

    void theSetupCoachPointsAtTheSetupOfARoomlessHotel()
    {
        ShellDesk shell;
        QVERIFY(shell.open());
        shell.show({ .width = 1280 });
        QTRY_VERIFY(shell.shell()->coachShown());
        shell.router().go(Location(u"/app/setup"_s));
        settle();
        // The coach gives way once the setup it points at is open, though the hotel still has no
        // rooms.
        QVERIFY(!shell.shell()->coachShown());
    }

    // Three widths, two themes and two languages make 12 pictures, each under a name built from
    // its setup.
    void theFramesLookRight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        for (int width : { 1280, 800, 390 })
            for (bool dark : { false, true })
                for (Language language : { Language::En, Language::Bn })
                    QTest::addRow("%d %s %s", width, dark ? "dark" : "light", language == Language::Bn ? "bn" : "en")
                        << width << dark << language;
    }
    void theFramesLookRight()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(Language, language);
        ShellDesk shell;
        QVERIFY(shell.open());
        // Widths under 600 get a phone's height, so 390 is drawn 844 high and both wider frames
        // 800.
        const ShotSetup setup { .width = width, .height = width < 600 ? 844 : 800, .dark = dark, .language = language };
        shell.show(setup);
        QTRY_VERIFY(shell.shell()->coachShown());
        settle();
        // Only the saving is checked here: the test compares no pixels, so a changed look does not
        // fail it by itself.
        QVERIFY(!saveShot(picture(shell.app.get()), shotName(u"shell"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(AppShellTest)
#include "tst_app_shell.moc"
