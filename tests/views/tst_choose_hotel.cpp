/*
 * Drives the hotel chooser on a fake service and a fake clock: signing in, opening a hotel,
 * searching, changing language, creating a hotel and taking pictures. Chooser holds the session,
 * the router and the screen, and a test first registers its answers, then signs in, then shows the
 * screen. A tap sends an open request, and its answer moves the router to /app or brings a toast.
 * Delayed answers and card motion follow the fake clock, so tests advance it and then let the
 * event loop run before they look.
 */
#include "core/format/l10n_x.h"
#include "core/overlay/overlay_entry.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/loader_overlay.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/pressable.h"
#include "core/widgets/rise_in.h"
#include "features/hotels/choose_hotel_screen.h"
#include "features/hotels/hotel_card.h"
#include "features/hotels/hotel_grid.h"
#include "features/hotels/hotel_words.h"
#include "session_desk.h"
#include "shoot.h"
#include "tab_walk.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The number gives both the id and the name: 2 makes "h2" and "Hotel 2". Other helpers count on
// this pattern.
HotelSummary hotel(int number, const QString &town = u"Puri"_s, qint64 members = 3)
{
    return { u"h%1"_s.arg(number), u"Hotel %1"_s.arg(number), town, u"Owner"_s, u"Owner"_s, {}, members };
}

// Numbers start at 1, so index 0 holds h1 and index 2 holds h3.
QList<HotelSummary> hotels(int count)
{
    QList<HotelSummary> list;
    for (int i = 1; i <= count; ++i)
        list << hotel(i);
    return list;
}

// Built through the program's own Me and toJson(), so the answer has the form that the program
// writes.
QJsonObject meWith(const QList<HotelSummary> &list, bool admin)
{
    return Me(AppUser(u"u1"_s, u"desk@hotel.in"_s, u"Rina Das"_s, admin), list).toJson();
}

// Blank pages are enough, as the tests look only at the path the router ends on.
std::vector<Route> routes()
{
    auto blank = [](const RouteState &, Router &) { return new QWidget; };
    return { Route::page(u"/hotels"_s, {}, blank), Route::page(u"/app"_s, {}, blank) };
}

