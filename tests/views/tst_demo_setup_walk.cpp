// The setup page on the demo service, walked as a new hotel's owner would: on the cottages that
// have room types but no rooms yet, a new room type is made in its editor and shows as a card,
// rooms of that type are added, and a new season saved in its editor shows on the seasons card.

#include "core/auth/current_hotel_controller.h"
#include "core/widgets/controls/painted_control.h"
#include "demo_desk.h"
#include "demo_process.h"
#include "features/setup/hotel_setup_page.h"
#include "features/setup/seasons/season_words.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/setup/setup_data/setup_state.h"
#include "shoot.h"
#include "test_main.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QString cottagesId = u"kopai-cottages"_s;
const QString cottagesOwner = u"sourav.pal@mandarmanigrand.in"_s;

// Looks below every top-level widget, so it finds a key on the page as well as in an editor with
// its own window. Hidden widgets count too, so waiting for a key to be gone means waiting until it
// is deleted or taken out of the tree.
template <typename T = QWidget> T *findKey(const QString &key)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (T *found = top->findChild<T *>(key))
            return found;
    return nullptr;
}

bool tapKey(const QString &key)
{
    // The tap is called on the control directly, without a mouse event, and settle() lets its
    // effects run before the next step looks anything up. A key that is missing, or belongs to a
    // widget that is no PaintedControl, gives false.
    auto *control = findKey<PaintedControl>(key);
    if (!control)
        return false;
    control->tap();
    settle();
    return true;
}

std::optional<RoomType> typeNamed(const SetupData &data, const QString &name)
{
    for (const RoomType &type : data.roomTypes())
        if (type.name == name)
            return type;
    return std::nullopt;
}

} // namespace

class DemoSetupWalkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aNewHotelSetsUpATypeThenItsRoomsThenASeason()
    {
        DemoProcess demo;
        QVERIFY(demo.baseUrl.isValid());
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn(cottagesOwner, u"Sourav Pal"_s));
        const std::optional<HotelSummary> hotel = desk.hotel(cottagesId);
        QVERIFY(hotel);
        auto opening = desk.container.notifier(currentHotelProvider).open(*hotel);
        // finishes only says that the opening ended, so a failure is asked for separately.
        QVERIFY(finishes(opening) && !failureOf(opening));

        HotelSetupPage page(desk.container, [] {});
        showWithContext(&page, { .width = 1280, .height = 1000 });
        QTRY_COMPARE_WITH_TIMEOUT(page.bodyKey(), u"0"_s, 10000);
        auto *tabs = findKey<PaintedControl>(u"setup-tabs"_s);
        QVERIFY(tabs);
        // The segments are found anew on each call, and the second one, index 1, must bring up
        // body "1". This is used twice because adding rooms takes the page back to body "0".
        auto typesTab = [&] {
            const auto segments = tabs->findChildren<PaintedControl *>();
            QVERIFY(segments.size() >= 2);
            segments[1]->tap();
            settle();
            QTRY_COMPARE(page.bodyKey(), u"1"_s);
        };
        typesTab();
        QTRY_VERIFY(findKey(u"types-next-step"_s));
        QTRY_VERIFY(findKey(u"season-row-s-kopai-puja"_s));

        // A room type of four beds with AC.
        QVERIFY(tapKey(u"type-new"_s));
        QTRY_VERIFY(findKey(u"room-type-editor"_s));
        settle();
        QVERIFY(tapKey(u"type-beds-4"_s));
        // setText sends no key events: textChanged is emitted but textEdited is not, so the editor
        // has to take the rate from the former or read the field on saving.
        findKey<QLineEdit>(u"type-night"_s)->setText(u"2600"_s);
        settle();
        QVERIFY(tapKey(u"type-save"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!findKey(u"room-type-editor"_s), 10000);
        const SetupData afterType = desk.container.read(setupProvider).value();
        // No name was typed. The editor makes "AC 4 Bed" itself, with the bed count from the tap
        // above and AC already set.
        const std::optional<RoomType> made = typeNamed(afterType, u"AC 4 Bed"_s);
        QVERIFY(made);
        QCOMPARE(made->rateNight, 2600.0);
        // The id is known only after saving, and the card's key and the room step below are both
        // built from it.
        QTRY_VERIFY(findKey(u"type-card-"_s + made->id));

        // Its rooms, from the next-step card.
        QVERIFY(tapKey(u"types-add-rooms"_s));
        QTRY_VERIFY(findKey(u"add-rooms-go"_s));
        settle();
        QVERIFY(tapKey(u"add-type-"_s + made->id));
        QVERIFY(tapKey(u"add-rooms-go"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!findKey(u"add-rooms-go"_s), 10000);
        QTRY_COMPARE(page.bodyKey(), u"0"_s);
        const SetupData afterRooms = desk.container.read(setupProvider).value();
        QVERIFY(!afterRooms.ofType(made->id).isEmpty());

        // A season, on nights no other season holds.
        typesTab();
        QVERIFY(tapKey(u"season-add"_s));
        QTRY_VERIFY(findKey(u"season-editor"_s));
        settle();
        QVERIFY(tapKey(u"season-preset-1"_s));
        const QDate first = localToday().addDays(10);
        // The calendar moves on only when a date falls in the next month. From 25 May the nights
        // are 4 and 7 June, so it moves before the first; from 19 May they are 29 May and 1 June,
        // so it moves between the two. Spans this short cross no more than one month end each.
        const QDate last = first.addDays(3);
        if (first.month() != localToday().month())
            QVERIFY(tapKey(u"season-month-next"_s));
        QVERIFY(tapKey(u"season-day-"_s + ymdOf(first)));
        if (last.month() != first.month())
            QVERIFY(tapKey(u"season-month-next"_s));
        QVERIFY(tapKey(u"season-day-"_s + ymdOf(last)));
        QVERIFY(tapKey(u"season-fill-p20"_s));
        QVERIFY(tapKey(u"season-save"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!findKey(u"season-editor"_s), 10000);
        const SetupData afterSeason = desk.container.read(setupProvider).value();
        // The season already on the card and the new one, which is expected last in the list.
        QCOMPARE(afterSeason.seasons().size(), 2);
        const Season added = afterSeason.seasons().last();
        // The name was not typed either; it comes from the preset tapped above.
        QCOMPARE(added.name, u"Christmas and New Year"_s);
        QCOMPARE(added.firstNight, first);
        QCOMPARE(added.lastNight, last);
        // 3100 is what the fill button makes of the night rate of 2600. Comparing with an optional
        // means that a missing rate fails just as a wrong one does.
        QCOMPARE(added.rateFor(made->id, u"night"_s), std::optional<double>(3100));
        QTRY_VERIFY(findKey(u"season-row-"_s + added.id));
    }
};

TOLLORA_TEST_MAIN(DemoSetupWalkTest)
#include "tst_demo_setup_walk.moc"
