// A bill made in the maker for a sample booking of the demo service: the same figures in the
// form, on the saved bill's paper and in the bills list; and made and paid once when the network
// loses the service's answers.

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "dropping_proxy.h"
#include "focused_keys.h"
#include "features/bills/bill_doc.h"
#include "features/bills/bill_state.h"
#include "features/bills/paper_kit.h"
#include "features/bills/maker/bill_maker.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

// Drives the bill maker against a running demo service and compares the outcome with what that
// service returns through BillApi. Both tests ask toMake() for a waiting booking, open the maker
// on it, wait for a preview that has stopped loading, submit, and wait for saved(). The second
// puts a DroppingProxy between desk and service so that chosen answers get lost, and goes on to
// pay the new bill in the same maker.
class TestDemoBillMaker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test, passed or failed, so a service address set during one test cannot
    // reach the next.
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void aBillForASampleBookingShowsTheSameFiguresEverywhere()
    {
        DemoProcess demo;
        DemoDesk desk { demo.baseUrl };
        // Declared after the desk, so it is destroyed first, together with the maker inside it
        // that works on the desk's container.
        QWidget window;
        QVERIFY(demo.baseUrl.isValid() && desk.openedHotel(lodgeId));
        showWithContext(&window, { .width = 1366, .height = 900 });
        const std::shared_ptr<BillApi> api = desk.container.read(billApiProvider);
        QVERIFY(api);
        auto toMake = api->toMake();
        QVERIFY(finishes(toMake));
        const std::optional<QList<ToBill>> waiting = valueOf(toMake);
        QVERIFY(waiting && !waiting->isEmpty());
        const QString bookingId = waiting->first().bookingId;

        openBillMaker(desk.container, &window, bookingId);
        settle();
        BillMaker *maker = window.findChild<BillMaker *>();
        QVERIFY(maker);
        // A preview alone does not show that its figures have stopped changing, so loading() is
        // asked too before the total is read.
        QTRY_VERIFY_WITH_TIMEOUT(maker->preview() && !maker->loading(), 10000);
        // Copied before submitting. The saved bill, its paper and the bills list are each compared
        // with this one number.
        const double shown = maker->preview()->total;
        QVERIFY(shown > 0);
        maker->submit();
        QTRY_VERIFY_WITH_TIMEOUT(maker->saved().has_value(), 10000);
        const Bill saved = *maker->saved();
        QCOMPARE(saved.total, shown);
        QCOMPARE(saved.bookingId, bookingId);

        // The paper of the saved bill prints that total.
        const BillDoc paper = billDoc(saved, BillHotel {}, u"en"_s, QString());
        // The paper holds its amounts as text, so the expected figure is formatted with the same
        // language, "en", that billDoc() was given. Another line with an equal amount does not
        // count, as the look must be Total.
        const bool printed = std::any_of(paper.totals.cbegin(), paper.totals.cend(), [&](const PaperTotal &line) {
            return line.look == TotalLook::Total && line.amount == PaperKit(u"en"_s).m2(shown);
        });
        QVERIFY(printed);

        auto listed = api->list(u"all"_s, QString());
        QVERIFY(finishes(listed));
        const std::optional<BillList> list = valueOf(listed);
        QVERIFY(list);
        // Searched by id and not by position, so the order of the list does not matter.
        const auto found = std::find_if(list->items.cbegin(), list->items.cend(),
            [&](const BillBrief &brief) { return brief.id == saved.id.value_or(QString()); });
        QVERIFY(found != list->items.cend());
        QCOMPARE(found->total, shown);
        saveShot(picture(&window), u"bill-maker-demo-saved"_s);
    }

    void aBillAndItsMoneyWhoseAnswersAreLostAreStoredOnceAndShown()
    {
        DemoProcess demo;
        QVERIFY(demo.baseUrl.isValid());
        // The proxy needs the service's address and the desk is then given the proxy's. A desk
        // built on demo.baseUrl would go past the proxy and no answer would be lost.
        DroppingProxy network { demo.baseUrl };
        DemoDesk desk { network.baseUrl() };
        QWidget window;
        QVERIFY(desk.openedHotel(lodgeId));
        showWithContext(&window, { .width = 1366, .height = 900 });
        // The payment is confirmed by a key sent to the widget with focus, and hasFocus() is true
        // only in the active window.
        QApplication::setActiveWindow(&window);
        const std::shared_ptr<BillApi> api = desk.container.read(billApiProvider);
        QVERIFY(api);
        auto toMake = api->toMake();
        QVERIFY(finishes(toMake));
        const std::optional<QList<ToBill>> waiting = valueOf(toMake);
        QVERIFY(waiting);
        // Takes the first booking that still owes money and not simply the first in the list,
        // because the payment below needs a bill with something due.
        const auto owing = std::find_if(waiting->cbegin(), waiting->cend(), [](const ToBill &each) { return each.due > 0; });
        QVERIFY(owing != waiting->cend());
        const QString bookingId = owing->bookingId;

        // Armed before submit(), so that the answer to making the bill is the one lost. The maker
        // must still reach saved() and show no save error.
        network.loseNextAnswer("POST", "/bills");
        openBillMaker(desk.container, &window, bookingId);
        settle();
        BillMaker *maker = window.findChild<BillMaker *>();
        QVERIFY(maker);
        QTRY_VERIFY_WITH_TIMEOUT(maker->preview() && !maker->loading(), 10000);
        maker->submit();
        QTRY_VERIFY_WITH_TIMEOUT(maker->saved().has_value(), 10000);
        // A running count: 1 here and 2 after the payment prove that each loss took place. Without
        // these checks the test would also pass on an undisturbed network.
        QCOMPARE(network.answersLost(), 1);
        QVERIFY(!maker->errors().contains(u"save"_s));
        const Bill saved = *maker->saved();
        QCOMPARE(saved.bookingId, bookingId);
        QVERIFY(saved.due > 0);
        auto listed = api->list(u"all"_s, QString());
        QVERIFY(finishes(listed));
        const std::optional<BillList> list = valueOf(listed);
        QVERIFY(list);
        // Counted by booking number, since a second bill made for the same booking would have an
        // id of its own and be missed in a search by id.
        QCOMPARE(std::count_if(list->items.cbegin(), list->items.cend(),
                     [&](const BillBrief &brief) { return brief.bookingNumber == saved.bookingNumber; }),
            1);

        network.loseNextAnswer("POST", "/bills/pay");
        settle();
        QWidget *cash = window.findChild<QWidget *>(u"mode-cash"_s);
        QVERIFY(cash);
        QTest::keyClick(cash, Qt::Key_Space);
        settle();
        QLineEdit *amount = window.findChild<QLineEdit *>(u"bill-pay-amount"_s);
        QVERIFY(amount);
        QTest::mouseClick(amount, Qt::LeftButton);
        QVERIFY(amount->hasFocus());
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // Nothing was typed into the amount field, yet the toast must name the whole of saved.due,
        // so the field has to start out with the full amount.
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts(window).contains(u"Took "_s + L10nX::money(Ctx::of(&window), saved.due)
                                                                 + u" for "_s + saved.number),
            10000);
        QCOMPARE(network.answersLost(), 2);
        QVERIFY(!maker->errors().contains(u"pay"_s));
        // QCOMPARE allows doubles a relative error only, which comes to nothing at 0.0, so the due
        // must be exactly zero.
        QTRY_COMPARE(maker->saved()->due, 0.0);
        auto reading = api->get(saved.id.value_or(QString()));
        QVERIFY(finishes(reading));
        const std::optional<Bill> now = valueOf(reading);
        QVERIFY(now);
        // Read back from the service and not from the maker. If the bill had one payment before, 2
        // is right and 3 would mean the money was stored twice.
        QCOMPARE(now->payments.size(), saved.payments.size() + 1);
        QCOMPARE(now->due, 0.0);
    }
};

TOLLORA_TEST_MAIN(TestDemoBillMaker)
#include "tst_demo_bill_maker.moc"
