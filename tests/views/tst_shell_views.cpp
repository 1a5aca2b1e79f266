// The shell's views on their own: the page frame with its refresh, the update note, the hotel
// switcher's menu, the sidebar's labels while it grows, the rail and the bottom bar.

#include "core/app_release/app_release.h"
#include "core/app_release/app_update.h"
#include "core/app_release/release_feed.h"
#include "core/app_release/this_app.h"
#include "core/app_release/update_later.h"
#include "core/async/sleep.h"
#include "core/auth/me.h"
#include "core/platform/platform_provider.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/popup_menu.h"
#include "fake_clock.h"
#include "fake_plugins.h"
#include "features/shell/bar_menus.h"
#include "features/shell/bottom_bar.h"
#include "features/shell/menu_rows.h"
#include "features/shell/rail.h"
#include "features/shell/refresh_button.h"
#include "features/shell/shell_page.h"
#include "features/shell/sidebar.h"
#include "features/shell/top_bar.h"
#include "features/update/update_note.h"
#include "memory_prefs.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Name and id come from the number, so 3 gives "h3" and "Hotel 3". The tests rely on this when
// they look for rows such as "switch-h1".
HotelSummary shellHotel(int number, const QString &town = u"Puri"_s, const QStringList &permissions = {})
{
    return { u"h%1"_s.arg(number), u"Hotel %1"_s.arg(number), town, u"Owner"_s, u"Owner"_s,
        QSet<QString>(permissions.begin(), permissions.end()), 3 };
}

// Builds hotels 1 to `hotels` with the first one open. Choices are written to `chosen` as hotel
// ids, or "all" for the full list. The lambdas keep the bare pointer, so the list must outlive the
// view; with null, choices go unrecorded.
BarActions actionsFor(int hotels, bool admin, QStringList *chosen = nullptr)
{
    QList<HotelSummary> list;
    for (int i = 1; i <= hotels; ++i)
        list << shellHotel(i);
    // With no hotels the list is empty, and value() falls back to hotel 1 so that there is still
    // an open hotel.
    BarActions actions { .me = Me(AppUser(u"u1"_s, u"desk@hotel.in"_s, u"Rina Das"_s, admin), list),
        .hotel = list.value(0, shellHotel(1)) };
    actions.switchTo = [chosen](const HotelSummary &to) {
        if (chosen)
            *chosen << to.id();
    };
    actions.allHotels = [chosen] {
        if (chosen)
            *chosen << u"all"_s;
    };
    return actions;
}

const AppUpdate offer { .build = 9, .file = AppFile(u"Tollora-9.exe"_s, 52428800), .version = u"1.4.2"_s };

// A window holding one view at a width.
struct Frame {
    // The layout makes the view a child of this window, so views are created with new and deleted
    // with the Frame. The window is a member and not a pointer, so a Frame has to stay in scope as
    // long as its view is used.
    QWidget window;
    explicit Frame(QWidget *view, ShotSetup setup = {})
    {
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(view);
        // The stretch takes up the spare height, so the view keeps its own height at the top of
        // the window.
        column->addStretch(1);
        // Only an unset height is replaced; one given by the caller stands.
        if (!setup.height)
            setup.height = 700;
        showWithContext(&window, setup);
        settle();
    }
};

} // namespace

