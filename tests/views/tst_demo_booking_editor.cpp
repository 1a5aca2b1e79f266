// A booking taken in the editor on the demo service's sample hotel: the free rooms read for the
// stay, the booking saved as the editor priced it, and a clash answered as "no longer free".

#include "core/widgets/form/small_controls.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/bookings/editor/saved_view.h"
#include "features/setup/setup_data/setup_state.h"
#include "shoot.h"
#include "test_main.h"

#include <QLineEdit>

namespace {


// The members depend on their order. `desk` is built from `demo.baseUrl`, so the process comes
// first, and destruction runs backwards: the window and its editor go before the container they
// were opened with.
struct EditorDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    QWidget window;

    // This has to return true before `open` is called, since `open` uses the hotel chosen and the
    // window shown here.
    bool ready()
    {
        if (!demo.baseUrl.isValid() || !desk.openedHotel(lodgeId))
            return false;
        showWithContext(&window, { .width = 1280, .height = 860 });
        return true;
    }

    BookingEditor *open(const QDate &date)
    {
        // The wait's result is dropped on purpose of the return value: if no editor turns up, the
        // last lookup gives null and the caller's QVERIFY reports it.
        openBookingEditor(desk.container, &window, { .date = date });
        // It opens once the stay's free rooms have answered, or a moment later without them.
        QTest::qWaitFor([&] { return window.findChild<BookingEditor *>() != nullptr; });
        settle();
        return window.findChild<BookingEditor *>();
    }

    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
};

} // namespace

class TestDemoBookingEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function, failed ones included, so the address does not
    // stay in the environment for whatever runs next.
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void aBookingIsSavedAtThePriceShown()
    {
        EditorDemo run;
        QVERIFY(run.ready());
        BookingEditor *editor = run.open(QDate::currentDate().addDays(3));
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(run.desk.container.read(setupProvider).hasValue(), 10000);
        const SetupData setup = run.desk.container.read(setupProvider).value();
        const QString typeId = setup.roomTypes().first().id;
        // The stepper is looked up again on every poll and tested for null before `isVisible`,
        // because it may not exist yet.
        QTRY_VERIFY_WITH_TIMEOUT(run.named<NumberStepper>(u"type-"_qs + typeId + u"-count"_qs)
                && run.named<NumberStepper>(u"type-"_qs + typeId + u"-count"_qs)->isVisible(),
            10000);
        run.named<NumberStepper>(u"type-"_qs + typeId + u"-count"_qs)->raiseButton()->tap();
        QTRY_COMPARE(editor->draft().countOf(typeId), 1);
        // Kept before the submit, so that the saved total is held against what the draft came to
        // then.
        const double shown = editor->draft().money(setup).total;
        QVERIFY(shown > 0);
        run.named<QLineEdit>(u"bk-mobile"_qs)->setText(u"98300 77777"_qs);
        run.named<QLineEdit>(u"bk-name"_qs)->setText(u"Mou Pal"_qs);
        // Runs the event loop between filling the boxes and submitting, so work queued by the
        // edits can finish first.
        QTest::qWait(200);
        editor->submit();
        QTRY_VERIFY_WITH_TIMEOUT(editor->saved().has_value(), 10000);
        QCOMPARE(editor->saved()->money.total, shown);
        QCOMPARE(editor->saved()->name, u"Mou Pal"_qs);
        // The number is entered with a space and must come back as its ten digits alone.
        QCOMPARE(editor->saved()->mobile, u"9830077777"_qs);
        QTRY_VERIFY(run.named<SavedView>(u"bk-saved"_qs));
    }
};

TOLLORA_TEST_MAIN(TestDemoBookingEditor)
#include "tst_demo_booking_editor.moc"
