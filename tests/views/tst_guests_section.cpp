// The booking's guests section on the fake service: hidden for a booking nobody checked in to
// until its guests answer lists someone, each room's line with the names and IDs due, the trip,
// the button's words by right and IDs due, the guests window it opens, and pictures for review.

#include "core/widgets/controls/painted_control.h"
#include "features/guests/guests_section.h"
#include "features/guests/guests_window/guests_window.h"
#include "front_desk.h"
#include "shot_rows.h"
#include "test_main.h"

#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString sectionGuests = u"/api/v1/hotels/:id/bookings/:b/guests"_s;
const QString sectionRight = u"frontdesk.check_in_out"_s;

// The room's id is "r" plus its number, so "101" becomes "r101", the id that section() lists as
// the booking's checked-in room. An empty name stands for a guest still to be typed in.
QJsonObject sectionGuest(const QString &id, const QString &room, const QString &name, bool due)
{
    return { { u"id"_s, id }, { u"room"_s, room }, { u"roomId"_s, u"r"_s + room }, { u"name"_s, name },
        { u"due"_s, due } };
}

// A test sets the fields first, then calls openWith(), show() and section() in that order. The
// fake answer captures this desk and reads the fields when a request comes in, so a change made
// after openWith() still reaches a later read.
struct SectionDesk : FrontDesk {
    QJsonArray guests;
    QJsonObject trip;
    qint64 due = 0;
    // While set, the guests read gets no answer, which keeps the section in the state it has
    // before it knows any guest.
    bool holdReads = false;

    // The guests answer is registered before open() signs in, so no read can come ahead of it. The
    // result is that of open(), and each test verifies it before going on.
    bool openWith(const QStringList &rights = { sectionRight })
    {
        desk.service.on("GET", sectionGuests, [this](const FakeRequest &) {
            if (holdReads)
                return FakeAnswer::hold();
            return FakeAnswer::json(QJsonObject { { u"mobile"_s, u"9830012345"_s }, { u"guests"_s, guests },
                { u"due"_s, due }, { u"trip"_s, trip }, { u"removeOn"_s, u"2027-03-08T11:00:00"_s },
                { u"photos"_s, QJsonObject { { u"canTake"_s, true } } } });
        });
        return open(rights);
    }

    // Builds the section for one booking of room r101 and puts it in the shown window. checkedIn
    // decides only whether r101 is also in the booking's last list, that of rooms already checked
    // in to. The layout is made on the first call and found by its object name on later ones,
    // since a widget can hold just one top-level layout.
    QWidget *section(bool checkedIn)
    {
        const Booking booking
            = Booking::fromJson(BoardFixture::booking(u"b1"_s, 12, u"Asha Roy"_s, u"2026-03-06T14:00:00"_s,
                u"2026-03-08T11:00:00"_s, { u"r101"_s }, checkedIn ? QStringList { u"r101"_s } : QStringList {}));
        auto *column = window.findChild<QVBoxLayout *>(u"section-column"_s);
        if (!column) {
            column = new QVBoxLayout(&window);
            column->setObjectName(u"section-column"_s);
            // The stretch takes up the spare height, so the section keeps to the top at its own
            // size.
            column->addStretch(1);
        }
        QWidget *shown = guestsSection(desk.container, booking);
        column->insertWidget(0, shown);
        return shown;
    }

    // A label that is not there gives an empty string, so a comparison fails with a readable
    // message and no null pointer is followed.
    QString line(const QString &key) { return named<QLabel>(key) ? named<QLabel>(key)->text() : QString(); }
};

} // namespace

