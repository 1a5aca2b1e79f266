// The room-types view's figures on one month's answer: a table cell and a phone chip of a room
// type or of all rooms, on past and coming nights, in free and booked mode.

#include "calendar_json.h"
#include "core/theme/ctx.h"
#include "features/calendar/type_cells.h"
#include "test_main.h"
#include "test_languages.h"
#include "fixture_day.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The rows below need `today` to fall after 11 December and no later than 20 December: 10 December
// must count as a night gone by, the other three as nights to come. Moving one of them across
// `today` changes both the figure and the colours expected of it.
const QDate past(2026, 12, 10);
const QDate full(2026, 12, 20);
const QDate few(2026, 12, 21);
const QDate empty(2026, 12, 22);

// t1 has 4 rooms, t2 has 2.
CalendarData decemberCells()
{
    // Each pair holds the booked rooms of t1, then of t2. On `few` that leaves 4 - 3 = 1 room of
    // t1 and 2 of t2, so 3 in all; on `full` nothing is left. `empty` has no entry here and so
    // counts as wholly free.
    const QMap<QDate, std::pair<qint64, qint64>> booked { { past, { 2, 0 } }, { full, { 4, 2 } }, { few, { 3, 0 } } };
    return CalendarData::fromJson(calendarRangeJson(QDate(2026, 12, 1), QDate(2026, 12, 31), booked));
}

using Role = TypeColorRole;
using Bg = std::optional<TypeColorRole>;

} // namespace

// Test columns travel through QVariant, which takes these two types only once they are declared as
// metatypes.
Q_DECLARE_METATYPE(Role)
Q_DECLARE_METATYPE(Bg)

class TestTypeCells : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tableCells_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<std::optional<QString>>("type");
        QTest::addColumn<bool>("booked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Role>("color");
        QTest::addColumn<Bg>("background");
        const std::optional<QString> t1 = u"t1"_s;
        // Left without a value, the type asks for the rooms of both types together.
        const std::optional<QString> all;
        QTest::newRow("many free") << empty << t1 << false << u"4"_s << Role(&TolloraColors::greenInk) << Bg();
        QTest::newRow("a few left") << few << t1 << false << u"1"_s << Role(&TolloraColors::accentInk) << Bg(&TolloraColors::orangeSoft);
        // A zero of free rooms is printed, because a full night is news; a zero of booked rooms
        // further down leaves the cell blank.
        QTest::newRow("none free shows 0") << full << t1 << false << u"0"_s << Role(&TolloraColors::danger)
                                           << Bg(&TolloraColors::dangerSoft);
        QTest::newRow("all rooms full") << full << all << false << u"0"_s << Role(&TolloraColors::danger)
                                        << Bg(&TolloraColors::dangerSoft);
        // The same night as "a few left", yet green: the level is judged on the sum, 1 + 2 = 3
        // free rooms, not on the scarcest type.
        QTest::newRow("all rooms, many") << few << all << false << u"3"_s << Role(&TolloraColors::greenInk) << Bg();
        // The free mode is asked for, but a past night answers with its booked rooms: 2, not the 2
        // left of 4 by chance equal to it. The muted colour is what tells the two apart here.
        QTest::newRow("past shows booked, muted") << past << t1 << false << u"2"_s << Role(&TolloraColors::muted) << Bg();
        QTest::newRow("past, nothing booked, blank") << past << std::optional(u"t2"_s) << false << QString()
                                                     << Role(&TolloraColors::muted) << Bg();
        // Booked mode gives the 3 booked rooms where free mode gives 1 for the same cell, and
        // drops the warning colours.
        QTest::newRow("booked mode") << few << t1 << true << u"3"_s << Role(&TolloraColors::ink) << Bg();
        QTest::newRow("booked mode, nothing booked") << empty << all << true << QString() << Role(&TolloraColors::ink) << Bg();
    }
    void tableCells()
    {
        QFETCH(QDate, date);
        QFETCH(std::optional<QString>, type);
        QFETCH(bool, booked);
        QFETCH(QString, text);
        QFETCH(Role, color);
        QFETCH(Bg, background);
        const TypeCount count = typeCount(english, decemberCells(), { date, today, type, booked });
        QCOMPARE(count.text, text);
        // Colours are compared as members of TolloraColors, not as painted values, so two roles of
        // equal shade still differ.
        QVERIFY(count.color == color);
        QVERIFY(count.background == background);
    }

    void chips_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<std::optional<QString>>("type");
        QTest::addColumn<bool>("booked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Role>("color");
        QTest::addColumn<Bg>("background");
        QTest::addColumn<Bg>("outline");
        const std::optional<QString> t1 = u"t1"_s;
        const std::optional<QString> all;
        QTest::newRow("many free") << empty << t1 << false << u"4"_s << Role(&TolloraColors::greenInk)
                                   << Bg(&TolloraColors::greenSoft) << Bg();
        QTest::newRow("full") << full << t1 << false << u"0"_s << Role(&TolloraColors::danger) << Bg(&TolloraColors::dangerSoft)
                              << Bg();
        // The outline marks the chip of all rooms and takes the colour of its text; the chips of a
        // single type have none.
        QTest::newRow("all rooms outlined by level") << few << all << false << u"3"_s << Role(&TolloraColors::greenInk)
                                                     << Bg(&TolloraColors::greenSoft) << Bg(&TolloraColors::greenInk);
        QTest::newRow("past booked") << past << t1 << false << u"2"_s << Role(&TolloraColors::muted)
                                     << Bg(&TolloraColors::disabled) << Bg();
        // A blank chip holds one space, where the blank table cell holds an empty string.
        QTest::newRow("past, nothing booked, blank") << past << std::optional(u"t2"_s) << false << u" "_s
                                                     << Role(&TolloraColors::muted) << Bg() << Bg();
        // 11 December has no entry in the fixture, so nothing is booked; the chip loses its
        // background but not its outline.
        QTest::newRow("all rooms blank keeps its outline") << QDate(2026, 12, 11) << all << false << u" "_s
                                                           << Role(&TolloraColors::muted) << Bg() << Bg(&TolloraColors::muted);
        // Booked mode on a chip has its own ink, blueInk, and shares its background with booked
        // past nights.
        QTest::newRow("booked mode") << few << t1 << true << u"3"_s << Role(&TolloraColors::blueInk) << Bg(&TolloraColors::disabled)
                                     << Bg();
    }
    void chips()
    {
        QFETCH(QDate, date);
        QFETCH(std::optional<QString>, type);
        QFETCH(bool, booked);
        QFETCH(QString, text);
        QFETCH(Role, color);
        QFETCH(Bg, background);
        QFETCH(Bg, outline);
        const TypeChip chip = typeChip(english, decemberCells(), { date, today, type, booked });
        QCOMPARE(chip.text, text);
        QVERIFY(chip.color == color);
        QVERIFY(chip.background == background);
        QVERIFY(chip.outline == outline);
    }
};

TOLLORA_TEST_MAIN(TestTypeCells)
#include "tst_type_cells.moc"
