/*
 * Checks how a roll printer choice is kept in the preferences, how a print reaches the system
 * printer as a raw job, and how a failed print is named and worded. Fakes take the place of the
 * platform and the preference store, so a test scripts an answer first and then looks at the
 * recorded jobs or writes. The tasks that come back are waited for with finishes before valueOf or
 * rollErrorOf reads them. The fake platform is shared by the test methods, so its jobs and answer
 * are cleared before each one runs.
 */
#include "core/platform/platform_provider.h"
#include "core/print/roll_printer.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "fake_plugins.h"
#include "memory_prefs.h"
#include "task_outcome.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

// QTest::addColumn accepts only types known to Qt's meta-object system. The plain RollPrinter and
// the optional one are separate column types, so each needs its own declaration.
Q_DECLARE_METATYPE(RollProblem)
Q_DECLARE_METATYPE(RawPrintFailure)
Q_DECLARE_METATYPE(RollPrinter)
Q_DECLARE_METATYPE(std::optional<RollPrinter>)

namespace {

const QString key = QString::fromLatin1(RollPrinter::prefKey);

// The roll problem a finished print ended in; none when it printed.
std::optional<RollError> rollErrorOf(QCoro::Task<void> &task)
{
    // The outcome is read by letting the task throw again. Only RollError is caught: a failure of
    // another type leaves this function as an exception and cannot pass for a finished print.
    try {
        rethrowFailure(task);
    } catch (const RollError &error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

// Qt Test calls the private slots in their order and pairs each slot with the one of the same name
// ending in _data, which fills its rows.
class RollPrinterTest : public QObject {
    Q_OBJECT

    FakePlatform platform;
    // Initialised from the member above, so platform must stay declared first.
    FakeThermalPrinter *system = platform.thermalPrinter;

private Q_SLOTS:
    // Qt Test runs this before each test method and again before each data row, so a job or a
    // scripted failure from one row cannot reach the next.
    void init()
    {
        system->jobs.clear();
        system->answer = {};
    }

    // The kept text is a JSON list of link, name and address. A missing address is allowed, but a
    // list without a name, a text that is no list, or an entry that is no text gives no printer at
    // all instead of a half-filled one.
    void keptChoiceIsRead_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<std::optional<RollPrinter>>("printer");
        QTest::newRow("three texts") << uR"(["usb","POS-80","x"])"_s
                                     << std::optional(RollPrinter { RollLink::usb, u"POS-80"_s, u"x"_s });
        QTest::newRow("two texts: no address")
            << uR"(["usb","POS-80"])"_s << std::optional(RollPrinter { RollLink::usb, u"POS-80"_s, {} });
        QTest::newRow("other first text: bluetooth")
            << uR"(["phone","BT-58","00:11"])"_s
            << std::optional(RollPrinter { RollLink::bluetooth, u"BT-58"_s, u"00:11"_s });
        QTest::newRow("one text") << uR"(["usb"])"_s << std::optional<RollPrinter>();
        QTest::newRow("not a list") << u"POS-80"_s << std::optional<RollPrinter>();
        QTest::newRow("not texts") << uR"(["usb",3])"_s << std::optional<RollPrinter>();
    }
    void keptChoiceIsRead()
    {
        QFETCH(QString, kept);
        QFETCH(std::optional<RollPrinter>, printer);
        // Comparing the optionals checks both whether a printer was read and all that its equality
        // covers.
        QCOMPARE(RollPrinter::load(MemoryPrefs({ { key, kept } })), printer);
    }

    void nothingKeptReadsAsNone() { QVERIFY(!RollPrinter::load(MemoryPrefs())); }

    void savedChoiceComesBack_data()
    {
        QTest::addColumn<RollPrinter>("printer");
        // The curly quotes take the name outside ASCII, so the row also shows that saving and
        // reading keep such characters.
        QTest::newRow("usb") << RollPrinter { RollLink::usb, u"Counter “roll” 80"_s, {} };
        QTest::newRow("bluetooth") << RollPrinter { RollLink::bluetooth, u"BT-58"_s, u"00:11:22:33:44:55"_s };
    }
    void savedChoiceComesBack()
    {
        QFETCH(RollPrinter, printer);
        MemoryPrefs prefs;
        printer.save(prefs);
        // An optional equals a plain value only when it holds one, so a choice that was lost fails
        // here too.
        QCOMPARE(RollPrinter::load(prefs), printer);
    }

    // A refused write must not come out of save as an exception. The store counts the attempt
    // although it refuses it, so one write shows that save did try, and did not try again.
    void storeThatKeepsNothingIsNoFailure()
    {
        MemoryPrefs prefs;
        prefs.refuseWrites = true;
        RollPrinter { RollLink::usb, u"POS-80"_s, {} }.save(prefs);
        QCOMPARE(prefs.writes, 1);
    }

    // System printers come back with the usb link and no address. The office laser stays in the
    // list: nothing is sorted out by name.
    void systemPrintersAreOfferedInTheirOrder()
    {
        system->names = { u"POS-80"_s, u"Office laser"_s };
        auto task = availableRollPrinters(*system);
        QVERIFY(finishes(task));
        QCOMPARE(*valueOf(task), (QList<RollPrinter> { { RollLink::usb, u"POS-80"_s, {} },
                                                        { RollLink::usb, u"Office laser"_s, {} } }));
    }

    void printIsOneRawJobOfTheBytes()
    {
        // The length is given by hand: 2 control bytes, 5 letters, a line break and 3 control
        // bytes make 11. It must change with the text.
        const QByteArray bytes("\x1b\x40" "Total\n\x1d\x56\x01", 11);
        auto task = printRoll(*system, { RollLink::usb, u"POS-80"_s, {} }, bytes);
        QVERIFY(finishes(task));
        QVERIFY(!rollErrorOf(task));
        // QCOMPARE leaves the method when it fails, so first() below is not reached with an empty
        // list.
        QCOMPARE(system->jobs.size(), 1);
        QCOMPARE(system->jobs.first().printer, u"POS-80"_s);
        QCOMPARE(system->jobs.first().bytes, bytes);
        QCOMPARE(system->jobs.first().jobName, u"Tollora bill"_s);
    }

    // A missing printer and a refused job must stay apart, because the user is told to pick a
    // printer again in one case and to print again in the other.
    void failedJobGivesItsProblem_data()
    {
        QTest::addColumn<RawPrintFailure>("failure");
        QTest::addColumn<RollProblem>("problem");
        QTest::newRow("printer missing") << RawPrintFailure::printerMissing << RollProblem::notFound;
        QTest::newRow("job refused") << RawPrintFailure::refused << RollProblem::stopped;
    }
    void failedJobGivesItsProblem()
    {
        QFETCH(RawPrintFailure, failure);
        QFETCH(RollProblem, problem);
        // A printer name that reads like a failure decides nothing.
        system->answer = { failure, u"not found"_s };
        auto task = printRoll(*system, { RollLink::usb, u"not found"_s, {} }, "x");
        QVERIFY(finishes(task));
        const auto error = rollErrorOf(task);
        // Stops the method when the print raised no RollError, before the optional is
        // dereferenced.
        QVERIFY(error);
        QCOMPARE(toString(error->problem()), toString(problem));
        QCOMPARE(error->printer(), u"not found"_s);
    }

    // The link is checked before the system printer is used: the error carries no printer name and
    // the job list, emptied by init, stays empty.
    void bluetoothPrinterIsRefusedBeforeAnyJob()
    {
        auto task = printRoll(*system, { RollLink::bluetooth, u"BT-58"_s, u"00:11"_s }, "x");
        QVERIFY(finishes(task));
        const auto error = rollErrorOf(task);
        QVERIFY(error);
        QCOMPARE(toString(error->problem()), toString(RollProblem::phoneOnly));
        QCOMPARE(error->printer(), QString());
        QVERIFY(system->jobs.isEmpty());
    }

    void buildWithoutRollPrintingSaysSo()
    {
        // A registry with nothing set plays a build that has no roll printing. It is declared
        // before the container that points to it, so it is destroyed after it.
        PlatformRegistry nothing;
        ProviderContainer container { { platformProvider.overrideWithValue(&nothing) } };
        auto task = printRoll(container, { RollLink::usb, u"POS-80"_s, {} }, "x");
        QVERIFY(finishes(task));
        QCOMPARE(toString(rollErrorOf(task)->problem()), toString(RollProblem::notHere));
        // Listing differs from printing here: it succeeds with an empty list, where printing fails
        // with notHere.
        auto list = availableRollPrinters(container);
        QVERIFY(finishes(list));
        QVERIFY(valueOf(list)->isEmpty());
    }

    // toString and what give the same form. Without a printer the separator stays, hence the blank
    // before the closing bracket.
    void errorReadsAsItsProblemAndPrinter()
    {
        QCOMPARE(RollError(RollProblem::notFound, u"POS-80"_s).toString(), u"RollError(notFound, POS-80)"_s);
        QCOMPARE(QByteArray(RollError(RollProblem::phoneOnly, {}).what()), "RollError(phoneOnly, )");
    }

    // Only the texts for noAnswer, stopped and notFound name the printer. The error in the test
    // carries POS-80 in each row, so the other rows also show that the name is not added where the
    // wording has no place for it.
    void everyProblemIsWordedInBothLanguages_data()
    {
        QTest::addColumn<RollProblem>("problem");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");
        QTest::newRow("notHere") << RollProblem::notHere
                                 << u"A roll prints from the Reception PC or the phone app. Here, print on A5 or A4."_s
                                 << u"রোল প্রিন্ট হয় রিসেপশন পিসি বা ফোনের অ্যাপ থেকে। এখানে A5 বা A4-এ প্রিন্ট করুন।"_s;
        QTest::newRow("pcOnly") << RollProblem::pcOnly << u"This roll printer prints from the Reception PC."_s
                                << u"এই রোল প্রিন্টার রিসেপশন পিসি থেকে প্রিন্ট করে।"_s;
        QTest::newRow("phoneOnly") << RollProblem::phoneOnly
                                   << u"This roll printer prints from the phone it is paired with."_s
                                   << u"এই রোল প্রিন্টার জোড়া দেওয়া ফোন থেকে প্রিন্ট করে।"_s;
        QTest::newRow("bluetoothOff") << RollProblem::bluetoothOff << u"Bluetooth is off. Turn it on, then print again."_s
                                      << u"ব্লুটুথ বন্ধ। চালু করে আবার প্রিন্ট করুন।"_s;
        QTest::newRow("noAnswer") << RollProblem::noAnswer
                                  << u"POS-80 did not answer. Turn the printer on, then print again."_s
                                  << u"POS-80 সাড়া দিল না। প্রিন্টার চালু করে আবার প্রিন্ট করুন।"_s;
        QTest::newRow("stopped") << RollProblem::stopped << u"POS-80 stopped before the end. Print again."_s
                                 << u"POS-80 শেষের আগে থেমে গেল। আবার প্রিন্ট করুন।"_s;
        QTest::newRow("notFound") << RollProblem::notFound
                                  << u"The roll printer “POS-80” is not on this computer any more. Pick it again."_s
                                  << u"রোল প্রিন্টার “POS-80” এই কম্পিউটারে আর নেই। আবার বাছুন।"_s;
    }
    void everyProblemIsWordedInBothLanguages()
    {
        QFETCH(RollProblem, problem);
        QFETCH(QString, english);
        QFETCH(QString, bengali);
        const RollError error(problem, u"POS-80"_s);
        QCOMPARE(rollProblemText(Ctx { .language = Language::En }, error), english);
        QCOMPARE(rollProblemText(Ctx { .language = Language::Bn }, error), bengali);
    }
};

// The generated .moc is included below because the Q_OBJECT class is defined in a .cpp and not in
// a header.
TOLLORA_TEST_MAIN(RollPrinterTest)
#include "tst_roll_printer.moc"
