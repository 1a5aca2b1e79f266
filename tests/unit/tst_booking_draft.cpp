// The booking editor's draft: pricing by season, agreed rates on a change, following the setup,
// the request bodies, and every check the editor makes before it saves.

#include "booking_json.h"
#include "core/theme/ctx.h"
#include "features/bookings/editor/booking_checks.h"
#include "features/bookings/editor/booking_draft.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {


// The three prices a test may vary; every other price in setupOf is fixed. Expected amounts in the
// tables are worked out from these defaults, so changing one means reworking those rows.
struct SetupRates {
    double doubleNight = 1500;
    double doubleSeason = 2500;
    double singleNight = 900;
};

// "t1" AC Double (with a without-AC rate and a 24-hour rate), "t2" Non-AC Single (nights only);
// "Holi" from 5 to 10 March prices t1, and "Spring" on 1 and 2 March.
SetupData setupOf(const SetupRates &rates = {})
{
    // The two rates ending in .5 are there for the rounding: the draft turns 1199.5 into 1200 and
    // 199.5 into 200.
    const QJsonObject doubleRoom { { u"id"_s, u"t1"_s }, { u"name"_s, u"AC Double"_s }, { u"beds"_s, 2 }, { u"ac"_s, true },
        { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, rates.doubleNight }, { u"rate24h"_s, 1800 },
        { u"rateNightNoAc"_s, 1199.5 }, { u"extraAdultRate"_s, 300 }, { u"childRate"_s, 199.5 }, { u"childMaxAge"_s, 10 } };
    // With no 24-hour rate and no without-AC rate, this type can only be sold by the night, which
    // makes a draft drop it when its kind becomes "h24".
    const QJsonObject single { { u"id"_s, u"t2"_s }, { u"name"_s, u"Non-AC Single"_s }, { u"beds"_s, 1 }, { u"ac"_s, false },
        { u"guestsIncluded"_s, 1 }, { u"maxGuests"_s, 2 }, { u"rateNight"_s, rates.singleNight },
        { u"extraAdultRate"_s, 450 }, { u"childRate"_s, 0 } };
    // A season built here prices t1 alone, so a t2 room keeps its ordinary night rate even on Holi
    // nights.
    const auto season = [](const QString &id, const QString &name, const QString &first, const QString &last,
                            double night, double noAc) {
        return QJsonObject { { u"id"_s, id }, { u"name"_s, name }, { u"firstNight"_s, first }, { u"lastNight"_s, last },
            { u"rates"_s,
                QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rateNight"_s, night },
                    { u"rateNightNoAc"_s, noAc } } } } };
    };
    // Holi is listed before Spring although it falls later. The rows below still expect parts in
    // the order of the nights, so the order of this array must not leak into the pricing.
    const QJsonObject json { { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } },
        { u"floors"_s, QJsonArray() }, { u"roomTypes"_s, QJsonArray { doubleRoom, single } }, { u"rooms"_s, QJsonArray() },
        { u"seasons"_s,
            QJsonArray { season(u"s1"_s, u"Holi"_s, u"2026-03-05"_s, u"2026-03-10"_s, rates.doubleSeason, 2000),
                season(u"s2"_s, u"Spring"_s, u"2026-03-01"_s, u"2026-03-02"_s, 2000, 1600) } } };
    return SetupData::fromJson(json, u"h1"_s);
}

// One priced part of a booked line. Without a season id both season keys are left out rather than
// sent empty, which is how a part at the ordinary rate is told from a season's part.
QJsonObject draftPartJson(const QStringList &nights, double rate, const QString &seasonId = {}, const QString &name = {})
{
    QJsonObject part { { u"nights"_s, QJsonArray::fromStringList(nights) }, { u"rate"_s, rate }, { u"noAc"_s, false } };
    if (!seasonId.isEmpty()) {
        part.insert(u"seasonId"_s, seasonId);
        part.insert(u"seasonName"_s, name);
    }
    return part;
}

