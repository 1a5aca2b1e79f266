// Where the add-rooms panel proposes numbering should go on, what its preview counts and how it
// words a refused range.

#include "core/theme/ctx.h"
#include "features/setup/rooms/add_rooms_plan.h"
#include "setup_json.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Builds small hotel setups and compares what the suggestion, preview and wording functions return
// with expected values written out by hand. A slot ending in _data fills a table, and Qt Test runs
// the slot of the same name without that ending once for each row. The declarations here let these
// types travel as table columns, where they are stored and fetched by type. The tests share no
// state: each setup is built anew, so rows can be added or moved freely.
Q_DECLARE_METATYPE(SetupSample)
Q_DECLARE_METATYPE(std::optional<LastBatch>)
Q_DECLARE_METATYPE(RoomsSuggestion)
Q_DECLARE_METATYPE(std::optional<RoomRangeError>)

namespace {

// The sample goes through JSON, so a row also relies on SetupData::fromJson reading what
// setupSampleJson writes.
SetupData dataOf(const SetupSample &sample) { return SetupData::fromJson(setupSampleJson(sample), u"h1"_s); }

// Each pair is a floor's id and its name. Room lists, LastBatch and FloorPick::existing refer to
// the id, while FloorPick::suggested carries a name because that floor does not exist yet.
const std::pair<QString, QString> ground { u"f0"_s, u"Ground floor"_s };
const std::pair<QString, QString> first { u"f1"_s, u"First floor"_s };

} // namespace

class AddRoomsPlanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSuggestionGoesOnWhereNumberingStopped_data()
    {
        QTest::addColumn<SetupSample>("sample");
        QTest::addColumn<std::optional<LastBatch>>("last");
        QTest::addColumn<RoomsSuggestion>("expected");
        // The empty optional needs the column's exact type, because a bare std::nullopt streamed
        // into the row would not match it.
        const std::optional<LastBatch> none;
        QTest::newRow("empty hotel") << SetupSample {} << none
                                     << RoomsSuggestion { FloorPick::suggested(u"Ground floor"_s), u"101"_s, u"110"_s };
        // With no last batch, the pick is the floor that has no rooms yet. It is second in the
        // list, so its numbers start at 201.
        QTest::newRow("first floor without rooms")
            << SetupSample { { ground, first }, { { u"f0"_s, { u"101"_s } } } } << none
            << RoomsSuggestion { FloorPick::existing(u"f1"_s), u"201"_s, u"210"_s };
        // Going on from 6 to 110 would make 105 rooms. A range of 100 is accepted in the preview
        // table below and one of 150 is refused, so the expected end is 105: 6 to 105 is exactly
        // 100.
        QTest::newRow("a batch ending at 5")
            << SetupSample { { ground }, { { u"f0"_s, numbersBetween(1, 5) } } } << std::optional(LastBatch { u"f0"_s, u"5"_s })
            << RoomsSuggestion { FloorPick::existing(u"f0"_s), u"6"_s, u"105"_s };
        // Only the rest of the ten is proposed: 106 to 110 is five rooms.
        QTest::newRow("a batch ending at 105")
            << SetupSample { { ground }, { { u"f0"_s, numbersBetween(101, 105) } } }
            << std::optional(LastBatch { u"f0"_s, u"105"_s })
            << RoomsSuggestion { FloorPick::existing(u"f0"_s), u"106"_s, u"110"_s };
        // 110 completes the ten, so numbering moves up a floor. No second floor exists here, so a
        // preset name is expected instead of an id.
        QTest::newRow("a batch ending at 110 with no next floor")
            << SetupSample { { ground }, { { u"f0"_s, numbersBetween(101, 110) } } }
            << std::optional(LastBatch { u"f0"_s, u"110"_s })
            << RoomsSuggestion { FloorPick::suggested(u"First floor"_s), u"201"_s, u"210"_s };
        QTest::newRow("a batch ending at 110 with a next floor")
            << SetupSample { { ground, first }, { { u"f0"_s, numbersBetween(101, 110) } } }
            << std::optional(LastBatch { u"f0"_s, u"110"_s })
            << RoomsSuggestion { FloorPick::existing(u"f1"_s), u"201"_s, u"210"_s };
        // 21 to 110 is 90 numbers, which fits in one range, so the end stays at 110 and is not cut
        // as it is after 5.
        QTest::newRow("1 to 20 then 21 to 40")
            << SetupSample { { ground }, { { u"f0"_s, numbersBetween(1, 20) } } } << std::optional(LastBatch { u"f0"_s, u"20"_s })
            << RoomsSuggestion { FloorPick::existing(u"f0"_s), u"21"_s, u"110"_s };
        QTest::newRow("21 to 40 goes on")
            << SetupSample { { ground }, { { u"f0"_s, numbersBetween(1, 40) } } } << std::optional(LastBatch { u"f0"_s, u"40"_s })
            << RoomsSuggestion { FloorPick::existing(u"f0"_s), u"41"_s, u"110"_s };
        // A last number with a letter is not continued as G6. The empty next floor is proposed
        // with plain numbers.
        QTest::newRow("a batch ending at G5")
            << SetupSample { { ground, first }, { { u"f0"_s, { u"G5"_s } } } } << std::optional(LastBatch { u"f0"_s, u"G5"_s })
            << RoomsSuggestion { FloorPick::existing(u"f1"_s), u"201"_s, u"210"_s };
        // All four preset names are taken, two of them in another case, and every floor has a
        // room, so neither a preset nor an empty floor is left. The new floor would be the fifth,
        // hence 501.
        QTest::newRow("a custom floor when no preset is left")
            << SetupSample { { { u"a"_s, u"ground floor"_s }, { u"b"_s, u"FIRST FLOOR"_s }, { u"c"_s, u"Second floor"_s },
                                 { u"d"_s, u"Third floor"_s } },
                   { { u"a"_s, { u"1"_s } }, { u"b"_s, { u"2"_s } }, { u"c"_s, { u"3"_s } }, { u"d"_s, { u"4"_s } } } }
            << none << RoomsSuggestion { FloorPick::custom(), u"501"_s, u"510"_s };
    }
    void theSuggestionGoesOnWhereNumberingStopped()
    {
        QFETCH(SetupSample, sample);
        QFETCH(std::optional<LastBatch>, last);
        QFETCH(RoomsSuggestion, expected);
        const SetupData data = dataOf(sample);
        const RoomsSuggestion got = suggestRooms(data, last);
        // The parts are compared one by one, so a failure names the part that differs. QCOMPARE
        // leaves the slot at the first mismatch.
        QCOMPARE(got.pick.kind, expected.pick.kind);
        QCOMPARE(got.pick.value, expected.pick.value);
        QCOMPARE(got.from, expected.from);
        QCOMPARE(got.to, expected.to);
        // The panel never opens on its own suggestion with Add disabled.
        QVERIFY(!previewRooms(data, got.from, got.to).error);
    }

    void presetNamesAlreadyUsedInAnyCaseAreNotSuggested()
    {
        // The sample gives floors without rooms, since only the names matter here. The names left
        // over keep their preset order.
        const SetupData data = dataOf({ { { u"a"_s, u"ground floor"_s }, { u"b"_s, u"FIRST FLOOR"_s } } });
        QCOMPARE(suggestedFloorNames(data), QStringList({ u"Second floor"_s, u"Third floor"_s }));
    }

    void thePreviewCountsNewAndSkippedNumbers_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<std::optional<RoomRangeError>>("error");
        QTest::addColumn<int>("toAdd");
        QTest::addColumn<QStringList>("already");
        const std::optional<RoomRangeError> fine;
        // Two blank ends are no error and add nothing, so this is the one row where shows() must
        // be false.
        QTest::newRow("empty") << u""_s << u""_s << fine << 0 << QStringList();
        QTest::newRow("a new range") << u"201"_s << u"210"_s << fine << 10 << QStringList();
        // The hotel holds G1 and G2, and the match ignores case. The numbers already there come
        // back as typed, g1 and g2, which leaves g3 and g4 to add.
        QTest::newRow("partly there in another case") << u"g1"_s << u"g4"_s << fine << 2 << QStringList({ u"g1"_s, u"g2"_s });
        QTest::newRow("all there") << u"101"_s << u"103"_s << fine << 0 << QStringList({ u"101"_s, u"102"_s, u"103"_s });
        // A blank end means a single room, not an unfinished range.
        QTest::newRow("one room") << u"111"_s << u""_s << fine << 1 << QStringList();
        QTest::newRow("order") << u"110"_s << u"101"_s << std::optional(RoomRangeError::Order) << 0 << QStringList();
        QTest::newRow("prefix") << u"A1"_s << u"B3"_s << std::optional(RoomRangeError::Prefix) << 0 << QStringList();
        QTest::newRow("too long") << u"ABCDEFGHIJKLM"_s << u""_s << std::optional(RoomRangeError::TooLong) << 0 << QStringList();
        // The range is 150 numbers and includes 101 to 103, which the hotel has, yet nothing is
        // listed as already there: a refused range reports its error alone.
        QTest::newRow("too many") << u"101"_s << u"250"_s << std::optional(RoomRangeError::TooMany) << 0 << QStringList();
        // 1 to 100 is exactly 100 numbers and still passes. None of them is in the hotel, so all
        // are counted as new.
        QTest::newRow("a hundred") << u"1"_s << u"100"_s << fine << 100 << QStringList();
    }
    void thePreviewCountsNewAndSkippedNumbers()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(std::optional<RoomRangeError>, error);
        QFETCH(int, toAdd);
        QFETCH(QStringList, already);
        const SetupData data = dataOf({ { ground }, { { u"f0"_s, { u"101"_s, u"102"_s, u"103"_s, u"G1"_s, u"G2"_s } } } });
        const RoomsPreview preview = previewRooms(data, from, to);
        QCOMPARE(preview.error, error);
        QCOMPARE(preview.toAdd.size(), toAdd);
        QCOMPARE(preview.already, already);
        // The preview has something to show if there is an error, a number to add or a number
        // already there. "All there" shows although it adds nothing.
        QCOMPARE(preview.shows(), error.has_value() || toAdd > 0 || !already.isEmpty());
    }

    void refusedRangesAndTheButtonAreWordedInBothLanguages()
    {
        const Ctx en;
        const Ctx bn { .language = Language::Bn };
        QCOMPARE(rangeErrorText(en, RoomRangeError::Prefix), u"Start and end must match, like G1 to G10"_s);
        QCOMPARE(rangeErrorText(bn, RoomRangeError::TooMany), u"একবারে ১০০টি রুম পর্যন্ত"_s);
        // previewRooms gives no error for blank ends, so this wording is checked by passing the
        // error directly.
        QCOMPARE(rangeErrorText(en, RoomRangeError::Empty), u"Enter the room numbers"_s);
        // One number is named in the label, several are counted, and an empty list gives the plain
        // label with no count.
        QCOMPARE(addRoomsLabel(en, { u"101"_s }), u"Add room 101"_s);
        QCOMPARE(addRoomsLabel(en, numbersBetween(101, 110)), u"Add 10 rooms"_s);
        QCOMPARE(addRoomsLabel(bn, {}), u"রুম যোগ করুন"_s);
    }
};

TOLLORA_TEST_MAIN(AddRoomsPlanTest)
#include "tst_add_rooms_plan.moc"
