// Roll printing through a real CUPS scheduler of the test's own (private_cups.h).

#include "core/platform/platform_registry.h"
#include "core/print/roll_printer.h"
#include "core/print/thermal.h"
#include "private_cups.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

// Declared by hand with C linkage, so that the linker finds the plugin's registration function
// under its plain name.
extern "C" void tollora_register_thermal_printer(PluginRegistrar *registrar);

// All tests share one scheduler and one registered printer plugin, both set up in initTestCase().
// The scheduler offers two queues: roll prints, and shut takes no jobs.
class CupsRollTest : public QObject {
    Q_OBJECT

    PrivateCups cups;
    PlatformRegistry registry;
    ThermalPrinter *system = nullptr;

    RollPrinter queue(const QString &name) const { return { RollLink::usb, name, {} }; }

    // Runs one print to its end and turns the outcome into a value: nothing for success, the error
    // for a RollError. Other exceptions pass through and fail the test.
    std::optional<RollError> printed(const RollPrinter &printer, const QByteArray &bytes)
    {
        auto task = printRoll(*system, printer, bytes);
        // QVERIFY returns without a value and so cannot be used in a function that returns one.
        if (!finishes(task))
            qFatal("the print did not end");
        try {
            rethrowFailure(task);
        } catch (const RollError &error) {
            return error;
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip during initTestCase() skips every test of the class.
        if (const QString missing = PrivateCups::missing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY2(cups.start(), qPrintable(cups.problem()));
        tollora_register_thermal_printer(registry.registrarFor(u"thermal_printer"_s).get());
        system = registry.get<ThermalPrinter>();
        QVERIFY(system);
    }

    void serverQueuesAreOffered()
    {
        auto task = availableRollPrinters(*system);
        QVERIFY(finishes(task));
        QList<RollPrinter> printers = *valueOf(task);
        // The order in which the server lists its queues is not part of the check.
        std::sort(printers.begin(), printers.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
        QCOMPARE(printers, (QList<RollPrinter> { queue(u"roll"_s), queue(u"shut"_s) }));
    }

    void slipReachesTheQueueByteForByte()
    {
        ThermalSheet sheet(32);
        sheet.big(u"HOTEL NADI"_s);
        sheet.center(u"Ghat Road — Siliguri"_s);
        sheet.rule();
        // The columns of 20 and 12 fill the sheet's width of 32 exactly.
        sheet.row(u"Room 101 × 2"_s, 20, { u"₹3,000.00"_s }, { 12 });
        // 0x1b is the escape character that begins printer commands, placed here inside a guest's
        // name.
        sheet.line(u"Guest: Ravi"_s + QChar(0x1b) + u"p Das"_s, true);
        const QByteArray bytes = sheet.finish();
        QVERIFY(!printed(queue(u"roll"_s), bytes));
        // The print can end before the scheduler has delivered the job, so the output gets up to
        // 20 seconds to appear.
        QTRY_COMPARE_WITH_TIMEOUT(cups.rollPrinted(), bytes, 20000);
    }

    // With no bytes to send, the state of the queue must still be reported: roll gives no error
    // and shut gives stopped.
    void emptyPrintStillAsksThePrinter()
    {
        QVERIFY(!printed(queue(u"roll"_s), QByteArray()));
        const auto error = printed(queue(u"shut"_s), QByteArray());
        QVERIFY(error);
        QCOMPARE(toString(error->problem()), toString(RollProblem::stopped));
    }

    void unknownPrinterIsNotFound()
    {
        // The name is data for the server, never a command.
        const QString name = u"POS-80; touch "_s + cups.at(u"ran"_s);
        // A shell would take the part after the semicolon as a second command and create the file
        // "ran". The last check finds no such file, and the error carries the whole name
        // unchanged.
        const auto error = printed(queue(name), "x");
        QVERIFY(error);
        QCOMPARE(toString(error->problem()), toString(RollProblem::notFound));
        QCOMPARE(error->printer(), name);
        QVERIFY(!QFile::exists(cups.at(u"ran"_s)));
    }

    // The queue exists, so the answer has to be stopped and not notFound, and it has to name the
    // queue.
    void queueThatTakesNoJobsStops()
    {
        const auto error = printed(queue(u"shut"_s), "x");
        QVERIFY(error);
        QCOMPARE(toString(error->problem()), toString(RollProblem::stopped));
        QCOMPARE(error->printer(), u"shut"_s);
    }
};

TOLLORA_TEST_MAIN(CupsRollTest)
#include "tst_cups_roll.moc"
