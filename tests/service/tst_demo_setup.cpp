/*
 * Runs the demo service and drives its hotel setup through the same client calls the app uses,
 * then checks what comes back. Each test builds its own DemoSetupDesk, which owns one demo and one
 * signed-in desk, so changes made in one test or data row are not seen by the next. A desk has to
 * pass ready() before anything else is asked of it. Calls give back a task, which is waited for
 * with finishes() and then opened with valueOf() or apiFailureOf(). The table-driven tests carry a
 * change, and for successful ones a check, as function values, so a single test body serves many
 * cases.
 */
#include "demo_desk.h"
#include "demo_listener.h"
#include "demo_process.h"
#include "features/setup/setup_data/setup_api.h"
#include "test_main.h"
#include "demo_hotels.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {


using SetupChange = std::function<QCoro::Task<SetupData>(SetupApi &)>;
using SetupCheck = std::function<bool(const SetupData &)>;

// The owner signed in on the demo, reaching one hotel's setup through the client's own requests.
struct DemoSetupDesk {
    explicit DemoSetupDesk(const QStringList &arguments = {})
        : demo(arguments)
    { }

    // The address is tested first, so a demo that did not come up gives false without a sign-in
    // being tried.
    bool ready(const QString &email = demoOwnerEmail) { return demo.baseUrl.isValid() && desk.signedIn(email); }
    SetupApi api(const QString &hotelId = lodgeId) { return SetupApi(desk.api(), hotelId); }

    // An empty result covers both a read that did not finish and one that gave no value, so tests
    // put it through QVERIFY before using it.
    std::optional<SetupData> load(const QString &hotelId = lodgeId)
    {
        auto reading = api(hotelId).load();
        return finishes(reading) ? valueOf(reading) : std::nullopt;
    }
    // Runs one change against a hotel, the lodge unless told otherwise, and gives the setup it
    // answered with. It is empty when the task does not finish or has no value.
    std::optional<SetupData> change(const SetupChange &change, const QString &hotelId = lodgeId)
    {
        // The api is a named local because the change takes it by reference and may be a coroutine
        // that uses it again after a co_await. It has to live until finishes() returns.
        SetupApi reach = api(hotelId);
        auto running = change(reach);
        return finishes(running) ? valueOf(running) : std::nullopt;
    }
    // The mirror of change(): it gives the failure instead of the value, and works on the lodge
    // only. An unfinished task also gives an empty result, so a test must check that a refusal is
    // there before reading its status.
    std::optional<ApiException> refusalOf(const SetupChange &change)
    {
        SetupApi reach = api();
        auto running = change(reach);
        return finishes(running) ? apiFailureOf(running) : std::nullopt;
    }
    // The document exactly as the demo sends it.
    QJsonObject rawSetup(const QString &hotelId = lodgeId)
    {
        // Goes around SetupApi and its parsing, so a comparison of two of these also sees fields
        // the client does not read. It uses the signed-in desk's token, so ready() has to come
        // first.
        return send("GET", demo.url(u"/api/v1/hotels/"_qs + hotelId + u"/setup"_qs), desk.accessToken()).body;
    }

    // Must stay above desk: members are initialised in the order they are declared, and desk takes
    // its address from demo. Being destroyed in reverse order, the desk also goes before the demo
    // it talks to.
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
};

// True when cutting off the decimals changes the rate: 1499.9 becomes 1499, so it has a fraction,
// while 5200 stays 5200.
bool hasFraction(double rate) { return rate != std::trunc(rate); }

// Keeps the order of the given list, so comparisons with it check the order of the rooms as well
// as their numbers.
QStringList numbersOf(const QList<Room> &rooms)
{
    QStringList numbers;
    for (const Room &room : rooms)
        numbers << room.number;
    return numbers;
}

// Compares exactly, case included: looking for G7 does not find g7. The range test relies on this
// to prove which form was stored.
std::optional<Room> roomNumbered(const SetupData &setup, const QString &number)
{
    for (const Room &room : setup.rooms()) {
        if (room.number == number)
            return room;
    }
    return std::nullopt;
}

std::optional<Floor> floorNamed(const SetupData &setup, const QString &name)
{
    for (const Floor &floor : setup.floors()) {
        if (floor.name == name)
            return floor;
    }
    return std::nullopt;
}

std::optional<RoomType> typeNamed(const SetupData &setup, const QString &name)
{
    for (const RoomType &type : setup.roomTypes()) {
        if (type.name == name)
            return type;
    }
    return std::nullopt;
}

