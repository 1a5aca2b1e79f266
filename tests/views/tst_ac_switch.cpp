// The AC switch panel on the fake service: the running night's chips, this room's nights priced
// again, the switch posted once per press (a rate only when it differs from the list), the
// problems that stop it, the locked rate without the right, a failure kept in the panel, the room
// panel's AC line, and pictures of the panel for review.

#include "calendar_desk.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/small_controls.h"
#include "features/frontdesk/ac_switch/ac_switch_panel.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "front_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Both rights the panel looks at: changing the room and changing the rate. The locked-rate test
// passes only the first.
const QStringList acRights { u"frontdesk.room_change"_s, u"booking.rate_change"_s };

// Wraps the shared desk with booking bS in room r103. The order is openWith, show, then panel: the
// first two prepare the board that panel() reads the booking from.
struct AcDesk : FrontDesk {
    std::optional<QCoro::Task<std::optional<Booking>>> shown;

    bool openWith(const QStringList &rights = acRights, bool noAcRate = true)
    {
        // QJsonArray and QJsonObject are values, so the changed type has to be written back into
        // the array, and the array into setup, before open() uses it.
        if (noAcRate) {
            QJsonArray types = setup.value(u"roomTypes"_s).toArray();
            QJsonObject type = types.first().toObject();
            type.insert(u"rateNightNoAc"_s, 1100);
            types.replace(0, type);
            setup.insert(u"roomTypes"_s, types);
        }
        QJsonObject switched = BoardFixture::booking(u"bS"_s, 21, u"Asha Roy"_s, u"2026-03-03T14:00:00"_s,
            u"2026-03-07T11:00:00"_s, { u"r103"_s }, { u"r103"_s });
        // The answer is held for one second of the desk's clock, which leaves the request in
        // flight until a test advances it.
        desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:b/ac"_s, FakeAnswer::json(switched).after(1s));
        return open(rights);
    }

    AcSwitchPanel *panel()
    {
        // Both the board value and the optional booking are dereferenced unchecked, so the board
        // must already hold bS.
        const Booking booking = *desk.container.read(boardProvider).value().booking(u"bS"_s);
        // The task is kept in the fixture so the open panel outlives this call and a test can
        // later ask whether it has finished.
        shown.emplace(openAcSwitch(desk.container, &window, booking, u"r103"_s));
        settle();
        return window.findChild<AcSwitchPanel *>();
    }

    GoButton *go() { return named<GoButton>(u"ac-go"_s); }
    QString change() { return named<TextBlock>(u"ac-change"_s)->text(); }
};

} // namespace

