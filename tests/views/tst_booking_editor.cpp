// The booking editor on the fake service: a booking made with the keyboard alone, the checks and
// the "no longer free" answer that keeps what was typed, the lookup that fills the name only for
// the number still typed, the saved view's WhatsApp link, and pictures for review.

#include "accessible.h"
#include "booking_json.h"
#include "calendar_json.h"
#include "core/auth/current_hotel_controller.h"
#include "core/net/token_store.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "features/bookings/calendar/booking_calendar.h"
#include "features/bookings/calendar/day_grid.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/bookings/editor/editor_words.h"
#include "features/bookings/editor/saved_view.h"
#include "features/bookings/editor/type_row.h"
#include "features/setup/setup_data/setup_state.h"

#include "focused_keys.h"
#include "session_desk.h"
#include "shoot.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The rights a desk gets unless a test names others: making and editing bookings, changing rates
// and taking money.
const QStringList allRights { u"booking.create"_s, u"booking.edit"_s, u"booking.rate_change"_s, u"money.collect"_s };

// The calendar's setup with what the editor needs besides: two ways to pay and the hotel's hours.
// The hotel is a copy once taken out, so it has to be inserted again after the changes.
QJsonObject editorSetupJson()
{
    QJsonObject setup = calSetupJson();
    QJsonObject hotel = setup.value(u"hotel"_s).toObject();
    hotel.insert(u"paymentModes"_s, QJsonArray { u"cash"_s, u"upi"_s });
    hotel.insert(u"checkInTime"_s, u"12:00"_s);
    hotel.insert(u"checkOutTime"_s, u"11:00"_s);
    setup.insert(u"hotel"_s, hotel);
    return setup;
}

// Answers for the two room types, with 4 and 2 rooms in service. The dates in it are fixed to the
// night of the 16th whatever stay was asked for, so the tests rely on the free counts and not on
// these dates.
QJsonObject availabilityJson(qint64 freeT1, qint64 freeT2 = 2)
{
    const auto type = [](const QString &id, qint64 inService, qint64 free) {
        // A type names who holds its rooms only when none is free; with even one free the list is
        // empty.
        return QJsonObject { { u"roomTypeId"_s, id }, { u"inService"_s, inService }, { u"free"_s, free },
            { u"heldBy"_s,
                free == 0 ? QJsonArray { QJsonObject { { u"name"_s, u"Das family"_s }, { u"rooms"_s, 2 }, { u"number"_s, 7 } } }
                          : QJsonArray() } };
    };
    return { { u"checkIn"_s, u"2026-12-16T12:00:00"_s }, { u"checkOut"_s, u"2026-12-17T11:00:00"_s },
        { u"nights"_s, QJsonArray { u"2026-12-16"_s } }, { u"types"_s, QJsonArray { type(u"t1"_s, 4, freeT1), type(u"t2"_s, 2, freeT2) } } };
}

// Lists the days from the given date to the end of its month. The date has to be a valid ISO one,
// since the loop ends on a change of month.
QJsonArray monthJson(const QString &from)
{
    QJsonArray days;
    const QDate first = QDate::fromString(from, Qt::ISODate);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1))
        days.append(QJsonObject { { u"date"_s, day.toString(Qt::ISODate) }, { u"free"_s, day.day() % 9 } });
    return days;
}

// Only the name and the mobile come from the request. The number 41, the two rooms, the two nights
// and the 1000 advance are fixed, so a saved view shows these whatever the test picked.
QJsonObject savedJson(const QJsonObject &body)
{
    QJsonObject booking = bookingJson({ bookingLineJson(u"t1"_s, 2) }, u"b41"_s);
    booking.insert(u"number"_s, 41);
    booking.insert(u"name"_s, body.value(u"name"_s));
    booking.insert(u"mobile"_s, body.value(u"mobile"_s));
    booking.insert(u"checkIn"_s, u"2026-12-16T12:00:00"_s);
    booking.insert(u"checkOut"_s, u"2026-12-18T11:00:00"_s);
    booking.insert(u"length"_s, 2);
    booking.insert(u"money"_s, bookingMoneyJson(10000, 1000));
    booking.insert(u"payments"_s,
        QJsonArray { QJsonObject { { u"id"_s, u"p1"_s }, { u"amount"_s, 1000 }, { u"mode"_s, u"upi"_s }, { u"advance"_s, true },
            { u"takenBy"_s, u"Rupa"_s }, { u"takenAt"_s, u"2026-12-15T10:00:00"_s }, { u"kind"_s, u"taken"_s } } });
    return booking;
}

// A signed-in session, a window and the fake answers the editor reads. The usual order is open(),
// show(), openEditor(), then ready(); started() does the four in a row. The handlers point back at
// this object, so it must not be moved.
struct Desk {
    SessionDesk desk;
    QWidget window;
    // Outlives the desk: the editor's opener ends when the window goes.
    std::shared_ptr<std::optional<std::optional<EditorResult>>> ended = std::make_shared<std::optional<std::optional<EditorResult>>>();
    // Read anew on each availability request. A test takes rooms away by lowering these and then
    // calling refreshBookings().
    qint64 freeT1 = 3;
    qint64 freeT2 = 2;

