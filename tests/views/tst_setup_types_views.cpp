// The types and prices tab and the room type editor against the fake service: a new type sends
// its whole body, renaming a type with a stored fractional rate sends that rate unchanged, a
// type its rooms still use is refused before anything is sent, and pictures for review.

#include "core/overlay/overlay.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "features/setup/seasons/season_editor.h"
#include "features/setup/seasons/season_words.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/setup/types/room_type_editor.h"
#include "features/setup/types/types_tab.h"
#include "focused_keys.h"
#include "setup_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The desk's "today": the day its fake clock starts on.
const QDate deskToday(2026, 12, 15);

// Counts from the desk's day and not the real one, so seasons stay running or over whenever the
// tests run. For example, -2 is 13 December 2026 and 5 is 20 December.
QString dayFromToday(int days) { return ymdOf(deskToday.addDays(days)); }

// Only the id, name, AC flag and night rate vary; all other terms are fixed, and expected values
// in the tests below, such as the 24-hour rate filled from 1800, rest on them.
QJsonObject typeJson(const QString &id, const QString &name, bool ac, double night)
{
    QJsonObject type { { u"id"_s, id }, { u"name"_s, name }, { u"nameIsAuto"_s, false }, { u"beds"_s, 2 }, { u"ac"_s, ac },
        { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, night }, { u"rate24h"_s, 1800 },
        { u"extraAdultRate"_s, 400 }, { u"childMaxAge"_s, 8 }, { u"childRate"_s, 0 } };
    // Only an AC type has a rate for use without AC. For other types the key is missing
    // altogether, and the tab must then show no such line.
    if (ac)
        type.insert(u"rateNightNoAc"_s, 1100);
    return type;
}

// Two types (the first with a stored fractional rate and rooms 101–103), a season on now and
// one that ended last week.
QJsonObject pricedSetup()
{
    // The sample supplies the floor and rooms, and the inserts below replace its hotel, types and
    // seasons. Its only type is t1, so rooms 101 to 103 belong to t1 and t2 has none, which
    // decides which type can be deleted.
    QJsonObject doc = setupSampleJson({ { { u"f0"_s, u"Ground floor"_s } }, { { u"f0"_s, numbersBetween(101, 103) } }, { u"t1"_s } });
    doc.insert(u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s }, { u"checkInTime"_s, u"12:00"_s }, { u"checkOutTime"_s, u"11:00"_s } });
    doc.insert(u"roomTypes"_s, QJsonArray { typeJson(u"t1"_s, u"AC 2 Bed"_s, true, 1499.9), typeJson(u"t2"_s, u"Non-AC 2 Bed"_s, false, 999) });
    // Puja runs from 13 to 20 December 2026 around the desk's day and has a rate for t1 only.
    // Summer ran from 25 November to 7 December and has no rates. Puja must stay first, because a
    // test reads its first night from the front of this list.
    doc.insert(u"seasons"_s, QJsonArray {
        QJsonObject { { u"id"_s, u"s1"_s }, { u"name"_s, u"Puja"_s }, { u"firstNight"_s, dayFromToday(-2) },
            { u"lastNight"_s, dayFromToday(5) },
            { u"rates"_s, QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rateNight"_s, 2199.5 } } } } },
        QJsonObject { { u"id"_s, u"s0"_s }, { u"name"_s, u"Summer"_s }, { u"firstNight"_s, dayFromToday(-20) },
            { u"lastNight"_s, dayFromToday(-8) }, { u"rates"_s, QJsonArray() } } });
    return doc;
}

// Gives a null pointer when no such box is shown; a test below uses that to check that a season
// has no rate box.
QLineEdit *edit(const SetupDesk &desk, const QString &key)
{
    auto *line = desk.find<QLineEdit>(key);
    return line;
}

// Closes the window holding `key`, so the next test finds only its own.
void closeWindow(SetupDesk &desk, const QString &key)
{
    // Nothing to close is fine, so the helper can be called whether or not the window is still
    // open.
    if (auto *open = desk.find(key))
        Overlay::close(open);
    // A failed check returns from this helper only. The calling test is marked as failed but goes
    // on with its next line.
    QTRY_VERIFY(!desk.find(key));
}

} // namespace

