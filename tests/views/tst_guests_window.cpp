// The guests window of a booking on the fake service: guests grouped by room with their tags,
// adding a guest opens the one that is new (also after two quick adds), the right to change
// guests, the note after a check-in, the empty and failed reads, saved IDs opened by the guest's
// code and taken into the guests, the trip, the phone code ending on the clock, and pictures.

#include "access_audit.h"
#include "accessible.h"
#include "core/async/clock.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/pill.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/form/dropdown.h"
#include "features/guests/guest_sheet/guest_sheet.h"
#include "features/guests/guests_screens.h"
#include "features/guests/guests_window/guests_window.h"
#include "features/guests/guests_window/people_card.h"
#include "front_desk.h"
#include "shot_rows.h"
#include "task_outcome.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QString bookingGuests = u"/api/v1/hotels/:id/bookings/:b/guests"_s;
const QString deskRight = u"frontdesk.check_in_out"_s;
const QString cardCode = u"/api/v1/hotels/:id/cards/code"_s;
const QString cardOpen = u"/api/v1/hotels/:id/cards/open"_s;
const QString useSaved = u"/api/v1/hotels/:id/bookings/:b/guests/:g/use"_s;
const QString tripPath = u"/api/v1/hotels/:id/bookings/:b/trip"_s;
const QString phoneCode = u"/api/v1/hotels/:id/bookings/:b/guest-code"_s;
// The one code the fake card route accepts; any other gets wrongCode().
const QString rightCode = u"123456"_s;

// Written out as bytes because the body carries an extra "left" beside the usual problem fields.
// The code window words its error by that number: 2 gives "2 tries left", 0 asks for a new code.
FakeAnswer wrongCode(qint64 left)
{
    const QJsonObject body { { u"title"_s, u"Wrong code"_s }, { u"detail"_s, u"The code is not right."_s },
        { u"code"_s, u"code_wrong"_s }, { u"left"_s, left } };
    return FakeAnswer::bytes(QJsonDocument(body).toJson(), "application/problem+json", 422);
}

// Only the version id and the name differ between people. The version id also ends the object name
// of that person's drop-down, so "v1" is found as "gd-for-v1".
QJsonObject personJson(const QString &versionId, const QString &name)
{
    return { { u"versionId"_s, versionId }, { u"name"_s, name }, { u"idType"_s, u"voter"_s },
        { u"idShown"_s, u"WBX1234567"_s }, { u"version"_s, 2 }, { u"takenOn"_s, u"2025-11-02T10:00:00"_s } };
}

// The fixed fields are inserted after the caller's, so they win over the same keys in `more`. An
// empty room becomes a null roomId, which is a guest without a room; "101" becomes "r101".
QJsonObject guestJson(const QString &id, const QString &room, const QString &name, QJsonObject more = {})
{
    more.insert(u"id"_s, id);
    more.insert(u"room"_s, room);
    more.insert(u"roomId"_s, room.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(u"r"_s + room));
    more.insert(u"name"_s, name);
    return more;
}

// Declared ahead because GuestsDesk::check() calls it, while its body stands below the struct.
void press(QWidget &window, const QString &key);

// The fake front desk with a small guests service behind it. Its fields are that service's state:
// the handlers read them when a request arrives, and some also change them, so a test can switch a
// failure on or off midway. Usual order: set the fields, call opened(), then press controls by
// their object names. A test that needs its own window size calls openWith(), show() and window_()
// itself.
struct GuestsDesk : FrontDesk {
    QJsonArray guests;
    qint64 due = 0;
    bool failReads = false;
    bool failAdds = false;
    bool savedIds = false;
    // Set once the right code has been given, and from then on told in each guests answer.
    bool cardOpened = false;
    QJsonObject trip;
    QJsonArray people;
    // Sent as it stands with every wrong code. The fake does not count down, so a test sets the
    // number it wants to see worded.
    qint64 triesLeft = 2;
    bool failUses = false;
    // Numbers the added guests: the first is "new1" named "New 1", the second "new2" named "New
    // 2".
    int added = 0;
    QJsonObject photos { { u"canTake"_s, true } };
    QString roleKind = u"Owner"_s;
    // The running task of the open guests window. It is optional because it starts only in
    // window_(), and it is kept so that a test can check that closing the window finishes it.
    std::optional<QCoro::Task<>> shown;
    // Room r101 is both booked and checked in to, which makes it the room an add falls back on
    // when none is given.
    const Booking booking = Booking::fromJson(BoardFixture::booking(
        u"b1"_s, 12, u"Asha Roy"_s, u"2026-03-06T14:00:00"_s, u"2026-03-08T11:00:00"_s, { u"r101"_s }, { u"r101"_s }));