// 2 AC Double rooms from 3 March for 4 nights: two at ₹1,400 and two of Holi at ₹2,300.
Booking bookedStay()
{
    // The nights split at 5 March, Holi's first night. Both rates lie below the setup's 1500 and
    // 2500, so an amount shows at once whether the agreed or today's rate was used.
    QJsonObject line = bookingLineJson(u"t1"_s, 2,
        { draftPartJson({ u"2026-03-03"_s, u"2026-03-04"_s }, 1400),
            draftPartJson({ u"2026-03-05"_s, u"2026-03-06"_s }, 2300, u"s1"_s, u"Holi"_s) });
    // The line's own rate repeats that of the part without a season; the Holi rate stands only in
    // its part.
    line.insert(u"rate"_s, 1400);
    QJsonObject json = bookingJson({ line });
    // These differ from the setup's 300 and 199.5 on purpose, so a test can see that following the
    // setup leaves the agreed values alone.
    json.insert(u"extraAdultRate"_s, 250);
    json.insert(u"childRate"_s, 100);
    return Booking::fromJson(json);
}

// Builds a draft the way the tests need it: stay first, then room counts, then one follow. The
// counts are keyed by line, so "t1" and "t1~off" are separate entries of the same room type.
BookingDraft pickedDraft(const SetupData &setup, const QDate &from, qint64 length,
    QList<std::pair<QString, qint64>> counts = { { u"t1"_s, 2 } })
{
    BookingDraft draft(from, DraftStart { .length = length });
    for (const auto &[key, count] : counts)
        draft.setRooms(key, count);
    // Has to come after the rooms are set, because rates and adults are filled from the picked
    // types. A test that changes the draft later must call follow again before it reads them.
    draft.follow(setup);
    return draft;
}

// Only the room part of the total, so charges for extra people can't blur a comparison of night
// rates.
double roomAmount(const BookingDraft &draft, const SetupData &setup) { return draft.money(setup).roomAmount; }

} // namespace

