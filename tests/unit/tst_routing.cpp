// Locations, the matching of the route table and the router's redirect loop.

#include "core/routing/router.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The tests look at keys and states, so a bare QWidget is enough as the content of a page.
// Children carry patterns relative to their parent.
Route page(QString pattern, std::vector<Route> children = {})
{
    return Route::page(
        std::move(pattern), {}, [](const RouteState &, Router &) { return new QWidget; }, std::move(children));
}

// The order of children matters, since the first fit wins: ledger/:id stands before :tab. The
// shell adds no segment of its own, so the pages inside it carry full paths.
std::vector<Route> table()
{
    return { page(u"/"_s), page(u"/signin"_s),
        Route::shell(
            u"frame"_s, {}, [](const RouteState &, QWidget *, Router &) { return new QWidget; },
            [](QWidget *, const RouteState &) {},
            { page(u"/app"_s), page(u"/app/bookings"_s, { page(u":id"_s) }),
                page(u"/app/accounts"_s, { page(u"ledger/:id"_s), page(u":tab"_s) }) }) };
}

// "frame[/app/accounts /app/accounts/ledger/7]" for a shell around two pages.
QString describe(const std::vector<MatchedPage> &pages)
{
    QStringList keys;
    // Calls itself for the pages inside a shell; a page with nothing inside is written as its key
    // alone.
    for (const MatchedPage &matched : pages)
        keys << (matched.inner.empty() ? matched.key : matched.key + u"["_s + describe(matched.inner) + u"]"_s);
    return keys.join(u' ');
}

Router::Redirect moving(QHash<QString, QString> moves)
{
    // The moves are copied into the function, because it outlives the call that made it. A path
    // without an entry gives nullopt, which tells the router that the location may stay. The query
    // plays no part in the lookup.
    return [moves](const Location &at, const QWidget *) -> std::optional<Location> {
        if (!moves.contains(at.path()))
            return std::nullopt;
        return Location::parse(moves.value(at.path()));
    };
}

Router::Unmatched toStart()
{
    return [](const Location &) { return Location(); };
}

} // namespace

class RoutingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The path comes out in one normal form: no empty segments, no slash at the end, special
    // characters encoded. Segments are the decoded pieces, and text is the path with its query.
    void locationReadsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("text");
        QTest::newRow("root") << u""_s << u"/"_s << QStringList {} << u""_s << u"/"_s;
        QTest::newRow("trailing slash") << u"/app/bookings/"_s << u"/app/bookings"_s
                                        << QStringList { u"app"_s, u"bookings"_s } << u""_s << u"/app/bookings"_s;
        QTest::newRow("doubled slash") << u"//app//rooms"_s << u"/app/rooms"_s << QStringList { u"app"_s, u"rooms"_s }
                                       << u""_s << u"/app/rooms"_s;
        QTest::newRow("query") << u"/app/bookings?open=42&tab=x"_s << u"/app/bookings"_s
                               << QStringList { u"app"_s, u"bookings"_s } << u"42"_s
                               << u"/app/bookings?open=42&tab=x"_s;
        // The encoded slash must stay encoded in the path. Decoding before splitting would turn
        // the one segment a/b c into two.
        QTest::newRow("encoded segment") << u"/app/bookings/a%2Fb%20c"_s << u"/app/bookings/a%2Fb%20c"_s
                                         << QStringList { u"app"_s, u"bookings"_s, u"a/b c"_s } << u""_s
                                         << u"/app/bookings/a%2Fb%20c"_s;
        // The part after # is dropped, and the typed blank is encoded in the path and the text but
        // plain in the segment.
        QTest::newRow("typed space") << u"/app/bookings/a b#top"_s << u"/app/bookings/a%20b"_s
                                     << QStringList { u"app"_s, u"bookings"_s, u"a b"_s } << u""_s
                                     << u"/app/bookings/a%20b"_s;
        QTest::newRow("encoded value") << u"/app/bills?open=a%26b%3D%25"_s << u"/app/bills"_s
                                       << QStringList { u"app"_s, u"bills"_s } << u"a&b=%"_s
                                       << u"/app/bills?open=a%26b%3D%25"_s;
    }
    void locationReadsWhatWasTyped()
    {
        QFETCH(QString, typed);
        const Location location = Location::parse(typed);
        QTEST(location.path(), "path");
        QTEST(location.segments(), "segments");
        // A missing value is read as an empty text, so rows without open can use the same column.
        QTEST(location.query(u"open"_s).value_or(QString()), "open");
        QTEST(location.text(), "text");
    }

    void queryValuesAreEncodedOnceAndReadBackWhole()
    {
        // The id holds characters that would end a value or a query if left raw. Its %41 would
        // come back as the letter A if it were decoded once too often.
        const QString id = u"4 2&x=%41#?/"_s;
        const Location location(u"/app/bookings"_s, { { u"open"_s, id } });
        QCOMPARE(Location::parse(location.text()).query(u"open"_s), id);
        QVERIFY(!location.text().contains(u' '));
    }

    // Two locations are equal by what their text says. The extra value rides along and must be
    // asked for by its own type: another type, or none carried, gives nothing.
    void theExtraValueIsCarriedButNotCompared()
    {
        const Location plain = Location::parse(u"/app/team/role"_s);
        const Location carrying = Location::parse(u"/app/team/role"_s, 7);
        QVERIFY(plain == carrying);
        QCOMPARE(*carrying.extraAs<int>(), 7);
        QVERIFY(!carrying.extraAs<QString>());
        QVERIFY(!plain.extraAs<int>());
    }

    void routesMatchInTheirOrderAndTakeTheWholePath_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pages");
        QTest::newRow("root") << u"/"_s << u"/"_s;
        QTest::newRow("top page") << u"/signin"_s << u"/signin"_s;
        QTest::newRow("in the frame") << u"/app"_s << u"frame[/app]"_s;
        // The result holds the whole chain from parent to child, not just the deepest page.
        QTest::newRow("parent stays under its child")
            << u"/app/bookings/42"_s << u"frame[/app/bookings /app/bookings/42]"_s;
        QTest::newRow("a named child before a parameter")
            << u"/app/accounts/ledger/7"_s << u"frame[/app/accounts /app/accounts/ledger/7]"_s;
        // ledger/:id does not fit the single segment gst, so matching goes on to :tab. The key
        // shows the actual segment and not the pattern.
        QTest::newRow("a parameter when the name does not fit")
            << u"/app/accounts/gst"_s << u"frame[/app/accounts /app/accounts/gst]"_s;
        QTest::newRow("the query is no part of it") << u"/app/bookings?open=1"_s << u"frame[/app/bookings]"_s;
    }
    void routesMatchInTheirOrderAndTakeTheWholePath()
    {
        QFETCH(QString, typed);
        const std::vector<Route> routes = table();
        const auto pages = matchRoutes(routes, Location::parse(typed));
        QVERIFY(pages);
        QTEST(describe(*pages), "pages");
    }

    // A parameter takes exactly one segment, so in /app/bookings/42/more the last one is left
    // over. That fails the whole match; no parent is returned in its place.
    void aPathNoRouteTakesWholeMatchesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("unknown") << u"/nowhere"_s;
        QTest::newRow("too deep") << u"/app/bookings/42/more"_s;
        QTest::newRow("deeper than any child") << u"/app/accounts/ledger/7/x"_s;
    }
    void aPathNoRouteTakesWholeMatchesNothing()
    {
        QFETCH(QString, typed);
        const std::vector<Route> routes = table();
        QVERIFY(!matchRoutes(routes, Location::parse(typed)));
    }

    void parametersAreDecodedAndTheQueryIsTheWholeLocations()
    {
        const std::vector<Route> routes = table();
        const auto pages = matchRoutes(routes, Location::parse(u"/app/bookings/a%2Fb?x=1"_s));
        QVERIFY(pages);
        // The frame is the only outer page. Inside it, front is the bookings list and back is the
        // page of the id.
        const MatchedPage &detail = pages->front().inner.back();
        // The parameter is decoded, while matchedPath below keeps %2F so that it still reads as
        // one segment.
        QCOMPARE(detail.state.parameter(u"id"_s), u"a/b"_s);
        QCOMPARE(detail.state.matchedPath, u"/app/bookings/a%2Fb"_s);
        // The parent page sees the query too, although the location goes one segment deeper than
        // the parent.
        QCOMPARE(pages->front().inner.front().state.query(u"x"_s), u"1"_s);
        QCOMPARE(pages->front().state.location.path(), u"/app/bookings/a%2Fb"_s);
    }

    // The redirect is asked again about its own answer: /signin leads to /app, and that to
    // /app/bookings?open=3, which has no entry and stays.
    void redirectsRunUntilTheLocationMayStay()
    {
        Router router(
            table(), moving({ { u"/signin"_s, u"/app"_s }, { u"/app"_s, u"/app/bookings?open=3"_s } }), toStart());
        router.go(Location::parse(u"/signin"_s));
        QCOMPARE(router.location().text(), u"/app/bookings?open=3"_s);
        QCOMPARE(describe(router.pages()), u"frame[/app/bookings]"_s);
    }

    void aRedirectLoopLeavesTheRouterWhereItWas()
    {
        Router router(table(), moving({ { u"/signin"_s, u"/app"_s }, { u"/app"_s, u"/signin"_s } }), toStart());
        QSignalSpy navigated(&router, &Router::navigated);
        // Must be set before go, since the warning comes during that call. The test fails if the
        // message never appears.
        QTest::ignoreMessage(QtWarningMsg, "The router found no page for /signin; it stays where it is.");
        router.go(Location::parse(u"/signin"_s));
        // The router gives up on the whole navigation: it keeps its first location and sends no
        // signal, not even for a step in between.
        QCOMPARE(router.location().path(), u"/"_s);
        QCOMPARE(navigated.count(), 0);
    }

    void anUnmatchedLocationGoesWhereTheRouterIsTold()
    {
        // The answer replaces the location completely, so the unknown path's query is not carried
        // over.
        Router router(table(), moving({}), [](const Location &) { return Location::parse(u"/signin"_s); });
        router.go(Location::parse(u"/nowhere?x=1"_s));
        QCOMPARE(router.location().path(), u"/signin"_s);
    }

    void homeIsWhereTheUnmatchedFunctionSendsTheCurrentLocation()
    {
        QString asked;
        // asked is captured by reference and shows which location the router passed to the
        // function.
        Router router(table(), moving({}), [&](const Location &at) {
            asked = at.path();
            return Location::parse(u"/hotels"_s);
        });
        router.go(Location::parse(u"/signin"_s));
        QCOMPARE(router.home().path(), u"/hotels"_s);
        QCOMPARE(asked, u"/signin"_s);
        // Asking is no navigation.
        QCOMPARE(router.location().path(), u"/signin"_s);
    }

    // Going to the current location is dropped, which keeps the count at 1. One that carries a
    // value goes through, although the two compare as equal, because a new value would otherwise
    // be lost.
    void theSameLocationAgainIsNoNavigationUnlessItCarriesAValue()
    {
        Router router(table(), moving({}), toStart());
        QSignalSpy navigated(&router, &Router::navigated);
        router.go(Location::parse(u"/app"_s));
        router.go(Location::parse(u"/app"_s));
        QCOMPARE(navigated.count(), 1);
        router.go(Location::parse(u"/app"_s, 1));
        QCOMPARE(navigated.count(), 2);
        router.replace(Location::parse(u"/signin"_s));
        QCOMPARE(navigated.count(), 3);
        // The signal's first argument is the motion, and replace must announce an instant one.
        QCOMPARE(navigated.last().first().value<Motion>(), Motion::Instant);
    }

    void aBackActionGoesToItsLocation()
    {
        Router router(table(), moving({}), toStart());
        router.go(Location::parse(u"/app/bookings/5"_s));
        // backTo only makes the action, ready to be given to a button. The second pair of brackets
        // runs it.
        router.backTo(Location::parse(u"/app"_s))();
        QCOMPARE(router.location().path(), u"/app"_s);
    }

    void refreshRunsTheRedirectOncePerTurnAndOnlyMovesWhenItMust()
    {
        // The redirect reads and changes both variables by reference, so they are declared before
        // the router and outlive it.
        bool signedOut = false;
        int asked = 0;
        Router router(
            table(),
            [&](const Location &at, const QWidget *) -> std::optional<Location> {
                ++asked;
                // The check on the path lets /signin itself stay; without it the redirect would
                // answer with the same location again and again.
                if (signedOut && at.path() != u"/signin"_s)
                    return Location::parse(u"/signin"_s);
                return std::nullopt;
            },
            toStart());
        router.go(Location::parse(u"/app"_s));
        QSignalSpy navigated(&router, &Router::navigated);
        // The go above has already asked the redirect, so the count starts anew here.
        asked = 0;
        router.refresh();
        router.refresh();
        // refresh only posts its work. Two calls in a row leave one run, and delivering the posted
        // events stands for the end of the turn.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(asked, 1);
        QCOMPARE(navigated.count(), 0);
        // Changes the redirect's answer without telling the router, which learns of it through the
        // next refresh.
        signedOut = true;
        router.refresh();
        QCOMPARE(router.location().path(), u"/app"_s); // not before the end of the turn
        QCoreApplication::sendPostedEvents();
        QCOMPARE(router.location().path(), u"/signin"_s);
        QCOMPARE(navigated.count(), 1);
    }
};

TOLLORA_TEST_MAIN(RoutingTest)
#include "tst_routing.moc"
