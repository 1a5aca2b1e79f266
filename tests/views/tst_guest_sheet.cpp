// The guest sheet and the windows that take IDs, on the fake service: a guest saved with the
// keyboard alone, a photo refused for its Aadhaar number covered and sent again, "Not here" asked
// and sent once, all IDs taken at once with one refusal, the viewer fetching once, the crop and QR
// windows by hand, and pictures of every window for review.

#include "access_audit.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "features/guests/guest_sheet/guest_sheet.h"
#include "features/guests/guests_state.h"
#include "features/guests/id_photo_viewer.h"
#include "features/guests/id_windows/cover_window.h"
#include "features/guests/id_windows/crop_window.h"
#include "features/guests/id_windows/qr_scan_window.h"
#include "features/guests/take_all/take_all_window.h"
#include "focused_keys.h"
#include "front_desk.h"
#include "jpeg_picture.h"
#include "shot_rows.h"
#include "task_outcome.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QBuffer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Route patterns: a handler reads the guest's id from the :g part with param(). guestRoute is
// built from guestsRoute, so the order of the two matters.
const QString guestsRoute = u"/api/v1/hotels/:id/bookings/:b/guests"_s;
const QString guestRoute = guestsRoute + u"/:g"_s;

// A picture shaped like a card, for the crop and cover windows.
QByteArray cardPicture()
{
    // cropDragsAndTurns() counts on this size; its expected rectangles are worked out from 800 by
    // 500.
    QImage card(800, 500, QImage::Format_RGB32);
    card.fill(QColor(0xE8, 0xF0, 0xFA));
    QPainter painter(&card);
    painter.fillRect(QRect(40, 40, 180, 220), QColor(0x9A, 0xB4, 0xD0));
    painter.fillRect(QRect(260, 80, 420, 30), QColor(0x44, 0x55, 0x66));
    painter.fillRect(QRect(160, 370, 480, 50), QColor(0x22, 0x22, 0x22));
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saved as PNG, so a JPEG in the upload or in the crop's result shows that the picture was
    // encoded anew on the way.
    card.save(&buffer, "PNG");
    return bytes;
}

// A front desk whose fake service keeps the guests of one booking. The handlers for saving,
// removing and photos change `guests` and answer with the whole list, so what the sheet shows next
// follows from what it sent. They hold `this` and read the switches below on each request, so a
// switch can still be turned after openWith(), but the desk must not be moved or copied.
struct GuestDesk : FrontDesk {
    // openWith() fills this afresh, so a test that needs other guests changes it after that call
    // and before a window reads it.
    QJsonArray guests;
    bool canTake = true;
    // Photos refused for their Aadhaar number before one is taken, unless covered by hand.
    int refusals = 0;
    // The problem code sent with a refusal. With this one the sheet goes on to the cover window.
    QString refusalCode = u"mask_failed"_s;
    // Makes each save of a guest fail with a 500, leaving the stored guest as it was.
    bool failPuts = false;
    // A photo covered by hand is not kept either.
    bool failCovered = false;
    // Holds the files that the picker fake hands out. They are deleted with the desk.
    QTemporaryDir dir;
    // The task of the window under test, kept so that a test can ask whether the window has
    // finished. emplace() drops the task held before. As a member of the derived struct it is
    // destroyed before the window and the container, which belong to the base.
    std::optional<QCoro::Task<>> shown;
    // Two nights in room 101, the room that both guests from openWith() belong to.
    const Booking booking = Booking::fromJson(BoardFixture::booking(
        u"b1"_s, 12, u"Asha Roy"_s, u"2026-03-06T14:00:00"_s, u"2026-03-08T11:00:00"_s, { u"r101"_s }, { u"r101"_s }));

    // The shape in which the service tells of the guests: reading, saving, removing and sending a
    // photo reply with it, and the QR route nests it. `why` is filled just when photos cannot be
    // taken, and it picks the note shown instead of the buttons: "drive" brings gd-off-drive.
    QJsonObject answer() const
    {
        return { { u"mobile"_s, u"9830012345"_s }, { u"guests"_s, guests }, { u"canView"_s, true },
            { u"photos"_s, QJsonObject { { u"canTake"_s, canTake }, { u"why"_s, canTake ? QString() : u"drive"_s } } } };
    }

    // Gives -1 for an id that is not in the list. The handlers use the result as it comes, so a
    // request has to name a guest who is still there.
    qsizetype indexOf(const QString &id) const
    {
        for (qsizetype i = 0; i < guests.size(); ++i)
            if (guests.at(i).toObject().value(u"id"_s) == id)
                return i;
        return -1;
    }