// The chooser on the fake service, with a router that only records where it was sent.
struct Chooser {
    // The screen is built from the container and the router, so it is declared last and is
    // destroyed before them.
    SessionDesk desk;
    Router router { routes(), [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/hotels"_s); }, Location::parse(u"/hotels"_s) };
    std::unique_ptr<ChooseHotelScreen> screen;

    // True only when the session was restored, the reload finished and the state holds a signed-in
    // user. The answer for /me is registered first, because the reload reads it.
    bool signIn(const QList<HotelSummary> &list, bool admin = false)
    {
        desk.service.on("GET", u"/api/v1/me"_s, FakeAnswer::json(meWith(list, admin)));
        if (!desk.restored())
            return false;
        auto reload = desk.auth().reloadMe();
        return finishes(reload) && signedInMe(desk.state());
    }

    // Builds a new screen, so it comes after signIn() when the list should be there from the
    // start. A setup with a height of 0 gets 900.
    void show(ShotSetup setup = { .height = 900 })
    {
        screen = std::make_unique<ChooseHotelScreen>(desk.container, router);
        if (!setup.height)
            setup.height = 900;
        showWithContext(screen.get(), setup);
        settle();
    }

    // The grid wraps each card in a RiseIn, hence the two casts. They are unchecked, so another
    // kind of cell in the grid would break every test that uses this. The cards come in the order
    // of the grid.
    QList<HotelCard *> cards() const
    {
        QList<HotelCard *> shown;
        for (QWidget *cell : screen->grid()->cells())
            shown << static_cast<HotelCard *>(static_cast<RiseIn *>(cell)->child());
        return shown;
    }

    // Sends a real mouse click to the pressable inside the card. A failed QVERIFY here leaves only
    // this helper, and the calling test carries on.
    void tap(const QString &hotelId)
    {
        auto *card = screen->findChild<HotelCard *>(hotelCardKey(hotelId));
        QVERIFY(card);
        QTest::mouseClick(card->findChild<Pressable *>(), Qt::LeftButton);
    }

    QLineEdit *searchField() const { return screen->findChild<QLineEdit *>(u"hotel-search"_s); }
    // isVisibleTo() asks whether the field is hidden inside the screen, so the answer does not
    // depend on the window itself being on display.
    bool searchShown() const { return searchField() && searchField()->isVisibleTo(screen.get()); }
    int openRequests() const { return int(desk.service.requestsTo("POST", u"/api/v1/hotels/:id/open"_s).size()); }
    // Empty when no overlay is up, so tests can compare with an empty string to say that nothing
    // is opening.
    QString overlayMessage() const
    {
        const auto *overlay = screen->findChild<LoaderOverlay *>(u"opening-hotel"_s);
        return overlay ? overlay->loader()->message() : QString();
    }
};

// Every name on the accessibility tree under `node`.
QStringList treeNames(QAccessibleInterface *node)
{
    // The name of the node comes first, then those of its children in depth. Children that come
    // back null are skipped, but the node passed in must not be null.
    QStringList names { node->text(QAccessible::Name) };
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            names << treeNames(child);
    return names;
}

// Answers with the hotel that was asked for: "h12" loses its first letter and gives hotel(12). The
// wait is captured by value because the handler runs long after this call has returned.
void answerOpens(FakeService &service, std::chrono::milliseconds after = 0ms)
{
    service.on("POST", u"/api/v1/hotels/:id/open"_s, [after](const FakeRequest &request) {
        const int number = request.param(u"id"_s).mid(1).toInt();
        return FakeAnswer::json(hotel(number).toJson()).after(after);
    });
}

// Both widths, both themes, both languages.
QList<ShotSetup> reviewSetups()
{
    // Two widths, two themes and two languages make eight setups.
    QList<ShotSetup> setups;
    for (int width : { 390, 1280 })
        for (bool dark : { false, true })
            for (Language language : { Language::En, Language::Bn })
                setups << ShotSetup { .width = width, .height = width < 600 ? 844 : 800, .dark = dark, .language = language };
    return setups;
}

// Keeps the picture for review under the setup's name.
void keep(ChooseHotelScreen *screen, const QString &name, const ShotSetup &setup)
{
    // Fails when no file was saved. The check leaves only this helper, so a caller's loop goes on
    // to its next setup.
    QVERIFY(!saveShot(picture(screen), shotName(name, setup)).isEmpty());
}

} // namespace

class ChooseHotelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLoneHotelOpensByItselfOnlyForAUserWhoIsNotAnAdministrator_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("opens");
        QTest::newRow("one hotel") << 1 << false << true;
        QTest::newRow("two hotels") << 2 << false << false;
        QTest::newRow("an administrator with one hotel") << 1 << true << false;
    }
    void aLoneHotelOpensByItselfOnlyForAUserWhoIsNotAnAdministrator()
    {
        QFETCH(int, count);
        QFETCH(bool, admin);
        QFETCH(bool, opens);
        Chooser chooser;
        // The wait of 400 ms keeps the opening under way long enough to check its overlay before
        // the clock moves.
        answerOpens(chooser.desk.service, 400ms);
        QVERIFY(chooser.signIn(hotels(count), admin));
        chooser.show();
        // Nobody has tapped yet, so a request at this point was sent by the screen itself.
        QCOMPARE(chooser.openRequests(), opens ? 1 : 0);
        QCOMPARE(chooser.screen->openingName().has_value(), opens);
        QCOMPARE(chooser.overlayMessage(), opens ? u"Opening Hotel 1"_s : QString());
        QCOMPARE(chooser.cards().size(), count);
        // The rows that should not open anything go through the same wait, which shows that
        // nothing opens late either.
        chooser.desk.clock.advance(400ms);
        QTest::qWait(50);
        settle();
        QCOMPARE(chooser.router.location().path(), opens ? u"/app"_s : u"/hotels"_s);
        // The opened hotel is remembered, which is what later marks its card as the last used.
        if (opens)
            QCOMPARE(chooser.desk.hotel().lastUsedId(), u"h1"_s);
    }

    void theSearchFieldShowsFromFourHotels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        // Three and four are the two sides of the limit.
        QTest::newRow("three") << 3 << false;
        QTest::newRow("four") << 4 << true;
    }
    void theSearchFieldShowsFromFourHotels()
    {
        QFETCH(int, count);
        QFETCH(bool, shown);
        Chooser chooser;
        QVERIFY(chooser.signIn(hotels(count)));
        chooser.show();
        QCOMPARE(chooser.searchShown(), shown);
    }

    void theSearchFindsNameOrTownInAnyCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Blanks around the text do not count, so a text of blanks alone filters nothing and all
        // four hotels stay. "  DIGHA " finds both "Digha" and "New Digha", so part of a town is
        // enough.
        QTest::newRow("blanks only") << u"   "_s << QStringList { u"h1"_s, u"h2"_s, u"h3"_s, u"h4"_s };
        QTest::newRow("a town in capitals with blanks") << u"  DIGHA "_s << QStringList { u"h2"_s, u"h4"_s };
        QTest::newRow("a name") << u"hotel 3"_s << QStringList { u"h3"_s };
        QTest::newRow("nothing") << u"zzz"_s << QStringList {};
    }
    void theSearchFindsNameOrTownInAnyCase()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        Chooser chooser;
        QVERIFY(chooser.signIn({ hotel(1), hotel(2, u"Digha"_s), hotel(3), hotel(4, u"New Digha"_s) }));
        chooser.show();
        chooser.searchField()->setText(text);
        settle();
        QStringList ids;
        for (const HotelCard *card : chooser.cards())
            ids << card->hotel().id();
        QCOMPARE(ids, found);
        // The message is part of the page in every row, found or not, and only its visibility
        // changes.
        const auto *noMatch = chooser.screen->findChild<PaintedControl *>(u"no-match"_s);
        QCOMPARE(noMatch->isVisibleTo(chooser.screen.get()), found.isEmpty());
        QCOMPARE(noMatch->accessibleName(), u"No hotel matches that."_s);
        // Screen readers hear it only while it shows.
        QCOMPARE(treeNames(QAccessible::queryAccessibleInterface(chooser.screen.get())).contains(u"No hotel matches that."_s),
            found.isEmpty());
        // The field depends on how many hotels the user has, not on how many match. Otherwise a
        // search with no result would take away the field needed to undo it.
        QVERIFY(chooser.searchShown());
    }

    void aLanguageChangeRewordsThePageAndKeepsTheSearch()
    {
        Chooser chooser;
        QVERIFY(chooser.signIn(hotels(4)));
        chooser.show();
        QLineEdit *search = chooser.searchField();
        search->setText(u"hotel 1"_s);
        settle();
        CtxRoot::find(chooser.screen.get())->setLanguage(Language::Bn);
        settle();
        // The same widget, not a new one with the text copied in, so the typed text survives the
        // change of language.
        QCOMPARE(chooser.searchField(), search);
        QCOMPARE(search->text(), u"hotel 1"_s);
        QCOMPARE(search->placeholderText(), u"হোটেল বা জায়গা"_s);
        // "hotel 1" matches only the first of the four, so the filter still holds after the
        // rewording.
        QCOMPARE(chooser.cards().size(), 1);
        QStringList words;
        for (const auto *control : chooser.cards().first()->findChildren<PaintedControl *>())
            words << control->accessibleName();
        // Only the count and its word change language: the 3 members are written in Bengali
        // digits, while the town stays as it was entered.
        QVERIFY2(words.contains(u"Puri · ৩ জন"_s), qPrintable(words.join(u" | "_s)));
    }

    void tabReadsThePageInOrderAfterALanguageChange()
    {
        Chooser chooser;
        QVERIFY(chooser.signIn(hotels(4)));
        chooser.show();
        // The header is built again in Bengali, after the cards: Tab must still reach it first.
        CtxRoot::find(chooser.screen.get())->setLanguage(Language::Bn);
        settle();
        QWidget *screen = chooser.screen.get();
        const QList<QWidget *> walk = tabWalk(screen, 12);
        const qsizetype logOut = reachedAt(walk, screen->findChild<QWidget *>(u"log-out"_s));
        const qsizetype search = reachedAt(walk, chooser.searchField());
        const qsizetype firstCard = reachedAt(walk, screen->findChild<QWidget *>(hotelCardKey(u"h1"_s)));
        // The first stop must really be found. The two checks after it then cover the others as
        // well, since a negative position could not be greater than this one.
        QVERIFY(logOut >= 0);
        QVERIFY(search > logOut);
        QVERIFY(firstCard > search);
        // A scroll area among the stops would be a press of Tab that leads to nothing the user can
        // act on.
        for (const QWidget *stop : walk)
            QVERIFY2(!qobject_cast<const QAbstractScrollArea *>(stop), stop->metaObject()->className());
    }

    void theBrandLoaderShowsOnceTheSessionEnds()
    {
        Chooser chooser;
        QVERIFY(chooser.signIn(hotels(2)));
        chooser.show();
        // Seen before signing out, so that the hidden grid below is known to come from the end of
        // the session.
        QVERIFY(chooser.screen->grid()->isVisibleTo(chooser.screen.get()));
        auto out = chooser.desk.auth().signOut();
        QVERIFY(finishes(out));
        settle();
        QVERIFY(!chooser.screen->grid()->isVisibleTo(chooser.screen.get()));
        QVERIFY(chooser.screen->findChild<BrandLoader *>()->isVisibleTo(chooser.screen.get()));
    }

    void theCardLineGivesTheTownAndTheMembers_data()
    {
        QTest::addColumn<QString>("town");
        QTest::addColumn<qint64>("members");
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<QString>("line");
        // One takes "person" and zero takes "people". Without a town the dot goes too, so the line
        // starts with the count, and 1200 is written as 1,200.
        QTest::newRow("one member") << u"Puri"_s << qint64(1) << false << u"Puri · 1 person"_s;
        QTest::newRow("no members") << u"Puri"_s << qint64(0) << false << u"Puri · 0 people"_s;
        QTest::newRow("no town") << QString() << qint64(1200) << false << u"1,200 people"_s;
        QTest::newRow("Bengali") << u"Puri"_s << qint64(12) << true << u"Puri · ১২ জন"_s;
        QTest::newRow("Bengali, one") << QString() << qint64(1) << true << u"১ জন"_s;
    }
    void theCardLineGivesTheTownAndTheMembers()
    {
        QFETCH(QString, town);
        QFETCH(qint64, members);
        QFETCH(bool, bengali);
        QFETCH(QString, line);
        // The line is worked out from the context and the hotel alone, so no screen is needed
        // here.
        const Ctx ctx { .language = bengali ? Language::Bn : Language::En };
        QCOMPARE(hotelLineText(ctx, hotel(1, town, members)), line);
    }

    void tapsAreIgnoredWhileAHotelOpens()
    {
        Chooser chooser;
        // The answer never comes, so the hotel stays opening for the whole test.
        chooser.desk.service.on("POST", u"/api/v1/hotels/:id/open"_s, FakeAnswer::hold());
        QVERIFY(chooser.signIn(hotels(3)));
        chooser.show();
        chooser.tap(u"h2"_s);
        // The first request must be out before the other taps, or they would not meet an opening
        // in progress.
        QVERIFY(QTest::qWaitFor([&] { return chooser.openRequests() == 1; }));
        // Both another card and the same card are tried, and neither may add a request or change
        // the name on the overlay.
        chooser.tap(u"h1"_s);
        chooser.tap(u"h2"_s);
        // Some real time, so that a second request sent by mistake would have arrived before the
        // count.
        QTest::qWait(100);
        settle();
        QCOMPARE(chooser.openRequests(), 1);
        QCOMPARE(chooser.desk.service.requestsTo("POST", u"/api/v1/hotels/:id/open"_s).first().param(u"id"_s), u"h2"_s);
        QCOMPARE(chooser.overlayMessage(), u"Opening Hotel 2"_s);
    }

    void aRefusedOpenShowsTheFailureAndTheCardsWorkAgain()
    {
        Chooser chooser;
        chooser.desk.service.on("POST", u"/api/v1/hotels/:id/open"_s,
            FakeAnswer::problem(403, u"Forbidden"_s, u"You were removed from this hotel"_s, u"forbidden"_s));
        QVERIFY(chooser.signIn(hotels(2)));
        chooser.show();
        chooser.tap(u"h1"_s);
        // The name is cleared once the refusal has been handled, and with it the overlay goes.
        QVERIFY(QTest::qWaitFor([&] { return !chooser.screen->openingName(); }));
        QCOMPARE(chooser.overlayMessage(), QString());
        QCOMPARE(toastTexts(*chooser.screen), QStringList { u"You were removed from this hotel"_s });
        QCOMPARE(chooser.router.location().path(), u"/hotels"_s);
        // The answer is the same refusal, so what counts is that a second request goes out at all:
        // the first failure must not leave the cards locked.
        chooser.tap(u"h2"_s);
        QVERIFY(QTest::qWaitFor([&] { return chooser.openRequests() == 2; }));
    }

    void anOpenAnswerThatCannotBeReadShowsTheGenericWordsInTheUsersLanguage()
    {
        Chooser chooser;
        // The id is a number where the program writes text, so the request succeeds but its body
        // cannot be read as a hotel. The service gave no words of its own, so the toast falls back
        // to the general ones.
        const QJsonObject unreadable { { u"id"_s, 7 }, { u"name"_s, u"Hotel 1"_s } };
        chooser.desk.service.on("POST", u"/api/v1/hotels/:id/open"_s, FakeAnswer::json(unreadable));
        QVERIFY(chooser.signIn(hotels(2)));
        chooser.show({ .height = 900, .language = Language::Bn });
        chooser.tap(u"h1"_s);
        QVERIFY(QTest::qWaitFor([&] { return !chooser.screen->openingName(); }));
        QCOMPARE(toastTexts(*chooser.screen), QStringList { u"কিছু একটা গোলমাল হয়েছে। আবার চেষ্টা করুন।"_s });
    }

    void theLastHotelUsedHereHasThePrimaryBorder()
    {
        Chooser chooser;
        // Stored before the sign-in and the screen, as it would be from an earlier visit.
        chooser.desk.prefs->setString(u"last_hotel"_s, u"h2"_s);
        QVERIFY(chooser.signIn(hotels(3)));
        chooser.show({ .width = 1280, .height = 900 });
        const QList<HotelCard *> cards = chooser.cards();
        QCOMPARE(cards.size(), 3);
        const QImage shot = picture(chooser.screen.get());
        const TolloraColors &c = Ctx::of(chooser.screen.get()).colors;
        for (const HotelCard *card : cards) {
            QCOMPARE(card->isLastUsed(), card->hotel().id() == u"h2"_s);
            // The middle of the card's top edge.
            const QPoint edge = card->mapTo(chooser.screen.get(), QPoint(card->width() / 2, 0));
            const QColor seen = shot.pixelColor(edge);
            const QColor wanted = card->isLastUsed() ? c.primary : c.line;
            // The three channel differences are added up and must stay under 40, so a shade off by
            // 10 in each channel, 30 in all, still passes.
            QVERIFY2(std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green())
                        + std::abs(seen.blue() - wanted.blue()) < 40,
                qPrintable(card->hotel().id() + u" "_s + seen.name()));
        }
    }

    void theGridHasThreeTwoOrOneColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // Each pair of rows is the two sides of a limit: three columns from 1000, two from 620,
        // one below that.
        QTest::newRow("1000") << 1000 << 3;
        QTest::newRow("999") << 999 << 2;
        QTest::newRow("620") << 620 << 2;
        QTest::newRow("619") << 619 << 1;
    }
    void theGridHasThreeTwoOrOneColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(HotelGrid::columnsFor(width), columns);
    }

    void cardsOnAWideScreenStandThreeInARow()
    {
        Chooser chooser;
        QVERIFY(chooser.signIn(hotels(4)));
        chooser.show({ .width = 1280, .height = 900 });
        const QList<QWidget *> cells = chooser.screen->grid()->cells();
        QCOMPARE(cells[0]->x(), 32);
        QCOMPARE(chooser.screen->grid()->columns(), 3);
        QCOMPARE(cells[0]->y(), cells[2]->y());
        // The fourth card starts the second row, one card height and one gap below the first.
        QCOMPARE(cells[3]->y(), cells[0]->y() + cells[0]->height() + HotelGrid::gap);
        // The row is 1100 wide, and what two gaps leave is shared by three cards in whole pixels.
        // The next card then starts one such width and one gap further on.
        QCOMPARE(cells[0]->width(), (1100 - 2 * HotelGrid::gap) / 3);
        QCOMPARE(cells[1]->x() - cells[0]->x(), (1100 - 2 * HotelGrid::gap) / 3 + HotelGrid::gap);
    }

    void threeHundredHotelsAppearWithoutALongStagger()
    {
        Chooser chooser;
        QVERIFY(chooser.signIn(hotels(300)));
        chooser.show({ .width = 1280, .height = 900, .reduceMotion = false });
        const QList<QWidget *> cells = chooser.screen->grid()->cells();
        QCOMPARE(cells.size(), 300);
        // The longest delay allowed, reached at the last staggered card. With a further step for
        // each card, the 300th would wait about 299 steps before it appeared.
        const auto longest = RiseIn::step * RiseIn::lastStaggered;
        for (QWidget *cell : cells)
            QVERIFY(static_cast<RiseIn *>(cell)->startDelay() <= longest);
        // The longest delay plus one full rise, with 100 ms to spare, so even the last card must
        // have arrived.
        chooser.desk.clock.advance(longest + RiseIn::duration + 100ms);
        settle();
        for (QWidget *cell : cells)
            QCOMPARE(static_cast<RiseIn *>(cell)->progress(), 1.0);
    }

    void aRisingCardsShadowIsPaintedByTheGridThroughout()
    {
        Chooser chooser;
        QVERIFY(chooser.signIn(hotels(4)));
        chooser.show({ .width = 1280, .height = 900, .reduceMotion = false });
        // The last card is the one that starts latest, so it is still waiting when the checks
        // begin.
        auto *cell = static_cast<RiseIn *>(chooser.screen->grid()->cells().last());
        // Direct children only, so that the shadow found is the card's own and not one of a
        // control inside it.
        const auto *shadow = cell->child()->findChild<TolloraCard *>()->findChild<PaintBeyond *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(shadow);
        // Held out of sight behind its picture, the card keeps its shadow where it will land.
        QVERIFY(cell->standsIn());
        // The shadow is painted by the cell's parent, and the same host must hold after the rise,
        // or the shadow would jump when the card lands.
        QCOMPARE(shadow->host(), cell->parentWidget());
        chooser.desk.clock.advance(cell->startDelay() + RiseIn::duration + 100ms);
        settle();
        QVERIFY(!cell->standsIn());
        QCOMPARE(shadow->host(), cell->parentWidget());
    }

    void theNewHotelFormIsABottomSheetThatTakesTypingAtOnce()
    {
        Chooser chooser;
        QVERIFY(chooser.signIn({}, true));
        chooser.show({ .width = 1280, .height = 900 });
        chooser.screen->findChild<PaintedControl *>(u"new-hotel"_s)->tap();
        settle();
        auto *sheet = chooser.screen->findChild<PanelFrame *>(u"new-hotel-sheet"_s);
        QVERIFY(sheet);
        // A sheet even at 1280 wide, so the placement does not depend on a narrow window.
        QCOMPARE(OverlayEntry::holding(sheet)->placement(), OverlayPlacement::Sheet);
        auto *name = sheet->findChild<QLineEdit *>(u"new-hotel-name"_s);
        QTRY_COMPARE(sheet->window()->focusWidget(), name);
        // The keys go to whatever has the focus, not to the field by name, so the text arrives
        // only if the form took the focus by itself.
        QTest::keyClicks(sheet->window()->focusWidget(), u"Sea View"_s);
        QCOMPARE(name->text(), u"Sea View"_s);
    }

    void aRefusedCreationShowsTheServiceMessageAndKeepsWhatWasTyped()
    {
        Chooser chooser;
        QVERIFY(chooser.signIn({}, true));
        chooser.desk.service.on("POST", u"/api/v1/hotels"_s,
            FakeAnswer::problem(422, u"Invalid"_s, u"The owner's address must be a Gmail address"_s, u"invalid"_s));
        chooser.show({ .width = 1280, .height = 900 });
        QVERIFY(chooser.screen->findChild<QWidget *>(u"no-hotels"_s));
        chooser.screen->findChild<PaintedControl *>(u"new-hotel"_s)->tap();
        settle();
        auto *sheet = chooser.screen->findChild<PanelFrame *>(u"new-hotel-sheet"_s);
        QVERIFY(sheet);
        // Nothing typed: the service judges three empty strings.
        sheet->submit();
        QVERIFY(QTest::qWaitFor([&] { return !sheet->isBusy(); }));
        const QJsonObject empty { { u"name"_s, u""_s }, { u"town"_s, u""_s }, { u"ownerEmail"_s, u""_s } };
        QCOMPARE(chooser.desk.service.requestsTo("POST", u"/api/v1/hotels"_s).value(0).json(), empty);
        QCOMPARE(sheet->errorShown(), u"The owner's address must be a Gmail address"_s);

        // The blanks around the name stay in the field after the refusal, but the accepted request
        // below sends "Sea View" without them.
        sheet->findChild<QLineEdit *>(u"new-hotel-name"_s)->setText(u" Sea View "_s);
        sheet->findChild<QLineEdit *>(u"new-hotel-town"_s)->setText(u"Puri"_s);
        sheet->findChild<QLineEdit *>(u"new-hotel-owner"_s)->setText(u"owner@yahoo.com"_s);
        sheet->submit();
        QVERIFY(QTest::qWaitFor([&] { return !sheet->isBusy(); }));
        QCOMPARE(sheet->errorShown(), u"The owner's address must be a Gmail address"_s);
        QCOMPARE(sheet->findChild<QLineEdit *>(u"new-hotel-name"_s)->text(), u" Sea View "_s);
        QCOMPARE(sheet->findChild<QLineEdit *>(u"new-hotel-owner"_s)->text(), u"owner@yahoo.com"_s);

        // Accepted: Me is read again before the sheet closes, so the card is there with the toast.
        chooser.desk.service.on("POST", u"/api/v1/hotels"_s, FakeAnswer::json(QJsonObject { { u"id"_s, u"h9"_s } }, 201));
        chooser.desk.service.on("GET", u"/api/v1/me"_s, FakeAnswer::json(meWith({ hotel(9) }, true)));
        sheet->submit();
        QVERIFY(QTest::qWaitFor([&] { return toastTexts(*chooser.screen).size() == 1; }));
        QCOMPARE(toastTexts(*chooser.screen), QStringList { u"Sea View created"_s });
        const QJsonObject sent { { u"name"_s, u"Sea View"_s }, { u"town"_s, u"Puri"_s }, { u"ownerEmail"_s, u"owner@yahoo.com"_s } };
        // last(), because the two refused requests are still in the log.
        QCOMPARE(chooser.desk.service.requestsTo("POST", u"/api/v1/hotels"_s).last().json(), sent);
        settle();
        // The list started empty, so the one card comes from the second reading of Me, and the
        // note for an empty list is gone.
        QCOMPARE(chooser.cards().size(), 1);
        QVERIFY(!chooser.screen->findChild<QWidget *>(u"no-hotels"_s));
    }

    void picturesForReview_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("admin");
        // Four counts for two kinds of user, less the skipped pair, make seven rows, and each is
        // pictured in all eight setups.
        for (int count : { 0, 1, 3, 8 }) {
            for (bool admin : { false, true }) {
                if (count == 0 && !admin)
                    continue;
                QTest::addRow("%d %s", count, admin ? "admin" : "staff") << count << admin;
            }
        }
    }
    void picturesForReview()
    {
        QFETCH(int, count);
        QFETCH(bool, admin);
        QList<HotelSummary> list = hotels(count);
        // The third hotel tries the layout with a long name, no town and a single member. The
        // index exists only in lists of three or more, hence the check.
        if (count > 2)
            list[2] = HotelSummary(
                u"h3"_s, u"Sonar Bangla Grand Residency and Banquets"_s, {}, u"Front desk"_s, u"FrontDesk"_s, {}, 1);
        for (const ShotSetup &setup : reviewSetups()) {
            Chooser chooser;
            chooser.desk.prefs->setString(u"last_hotel"_s, u"h2"_s);
            // Held, so a lone hotel that opens by itself is pictured with its overlay up instead
            // of leaving for /app.
            chooser.desk.service.on("POST", u"/api/v1/hotels/:id/open"_s, FakeAnswer::hold());
            QVERIFY(chooser.signIn(list, admin));
            chooser.show(setup);
            keep(chooser.screen.get(), u"chooser-%1-%2"_s.arg(count).arg(admin ? u"admin"_s : u"staff"_s), setup);
        }
    }

    void pictureOfTheNewHotelSheet()
    {
        for (const ShotSetup &setup : reviewSetups()) {
            Chooser chooser;
            chooser.desk.service.on("POST", u"/api/v1/hotels"_s,
                FakeAnswer::problem(422, u"Invalid"_s, u"Name is required"_s, u"invalid"_s));
            QVERIFY(chooser.signIn(hotels(2), true));
            chooser.show(setup);
            chooser.screen->findChild<PaintedControl *>(u"new-hotel"_s)->tap();
            settle();
            auto *sheet = chooser.screen->findChild<PanelFrame *>(u"new-hotel-sheet"_s);
            QVERIFY(sheet);
            // Only the town is filled in, so the picture shows the refusal next to an empty name
            // and a value that was kept.
            sheet->findChild<QLineEdit *>(u"new-hotel-town"_s)->setText(u"Puri"_s);
            sheet->submit();
            // The refusal must be back before the picture, or it would show the form still busy.
            QVERIFY(QTest::qWaitFor([&] { return !sheet->isBusy(); }));
            chooser.desk.clock.advance(1000ms);
            settle();
            keep(chooser.screen.get(), u"new-hotel-sheet"_s, setup);
        }
    }
};

TOLLORA_TEST_MAIN(ChooseHotelTest)
#include "tst_choose_hotel.moc"