    // Registers the usual answers before the session opens. A test that needs another answer
    // registers it after this call, so that its own takes the place of the one given here.
    bool open(const QStringList &rights = allRights)
    {
        desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(editorSetupJson()));
        desk.service.on("GET", u"/api/v1/hotels/:id/availability"_s,
            [this](const FakeRequest &) { return FakeAnswer::json(availabilityJson(freeT1, freeT2)); });
        desk.service.on("GET", u"/api/v1/hotels/:id/availability/days"_s,
            [](const FakeRequest &request) { return FakeAnswer::json(monthJson(request.queryValue(u"from"_s))); });
        // A null answer to the lookup means that no earlier booking has this mobile, so no name is
        // filled in unless a test says otherwise.
        desk.service.on("GET", u"/api/v1/hotels/:id/bookings/lookup"_s, FakeAnswer::json(QJsonValue()));
        desk.service.on("POST", u"/api/v1/hotels/:id/bookings"_s,
            [](const FakeRequest &request) { return FakeAnswer::json(savedJson(request.json()), 201); });
        return desk.openedWith(ownHotelJson(rights));
    }

    // A height of 0 means none was given: widths under 600 get 844 and wider ones 860. The picture
    // tests work out the same height themselves, because they also name their files from the
    // setup.
    void show(ShotSetup setup = {})
    {
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 860;
        showWithContext(&window, setup);
    }

    // Gives null when no editor came up. The wait's own result is dropped, since the search at the
    // end tells the same.
    BookingEditor *openEditor(EditorStart start = { .date = QDate(2026, 12, 16) })
    {
        // A coroutine started on the spot. Everything it needs comes in as a parameter, which is
        // copied into its frame; captures would die with the temporary lambda while it still waits
        // for the editor to end.
        [](Desk *self, EditorStart given, auto into) -> QCoro::Task<> {
            auto shown = openBookingEditor(self->desk.container, &self->window, given);
            *into = co_await shown;
        }(this, start, ended);
        // It opens once the stay's free rooms have answered, or a moment later without them.
        QTest::qWaitFor([&] { return window.findChild<BookingEditor *>() != nullptr; });
        // Lets the newly opened editor finish its pending work before a test looks at it.
        settle();
        return window.findChild<BookingEditor *>();
    }

    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }

    // The hotel open, the window shown, and a new booking's editor ready for the 16th; none when
    // any of it fails.
    BookingEditor *started(ShotSetup setup = {}, const QStringList &rights = allRights)
    {
        if (!open(rights))
            return nullptr;
        show(setup);
        BookingEditor *editor = openEditor();
        return editor && ready() ? editor : nullptr;
    }

    // The editor has read the setup and the stay's free rooms.
    bool ready()
    {
        // The room stepper is the sign to wait for: it does not exist before the setup is read and
        // stays hidden until the free rooms are known. It is looked up on each try because a
        // redraw may replace it.
        const bool shown = QTest::qWaitFor([&] {
            const auto *stepper = named<NumberStepper>(u"type-t1-count"_s);
            return stepper && stepper->isVisible();
        });
        // Tests call ready() after each press on a stepper as well, so that the next lookup finds
        // the redrawn editor.
        settle();
        return shown;
    }

    QLineEdit *line(const QString &key) { return named<QLineEdit>(key); }

    // The bookings actually sent. An empty list is how the tests show that a check stopped the
    // save.
    QList<FakeRequest> creates() { return desk.service.requestsTo("POST", u"/api/v1/hotels/:id/bookings"_s); }
};

// Collects the texts that would show if the root were shown, so the answer does not depend on the
// window around it.
QStringList textsIn(const QWidget *root)
{
    QStringList texts;
    for (const TextBlock *block : root->findChildren<TextBlock *>())
        if (block->isVisibleTo(root))
            texts.append(block->text());
    return texts;
}

// Sends Space straight to the control, focused or not, so it tests the key and not the way there
// by Tab.
void press(QWidget *control) { QTest::keyClick(control, Qt::Key_Space); }

// Where each keyed part of the editor stands in the window.
QHash<QString, QRect> placesOf(const QWidget *window, const QStringList &keys)
{
    // A part that is absent or hidden gets no entry. Two of these compared therefore differ when
    // something moved and also when something came or went.
    QHash<QString, QRect> places;
    for (const QString &key : keys)
        if (const auto *part = window->findChild<QWidget *>(key); part && part->isVisibleTo(window))
            places.insert(key, QRect(part->mapTo(window, QPoint()), part->size()));
    return places;
}

} // namespace