    // Sets up the guests and the routes, then opens the desk with `rights`. The first guest has a
    // name and a kind of ID and the second has neither, which is what the tests on choosing a kind
    // build on. A test that wants another answer on a route sets it after this call, and the later
    // handler takes over.
    bool openWith(const QStringList &rights = { u"frontdesk.check_in_out"_s })
    {
        guests = { QJsonObject { { u"id"_s, u"g1"_s }, { u"room"_s, u"101"_s }, { u"roomId"_s, u"r101"_s },
                       { u"name"_s, u"Asha Roy"_s }, { u"idType"_s, u"aadhaar"_s } },
            QJsonObject { { u"id"_s, u"g2"_s }, { u"room"_s, u"101"_s }, { u"roomId"_s, u"r101"_s } } };
        desk.service.on("GET", guestsRoute, [this](const FakeRequest &) { return FakeAnswer::json(answer()); });
        desk.service.on("PUT", guestRoute, [this](const FakeRequest &request) {
            if (failPuts)
                return FakeAnswer::problem(500, u"Server error"_s, u"The guest could not be saved"_s, u"error"_s);
            const qsizetype at = indexOf(request.param(u"g"_s));
            QJsonObject guest = guests.at(at).toObject();
            const QJsonObject body = request.json();
            // Fields in the request overwrite the stored ones, and the rest, such as the id and
            // the room, stay. `guest` is a copy, so it has to be put back into the array.
            for (auto it = body.begin(); it != body.end(); ++it)
                guest.insert(it.key(), it.value());
            guests.replace(at, guest);
            return FakeAnswer::json(answer());
        });
        desk.service.on("DELETE", guestRoute, [this](const FakeRequest &request) {
            guests.removeAt(indexOf(request.param(u"g"_s)));
            return FakeAnswer::json(answer());
        });
        // The order of the checks decides the answer: a photo not covered by hand uses up one
        // refusal, a covered one can fail through failCovered, and what is left is kept. With
        // `refusals` at 1 and failCovered off, the first uncovered photo gets a 422 and the next
        // photo is taken.
        desk.service.on("POST", guestRoute + u"/photo"_s, [this](const FakeRequest &request) {
            const bool hand = request.queryValue(u"hand"_s) == u"true";
            if (refusals > 0 && !hand) {
                --refusals;
                return FakeAnswer::problem(422, u"Not masked"_s, u"The Aadhaar number was not found"_s, refusalCode);
            }
            if (failCovered && hand)
                return FakeAnswer::problem(500, u"Server error"_s, u"The photo could not be kept"_s, u"error"_s);
            const qsizetype at = indexOf(request.param(u"g"_s));
            QJsonObject guest = guests.at(at).toObject();
            QJsonArray sides = guest.value(u"sides"_s).toArray();
            // The side is added each time it is sent, so a front sent twice is listed twice.
            sides.append(request.queryValue(u"side"_s));
            guest.insert(u"sides"_s, sides);
            guests.replace(at, guest);
            return FakeAnswer::json(answer());
        });
        // Any scanned text counts as signed here, and the stored guests stay unchanged.
        desk.service.on("POST", guestRoute + u"/qr"_s, [this](const FakeRequest &) {
            return FakeAnswer::json(QJsonObject { { u"signed"_s, true }, { u"secure"_s, true }, { u"guests"_s, answer() } });
        });
        desk.service.on("GET", guestRoute + u"/photo/:side"_s,
            FakeAnswer::bytes(jpegPicture(QColor(0x33, 0x66, 0x99)), "image/jpeg"));
        // The desk is opened last, when all the routes above have their answers.
        return open(rights);
    }

    // Writes `bytes` to a real file and makes the picker fake answer with its path. The name need
    // not fit the content, so a .jpg can hold plain text. The file is closed before its path is
    // handed out, so that the bytes are written when the sheet reads them.
    void pickFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        desk.platform.files->answer = file.fileName();
    }
    void pickCard() { pickFile(u"card.png"_s, cardPicture()); }

    // Opens the sheet for one guest and waits for its frame, so that a test does not look for
    // fields before they are there. Gives null when no sheet came up, and then skips the wait.
    // Each call replaces the task in `shown`.
    GuestSheet *sheet(const QString &guestId = u"g1"_s)
    {
        shown.emplace(openGuest(desk.container, &window, booking, guestId));
        settle();
        GuestSheet *opened = window.findChild<GuestSheet *>(u"guest-sheet"_s);
        if (opened)
            QTest::qWaitFor([&] { return named<QWidget>(u"guest-frame"_s) != nullptr; });
        settle();
        return opened;
    }

    // Requests are matched by route pattern, so the tail is written with :side and not with a real
    // side. Without a tail it finds the saves and removals of a guest, but neither photos nor QR
    // texts.
    QList<FakeRequest> sent(const QByteArray &method, const QString &tail = {}) const
    {
        return desk.service.requestsTo(method, guestRoute + tail);
    }
};

// By name: the panels are plain widgets, which findChild cannot tell apart by their class.
template <typename T> T *shownPanel(QWidget &window, const QString &name)
{
    // The result of the wait can be dropped: when the panel does not come, the lookup below gives
    // null and the caller's check fails.
    QTest::qWaitFor([&] { return window.findChild<T *>(name) != nullptr; });
    settle();
    return window.findChild<T *>(name);
}

// Looks the control up by name on each call, so no pointer is held across a redraw. When the key
// is missing, QVERIFY2 records the failure and leaves only this function; the calling test runs on
// to its next check.
void tapKey(QWidget &window, const QString &key)
{
    auto *control = window.findChild<PaintedControl *>(key);
    QVERIFY2(control, qPrintable(key));
    control->tap();
    settle();
}

// Whether all of `widget` lies in the visible part of the scroll view holding it.
bool inSight(QWidget *widget)
{
    // The climb starts at the parent, so a scroll area is measured against the one around it and
    // not against itself.
    QWidget *up = widget->parentWidget();
    while (up && !qobject_cast<QScrollArea *>(up))
        up = up->parentWidget();
    if (!up || !widget->isVisible())
        return false;
    // The loop stops at a scroll area or at null, and null has already returned, so the cast
    // holds.
    QWidget *viewport = static_cast<QScrollArea *>(up)->viewport();
    // The widget's place is mapped into the viewport, so it shifts with the scrolling. One row of
    // pixels cut off at an edge is enough to make this false.
    return viewport->rect().contains(QRect(widget->mapTo(viewport, QPoint()), widget->size()));
}

