/*
 * Checks how a query turns a list of palette items into the rows to show, along with the helpers
 * for group headings, key cap hints and arrow keys. The row tests feed one shared list through
 * paletteRows and compare labels, origins or heading flags. Where a slot has a _data partner, Qt
 * Test runs the partner first and then the slot once for each row it added.
 */
#include "core/theme/ctx.h"
#include "features/shell/command_palette/palette_filter.h"
#include "palette_labels.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {

// An omitted hint stays nullopt, which is not the same as an empty string. No action is set, so
// these items serve for matching and ordering alone.
PaletteItem item(const QString &label, int group, std::optional<QString> hint = std::nullopt, const QString &keywords = {})
{
    return PaletteItem{.label = label, .icon = u"home"_s, .group = group, .hint = std::move(hint), .keywords = keywords};
}

// Built on the first call and then shared by reference. Tests rely on positions as well as text:
// "How to book a room" has to stay at index 4, and "room 101" has to stay the hint of both an
// action and a found item.
const QList<PaletteItem> &given()
{
    static const QList<PaletteItem> items{
        item(u"Home"_s, PaletteGroup::goTo, u"G H"_s, u"start হোম"_s),
        item(u"New booking"_s, PaletteGroup::actions, u"room 101"_s),
        item(u"Bookings"_s, PaletteGroup::goTo),
        item(u"Booking B-17 · Ravi"_s, PaletteGroup::found, u"12 Dec – 14 Dec · room 101"_s),
        item(u"How to book a room"_s, PaletteGroup::guides),
        item(u"বুকিং খাতা"_s, PaletteGroup::goTo, std::nullopt, u"ledger"_s),
    };
    return items;
}

} // namespace

class TestPaletteFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsForAQuery_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("labels");
        // Found and guide items wait for a query, so the six items give four rows, still in their
        // given order.
        QTest::newRow("empty: pages and actions only")
            << QString() << QStringList{u"Home"_s, u"New booking"_s, u"Bookings"_s, u"বুকিং খাতা"_s};
        QTest::newRow("blanks count as empty")
            << u"   "_s << QStringList{u"Home"_s, u"New booking"_s, u"Bookings"_s, u"বুকিং খাতা"_s};
        // The leading blank and the capitals don't count: " BOOK" matches as "book".
        QTest::newRow("label, any case, guides last")
            << u" BOOK"_s
            << QStringList{u"New booking"_s, u"Bookings"_s, u"Booking B-17 · Ravi"_s, u"How to book a room"_s};
        QTest::newRow("a keyword") << u"start"_s << QStringList{u"Home"_s};
        QTest::newRow("a Bengali keyword") << u"হোম"_s << QStringList{u"Home"_s};
        QTest::newRow("a Bengali label") << u"খাতা"_s << QStringList{u"বুকিং খাতা"_s};
        // "New booking" has this hint too, but it is in the actions group, where hints are not
        // searched.
        QTest::newRow("a hint matches in the found group only") << u"room 101"_s << QStringList{u"Booking B-17 · Ravi"_s};
        QTest::newRow("the whole query, blanks inside") << u"new b"_s << QStringList{u"New booking"_s};
        QTest::newRow("nothing") << u"zzz"_s << QStringList{};
    }

    void rowsForAQuery()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, labels);
        QCOMPARE(labelsOf(paletteRows(given(), {}, {}, typed)), labels);
    }

    void typedItemsComeFirstAndOnlyWithAQuery()
    {
        // Logs each query handed to the callback, so the test can tell "not called" from "called
        // but dropped".
        QStringList asked;
        const TypedItems typed = [&](const QString &query) {
            asked << query;
            return QList<PaletteItem>{item(u"Open 12 Dec"_s, PaletteGroup::actions)};
        };
        QCOMPARE(labelsOf(paletteRows(given(), {}, typed, u" "_s)).size(), 4);
        QVERIFY(asked.isEmpty());
        QCOMPARE(labelsOf(paletteRows(given(), {}, typed, u" 12 DEC "_s)),
                 (QStringList{u"Open 12 Dec"_s, u"Booking B-17 · Ravi"_s}));
        // The callback ran once and got the query already trimmed and in lower case.
        QCOMPARE(asked, QStringList{u"12 dec"_s});
    }

    void lateItemsComeAfterTheGivenAndBeforeTheGuides()
    {
        const QList<PaletteItem> late{item(u"Booking ledger"_s, PaletteGroup::found), item(u"Guide to books"_s, PaletteGroup::guides)};
        const QList<PaletteRow> rows = paletteRows(given(), late, {}, u"boo"_s);
        QCOMPARE(labelsOf(rows), (QStringList{u"New booking"_s, u"Bookings"_s, u"Booking B-17 · Ravi"_s, u"Booking ledger"_s,
                                              u"How to book a room"_s, u"Guide to books"_s}));
        // An origin holds an index into its own source list, not a row number: row 3 is item 0 of
        // the late list.
        QCOMPARE(rows.at(3).origin, (PaletteOrigin{PaletteOrigin::Late, 0}));
        QCOMPARE(rows.at(4).origin, (PaletteOrigin{PaletteOrigin::Given, 4}));
    }

    void aHeadingStandsWhereTheGroupChanges()
    {
        // Found and guide items drop out before headings are set, so "Bookings" and "বুকিং খাতা"
        // become neighbours and the last row needs no heading.
        const QList<PaletteRow> rows = paletteRows(given(), {}, {}, {});
        QList<bool> headed;
        for (const PaletteRow &row : rows)
            headed << row.headed;
        // Go to, Actions, Go to again: the "Go to" heading is drawn twice.
        QCOMPARE(headed, (QList<bool>{true, true, true, false}));
    }

    void groupHeadings()
    {
        const Ctx bengali{.language = Language::Bn};
        QCOMPARE(paletteGroupLabel(Ctx(), PaletteGroup::goTo), u"Go to"_s);
        QCOMPARE(paletteGroupLabel(bengali, PaletteGroup::actions), u"কাজ"_s);
        QCOMPARE(paletteGroupLabel(Ctx(), PaletteGroup::guides), u"Guides"_s);
        QCOMPARE(paletteGroupLabel(Ctx(), 7), u"Found"_s);
        QCOMPARE(paletteGroupLabel(bengali, PaletteGroup::found), u"যা পাওয়া গেল"_s);
    }

    void aShortHintIsAKeyCap_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("keyCap");
        // The limit lies between ten and eleven: ten characters still make a key cap.
        QTest::newRow("ten") << u"0123456789"_s << true;
        QTest::newRow("eleven") << u"0123456789A"_s << false;
        QTest::newRow("money") << u"₹1,200"_s << true;
        // Fourteen code units, eight letters as a reader counts them: vowel signs join their letter.
        QTest::newRow("Bengali") << u"বুকিং খাতা আছে"_s << true;
        QTest::newRow("keys") << u"Ctrl K"_s << true;
    }

    void aShortHintIsAKeyCap()
    {
        QFETCH(QString, hint);
        QFETCH(bool, keyCap);
        QCOMPARE(hintIsKeyCap(hint), keyCap);
    }

    void arrowsWrapAround_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("next");
        QTest::newRow("down") << 0 << 3 << 1 << 1;
        QTest::newRow("down from the last") << 2 << 3 << 1 << 0;
        QTest::newRow("up from the first") << 0 << 3 << -1 << 2;
        // With no rows the selection stays 0; a plain remainder by the row count would divide by
        // zero here.
        QTest::newRow("nothing listed") << 0 << 0 << 1 << 0;
    }

    void arrowsWrapAround()
    {
        QFETCH(int, selected);
        QFETCH(int, rows);
        QFETCH(int, step);
        QFETCH(int, next);
        QCOMPARE(stepSelection(selected, rows, step), next);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc code has to be included after it.
TOLLORA_TEST_MAIN(TestPaletteFilter)
#include "tst_palette_filter.moc"