class TestAcSwitch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchesFromTheNightRunningNowOncePerPress()
    {
        AcDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        QVERIFY(desk.panel());
        // 10:00 is the hotel's check-out time: tonight (5 March) is the first night offered.
        QCOMPARE(desk.named<PickChip>(u"ac-night-2026-03-05"_s)->look(), PickLook::on);
        QVERIFY(desk.named<PickChip>(u"ac-night-2026-03-06"_s));
        QVERIFY(!desk.named<PickChip>(u"ac-night-2026-03-04"_s));
        QCOMPARE(desk.named<QLineEdit>(u"ac-rate"_s)->text(), u"1100"_s);
        QCOMPARE(desk.go()->label(), u"Turn the AC off"_s);
        // Two nights are left, 5 and 6 March, since the guest leaves on the 7th. 800 less over two
        // nights is 400 a night below the rate with AC; starting on the 6th leaves one night and
        // 400.
        QCOMPARE(desk.change(), u"₹800 less"_s);
        desk.named<PickChip>(u"ac-night-2026-03-06"_s)->tap();
        settle();
        QCOMPARE(desk.change(), u"₹400 less"_s);
        desk.go()->tap();
        // The second tap comes before the clock moves, so the first request is still unanswered.
        // The count is checked again after the answer, in case a second post was only delayed.
        desk.go()->tap();
        QTRY_COMPARE(desk.posts(u"bookings/bS/ac"_s), 1);
        desk.desk.clock.advance(1s);
        QVERIFY(finishes(*desk.shown));
        QCOMPARE(desk.posts(u"bookings/bS/ac"_s), 1);
        // The whole body is compared, which also proves that no rate key is sent while the field
        // still holds the list rate of 1100.
        QCOMPARE(desk.lastPost(u"bookings/bS/ac"_s),
            (QJsonObject { { u"roomId"_s, u"r103"_s }, { u"from"_s, u"2026-03-06"_s } }));
        QVERIFY(toastTexts(desk.window).contains(u"AC off in 103 · ₹400 less"_s));
    }

    void aTypedRateIsSentOnlyWhenItDiffersAndZeroStopsTheSwitch()
    {
        AcDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        QVERIFY(desk.panel());
        desk.named<QLineEdit>(u"ac-rate"_s)->setText(u"0"_s);
        settle();
        QVERIFY(!desk.go()->hasOnPressed());
        desk.named<QLineEdit>(u"ac-rate"_s)->setText(u"1100"_s);
        settle();
        QVERIFY(shownTexts(&desk.window).contains(u"₹800 less"_s));
        desk.named<QLineEdit>(u"ac-rate"_s)->setText(u"1200"_s);
        settle();
        // 1200 is 100 above the list rate, so each of the two nights saves 300 instead of 400.
        QCOMPARE(desk.change(), u"₹600 less"_s);
        desk.go()->tap();
        QTRY_COMPARE(desk.posts(u"bookings/bS/ac"_s), 1);
        QCOMPARE(desk.lastPost(u"bookings/bS/ac"_s).value(u"rate"_s), QJsonValue(1200));
    }

    void withoutTheRightTheListRateIsLocked()
    {
        AcDesk desk;
        QVERIFY(desk.openWith({ u"frontdesk.room_change"_s }));
        desk.show();
        QVERIFY(desk.panel());
        // The field still exists but is hidden, so it is found by name and checked for visibility.
        QVERIFY(!desk.named<QLineEdit>(u"ac-rate"_s)->isVisible());
        QCOMPARE(desk.named<LockedValue>(u"locked-value"_s)->value(), u"₹1,100 a night"_s);
        QVERIFY(shownTexts(&desk.window).contains(u"Your role can’t change rates. Ask the owner or a manager."_s));
        // Only the rate is locked; the switch at the list rate can still be pressed.
        QVERIFY(desk.go()->hasOnPressed());
    }

    void aTypeWithoutTheOtherRateCannotSwitch()
    {
        AcDesk desk;
        QVERIFY(desk.openWith(acRights, false));
        desk.show();
        QVERIFY(desk.panel());
        QVERIFY(shownLabels(desk.window).contains(
            u"AC 2 Bed isn’t given without AC. Put its rate without AC in Hotel setup first."_s));
        QVERIFY(!desk.go()->hasOnPressed());
        QCOMPARE(desk.change(), u"No change"_s);
    }

    void aFailureStaysInThePanel()
    {
        AcDesk desk;
        QVERIFY(desk.openWith());
        // openWith has already put a successful answer on this route, so the failure is set after
        // it.
        desk.desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:b/ac"_s,
            FakeAnswer::problem(409, u"Billed"_s, u"A bill was made meanwhile"_s, u"billed"_s));
        desk.show();
        AcSwitchPanel *panel = desk.panel();
        desk.go()->tap();
        QTRY_COMPARE(panel->error(), u"A bill was made meanwhile"_s);
        QVERIFY(!desk.go()->isBusy());
        // An unfinished task means the panel is still open and waiting, so the user can read the
        // error and try again.
        QVERIFY(!desk.shown->isReady());
    }

    void theRoomLineTellsTonightsAc()
    {
        AcDesk desk;
        QVERIFY(desk.openWith());
        const Booking booking = *desk.desk.container.read(boardProvider).value().booking(u"bS"_s);
        AcRoomLine line(booking, u"r103"_s, u"t1"_s, BoardFixture::at);
        QCOMPARE(line.text(), u"AC on tonight"_s);
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }
    void pictures()
    {
        AcDesk desk;
        QVERIFY(desk.openWith());
        const ShotSetup shot = shotRow();
        desk.show(shot);
        QVERIFY(desk.panel());
        desk.named<PickChip>(u"ac-night-2026-03-06"_s)->tap();
        settle();
        // No picture is compared here; the test fails only when saving gives back an empty result.
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"ac-switch"_s, shot)).isEmpty());
    }
};

// The Q_OBJECT class is defined in a .cpp, so moc's output has to be included below it for the
// test to link.
TOLLORA_TEST_MAIN(TestAcSwitch)
#include "tst_ac_switch.moc"
