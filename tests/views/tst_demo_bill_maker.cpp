// A bill made in the maker for a sample booking of the demo service: the same figures in the
// form, on the saved bill's paper and in the bills list.

#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/bills/bill_doc.h"
#include "features/bills/bill_state.h"
#include "features/bills/paper_kit.h"
#include "features/bills/maker/bill_maker.h"
#include "shoot.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

class TestDemoBillMaker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void aBillForASampleBookingShowsTheSameFiguresEverywhere()
    {
        DemoProcess demo;
        DemoDesk desk { demo.baseUrl };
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
        QTRY_VERIFY_WITH_TIMEOUT(maker->preview() && !maker->loading(), 10000);
        const double shown = maker->preview()->total;
        QVERIFY(shown > 0);
        maker->submit();
        QTRY_VERIFY_WITH_TIMEOUT(maker->saved().has_value(), 10000);
        const Bill saved = *maker->saved();
        QCOMPARE(saved.total, shown);
        QCOMPARE(saved.bookingId, bookingId);

        // The paper of the saved bill prints that total.
        const BillDoc paper = billDoc(saved, BillHotel {}, u"en"_s, QString());
        const bool printed = std::any_of(paper.totals.cbegin(), paper.totals.cend(), [&](const PaperTotal &line) {
            return line.look == TotalLook::Total && line.amount == PaperKit(u"en"_s).m2(shown);
        });
        QVERIFY(printed);

        auto listed = api->list(u"all"_s, QString());
        QVERIFY(finishes(listed));
        const std::optional<BillList> list = valueOf(listed);
        QVERIFY(list);
        const auto found = std::find_if(list->items.cbegin(), list->items.cend(),
            [&](const BillBrief &brief) { return brief.id == saved.id.value_or(QString()); });
        QVERIFY(found != list->items.cend());
        QCOMPARE(found->total, shown);
        saveShot(picture(&window), u"bill-maker-demo-saved"_s);
    }
};

TOLLORA_TEST_MAIN(TestDemoBillMaker)
#include "tst_demo_bill_maker.moc"