// Each view is put alone in a Frame with made-up actions, so no service or router is needed. Tests
// that depend on timing make a FakeClock before the view and move it by hand, which lets them look
// at a moment just before and just after a change.
class ShellViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thePageFrameKeepsThePaddingOfTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QMargins>("padding");
        QTest::newRow("desktop") << 1280 << QMargins(32, 20, 32, 40);
        QTest::newRow("tablet") << 800 << QMargins(20, 14, 20, 32);
        QTest::newRow("phone") << 390 << QMargins(16, 8, 16, 28);
    }
    void thePageFrameKeepsThePaddingOfTheScreen()
    {
        QFETCH(int, width);
        auto *body = new QWidget;
        body->setMinimumHeight(100);
        // The empty third argument means there is no refresh to run, which is why no refresh
        // button is expected at the end. 900 is the widest the body may get.
        auto *page = new ShellPage(new QWidget, body, {}, 900);
        Frame frame(page, { .width = width });
        QTEST(ShellPage::paddingFor(Ctx::of(page)), "padding");
        // Centred and capped, or the width less the padding.
        const QRect box(body->mapTo(page, QPoint()), body->size());
        const QMargins padding = ShellPage::paddingFor(Ctx::of(page));
        // Measured from the viewport and not the window, as a scroll bar would take some of the
        // width. Without one, 1280 leaves 1216 and the body stops at 900, while 800 leaves 760 and
        // 390 leaves 358, which the body fills.
        const int room = page->scrollArea()->viewport()->width() - padding.left() - padding.right();
        QCOMPARE(box.width(), std::min(900, room));
        // Centring matters only when there is room to spare. Whole-pixel halves can round either
        // way, hence the tolerance of one pixel.
        if (room > 900)
            QVERIFY(qAbs(box.center().x() - page->scrollArea()->viewport()->width() / 2) <= 1);
        QVERIFY(!page->refreshButton());
    }

    void refreshRunsOnceAndSpinsUntilItsWaitEnds()
    {
        // The sleep inside the refresh runs on this clock, so it ends when the test advances 1500
        // ms and not by real time.
        FakeClock clock;
        int runs = 0;
        auto *page = new ShellPage(new QWidget, new QWidget, [&]() -> QCoro::Task<> {
            ++runs;
            co_await sleepFor(1500ms);
        });
        Frame frame(page);
        RefreshButton *button = page->refreshButton();
        QVERIFY(button);
        button->tap();
        QVERIFY(button->isBusy());
        // A tap while the button is busy must not start a second run; the count stays at one.
        button->tap();
        QCOMPARE(runs, 1);
        clock.advance(1500ms);
        QTRY_VERIFY(!button->isBusy());
        // F5 is a window shortcut and needs the active window. It is pressed after the first run
        // has ended, so it must start a second one.
        QApplication::setActiveWindow(&frame.window);
        QTest::keyClick(&frame.window, Qt::Key_F5);
        QCOMPARE(runs, 2);
        clock.advance(1500ms);
        QTRY_VERIFY(!button->isBusy());
    }

    // A refresh answered at once still turns its arc once, so the press is seen to work.
    void aQuickRefreshStillShowsOneTurn()
    {
        FakeClock clock;
        // The work is over as soon as it starts, so any busy time left comes from the button
        // itself.
        auto *page = new ShellPage(new QWidget, new QWidget, []() -> QCoro::Task<> { co_return; });
        Frame frame(page);
        RefreshButton *button = page->refreshButton();
        button->tap();
        QVERIFY(button->isBusy());
        // Stops 100 ms short of one full turn, where the button must still be busy. The 100 ms
        // that follow complete the turn exactly.
        clock.advance(RefreshButton::turn - 100ms);
        QVERIFY(button->isBusy());
        clock.advance(100ms);
        QTRY_VERIFY(!button->isBusy());
    }

    void theUpdateNoteOffersTheDownloadAndLater()
    {
        // Kept in a variable as well as in the container, so the test can read what "later" has
        // stored.
        auto prefs = std::make_shared<MemoryPrefs>();
        FakePlatform platform;
        // Makes opening the browser fail, so the tap on download ends in the toast that tells
        // where to get the file.
        platform.urlLauncher->opens = false;
        // The release is build 9 and this app is build 6 on Windows, so there is something newer
        // to offer. The size is 52428800 bytes, which divided by 1048576 is the 50 MB read below.
        ProviderContainer container({ appReleaseProvider.overrideWithValue(AppRelease::fromJson(
                                          { { u"version"_s, u"1.4.2"_s }, { u"build"_s, 9 },
                                              { u"windows"_s, QJsonObject { { u"file"_s, u"Tollora-9.exe"_s },
                                                                  { u"bytes"_s, 52428800 } } } })),
            thisAppProvider.overrideWithValue(ThisApp { AppOs::Windows, 6 }),
            sharedPrefsProvider.overrideWithValue(prefs), platformProvider.overrideWithValue(&platform.registry) });
        auto *strip = new UpdateStrip(container);
        Frame frame(strip);
        QTRY_VERIFY(strip->isVisible());
        auto *download = strip->findChild<PaintedControl *>(u"update-download"_s);
        QVERIFY(download);
        QCOMPARE(download->accessibleName(), u"Download · 50 MB"_s);
        download->tap();
        // Joined into one string so that the start of the first toast can be checked, and an empty
        // list fails instead of being indexed.
        QTRY_VERIFY(toastTexts(frame.window).join(u'|').startsWith(u"The browser didn’t open. Download it from "_s));
        strip->findChild<PaintedControl *>(u"update-later"_s)->tap();
        settle();
        QVERIFY(!strip->isVisible());
        // What is stored begins with the build it was said for, 9, followed by a bar.
        QVERIFY(prefs->getString(u"update.later"_s)->startsWith(u"9|"_s));
        QVERIFY(toastTexts(frame.window).contains(u"Hidden till tomorrow"_s));
    }

    void versionsAndSizesAreWrittenInTheLanguage()
    {
        const Ctx en;
        const Ctx bn { .language = Language::Bn };
        QCOMPARE(versionText(en, u"1.4.2"_s), u"1.4.2"_s);
        // The parts 1 and 4 are plain numbers and take Bengali digits. The last part, "2-beta",
        // isn't a plain number and stays as written.
        QCOMPARE(versionText(bn, u"1.4.2-beta"_s), u"১.৪.2-beta"_s);
        QCOMPARE(downloadWords(en, AppFile(u"a"_s, 52428800)), u"Download · 50 MB"_s);
        // 300000 bytes is about 0.29 MB and rounds to 0, and the size is still shown. Only a size
        // of 0 bytes, in the next line, leaves it out.
        QCOMPARE(downloadWords(en, AppFile(u"a"_s, 300000)), u"Download · 0 MB"_s);
        QCOMPARE(downloadWords(en, AppFile(u"a"_s, 0)), u"Download"_s);
        QCOMPARE(downloadWords(bn, AppFile(u"a"_s, 52428800)), u"ডাউনলোড · ৫০ MB"_s);
    }

    void theSwitcherListsTheFirstEightHotels_data()
    {
        QTest::addColumn<int>("hotels");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("canSwitch");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("seeAll");
        // A user with one hotel has nothing to switch to, but an admin with one still gets the
        // menu, for the full list. At eight hotels all fit; at nine the list stops at eight and
        // "see all" appears.
        QTest::newRow("one") << 1 << false << false << 0 << false;
        QTest::newRow("an admin with one") << 1 << true << true << 1 << true;
        QTest::newRow("eight") << 8 << false << true << 8 << false;
        QTest::newRow("nine") << 9 << false << true << 8 << true;
    }
    void theSwitcherListsTheFirstEightHotels()
    {
        QFETCH(int, hotels);
        QFETCH(bool, admin);
        QStringList chosen;
        auto *switcher = new HotelSwitcher(actionsFor(hotels, admin, &chosen), false);
        Frame frame(switcher);
        QTEST(switcher->canSwitch(), "canSwitch");
        switcher->tap();
        PopupMenu *menu = switcher->menu();
        QFETCH(int, listed);
        // Where switching isn't possible the tap must open nothing, and the checks on the menu
        // below don't apply.
        if (!switcher->canSwitch()) {
            QVERIFY(!menu);
            return;
        }
        QVERIFY(menu);
        QVERIFY(menu->width() >= HotelSwitcher::menuMinWidth && menu->width() <= HotelSwitcher::menuMaxWidth);
        // The pattern takes the rows of hotels, "switch-h1" and so on, and leaves out
        // "switch-all", which is checked by itself.
        QCOMPARE(menu->findChildren<MenuChoice *>(QRegularExpression(u"^switch-h"_s)).size(), listed);
        QVERIFY(menu->findChild<MenuChoice *>(u"switch-h1"_s)->isChecked());
        QTEST(menu->findChild<MenuChoice *>(u"switch-all"_s) != nullptr, "seeAll");
        // The open hotel does nothing; Esc closes.
        menu->findChild<MenuChoice *>(u"switch-h1"_s)->tap();
        QCOMPARE(chosen, QStringList());
        // The choice above closed the menu, so it has to be opened again before Esc can be tried.
        switcher->tap();
        QTest::keyClick(switcher->menu(), Qt::Key_Escape);
        settle();
        QVERIFY(!switcher->menu());
    }

    void theTopBarKeepsItsOrderThroughThemesLanguagesAndWidths()
    {
        auto *bar = new TopBar(actionsFor(2, false), true);
        Frame frame(bar, { .width = 1280 });
        // Reads the widgets in the order of the layout. Spacers have no widget and are passed
        // over, and a widget without an object name goes by its class name, which is how
        // AlertsButton comes to be in the list.
        const auto order = [bar] {
            QStringList laid;
            QLayout *layout = bar->layout();
            for (int i = 0; i < layout->count(); ++i)
                if (const QWidget *widget = layout->itemAt(i)->widget())
                    laid << (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName());
            return laid;
        };
        const QStringList first = order();
        QVERIFY(first.indexOf(u"top-new-booking"_s) < first.indexOf(u"theme-toggle"_s));
        QVERIFY(first.indexOf(u"theme-toggle"_s) < first.indexOf(u"AlertsButton"_s));
        // The last setup repeats the first width, so the order is also checked after the bar has
        // been narrow and wide again.
        for (const ShotSetup &setup : { ShotSetup { .width = 1280, .dark = true }, ShotSetup { .width = 1280, .language = Language::Bn },
                 ShotSetup { .width = 900 }, ShotSetup { .width = 1280 } }) {
            showWithContext(&frame.window, setup);
            settle();
            QCOMPARE(order(), first);
        }
    }

    void theSwitcherKeepsItsBadgeForANewHotel()
    {
        auto *switcher = new HotelSwitcher(actionsFor(2, false), false);
        Frame frame(switcher);
        BarActions next = actionsFor(2, false);
        next.hotel = hotel(2);
        switcher->setActions(next);
        settle();
        // Looked up after the change and not before, so it is the badge that stands in the
        // switcher now.
        const auto *badge = switcher->findChild<HotelBadge *>();
        QVERIFY(badge && badge->isVisible());
    }

    void aHotelWithoutATownShowsItsRoleAlone()
    {
        const Ctx ctx;
        // With no town the dot goes too, leaving the role without a separator in front of it.
        QCOMPARE(HotelSwitcher::subline(ctx, shellHotel(1, u""_s)), u"Owner"_s);
        QCOMPARE(HotelSwitcher::subline(ctx, shellHotel(1, u"Puri"_s)), u"Puri · Owner"_s);
    }

    void theSidebarsHeadingsReadInTheScreensLanguage()
    {
        // Filled before it stands in the Bengali window, as the shell fills it.
        auto *sidebar = new Sidebar({ .help = [] { }, .whatsApp = [] { }, .toggleCollapse = [] { }, .go = [](Dest) { } });
        // The language must reach headings that were already filled, so this order is the point of
        // the test.
        sidebar->setState(Dest::home, shellHotel(1), std::nullopt, false, Motion::Instant);
        Frame frame(sidebar, { .language = Language::Bn });
        QTRY_COMPARE(sidebar->findChild<SectionLabel *>(u"nav-daily"_s)->shownText(), u"রোজের কাজ"_s);
        QCOMPARE(sidebar->findChild<SectionLabel *>(u"nav-hotel"_s)->shownText(), u"আপনার হোটেল"_s);
    }

    void theSidebarDrawsLabelsOnlyAbove170()
    {
        FakeClock clock;
        auto *sidebar = new Sidebar({ .help = [] { }, .whatsApp = [] { }, .toggleCollapse = [] { }, .go = [](Dest) { } });
        // Starts collapsed and without animation, so the first width read is the settled 76.
        sidebar->setState(Dest::home, shellHotel(1, u"Puri"_s, { u"accounts.expense"_s }), std::nullopt, true, Motion::Instant);
        // Reduced motion is turned off here, as the test needs the widths between 76 and 248 and
        // not one jump.
        Frame frame(sidebar, { .reduceMotion = false });
        QCOMPARE(sidebar->width(), 76);
        QVERIFY(!sidebar->drawsLabels());
        SideItem *accounts = sidebar->findChild<SideItem *>(u"nav-accounts"_s);
        QCOMPARE(accounts->toolTip(), u"Accounts"_s);
        sidebar->setState(Dest::home, shellHotel(1, u"Puri"_s, { u"accounts.expense"_s }), std::nullopt, false, Motion::Animated);
        bool sawNarrowLabels = false;
        // Forty steps of 10 ms allow 400 ms for the growth. The limit keeps a sidebar that stops
        // growing from looping forever; the width check after the loop then fails.
        for (int step = 0; step < 40 && sidebar->width() < 248; ++step) {
            clock.advance(10ms);
            settle();
            // Checked at every step: at 170 the labels must be absent and at 171 present. One
            // mismatch is remembered, so the loop can go on to the end.
            if (sidebar->drawsLabels() != (sidebar->width() > 170))
                sawNarrowLabels = true;
        }
        QCOMPARE(sidebar->width(), 248);
        QVERIFY(!sawNarrowLabels);
        QVERIFY(sidebar->drawsLabels());
    }

    void theBottomBarHighlightsMoreForOtherPages_data()
    {
        QTest::addColumn<int>("dest");
        QTest::addColumn<int>("tab");
        QTest::newRow("home") << int(Dest::home) << int(Dest::home);
        QTest::newRow("rooms") << int(Dest::board) << int(Dest::board);
        // The calendar and the accounts have no tab of their own, so the tab for More, which is
        // Dest::settings, is lit for them.
        QTest::newRow("calendar") << int(Dest::calendar) << int(Dest::settings);
        QTest::newRow("accounts") << int(Dest::accounts) << int(Dest::settings);
    }
    void theBottomBarHighlightsMoreForOtherPages()
    {
        QFETCH(int, dest);
        // QTEST compares with a column of int, so the destination goes from int through
        // Dest::Value to Dest and back the same way.
        QTEST(int(Dest::Value(BottomBar::tabFor(Dest(Dest::Value(dest))))), "tab");
    }
};

TOLLORA_TEST_MAIN(ShellViewsTest)
#include "tst_shell_views.moc"
