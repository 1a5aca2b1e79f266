// The setup page's rooms tab against the fake service: adding a range on a new floor, renaming
// and deleting floors, changing several rooms at once, a refused room number, and pictures of
// the tab for review.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_submit.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/rooms/room_tile.h"
#include "features/setup/hotel_setup_page.h"
#include "features/setup/rooms/room_pane.h"
#include "features/setup/rooms/rooms_tab.h"
#include "features/shell/shell_page.h"
#include "setup_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// A floor is an id and a shown name. The id keys the floor's room list in a sample and is what
// requests carry, while the name is what the page shows, so "f1" appears in a request's path and
// "First floor" in the name box.
const std::pair<QString, QString> ground { u"f0"_s, u"Ground floor"_s };
const std::pair<QString, QString> first { u"f1"_s, u"First floor"_s };

// Ground floor gets the six rooms 101 to 106 and First floor the four rooms 201 to 204. The room
// lists are matched to floors by id, so a test that appends a floor without a room list gets an
// empty one.
SetupSample twoFloors()
{
    return { { ground, first }, { { u"f0"_s, numbersBetween(101, 106) }, { u"f1"_s, numbersBetween(201, 204) } },
        { u"t1"_s, u"t2"_s }, { u"103"_s } };
}

} // namespace

// Each test builds its own SetupDesk, so no answers or requests carry over between tests. Answers
// are registered on the fake service before a tap can cause the request. What happens after a tap
// is mostly awaited with the QTRY macros, while plain QVERIFY and QCOMPARE check things that must
// already hold at that moment.
class SetupRoomsViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Starts from a hotel with no floors, accepts the form exactly as it is offered, and then
    // follows the service's answer back into the tiles and the toast.
    void addingARangeOnANewFloorSendsEveryKeyAndShowsTheTiles()
    {
        // No floors and no rooms but one room type: this brings up the "rooms-none" state, and the
        // form still has a type, t1, to send.
        SetupDesk desk({ {}, {}, { u"t1"_s } });
        desk.service().on("POST", u"/api/v1/hotels/:id/rooms"_s, [&desk](const FakeRequest &) {
            // The desk's document is replaced before the answer is built, so the answer carries
            // the setup with the new floor and its ten rooms. The tile for 110 awaited below
            // depends on the page taking over this document.
            desk.doc = setupSampleJson({ { ground }, { { u"f0"_s, numbersBetween(101, 110) } }, { u"t1"_s } });
            QJsonArray added;
            for (const QString &n : numbersBetween(101, 110))
                added.append(n);
            return FakeAnswer::json(QJsonObject { { u"added"_s, added }, { u"skipped"_s, QJsonArray() },
                { u"floorId"_s, u"f0"_s }, { u"setup"_s, desk.doc } });
        });
        desk.show();
        QVERIFY(desk.find(u"rooms-none"_s));
        desk.tap(u"setup-add-rooms"_s);
        QTRY_VERIFY(desk.find(u"add-rooms-go"_s));
        // Nothing has been typed yet, so 101 and 110 are the form's own proposal for an empty
        // hotel.
        QCOMPARE(desk.find<QLineEdit>(u"add-from"_s)->text(), u"101"_s);
        QCOMPARE(desk.find<QLineEdit>(u"add-to"_s)->text(), u"110"_s);
        desk.tap(u"add-rooms-go"_s);
        QTRY_COMPARE(desk.service().requestsTo("POST", u"/api/v1/hotels/:id/rooms"_s).size(), 1);
        const QJsonObject body = desk.service().requestsTo("POST", u"/api/v1/hotels/:id/rooms"_s).first().json();
        // The comparison covers the whole object, so an extra or missing key fails as well. For a
        // new floor the id must be present as an explicit null next to the name; leaving "floorId"
        // out would not be equal.
        const QJsonObject expected { { u"floorId"_s, QJsonValue::Null }, { u"newFloorName"_s, u"Ground floor"_s },
            { u"roomTypeId"_s, u"t1"_s }, { u"from"_s, u"101"_s }, { u"to"_s, u"110"_s } };
        QCOMPARE(body, expected);
        QTRY_VERIFY(desk.page->roomsTab()->tileOf(u"r-110"_s));
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Added 10 rooms on Ground floor"_s));
    }

    // The name row opens below the visible part of a small window, and the page has to scroll to
    // it by itself.
    void aNewFloorsNameBoxIsScrolledIntoView()
    {
        // Four floors in a window 390 wide and 600 high make the page longer than the window, so
        // the new row cannot simply be in view already.
        SetupSample sample = twoFloors();
        sample.floors << std::pair(u"f2"_s, u"Second floor"_s) << std::pair(u"f3"_s, u"Roof"_s);
        SetupDesk desk(sample);
        desk.show(390, u"0"_s, { .height = 600 });
        desk.tap(u"floor-add"_s);
        QTRY_VERIFY(desk.find(u"floor-name-row"_s));
        QScrollArea *scroll = desk.page->frame()->scrollArea();
        // The row is looked up and measured again on every call, because the wait below repeats
        // the check while the page may still be scrolling. Mapping to the viewport gives visible
        // coordinates: in a viewport 600 high, a row 60 high at y 580 would end at 640 and not
        // count as shown.
        const auto shown = [&] {
            QWidget *row = desk.find(u"floor-name-row"_s);
            return QRect(row->mapTo(scroll->viewport(), QPoint()), row->size());
        };
        QTRY_VERIFY2(scroll->viewport()->rect().contains(shown()),
            qPrintable(u"%1,%2 %3x%4 in %5"_s.arg(shown().x()).arg(shown().y()).arg(shown().width()).arg(shown().height())
                    .arg(scroll->viewport()->height())));
        // Without this the test would also pass if the row fitted without scrolling.
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
    }

    // Both tabs share the frame's one scroll bar, so a position left by the first tab would carry
    // over to the second unless the page resets it.
    void anotherTabStartsAtItsTop()
    {
        SetupDesk desk(twoFloors());
        desk.show(390, u"0"_s, { .height = 600 });
        QScrollBar *bar = desk.page->frame()->scrollArea()->verticalScrollBar();
        // The bar must have a range first; with a maximum of 0 the final check for 0 would prove
        // nothing.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        desk.tapTab(1);
        QTRY_COMPARE(desk.page->bodyKey(), u"1"_s);
        // This check does not wait, so the position must already be reset once the page reports
        // the new tab's key.
        QCOMPARE(bar->value(), 0);
    }

    // However far the floors scroll, the open room stays in view beside them, and goes back with
    // them to the top.
    void theRoomPaneStaysInViewWhileTheFloorsScroll()
    {
        SetupSample sample { { ground, first, { u"f2"_s, u"Second floor"_s } }, {}, { u"t1"_s }, {} };
        // Every floor gets 40 rooms numbered from its own hundred: f = 1 gives 201 to 240. The 120
        // rooms together make the page long enough to scroll far.
        for (int f = 0; f < 3; ++f)
            sample.rooms << std::pair(u"f%1"_s.arg(f), numbersBetween((f + 1) * 100 + 1, (f + 1) * 100 + 40));
        SetupDesk desk(sample);
        desk.show(1280, u"0"_s, { .height = 800 });
        QTRY_VERIFY(desk.page->roomsTab() && desk.page->roomsTab()->tileOf(u"r-101"_s));
        desk.page->roomsTab()->tileOf(u"r-101"_s)->tap();
        QTRY_VERIFY(desk.find<RoomPane>(u"room-pane"_s));
        QScrollArea *scroll = desk.page->frame()->scrollArea();
        QScrollBar *bar = scroll->verticalScrollBar();
        // The test scrolls to half of this range, so more than 300 pixels. A pane that merely
        // moved along with the floors would end up that much higher, which the check on its top
        // edge is there to notice.
        QTRY_VERIFY(bar->maximum() > 600);
        const auto paneTop = [&] { return desk.find<RoomPane>(u"room-pane"_s)->mapTo(scroll->viewport(), QPoint()).y(); };
        // Taken before any scrolling, as the position the pane must return to at the end.
        const int atTop = paneTop();
        bar->setValue(bar->maximum() / 2);
        // The checks after this do not retry, so the pane must have reached its place before it is
        // measured.
        settle();
        QVERIFY2(paneTop() > 0 && paneTop() < 100, qPrintable(QString::number(paneTop())));
        QVERIFY(!saveShot(picture(desk.page.get()), u"setup-rooms-pane-scrolled"_s).isEmpty());
        bar->setValue(0);
        settle();
        QCOMPARE(paneTop(), atTop);
    }

    // One desk runs through three cases in turn: a rename, a delete refused because the floor has
    // rooms, and a delete of an empty floor that goes through.
    void aFloorIsRenamedAndAnEmptyOneDeleted()
    {
        SetupSample sample = twoFloors();
        // The sample has no room list for f2, which makes Roof the one floor that can be deleted.
        sample.floors << std::pair(u"f2"_s, u"Roof"_s);
        SetupDesk desk(sample);
        // The document goes back unchanged, so the floors f0 and f2 are still there for the later
        // steps. The rename is therefore judged by the request and not by what the page shows
        // afterwards.
        desk.service().on("PATCH", u"/api/v1/hotels/:id/floors/:floor"_s, [&desk](const FakeRequest &) {
            return FakeAnswer::json(desk.doc);
        });
        desk.service().on("DELETE", u"/api/v1/hotels/:id/floors/:floor"_s, [&desk](const FakeRequest &) {
            return FakeAnswer::json(desk.doc);
        });
        desk.show();
        desk.tap(u"floor-options-f1"_s);
        desk.tap(u"floor-rename"_s);
        QLineEdit *name = desk.find<QLineEdit>(u"floor-name"_s);
        QVERIFY(name);
        QCOMPARE(name->text(), u"First floor"_s);
        // Spaces at the ends are cut and runs inside become one, so this text must reach the
        // service as "Upper floor".
        name->setText(u"  Upper   floor "_s);
        desk.tap(u"floor-name-save"_s);
        QTRY_COMPARE(desk.service().requestsTo("PATCH", u"/api/v1/hotels/:id/floors/:floor"_s).size(), 1);
        const FakeRequest rename = desk.service().requestsTo("PATCH", u"/api/v1/hotels/:id/floors/:floor"_s).first();
        QCOMPARE(rename.param(u"floor"_s), u"f1"_s);
        QCOMPARE(rename.json(), QJsonObject({ { u"name"_s, u"Upper floor"_s } }));

        // A floor with rooms is refused before anything is sent.
        desk.tap(u"floor-options-f0"_s);
        desk.tap(u"floor-delete"_s);
        QTRY_VERIFY(desk.find(u"floor-notice"_s));
        QCOMPARE(desk.service().requestsTo("DELETE", u"/api/v1/hotels/:id/floors/:floor"_s).size(), 0);
        desk.tap(u"floor-options-f2"_s);
        // Opening another floor's options must clear the notice at once, so this check does not
        // wait.
        QVERIFY(!desk.find(u"floor-notice"_s));
        desk.tap(u"floor-delete"_s);
        QTRY_COMPARE(desk.service().requestsTo("DELETE", u"/api/v1/hotels/:id/floors/:floor"_s).size(), 1);
        QCOMPARE(desk.service().requestsTo("DELETE", u"/api/v1/hotels/:id/floors/:floor"_s).first().param(u"floor"_s), u"f2"_s);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Deleted Roof"_s));
    }

    // Picks rooms from two floors and expects one request naming all three, not one request per
    // room.
    void theSelectionBarChangesTheTypeOfThreeRoomsInOneRequest()
    {
        SetupDesk desk(twoFloors());
        desk.service().on("POST", u"/api/v1/hotels/:id/rooms/change"_s, [&desk](const FakeRequest &) {
            return FakeAnswer::json(desk.doc);
        });
        desk.show();
        desk.tap(u"rooms-select"_s);
        // The selection is an optional list: without a value the page is not in select mode, and
        // an empty list means select mode with nothing picked.
        QTRY_VERIFY(desk.page->selection());
        for (const QString &id : { u"r-101"_s, u"r-102"_s, u"r-201"_s })
            desk.page->roomsTab()->tileOf(id)->tap();
        QTRY_COMPARE(desk.page->selection()->size(), 3);
        settle();
        desk.tap(u"select-type"_s);
        QTRY_VERIFY(desk.find(u"select-bar"_s));
        PaintedControl *chip = nullptr;
        // The type chip is found by its accessible name inside the bar, which also checks that the
        // name is "Type t2". If no control has that name, chip stays null and the next check stops
        // the test before the tap.
        for (PaintedControl *control : desk.find(u"select-bar"_s)->findChildren<PaintedControl *>())
                if (QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name) == u"Type t2"_s)
                    chip = control;
        QVERIFY(chip);
        chip->tap();
        QTRY_COMPARE(desk.service().requestsTo("POST", u"/api/v1/hotels/:id/rooms/change"_s).size(), 1);
        const QJsonObject body = desk.service().requestsTo("POST", u"/api/v1/hotels/:id/rooms/change"_s).first().json();
        // JSON arrays compare in order, so the ids must be sent as 101, 102, 201, which is both
        // the order of the taps and the order of the floors.
        QCOMPARE(body, QJsonObject({ { u"roomIds"_s, QJsonArray { u"r-101"_s, u"r-102"_s, u"r-201"_s } }, { u"roomTypeId"_s, u"t2"_s } }));
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Moved 3 rooms to Type t2"_s));
        // After the change the picks are cleared but select mode stays on; a selection without a
        // value would fail here.
        QTRY_COMPARE(desk.page->selection(), std::optional(QStringList()));
    }

    // The refusal comes from the service, so its text must be shown as it stands, and the typed
    // number must be kept so that it can be corrected.
    void aNumberAlreadyUsedShowsTheServicesWordsInThePaneAndTheNumberStays()
    {
        SetupDesk desk(twoFloors());
        // This answer is fixed and does not look at the request, so the 999 in its text has to
        // match the number typed below.
        desk.service().on("PATCH", u"/api/v1/hotels/:id/rooms/:room"_s, FakeAnswer::problem(409, u"Conflict"_s,
            u"Room 999 is already there"_s, u"number_used"_s));
        desk.show();
        desk.page->roomsTab()->tileOf(u"r-101"_s)->tap();
        QTRY_VERIFY(desk.find<RoomPane>(u"room-pane"_s));
        QLineEdit *number = desk.find<QLineEdit>(u"room-pane-number"_s);
        QTRY_COMPARE(number->text(), u"101"_s);
        number->setText(u"999"_s);
        settle();
        desk.tap(u"room-pane-save"_s);
        QTRY_COMPARE(desk.service().requestsTo("PATCH", u"/api/v1/hotels/:id/rooms/:room"_s).size(), 1);
        // Only the changed field is sent. The room's other values are left out, so saving a number
        // cannot overwrite them.
        QCOMPARE(desk.service().requestsTo("PATCH", u"/api/v1/hotels/:id/rooms/:room"_s).first().json(),
            QJsonObject({ { u"number"_s, u"999"_s } }));
        auto *error = desk.find<DangerBox>(u"room-pane-error"_s);
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->text(), u"Room 999 is already there"_s);
        QCOMPARE(number->text(), u"999"_s);
    }

    void pictures_data()
    {
        // The three widths cover both sides of the limits used below: 1280 opens the room pane,
        // 800 does not, and 390 also takes the taller phone heights.
        addShotRows({ 1280, 800, 390 });
    }
    void pictures()
    {
        const ShotSetup setup = shotRow();
        // Ten rooms on each of three floors give 30 rooms, and a hundred on each give 300. Both
        // sizes are drawn for every row.
        for (const int perFloor : { 10, 100 }) {
            SetupSample sample { { ground, first, { u"f2"_s, u"Second floor"_s } }, {}, { u"t1"_s, u"t2"_s, u"t3"_s }, { u"102"_s } };
            for (int f = 0; f < 3; ++f)
                sample.rooms << std::pair(u"f%1"_s.arg(f), numbersBetween((f + 1) * 100 + 1, (f + 1) * 100 + perFloor));
            // In the large hotel the floor id goes in front of the number, so 101 becomes "f0-101"
            // and its tile "r-f0-101". The pictures thus also show long room numbers.
            if (perFloor == 100)
                for (auto &[floor, numbers] : sample.rooms)
                    for (QString &n : numbers)
                        n = u"%1-%2"_s.arg(floor, n);
            SetupDesk desk(sample);
            // The page is made here instead of by desk.show() and stored in the desk, so the
            // desk's find and tap calls work on it.
            desk.page = std::make_unique<HotelSetupPage>(desk.container(), [] {});
            ShotSetup shot = setup;
            // More rooms and a narrower page both need more height: 300 rooms get 9000 at width
            // 390 and 4200 at 1280, while 30 rooms get 2000 and 1100.
            shot.height = perFloor == 100 ? (setup.width < 600 ? 9000 : 4200) : (setup.width < 600 ? 2000 : 1100);
            showWithContext(desk.page.get(), shot);
            QTRY_COMPARE(desk.page->bodyKey(), u"0"_s);
            // From here on this name hides the floor called first; the sample above was built
            // before it, so it still used the floor.
            const QString first = perFloor == 100 ? u"r-f0-101"_s : u"r-101"_s;
            QTRY_VERIFY(desk.page->roomsTab() && desk.page->roomsTab()->tileOf(first));
            // On desktops the side pane shows the room; narrower, a tap would open a sheet.
            if (setup.width >= 1024) {
                desk.page->roomsTab()->tileOf(first)->tap();
                QTRY_VERIFY(desk.find<RoomPane>(u"room-pane"_s));
            }
            settle();
            QVERIFY(!saveShot(picture(desk.page.get()), shotName(u"setup-rooms-%1"_s.arg(perFloor * 3), shot)).isEmpty());
            if (perFloor == 10) {
                // Select mode, with the bar floating at the bottom off desktops.
                desk.tap(u"rooms-select"_s);
                QTRY_VERIFY(desk.page->selection());
                for (const QString &id : { u"r-101"_s, u"r-102"_s })
                    desk.page->roomsTab()->tileOf(id)->tap();
                desk.tap(u"select-type"_s);
                settle();
                QVERIFY(!saveShot(picture(desk.page.get()), shotName(u"setup-rooms-select"_s, shot)).isEmpty());
            }
        }
    }
};

// The test class is declared in a .cpp file, so the .moc file included below is needed for its
// Q_OBJECT code to be built.
TOLLORA_TEST_MAIN(SetupRoomsViewsTest)
#include "tst_setup_rooms_views.moc"