// A valid new type for the rows that create one. Its four rates all differ, so a check can tell
// which one it was given: 5200 and 4400 on the type, 6100 and 5000 in the season s-holiday-peak.
RoomTypeDraft suiteDraft()
{
    RoomTypeDraft draft = RoomTypeDraft::quick(3, true);
    draft.name = u"Sea Suite"_qs;
    // Set together with the name, as the name here is written by hand.
    draft.nameIsAuto = false;
    draft.rateNight = 5200;
    draft.rateNightNoAc = 4400;
    draft.seasonRates = QList<std::pair<QString, SeasonRateDraft>>{
        {u"s-holiday-peak"_qs, SeasonRateDraft{.night = 6100, .nightNoAc = 5000}}};
    return draft;
}

// A Me of one person in one hotel, with the given rights there.
QJsonObject memberMe(const QString &email, const QJsonArray &permissions)
{
    const QJsonObject hotel{{u"id"_qs, u"nodi"_qs}, {u"name"_qs, u"Nodi Homestay"_qs}, {u"town"_qs, u"Shantiniketan"_qs},
                            {u"roleName"_qs, u"Staff"_qs}, {u"roleKind"_qs, u"Custom"_qs},
                            {u"permissions"_qs, permissions}, {u"memberCount"_qs, 2}};
    return {{u"user"_qs, QJsonObject{{u"id"_qs, QString(u"u-"_qs + email.section(u'@', 0, 0))}, {u"email"_qs, email}, {u"name"_qs, email.section(u'@', 0, 0)}}},
            {u"hotels"_qs, QJsonArray{hotel}}};
}

// Writes one file of a demo data folder, and gives false if the folder, the file or the write
// fails. A value that is neither an array nor an object is written as an empty object.
bool writeJson(const QTemporaryDir &folder, const QString &name, const QJsonValue &value)
{
    QFile file(folder.filePath(name));
    // The name may hold a folder, as in users/desk.json, and opening a file does not create its
    // folder, so the path is made first.
    if (!QDir().mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    // Even an empty array writes its brackets, so zero or less means that the write failed.
    return file.write(document.toJson()) > 0;
}

} // namespace

// QTest::addColumn and QFETCH need their types known to Qt's meta-type system. The macro has to
// stand outside any namespace, which is why it comes after the unnamed one closes.
Q_DECLARE_METATYPE(SetupChange)
Q_DECLARE_METATYPE(SetupCheck)

class TestDemoSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so an address left in the
    // environment by one cannot steer the next.
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void bothSampleHotelsHaveAFullSetup_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<QString>("name");
        QTest::newRow("seaside lodge") << lodgeId << u"Sagarika Sea View Lodge"_qs;
        QTest::newRow("town hotel") << townHotelId << u"Hotel Ashoka Residency"_qs;
    }
    void bothSampleHotelsHaveAFullSetup()
    {
        QFETCH(QString, hotelId);
        QFETCH(QString, name);
        DemoSetupDesk desk;
        QVERIFY(desk.ready());
        const std::optional<SetupData> setup = desk.load(hotelId);
        QVERIFY(setup);

        const HotelDetails &hotel = setup->hotel();
        QCOMPARE(hotel.name, name);
        QVERIFY(!hotel.gstin.isEmpty());
        QCOMPARE(hotel.phones.size(), 2);
        QVERIFY(!hotel.paymentModes.isEmpty());
        QVERIFY(hotel.logoUpdatedAt);
        QVERIFY(setup->floors().size() >= 2 && setup->floors().size() <= 3);
        QVERIFY(setup->rooms().size() >= 20 && setup->rooms().size() <= 30);
        // Equal counts mean that neither sample has a floor without rooms.
        QCOMPARE(setup->usedFloors(), setup->floors().size());
        QVERIFY(setup->underRepair() > 0 && setup->underRepair() < 5);
        QCOMPARE(setup->roomTypes().size(), 4);
        // At least one sample rate must have decimals, so that rounding anywhere between the demo
        // and the client would show.
        QVERIFY(std::any_of(setup->roomTypes().cbegin(), setup->roomTypes().cend(),
                            [](const RoomType &type) { return hasFraction(type.rateNight); }));
        QVERIFY(std::any_of(setup->roomTypes().cbegin(), setup->roomTypes().cend(),
                            [](const RoomType &type) { return type.ac && type.rateNightNoAc; }));
        // No room may point to a type or a floor that the document lacks, since the ids are the
        // only link between them.
        for (const Room &room : setup->rooms())
            QVERIFY(setup->typeOf(room.roomTypeId) && setup->floorOf(room.floorId));

        // One season has to cover today and another has to start later, whatever day the test
        // runs, so fixed sample dates would in time break this.
        const QDate today = QDate::currentDate();
        QVERIFY(setup->seasons().size() >= 2);
        QVERIFY(setup->seasonOn(today));
        QVERIFY(std::any_of(setup->seasons().cbegin(), setup->seasons().cend(),
                            [&](const Season &season) { return season.firstNight > today; }));

        SetupApi api = desk.api(hotelId);
        auto logo = api.logo();
        QVERIFY(finishes(logo));
        // There are two optionals to open: the outer one is empty when the request gave no value,
        // the inner one when there is no logo. Both fall back to empty bytes, which do not start
        // with the PNG signature, so either case fails here.
        QVERIFY(valueOf(logo).value_or(std::nullopt).value_or(QByteArray()).startsWith("\x89PNG"));
    }

    void addedRoomsAreKeptAndAnyAlreadyThereSkipped()
    {
        DemoSetupDesk desk;
        QVERIFY(desk.ready());
        SetupApi api = desk.api();
        // The range includes both ends: 110 to 112 makes three rooms. With them the lodge has 27,
        // so it began with 24.
        auto adding = api.addRooms(RoomsTarget{.floorId = u"f-first"_qs}, u"t-ac-2"_qs, u"110"_qs, u"112"_qs);
        QVERIFY(finishes(adding));
        const std::optional<AddRoomsResult> added = valueOf(adding);
        QVERIFY(added);
        QCOMPARE(added->added, (QStringList{u"110"_qs, u"111"_qs, u"112"_qs}));
        QCOMPARE(added->floorId, u"f-first"_qs);
        QCOMPARE(added->setup.rooms().size(), 27);

        // Overlaps the first range on purpose. 111 and 112 are taken, on another floor, so only
        // 113 and 114 are made and the lodge reaches 29 rooms.
        auto more = api.addRooms(RoomsTarget{.newFloorName = u"Roof"_qs}, u"t-family"_qs, u"111"_qs, u"114"_qs);
        QVERIFY(finishes(more));
        const std::optional<AddRoomsResult> moreAdded = valueOf(more);
        QVERIFY(moreAdded);
        QCOMPARE(moreAdded->added, (QStringList{u"113"_qs, u"114"_qs}));
        // Sent by hand to read the list of skipped numbers straight from the answer. G6 is already
        // there and is skipped, while g7 is new and becomes the thirtieth room.
        const QJsonArray skipped = send("POST", desk.demo.url(u"/api/v1/hotels/sagarika-digha/rooms"_qs),
                                        desk.desk.accessToken(),
                                        {{u"floorId"_qs, u"f-ground"_qs}, {u"newFloorName"_qs, QJsonValue::Null},
                                         {u"roomTypeId"_qs, u"t-ac-2"_qs}, {u"from"_qs, u"G6"_qs}, {u"to"_qs, u"g7"_qs}})
                                       .body.value(u"skipped"_qs)
                                       .toArray();
        QCOMPARE(skipped, QJsonArray{u"G6"_qs});

        const std::optional<SetupData> again = desk.load();
        QVERIFY(again);
        const std::optional<Floor> roof = floorNamed(*again, u"Roof"_qs);
        QVERIFY(roof);
        QCOMPARE(numbersOf(again->onFloor(roof->id)), (QStringList{u"113"_qs, u"114"_qs}));
        // The first floor had nine rooms, so the part from index 9 on is what was added. 111 and
        // 112 still stand here: being skipped did not move them to the Roof.
        QCOMPARE(numbersOf(again->onFloor(u"f-first"_qs)).mid(9), (QStringList{u"110"_qs, u"111"_qs, u"112"_qs}));
        QVERIFY(roomNumbered(*again, u"G7"_qs)); // the range keeps the first number's prefix
        QCOMPARE(again->rooms().size(), 30);
        QCOMPARE(desk.load(townHotelId)->rooms().size(), 22);
    }

    // A row pairs one change with a check that runs twice, on the answer and on a fresh read, so a
    // check must hold for both. It may count on the sample data being untouched before its change.
    void eachChangeIsKeptAndAnsweredAsTheWholeDocument_data()
    {
        QTest::addColumn<SetupChange>("change");
        QTest::addColumn<SetupCheck>("check");
        // These details start from an empty setup and not from the lodge's own, yet the check
        // wants a logo stamp afterwards: saving details must not remove the logo. The GSTIN is
        // given in small letters and must come back in capitals.
        HotelDetails details = SetupData::empty().hotel();
        details.name = u"Sagarika Sea View"_qs;
        details.gstin = u"19abcde1234f1z5"_qs;
        details.checkInTime = u"13:00"_qs;
        QTest::newRow("details") << SetupChange([=](SetupApi &api) { return api.saveDetails(details); })
                                 << SetupCheck([](const SetupData &s) {
                                        return s.hotel().name == u"Sagarika Sea View"_qs
                                               && s.hotel().gstin == u"19ABCDE1234F1Z5"_qs
                                               && s.hotel().checkInTime == u"13:00"_qs && s.hotel().logoUpdatedAt;
                                    });
        QTest::newRow("cleaning off") << SetupChange([](SetupApi &api) { return api.setClean(false); })
                                      << SetupCheck([](const SetupData &s) { return !s.hotel().cleanAfterCheckOut; });
        QTest::newRow("logo removed") << SetupChange([](SetupApi &api) { return api.removeLogo(); })
                                      << SetupCheck([](const SetupData &s) { return !s.hotel().logoUpdatedAt; });
        QTest::newRow("floor renamed")
            << SetupChange([](SetupApi &api) { return api.renameFloor(u"f-first"_qs, u"Sea floor"_qs); })
            << SetupCheck([](const SetupData &s) { return s.floorOf(u"f-first"_qs)->name == u"Sea floor"_qs; });
        // Positions count from 0: f-second goes from 2 to 1 and f-first takes its place at 2.
        QTest::newRow("floor moved up") << SetupChange([](SetupApi &api) { return api.moveFloor(u"f-second"_qs, true); })
                                        << SetupCheck([](const SetupData &s) {
                                               return s.floors().at(1).id == u"f-second"_qs
                                                      && s.floors().at(2).id == u"f-first"_qs;
                                           });
        QTest::newRow("empty floor deleted") << SetupChange([](SetupApi &api) -> QCoro::Task<SetupData> {
            const SetupData added = co_await api.addFloor(u"Roof"_qs);
            // The new floor's id is known only from the answer to addFloor. If the floor is not
            // found, an empty Floor's id is sent and the row fails, instead of an empty optional
            // being read.
            co_return co_await api.deleteFloor(floorNamed(added, u"Roof"_qs).value_or(Floor{}).id);
        }) << SetupCheck([](const SetupData &s) { return s.floors().size() == 3; });
        QTest::newRow("room renumbered and moved")
            << SetupChange([](SetupApi &api) {
                   // Outer spaces are dropped but the inner one is kept, so " G 1A " is stored as
                   // "G 1A".
                   return api.updateRoom(u"r-g1"_qs, RoomChange{.number = u" G 1A "_qs, .floorId = u"f-first"_qs});
               })
            << SetupCheck([](const SetupData &s) {
                   return s.room(u"r-g1"_qs)->number == u"G 1A"_qs && s.room(u"r-g1"_qs)->floorId == u"f-first"_qs;
               });
        QTest::newRow("rooms under repair")
            << SetupChange([](SetupApi &api) {
                   return api.changeRooms({u"r-101"_qs, u"r-102"_qs}, RoomChange{.underRepair = true});
               })
            << SetupCheck([](const SetupData &s) { return s.underRepair() == 6; });
        QTest::newRow("room removed") << SetupChange([](SetupApi &api) { return api.removeRoom(u"r-209"_qs); })
                                      << SetupCheck([](const SetupData &s) { return !s.room(u"r-209"_qs); });
        QTest::newRow("type with a season rate") << SetupChange([](SetupApi &api) { return api.createType(suiteDraft()); })
                                                 << SetupCheck([](const SetupData &s) {
                                                        // The last argument of rateFor picks the rate
                                                        // without AC, so the season must give 5000 and not
                                                        // its 6100, nor the type's own 4400.
                                                        const auto suite = typeNamed(s, u"Sea Suite"_qs);
                                                        return suite && suite->rateNightNoAc == 4400
                                                               && s.seasons().first().rateFor(suite->id, u"night"_qs, true)
                                                                      == 5000;
                                                    });
        QTest::newRow("fractional rate kept") << SetupChange([](SetupApi &api) -> QCoro::Task<SetupData> {
            const SetupData before = co_await api.load();
            // The draft is made from the stored type and only the name is changed, so the rate
            // travels from the demo to the client and back. The exact comparison with 1499.9 fails
            // if any step rounds it.
            RoomTypeDraft draft = RoomTypeDraft::of(*before.typeOf(u"t-ac-2"_qs));
            draft.name = u"Standard AC"_qs;
            draft.nameIsAuto = false;
            co_return co_await api.updateType(u"t-ac-2"_qs, draft);
        }) << SetupCheck([](const SetupData &s) {
            return s.typeOf(u"t-ac-2"_qs)->name == u"Standard AC"_qs && s.typeOf(u"t-ac-2"_qs)->rateNight == 1499.9;
        });
        QTest::newRow("unused type deleted with its season rates")
            << SetupChange([](SetupApi &api) -> QCoro::Task<SetupData> {
                   const SetupData added = co_await api.createType(suiteDraft());
                   co_return co_await api.deleteType(typeNamed(added, u"Sea Suite"_qs).value_or(RoomType{}).id);
               })
            << SetupCheck([](const SetupData &s) {
                   // Deleting the type must also take its rate out of the season; otherwise the
                   // first season would hold five rates, one of them for a type that is gone.
                   return s.roomTypes().size() == 4 && s.seasons().first().rates.size() == 4;
               });
        QTest::newRow("season added") << SetupChange([](SetupApi &api) -> QCoro::Task<SetupData> {
            const SetupData before = co_await api.load();
            SeasonDraft draft = SeasonDraft::nextYear(before.seasons().first());
            draft.name = u"Holiday peak, next year"_qs;
            co_return co_await api.createSeason(draft, before);
        }) << SetupCheck([](const SetupData &s) {
            // Three seasons means the two samples plus the new one, which must come last. Only its
            // name is set here, so the rate of 1999 has to come along with the draft.
            return s.seasons().size() == 3
                   && s.seasons().last().firstNight.year() == s.seasons().first().firstNight.year() + 1
                   && s.seasons().last().rateFor(u"t-ac-2"_qs, u"night"_qs) == 1999;
        });
        QTest::newRow("season changed") << SetupChange([](SetupApi &api) -> QCoro::Task<SetupData> {
            const SetupData before = co_await api.load();
            SeasonDraft draft = SeasonDraft::of(before.seasons().last());
            // The stay is checked as six nights afterwards, so the sample weekend has four. The
            // draft is taken from the last season in the list, which must be the same one that the
            // id below names.
            draft.last = draft.last->addDays(2);
            draft.rateOf(u"t-nonac-2"_qs).night = 1100;
            co_return co_await api.updateSeason(u"s-long-weekend"_qs, draft, before);
        }) << SetupCheck([](const SetupData &s) {
            return s.seasons().last().nights() == 6 && s.seasons().last().rateFor(u"t-nonac-2"_qs, u"night"_qs) == 1100;
        });
        QTest::newRow("season removed") << SetupChange([](SetupApi &api) { return api.deleteSeason(u"s-holiday-peak"_qs); })
                                        << SetupCheck([](const SetupData &s) { return s.seasons().size() == 1; });
    }
    void eachChangeIsKeptAndAnsweredAsTheWholeDocument()
    {
        QFETCH(SetupChange, change);
        QFETCH(SetupCheck, check);
        DemoSetupDesk desk;
        QVERIFY(desk.ready());
        const std::optional<SetupData> answer = desk.change(change);
        QVERIFY(answer);
        QCOMPARE(answer->hotelId(), lodgeId);
        QVERIFY(check(*answer));
        // Read again so that a change which is only echoed in the answer, and not stored, fails.
        const std::optional<SetupData> again = desk.load();
        QVERIFY(again);
        QVERIFY(check(*again));
        // The change was for the lodge, so the other hotel must still have its two floors.
        QCOMPARE(desk.rawSetup(townHotelId).value(u"floors"_qs).toArray().size(), 2);
    }

    void savedDetailsRenameTheHotelInEveryList()
    {
        DemoSetupDesk desk;
        QVERIFY(desk.ready());
        HotelDetails details = desk.load()->hotel();
        details.name = u"Sagarika Sea View"_qs;
        details.town = u"Old Digha"_qs;
        // The details are captured by value. They start from the stored ones, so only the name and
        // the town differ.
        QVERIFY(desk.change([=](SetupApi &api) { return api.saveDetails(details); }));
        // The hotel list is a separate request from the setup, so the desk has to read it anew
        // before the names are compared.
        QVERIFY(desk.desk.reloaded());
        const HotelSummary lodge = desk.desk.hotel(lodgeId).value_or(HotelSummary());
        QCOMPARE(lodge.name(), u"Sagarika Sea View"_qs);
        QCOMPARE(lodge.town(), u"Old Digha"_qs);
        QCOMPARE(desk.desk.hotel(townHotelId).value_or(HotelSummary()).town(), u"Bolpur"_qs);
    }

    void aNewLogoIsStoredWithANewStamp()
    {
        DemoSetupDesk desk;
        QVERIFY(desk.ready());
        const QDateTime before = *desk.load()->hotel().logoUpdatedAt;
        // The length is given because the bytes are not text; the filler makes 68 bytes in all,
        // which must come back unchanged.
        const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(64, 'j');
        const std::optional<SetupData> answer
            = desk.change([=](SetupApi &api) { return api.uploadLogo(jpeg, u"image/jpeg"_qs); });
        QVERIFY(answer);
        // An empty optional counts as less than any value, so a missing stamp fails this as well
        // as an old one.
        QVERIFY(answer->hotel().logoUpdatedAt > before);
        SetupApi api = desk.api();
        auto logo = api.logo();
        QVERIFY(finishes(logo));
        QCOMPARE(valueOf(logo).value_or(std::nullopt), jpeg);

        // GIF bytes sent under the name of PNG must be turned down. When there is no refusal, the
        // blank exception stands in, so the comparison fails instead of reading an empty optional.
        const auto refusal = desk.refusalOf([](SetupApi &api) { return api.uploadLogo("GIF89a", u"image/png"_qs); });
        QCOMPARE(refusal.value_or(ApiException({}, {}, {}, {})).status(), 415);
    }

    // The statuses follow a pattern: 409 when the change clashes with what is stored, 400 when the
    // values themselves do not hold up, 404 when the thing is gone. The messages are compared word
    // for word, so rewording one in the demo means changing its row here.
    void whatTheServiceWouldRefuseIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<SetupChange>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::newRow("room number of another room")
            << SetupChange([](SetupApi &api) { return api.updateRoom(u"r-101"_qs, RoomChange{.number = u"102"_qs}); })
            << 409 << u"Room 102 is already there."_qs;
        // Numbers are unique in the whole hotel and without regard to case, so g2 clashes with G2
        // on another floor. The message repeats the number as it was typed.
        QTest::newRow("room number in another case, on another floor")
            << SetupChange([](SetupApi &api) { return api.updateRoom(u"r-101"_qs, RoomChange{.number = u"g2"_qs}); })
            << 409 << u"Room g2 is already there."_qs;
        // addRooms answers with more than the setup, so the setup is taken out to fit SetupChange.
        // The request also names a new floor, and a refusal must not leave that floor behind.
        QTest::newRow("a range all there") << SetupChange([](SetupApi &api) -> QCoro::Task<SetupData> {
            co_return (co_await api.addRooms(RoomsTarget{.newFloorName = u"Roof"_qs}, u"t-ac-2"_qs, u"101"_qs, u"103"_qs)).setup;
        }) << 409 << u"All these rooms are already there."_qs;
        QTest::newRow("a type that rooms still have")
            << SetupChange([](SetupApi &api) { return api.deleteType(u"t-family"_qs); }) << 409
            << u"Rooms 202, 205, 208 are of this type. Give them another type first."_qs;
        QTest::newRow("a floor with rooms") << SetupChange([](SetupApi &api) { return api.deleteFloor(u"f-second"_qs); })
                                            << 409 << u"Move or remove the rooms on Second floor first."_qs;
        // The name is trimmed and compared without regard to case, so it matches First floor; the
        // message shows the trimmed form.
        QTest::newRow("a floor name in use") << SetupChange([](SetupApi &api) { return api.addFloor(u" first FLOOR "_qs); })
                                             << 409 << u"There is already a floor named first FLOOR."_qs;
        QTest::newRow("a type without a night rate")
            << SetupChange([](SetupApi &api) { return api.createType(RoomTypeDraft::quick(1, false)); }) << 400
            << u"Write the night rate."_qs;
        QTest::newRow("a range backwards") << SetupChange([](SetupApi &api) -> QCoro::Task<SetupData> {
            co_return (co_await api.addRooms(RoomsTarget{.floorId = u"f-first"_qs}, u"t-ac-2"_qs, u"120"_qs, u"115"_qs)).setup;
        }) << 400 << u"The last number is smaller than the first."_qs;
        QTest::newRow("a season ending before it starts") << SetupChange([](SetupApi &api) {
            return api.createSeason(SeasonDraft{.name = u"Summer"_qs, .first = QDate(2026, 5, 2), .last = QDate(2026, 5, 1)},
                                    SetupData::empty());
        }) << 400 << u"The last night comes before the first."_qs;
        QTest::newRow("a room no longer there") << SetupChange([](SetupApi &api) { return api.removeRoom(u"r-999"_qs); })
                                                << 404 << u"This room is no longer there."_qs;
    }
    void whatTheServiceWouldRefuseIsRefusedAndChangesNothing()
    {
        QFETCH(SetupChange, change);
        QFETCH(int, status);
        QFETCH(QString, detail);
        DemoSetupDesk desk;
        QVERIFY(desk.ready());
        const QJsonObject before = desk.rawSetup();
        // Without this, two failed reads would give two empty objects, and the last comparison
        // would pass without proving anything.
        QVERIFY(!before.isEmpty());
        const std::optional<ApiException> refusal = desk.refusalOf(change);
        QVERIFY(refusal);
        QCOMPARE(refusal->status(), status);
        QCOMPARE(refusal->message(), detail);
        // Compares the whole document as sent, so a refused change that was carried out in part is
        // caught too.
        QCOMPARE(desk.rawSetup(), before);
    }

    void aChangeIsAnnouncedToThatHotelsDesksAlone()
    {
        DemoSetupDesk desk;
        QVERIFY(desk.ready());
        // Both listeners must be connected before the first change, or a note sent earlier could
        // be missed.
        DemoListener lodge(desk.demo.baseUrl, lodgeId, desk.desk.accessToken());
        DemoListener town(desk.demo.baseUrl, townHotelId, desk.desk.accessToken());
        QVERIFY(lodge.connected() && town.connected());

        // This floor has rooms, so the deletion is refused. It comes first on purpose: a note sent
        // for it would be the lodge's first and fail the comparison below.
        QVERIFY(desk.refusalOf([](SetupApi &api) { return api.deleteFloor(u"f-first"_qs); }));
        SetupApi api = desk.api();
        // With no last number, only room 110 is added, so the note must carry exactly one id.
        auto adding = api.addRooms(RoomsTarget{.floorId = u"f-first"_qs}, u"t-ac-2"_qs, u"110"_qs, std::nullopt);
        QVERIFY(finishes(adding));
        const std::optional<AddRoomsResult> added = valueOf(adding);
        QVERIFY(added);
        // Relies on the new room standing last in the answer's list; if rooms were sorted another
        // way, this would pick the wrong id.
        const QString newRoom = added->setup.rooms().last().id;
        // A change at the other hotel, made by the same person. It concerns no single room, so its
        // note has an empty list of ids.
        QVERIFY(desk.change([](SetupApi &api) { return api.setClean(false); }, townHotelId));

        // Each desk's notes come in the order they were sent: a refused change or another hotel's
        // change would stand before these.
        QVERIFY(lodge.heard(1) && town.heard(1));
        QCOMPARE(lodge.notes.first(), ChangedNote(u"setup"_qs, std::nullopt, {newRoom}, u"Ananya Sen"_qs, u"rooms.added"_qs));
        QCOMPARE(town.notes.first(), ChangedNote(u"setup"_qs, std::nullopt, {}, u"Ananya Sen"_qs, u"setup.clean"_qs));
        lodge.reader.close();
        town.reader.close();
    }

    // The setup page's other states: a large hotel, one with types but no rooms, a read-only desk.
    void theSamplesOfTheSetupPagesStatesAreThere()
    {
        DemoSetupDesk desk;
        QVERIFY(desk.ready(u"sourav.pal@mandarmanigrand.in"_qs));
        const std::optional<SetupData> large = desk.load(u"mandarmani-grand"_qs);
        QVERIFY(large);
        QCOMPARE(large->rooms().size(), 300);
        QCOMPARE(large->usedFloors(), 5);
        QVERIFY(large->underRepair() > 0);
        for (const Room &room : large->rooms())
            QVERIFY(large->typeOf(room.roomTypeId) && large->floorOf(room.floorId));
        const std::optional<SetupData> noRooms = desk.load(u"kopai-cottages"_qs);
        QVERIFY(noRooms);
        QVERIFY(!noRooms->roomTypes().isEmpty());
        QVERIFY(noRooms->rooms().isEmpty() && noRooms->floors().isEmpty());
        // The details tab without a GSTIN or a logo (the lodge has both).
        QVERIFY(noRooms->hotel().gstin.isEmpty());
        QVERIFY(!noRooms->hotel().logoUpdatedAt);

        // A second person on the same demo, so the rights are tested against the same data.
        // Reading must work without the setup right, while adding a floor must give 403.
        DemoDesk frontDesk(desk.demo.baseUrl);
        QVERIFY(frontDesk.signedIn(u"rupa.das@sagarika.in"_qs));
        QVERIFY(!frontDesk.hotel(lodgeId).value_or(HotelSummary()).can(u"setup.rooms_rates"_qs));
        SetupApi lodge(frontDesk.api(), lodgeId);
        auto reading = lodge.load();
        QVERIFY(finishes(reading));
        QVERIFY(valueOf(reading));
        auto adding = lodge.addFloor(u"Roof"_qs);
        QVERIFY(finishes(adding));
        QCOMPARE(apiFailureOf(adding).value_or(ApiException({}, {}, {}, {})).status(), 403);
    }

    void onlyMembersReachASetupAndOnlyTheSetupRightChangesIt()
    {
        // Declared before the desk, so the folder outlives the demo that is given its path. The
        // files must be written before the demo starts with them.
        QTemporaryDir data;
        QVERIFY(writeJson(data, u"routes.json"_qs, QJsonArray()));
        QVERIFY(writeJson(data, u"users/desk.json"_qs, memberMe(u"desk@nodi.in"_qs, {u"booking.create"_qs})));
        QVERIFY(writeJson(data, u"users/owner.json"_qs, memberMe(u"owner@nodi.in"_qs, {u"setup.rooms_rates"_qs})));
        DemoSetupDesk desk({u"--data"_qs, data.path()});
        QVERIFY(desk.ready(u"desk@nodi.in"_qs));

        // Only the member files describe this hotel, so its setup must open with the name and town
        // found there, and with no floors or rooms.
        const std::optional<SetupData> fresh = desk.load(u"nodi"_qs);
        QVERIFY(fresh);
        QCOMPARE(fresh->hotel().name, u"Nodi Homestay"_qs);
        QCOMPARE(fresh->hotel().town, u"Shantiniketan"_qs);
        QVERIFY(!fresh->roomsReady() && fresh->floors().isEmpty());
        SetupApi nodi = desk.api(u"nodi"_qs);
        auto adding = nodi.addFloor(u"Ground floor"_qs);
        QVERIFY(finishes(adding));
        QCOMPARE(apiFailureOf(adding).value_or(ApiException({}, {}, {}, {})).status(), 403);
        // This member does not belong to the lodge, so the answer is 404 and not 403: a hotel one
        // has no part in looks as if it did not exist.
        SetupApi lodge = desk.api(lodgeId);
        auto elsewhere = lodge.load();
        QVERIFY(finishes(elsewhere));
        QCOMPARE(apiFailureOf(elsewhere).value_or(ApiException({}, {}, {}, {})).status(), 404);

        // The owner's file differs in its rights, so the same request that gave 403 above now goes
        // through. A count of one also shows that the refused attempt left no floor behind.
        DemoDesk owner(desk.demo.baseUrl);
        QVERIFY(owner.signedIn(u"owner@nodi.in"_qs));
        SetupApi ownersNodi(owner.api(), u"nodi"_qs);
        auto ownerAdding = ownersNodi.addFloor(u"Ground floor"_qs);
        QVERIFY(finishes(ownerAdding));
        QCOMPARE(valueOf(ownerAdding).value_or(SetupData::empty()).floors().size(), 1);
        // The first desk reads again and sees the owner's floor, so both people work on one stored
        // setup.
        QCOMPARE(desk.load(u"nodi"_qs)->floors().size(), 1);
    }
};

// The test class with Q_OBJECT is declared in this source file and not in a header, so its
// generated moc code has to be included after it, as the last line does.
TOLLORA_TEST_MAIN(TestDemoSetup)
#include "tst_demo_setup.moc"