// Each test builds its own setup and draft, so the slots share no state and may run in any order.
// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Q_OBJECT in a .cpp file is why the .moc is included at the end.
class TestBookingDraft : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysNameTheLineAndTheSeason()
    {
        QCOMPARE(lineKey(u"t1"_s, false), u"t1"_s);
        QCOMPARE(lineKey(u"t1"_s, true), u"t1~off"_s);
        // The season key is built on the whole line key, so a line without AC holds its own season
        // rate beside the one with AC.
        QCOMPARE(seasonKey(u"t1~off"_s, u"s1"_s), u"t1~off|s1"_s);
        // Halves round away from zero on both sides: 1199.5 gives 1200 and -2.5 gives -3, not -2.
        QCOMPARE(wholeRupees(1199.5), 1200);
        QCOMPARE(wholeRupees(-2.5), -3);
    }

    void aNewDraftSendsNoRooms()
    {
        const SetupData setup = setupOf();
        BookingDraft draft(QDate(2026, 3, 3));
        draft.follow(setup);
        QVERIFY(draft.lines(setup).isEmpty());
        // The whole object is compared, so an extra key fails as surely as a missing one. An
        // untouched draft sends neither "advance" nor "arriveAt", and its adults stay 0 because no
        // room brings any.
        const QJsonObject expected { { u"kind"_s, u"night"_s }, { u"checkInDate"_s, u"2026-03-03"_s }, { u"length"_s, 1 },
            { u"lines"_s, QJsonArray() }, { u"adults"_s, 0 }, { u"children"_s, 0 }, { u"extraAdultRate"_s, 0 },
            { u"childRate"_s, 0 }, { u"mobile"_s, u""_s }, { u"name"_s, u""_s }, { u"note"_s, u""_s } };
        QCOMPARE(draft.toJson(setup), expected);
    }

    void followFillsRatesAndAdultsFromThePickedTypes()
    {
        const SetupData setup = setupOf();
        BookingDraft draft = pickedDraft(setup, QDate(2026, 3, 20), 1, { { u"t1"_s, 2 } });
        QCOMPARE(draft.rates.value(u"t1"_s), 1500);
        // The line without AC gets its own entry even though only t1 was picked, rounded up from
        // 1199.5.
        QCOMPARE(draft.rates.value(u"t1~off"_s), 1200);
        QCOMPARE(draft.extraAdultRate, 300);
        QCOMPARE(draft.childRate, 200);
        // Two rooms with 2 guests included each make 4 adults.
        QCOMPARE(draft.adults, 4);

        // The highest extra-adult rate of the picked types; one typed by hand stays.
        draft.extraAdultRate = 350;
        // The flag is what marks the value as typed. Code that sets the rate by hand has to set
        // both, or the next follow may fill it from the setup again.
        draft.extraAdultRateTouched = true;
        draft.setRooms(u"t2"_s, 1);
        draft.follow(setup);
        QCOMPARE(draft.extraAdultRate, 350);
        // The base moves on to the higher of 300 and 450 while the typed 350 stays, so the two can
        // be compared.
        QCOMPARE(draft.baseExtraAdultRate, 450);
        // 2 rooms of 2 guests and 1 room of 1 guest: 4 + 1 = 5.
        QCOMPARE(draft.adults, 5);
        // Adults set by hand no longer follow the rooms.
        draft.adults = 3;
        draft.adultsTouched = true;
        draft.setRooms(u"t2"_s, 0);
        draft.follow(setup);
        QCOMPARE(draft.adults, 3);
        // A count of 0 leaves no entry behind, so the keys of rooms are just the picked lines.
        QVERIFY(!draft.rooms.contains(u"t2"_s));
    }

    // Amounts are for the 2 rooms of pickedDraft. Each entry of "parts" is a season id and its
    // number of nights, with "-" for nights outside a season.
    void nightsArePricedBySeason_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("before the season") << QDate(2026, 3, 3) << 2 << 2 * 2 * 1500.0 << QStringList { u"-:2"_s };
        // Nights 3 and 4 March cost 1500, 5 and 6 March cost 2500: 8000 a room, 16000 for two.
        QTest::newRow("across its first night")
            << QDate(2026, 3, 3) << 4 << 2 * (2 * 1500.0 + 2 * 2500.0) << QStringList { u"-:2"_s, u"s1:2"_s };
        // The last night belongs to the season: 10 March is still Holi at 2500 and 11 March is
        // back to 1500.
        QTest::newRow("across its last night")
            << QDate(2026, 3, 10) << 2 << 2 * (2500.0 + 1500.0) << QStringList { u"s1:1"_s, u"-:1"_s };
        // 2 March is Spring, 3 and 4 March are ordinary and 5 March is Holi: 2000 + 3000 + 2500 =
        // 7500 a room, 15000 for two.
        QTest::newRow("two seasons")
            << QDate(2026, 3, 2) << 4 << 2 * (2000.0 + 2 * 1500.0 + 2500.0)
            << QStringList { u"s2:1"_s, u"-:2"_s, u"s1:1"_s };
    }

    void nightsArePricedBySeason()
    {
        QFETCH(QDate, from);
        QFETCH(int, length);
        QFETCH(double, amount);
        QFETCH(QStringList, parts);
        const SetupData setup = setupOf();
        const BookingDraft draft = pickedDraft(setup, from, length);
        QStringList split;
        const QList<DraftLine> lines = draft.lines(setup);
        // Only one line was picked, so first() holds the whole stay. Comparing the split as well
        // as the amount catches parts that are wrong but happen to add up.
        for (const RatePart &part : lines.first().parts)
            split.append(part.seasonId.value_or(u"-"_s) + u':' + QString::number(part.nights.size()));
        QCOMPARE(split, parts);
        QCOMPARE(roomAmount(draft, setup), amount);
    }

    void typedRatesPriceTheirParts()
    {
        const SetupData setup = setupOf();
        BookingDraft draft = pickedDraft(setup, QDate(2026, 3, 3), 4);
        // A typed rate needs its value and its key in touched; the follow below would otherwise
        // put the setup's 1500 back.
        draft.rates.insert(u"t1"_s, 1000);
        draft.touched.insert(u"t1"_s);
        // A typed 0 is a real price and not "nothing typed": the two Holi nights are free and only
        // 2 rooms × 2 nights × 1000 = 4000 remains.
        draft.seasonRates.insert(u"t1|s1"_s, 0);
        draft.touched.insert(u"t1|s1"_s);
        draft.follow(setup);
        QCOMPARE(draft.rates.value(u"t1"_s), 1000);
        QCOMPARE(roomAmount(draft, setup), 2 * 2 * 1000.0);
        // The base parts keep the setup's rates, for "Changed from".
        QCOMPARE(draft.baseParts(setup, *setup.typeOf(u"t1"_s)).last().rate, 2500.0);
    }

    void aChangeKeepsTheAgreedRates_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("amount");
        // The agreed rates alone: 2 × (2800 + 4600) = 14800, where today's setup would give 16000.
        QTest::newRow("same stay") << QDate(2026, 3, 3) << u"night"_s << 2 * (2 * 1400.0 + 2 * 2300.0);
        // The nights run from 4 to 7 March, so Holi has three. The third was never booked, yet it
        // takes the agreed 2300 and not today's 2500.
        QTest::newRow("a day later: the season keeps its agreed rate")
            << QDate(2026, 3, 4) << u"night"_s << 2 * (1400.0 + 3 * 2300.0);
        // Spring was not part of the booking, so 1 and 2 March cost today's 2000, while 3 and 4
        // March keep the agreed 1400.
        QTest::newRow("a new season takes today's rate")
            << QDate(2026, 3, 1) << u"night"_s << 2 * (2 * 2000.0 + 2 * 1400.0);
        // Agreed night rates say nothing about 24-hour stays, so 1800 applies to all four days,
        // including the two that fall in Holi.
        QTest::newRow("another kind takes today's rates") << QDate(2026, 3, 3) << u"h24"_s << 2 * 4 * 1800.0;
    }

    void aChangeKeepsTheAgreedRates()
    {
        QFETCH(QDate, from);
        QFETCH(QString, kind);
        QFETCH(double, amount);
        const SetupData setup = setupOf();
        BookingDraft draft = BookingDraft::of(bookedStay());
        QCOMPARE(draft.editId, u"b1"_s);
        QCOMPARE(draft.arrive, u"14:00"_s);
        // A booking's adults count as set by hand. Otherwise follow would raise its 2 adults to
        // the 4 its rooms include.
        QVERIFY(draft.adultsTouched);
        QCOMPARE(draft.rooms.value(u"t1"_s), 2);
        QCOMPARE(draft.agreedRates.value(u"t1"_s), 1400);
        // Date and kind are changed before follow, as the editor's rates depend on both.
        draft.checkInDate = from;
        draft.kind = kind;
        draft.follow(setup);
        // Moving the date or switching the kind is each enough to make it another stay.
        QCOMPARE(draft.sameStay(), from == QDate(2026, 3, 3) && kind == u"night"_s);
        QCOMPARE(roomAmount(draft, setup), amount);
        // The agreed extra-person rates stay whatever the setup says.
        QCOMPARE(draft.extraAdultRate, 250);
        QCOMPARE(draft.childRate, 100);
    }

    void untypedRatesFollowTheSetup()
    {
        // The stay covers 4 March, an ordinary night, and 5 March, the first of Holi, so both of
        // t1's rates are in play.
        BookingDraft draft = pickedDraft(setupOf(), QDate(2026, 3, 4), 2, { { u"t1"_s, 1 }, { u"t2"_s, 1 } });
        draft.rates.insert(u"t2"_s, 800);
        draft.touched.insert(u"t2"_s);
        const SetupData dearer = setupOf({ .doubleNight = 1700, .doubleSeason = 2700, .singleNight = 1000 });
        // The same draft now follows a dearer setup: rates nobody typed move with it, the typed
        // 800 does not.
        draft.follow(dearer);
        QCOMPARE(draft.rates.value(u"t1"_s), 1700);
        QCOMPARE(draft.rates.value(u"t2"_s), 800);
        // t1 costs 1700 + 2700, and t2 costs 800 on both nights because Holi has no rate for it:
        // 6000 in all.
        QCOMPARE(roomAmount(draft, dearer), 1700.0 + 2700.0 + 2 * 800.0);
    }

    void aDayStayDropsTypesWithoutItsRate()
    {
        const SetupData setup = setupOf();
        BookingDraft draft = pickedDraft(setup, QDate(2026, 3, 20), 1, { { u"t1"_s, 1 }, { u"t1~off"_s, 1 }, { u"t2"_s, 1 } });
        draft.kind = u"h24"_s;
        draft.follow(setup);
        // Only t1 has a 24-hour rate. The line without AC goes too, although its room type stays,
        // since the rate is looked for per line.
        QCOMPARE(draft.rooms, (QMap<QString, qint64> { { u"t1"_s, 1 } }));
        QCOMPARE(draft.rates.value(u"t1"_s), 1800);

        // A change keeps a without-AC line it had while its kind stays.
        QJsonObject json = bookingJson({ bookingLineJson(u"t1"_s, 1, {}, true) });
        json.insert(u"kind"_s, u"h24"_s);
        BookingDraft change = BookingDraft::of(Booking::fromJson(json));
        change.follow(setup);
        // The setup has no 24-hour rate without AC, so a new draft would lose this line; a change
        // must not drop a room the guest already has.
        QCOMPARE(change.rooms.value(u"t1~off"_s), 1);
        QCOMPARE(change.lines(setup).first().parts.first().rate, 1500.0);
    }

    void aRemovedTypeIsNeitherPricedNorSent()
    {
        const SetupData setup = setupOf();
        // "gone" is a type id the setup doesn't have, as when a type is removed while the editor
        // is open.
        BookingDraft draft = pickedDraft(setup, QDate(2026, 3, 20), 1, { { u"t1"_s, 1 }, { u"gone"_s, 3 } });
        // Its 3 rooms count neither in the total nor in the body; only the single t1 room is left.
        QCOMPARE(draft.money(setup).rooms, 1);
        QCOMPARE(draft.toJson(setup).value(u"lines"_s).toArray().size(), 1);
    }

    void theCreateBodyHasEveryKey()
    {
        const SetupData setup = setupOf();
        // 9 and 10 March are Holi and 11 March is not, so each line needs both an ordinary rate
        // and a season rate.
        BookingDraft draft = pickedDraft(setup, QDate(2026, 3, 9), 3, { { u"t1"_s, 2 }, { u"t1~off"_s, 1 } });
        // Set here but absent from the expected body: an arrival time is sent only once the kind
        // is "h24", as checked at the end.
        draft.arrive = u"13:15"_s;
        draft.children = 1;
        draft.mobile = u"9830012345"_s;
        // The blanks here and the line break in the note are trimmed in the body.
        draft.name = u"  Ria Sen "_s;
        draft.note = u" by bus\n"_s;
        draft.advance = 500;
        draft.advanceMode = u"upi"_s;
        // Adults are 2 × 2 + 1 × 2 = 6. "rate" stays the ordinary rate even though the stay begins
        // in a season, and "noAc" appears only on the line that has it.
        const QJsonObject expected { { u"kind"_s, u"night"_s }, { u"checkInDate"_s, u"2026-03-09"_s }, { u"length"_s, 3 },
            { u"lines"_s,
                QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rooms"_s, 2 }, { u"rate"_s, 1500 },
                                 { u"seasonRates"_s,
                                     QJsonArray { QJsonObject { { u"seasonId"_s, u"s1"_s }, { u"rate"_s, 2500 } } } } },
                    QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rooms"_s, 1 }, { u"rate"_s, 1200 }, { u"noAc"_s, true },
                        { u"seasonRates"_s,
                            QJsonArray { QJsonObject { { u"seasonId"_s, u"s1"_s }, { u"rate"_s, 2000 } } } } } } },
            { u"adults"_s, 6 }, { u"children"_s, 1 }, { u"extraAdultRate"_s, 300 }, { u"childRate"_s, 200 },
            { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Ria Sen"_s }, { u"note"_s, u"by bus"_s },
            { u"advance"_s, QJsonObject { { u"amount"_s, 500 }, { u"mode"_s, u"upi"_s } } } };
        QCOMPARE(draft.toJson(setup), expected);

        draft.kind = u"h24"_s;
        draft.follow(setup);
        QCOMPARE(draft.toJson(setup).value(u"arriveAt"_s).toString(), u"13:15"_s);
        // An advance of 0 drops the key altogether, even with a mode still picked.
        draft.advance = 0;
        QVERIFY(!draft.toJson(setup).contains(u"advance"_s));
    }

    void theChangeBodyNeverSendsAnAdvance()
    {
        const SetupData setup = setupOf();
        BookingDraft draft = BookingDraft::of(bookedStay());
        draft.follow(setup);
        // Amount and mode are both filled in, so only the draft being a change can keep "advance"
        // out of the body.
        draft.advance = 900;
        draft.advanceMode = u"cash"_s;
        const QJsonObject expected { { u"kind"_s, u"night"_s }, { u"checkInDate"_s, u"2026-03-03"_s }, { u"length"_s, 4 },
            { u"lines"_s,
                QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rooms"_s, 2 }, { u"rate"_s, 1400 },
                    { u"seasonRates"_s,
                        QJsonArray { QJsonObject { { u"seasonId"_s, u"s1"_s }, { u"rate"_s, 2300 } } } } } } },
            { u"adults"_s, 2 }, { u"children"_s, 0 }, { u"extraAdultRate"_s, 250 }, { u"childRate"_s, 100 },
            { u"mobile"_s, u"9876543210"_s }, { u"name"_s, u"Asha Roy"_s }, { u"note"_s, u""_s } };
        QCOMPARE(draft.toJson(setup), expected);
    }

    // Each expected error is written "field=message", the field being the key under which checkAll
    // reports it. An empty list means the draft may be saved.
    void checksNameTheirFields_data()
    {
        QTest::addColumn<int>("rooms");
        QTest::addColumn<int>("adults");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("advance");
        QTest::addColumn<bool>("mode");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("errors");
        const QString ok = u"98300 12345"_s;
        // Adults are 0 here as well, but without rooms only the rooms error is given.
        QTest::newRow("no rooms, nothing else about rooms")
            << 0 << 0 << ok << u"Ria"_s << u""_s << true << false << QStringList { u"rooms=Pick at least one room"_s };
        QTest::newRow("no adults") << 1 << 0 << ok << u"Ria"_s << u""_s << true << false
                                   << QStringList { u"adults=At least 1 adult"_s };
        // One AC Double takes at most 3 guests, so 4 adults are one too many.
        QTest::newRow("too many adults")
            << 1 << 4 << ok << u"Ria"_s << u""_s << true << false
            << QStringList { u"adults=These rooms take up to 3 adults. Add a room or change the guests."_s };
        QTest::newRow("empty mobile and name")
            << 1 << 2 << u" "_s << u"  "_s << u""_s << true << false
            << QStringList { u"mobile=Enter the mobile number"_s, u"name=Enter a name"_s };
        QTest::newRow("nine digits") << 1 << 2 << u"983001234"_s << u"Ria"_s << u""_s << true << false
                                     << QStringList { u"mobile=A mobile number has 10 digits, like 98765 43210"_s };
        // The country code, space and dash are removed before the digits are counted, which leaves
        // ten.
        QTest::newRow("a prefix that cleans away")
            << 1 << 2 << u"+91 98300-12345"_s << u"Ria"_s << u""_s << true << false << QStringList();
        // One room for one ordinary night with 2 adults included costs 1500, so 1501 is the
        // smallest whole amount that fails; the row for the whole total shows 1500 passes.
        QTest::newRow("advance above the total")
            << 1 << 2 << ok << u"Ria"_s << u"1501"_s << true << false
            << QStringList { u"advance=Advance can’t be more than the total"_s };
        // The same amount without a mode reports the missing mode, so that check comes first and
        // only one message is shown for the field.
        QTest::newRow("advance above the total without a mode")
            << 1 << 2 << ok << u"Ria"_s << u"1501"_s << false << false << QStringList { u"advance=Pick how they paid"_s };
        QTest::newRow("the whole total") << 1 << 2 << ok << u"Ria"_s << u"1500"_s << true << false << QStringList();
        QTest::newRow("a change never checks the advance")
            << 1 << 2 << ok << u"Ria"_s << u"99999"_s << false << true << QStringList();
    }

    void checksNameTheirFields()
    {
        QFETCH(int, rooms);
        QFETCH(int, adults);
        QFETCH(QString, mobile);
        QFETCH(QString, name);
        QFETCH(QString, advance);
        QFETCH(bool, mode);
        QFETCH(bool, edit);
        QFETCH(QStringList, errors);
        const SetupData setup = setupOf();
        BookingDraft draft = pickedDraft(setup, QDate(2026, 3, 20), 1, { { u"t1"_s, rooms } });
        // Set after follow, so the row's number stands in place of the count taken from the rooms.
        draft.adults = adults;
        if (mode)
            draft.advanceMode = u"cash"_s;
        if (edit)
            draft.editId = u"b1"_s;
        QStringList found;
        // Mobile, name and advance are checked as typed text passed beside the draft, not from the
        // draft's own fields.
        const FieldErrors all = checkAll(english, draft, setup, GuestTyped { mobile, name, advance });
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            found.append(it.key() + u'=' + it.value());
        // Both lists are sorted, so the rows needn't know the order in which errors are kept.
        found.sort();
        errors.sort();
        QCOMPARE(found, errors);
    }

    void checksSpeakBengali()
    {
        const SetupData setup = setupOf();
        BookingDraft draft = pickedDraft(setup, QDate(2026, 3, 20), 1, { { u"t1"_s, 1 } });
        draft.adults = 5;
        const FieldErrors errors = checkAll(bengali, draft, setup, GuestTyped { u"12"_s, u""_s, u""_s });
        // The number inside the sentence is written in Bengali digits too, while the sample mobile
        // number below keeps its Latin ones.
        QCOMPARE(errors.value(u"adults"_s), u"এই রুমগুলোতে সর্বোচ্চ ৩ জন বড়। রুম বাড়ান বা অতিথির সংখ্যা বদলান।"_s);
        QCOMPARE(errors.value(u"mobile"_s), u"মোবাইল নম্বরে ১০টি সংখ্যা, যেমন 98765 43210"_s);
        QCOMPARE(errors.value(u"name"_s), u"নাম লিখুন"_s);
    }

    void roomsAreShortOnlyByAKnownAnswer()
    {
        const SetupData setup = setupOf();
        // Two rooms with AC and one without are three rooms of the same type, and they draw on the
        // same free count.
        const BookingDraft draft = pickedDraft(setup, QDate(2026, 3, 20), 1, { { u"t1"_s, 2 }, { u"t1~off"_s, 1 } });
        const auto freeOf = [](qint64 free) {
            return StayAvailability { { TypeFree { .roomTypeId = u"t1"_s, .inService = 4, .free = free } } };
        };
        // While no answer has arrived, nothing is called short.
        QVERIFY(!roomsShort(draft, setup, std::nullopt));
        // Exactly enough is enough: 3 free for 3 wanted. With 2 free it is short, even though 4
        // are in service.
        QVERIFY(!roomsShort(draft, setup, freeOf(3)));
        QVERIFY(roomsShort(draft, setup, freeOf(2)));
        // An answer that doesn't list the type is still an answer, and counts as none free.
        QVERIFY(roomsShort(draft, setup, StayAvailability {}));
    }
};

TOLLORA_TEST_MAIN(TestBookingDraft)
#include "tst_booking_draft.moc"