    // The full guests answer from the present fields. Reading, adding, using a saved ID and saving
    // the trip all reply with it, so each change brings back the whole new state.
    QJsonObject answer() const
    {
        return { { u"mobile"_s, u"9830012345"_s }, { u"guests"_s, guests }, { u"due"_s, due },
            { u"removeOn"_s, u"2027-03-08T11:00:00"_s }, { u"savedIds"_s, savedIds }, { u"cardOpen"_s, cardOpened },
            { u"trip"_s, trip },
            { u"photos"_s, photos } };
    }

    // Registers the routes before signing in, so that no request finds one missing. The handlers
    // capture this desk, which must therefore outlive the requests.
    bool openWith(const QStringList &rights = { deskRight })
    {
        desk.service.on("GET", bookingGuests, [this](const FakeRequest &) {
            // Looked at on each read, so a read can fail after an earlier one went well.
            if (failReads)
                return FakeAnswer::problem(500, u"Server error"_s, u"The guests could not be read"_s, u"error"_s);
            return FakeAnswer::json(answer());
        });
        desk.service.on("POST", bookingGuests, [this](const FakeRequest &request) {
            if (failAdds)
                return FakeAnswer::problem(500, u"Server error"_s, u"The guest could not be added"_s, u"error"_s);
            const QJsonValue room = request.json().value(u"roomId"_s);
            // Sorted as the service likes, the new guest need not come last.
            ++added;
            // The room number is the id without its leading "r": "r102" gives "102", and a null
            // room gives an empty number. Prepending puts the newest guest first, so the window
            // cannot find it by taking the last one.
            guests.prepend(QJsonObject { { u"id"_s, u"new"_s + QString::number(added) }, { u"roomId"_s, room },
                { u"room"_s, room.isString() ? room.toString().mid(1) : QString() },
                { u"name"_s, u"New "_s + QString::number(added) } });
            return FakeAnswer::json(answer());
        });
        desk.service.on("POST", cardCode,
            [](const FakeRequest &) { return FakeAnswer::json(QJsonObject { { u"sentTo"_s, u"••••••2345"_s } }); });
        // The code is compared before anything changes, so a wrong one leaves the card closed. The
        // right one works even when triesLeft is 0, which lets a test go on from the last error
        // without asking for a new code.
        desk.service.on("POST", cardOpen, [this](const FakeRequest &request) {
            if (request.json().value(u"code"_s).toString() != rightCode)
                return wrongCode(triesLeft);
            cardOpened = true;
            return FakeAnswer::json(QJsonObject { { u"people"_s, people } });
        });
        // The guests are sent back unchanged; the tests look at the request and at what the window
        // does afterwards, not at a filled-in guest.
        desk.service.on("POST", useSaved, [this](const FakeRequest &) {
            if (failUses)
                return FakeAnswer::problem(500, u"Server error"_s, u"The saved ID could not be taken"_s, u"error"_s);
            return FakeAnswer::json(answer());
        });
        // The body replaces the whole trip and is not merged into it, so a field the window leaves
        // out would be lost from later answers.
        desk.service.on("PUT", tripPath, [this](const FakeRequest &request) {
            trip = request.json();
            return FakeAnswer::json(answer());
        });
        desk.service.on("POST", phoneCode, [this](const FakeRequest &) {
            // The end is reckoned from the app's clock and not the system's, so a test reaches it
            // by moving the clock 600 seconds on.
            const QDateTime ends = Clock::current().now().addSecs(600);
            return FakeAnswer::json(QJsonObject { { u"code"_s, u"k3"_s }, { u"url"_s, u"https://p.tollora.in/k3"_s },
                { u"endsAt"_s, ends.toString(Qt::ISODate) } });
        });
        return open(rights, roleKind);
    }

    // Types `code` into the code window and checks it.
    void check(const QString &code)
    {
        // Needs the code window open. A failed check here, as in press(), returns from the helper
        // only: the test is marked failed, but its next line still runs.
        auto *field = named<QLineEdit>(u"gd-code"_s);
        QVERIFY(field);
        field->setText(code);
        press(window, u"gd-code-check"_s);
    }

    // Gives an empty string both when the error line is missing and when it is hidden, so old text
    // in a hidden label does not count as an error.
    QString codeError() const
    {
        auto *line = window.findChild<QLabel *>(u"gd-code-error"_s);
        return line && line->isVisible() ? line->text() : QString();
    }

    // Opens the guests window and waits until it has either its content or its read error, so a
    // failed read also counts as opened. Null means that neither came in time. `after` opens it as
    // it is just after a check-in.
    GuestsWindow *window_(bool after = false)
    {
        // emplace() destroys the task of an earlier opening before holding the new one.
        shown.emplace(openGuests(desk.container, &window, booking, after));
        if (!QTest::qWaitFor([&] { return named<QWidget>(u"guests-frame"_s) || named<QWidget>(u"gd-error"_s); }))
            return nullptr;
        settle();
        return named<GuestsWindow>(u"guests-window"_s);
    }