// Every test starts from a new desk with pricedSetup(), and most open the page on tab "1", the
// types and prices. Windows are found by key through the desk, so a test that leaves one open
// closes it with closeWindow. Requests are compared after the fake service has recorded them, and
// the answers give the document back unchanged, so results are read from requests, toasts and
// windows.
class SetupTypesViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First saves the untouched editor to see its refusals, then changes beds and AC, fills in the
    // rates and checks the complete body.
    void aNewTypeSendsItsWholeBody()
    {
        SetupDesk desk(pricedSetup());
        desk.service().on("POST", u"/api/v1/hotels/:id/room-types"_s, [&desk](const FakeRequest &) { return FakeAnswer::json(desk.doc); });
        desk.show(1280, u"1"_s);
        desk.tap(u"type-new"_s);
        QTRY_VERIFY(desk.find(u"room-type-editor"_s));
        settle();
        // The name the editor proposes is the same as that of the stored type t1, which is why the
        // first save below also reports a duplicate name.
        QCOMPARE(edit(desk, u"type-name"_s)->text(), u"AC 2 Bed"_s);
        // A bed button says what it counts.
        for (const auto &[key, heard] : { std::pair { u"type-beds-1"_s, u"1 bed"_s }, std::pair { u"type-beds-3"_s, u"3 beds"_s } })
            QCOMPARE(QAccessible::queryAccessibleInterface(desk.find<QWidget>(key))->text(QAccessible::Name), heard);
        // Saving without a rate is refused under its field, and nothing is sent.
        desk.tap(u"type-save"_s);
        QTRY_VERIFY(desk.find<RoomTypeEditor>(u"room-type-editor"_s)->errors().contains(u"night"_s));
        QCOMPARE(desk.find<RoomTypeEditor>(u"room-type-editor"_s)->errors().value(u"night"_s), u"Enter the rate per night"_s);
        QCOMPARE(desk.find<RoomTypeEditor>(u"room-type-editor"_s)->errors().value(u"name"_s), u"You already have AC 2 Bed"_s);
        // Three beds and Non-AC make the proposed name "Non-AC 3 Bed", which no stored type has,
        // so the duplicate goes away without any typing in the name box.
        desk.tap(u"type-beds-3"_s);
        desk.find<PaintedControl>(u"type-ac"_s);
        auto *ac = desk.find<QWidget>(u"type-ac"_s);
        QVERIFY(ac);
        desk.find<RoomTypeEditor>(u"room-type-editor"_s);
        // Non-AC is the second piece of the choice.
        QList<PaintedControl *> pieces = ac->findChildren<PaintedControl *>();
        // Guards the index below: with fewer than two pieces the test stops here instead of
        // reading past the list's end.
        QVERIFY(pieces.size() >= 2);
        pieces[1]->tap();
        settle();
        QCOMPARE(edit(desk, u"type-name"_s)->text(), u"Non-AC 3 Bed"_s);
        edit(desk, u"type-night"_s)->setText(u"1500"_s);
        edit(desk, u"type-h24"_s)->setText(u"1700"_s);
        settle();
        // Only a season that is not over gets a rate box. Puja still runs, while Summer ended on 7
        // December.
        QVERIFY(edit(desk, u"season-rate-s1-night"_s));
        QVERIFY(!edit(desk, u"season-rate-s0-night"_s));
        edit(desk, u"season-rate-s1-night"_s)->setText(u"2000"_s);
        desk.tap(u"type-save"_s);
        QTRY_COMPARE(desk.service().requestsTo("POST", u"/api/v1/hotels/:id/room-types"_s).size(), 1);
        const QJsonObject body = desk.service().requestsTo("POST", u"/api/v1/hotels/:id/room-types"_s).first().json();
        // Fields left empty must be sent as null and not dropped, or the objects would differ. The
        // name was never typed, so it counts as automatic. The guest numbers 3 and 4 were not
        // typed either: they go with three beds, while the child terms 8 and 0 are the editor's
        // own starting values.
        const QJsonObject expected { { u"name"_s, u"Non-AC 3 Bed"_s }, { u"nameIsAuto"_s, true }, { u"beds"_s, 3 }, { u"ac"_s, false },
            { u"guestsIncluded"_s, 3 }, { u"maxGuests"_s, 4 }, { u"rateNight"_s, 1500 }, { u"rate24h"_s, 1700 },
            { u"extraAdultRate"_s, QJsonValue::Null }, { u"childMaxAge"_s, 8 }, { u"childRate"_s, 0 },
            { u"rateNightNoAc"_s, QJsonValue::Null }, { u"rate24hNoAc"_s, QJsonValue::Null },
            { u"seasonRates"_s, QJsonArray { QJsonObject { { u"seasonId"_s, u"s1"_s }, { u"rateNight"_s, 2000 },
                                    { u"rate24h"_s, QJsonValue::Null }, { u"rateNightNoAc"_s, QJsonValue::Null },
                                    { u"rate24hNoAc"_s, QJsonValue::Null } } } } };
        QCOMPARE(body, expected);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Saved Non-AC 3 Bed"_s));
        QTRY_VERIFY(!desk.find(u"room-type-editor"_s));
    }

    // The boxes show whole amounts, so reading them back on save would change stored rates nobody
    // touched. This test changes the name only and checks that the fractions survive.
    void renamingATypeSendsItsStoredFractionalRatesUnchanged()
    {
        SetupDesk desk(pricedSetup());
        desk.service().on("PUT", u"/api/v1/hotels/:id/room-types/:type"_s, [&desk](const FakeRequest &) { return FakeAnswer::json(desk.doc); });
        desk.show(1280, u"1"_s);
        desk.tap(u"type-edit-t1"_s);
        QTRY_VERIFY(desk.find(u"room-type-editor"_s));
        settle();
        // 1499.9 is shown as 1500 and, in the next line, 2199.5 as 2200. The shown text is
        // therefore not the value to send.
        QCOMPARE(edit(desk, u"type-night"_s)->text(), u"1500"_s);
        QCOMPARE(edit(desk, u"season-rate-s1-night"_s)->text(), u"2200"_s);
        // The double space and the one at the end are there to be cleaned up: the request must say
        // "Sea view".
        QVERIFY(typeInto(edit(desk, u"type-name"_s), u"Sea  view "_s));
        desk.tap(u"type-save"_s);
        QTRY_COMPARE(desk.service().requestsTo("PUT", u"/api/v1/hotels/:id/room-types/:type"_s).size(), 1);
        const FakeRequest put = desk.service().requestsTo("PUT", u"/api/v1/hotels/:id/room-types/:type"_s).first();
        QCOMPARE(put.param(u"type"_s), u"t1"_s);
        const QJsonObject body = put.json();
        QCOMPARE(body.value(u"name"_s).toString(), u"Sea view"_s);
        // A typed name must stay marked as the user's own, so it is not treated as one made from
        // beds and AC.
        QCOMPARE(body.value(u"nameIsAuto"_s).toBool(), false);
        // The stored value must come back and not the 1500 in the box.
        QCOMPARE(body.value(u"rateNight"_s).toDouble(), 1499.9);
        QCOMPARE(body.value(u"rateNightNoAc"_s).toDouble(), 1100.0);
        // The same rule holds for season rates: 2199.5 is sent although the box shows 2200.
        QCOMPARE(body.value(u"seasonRates"_s).toArray().first().toObject().value(u"rateNight"_s).toDouble(), 2199.5);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Saved Sea view"_s));
    }

    // Tries both cases on one desk: t1 has three rooms and is refused on the page, and t2 has none
    // and is deleted after a question.
    void aTypeItsRoomsStillUseIsRefusedWithoutAskingTheService()
    {
        SetupDesk desk(pricedSetup());
        desk.service().on("DELETE", u"/api/v1/hotels/:id/room-types/:type"_s, [&desk](const FakeRequest &) { return FakeAnswer::json(desk.doc); });
        desk.show(1280, u"1"_s);
        desk.tap(u"type-edit-t1"_s);
        QTRY_VERIFY(desk.find(u"type-delete"_s));
        desk.tap(u"type-delete"_s);
        QTRY_VERIFY(desk.find(u"type-delete-refused"_s));
        // The refusal gives the count and draws neighbouring numbers together, so 101, 102 and 103
        // read as one range.
        QCOMPARE(desk.find<DangerBox>(u"type-delete-refused"_s)->text(),
            u"AC 2 Bed has 3 rooms: 101–103. Move them to another type first, then you can delete it."_s);
        // The button still exists but is hidden, so the refused delete cannot be tapped again from
        // here.
        QVERIFY(desk.find(u"type-delete"_s)->isHidden());
        // "Show these rooms" closes the window and lists the type's rooms.
        desk.tap(u"type-show-rooms"_s);
        QTRY_VERIFY(!desk.find(u"room-type-editor"_s));
        QTRY_COMPARE(desk.page->bodyKey(), u"0"_s);
        // The rooms tab must open filtered to t1, the type whose rooms stand in the way.
        QCOMPARE(desk.page->typeFilter(), std::optional(u"t1"_s));

        // The link has moved the page to the rooms tab, so the test has to go back before it can
        // open the other type.
        desk.tapTab(1);
        QTRY_COMPARE(desk.page->bodyKey(), u"1"_s);
        desk.tap(u"type-edit-t2"_s);
        QTRY_VERIFY(desk.find(u"type-delete"_s));
        desk.tap(u"type-delete"_s);
        // A type without rooms is not deleted at the first tap either; the request goes out only
        // after the yes below.
        QTRY_VERIFY(desk.find(u"type-delete-ask"_s));
        desk.tap(u"type-delete-yes"_s);
        QTRY_COMPARE(desk.service().requestsTo("DELETE", u"/api/v1/hotels/:id/room-types/:type"_s).size(), 1);
        QCOMPARE(desk.service().requestsTo("DELETE", u"/api/v1/hotels/:id/room-types/:type"_s).first().param(u"type"_s), u"t2"_s);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Deleted Non-AC 2 Bed"_s));
    }

    // Checks which lines a type's card shows and, just as much, which it leaves out.
    void theTabShowsEachTypesTerms()
    {
        SetupDesk desk(pricedSetup());
        desk.show(1280, u"1"_s);
        QTRY_VERIFY(desk.find(u"type-card-t1"_s));
        QVERIFY(desk.find(u"seasons-card"_s));
        // t1 has a stored rate without AC and t2 has none, so only t1's card gets this line.
        QVERIFY(desk.find(u"type-noac-t1"_s));
        QVERIFY(!desk.find(u"type-noac-t2"_s));
        // A season line needs a rate for that type: Puja has one for t1 but not for t2, and Summer
        // has none and is over.
        QVERIFY(desk.find(u"type-season-t1-s1"_s));
        QVERIFY(!desk.find(u"type-season-t1-s0"_s));
        QVERIFY(!desk.find(u"type-season-t2-s1"_s));
        QVERIFY(desk.find(u"type-new"_s));
        // At a width of 1280 the seasons stand next to the types.
        QVERIFY(desk.page->typesTab()->seasonsBeside());
    }

    // All three problems must show at once, not one for each save. The editor then stays open for
    // the second case, the clash with a stored season.
    void anUntouchedNewSeasonShowsThreeMessagesAndSendsNothing()
    {
        SetupDesk desk(pricedSetup());
        desk.show(1280, u"1"_s);
        desk.tap(u"season-add"_s);
        QTRY_VERIFY(desk.find(u"season-editor"_s));
        settle();
        desk.tap(u"season-save"_s);
        auto *editor = desk.find<SeasonEditor>(u"season-editor"_s);
        QTRY_COMPARE(editor->errors().size(), 3);
        QCOMPARE(editor->errors().value(u"name"_s), u"Enter a name"_s);
        QCOMPARE(editor->errors().value(u"dates"_s), u"Tap the first and the last night"_s);
        QCOMPARE(editor->errors().value(u"rates"_s), u"Give at least one season rate"_s);
        // Checked after the messages have appeared, so the save has already been handled and a
        // request would have been noticed.
        QCOMPARE(desk.service().requestsTo("POST", u"/api/v1/hotels/:id/seasons"_s).size(), 0);
        // A night of another season is refused on save.
        desk.tap(u"season-day-"_s + dayFromToday(5));
        // The first tap sets the first night and the second, on the same day, the last, giving a
        // season of one night. That night, 20 December, is Puja's last one, so this also checks
        // that a season's last night counts as taken.
        desk.tap(u"season-day-"_s + dayFromToday(5));
        desk.tap(u"season-save"_s);
        // Only the start is compared, because the clashing nights follow in the brackets.
        QTRY_VERIFY(editor->errors().value(u"dates"_s).startsWith(u"These nights clash with Puja ("_s));
        closeWindow(desk, u"season-editor"_s);
    }

    // Goes through the editor in the order a user would: a preset for the name, two nights in
    // different months, a button that fills the rates, and save.
    void aSeasonPickedAcrossAMonthSendsItsNightsAndFilledRates()
    {
        SetupDesk desk(pricedSetup());
        desk.service().on("POST", u"/api/v1/hotels/:id/seasons"_s, [&desk](const FakeRequest &) { return FakeAnswer::json(desk.doc); });
        desk.show(1280, u"1"_s);
        desk.tap(u"season-add"_s);
        QTRY_VERIFY(desk.find(u"season-editor"_s));
        settle();
        QVERIFY(!desk.find(u"season-preset-0"_s));
        desk.tap(u"season-preset-1"_s);
        QCOMPARE(edit(desk, u"season-name"_s)->text(), u"Christmas and New Year"_s);
        // The first night is the last day of the current month and the last night is two days
        // later, so the range crosses a month's end in any month. With today at 15 December 2026
        // it runs from 31 December to 2 January 2027 and crosses the year as well.
        const QDate today = localToday();
        const QDate last(today.year(), today.month(), today.daysInMonth());
        desk.tap(u"season-day-"_s + ymdOf(last));
        // The last night lies in the next month, so the calendar has to be moved on between the
        // two taps, and the first night must survive that.
        desk.tap(u"season-month-next"_s);
        const QDate end = last.addDays(2);
        QTRY_VERIFY(desk.find(u"season-day-"_s + ymdOf(end)));
        desk.tap(u"season-day-"_s + ymdOf(end));
        // Adds ten percent to the normal rates, and the results fit rounding to the nearest 50:
        // 1499.9 becomes 1649.89 and then 1650, 999 becomes 1098.9 and then 1100, 1800 becomes
        // 1980 and then 2000, and 1100 becomes 1210 and then 1200.
        desk.tap(u"season-fill-p10"_s);
        QCOMPARE(edit(desk, u"season-rate-t1-night"_s)->text(), u"1650"_s);
        QCOMPARE(edit(desk, u"season-rate-t2-night"_s)->text(), u"1100"_s);
        desk.tap(u"season-save"_s);
        QTRY_COMPARE(desk.service().requestsTo("POST", u"/api/v1/hotels/:id/seasons"_s).size(), 1);
        const QJsonObject body = desk.service().requestsTo("POST", u"/api/v1/hotels/:id/seasons"_s).first().json();
        // A rate is filled only where the type has a normal one to start from. Neither type has a
        // 24-hour rate without AC, and t2 has no rate without AC at all, so those are sent as
        // null.
        const QJsonObject expected { { u"name"_s, u"Christmas and New Year"_s }, { u"firstNight"_s, ymdOf(last) },
            { u"lastNight"_s, ymdOf(end) },
            { u"rates"_s, QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rateNight"_s, 1650 }, { u"rate24h"_s, 2000 },
                                           { u"rateNightNoAc"_s, 1200 }, { u"rate24hNoAc"_s, QJsonValue::Null } },
                              QJsonObject { { u"roomTypeId"_s, u"t2"_s }, { u"rateNight"_s, 1100 }, { u"rate24h"_s, 2000 },
                                  { u"rateNightNoAc"_s, QJsonValue::Null }, { u"rate24hNoAc"_s, QJsonValue::Null } } } } };
        QCOMPARE(body, expected);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Added Christmas and New Year"_s));
    }

    // Opens the running season, backs out of removing it, and then copies it. The copy is only a
    // draft in the same window and is never saved here.
    void aSavedSeasonCopiedToTheNextYearBecomesANewOne()
    {
        SetupDesk desk(pricedSetup());
        desk.show(1280, u"1"_s);
        desk.tap(u"season-row-s1"_s);
        QTRY_VERIFY(desk.find(u"season-editor"_s));
        settle();
        QVERIFY(desk.find(u"season-lock-note"_s));
        desk.tap(u"season-remove"_s);
        QTRY_VERIFY(desk.find(u"season-remove-ask"_s));
        QCOMPARE(desk.find<DangerBox>(u"season-remove-ask"_s)->text(), u"Remove Puja? New bookings on these nights take the normal rate."_s);
        // Keeping the season must only take the question away; the editor stays open for the copy
        // that follows.
        desk.tap(u"season-remove-keep"_s);
        QTRY_VERIFY(!desk.find(u"season-remove-ask"_s));
        desk.tap(u"season-copy"_s);
        auto *editor = desk.find<SeasonEditor>(u"season-editor"_s);
        QTRY_VERIFY(editor->draft().copiedFrom);
        // The date is read from the desk's document, so the expected first night follows the
        // sample: 13 December 2026 becomes 13 December 2027.
        const QDate saved = ymdDate(desk.doc.value(u"seasons"_s).toArray().first().toObject().value(u"firstNight"_s).toString());
        // If the draft has no first night, the invalid date stands in for it and the comparison
        // fails in the normal way.
        QCOMPARE(editor->draft().first.value_or(QDate()), saved.addYears(1));
        QTRY_VERIFY(desk.find(u"season-copy-note"_s));
        // The lock note belongs to the saved season, so it must be gone once the window holds a
        // new one.
        QVERIFY(!desk.find(u"season-lock-note"_s));
        QVERIFY(desk.find(u"season-extras"_s)->isHidden());
        closeWindow(desk, u"season-editor"_s);
    }

    void pictures_data() { addShotRows({ 1280, 390 }); }
    void pictures()
    {
        const ShotSetup setup = shotRow();
        SetupDesk desk(pricedSetup());
        // The desk is shown with the row's whole setup and not just its width, so each picture is
        // taken under the settings it is named after.
        desk.show(setup.width, u"1"_s, setup);
        QTRY_VERIFY(desk.find(u"type-card-t1"_s));
        settle();
        QVERIFY(!saveShot(picture(desk.page.get()), shotName(u"setup-types"_s, setup)).isEmpty());
        desk.tap(u"type-edit-t1"_s);
        QTRY_VERIFY(desk.find(u"room-type-editor"_s));
        settle();
        // A changed rate is put in before the picture, so it shows the editor with an edit not yet
        // saved.
        edit(desk, u"season-rate-s1-night"_s)->setText(u"2500"_s);
        settle();
        QVERIFY(!saveShot(picture(desk.page.get()), shotName(u"setup-type-editor"_s, setup)).isEmpty());
        // Closed without saving, so the season editor opens next on the stored rates and not on
        // the 2500 typed above.
        closeWindow(desk, u"room-type-editor"_s);
        desk.tap(u"season-row-s1"_s);
        QTRY_VERIFY(desk.find(u"season-editor"_s));
        settle();
        edit(desk, u"season-rate-t1-night"_s)->setText(u"2400"_s);
        settle();
        QVERIFY(!saveShot(picture(desk.page.get()), shotName(u"setup-season-editor"_s, setup)).isEmpty());
        closeWindow(desk, u"season-editor"_s);
    }
};

// As the class above is declared in this .cpp file, its Q_OBJECT code comes from the .moc file
// included below.
TOLLORA_TEST_MAIN(SetupTypesViewsTest)
#include "tst_setup_types_views.moc"