// Takes the first scroll area found in the sheet and gives null when there is none, so the result
// needs a check before use.
QScrollBar *sheetScroll(GuestSheet *sheet)
{
    auto *scroll = sheet->findChild<QScrollArea *>();
    return scroll ? scroll->verticalScrollBar() : nullptr;
}

} // namespace

// The windows are opened by coroutines. A test starts one, keeps its task, drives the window
// through named widgets and then checks both the task and the requests the fake service recorded.
// The desk is declared before any task held in the test itself, so those tasks are destroyed
// first.
class TestGuestSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aGuestIsSavedWithTheKeyboardAlone()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        GuestSheet *sheet = desk.sheet();
        QVERIFY(sheet);
        QLineEdit *name = desk.named<QLineEdit>(u"gd-name"_s);
        QVERIFY(name);
        QCOMPARE(name->text(), u"Asha Roy"_s);
        // The fixture gives no nationality, so "Indian" is what the sheet fills in by itself.
        QCOMPARE(desk.named<QLineEdit>(u"gd-nation"_s)->text(), u"Indian"_s);
        // Typing must replace the old name and not add to it, as the saved name checked below
        // shows.
        QVERIFY(typeInto(name, u"Asha Devi Roy"_s));
        settle();
        // Tab from the name reaches the chips, which Space picks.
        QVERIFY(pressOnFocus(Qt::Key_Tab));
        QVERIFY(pressOnFocus(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget()->objectName(), u"gd-child"_s);
        QVERIFY(pressOnFocus(Qt::Key_Space));
        settle();
        // The child's age box the redraw brought takes what is typed, and Enter saves.
        QVERIFY(typeInto(desk.named<QLineEdit>(u"gd-age"_s), u"4"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.sent("PUT").size(), 1);
        QVERIFY(finishes(*desk.shown));
        const QJsonObject body = desk.sent("PUT").last().json();
        QCOMPARE(body.value(u"name"_s), u"Asha Devi Roy"_s);
        QCOMPARE(body.value(u"kind"_s), u"child"_s);
        QCOMPARE(body.value(u"age"_s), 4);
        // The kind of ID was not touched here and is sent all the same.
        QCOMPARE(body.value(u"idType"_s), u"aadhaar"_s);
        // Counted again after the sheet has finished, to catch a second save from the same Enter.
        QCOMPARE(desk.sent("PUT").size(), 1);
    }

    void aFailedSaveStaysOpenWithWhatWasTyped()
    {
        GuestDesk desk;
        desk.failPuts = true;
        QVERIFY(desk.openWith());
        desk.show();
        GuestSheet *sheet = desk.sheet();
        desk.named<QLineEdit>(u"gd-relative"_s)->setText(u"Ramen Roy"_s);
        tapKey(desk.window, u"gd-save"_s);
        // The error line shows that the failure has come back. Only after that do an unfinished
        // task and the kept text prove anything.
        QTRY_VERIFY(!sheet->errorLine().isEmpty());
        QVERIFY(!desk.shown->isReady());
        QCOMPARE(desk.named<QLineEdit>(u"gd-relative"_s)->text(), u"Ramen Roy"_s);
    }

    void aPhotoRefusedForTheMaskIsCoveredAndSentAgain()
    {
        GuestDesk desk;
        desk.refusals = 1;
        QVERIFY(desk.openWith());
        desk.show();
        // The picker's answer has to be ready before the file button is tapped.
        desk.pickCard();
        GuestSheet *sheet = desk.sheet();
        tapKey(desk.window, u"gd-file-front"_s);
        // Picking a file saves the guest first, and that save is waited for before the crop window
        // is looked for.
        QTRY_COMPARE(desk.sent("PUT").size(), 1);
        CropWindow *crop = shownPanel<CropWindow>(desk.window, u"crop-window"_s);
        QVERIFY(crop);
        tapKey(desk.window, u"crop-use"_s);
        CoverWindow *cover = shownPanel<CoverWindow>(desk.window, u"cover-window"_s);
        QVERIFY(cover);
        // This first photo went without `hand` and used up the one refusal, which is what brought
        // the cover window.
        QCOMPARE(desk.sent("POST", u"/photo"_s).size(), 1);
        // Save has no action until something is covered. The preset adds one cover, and only then
        // can the photo be sent.
        QVERIFY(!desk.named<BusyButton>(u"cover-save"_s)->hasOnPressed());
        tapKey(desk.window, u"cover-preset"_s);
        QCOMPARE(cover->canvas()->covers().size(), 1);
        tapKey(desk.window, u"cover-save"_s);
        QTRY_COMPARE(desk.sent("POST", u"/photo"_s).size(), 2);
        // The second photo carries the mark of being covered by hand. It keeps the side chosen at
        // the start and goes as JPEG although a PNG was picked.
        const FakeRequest again = desk.sent("POST", u"/photo"_s).last();
        QCOMPARE(again.queryValue(u"hand"_s), u"true"_s);
        QCOMPARE(again.queryValue(u"side"_s), u"front"_s);
        QCOMPARE(again.header("content-type"), QByteArray("image/jpeg"));
        QTRY_VERIFY(!sheet->sendingSide());
        QTRY_VERIFY(toastTexts(desk.window).contains(u"Front saved"_s));
        // The fake has added the front to the guest's sides, so the sheet now offers to open it.
        QTRY_VERIFY(desk.named<QWidget>(u"gd-open-front"_s));
    }

    void whatTheSheetSaysIsInSightAndHeard_data()
    {
        // `happening` picks the path through the test and `key` names the line that has to appear:
        // gd-error for a failure, gd-note for other news.
        QTest::addColumn<QString>("happening");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("width");
        QTest::newRow("a refused file") << u"refused file"_s << u"gd-error"_s << 1280;
        QTest::newRow("a mask refusal, then the covered photo fails") << u"mask refusal"_s << u"gd-error"_s << 1280;
        QTest::newRow("a QR check, scrolled down on a phone") << u"qr"_s << u"gd-note"_s << 390;
    }
    void whatTheSheetSaysIsInSightAndHeard()
    {
        QFETCH(QString, happening);
        QFETCH(QString, key);
        QFETCH(int, width);
        GuestDesk desk;
        desk.refusals = happening == u"mask refusal" ? 1 : 0;
        // On for all three rows, but it touches only a photo marked as covered by hand, and just
        // the mask refusal row sends one.
        desk.failCovered = true;
        QVERIFY(desk.openWith());
        desk.show({ .width = width });
        // Plain text under a .jpg name, so it is the content and not the name that gets the file
        // refused.
        if (happening == u"refused file")
            desk.pickFile(u"id.jpg"_s, "Asha Roy, room 101\n");
        else
            desk.pickCard();
        GuestSheet *sheet = desk.sheet();
        QVERIFY(sheet);
        if (happening == u"qr") {
            QScrollBar *bar = sheetScroll(sheet);
            // The sheet must really be taller than its view, or being scrolled to the end would
            // prove nothing.
            QVERIFY(bar && bar->maximum() > 0);
            bar->setValue(bar->maximum());
            tapKey(desk.window, u"gd-qr-scan"_s);
            QrScanWindow *scan = shownPanel<QrScanWindow>(desk.window, u"qr-window"_s);
            QVERIFY(scan);
            // 25 digits are enough for Enter to end the scan; theScannersEnterGivesTheText() shows
            // a shorter text being held back.
            QVERIFY(typeInto(scan->field()->textEdit(), u"1234567890123456789012345"_s));
            QVERIFY(pressOnFocus(Qt::Key_Return));
        } else {
            tapKey(desk.window, u"gd-file-front"_s);
        }
        if (happening == u"mask refusal") {
            QVERIFY(shownPanel<CropWindow>(desk.window, u"crop-window"_s));
            tapKey(desk.window, u"crop-use"_s);
            QVERIFY(shownPanel<CoverWindow>(desk.window, u"cover-window"_s));
            tapKey(desk.window, u"cover-preset"_s);
            tapKey(desk.window, u"cover-save"_s);
        }
        QTRY_VERIFY(desk.named<QWidget>(key));
        QWidget *said = desk.named<QWidget>(key);
        // The line can exist before the sheet has scrolled to it, so being in sight is waited for
        // separately.
        QTRY_VERIFY2(inSight(said), qPrintable(key));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(said);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::AlertMessage);
        // A screen reader must be given the very text the sheet reports. The check for an empty
        // name below is needed because two empty texts would match as well.
        QCOMPARE(reader->text(QAccessible::Name), key == u"gd-note" ? sheet->note() : sheet->errorLine());
        QVERIFY(!reader->text(QAccessible::Name).isEmpty());
        if (happening == u"refused file")
            QCOMPARE(sheet->errorLine(), u"Choose a photo (JPEG, PNG or WebP)."_s);
    }

    void theStepsAreHeardAndTheFieldsOfARowStandLevel()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        GuestSheet *sheet = desk.sheet();
        QStringList headings;
        // Each widget in the sheet is asked for its accessible role, so a heading counts by what a
        // screen reader is told and not by its class. Hidden ones are left out.
        for (QWidget *widget : sheet->findChildren<QWidget *>())
            if (QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
                reader && reader->role() == QAccessible::Heading && widget->isVisible())
                headings << reader->text(QAccessible::Name);
        QVERIFY2(headings.contains(u"ID"_s) && headings.contains(u"More about the guest"_s), qPrintable(headings.join(u", "_s)));
        // The date of birth, with its hint under it, stands level with the boxes beside it.
        const auto top = [&](const QString &key) { return desk.named<QWidget>(key)->mapTo(&desk.window, QPoint()).y(); };
        // The boxes need not share a parent, so their tops are compared in the coordinates of the
        // window.
        QCOMPARE(top(u"gd-dob-box"_s), top(u"gd-relative-box"_s));
        QCOMPARE(top(u"gd-dob-box"_s), top(u"gd-nation-box"_s));
    }

    void aSideNeedsAKindFirst()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        // The second guest has no kind of ID yet, so no side is offered until one is picked.
        GuestSheet *sheet = desk.sheet(u"g2"_s);
        QVERIFY(!desk.named<QWidget>(u"gd-side-front"_s));
        tapKey(desk.window, u"gd-kind-passport"_s);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-side-photo"_s));
        QVERIFY(desk.named<QWidget>(u"gd-side-visa"_s));
        // Passport brings its own sides, photo and visa, and makes the visa field show as well.
        QVERIFY(desk.named<QWidget>(u"gd-visa"_s)->isVisibleTo(sheet));
        QCOMPARE(sheet->fields().idKind, u"passport"_s);
    }

    void notHereIsAskedAndSentOnce()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        // Answers only after 500 ms on the test's clock, so the first DELETE is still under way
        // when the second tap comes. It is set after openWith() because it replaces the handler
        // made there.
        desk.desk.service.on("DELETE", guestRoute, [&desk](const FakeRequest &request) {
            desk.guests.removeAt(desk.indexOf(request.param(u"g"_s)));
            return FakeAnswer::json(desk.answer()).after(std::chrono::milliseconds(500));
        });
        desk.show();
        desk.sheet();
        // The first tap only brings the question; nothing may be sent before it is answered.
        tapKey(desk.window, u"gd-not-here"_s);
        QCOMPARE(desk.sent("DELETE").size(), 0);
        QVERIFY(desk.named<QWidget>(u"gd-not-here-ask"_s));
        // Two taps in a row stand for an impatient double press. tapKey() fails when its key is
        // gone, so the question must stay in place while the removal is under way.
        tapKey(desk.window, u"gd-not-here-confirm"_s);
        tapKey(desk.window, u"gd-not-here-confirm"_s);
        QTRY_COMPARE(desk.sent("DELETE").size(), 1);
        // Lets the delayed answer through, with which the sheet finishes.
        desk.desk.clock.advance(std::chrono::milliseconds(500));
        QVERIFY(finishes(*desk.shown));
        QCOMPARE(desk.sent("DELETE").size(), 1);
    }

    void keepLeavesTheGuest()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        desk.sheet();
        tapKey(desk.window, u"gd-not-here"_s);
        // Keep takes the question back: the first button returns and no request is made.
        tapKey(desk.window, u"gd-not-here-keep"_s);
        QTRY_VERIFY(desk.named<QWidget>(u"gd-not-here"_s));
        QCOMPARE(desk.sent("DELETE").size(), 0);
    }

    void withoutTheRightNothingCanBeChanged()
    {
        GuestDesk desk;
        desk.guests = {};
        // Without any right the sheet still opens for reading. The buttons are absent and not
        // merely disabled, while the name field is there but takes no input.
        QVERIFY(desk.openWith({}));
        desk.show();
        desk.sheet();
        QVERIFY(!desk.named<QWidget>(u"gd-save"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-not-here"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-qr-scan"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-file-front"_s));
        QVERIFY(!desk.named<QLineEdit>(u"gd-name"_s)->isEnabled());
    }

    void withoutPhotosTheStorageNoteStandsInsteadOfTheButtons()
    {
        GuestDesk desk;
        // The service then gives "drive" as the reason, which picks the note. The sides are still
        // listed, only without the button for adding a file.
        desk.canTake = false;
        QVERIFY(desk.openWith());
        desk.show();
        desk.sheet();
        QVERIFY(desk.named<QWidget>(u"gd-off-drive"_s));
        QVERIFY(desk.named<QWidget>(u"gd-side-front"_s));
        QVERIFY(!desk.named<QWidget>(u"gd-file-front"_s));
    }

    void takeAllWithOneRefusal()
    {
        GuestDesk desk;
        desk.refusals = 1;
        QVERIFY(desk.openWith());
        // Replaced after openWith(), which fills the list. Neither guest now has a kind of ID or a
        // side on file.
        desk.guests.replace(0, QJsonObject { { u"id"_s, u"g1"_s }, { u"room"_s, u"101"_s }, { u"sides"_s, QJsonArray() } });
        desk.show();
        desk.shown.emplace(openTakeAll(desk.desk.container, &desk.window, desk.booking));
        TakeAllWindow *window = shownPanel<TakeAllWindow>(desk.window, u"take-all"_s);
        QVERIFY(window);
        // Shots go in pairs of front and back: the first two become the first guest's ID, and the
        // third is the front of the second guest's.
        for (const QColor colour : { Qt::red, Qt::green, Qt::blue })
            window->addShot(jpegPicture(colour));
        // Finish gets its action only when the shots are ready for it, so that is waited for
        // before the tap.
        QTRY_VERIFY(desk.named<BusyButton>(u"pt-finish"_s)->hasOnPressed());
        tapKey(desk.window, u"pt-finish"_s);
        QVERIFY(window->isPlacing());
        // The IDs fall to the guests in the order of the list, both as Aadhaar without a kind
        // having been chosen.
        QCOMPARE(window->placed(), (QList<PlacedId> { { u"g1"_s, u"aadhaar"_s }, { u"g2"_s, u"aadhaar"_s } }));
        tapKey(desk.window, u"pt-save"_s);
        QVERIFY(finishes(*desk.shown));
        QCOMPARE(desk.sent("PUT").size(), 2);
        // One save for each of the 2 IDs and one request for each of the 3 shots. The refused
        // first shot neither stops the others nor is sent again; it is counted in the toast.
        const QList<FakeRequest> photos = desk.sent("POST", u"/photo"_s);
        QCOMPARE(photos.size(), 3);
        QCOMPARE(photos.at(2).param(u"g"_s), u"g2"_s);
        QCOMPARE(photos.at(2).queryValue(u"side"_s), u"front"_s);
        QVERIFY(toastTexts(desk.window).contains(
            u"1 Aadhaar numbers could not be found: open those guests and cover them yourself."_s));
    }

    void aSecondSaveSendsEveryIdAgain()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.guests.replace(0, QJsonObject { { u"id"_s, u"g1"_s }, { u"room"_s, u"101"_s } });
        int puts = 0;
        desk.desk.service.on("PUT", guestRoute, [&](const FakeRequest &) {
            // Saves go ID by ID, so the second one belongs to the second guest. The first run
            // therefore stops when the first guest's two photos have been sent.
            if (++puts == 2)
                return FakeAnswer::problem(500, u"Server error"_s, u"The guest could not be saved"_s, u"error"_s);
            return FakeAnswer::json(desk.answer());
        });
        desk.show();
        desk.shown.emplace(openTakeAll(desk.desk.container, &desk.window, desk.booking));
        TakeAllWindow *window = shownPanel<TakeAllWindow>(desk.window, u"take-all"_s);
        // Four shots make two full IDs, a front and a back for each guest.
        for (const QColor colour : { Qt::red, Qt::green, Qt::blue, Qt::gray })
            window->addShot(jpegPicture(colour));
        QTRY_VERIFY(desk.named<BusyButton>(u"pt-finish"_s)->hasOnPressed());
        tapKey(desk.window, u"pt-finish"_s);
        tapKey(desk.window, u"pt-save"_s);
        QTRY_VERIFY(!window->errorLine().isEmpty());
        QCOMPARE(desk.sent("POST", u"/photo"_s).size(), 2);
        tapKey(desk.window, u"pt-save"_s);
        QVERIFY(finishes(*desk.shown));
        // From the first ID again: what went before the failure is sent once more.
        QCOMPARE(puts, 4);
        // 2 photos from the run that failed and 4 from the full one make 6. The saves add up in
        // the same way: 2 in each run, the failed one included, make 4.
        const QList<FakeRequest> photos = desk.sent("POST", u"/photo"_s);
        QCOMPARE(photos.size(), 6);
        QStringList order;
        for (const FakeRequest &photo : photos)
            order << photo.param(u"g"_s) + u"/"_s + photo.queryValue(u"side"_s);
        QCOMPARE(order, (QStringList { u"g1/front"_s, u"g1/back"_s, u"g1/front"_s, u"g1/back"_s, u"g2/front"_s, u"g2/back"_s }));
        QVERIFY(toastTexts(desk.window).contains(u"2 IDs saved"_s));
    }

    void everyIdNotHereTodayCountsTheIdsTaken()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        // `guest` is a copy, so it is put back after the change. With a side on file for both, no
        // guest is left to place an ID on.
        for (qsizetype at = 0; at < desk.guests.size(); ++at) {
            QJsonObject guest = desk.guests.at(at).toObject();
            guest.insert(u"sides"_s, QJsonArray { u"front"_s });
            desk.guests.replace(at, guest);
        }
        desk.show();
        desk.shown.emplace(openTakeAll(desk.desk.container, &desk.window, desk.booking));
        TakeAllWindow *window = shownPanel<TakeAllWindow>(desk.window, u"take-all"_s);
        for (const QColor colour : { Qt::red, Qt::green, Qt::blue })
            window->addShot(jpegPicture(colour));
        QTRY_VERIFY(desk.named<BusyButton>(u"pt-finish"_s)->hasOnPressed());
        tapKey(desk.window, u"pt-finish"_s);
        // Three shots still make two IDs, but each is placed on nobody, which is kept as an empty
        // guest id.
        QCOMPARE(window->placed(), (QList<PlacedId> { { std::nullopt, u"aadhaar"_s }, { std::nullopt, u"aadhaar"_s } }));
        tapKey(desk.window, u"pt-save"_s);
        QVERIFY(finishes(*desk.shown));
        // Nothing is sent for an ID placed on nobody, yet the toast counts both.
        QCOMPARE(desk.sent("PUT").size(), 0);
        QCOMPARE(desk.sent("POST", u"/photo"_s).size(), 0);
        QVERIFY(toastTexts(desk.window).contains(u"2 IDs saved"_s));
    }

    void theViewerFetchesOnce()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        // No name is set, so the title falls back to "Name not typed yet".
        StayGuest guest;
        guest.id = u"g1"_s;
        guest.idType = u"aadhaar"_s;
        desk.shown.emplace(openIdPhoto(desk.desk.container, &desk.window, desk.booking, guest, u"front"_s));
        QTRY_VERIFY(desk.named<WatermarkedPhoto>(u"viewer-photo"_s));
        const WatermarkedPhoto *photo = desk.named<WatermarkedPhoto>(u"viewer-photo"_s);
        QVERIFY(photo->stamp().at(0).startsWith(u"Opened by "_s));
        QCOMPARE(desk.named<QWidget>(u"viewer-frame"_s)->findChild<QLabel *>(u"panel-title"_s)->text(),
            u"Name not typed yet · Front"_s);
        // Hiding and showing the window, and then making the guests' list out of date, must both
        // leave the photo already fetched in place.
        desk.window.hide();
        desk.window.show();
        settle();
        desk.desk.container.invalidate(guestsProvider(desk.booking.id));
        settle();
        QCOMPARE(desk.sent("GET", u"/photo/:side"_s).size(), 1);
    }

    void aPhotoThatIsNoPictureIsRefusedWithTryAgain()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        // It begins like a PNG and is declared as one, but what follows is no picture, so neither
        // the first bytes nor the content type give it away.
        desk.desk.service.on("GET", guestRoute + u"/photo/:side"_s,
            FakeAnswer::bytes(QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(4096, '\x7f'), "image/png"));
        desk.show();
        StayGuest guest;
        guest.id = u"g1"_s;
        desk.shown.emplace(openIdPhoto(desk.desk.container, &desk.window, desk.booking, guest, u"front"_s));
        QTRY_VERIFY(desk.named<QLabel>(u"viewer-error"_s));
        QCOMPARE(desk.named<QLabel>(u"viewer-error"_s)->text(), u"The photo could not be taken. Try again."_s);
        QVERIFY(!desk.named<WatermarkedPhoto>(u"viewer-photo"_s));
    }

    void cropDragsAndTurns()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        // Held here and not in `desk.shown`, whose task carries no value; this one gives a
        // `Cropped`, read once the task has finished.
        std::optional<QCoro::Task<Cropped>> cropped;
        cropped.emplace(openCropWindow(desk.desk.container, &desk.window, cardPicture()));
        CropWindow *window = shownPanel<CropWindow>(desk.window, u"crop-window"_s);
        QVERIFY(window);
        CropCanvas *canvas = window->canvas();
        // The crop starts 5% in from each edge: 800 * 0.05 = 40 and 500 * 0.05 = 25, which leaves
        // 720 by 450.
        QCOMPARE(canvas->crop(), QRectF(40, 25, 720, 450));
        // Turns places in the picture into places on the canvas. It is taken once, before the
        // drag, and serves all the points of the drag.
        const ImageFit fit = canvas->fit();
        // Pressed 10 pixels inside the corner, which must still take hold of it.
        const QPoint corner = fit.toScreen(canvas->crop().topLeft()).toPoint() + QPoint(10, 10);
        QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
        QTest::mouseMove(canvas, fit.toScreen(QPointF(200, 100)).toPoint());
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, fit.toScreen(QPointF(200, 100)).toPoint());
        // The corner has to follow the pointer and not keep the 10 pixel gap. Two screen pixels
        // are allowed, counted in picture pixels, and one more on top: at a scale of 0.5 that is 2
        // / 0.5 + 1 = 5.
        QVERIFY(qAbs(canvas->crop().left() - 200) < 2 / fit.scale + 1);
        tapKey(desk.window, u"crop-turn"_s);
        // The turn swaps the sides to 500 by 800 and starts the crop over with the same 5% margin,
        // so the dragged crop is gone.
        QCOMPARE(window->image().size(), QSize(500, 800));
        QCOMPARE(canvas->crop(), QRectF(25, 40, 450, 720));
        tapKey(desk.window, u"crop-whole"_s);
        QCOMPARE(canvas->crop(), QRectF(0, 0, 500, 800));
        tapKey(desk.window, u"crop-use"_s);
        QVERIFY(finishes(*cropped));
        const std::optional<QByteArray> jpeg = valueOf(*cropped).value_or(Cropped {}).jpeg;
        // FF D8 is how a JPEG begins.
        QVERIFY(jpeg && jpeg->startsWith("\xFF\xD8"));
    }

    void noPictureOpensNoCropWindow()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        std::optional<QCoro::Task<Cropped>> cropped;
        cropped.emplace(openCropWindow(desk.desk.container, &desk.window, QByteArray("not a picture")));
        // The task ends without anyone pressing a key: unreadable bytes give back a problem and no
        // picture, and no window is opened for them.
        QVERIFY(finishes(*cropped));
        const Cropped unread = valueOf(*cropped).value_or(Cropped {});
        QVERIFY(!unread.jpeg);
        QCOMPARE(unread.problem, std::optional(IdImage::ReadProblem::notPicture));
        QVERIFY(!desk.window.findChild<CropWindow *>(u"crop-window"_s));
    }

    void theScannersEnterGivesTheText()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        std::optional<QCoro::Task<std::optional<QString>>> scanned;
        scanned.emplace(openQrScan(desk.desk.container, &desk.window));
        QrScanWindow *window = shownPanel<QrScanWindow>(desk.window, u"qr-window"_s);
        QVERIFY(window);
        QPlainTextEdit *text = window->field()->textEdit();
        QVERIFY(typeInto(text, u"  1234567890"_s));
        // Shift with Enter adds a line break and does not end the scan, so the text can run over
        // several lines.
        QVERIFY(pressOnFocus(Qt::Key_Return, Qt::ShiftModifier));
        QVERIFY(typeOnFocus(u"12345678"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        settle();
        // Without the outer spaces the text is 10 digits, a line break and 8 digits, 19
        // characters, and Enter does not end the scan. One more digit makes 20, and then it does.
        // The two leading spaces would already have made it 21, so they do not count.
        QVERIFY(!scanned->isReady());
        QVERIFY(typeOnFocus(u"9 "_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(finishes(*scanned));
        // The outer spaces are gone, while the break between the two lines is kept.
        QCOMPARE(valueOf(*scanned).value_or(std::nullopt), std::optional(u"1234567890\n123456789"_s));
    }

    void everyWindowIsMetByTabAndScreenReaders()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        GuestSheet *sheet = desk.sheet();
        QCOMPARE(accessFaults(sheet), QStringList());
        QCOMPARE(tabWalkFaults(sheet), QStringList());
        // Each window is closed before the next one opens, so that an audit does not meet the one
        // before.
        Overlay::close(sheet);
        settle();
        std::optional<QCoro::Task<std::optional<QByteArray>>> covered;
        covered.emplace(openCoverWindow(desk.desk.container, &desk.window, jpegPicture(Qt::darkCyan), u"Cover it"_s));
        CoverWindow *cover = shownPanel<CoverWindow>(desk.window, u"cover-window"_s);
        cover->coverFirstEight();
        settle();
        // The audit starts at the cover window's parent, so what stands around the window inside
        // that parent is looked at too. The cover is put on first, so it is part of what is
        // audited.
        QCOMPARE(accessFaults(cover->parentWidget()), QStringList());
        Overlay::close(cover);
        settle();
        std::optional<QCoro::Task<>> takeAll;
        takeAll.emplace(openTakeAll(desk.desk.container, &desk.window, desk.booking));
        TakeAllWindow *window = shownPanel<TakeAllWindow>(desk.window, u"take-all"_s);
        window->addShot(jpegPicture(Qt::darkCyan));
        QTRY_VERIFY(desk.named<BusyButton>(u"pt-finish"_s)->hasOnPressed());
        // One shot is enough to finish with, and the audit below then looks at the placing step.
        tapKey(desk.window, u"pt-finish"_s);
        QCOMPARE(accessFaults(window), QStringList());
        QCOMPARE(tabWalkFaults(window), QStringList());
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }
    void pictures()
    {
        GuestDesk desk;
        QVERIFY(desk.openWith());
        // A guest with an ID on file, so that the sheet is pictured with a side taken and its
        // fields filled. It is put in after openWith(), which would overwrite it, and before the
        // sheet reads the list.
        desk.guests.replace(0, QJsonObject { { u"id"_s, u"g1"_s }, { u"room"_s, u"101"_s }, { u"roomId"_s, u"r101"_s },
                                   { u"name"_s, u"Asha Roy"_s }, { u"idType"_s, u"aadhaar"_s }, { u"idNumber"_s, u"4821"_s },
                                   { u"masked"_s, true }, { u"sides"_s, QJsonArray { u"front"_s } }, { u"age"_s, 34 } });
        // The same row sets up the window and goes into the name of each shot, which keeps the
        // pictures of different rows apart.
        const ShotSetup shot = shotRow();
        desk.show(shot);
        desk.sheet();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"guest-sheet"_s, shot)).isEmpty());
        // One desk serves all the windows in turn: each is closed once it is pictured, so that it
        // does not show in the next picture.
        Overlay::close(desk.window.findChild<GuestSheet *>(u"guest-sheet"_s));
        settle();
        std::optional<QCoro::Task<Cropped>> cropped;
        cropped.emplace(openCropWindow(desk.desk.container, &desk.window, cardPicture()));
        QVERIFY(shownPanel<CropWindow>(desk.window, u"crop-window"_s));
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"crop-window"_s, shot)).isEmpty());
        Overlay::close(desk.window.findChild<CropWindow *>(u"crop-window"_s));
        std::optional<QCoro::Task<std::optional<QByteArray>>> covered;
        covered.emplace(openCoverWindow(desk.desk.container, &desk.window, jpegPicture(Qt::darkCyan),
            u"The whole Aadhaar number still shows. Cover the first 8 digits."_s));
        CoverWindow *cover = shownPanel<CoverWindow>(desk.window, u"cover-window"_s);
        QVERIFY(cover);
        // Pictured with the preset cover already in place.
        cover->coverFirstEight();
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"cover-window"_s, shot)).isEmpty());
        Overlay::close(cover);
        std::optional<QCoro::Task<std::optional<QString>>> scanned;
        scanned.emplace(openQrScan(desk.desk.container, &desk.window));
        QVERIFY(shownPanel<QrScanWindow>(desk.window, u"qr-window"_s));
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"qr-window"_s, shot)).isEmpty());
        Overlay::close(desk.window.findChild<QrScanWindow *>(u"qr-window"_s));
        std::optional<QCoro::Task<>> viewer;
        StayGuest guest;
        guest.id = u"g1"_s;
        guest.name = u"Asha Roy"_s;
        guest.idType = u"aadhaar"_s;
        guest.idShown = u"XXXX XXXX 4821"_s;
        viewer.emplace(openIdPhoto(desk.desk.container, &desk.window, desk.booking, guest, u"front"_s));
        QTRY_VERIFY(desk.named<WatermarkedPhoto>(u"viewer-photo"_s));
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"id-photo-viewer"_s, shot)).isEmpty());
        Overlay::close(desk.named<WatermarkedPhoto>(u"viewer-photo"_s));
        std::optional<QCoro::Task<>> takeAll;
        takeAll.emplace(openTakeAll(desk.desk.container, &desk.window, desk.booking));
        TakeAllWindow *window = shownPanel<TakeAllWindow>(desk.window, u"take-all"_s);
        for (const QColor colour : { Qt::darkCyan, Qt::darkYellow, Qt::darkMagenta })
            window->addShot(jpegPicture(colour));
        // The first picture of this window shows the shots as taken. The second comes after finish
        // and shows them being placed on guests.
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"take-all"_s, shot)).isEmpty());
        QTRY_VERIFY(desk.named<BusyButton>(u"pt-finish"_s)->hasOnPressed());
        tapKey(desk.window, u"pt-finish"_s);
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"take-all-placing"_s, shot)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestGuestSheet)
#include "tst_guest_sheet.moc"