// Each test builds its own Desk, and time on the service passes only as a test moves that desk's
// clock.
class TestBookingEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The setup is in the state container when the desk presses "New booking": the editor is
    // whole before the window paints again, the free rooms it still waits for hold their place,
    // and their answer moves nothing.
    void firstFrameIsWholeAndTheAnswerMovesNothing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("slowService");
        // What both forms show at once. The sheet has its guest fields on a second step, so the
        // save button, mobile, name and advance are looked for only in the wide window.
        const QStringList rooms { u"type-t1"_s, u"type-t2"_s, u"booking-calendar"_s, u"bk-adults"_s };
        const QStringList window = rooms + QStringList { u"bk-save"_s, u"bk-mobile"_s, u"bk-name"_s, u"bk-advance"_s };
        QTest::newRow("window") << 1280 << window << false;
        QTest::newRow("sheet") << 390 << rooms << false;
        QTest::newRow("window, a slow service") << 1280 << window << true;
    }

    // A quick service's free rooms are in the editor's first frame; a slow one's come in later
    // over their loaders, and moving nothing.
    void firstFrameIsWholeAndTheAnswerMovesNothing()
    {
        // Records where the parts stand in the first frame and compares the same places after the
        // free rooms are in. The slow row also checks that the steppers are held back until then.
        QFETCH(int, width);
        QFETCH(QStringList, keys);
        QFETCH(bool, slowService);
        Desk desk;
        QVERIFY(desk.open());
        // The 600 ms outlast the opening: 200 ms pass on the clock before the editor is looked
        // for, and the rest goes by in steps of 100 ms further down.
        if (slowService)
            desk.desk.service.on("GET", u"/api/v1/hotels/:id/availability"_s,
                FakeAnswer::json(availabilityJson(desk.freeT1, desk.freeT2)).after(600ms));
        desk.show({ .width = width });
        // The watch keeps the setup in the container while the test runs. The editor then opens on
        // data already read instead of starting to load it.
        desk.desk.container.watch(setupProvider, &desk.window, [](const AsyncValue<SetupData> &) { });
        QTRY_VERIFY(desk.desk.container.read(setupProvider).hasValue());

        // Called directly and not through openEditor(), which settles afterwards and would let the
        // first frame slip by.
        openBookingEditor(desk.desk.container, &desk.window, { .date = QDate(2026, 12, 16) });
        // A slow service is not waited for past a few frames.
        if (slowService)
            desk.desk.clock.advance(200ms);
        QTRY_VERIFY(desk.window.findChild<BookingEditor *>());
        // Nothing has run since the editor opened: what the window paints next is this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *editor = desk.window.findChild<BookingEditor *>();
        const QHash<QString, QRect> first = placesOf(&desk.window, keys);
        for (const QString &key : keys)
            QVERIFY2(first.contains(key), qPrintable(key));
        auto *row = desk.named<TypeRow>(u"type-t1"_s);
        // Quick service: the free count is known and the stepper shows. Slow service: neither,
        // with the row already standing in its place.
        QCOMPARE(row->data().free.has_value(), !slowService);
        QCOMPARE(row->stepper()->isVisibleTo(row), !slowService);
        QVERIFY(!textsIn(editor).isEmpty());

        // The slow answer comes in as its time passes.
        if (slowService)
            QTRY_VERIFY((desk.desk.clock.advance(100ms), row->stepper()->isVisibleTo(row)));
        QVERIFY(desk.ready());
        QVERIFY(row->stepper()->isVisibleTo(row));
        // The keys are the same and so must be each position and size, down to the pixel.
        QCOMPARE(placesOf(&desk.window, keys), first);
    }

    // A rate box filled from the draft is not a typed rate: the line still follows the setup.
    void aFilledRateBoxIsNotTyped()
    {
        Desk desk;
        BookingEditor *editor = desk.started();
        QVERIFY(editor);
        // One room brings up the rate box with the setup's rate in it. Setting that text from the
        // program must not be taken for typing.
        desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
        QVERIFY(desk.ready());
        QVERIFY(desk.line(u"rate-t1"_s));
        QVERIFY(!desk.line(u"rate-t1"_s)->text().isEmpty());
        // An entry here would pin the rate, and the line would no longer follow the setup when the
        // dates change.
        QVERIFY(editor->draft().touched.isEmpty());
    }

    // The first frame after the press, before the free rooms answer, and once they have.
    void firstFramePictures_data() { addShotRows({ 390, 1280 }); }

    void firstFramePictures()
    {
        ShotSetup setup = shotRow();
        setup.height = setup.width < 600 ? 844 : 860;
        Desk desk;
        QVERIFY(desk.open());
        desk.show(setup);
        desk.desk.container.watch(setupProvider, &desk.window, [](const AsyncValue<SetupData> &) { });
        QTRY_VERIFY(desk.desk.container.read(setupProvider).hasValue());
        // Opened without openEditor() for the same reason as in the test above: its settling would
        // come before the picture.
        openBookingEditor(desk.desk.container, &desk.window, { .date = QDate(2026, 12, 16) });
        QTRY_VERIFY(desk.window.findChild<BookingEditor *>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"booking-editor-first"_s, setup)).isEmpty());
        QVERIFY(desk.ready());
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"booking-editor-answered"_s, setup)).isEmpty());
    }

    // Makes a whole booking by keys, from the steppers to Enter, then compares the entire request,
    // so a field too many or too few fails as well.
    void aBookingMadeWithTheKeyboardAlone()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        BookingEditor *editor = desk.openEditor();
        QVERIFY(editor);
        QVERIFY(desk.ready());
        QVERIFY(editor->threeColumns());
        // The editor itself has the focus at the start, not a field, so its own keys work at once.
        QCOMPARE(desk.window.focusWidget(), editor);

        // From one night to two; the request further down has length 2.
        press(desk.named<NumberStepper>(u"bk-length"_s)->raiseButton());
        press(desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton());
        QVERIFY(desk.ready());
        press(desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton());
        QVERIFY(desk.ready());
        QCOMPARE(editor->draft().rooms.value(u"t1"_s), 2);
        // No one pressed the adults' stepper. The count follows the rooms until it is changed by
        // hand: two rooms make 4 adults.
        QCOMPARE(editor->draft().adults, 4);
        // Each key lands where the focus is while the editor draws itself again on every key.
        QVERIFY(typeInto(desk.line(u"bk-mobile"_s), u"98300 12345"_s));
        // Stray spaces are typed on purpose. The request must carry "Ria Sen", and the mobile
        // above must lose its space and become "9830012345".
        QVERIFY(typeInto(desk.line(u"bk-name"_s), u" Ria  Sen "_s));
        QVERIFY(typeInto(desk.line(u"bk-advance"_s), u"1000"_s));
        settle();
        // The editor has redrawn itself on each key by now; the focus and the text must both have
        // come through that.
        QCOMPARE(QApplication::focusWidget(), desk.line(u"bk-advance"_s));
        QCOMPARE(desk.line(u"bk-advance"_s)->text(), u"1000"_s);
        press(desk.named<PaintedControl>(u"bk-mode-upi"_s));
        settle();
        // Goes back to a field of one line, where Enter means save. The key is sent to whatever
        // has the focus, as a keyboard would do it.
        QVERIFY(clickInto(desk.line(u"bk-name"_s)));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.creates().size(), 1);
        // The rate of 2500 was never typed and comes from the setup. The season rates are empty
        // because the nights of the 16th and 17th bring none, and the advance goes as an amount
        // with its mode.
        const QJsonObject expected { { u"kind"_s, u"night"_s }, { u"checkInDate"_s, u"2026-12-16"_s }, { u"length"_s, 2 },
            { u"lines"_s,
                QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rooms"_s, 2 }, { u"rate"_s, 2500 },
                    { u"seasonRates"_s, QJsonArray() } } } },
            { u"adults"_s, 4 }, { u"children"_s, 0 }, { u"extraAdultRate"_s, 0 }, { u"childRate"_s, 0 },
            { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Ria Sen"_s }, { u"note"_s, u""_s },
            { u"advance"_s, QJsonObject { { u"amount"_s, 1000 }, { u"mode"_s, u"upi"_s } } } };
        QCOMPARE(desk.creates().first().json(), expected);
        QTRY_VERIFY(desk.named<SavedView>(u"bk-saved"_s));
        QVERIFY(textsIn(editor).contains(u"Booking 41 saved"_s));
        // Enter on the saved view sends nothing more.
        QTest::keyClick(editor, Qt::Key_Return);
        // Gives a second save time to show itself before the count is read again.
        settle();
        QCOMPARE(desk.creates().size(), 1);
        desk.named<PaintedControl>(u"bk-saved-later"_s)->tap();
        QTRY_VERIFY(desk.ended->has_value());
        // The inner optional is filled, so the editor ended with a result and was not just
        // dismissed.
        QVERIFY(desk.ended->value().has_value());
        QCOMPARE(desk.ended->value()->action, EditorAction::later);
        QCOMPARE(desk.ended->value()->booking.number, 41);
    }

    // The setup's answer is held back for good, so the test must not call ready(), which would
    // wait for steppers that cannot come.
    void whileTheSetupLoadsOneLoaderHoldsTheColumnsPlace()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::hold());
        desk.show();
        BookingEditor *editor = desk.openEditor();
        QVERIFY(editor);
        // A few extra turns, so that further loaders or half-built columns would have had the time
        // to appear.
        for (int turn = 0; turn < 3; ++turn)
            settle();
        const QList<BrandLoader *> loaders = editor->findChildren<BrandLoader *>();
        // Exactly one: the columns must not each bring a loader of their own.
        QCOMPARE(loaders.size(), 1);
        QVERIFY(loaders.first()->isVisible());
        QVERIFY(!desk.named<NumberStepper>(u"type-t1-count"_s));
    }

    // Covers two kinds of refusal. Missing fields are marked one by one; a type with too few free
    // rooms gets a notice and a red line, with no field marked. Neither may send a request.
    void checksMarkTheFieldsAndSendNothing()
    {
        Desk desk;
        BookingEditor *editor = desk.started();
        QVERIFY(editor);
        // Enter on an untouched draft, so rooms, mobile and name are missing together.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(desk.named<TextBlock>(u"bk-rooms-error"_s));
        QCOMPARE(desk.named<TextBlock>(u"bk-rooms-error"_s)->text(), u"Pick at least one room"_s);
        QCOMPARE(editor->notice(), u"Fix the marked fields"_s);
        QCOMPARE(editor->errors().value(u"mobile"_s), u"Enter the mobile number"_s);
        QCOMPARE(editor->errors().value(u"name"_s), u"Enter a name"_s);
        QVERIFY(desk.creates().isEmpty());
        // The first marked field takes the focus, so the failed check is seen.
        QTRY_VERIFY2(desk.window.focusWidget() == desk.line(u"bk-mobile"_s),
            qPrintable(desk.window.focusWidget() ? desk.window.focusWidget()->objectName() : u"none"_s));

        // Three rooms, then only two free: nothing marked, the red line named, nothing sent.
        for (int room = 0; room < 3; ++room) {
            desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
            QVERIFY(desk.ready());
        }
        // Someone else takes one room: the service now has 2 free, and the refresh makes the
        // editor ask again while the draft still holds 3.
        desk.freeT1 = 2;
        refreshBookings(desk.desk.container);
        // Fetched once and used through the redraws that follow, so the row has to be updated in
        // place and not built anew.
        auto *row = desk.named<TypeRow>(u"type-t1"_s);
        QTRY_VERIFY(row->isOver());
        QCOMPARE(row->note(), u"Only 2 free now"_s);
        // Past the free count the desk can only go down.
        QVERIFY(!desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->isEnabled());
        QVERIFY(typeInto(desk.line(u"bk-mobile"_s), u"9830012345"_s));
        QVERIFY(typeInto(desk.line(u"bk-name"_s), u"Ria"_s));
        QTest::keyClick(desk.line(u"bk-name"_s), Qt::Key_Return);
        QTRY_COMPARE(editor->notice(), u"Some rooms are no longer free. Change the red line and save again."_s);
        QVERIFY(editor->errors().isEmpty());
        QVERIFY(desk.creates().isEmpty());
        // From 3 to 2, which equals the free count. That is allowed, so the red line goes and the
        // notice with it, and the next Enter is the first to send anything.
        desk.named<NumberStepper>(u"type-t1-count"_s)->lowerButton()->tap();
        QTRY_VERIFY(!row->isOver());
        QCOMPARE(row->note(), u"That is every free one for these dates"_s);
        QVERIFY(!editor->notice());
        QTest::keyClick(desk.line(u"bk-name"_s), Qt::Key_Return);
        QTRY_COMPARE(desk.creates().size(), 1);
    }

    // Here the editor believes the room is free and the server says no with a 409. What was typed
    // must stay, and the free rooms must be read again so the desk sees what is left.
    void noLongerFreeKeepsEveryField()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.desk.service.on("POST", u"/api/v1/hotels/:id/bookings"_s,
            FakeAnswer::problem(409, u"Conflict"_s, u"These rooms are taken."_s, u"rooms_taken"_s));
        desk.show();
        BookingEditor *editor = desk.openEditor();
        QVERIFY(desk.ready());
        desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
        QVERIFY(desk.ready());
        QVERIFY(typeInto(desk.line(u"bk-mobile"_s), u"9830012345"_s));
        QVERIFY(typeInto(desk.line(u"bk-name"_s), u"Ria Sen"_s));
        QVERIFY(typeInto(desk.named<QPlainTextEdit>(u"bk-note"_s), u"Late"_s));
        // Taken just before the save, because opening the editor and picking a room have already
        // read the free rooms.
        const qsizetype reads = desk.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/availability"_s).size();
        // The keypad's Enter is a key of its own in Qt, apart from Return, and has to save as
        // well.
        QTest::keyClick(desk.line(u"bk-mobile"_s), Qt::Key_Enter, Qt::KeypadModifier);
        // The same words as when the editor itself finds too few rooms, so the desk sees one
        // message for both.
        QTRY_COMPARE(editor->notice(), u"Some rooms are no longer free. Change the red line and save again."_s);
        QTRY_VERIFY(desk.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/availability"_s).size() > reads);
        QVERIFY(!editor->isBusy());
        QCOMPARE(desk.line(u"bk-mobile"_s)->text(), u"9830012345"_s);
        QCOMPARE(desk.line(u"bk-name"_s)->text(), u"Ria Sen"_s);
        QCOMPARE(desk.named<QPlainTextEdit>(u"bk-note"_s)->toPlainText(), u"Late"_s);
        QCOMPARE(editor->draft().rooms.value(u"t1"_s), 1);
        // The refusal is told inside the editor, by the notice checked below, and not by a toast
        // on top of it.
        QVERIFY(toastTexts(desk.window).isEmpty());
        QVERIFY(desk.named<QWidget>(u"bk-notice"_s));
    }

    void aSlowLookupForAnEarlierNumberIsDropped()
    {
        Desk desk;
        QVERIFY(desk.open());
        // The first number's answer takes 2 seconds and any other's comes at once, so the answers
        // arrive in the opposite order to the questions.
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/bookings/lookup"_s, [&desk](const FakeRequest &request) {
            const QString mobile = request.queryValue(u"mobile"_s);
            const QJsonObject found { { u"name"_s, mobile == u"9830012345"_s ? u"Early Das"_s : u"Mita Roy"_s },
                { u"number"_s, 7 }, { u"checkInDate"_s, u"2026-11-02"_s } };
            return mobile == u"9830012345"_s ? FakeAnswer::json(found).after(2s) : FakeAnswer::json(found);
        });
        desk.show();
        BookingEditor *editor = desk.openEditor();
        QVERIFY(desk.ready());
        QVERIFY(typeInto(desk.line(u"bk-mobile"_s), u"9830012345"_s));
        // The first lookup must really be out before the number changes, or there would be no late
        // answer to drop.
        QTRY_COMPARE(desk.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/bookings/lookup"_s).size(), 1);
        desk.line(u"bk-mobile"_s)->setText(u"9830054321"_s);
        QTRY_COMPARE(desk.line(u"bk-name"_s)->text(), u"Mita Roy"_s);
        QTRY_COMPARE(desk.named<FieldBox>(u"bk-name-field"_s)->noteShown(), u"Filled in from booking 7, 2 Nov"_s);
        // 3 seconds go past the 2 of the first answer. "Early Das" arrives now, for a number no
        // longer in the box.
        desk.desk.clock.advance(3s);
        QTest::qWait(50);
        settle();
        QCOMPARE(desk.line(u"bk-name"_s)->text(), u"Mita Roy"_s);
        QCOMPARE(editor->draft().lookup->name, u"Mita Roy"_s);
        // A name changed by hand is never replaced.
        QVERIFY(appendInto(desk.line(u"bk-name"_s), u"n"_s));
        settle();
        // Typing in the name ends its tie to the lookup, and from then on the name belongs to the
        // desk.
        QVERIFY(!editor->draft().lookup);
        // This number would bring "Mita Roy" again. The "n" added by hand shows whether the name
        // was overwritten.
        desk.line(u"bk-mobile"_s)->setText(u"9830011111"_s);
        QTest::qWait(100);
        settle();
        QCOMPARE(desk.line(u"bk-name"_s)->text(), u"Mita Royn"_s);
    }

    void theSavedViewSendsOnWhatsApp()
    {
        Desk desk;
        BookingEditor *editor = desk.started();
        QVERIFY(editor);
        desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
        QVERIFY(desk.ready());
        QVERIFY(typeInto(desk.line(u"bk-mobile"_s), u"9830012345"_s));
        QVERIFY(typeInto(desk.line(u"bk-name"_s), u"Ria Sen"_s));
        // Saves directly, as the keys have their own test.
        editor->submit();
        QTRY_VERIFY(desk.named<SavedView>(u"bk-saved"_s));
        SavedView *saved = desk.named<SavedView>(u"bk-saved"_s);
        desk.named<PaintedControl>(u"bk-saved-whatsapp"_s)->tap();
        QTRY_COMPARE(desk.desk.platform.urlLauncher->opened.size(), 1);
        const QUrl link = desk.desk.platform.urlLauncher->opened.first();
        QCOMPARE(link.scheme(), u"https"_s);
        QCOMPARE(link.host(), u"wa.me"_s);
        // The ten digits typed get India's country code 91 in front, without a plus, which is the
        // form wa.me takes.
        QCOMPARE(link.path(), u"/919830012345"_s);
        // QUrlQuery leaves a plus as it is, so pluses are turned into spaces before comparing. The
        // comparison therefore needs a message with no plus of its own.
        QCOMPARE(QUrlQuery(link).queryItemValue(u"text"_s, QUrl::FullyDecoded).replace(u'+', u' '), saved->message());
        QVERIFY(saved->message().startsWith(u"Sagarika"_s));
        // Sending the message must not close the editor; the desk can still go on from the saved
        // view.
        QVERIFY(!desk.ended->has_value());
    }

    // Five digits make no number WhatsApp could open. The view is built directly, because the
    // editor's path would first need such a booking to be saved.
    void anInvalidMobileOpensNothing()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        QJsonObject booking = savedJson({ { u"name"_s, u"Ria"_s }, { u"mobile"_s, u"12345"_s } });
        SavedView view(desk.desk.container, Ctx {}, Booking::fromJson(booking), false, HotelDetails { .name = u"Sagarika"_s });
        // The view is a local with a parent. It is declared after the desk and so goes first,
        // taking itself off the window before the window deletes its children.
        view.setParent(&desk.window);
        view.show();
        settle();
        view.findChild<PaintedControl *>(u"bk-saved-whatsapp"_s)->tap();
        QTRY_VERIFY(toastTexts(desk.window).contains(u"WhatsApp did not open on this device."_s));
        QVERIFY(desk.desk.platform.urlLauncher->opened.isEmpty());
        // Without "booking.edit" there is no room-numbers button.
        QVERIFY(view.findChild<QWidget *>(u"bk-saved-numbers"_s));
    }

    // Two outcomes of the same change: the server drops the room numbers, and the toast names
    // them, or it keeps them, and the toast is the plain one.
    void aChangeNamesTheRoomNumbersLetGo_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("toast");
        QTest::newRow("rooms let go") << false << u"Room numbers 101–102 were let go. Give them again."_s;
        QTest::newRow("rooms kept") << true << u"Saved booking 12"_s;
    }

    // Opens the editor on an existing booking, lowers its rooms from 2 to 1 and saves. The toast
    // must depend on the rooms in the server's answer, not on what was changed.
    void aChangeNamesTheRoomNumbersLetGo()
    {
        QFETCH(bool, keep);
        QFETCH(QString, toast);
        Desk desk;
        QVERIFY(desk.open());
        QJsonObject json = bookingJson({ bookingLineJson(u"t1"_s, 2) });
        json.insert(u"checkIn"_s, u"2026-12-18T12:00:00"_s);
        json.insert(u"checkOut"_s, u"2026-12-20T11:00:00"_s);
        json.insert(u"length"_s, 2);
        const QJsonArray given { QJsonObject { { u"id"_s, u"r1"_s }, { u"number"_s, u"101"_s }, { u"roomTypeId"_s, u"t1"_s } },
            QJsonObject { { u"id"_s, u"r2"_s }, { u"number"_s, u"102"_s }, { u"roomTypeId"_s, u"t1"_s } } };
        json.insert(u"rooms"_s, given);
        // Answers with the booking as it was, with or without its rooms. The request's body is not
        // used here and is checked on its own below.
        desk.desk.service.on("PUT", u"/api/v1/hotels/:id/bookings/b1"_s, [json, keep](const FakeRequest &) {
            QJsonObject saved = json;
            saved.insert(u"rooms"_s, keep ? saved.value(u"rooms"_s) : QJsonArray());
            return FakeAnswer::json(saved);
        });
        desk.show({ .width = 1080 });
        BookingEditor *editor = desk.openEditor({ .edit = Booking::fromJson(json) });
        QVERIFY(desk.ready());
        // At 1080 the editor is a window still, but with fewer columns than at the full width.
        QVERIFY(!editor->threeColumns());
        // An advance belongs to a new booking; a change neither offers the field nor sends the
        // value, as the request shows below.
        QVERIFY(!desk.named<QWidget>(u"bk-advance"_s));
        QCOMPARE(editor->findChild<QLabel *>(u"panel-title"_s)->text(), u"Change booking 12"_s);
        desk.named<NumberStepper>(u"type-t1-count"_s)->lowerButton()->tap();
        QTRY_COMPARE(editor->draft().rooms.value(u"t1"_s), 1);
        QTRY_VERIFY(desk.named<QWidget>(u"bk-was"_s));
        QTest::keyClick(desk.line(u"bk-name"_s), Qt::Key_Return);
        // A saved change ends the editor by itself, unlike a new booking, which stops at the saved
        // view first.
        QTRY_VERIFY(desk.ended->has_value());
        QCOMPARE(desk.ended->value()->action, EditorAction::saved);
        QTRY_VERIFY(toastTexts(desk.window).contains(toast));
        const QList<FakeRequest> puts = desk.desk.service.requestsTo("PUT", u"/api/v1/hotels/:id/bookings/b1"_s);
        QCOMPARE(puts.size(), 1);
        QVERIFY(!puts.first().json().contains(u"advance"_s));
        // The change goes out at 1500, where a new booking of this type goes out at 2500 in the
        // keyboard test: the agreed rate stays with the booking.
        QCOMPARE(puts.first().json().value(u"lines"_s).toArray().first().toObject().value(u"rate"_s).toInt(), 1500);
    }

    // Changes the kind of stay after a room was picked, so the test sees both the new arrival
    // field and what happens to rooms the new kind cannot have.
    void aDayStayAsksTheArrivalAndDimsTypesWithoutItsRate()
    {
        Desk desk;
        BookingEditor *editor = desk.started();
        QVERIFY(editor);
        desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
        QTRY_COMPARE(editor->draft().countOf(u"t1"_s), 1);
        // The second piece of the row is the 24-hour stay.
        desk.named<ChoiceRow>(u"bk-kind"_s)->pieceAt(1)->tap();
        QTRY_COMPARE(editor->draft().kind, u"h24"_s);
        QTRY_VERIFY(desk.named<Dropdown>(u"bk-arrive"_s));
        QCOMPARE(desk.named<Dropdown>(u"bk-arrive"_s)->currentText(), u"2:00 PM"_s);
        // The sample types have no 24-hour rate: their rooms go and their rows are dimmed.
        QCOMPARE(editor->draft().countOf(u"t1"_s), 0);
        QTRY_VERIFY(desk.named<TypeRow>(u"type-t1"_s)->isDimmed());
        QVERIFY(!desk.named<NumberStepper>(u"type-t1-count"_s)->isVisible());
        // Given an empty hotel on purpose: the span must come from the chosen arrival alone.
        // Arriving at 14:00 on the 16th, the stay ends at 14:00 on the 17th.
        const auto [in, out] = staySpan(editor->draft(), HotelDetails {});
        QCOMPARE(in, QDateTime(QDate(2026, 12, 16), QTime(14, 0)));
        QCOMPARE(out, QDateTime(QDate(2026, 12, 17), QTime(14, 0)));
    }

    // On the sheet the first step holds the calendar and the rooms, the second the guest. The
    // calendar folds when the desk moves on or picks a day, and a tap opens it again.
    void thePhoneSheetGoesInTwoSteps()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show({ .width = 390 });
        BookingEditor *editor = desk.openEditor();
        QVERIFY(editor->isSheet());
        QVERIFY(desk.ready());
        // The one button changes its name with what it does next: "Pick rooms" while the calendar
        // is open, "Continue" once a room is picked.
        QCOMPARE(desk.named<PaintedControl>(u"bk-next"_s)->accessibleName(), u"Pick rooms"_s);
        desk.named<PaintedControl>(u"bk-next"_s)->tap();
        QTRY_VERIFY(desk.named<QWidget>(u"bk-cal-folded"_s));
        desk.named<PaintedControl>(u"bk-cal-folded"_s)->tap();
        QTRY_VERIFY(desk.named<BookingCalendar>(u"booking-calendar"_s)->isVisible());
        desk.named<DayGrid>(u"calendar-days"_s)->pressItem(u"day-2026-12-20"_s);
        QTRY_VERIFY(editor->calendarFolded());
        QCOMPARE(editor->draft().checkInDate, QDate(2026, 12, 20));
        QVERIFY(desk.ready());
        desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
        QTRY_COMPARE(desk.named<PaintedControl>(u"bk-next"_s)->accessibleName(), u"Continue"_s);
        // Enter on the first step only moves on. The save and its checks belong to the second
        // step, so the next Enter marks the missing mobile.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(editor->step(), 2);
        QTRY_VERIFY(desk.line(u"bk-mobile"_s) && desk.line(u"bk-mobile"_s)->isVisible());
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(editor->errors().value(u"mobile"_s), u"Enter the mobile number"_s);
        // A failed check keeps the step, so the marked field stays in view.
        QCOMPARE(editor->step(), 2);
        desk.named<PaintedControl>(u"bk-back"_s)->tap();
        QTRY_COMPARE(editor->step(), 1);
    }

    void theCalendarReachesEachDayByItsDate()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        desk.openEditor({ .date = QDate(2026, 12, 27) });
        QVERIFY(desk.ready());
        auto *calendar = desk.named<BookingCalendar>(u"booking-calendar"_s);
        // Weeks start on Sunday here. August 2026 begins on a Saturday: 6 leading cells and 31
        // days make 37, which fills six rows of seven, 42. November begins on a Sunday and needs
        // no leading cell.
        QCOMPARE(gridCells(QDate(2026, 8, 1)), 42);
        QCOMPARE(leadingCells(QDate(2026, 11, 1)), 0);
        // The month shown is the current one, and there is nothing to book before it.
        QVERIFY(!desk.named<QWidget>(u"cal-previous"_s)->isEnabled());
        auto *days = desk.named<DayGrid>(u"calendar-days"_s);
        QVERIFY(!itemOf(days, u"day-2026-12-14"_s).pressable);
        QVERIFY(itemOf(days, u"day-2026-12-27"_s).pressable);
        // A season night is named by its season, as its bar shows it.
        QVERIFY(itemOf(days, u"day-2026-12-27"_s).name.endsWith(u" · Christmas"_s));
        QVERIFY(!itemOf(days, u"day-2026-12-23"_s).name.contains(u"Christmas"_s));
        // The word "Full" comes with the month's answer, so it is waited for: 27 modulo 9 is 0
        // free.
        QTRY_COMPARE(itemOf(days, u"day-2026-12-27"_s).name, u"Sunday, 27 December · Full · Christmas"_s);
        QAccessibleInterface *grid = accessible(days);
        // The days are painted items and not widgets, so a screen reader gets them as children of
        // the grid, by their index.
        QAccessibleInterface *day = grid->child(int(indexOf(days, u"day-2026-12-27"_s)));
        QCOMPARE(day->role(), QAccessible::Button);
        QCOMPARE(day->text(QAccessible::Name), u"Sunday, 27 December · Full · Christmas"_s);
        desk.named<PaintedControl>(u"cal-next"_s)->tap();
        // From December on to January, so the year's end is crossed as well.
        QTRY_COMPARE(calendar->state().month.month(), 1);
        // The month is drawn anew; the old one's buttons wait for their deletion.
        QTRY_VERIFY(desk.named<QWidget>(u"cal-previous"_s)->isEnabled());
    }

    // The extra adults' rate box shows with its line, at the draft's rate, and what is typed in it
    // is the draft's rate from then on.
    void theExtraAdultsRateBoxComesWithItsLineAndTakesWhatIsTyped()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        BookingEditor *editor = desk.openEditor();
        QVERIFY(desk.ready());
        // One room with its usual adults has no extra line, so there is no box yet.
        QVERIFY(!desk.window.findChild<QLineEdit *>(u"rate-@extra"_s));
        desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
        QVERIFY(desk.ready());
        // One adult more than the room brings by itself makes the extra line appear.
        desk.named<NumberStepper>(u"bk-adults"_s)->raiseButton()->tap();
        QVERIFY(desk.ready());
        QTRY_VERIFY(desk.line(u"rate-@extra"_s) && desk.line(u"rate-@extra"_s)->isVisible());
        QCOMPARE(desk.line(u"rate-@extra"_s)->text(), QString::number(editor->draft().extraAdultRate));
        QVERIFY(typeInto(desk.line(u"rate-@extra"_s), u"450"_s));
        QTRY_COMPARE(editor->draft().extraAdultRate, 450);
        // The flag marks the rate as typed. Redrawing must then keep the 450, which the last check
        // reads back from the box.
        QVERIFY(editor->draft().extraAdultRateTouched);
        QVERIFY(desk.ready());
        QCOMPARE(desk.line(u"rate-@extra"_s)->text(), u"450"_s);
    }

    // The month is one Tab stop whose days to come from today the arrows walk, a screen reader
    // hearing the day the keyboard is on; Space makes one the check-in (Enter saves, as everywhere
    // in the editor); the days stay as the dates change within their month.
    void theCalendarsDaysTakeTheKeyboardAndStayAsTheDatesChange()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        BookingEditor *editor = desk.openEditor({ .date = QDate(2026, 12, 27) });
        QVERIFY(desk.ready());
        // A QPointer turns null when the grid is deleted, so the later checks can tell whether the
        // same grid lived through the change of dates.
        const QPointer<DayGrid> days = desk.named<DayGrid>(u"calendar-days"_s);
        // Waits for the month's free counts first, since they change the days' names that are
        // compared below.
        QTRY_VERIFY(itemOf(days, u"day-2026-12-27"_s).name.contains(u"Full"_s));
        // Keyboard focus needs an active window, and a test's window does not have to be the
        // active one.
        QApplication::setActiveWindow(days->window());
        days->setFocus(Qt::TabFocusReason);
        // The keyboard starts on today, the 15th, although the check-in is the 27th.
        QCOMPARE(days->focusedItem(), u"day-2026-12-15"_s);
        // True only when the grid and the accessibility tree agree on the day, and the child heard
        // is marked as focused and has that day's name.
        const auto walk = [&](Qt::Key key, const QString &to) {
            pressOnFocus(key);
            QAccessibleInterface *heard = accessible(days)->focusChild();
            return days->focusedItem() == to && heard && heard->state().focused
                && heard->text(QAccessible::Name) == itemOf(days, to).name;
        };
        // Down and Up move a week, Right a day: 15 to 22, then 23, then back to 16. One more Up
        // would be the 9th, which is past.
        QVERIFY(walk(Qt::Key_Down, u"day-2026-12-22"_s));
        QVERIFY(walk(Qt::Key_Right, u"day-2026-12-23"_s));
        QVERIFY(walk(Qt::Key_Up, u"day-2026-12-16"_s));
        // Nothing before today: the keyboard stays.
        QVERIFY(walk(Qt::Key_Up, u"day-2026-12-16"_s));
        QTest::keyClick(days, Qt::Key_Space);
        QTRY_COMPARE(editor->draft().checkInDate, QDate(2026, 12, 16));
        QTRY_VERIFY(itemOf(days, u"day-2026-12-16"_s).selected);
        QVERIFY(days);
        // The new check-in is in the same month, so the grid must be updated in place; a new one
        // would have lost the keyboard.
        QCOMPARE(desk.named<DayGrid>(u"calendar-days"_s), days.data());
        QVERIFY(days->hasFocus());
        // Screen readers find each day where it stands at the view's width.
        QAccessibleInterface *day = accessible(days)->child(int(indexOf(days, u"day-2026-12-16"_s)));
        const int wide = day->rect().width();
        days->resize(days->width() / 2, days->height());
        // Fetched again after the resize instead of reusing the earlier interface.
        day = accessible(days)->child(int(indexOf(days, u"day-2026-12-16"_s)));
        // At half the width a day should be about half as wide. Three quarters leaves room for
        // gaps and rounding and still fails if the old width is kept.
        QCOMPARE_LT(day->rect().width(), wide * 3 / 4);
    }

    // On the phone: step 1 with the calendar open, then folded, then step 2.
    void pictures_data() { addShotRows({ 1366, 1080, 390 }); }

    // The wide window gives two pictures and ends early; the sheet gives three, one for each state
    // of its two steps.
    void pictures()
    {
        ShotSetup setup = shotRow();
        setup.height = setup.width < 600 ? 844 : 860;
        Desk desk;
        QVERIFY(desk.open());
        desk.show(setup);
        BookingEditor *editor = desk.openEditor({ .date = QDate(2026, 12, 22) });
        QVERIFY(desk.ready());
        // Two presses make three nights, from the 22nd to the 25th.
        desk.named<NumberStepper>(u"bk-length"_s)->raiseButton()->tap();
        desk.named<NumberStepper>(u"bk-length"_s)->raiseButton()->tap();
        QVERIFY(desk.ready());
        for (int room = 0; room < 2; ++room) {
            desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
            QVERIFY(desk.ready());
        }
        // The fields are set in one go, since typing key by key is tested elsewhere.
        desk.line(u"bk-mobile"_s)->setText(u"98300 12345"_s);
        desk.line(u"bk-name"_s)->setText(setup.language == Language::Bn ? u"রিয়া সেন"_s : u"Ria Sen"_s);
        desk.line(u"bk-advance"_s)->setText(u"2000"_s);
        // A failed check in here leaves just this lambda: the test is marked as failed and goes on
        // to the next picture.
        const auto shot = [&](const QString &base) {
            settle();
            QTest::qWait(50);
            settle();
            QVERIFY(!saveShot(picture(&desk.window), shotName(base, setup)).isEmpty());
        };
        if (!editor->isSheet()) {
            shot(u"booking-editor"_s);
            // Taken meanwhile: one type short of what was picked, the other full.
            desk.freeT1 = 1;
            desk.freeT2 = 0;
            refreshBookings(desk.desk.container);
            QTRY_VERIFY(desk.named<TypeRow>(u"type-t1"_s)->isOver());
            // The description is in the language of the row, so either word will do.
            QTRY_VERIFY(desk.named<TypeRow>(u"type-t2"_s)->accessibleDescription().contains(u"Full"_s)
                || desk.named<TypeRow>(u"type-t2"_s)->accessibleDescription().contains(u"ভর্তি"_s));
            shot(u"booking-editor-short"_s);
            return;
        }
        shot(u"booking-editor-step1-open"_s);
        // The 22nd is already the check-in. Pressing it again changes no date but still folds the
        // calendar.
        desk.named<DayGrid>(u"calendar-days"_s)->pressItem(u"day-2026-12-22"_s);
        QTRY_VERIFY(editor->calendarFolded());
        QVERIFY(desk.ready());
        shot(u"booking-editor-step1"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(editor->step(), 2);
        shot(u"booking-editor-step2"_s);
    }

    void savedPictures_data() { addShotRows({ 390, 1280 }); }

    // The figures in the picture come from the fixed answer of savedJson(), so it shows two rooms
    // although one is picked here.
    void savedPictures()
    {
        ShotSetup setup = shotRow();
        setup.height = setup.width < 600 ? 844 : 860;
        Desk desk;
        BookingEditor *editor = desk.started(setup);
        QVERIFY(editor);
        desk.named<NumberStepper>(u"type-t1-count"_s)->raiseButton()->tap();
        QVERIFY(desk.ready());
        // The sheet has the guest's fields on its second step, so they must be reached before they
        // are filled.
        if (editor->isSheet()) {
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(editor->step(), 2);
        }
        desk.line(u"bk-mobile"_s)->setText(u"9830012345"_s);
        desk.line(u"bk-name"_s)->setText(u"Ria Sen"_s);
        editor->submit();
        QTRY_VERIFY(desk.named<SavedView>(u"bk-saved"_s));
        settle();
        // A short real wait after settling, so the view has come to rest before the picture is
        // taken.
        QTest::qWait(50);
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"booking-saved"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestBookingEditor)
#include "tst_booking_editor.moc"