    // Signed in with `rights`, shown, and the booking's guests window opened.
    GuestsWindow *opened(const QStringList &rights = { deskRight }, bool after = false)
    {
        // Without a sign-in there is nothing to show, so the caller's QVERIFY sees the null.
        if (!openWith(rights))
            return nullptr;
        show();
        return window_(after);
    }

    // A code sent to the guest, its box shown.
    bool codeAsked()
    {
        // Two steps: the first press opens the code window, the second sends the code. The box for
        // typing it appears only after the service has answered, hence the wait.
        press(window, u"gd-send-code"_s);
        press(window, u"gd-code-send"_s);
        return QTest::qWaitFor([this] { return named<QLineEdit>(u"gd-code"_s) != nullptr; });
    }
    // Gives the guests' ids from top to bottom as they are seen. The child list follows the widget
    // tree and not the screen, so the rows are sorted by their height in the window.
    QStringList rowOrder() const
    {
        QStringList keys;
        const QList<PaintedControl *> controls = window.findChildren<PaintedControl *>();
        QList<QWidget *> rows;
        for (PaintedControl *control : controls)
            if (control->objectName().startsWith(u"gd-guest-"_s))
                rows << control;
        std::sort(rows.begin(), rows.end(), [this](QWidget *a, QWidget *b) {
            // Rows can sit in different room cards, so their own y values cannot be compared; both
            // are mapped to the window first.
            return a->mapTo(&window, QPoint()).y() < b->mapTo(&window, QPoint()).y();
        });
        for (QWidget *row : rows)
            keys << row->objectName().mid(9);
        return keys;
    }

    QList<FakeRequest> adds() const { return desk.service.requestsTo("POST", bookingGuests); }
};

// Taps a control by its object name once it exists, waiting for it when it is still to be built.
// The name is printed on failure, as the helper is shared and the place of the check alone would
// not tell which control was missing.
void press(QWidget &window, const QString &key)
{
    QTRY_VERIFY2(window.findChild<PaintedControl *>(key), qPrintable(key));
    auto *control = window.findChild<PaintedControl *>(key);
    QVERIFY2(control, qPrintable(key));
    control->tap();
    settle();
}

