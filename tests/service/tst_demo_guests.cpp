/*
 * Runs the client's guest calls against the demo service, from listing a booking's guests to their
 * ID photos, the police register and its layouts, saved IDs and photo storage. Each test builds
 * its own GuestsDemo, checks ready() first, then hands the tasks of a GuestsApi to answer(), which
 * waits and gives the value or nothing. Where a refusal is the point, the test keeps the task
 * itself and reads the failure from it. Bookings, rooms and expected counts are fixed ids and
 * numbers of the sample hotels, so a change to that data has to be followed here.
 */
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/frontdesk/frontdesk_data/frontdesk_api.h"
#include "features/guests/guests_api.h"
#include "features/guests/id_image.h"
#include "features/guests/mask_refusal.h"
#include "test_main.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The owner signed in on the demo, working one hotel's guests through the client's own calls.
struct GuestsDemo {
    // Sign-in is tried only when the process gave a valid address, as && stops at the first false.
    bool ready() { return demo.baseUrl.isValid() && desk.signedIn(); }
    GuestsApi guests(const QString &hotelId) { return GuestsApi(desk.api(), hotelId); }

    // Takes the task by value and keeps it alive while waiting. Nothing comes back if it does not
    // finish or has no value, and the caller cannot tell which. When T is itself optional the
    // result is nested: the outer one says whether the call worked, the inner one whether there
    // was anything to return.
    template <typename T> std::optional<T> answer(QCoro::Task<T> task)
    {
        return finishes(task) ? valueOf(task) : std::nullopt;
    }

    // Must stay above desk, whose initialiser reads demo.baseUrl. Members are destroyed in
    // reverse, so the desk also goes before the process it talks to.
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
};

// Draws a white card with a grey block on it and passes it through IdImage::make with a crop of
// the full 500 by 320, so the tests send what the client itself would produce. An empty array
// means the making did not finish.
QByteArray cardJpeg()
{
    QImage card(500, 320, QImage::Format_RGB32);
    card.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so drawing is over before the
    // image is read.
    QPainter(&card).fillRect(20, 20, 120, 150, Qt::gray);
    auto making = IdImage::make(card, QRectF(0, 0, 500, 320));
    return finishes(making) ? *valueOf(making) : QByteArray();
}

} // namespace

class DemoGuestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theArrivalsHaveGuestsInTheirRooms_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<QString>("bookingId");
        QTest::addColumn<int>("guests");
        // The last column is the size of the whole party; both parties are spread over two rooms,
        // which the test checks for either row.
        QTest::newRow("the lodge") << lodgeId << u"b-sg-2050"_s << 6;
        QTest::newRow("the town hotel") << townHotelId << u"b-ar-1047"_s << 4;
    }
    void theArrivalsHaveGuestsInTheirRooms()
    {
        QFETCH(QString, hotelId);
        QFETCH(QString, bookingId);
        QFETCH(int, guests);
        GuestsDemo demo;
        QVERIFY(demo.ready());
        const std::optional<GuestsInfo> info = demo.answer(demo.guests(hotelId).list(bookingId));
        QVERIFY(info);
        QCOMPARE(info->guests.size(), guests);
        QCOMPARE(info->byRoom().size(), 2);
        QVERIFY(!std::get<1>(info->byRoom().first()).isEmpty());
        QVERIFY(!info->guests.first().name.isEmpty());
        QVERIFY(info->photos.canTake);
    }

    void aPhotoSentIsKeptAndReadBack()
    {
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(lodgeId);
        const std::optional<GuestsInfo> before = demo.answer(api.list(u"b-sg-2050"_s));
        QVERIFY(before);
        const QString guestId = before->guests.first().id;
        // The ID's type and number go in before the photo, so that the photo is the one thing this
        // guest still lacks.
        QVERIFY(demo.answer(
            api.change(u"b-sg-2050"_s, guestId, { { u"idType"_s, u"voter"_s }, { u"idNumber"_s, u"WBX1234567"_s } })));
        // The star unwraps the call's own result; what must be empty is the inner optional,
        // meaning no front photo is kept yet.
        QVERIFY(!*demo.answer(api.open(u"b-sg-2050"_s, guestId, u"front"_s)));
        const QByteArray jpeg = cardJpeg();
        const std::optional<GuestsInfo> after = demo.answer(api.photo(u"b-sg-2050"_s, guestId, u"front"_s, jpeg));
        QVERIFY(after);
        QVERIFY(after->guest(guestId)->has(u"front"_s));
        QVERIFY(!after->guest(guestId)->due);
        // The count of guests due falls by exactly one, so the photo settled this guest and left
        // the others as they were.
        QCOMPARE(after->due, before->due - 1);
        // The bytes must come back exactly as sent, so a service that encoded the picture again
        // would fail here.
        QCOMPARE(*demo.answer(api.open(u"b-sg-2050"_s, guestId, u"front"_s)), std::optional(jpeg));
    }

    void anUncoveredAadhaarIsRefusedUntilCoveredByHand()
    {
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(lodgeId);
        const QString guestId = demo.answer(api.list(u"b-sg-2050"_s))->guests.at(1).id;
        const std::optional<GuestsInfo> typed = demo.answer(api.change(
            u"b-sg-2050"_s, guestId, { { u"idType"_s, u"aadhaar"_s }, { u"idNumber"_s, u"1234 5678 4821"_s } }));
        QVERIFY(typed);
        // Of the twelve digits typed, only the last four come back: 1234 5678 4821 is held as
        // 4821.
        QCOMPARE(typed->guest(guestId)->idNumber, u"4821"_s);
        // The task is kept rather than given to answer(), which would drop the reason for the
        // refusal.
        auto refused = api.photo(u"b-sg-2050"_s, guestId, u"front"_s, cardJpeg());
        QVERIFY(finishes(refused));
        try {
            // Throws the failure held by the task, so the next line is reached only if the photo
            // was accepted.
            rethrowFailure(refused);
            QFAIL("the uncovered photo was taken");
        } catch (const ApiException &refusal) {
            QVERIFY(isMaskRefusal(refusal));
        }
        // The same picture goes through once the last argument says it was covered by hand, and
        // the guest is then marked masked.
        const std::optional<GuestsInfo> covered
            = demo.answer(api.photo(u"b-sg-2050"_s, guestId, u"front"_s, cardJpeg(), true));
        QVERIFY(covered && covered->guest(guestId)->masked);
    }

    void anInHouseGuestsDrawnCardsAndTheRegister()
    {
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(townHotelId);
        const std::optional<GuestsInfo> info = demo.answer(api.list(u"b-ar-1047"_s));
        QVERIFY(info);
        const StayGuest &first = info->guests.first();
        QVERIFY(first.has(u"front"_s) && first.hasKind() && !first.due);
        const std::optional<std::optional<QByteArray>> photo
            = demo.answer(api.open(u"b-ar-1047"_s, first.id, u"back"_s));
        // Both layers are checked: the call worked, and there is a back photo to show.
        QVERIFY(photo && *photo);
        QVERIFY(!QImage::fromData(**photo, "JPEG").isNull());
        // The range runs from thirty days ago to tomorrow, so today's arrivals fall inside it.
        const std::optional<QList<RegisterRow>> rows
            = demo.answer(api.registerRows(QDate::currentDate().addDays(-30), QDate::currentDate().addDays(1)));
        QVERIFY(rows && !rows->isEmpty());
        const std::optional<RegisterLayouts> layouts = demo.answer(api.layouts(u"bn"_s));
        QVERIFY(layouts && !layouts->layouts.isEmpty() && !layouts->layouts.first().shown().isEmpty());
        const std::optional<StorageInfo> storage = demo.answer(api.storage());
        QVERIFY(storage && !storage->onDrive() && !storage->move);
    }

    // The sample hotels' register over the last month: the guests who came, a foreign one with
    // what Form C asks, and the ID photos of an export with photos fetched by its key.
    void theRegisterOfTheLastMonthListsTheDemosGuests_data()
    {
        QTest::addColumn<QString>("hotel");
        QTest::addColumn<QString>("foreigner");
        QTest::newRow("the lodge") << lodgeId << u"Emma Clarke"_s;
        QTest::newRow("the town hotel") << townHotelId << u"Lukas Weber"_s;
    }
    void theRegisterOfTheLastMonthListsTheDemosGuests()
    {
        QFETCH(QString, hotel);
        QFETCH(QString, foreigner);
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(hotel);
        const QDate today = QDate::currentDate();
        const std::optional<QList<RegisterRow>> rows = demo.answer(api.registerRows(today.addMonths(-1), today));
        // The size is checked first because all_of is true for an empty list and would prove
        // nothing.
        QVERIFY(rows && rows->size() >= 4);
        QVERIFY(std::ranges::all_of(*rows, [](const RegisterRow &row) {
            return QDateTime::fromString(row.v(u"inAt"_s), Qt::ISODate).isValid() && !row.v(u"bookingNo"_s).isEmpty();
        }));
        // The foreign member itself serves as the test, so this finds the first foreign guest in
        // the register's order.
        const auto foreign = std::ranges::find_if(*rows, &RegisterRow::foreign);
        QVERIFY(foreign != rows->end());
        QCOMPARE(foreign->v(u"name"_s), foreigner);
        // Plain C strings, so that QVERIFY2 can name the missing field directly.
        for (const char *key : { "nation", "passport", "visa", "to", "address" })
            QVERIFY2(!foreign->v(QString::fromLatin1(key)).isEmpty(), key);
        QCOMPARE(foreign->sides, (QStringList { u"photo"_s, u"visa"_s }));
        // The number of rows just read is sent along, and the answer carries a key and a
        // watermark. The photo below is then fetched with that key and the guest's id.
        const std::optional<RegisterExported> given = demo.answer(
            api.exported(u"pdf"_s, today.addMonths(-1), u"Sadar PS"_s, rows->size(), u"Police register"_s, today, true));
        QVERIFY(given && given->key && !given->watermark.isEmpty());
        const std::optional<std::optional<QByteArray>> photo
            = demo.answer(api.registerPhoto(*given->key, foreign->guestId, u"photo"_s));
        QVERIFY(photo && *photo && !QImage::fromData(**photo, "JPEG").isNull());
        const std::optional<RegisterLayouts> layouts = demo.answer(api.layouts(u"en"_s));
        QVERIFY(layouts);
        QStringList shown;
        for (const RegisterColumn &column : layouts->layouts.first().shown())
            shown << column.key;
        // The first layout shows arrival time and ID type but leaves the mobile number out.
        QVERIFY(shown.contains(u"inAt"_s) && shown.contains(u"idType"_s) && !shown.contains(u"mobile"_s));
    }

    // The layout the demo starts with is the hotel's to change; one marked to use first unmarks the rest.
    void theBuiltInLayoutCanBeChanged()
    {
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(lodgeId);
        const std::optional<RegisterLayouts> start = demo.answer(api.layouts(u"en"_s));
        QVERIFY(start && !start->layouts.isEmpty());
        // A copy, since its id is compared again after the layout has been saved.
        const RegisterLayout builtIn = start->layouts.first();
        // The true in each column marks it as shown, which is why shown() has two entries after
        // saving.
        const QList<RegisterColumn> two { { u"sl"_s, u"Serial no."_s, true }, { u"name"_s, u"Guest"_s, true } };
        // Passing an existing id changes that layout in place; the nullopt further down adds a new
        // one instead.
        const std::optional<RegisterLayouts> changed
            = demo.answer(api.saveLayout(builtIn.id, u"Digha PS"_s, two, true, u"en"_s));
        QVERIFY(changed);
        QCOMPARE(changed->layouts.first().id, builtIn.id);
        QCOMPARE(changed->layouts.first().name, u"Digha PS"_s);
        QCOMPARE(changed->layouts.first().shown().size(), 2);
        const std::optional<RegisterLayouts> added
            = demo.answer(api.saveLayout(std::nullopt, u"Sadar PS"_s, two, true, u"en"_s));
        QVERIFY(added && added->layouts.size() == 2);
        // Both were saved as the default, so the later save must have taken the mark off the
        // first.
        QVERIFY(!added->layouts.first().isDefault && added->layouts.last().isDefault);
        // Asking in another language still gives the layout's name as it was typed.
        QCOMPARE(demo.answer(api.layouts(u"bn"_s))->layouts.first().name, u"Digha PS"_s);
    }

    void bothSidesOfEveryIdInARoomClearItsIdsDue()
    {
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(lodgeId);
        FrontDeskApi desk(demo.desk.api(), lodgeId);
        // Reads the board afresh on each call, so it reflects the changes made so far. A failed
        // read gives an empty list and looks the same as nothing due, which is why the test also
        // checks rooms that must be due.
        const auto due = [&](const QString &roomId) {
            const std::optional<BoardData> board = demo.answer(desk.board());
            const QList<BoardRoom> rooms = board ? board->idDue() : QList<BoardRoom>();
            return std::any_of(rooms.cbegin(), rooms.cend(), [&](const BoardRoom &room) { return room.id == roomId; });
        };
        QVERIFY(due(u"r-107"_s));
        const std::optional<GuestsInfo> party = demo.answer(api.list(u"b-sg-2047"_s));
        QVERIFY(party && !party->guests.isEmpty());
        for (const StayGuest &guest : party->guests) {
            QVERIFY(guest.due && !guest.hasKind());
            QVERIFY(demo.answer(api.change(u"b-sg-2047"_s, guest.id, { { u"idType"_s, u"voter"_s } })));
            // Naming the ID type is not enough. For the last guest this also shows that one person
            // without photos keeps the whole room due.
            QVERIFY(due(u"r-107"_s));
            for (const QString side : { u"front"_s, u"back"_s })
                QVERIFY(demo.answer(api.photo(u"b-sg-2047"_s, guest.id, side, cardJpeg())));
        }
        QVERIFY(!due(u"r-107"_s));
        // Another room is still due, so the line above passed because r-107 was cleared and not
        // because the board came back empty.
        QVERIFY(due(u"r-204"_s));
    }

    void savedIdsOpenWithTheCode()
    {
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(townHotelId);
        const std::optional<GuestsInfo> info = demo.answer(api.list(u"b-ar-1047"_s));
        QVERIFY(info);
        // No code has been sent in this test, and the call must fail rather than return a list of
        // people.
        auto refused = api.openCard(info->mobile, u"000000"_s, u"b-ar-1048"_s);
        QVERIFY(finishes(refused));
        QVERIFY(failureOf(refused));
        const std::optional<GuestsInfo> trip
            = demo.answer(api.trip(u"b-ar-1047"_s, { u"Kolkata"_s, u"Santiniketan"_s, u"Holiday"_s, u"WB 02 1234"_s }));
        QVERIFY(trip && !trip->trip.empty());
    }

    void aReturningGuestsSavedIdsCountTheirTries()
    {
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(lodgeId);
        const QString coming = u"b-sg-2055"_s;
        const std::optional<GuestsInfo> info = demo.answer(api.list(coming));
        // Saved IDs are known to exist from the start, but the card stays closed until the right
        // code is given.
        QVERIFY(info && info->savedIds && !info->cardOpen);
        // The code is sent before the first try, so the wrong one below is counted against it.
        QVERIFY(demo.answer(api.sendCode(info->mobile, coming)));
        auto wrong = api.openCard(info->mobile, u"000000"_s, coming);
        QVERIFY(finishes(wrong));
        try {
            rethrowFailure(wrong);
            QFAIL("a wrong code opened the saved IDs");
        } catch (const ApiException &refusal) {
            // The refusal's body says how many tries remain: one wrong code leaves two.
            QCOMPARE(refusal.body().value(u"left"_s).toInt(), 2);
        }
        // The right code still opens the card after a wrong one, as tries were left.
        const std::optional<QList<CardPerson>> people = demo.answer(api.openCard(info->mobile, u"123456"_s, coming));
        QVERIFY(people && !people->isEmpty());
        // Puts a saved ID on the booking's first guest by its version id, which is known only from
        // the list the code opened.
        const std::optional<GuestsInfo> used
            = demo.answer(api.use(coming, info->guests.first().id, people->first().versionId));
        QVERIFY(used && used->guests.first().fromCard && used->cardOpen);
    }

    void theDriveConnectsTakesThePhotosAndLetsThemGo()
    {
        GuestsDemo demo;
        QVERIFY(demo.ready());
        GuestsApi api = demo.guests(lodgeId);
        const std::optional<QString> address = demo.answer(api.connectUrl());
        QVERIFY(address && address->startsWith(u"https://"_s));
        // The address is not visited here; after asking for it, the demo already reports the drive
        // as ready with an account.
        const std::optional<StorageInfo> connected = demo.answer(api.storage());
        QVERIFY(connected && connected->driveReady && !connected->driveAccount.isEmpty());
        const std::optional<StorageInfo> onDrive = demo.answer(api.setPlace(u"drive"_s));
        // The move is already done in the answer to setPlace, so there is no need to wait or ask
        // again.
        QVERIFY(onDrive && onDrive->onDrive() && onDrive->move && onDrive->move->done);
        const std::optional<StorageInfo> back = demo.answer(api.disconnect());
        // Letting the drive go clears the account and gives a move in the other direction, back to
        // the stay.
        QVERIFY(back && !back->onDrive() && back->driveAccount.isEmpty() && back->move->to == u"stay"_s);
    }
};

TOLLORA_TEST_MAIN(DemoGuestsTest)
#include "tst_demo_guests.moc"
