// A sample bill of the demo service printed on a roll from its "Print or send" sheet, through a
// real CUPS queue of the test's own: the queue gets the bill's slip and the print is noted.

#include "core/platform/platform_registry.h"
#include "core/print/roll_printer.h"
#include "core/widgets/controls/painted_control.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/bills/bill_api.h"
#include "features/bills/bill_hotel.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_roll.h"
#include "features/bills/bill_screens.h"
#include "features/bills/bill_state.h"
#include "private_cups.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

using namespace Qt::StringLiterals;

extern "C" void tollora_register_thermal_printer(PluginRegistrar *registrar);

class TestDemoRollPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void aSampleBillReachesARealQueueAsItsSlip()
    {
        if (const QString missing = PrivateCups::missing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        PrivateCups cups;
        QVERIFY2(cups.start(), qPrintable(cups.problem()));
        DemoProcess demo;
        DemoDesk desk { demo.baseUrl };
        // The real roll printer in place of the fake one: jobs go to the scheduler above.
        tollora_register_thermal_printer(desk.platform.registry.registrarFor(u"thermal_printer"_s).get());
        QVERIFY(demo.baseUrl.isValid() && desk.openedHotel(lodgeId));
        RollPrinter { RollLink::usb, u"roll"_s, {} }.save(*desk.prefs);

        const std::shared_ptr<BillApi> api = desk.container.read(billApiProvider);
        QVERIFY(api);
        auto listed = api->list(u"all"_s, QString());
        QVERIFY(finishes(listed));
        const std::optional<BillList> list = valueOf(listed);
        QVERIFY(list && !list->items.isEmpty());
        auto read = api->get(list->items.first().id);
        QVERIFY(finishes(read));
        const std::optional<Bill> bill = valueOf(read);
        QVERIFY(bill);

        QWidget window;
        showWithContext(&window, { .width = 1280, .height = 900 });
        desk.container.watch(billHotelProvider, &window, [](const auto &) { });
        QTRY_VERIFY_WITH_TIMEOUT(desk.container.read(billHotelProvider).has_value(), 10000);
        printSheetAction(desk.container, &window, bill->id.value_or(QString()))();
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<PaintedControl *>(u"paper-r80"_s), 10000);
        window.findChild<PaintedControl *>(u"paper-r80"_s)->tap();
        settle();
        window.findChild<PaintedControl *>(u"print-go"_s)->tap();

        QTRY_VERIFY_WITH_TIMEOUT(!toastTexts(window).isEmpty(), 20000);
        QCOMPARE(toastTexts(window).first(), u"Printed "_s + bill->number + u" on 3-inch roll"_s);
        const QByteArray slip = billRoll(*bill, *desk.container.read(billHotelProvider),
            desk.container.read(myNameProvider), 48).bytes;
        QTRY_VERIFY_WITH_TIMEOUT(!cups.rollPrinted().isEmpty(), 20000);
        const QByteArray printed = cups.rollPrinted();
        // The time on the slip may differ by a minute from the one worked out here; its length may not.
        QCOMPARE(printed.size(), slip.size());
        QVERIFY(printed.startsWith("\x1b@"));
        QVERIFY(printed.contains(bill->number.toLatin1()));
    }
};

TOLLORA_TEST_MAIN(TestDemoRollPrint)
#include "tst_demo_roll_print.moc"