// Collects the text of every label below `root`, hidden ones included, so a text in the list shows
// that it exists and not that it can be seen.
QStringList labelsOf(QWidget *root)
{
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

class TestGuestsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roomsKeepTheOrderOfTheirFirstGuest()
    {
        GuestsDesk desk;
        // Guests a and c share room 101 with b of 102 between them. Grouping pulls c up under a,
        // giving a, c, b, d, with the guest without a room last.
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s), guestJson(u"b"_s, u"102"_s, u"Bina Das"_s),
            guestJson(u"c"_s, u"101"_s, {}), guestJson(u"d"_s, {}, u"Dipu"_s) };
        QVERIFY(desk.opened());
        QCOMPARE(desk.rowOrder(), (QStringList { u"a"_s, u"c"_s, u"b"_s, u"d"_s }));
        const QStringList labels = labelsOf(&desk.window);
        QVERIFY(labels.contains(u"Room 101"_s));
        QVERIFY(labels.contains(u"Room not given yet"_s));
        QVERIFY(labels.contains(u"Name not typed yet"_s));
        // The room number ends the button's name, so the group without a room has a name ending in
        // the dash.
        QVERIFY(desk.named<QWidget>(u"gd-add-"_s));
        QVERIFY(desk.named<QWidget>(u"gd-add-102"_s));
    }

    void theTagsFollowTheGuest_data()
    {
        QTest::addColumn<QJsonObject>("guest");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("line");
        // With no kind in the answer the guest is taken for an adult, and with no ID type the line
        // stops there.
        QTest::newRow("due") << QJsonObject { { u"due"_s, true } } << QStringList { u"ID due"_s } << u"Adult"_s;
        // An ID type without any photographed side is what brings the "Typed, no photo" tag.
        QTest::newRow("typed, no photo") << QJsonObject { { u"due"_s, false }, { u"idType"_s, u"voter"_s } }
                                         << QStringList { u"ID in"_s, u"Typed, no photo"_s } << u"Adult · Voter ID"_s;
        // The front side is there, so "Typed, no photo" gives way to "Front ✓" in the line. This
        // row also fixes the order of the tags and of the line's parts.
        QTest::newRow("every tag")
            << QJsonObject { { u"due"_s, false }, { u"fromCard"_s, true }, { u"qr"_s, true }, { u"masked"_s, true },
                   { u"matched"_s, true }, { u"kind"_s, u"child"_s }, { u"age"_s, 9 }, { u"idType"_s, u"aadhaar"_s },
                   { u"idShown"_s, u"XXXX XXXX 4821"_s }, { u"sides"_s, QJsonArray { u"front"_s } } }
            << QStringList { u"ID in"_s, u"From the guest card"_s, u"Checked by Aadhaar QR"_s, u"Masked"_s,
                   u"Came to Tollora before"_s }
            << u"Child · 9 yrs · Aadhaar · XXXX XXXX 4821 · Front ✓"_s;
    }
    void theTagsFollowTheGuest()
    {
        QFETCH(QJsonObject, guest);
        QFETCH(QStringList, tags);
        QFETCH(QString, line);
        GuestsDesk desk;
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s, guest) };
        QVERIFY(desk.opened());
        auto *row = desk.named<PaintedControl>(u"gd-guest-a"_s);
        QVERIFY(row);
        QStringList shown;
        // The pills are compared as a list, so a tag in the wrong place fails just as a missing
        // one does.
        for (Pill *pill : row->findChildren<Pill *>())
            shown << pill->text();
        QCOMPARE(shown, tags);
        QVERIFY2(labelsOf(row).contains(line), qPrintable(labelsOf(row).join(u" | "_s)));
        // A screen reader on the row hears its line and its tags, not the name alone.
        QCOMPARE(accessible(row)->text(QAccessible::Description), (QStringList { line } + tags).join(u" · "_s));
    }

    // Both rows sign in with the same right and differ only in the role, so the role alone decides
    // on the button. The notice that the drive is down has to appear for both.
    void connectAgainIsOfferedToAnOwnerOnly_data()
    {
        QTest::addColumn<QString>("roleKind");
        QTest::addColumn<bool>("offered");
        QTest::newRow("owner") << u"Owner"_s << true;
        QTest::newRow("front desk") << u"FrontDesk"_s << false;
    }
    void connectAgainIsOfferedToAnOwnerOnly()
    {
        QFETCH(QString, roleKind);
        QFETCH(bool, offered);
        GuestsDesk desk;
        desk.roleKind = roleKind;
        desk.photos = { { u"canTake"_s, true }, { u"driveDown"_s, true }, { u"waitDaysLeft"_s, 12 } };
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened());
        QVERIFY(desk.named<QWidget>(u"gd-drive-down"_s));
        QCOMPARE(desk.named<PaintedControl>(u"gd-drive-again"_s) != nullptr, offered);
    }

    void addingOpensTheNewGuestsSheet()
    {
        GuestsDesk desk;
        desk.guests = { guestJson(u"a"_s, u"102"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened());
        press(desk.window, u"gd-add-102"_s);
        QTRY_COMPARE(desk.adds().size(), 1);
        // The button's own room goes out with the request, and a new guest starts as an adult.
        QCOMPARE(desk.adds().last().json(), (QJsonObject { { u"roomId"_s, u"r102"_s }, { u"kind"_s, u"adult"_s } }));
        QTRY_VERIFY(desk.window.findChild<GuestSheet *>(u"guest-sheet"_s));
        QTRY_VERIFY(desk.named<QLineEdit>(u"gd-name"_s));
        // The room already had Asha Roy, so the name in the sheet tells that the new guest was
        // opened and not the one that was there.
        QCOMPARE(desk.named<QLineEdit>(u"gd-name"_s)->text(), u"New 1"_s);
    }

    void twoQuickAddsPostTwoAndOpenTheirOwn()
    {
        GuestsDesk desk;
        GuestsWindow *window = desk.opened();
        QVERIFY(window);
        QVERIFY(desk.named<QWidget>(u"gd-empty"_s));
        // add() is called directly, the second time without waiting for the first. The second
        // answer lists both new guests, so each call has to pick out its own; opening the same one
        // twice would fail the names below.
        auto first = window->add({});
        auto second = window->add({});
        QTRY_COMPARE(desk.adds().size(), 2);
        // With no room given, the first checked-in room.
        QCOMPARE(desk.adds().first().json().value(u"roomId"_s), u"r101"_s);
        QTRY_COMPARE(desk.window.findChildren<QLineEdit *>(u"gd-name"_s).size(), 2);
        QStringList opened;
        for (QLineEdit *name : desk.window.findChildren<QLineEdit *>(u"gd-name"_s))
            opened << name->text();
        // Which sheet comes first among the children does not matter, only that each guest has
        // one.
        opened.sort();
        QCOMPARE(opened, (QStringList { u"New 1"_s, u"New 2"_s }));
    }

    void aFailedAddIsToldInAToast()
    {
        GuestsDesk desk;
        desk.failAdds = true;
        QVERIFY(desk.opened());
        press(desk.window, u"gd-add"_s);
        // The toast carries the detail of the service's problem, not its title.
        QTRY_VERIFY(toastTexts(desk.window).contains(u"The guest could not be added"_s));
        QVERIFY(!desk.window.findChild<GuestSheet *>(u"guest-sheet"_s));
    }

    // The right covers changing guests, not looking at them: the buttons for adding and taking IDs
    // go, while a row still opens its sheet.
    void withoutTheRightRowsStillOpen()
    {
        GuestsDesk desk;
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened({}));
        QVERIFY(!desk.named<QWidget>(u"gd-add-101"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-take-all"_s));
        press(desk.window, u"gd-guest-a"_s);
        QTRY_VERIFY(desk.window.findChild<GuestSheet *>(u"guest-sheet"_s));
    }

    void theNoteAfterACheckInCountsTheIdsDue_data()
    {
        QTest::addColumn<qint64>("due");
        QTest::addColumn<bool>("noted");
        QTest::newRow("none due") << qint64(0) << false;
        QTest::newRow("two due") << qint64(2) << true;
    }
    void theNoteAfterACheckInCountsTheIdsDue()
    {
        QFETCH(qint64, due);
        QFETCH(bool, noted);
        GuestsDesk desk;
        desk.due = due;
        // Both rows open the window as after a check-in, so a missing note comes from the 0 due
        // and not from the way it was opened.
        QVERIFY(desk.opened({ deskRight }, true));
        auto *note = desk.named<QLabel>(u"gd-after-note"_s);
        QCOMPARE(note != nullptr, noted);
        // The guest list is empty here, so the 2 in the note can only come from the service's
        // figure.
        if (note)
            QVERIFY(note->text().startsWith(u"2 without an ID"_s));
        const QStringList foot = labelsOf(desk.named<QWidget>(u"gd-figure"_s));
        QVERIFY(foot.contains(noted ? u"2 IDs due"_s : u"Every ID is in"_s));
    }

    // Follows a saved ID all the way: consent and sending, a code too short, two wrong codes, the
    // right one, the choice of guest and its use. The steps build on each other in one open
    // window, so their order matters.
    void aSavedIdIsOpenedByTheGuestsCode()
    {
        GuestsDesk desk;
        desk.savedIds = true;
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"asha roy "_s), guestJson(u"b"_s, u"101"_s, {}) };
        desk.people = { personJson(u"v1"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened());
        QVERIFY(desk.named<QWidget>(u"gd-saved"_s));
        press(desk.window, u"gd-send-code"_s);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-consent"_s));
        press(desk.window, u"gd-code-send"_s);
        QTRY_VERIFY(desk.named<QLineEdit>(u"gd-code"_s));
        QCOMPARE(desk.desk.service.requestsTo("POST", cardCode).last().json(),
            (QJsonObject { { u"mobile"_s, u"9830012345"_s }, { u"bookingId"_s, u"b1"_s } }));
        QCOMPARE(desk.named<QLineEdit>(u"gd-code"_s)->maxLength(), 6);

        // Five digits are refused by the window itself, and the empty request list proves that no
        // try was spent on them.
        desk.check(u"12345"_s);
        QTRY_COMPARE(desk.codeError(), u"The code has 6 digits."_s);
        QVERIFY(desk.desk.service.requestsTo("POST", cardOpen).isEmpty());

        desk.check(u"111111"_s);
        QTRY_COMPARE(desk.codeError(), u"The code does not match. 2 tries left."_s);
        // The fake reads the number at the next check, so the same kind of wrong code now brings
        // the wording for no tries left.
        desk.triesLeft = 0;
        desk.check(u"222222"_s);
        QTRY_COMPARE(desk.codeError(), u"Three wrong codes. Send a new one."_s);

        desk.check(rightCode);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-people"_s));
        // The code window has to close by itself, and the card offering saved IDs makes way for
        // the people found.
        QTRY_VERIFY(!desk.named<QWidget>(u"card-code-window"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-saved"_s));
        // The name matches the first guest despite its case and blanks.
        QCOMPARE(desk.named<Dropdown>(u"gd-for-v1"_s)->currentIndex(), 1);
        press(desk.window, u"gd-use"_s);
        QTRY_COMPARE(desk.desk.service.requestsTo("POST", useSaved).size(), 1);
        // The guest is named by the path and the saved ID by the body, which holds nothing else.
        QCOMPARE(desk.desk.service.requestsTo("POST", useSaved).last().json(),
            (QJsonObject { { u"versionId"_s, u"v1"_s } }));
        QTRY_VERIFY(toastTexts(desk.window).contains(u"1 IDs taken from the guest’s saved IDs."_s));
        QTRY_VERIFY(!desk.named<QWidget>(u"gd-people"_s));
    }

    // `people` stays empty, so the right code opens a card with nobody on it. The window has to
    // say so and leave nothing to use.
    void aCodeThatOpensNobodySaysSo()
    {
        GuestsDesk desk;
        desk.savedIds = true;
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened());
        QVERIFY(desk.codeAsked());
        desk.check(rightCode);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-people-none"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-use"_s)->isEnabled());
    }

    void aCodeWindowClosedWithoutPeopleChangesNothing()
    {
        GuestsDesk desk;
        desk.savedIds = true;
        QVERIFY(desk.opened());
        press(desk.window, u"gd-send-code"_s);
        QTRY_VERIFY(desk.named<QWidget>(u"card-code-window"_s));
        // Closes the window from outside, as a dismissal without any result. The offer must still
        // be there afterwards so that the desk can try again.
        Overlay::close(desk.named<QWidget>(u"card-code-window"_s));
        QTRY_VERIFY(!desk.named<QWidget>(u"card-code-window"_s));
        settle();
        QVERIFY(desk.named<QWidget>(u"gd-saved"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-people"_s));
    }

    void aFailedUseKeepsTheChoices()
    {
        GuestsDesk desk;
        desk.savedIds = true;
        desk.failUses = true;
        // Both guests are due, so each is a candidate when a person's name finds no guest.
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s, { { u"due"_s, true } }),
            guestJson(u"b"_s, u"101"_s, {}, { { u"due"_s, true } }) };
        desk.people = { personJson(u"v1"_s, u"Bina"_s), personJson(u"v2"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened());
        QVERIFY(desk.codeAsked());
        desk.check(rightCode);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-people"_s));
        // In the people's order: Bina, matching no name, takes the first guest due; Asha's own
        // guest is then taken, so she gets the next one due.
        QCOMPARE(desk.named<Dropdown>(u"gd-for-v1"_s)->currentIndex(), 1);
        QCOMPARE(desk.named<Dropdown>(u"gd-for-v2"_s)->currentIndex(), 2);
        // Entry 0 stands for no guest. With nobody assigned there is nothing to send, so the
        // button is off.
        desk.named<Dropdown>(u"gd-for-v1"_s)->setCurrentIndex(0);
        desk.named<Dropdown>(u"gd-for-v2"_s)->setCurrentIndex(0);
        QVERIFY(!desk.named<QWidget>(u"gd-use"_s)->isEnabled());
        // Only Asha is given a guest now, which is why a single request is expected at the end
        // although two people are listed.
        desk.named<Dropdown>(u"gd-for-v2"_s)->setCurrentIndex(1);
        press(desk.window, u"gd-use"_s);
        QTRY_VERIFY(toastTexts(desk.window).contains(u"The saved ID could not be taken"_s));
        // The button is off while the request runs, or may be, so the test waits for it to come
        // back before reading the choice that had to survive.
        QTRY_VERIFY(desk.named<QWidget>(u"gd-use"_s)->isEnabled());
        QCOMPARE(desk.named<Dropdown>(u"gd-for-v2"_s)->currentIndex(), 1);
        QCOMPARE(desk.desk.service.requestsTo("POST", useSaved).size(), 1);
    }

    // Putting the card aside sends nothing and needs only the tap.
    void notNowPutsTheSavedCardAside()
    {
        GuestsDesk desk;
        desk.savedIds = true;
        QVERIFY(desk.opened());
        press(desk.window, u"gd-not-now"_s);
        QTRY_VERIFY(!desk.named<QWidget>(u"gd-saved"_s));
    }

    void theFirstGuessMatchesNamesThenGuestsDue_data()
    {
        QTest::addColumn<bool>("firstDue");
        QTest::addColumn<QList<PersonChoice>>("guessed");
        // Asha (v1) matches g2 by name although g2 is not due. Bina (v2) matches nobody and takes
        // g1, the guest still due.
        QTest::newRow("first due") << true
                                   << QList<PersonChoice> { { u"v1"_s, u"g2"_s }, { u"v2"_s, u"g1"_s } };
        // With g1's ID already in, no due guest is left for Bina, so she gets none rather than a
        // guest who needs nothing.
        QTest::newRow("first in") << false
                                  << QList<PersonChoice> { { u"v1"_s, u"g2"_s }, { u"v2"_s, std::nullopt } };
    }
    void theFirstGuessMatchesNamesThenGuestsDue()
    {
        QFETCH(bool, firstDue);
        QFETCH(QList<PersonChoice>, guessed);
        StayGuest first;
        first.id = u"g1"_s;
        first.name = u"Ramen Das"_s;
        first.due = firstDue;
        StayGuest second;
        second.id = u"g2"_s;
        // Leading blanks and capitals here, a trailing blank on the person's side: the match has
        // to even out both.
        second.name = u"  ASHA roy"_s;
        second.due = false;
        CardPerson asha;
        asha.versionId = u"v1"_s;
        asha.name = u"Asha Roy "_s;
        CardPerson bina;
        bina.versionId = u"v2"_s;
        bina.name = u"Bina"_s;
        // The guess is a plain function of people and guests, so it is tested without a window or
        // service.
        QCOMPARE(guessGuests({ asha, bina }, { first, second }), guessed);
    }

    void theTripIsSavedAsTyped()
    {
        GuestsDesk desk;
        desk.trip = { { u"from"_s, u"Kolkata"_s }, { u"to"_s, QString() }, { u"purpose"_s, u"work"_s },
            { u"vehicle"_s, QString() } };
        QVERIFY(desk.opened());
        // The save button shows only while the fields differ from the saved trip.
        QVERIFY(!desk.named<QWidget>(u"gd-trip-save"_s)->isVisible());
        QCOMPARE(desk.named<QLineEdit>(u"gd-trip-from"_s)->text(), u"Kolkata"_s);
        desk.named<QLineEdit>(u"gd-trip-to"_s)->setText(u"Puri "_s);
        desk.named<QLineEdit>(u"gd-trip-vehicle"_s)->setText(u"wb 02 ab 1234"_s);
        // The vehicle number turns to capitals as it is entered, before saving, unlike the places,
        // which stay as typed.
        QCOMPARE(desk.named<QLineEdit>(u"gd-trip-vehicle"_s)->text(), u"WB 02 AB 1234"_s);
        // Tapping the chosen purpose clears it.
        press(desk.window, u"gd-purpose-work"_s);
        press(desk.window, u"gd-trip-save"_s);
        QTRY_COMPARE(desk.desk.service.requestsTo("PUT", tripPath).size(), 1);
        // The whole trip is sent, the untouched origin included, because the service replaces it
        // all. The trailing blank of "Puri " is kept, and the cleared purpose goes out as an empty
        // string.
        QCOMPARE(desk.desk.service.requestsTo("PUT", tripPath).last().json(),
            (QJsonObject { { u"from"_s, u"Kolkata"_s }, { u"to"_s, u"Puri "_s }, { u"purpose"_s, QString() },
                { u"vehicle"_s, u"WB 02 AB 1234"_s } }));
        QTRY_VERIFY(toastTexts(desk.window).contains(u"Trip saved"_s));
        QTRY_VERIFY(!desk.named<QWidget>(u"gd-trip-save"_s)->isVisible());
        // A re-read does not overwrite what is in the fields.
        QCOMPARE(desk.named<QLineEdit>(u"gd-trip-to"_s)->text(), u"Puri "_s);
    }

    void withoutTheRightTheTripIsOnlyShown()
    {
        GuestsDesk desk;
        // Saved IDs do exist, so the missing card below is due to the missing right and not to
        // having nothing to offer.
        desk.savedIds = true;
        desk.trip = { { u"from"_s, u"Kolkata"_s }, { u"purpose"_s, u"work"_s } };
        QVERIFY(desk.opened({}));
        QVERIFY(!desk.named<QWidget>(u"gd-saved"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-qr"_s));
        QVERIFY(!desk.named<QLineEdit>(u"gd-trip-from"_s)->isEnabled());
        // The purpose can still be tapped by the test, but the tap must not change the trip, or
        // the save button would appear.
        press(desk.window, u"gd-purpose-tourism"_s);
        QVERIFY(!desk.named<QWidget>(u"gd-trip-save"_s)->isVisible());
    }

    void thePhoneCodeEndsOnTheClock()
    {
        GuestsDesk desk;
        // Only Asha has a kind of ID, so the request below lists her alone and leaves Bina out.
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s, { { u"idType"_s, u"aadhaar"_s } }),
            guestJson(u"b"_s, u"101"_s, u"Bina"_s) };
        QVERIFY(desk.opened());
        QVERIFY(desk.named<QWidget>(u"gd-qr"_s));
        press(desk.window, u"gd-qr-make"_s);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-qr-code"_s));
        QCOMPARE(desk.desk.service.requestsTo("POST", phoneCode).last().json(),
            (QJsonObject { { u"guestIds"_s, QJsonArray { u"a"_s } }, { u"lang"_s, u"en"_s } }));
        // While a code is showing there is no button for making another.
        QVERIFY(!desk.named<QWidget>(u"gd-qr-make"_s));
        // The code lasts 600 seconds by the fake clock: at 599 it must still show, and one second
        // more must end it. No real time passes.
        desk.desk.clock.advance(std::chrono::seconds(599));
        settle();
        QVERIFY(desk.named<QWidget>(u"gd-qr-code"_s));
        desk.desk.clock.advance(std::chrono::seconds(1));
        QTRY_VERIFY(!desk.named<QWidget>(u"gd-qr-code"_s));
        QTRY_VERIFY(desk.named<PaintedControl>(u"gd-qr-make"_s));
        // After a first code has ended, the button offers a new one in its accessible name.
        QCOMPARE(accessible(desk.named<PaintedControl>(u"gd-qr-make"_s))->text(QAccessible::Name), u"New code"_s);
    }

    // The counterpart of the test before: no guest has a kind of ID, so there is nobody to make a
    // code for and the button is off with a hint.
    void withNoKindOfIdThePhoneCodeWaits()
    {
        GuestsDesk desk;
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened());
        QVERIFY(!desk.named<QWidget>(u"gd-qr-make"_s)->isEnabled());
        QVERIFY(desk.named<QLabel>(u"gd-qr-hint"_s)->text().startsWith(u"Pick each guest’s kind of ID first"_s));
    }

    void doneCloses()
    {
        GuestsDesk desk;
        QVERIFY(desk.opened());
        press(desk.window, u"gd-done"_s);
        // Closing has to finish the task that openGuests() returned, or whoever awaits the window
        // would wait on.
        QVERIFY(finishes(*desk.shown));
    }

    void aFailedReadShowsTheErrorAndOnlyClose()
    {
        GuestsDesk desk;
        desk.failReads = true;
        // The window exists even though its read failed, so opened() does not return null here.
        QVERIFY(desk.opened());
        QTRY_VERIFY(desk.named<QLabel>(u"gd-error"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-done"_s));
    }

    void everyControlIsMetByTabAndScreenReaders()
    {
        GuestsDesk desk;
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened());
        // Both audits return their findings as texts. Joined, they print every fault in one
        // failure instead of only the first.
        const QStringList faults = accessFaults(&desk.window) + tabWalkFaults(&desk.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    void theCodeWindowAndThePeopleAreMetByTabAndScreenReaders()
    {
        GuestsDesk desk;
        desk.savedIds = true;
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s) };
        desk.people = { personJson(u"v1"_s, u"Asha Roy"_s) };
        QVERIFY(desk.opened());
        QVERIFY(desk.codeAsked());
        settle();
        // The code window is modal: what lies under it is rightly out of reach.
        QWidget *codeWindow = desk.named<QWidget>(u"card-code-frame"_s);
        // The same audits run twice, first on the code window's frame alone, then on the whole
        // window once that has closed and the people are listed.
        QStringList faults = accessFaults(codeWindow) + tabWalkFaults(codeWindow);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
        desk.check(rightCode);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-people"_s));
        settle();
        faults = accessFaults(&desk.window) + tabWalkFaults(&desk.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }
    // One walk through the window takes four pictures: the guests, the trip, the code window with
    // an error, and the people found. Each picture depends on the state the steps before it left
    // behind.
    void pictures()
    {
        GuestsDesk desk;
        desk.due = 1;
        desk.savedIds = true;
        desk.trip = { { u"from"_s, u"Kolkata"_s }, { u"to"_s, u"Puri"_s }, { u"purpose"_s, u"tourism"_s },
            { u"vehicle"_s, u"WB 02 AB 1234"_s } };
        // The guests differ on purpose to fill the picture: one with an ID in, a nameless child
        // still due, and one without a room, who gets a group of their own.
        desk.guests = { guestJson(u"a"_s, u"101"_s, u"Asha Roy"_s,
                            { { u"due"_s, false }, { u"masked"_s, true }, { u"idType"_s, u"aadhaar"_s },
                                { u"idShown"_s, u"XXXX XXXX 4821"_s }, { u"age"_s, 34 },
                                { u"sides"_s, QJsonArray { u"front"_s, u"back"_s } } }),
            guestJson(u"b"_s, u"101"_s, {}, { { u"kind"_s, u"child"_s }, { u"due"_s, true } }),
            guestJson(u"c"_s, {}, u"Ramen Roy"_s, { { u"due"_s, false }, { u"idType"_s, u"voter"_s }, { u"qr"_s, false } }) };
        QVERIFY(desk.openWith());
        // Opened step by step and not by opened(), because the size for this row has to be given
        // to show().
        const ShotSetup shot = shotRow();
        desk.show(shot);
        QVERIFY(desk.window_(true));
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"guests-window"_s, shot)).isEmpty());
        QVERIFY(!saveShot(picture(desk.named<QWidget>(u"gd-trip"_s)), shotName(u"guests-trip"_s, shot)).isEmpty());
        if (auto *make = desk.named<PaintedControl>(u"gd-qr-make"_s)) {
            // Making the phone code here puts it into the window before the later pictures.
            make->tap();
            QTRY_VERIFY(desk.named<QWidget>(u"gd-qr-code"_s));
        }
        QVERIFY(desk.codeAsked());
        // Four digits are too few, which is enough to bring up the error line for the picture.
        desk.check(u"1234"_s);
        QTRY_VERIFY(!desk.codeError().isEmpty());
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"guests-code"_s, shot)).isEmpty());
        // Set only now, which is early enough: the list is read when the right code arrives. Both
        // names match guests of the booking.
        desk.people = { personJson(u"v1"_s, u"Asha Roy"_s), personJson(u"v2"_s, u"Ramen Roy"_s) };
        desk.check(rightCode);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-people"_s));
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"guests-people"_s, shot)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestGuestsWindow)
#include "tst_guests_window.moc"