class TestGuestsSection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBookingNobodyCheckedInToWaitsForItsGuests()
    {
        SectionDesk desk;
        desk.holdReads = true;
        QVERIFY(desk.openWith());
        desk.show();
        QWidget *section = desk.section(false);
        // The read is still held here, so this checks the waiting state and not an empty answer.
        settle();
        QVERIFY(!section->isVisible());
    }

    void aBookingNotCheckedInShowsGuestsItHas()
    {
        SectionDesk desk;
        desk.guests = { sectionGuest(u"a"_s, u"101"_s, u"Asha Roy"_s, false) };
        QVERIFY(desk.openWith());
        desk.show();
        QWidget *section = desk.section(false);
        QTRY_VERIFY(section->isVisible());
        QTRY_VERIFY(desk.named<QWidget>(u"bk-guests-open"_s));
    }

    void eachRoomNamesItsGuestsAndTheIdsDue()
    {
        SectionDesk desk;
        // The service's figure is 2 although three guests below are marked due. The state line
        // must show 2, which proves it takes the figure from the answer and does not count the
        // list.
        desk.due = 2;
        // Room 101 gets a named guest, a named one due and a nameless one due; room 102 has only a
        // nameless one. Nameless guests are told as a number, here 1 in each room.
        desk.guests = { sectionGuest(u"a"_s, u"101"_s, u"Asha Roy"_s, false),
            sectionGuest(u"b"_s, u"101"_s, u"Bina Das"_s, true), sectionGuest(u"c"_s, u"101"_s, {}, true),
            sectionGuest(u"d"_s, u"102"_s, {}, true) };
        desk.trip = { { u"from"_s, u"Kolkata"_s }, { u"to"_s, QString() }, { u"purpose"_s, u"work"_s },
            { u"vehicle"_s, u"WB 02 AB 1234"_s } };
        QVERIFY(desk.openWith());
        desk.show();
        desk.section(true);
        QTRY_VERIFY(desk.named<QLabel>(u"bk-guests-room-101"_s));
        QCOMPARE(desk.line(u"bk-guests-room-101"_s),
            u"<b>101 · </b>Asha Roy, Bina Das (ID due), 1 not typed yet (ID due)"_s);
        QCOMPARE(desk.line(u"bk-guests-room-102"_s), u"<b>102 · </b>1 not typed yet (ID due)"_s);
        // The empty destination leaves no gap or separator behind, and the purpose, though sent,
        // is not part of this line.
        QCOMPARE(desk.line(u"bk-guests-trip"_s), u"Coming from: Kolkata · WB 02 AB 1234"_s);
        QCOMPARE(desk.line(u"bk-guests-state"_s), u"2 IDs due"_s);
        // Only the opening words are compared; the wording of the date after them is left open.
        QVERIFY(desk.line(u"bk-guests-remove-on"_s).startsWith(u"The ID photos go by themselves on "_s));
    }

    void theButtonFollowsTheRightAndTheIdsDue_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<qint64>("due");
        QTest::addColumn<QString>("words");
        // "Take the IDs" needs both the right and an ID due; the two rows after this one each take
        // one of them away.
        QTest::newRow("due, with the right") << true << qint64(1) << u"Take the IDs"_s;
        QTest::newRow("due, without") << false << qint64(1) << u"Guests and IDs"_s;
        QTest::newRow("none due") << true << qint64(0) << u"Guests and IDs"_s;
    }
    void theButtonFollowsTheRightAndTheIdsDue()
    {
        QFETCH(bool, right);
        QFETCH(qint64, due);
        QFETCH(QString, words);
        SectionDesk desk;
        desk.due = due;
        // The guest's own flag follows the figure, so the answer does not contradict itself in any
        // row.
        desk.guests = { sectionGuest(u"a"_s, u"101"_s, u"Asha Roy"_s, due > 0) };
        QVERIFY(desk.openWith(right ? QStringList { sectionRight } : QStringList {}));
        desk.show();
        desk.section(true);
        QTRY_VERIFY(desk.named<PaintedControl>(u"bk-guests-open"_s));
        auto *open = desk.named<PaintedControl>(u"bk-guests-open"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(open)->text(QAccessible::Name), words);
        // The tap is made in every row, so the window has to open without the right too.
        open->tap();
        QTRY_VERIFY(desk.named<GuestsWindow>(u"guests-window"_s));
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }
    void pictures()
    {
        SectionDesk desk;
        desk.due = 1;
        desk.guests
            = { sectionGuest(u"a"_s, u"101"_s, u"Asha Roy"_s, false), sectionGuest(u"b"_s, u"101"_s, {}, true) };
        desk.trip = { { u"from"_s, u"Kolkata"_s }, { u"to"_s, u"Puri"_s }, { u"vehicle"_s, u"WB 02 AB 1234"_s } };
        QVERIFY(desk.openWith());
        const ShotSetup shot = shotRow(320);
        desk.show(shot);
        desk.section(true);
        // The room's line appears only once the answer is in, so waiting for it keeps a
        // half-filled section out of the picture.
        QTRY_VERIFY(desk.named<QLabel>(u"bk-guests-room-101"_s));
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"guests-section"_s, shot)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestGuestsSection)
#include "tst_guests_section.moc"
