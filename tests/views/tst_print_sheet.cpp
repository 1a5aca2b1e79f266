// The bill's "Print or send" sheet on the fake service with fake printers, dialogs and launcher:
// each paper and roll reaches its printer with the right size, copies and bytes and is recorded;
// a cancelled print window records nothing; one job at a time; a job goes on after the sheet
// closed; the roll problems' words; a link made, sent and stopped; files saved; pictures.

#include "bill_json.h"
#include "core/overlay/overlay.h"
#include "core/print/roll_printer.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/print_sheet/paper_tile.h"
#include "features/bills/bill_api.h"
#include "features/bills/bill_file.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_print_jobs.h"
#include "features/bills/bill_print_sheet.h"
#include "features/bills/bill_roll.h"
#include "features/bills/bill_state.h"
#include "features/setup/setup_data/setup_state.h"
#include "focused_keys.h"
#include "pdf_readers.h"
#include "session_desk.h"
#include "setup_json.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The same pattern strings script the fake service's answers and look up the requests it received,
// so a test counts exactly the calls it prepared an answer for.
const QString sheetBillPath = u"/api/v1/hotels/:id/bills/:b"_s;
const QString sheetSettingsPath = u"/api/v1/hotels/:id/bill-settings"_s;
const QString sheetPrintedPath = u"/api/v1/hotels/:id/bills/:b/printed"_s;
const QString sheetLinkPath = u"/api/v1/hotels/:id/bills/:b/link"_s;
const QString sheetSharedPath = u"/api/v1/hotels/:id/bills/:b/shared"_s;
const QString sheetStopPath = u"/api/v1/hotels/:id/bills/:b/link/:code/stop"_s;
const QString sheetSetupPath = u"/api/v1/hotels/:id/setup"_s;

// Takes the link off the sample bill, so the send tests begin with none and the sheet has to ask
// the service for one.
QJsonObject billWithoutLink()
{
    QJsonObject json = billJson();
    json.remove(u"link"_s);
    return json;
}

// Replaces three fields of the sample settings. The language is pinned to English so that the
// message tests can compare with fixed English words whatever the sample holds.
QJsonObject settingsOn(const QString &paper, int copies = 1)
{
    QJsonObject json = billSettingsJson();
    json.insert(u"paper"_s, paper);
    json.insert(u"copies"_s, copies);
    json.insert(u"language"_s, u"en"_s);
    return json;
}

// The calls go in one order: open() scripts the service and loads the data, show() puts up the
// window, openSheet() opens the sheet in it. Members are destroyed in reverse, so the window and
// the sheet inside it go before the desk whose container they use.
struct SheetDesk {
    SessionDesk desk;
    QWidget window;
    // Shared with the coroutine in openSheet(), which may finish after the test has ended; its own
    // reference keeps the flag alive for that late write.
    std::shared_ptr<bool> closed = std::make_shared<bool>(false);
    // openSheet() copies this bill, so a test that needs another status has to set it before
    // opening the sheet.
    Bill bill = billOf(billWithoutLink());

    // Gives false when the sign-in fails or the data does not arrive in time, so callers check the
    // result before going on. A test that needs another answer to a path scripts it again
    // afterwards, as oneJobAtATime does.
    bool open(const QJsonObject &settings = billSettingsJson())
    {
        // The answers stand before the sign-in, so that requests made from then on find them.
        desk.service.on("GET", sheetSetupPath, FakeAnswer::json(setupSampleJson({})));
        desk.service.on("GET", sheetSettingsPath, FakeAnswer::json(settings));
        desk.service.on("GET", sheetBillPath, FakeAnswer::json(billWithoutLink()));
        desk.service.on("POST", sheetPrintedPath, FakeAnswer::json(QJsonObject {}));
        if (!desk.openedWith(ownHotelJson({ u"bill.print"_s })))
            return false;
        // The settings and the hotel's facts loaded, as when the sheet opens from a bill screen.
        desk.container.watch(billSettingsProvider, &window, [](const auto &) { });
        desk.container.watch(billHotelProvider, &window, [](const auto &) { });
        // Waits for both values, because tests read the hotel's name straight from the provider
        // without checking that it is there.
        return QTest::qWaitFor([&] {
            return desk.container.read(billSettingsProvider).hasValue() && desk.container.read(billHotelProvider);
        });
    }

    void show(ShotSetup setup = {})
    {
        // A height of zero means the caller chose none: a width of 390 gets 844, a width of 1280
        // gets 900.
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 900;
        showWithContext(&window, setup);
    }

    // Starts the sheet and returns while it is still open; closed turns true once openPrintSheet
    // has finished.
    void openSheet(bool send = false)
    {
        // The lambda takes parameters and captures nothing, because a coroutine keeps its
        // parameters in its own frame while captures would die with the temporary lambda at the
        // first suspension.
        [](SheetDesk *self, Bill shown, bool toSend, std::shared_ptr<bool> into) -> QCoro::Task<> {
            co_await openPrintSheet(self->desk.container, &self->window, shown, toSend);
            *into = true;
        }(this, bill, send, closed);
        settle();
        // Either name shows that the sheet is built: the A5 tile stands on the print side, the
        // WhatsApp box on the send side.
        QTRY_VERIFY(named<QWidget>(u"paper-a5"_s) || named<QWidget>(u"wa-box"_s));
    }

    // Gives null when no child has both this object name and this type. The tests use that to wait
    // for a widget and also to show that one is gone.
    template <typename T = QWidget> T *named(const QString &key) { return window.findChild<T *>(key); }
    // Calls the control's own tap instead of sending a mouse event, so it reaches a control even
    // while the job overlay covers it. A missing key fails here by name instead of through a null
    // pointer.
    void tap(const QString &key)
    {
        auto *control = named<PaintedControl>(key);
        QVERIFY2(control, qPrintable(key));
        control->tap();
        settle();
    }
    // Waits until openPrintSheet has returned, not until a running job has ended;
    // closingMidJobFinishesIt depends on that difference.
    void closeSheet()
    {
        Overlay::close(named<QWidget>(u"print-sheet"_s));
        QTRY_VERIFY(*closed);
    }
    // Saves the printer where the roll job looks for it. Without a kept printer the job opens the
    // list of printers first, as rollWithoutPrinterAsksFirst shows.
    void keepRollPrinter(RollPrinter printer) { printer.save(*desk.prefs); }
    QList<FakeRequest> posts(const QString &path) { return desk.service.requestsTo("POST", path); }
    // Gives the first toast's text, or an empty string while there is none, so a waiting
    // comparison can poll it before the toast appears.
    QString toast() { return toastTexts(window).value(0); }
};

// The whole object is compared, so a key beyond these two in the request would fail the test too.
QJsonObject printedBody(const QString &paper, int copies)
{
    return { { u"paper"_s, paper }, { u"copies"_s, copies } };
}

} // namespace

// Tests that open the sheet build a SheetDesk of their own, so requests, printer jobs and toasts
// do not carry over. A slot ending in _data supplies the rows for the slot of the same name
// without that ending.
class TestPrintSheet : public QObject {
    Q_OBJECT

private slots:
    void firstChoiceFollowsSettings();
    void paperReachesThePrinter_data();
    void paperReachesThePrinter();
    void cancelledPrintWindowRecordsNothing();
    void rollPrintsEachCopy();
    void rollProblemsAreWorded_data();
    void rollProblemsAreWorded();
    void rollWithoutPrinterAsksFirst();
    void oneJobAtATime();
    void printThatWentOutButWasNotRecorded();
    void closingMidJobFinishesIt();
    void linkMadeSentAndStopped();
    void whatsAppThatDoesNotOpen();
    void messageFollowsTheBillUntilTyped();
    void cancelledBillSendsNoLink();
    void savedPdfIsARealPdf();
    void pictures();
};

// Asks firstPrintChoice directly, with no sheet open, how it combines the settings with the bill.
void TestPrintSheet::firstChoiceFollowsSettings()
{
    // A charge with r80 in the settings falls back to A5, while the 3 copies from the same
    // settings are kept.
    Bill charge = billOf(billJson());
    charge.kind = u"charge"_s;
    charge.language = u"bn"_s;
    BillSettings roll = BillSettings::fromJson(settingsOn(u"r80"_s, 3));
    // An empty language in the settings gives way to the bill's own, here "bn".
    roll.language.clear();
    const PrintChoice fromRoll = firstPrintChoice(roll, charge);
    QCOMPARE(fromRoll.paper, u"a5"_s);
    QCOMPARE(fromRoll.copies, 3);
    QCOMPARE(fromRoll.language, u"bn"_s);
    // Without loaded settings the choice still has usable values: one A5 copy, 48 letters to a
    // roll line, and 100 x 150 for a custom paper.
    const PrintChoice unloaded = firstPrintChoice(std::nullopt, billOf(billJson()));
    QCOMPARE(unloaded.paper, u"a5"_s);
    QCOMPARE(unloaded.copies, 1);
    QCOMPARE(unloaded.rollLetters, 48);
    QCOMPARE(unloaded.width, 100.0);
    QCOMPARE(unloaded.height, 150.0);
}

// The last column is the full page expected at the printer, in millimetres. Turning A4 swaps its
// sides, from 210 x 297 to 297 x 210.
void TestPrintSheet::paperReachesThePrinter_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("lying");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QSizeF>("millimetres");
    QTest::newRow("a5") << u"a5"_s << false << 1 << QSizeF(148, 210);
    QTest::newRow("a4, 3 copies") << u"a4"_s << false << 3 << QSizeF(210, 297);
    QTest::newRow("a4 lying") << u"a4"_s << true << 1 << QSizeF(297, 210);
    QTest::newRow("letter, 2 copies") << u"letter"_s << false << 2 << QSizeF(215.9, 279.4);
    // The width 30 is raised to the least width, 50, and the height 700 is cut to the greatest,
    // 600.
    QTest::newRow("custom 30 x 700, held to 50 x 600") << u"custom"_s << false << 1 << QSizeF(50, 600);
}

// Follows one print from the sheet's choices to the three places where it shows: the record sent
// to the service, the job at the printer and the toast.
void TestPrintSheet::paperReachesThePrinter()
{
    QFETCH(QString, paper);
    QFETCH(bool, lying);
    QFETCH(int, copies);
    QFETCH(QSizeF, millimetres);
    SheetDesk sheet;
    QVERIFY(sheet.open(settingsOn(paper, copies)));
    sheet.show();
    sheet.openSheet();
    // Piece 0 is the upright page, which the other rows leave as it is; piece 1 turns it.
    if (lying) {
        auto *turn = sheet.named<ChoiceRow>(u"print-turn"_s);
        QVERIFY(turn);
        turn->pieceAt(1)->tap();
        settle();
    }
    // The height box keeps three digits, so 7000 becomes 700 while typing. The boxes themselves
    // still read 30 and 700; the limits of 50 and 600 show only in the printer's layout further
    // down.
    if (paper == u"custom"_s) {
        QTRY_VERIFY(sheet.named<QLineEdit>(u"paper-width"_s));
        QVERIFY(typeInto(sheet.named<QLineEdit>(u"paper-width"_s), u"30"_s));
        QCOMPARE(sheet.named<QLineEdit>(u"paper-width"_s)->text(), u"30"_s);
        QVERIFY(typeInto(sheet.named<QLineEdit>(u"paper-height"_s), u"7000"_s));
        QCOMPARE(sheet.named<QLineEdit>(u"paper-height"_s)->text(), u"700"_s);
        settle();
    }
    sheet.tap(u"print-go"_s);
    // The record is posted after the printing, so once it has arrived the job is already in the
    // fake printer's list.
    QTRY_COMPARE(sheet.posts(sheetPrintedPath).size(), 1);
    QCOMPARE(sheet.posts(sheetPrintedPath).first().json(), printedBody(paper, copies));
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    const FakePrinting::Job &job = sheet.desk.platform.printing->jobs.first();
    const QSizeF size = job.layout.fullRect(QPageLayout::Millimeter).size();
    // Half a millimetre leaves room for rounding between page units; on a failure the size that
    // arrived is printed.
    QVERIFY2(qAbs(size.width() - millimetres.width()) < 0.5 && qAbs(size.height() - millimetres.height()) < 0.5,
        qPrintable(u"%1 x %2"_s.arg(size.width()).arg(size.height())));
    // The page has no margins of its own, so the bill's drawing decides the white edge.
    QCOMPARE(job.layout.margins(QPageLayout::Millimeter), QMarginsF());
    // Copies are repeated in the list of pages: 3 copies of a two-page bill would make 6 pages, so
    // the count must divide by the copies.
    QCOMPARE(job.pages.size() % copies, 0);
    QVERIFY(job.jobName.endsWith(u".pdf"_s));
    // The job carries the same name as a saved PDF of this bill, built from the bill and the
    // hotel's name.
    QCOMPARE(job.jobName, billFileName(sheet.bill, sheet.desk.container.read(billHotelProvider)->name, u"pdf"_s));
    QTRY_VERIFY(sheet.toast().startsWith(u"Printed SG/25-26/0007 on "_s));
}

void TestPrintSheet::cancelledPrintWindowRecordsNothing()
{
    SheetDesk sheet;
    QVERIFY(sheet.open());
    // Must be set before the tap, since the fake answers with it as soon as the job reaches it.
    sheet.desk.platform.printing->outcome = PrintOutcome::Cancelled;
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"print-go"_s);
    // The fake lists a cancelled job as well, so this shows that the print window was reached. The
    // overlay's going then marks the end of the job.
    QTRY_COMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    QTRY_VERIFY(!sheet.named<QWidget>(u"job-overlay"_s));
    // There is no event to wait for when nothing should happen, so a short pause gives a stray
    // record or toast time to turn up.
    QTest::qWait(50);
    QCOMPARE(sheet.posts(sheetPrintedPath).size(), 0);
    QVERIFY(toastTexts(sheet.window).isEmpty());
}

void TestPrintSheet::rollPrintsEachCopy()
{
    SheetDesk sheet;
    QVERIFY(sheet.open(settingsOn(u"r58"_s, 3)));
    // With a printer kept, the tap prints at once and no list opens in between.
    sheet.keepRollPrinter({ RollLink::usb, u"POS-58"_s, {} });
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"print-go"_s);
    QTRY_COMPARE(sheet.posts(sheetPrintedPath).size(), 1);
    QCOMPARE(sheet.posts(sheetPrintedPath).first().json(), printedBody(u"r58"_s, 3));
    // A roll has no copies setting here: 3 copies are 3 separate jobs with the full bytes in each,
    // but they are recorded as a single print.
    const auto &jobs = sheet.desk.platform.thermalPrinter->jobs;
    QCOMPARE(jobs.size(), 3);
    const BillHotel hotel = *sheet.desk.container.read(billHotelProvider);
    // Builds the bytes again from the same bill, hotel and user name; the 58 mm roll takes 32
    // letters to a line.
    const QByteArray expected = billRoll(sheet.bill, hotel, sheet.desk.container.read(myNameProvider), 32).bytes;
    for (const auto &job : jobs) {
        QCOMPARE(job.printer, u"POS-58"_s);
        // The time printed may differ by a minute between the two; everything before it may not.
        QCOMPARE(job.bytes.size(), expected.size());
    }
    // A roll goes past the page printer altogether.
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 0);
}

// The first two rows take their words from rollProblemText, so they check which problem a
// printer's failure becomes: a missing printer becomes notFound, a refusal becomes stopped.
void TestPrintSheet::rollProblemsAreWorded_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<QString>("words");
    QTest::newRow("not found") << int(RawPrintFailure::printerMissing) << false
                               << rollProblemText(Ctx {}, RollError(RollProblem::notFound, u"POS-80"_s));
    QTest::newRow("stopped") << int(RawPrintFailure::refused) << false
                             << rollProblemText(Ctx {}, RollError(RollProblem::stopped, u"POS-80"_s));
    // The failure is none here, because the sheet turns a Bluetooth printer down itself; the words
    // are written out in full.
    QTest::newRow("a phone's printer") << int(RawPrintFailure::none) << true
                                       << u"This roll printer prints from the phone it is paired with."_s;
}

// Puts one failure in the fake printer's answer, prints two copies and expects the matching words
// as the toast.
void TestPrintSheet::rollProblemsAreWorded()
{
    QFETCH(int, failure);
    QFETCH(bool, bluetooth);
    QFETCH(QString, words);
    SheetDesk sheet;
    QVERIFY(sheet.open(settingsOn(u"r80"_s, 2)));
    // A USB printer is known by its name alone; the Bluetooth one also carries an address.
    sheet.keepRollPrinter({ bluetooth ? RollLink::bluetooth : RollLink::usb, u"POS-80"_s,
        bluetooth ? u"00:11:22:33:44:55"_s : QString() });
    sheet.desk.platform.thermalPrinter->answer = { RawPrintFailure(failure), u"test"_s };
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"print-go"_s);
    QTRY_COMPARE(sheet.toast(), words);
    // The first failing copy ends the job: the second is not sent, nothing is recorded.
    QVERIFY(sheet.desk.platform.thermalPrinter->jobs.size() <= 1);
    QCOMPARE(sheet.posts(sheetPrintedPath).size(), 0);
}

// Goes through the list of printers twice: closed without a choice, then with one chosen.
void TestPrintSheet::rollWithoutPrinterAsksFirst()
{
    SheetDesk sheet;
    QVERIFY(sheet.open(settingsOn(u"r80"_s)));
    // The order of these names gives the keys in the list: roll-printer-0 is POS-80 and
    // roll-printer-1 is Office.
    sheet.desk.platform.thermalPrinter->names = { u"POS-80"_s, u"Office"_s };
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"print-go"_s);
    QTRY_VERIFY(sheet.named<QWidget>(u"roll-pick-close"_s));
    QVERIFY(sheet.named<QWidget>(u"roll-printer-1"_s));
    // Closing the list ends the whole job, with no bytes sent and no message, just like a
    // cancelled print window.
    sheet.tap(u"roll-pick-close"_s);
    QTRY_VERIFY(!sheet.named<QWidget>(u"job-overlay"_s));
    QCOMPARE(sheet.desk.platform.thermalPrinter->jobs.size(), 0);
    QVERIFY(toastTexts(sheet.window).isEmpty());

    sheet.tap(u"print-go"_s);
    QTRY_VERIFY(sheet.named<QWidget>(u"roll-printer-0"_s));
    // Choosing a printer goes straight on to printing without another tap, and keeps the printer
    // for the next time.
    sheet.tap(u"roll-printer-0"_s);
    QTRY_COMPARE(sheet.posts(sheetPrintedPath).size(), 1);
    QCOMPARE(sheet.desk.platform.thermalPrinter->jobs.first().printer, u"POS-80"_s);
    QCOMPARE(RollPrinter::load(*sheet.desk.prefs)->name, u"POS-80"_s);
}

void TestPrintSheet::oneJobAtATime()
{
    SheetDesk sheet;
    QVERIFY(sheet.open());
    // Replaces the answer from open() with one that waits for the fake clock. The job stays
    // unfinished until the clock is moved, however slowly the test runs.
    sheet.desk.service.on("POST", sheetPrintedPath, FakeAnswer::json(QJsonObject {}).after(1s));
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"print-go"_s);
    QTRY_COMPARE(sheet.posts(sheetPrintedPath).size(), 1);
    QVERIFY(sheet.named<QWidget>(u"job-overlay"_s));
    // Tries both ways to start a second job while the first still runs: the button's own tap and
    // the Return key on the sheet's window.
    sheet.tap(u"print-go"_s);
    QTest::keyClick(sheet.named<QWidget>(u"print-sheet-window"_s), Qt::Key_Return);
    settle();
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    // Lets the held answer through. The first job ends and its overlay goes, and no second print
    // was waiting behind it.
    sheet.desk.clock.advance(1s);
    QTRY_VERIFY(!sheet.named<QWidget>(u"job-overlay"_s));
    QCOMPARE(sheet.posts(sheetPrintedPath).size(), 1);
}

void TestPrintSheet::printThatWentOutButWasNotRecorded()
{
    SheetDesk sheet;
    QVERIFY(sheet.open());
    // The print succeeds and only the record fails. The paper is already out, so the toast must
    // still say it was printed and add that it could not be noted.
    sheet.desk.service.on("POST", sheetPrintedPath, FakeAnswer::problem(500, u"Error"_s, u"Down"_s, u"error"_s));
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"print-go"_s);
    QTRY_VERIFY(sheet.toast().startsWith(u"Printed SG/25-26/0007 on "_s));
    QVERIFY(sheet.toast().contains(u"could not be noted"_s));
}

void TestPrintSheet::closingMidJobFinishesIt()
{
    SheetDesk sheet;
    QVERIFY(sheet.open());
    // The link's answer is held for one second of the fake clock, which leaves time to close the
    // sheet between the request and the answer.
    sheet.desk.service.on("POST", sheetLinkPath, FakeAnswer::json(shareLinkJson()).after(1s));
    sheet.desk.service.on("POST", sheetSharedPath, FakeAnswer::json(QJsonValue::Null));
    sheet.show();
    sheet.openSheet(true);
    sheet.tap(u"wa-go"_s);
    QTRY_COMPARE(sheet.posts(sheetLinkPath).size(), 1);
    // The sheet is gone before the answer comes, so what follows cannot depend on its widgets.
    sheet.closeSheet();
    sheet.desk.clock.advance(1s);
    // The made link still opens the guest's chat and is recorded as sent; nothing is said.
    QTRY_COMPARE(sheet.posts(sheetSharedPath).size(), 1);
    QCOMPARE(sheet.desk.platform.urlLauncher->opened.size(), 1);
    QVERIFY(toastTexts(sheet.window).isEmpty());
}

void TestPrintSheet::linkMadeSentAndStopped()
{
    SheetDesk sheet;
    QVERIFY(sheet.open(settingsOn(u"a5"_s)));
    const ShareLink made = ShareLink::fromJson(shareLinkJson());
    // The service answers a stop with the same link in its new state, "stopped".
    QJsonObject stopped = shareLinkJson();
    stopped.insert(u"state"_s, u"stopped"_s);
    sheet.desk.service.on("POST", sheetLinkPath, FakeAnswer::json(shareLinkJson()));
    sheet.desk.service.on("POST", sheetSharedPath, FakeAnswer::json(QJsonValue::Null));
    sheet.desk.service.on("POST", sheetStopPath, FakeAnswer::json(stopped));
    sheet.show();
    sheet.openSheet(true);
    auto *message = sheet.named<QPlainTextEdit>(u"print-message"_s);
    QVERIFY(message);
    // The two spaces and the line break at the end must be gone before the link's line is added;
    // the text compared below shows one line break between the two.
    message->setPlainText(u"Thank you for staying.  \n"_s);
    settle();
    sheet.tap(u"wa-go"_s);
    QTRY_COMPARE(sheet.posts(sheetSharedPath).size(), 1);
    const FakeRequest link = sheet.posts(sheetLinkPath).first();
    // The request for a link carries the PDF itself, so the guest's page shows the file made here.
    QVERIFY(link.body.contains("%PDF-"));
    // The record names the code that came back with the link, so it can be posted only after the
    // link's answer.
    QCOMPARE(sheet.posts(sheetSharedPath).first().json().value(u"code"_s).toString(), made.code());
    const QUrl opened = sheet.desk.platform.urlLauncher->opened.first();
    // QUrlQuery leaves a plus sign as it is, so spaces written that way are turned back by hand.
    const QString text = QUrlQuery(opened).queryItemValue(u"text"_s, QUrl::FullyDecoded).replace(u'+', u' ');
    QCOMPARE(text, u"Thank you for staying.\nYour bill: "_s + made.url());
    QTRY_COMPARE(sheet.toast(), u"WhatsApp opened on Ravi Das’s chat"_s);
    // The stop button comes with the made link; this bill had none when the sheet opened.
    QTRY_VERIFY(sheet.named<QWidget>(u"link-stop"_s));
    sheet.tap(u"link-stop"_s);
    QTRY_COMPARE(sheet.posts(sheetStopPath).size(), 1);
    QTRY_COMPARE(sheet.toast(), u"The link is stopped. The guest’s page says so."_s);
}

void TestPrintSheet::whatsAppThatDoesNotOpen()
{
    SheetDesk sheet;
    QVERIFY(sheet.open());
    sheet.desk.service.on("POST", sheetLinkPath, FakeAnswer::json(shareLinkJson()));
    // The link is made but the chat does not open. Nothing is recorded as shared, yet the link's
    // status stays in the sheet so that the made link is not lost.
    sheet.desk.platform.urlLauncher->opens = false;
    sheet.show();
    sheet.openSheet(true);
    sheet.tap(u"wa-go"_s);
    QTRY_COMPARE(sheet.toast(), TolloraWhatsApp::notOpened(Ctx {}));
    QCOMPARE(sheet.posts(sheetSharedPath).size(), 0);
    QTRY_VERIFY(sheet.named<QWidget>(u"link-status"_s));
}

// The message is filled from the bill, the hotel's name and the language; typed words stay until a
// language is chosen.
void TestPrintSheet::messageFollowsTheBillUntilTyped()
{
    SheetDesk sheet;
    QVERIFY(sheet.open(settingsOn(u"a5"_s)));
    sheet.show();
    sheet.openSheet(true);
    const QString hotelName = sheet.desk.container.read(billHotelProvider)->name;
    auto *message = sheet.named<QPlainTextEdit>(u"print-message"_s);
    QCOMPARE(message->toPlainText(), billMessage(sheet.bill, hotelName, u"en"_s));
    message->setPlainText(u"Typed"_s);
    settle();
    QCOMPARE(message->toPlainText(), u"Typed"_s);
    // Choosing the language fills the box again, in that language.
    static_cast<PaintedControl *>(sheet.named<Segmented>(u"print-sides"_s)->segment(0))->tap();
    // Segment 0 is the print side, where the language row stands, and segment 1 the send side.
    // Piece 1 of the row is Bengali.
    QTRY_VERIFY(sheet.named<ChoiceRow>(u"print-language"_s));
    sheet.named<ChoiceRow>(u"print-language"_s)->pieceAt(1)->tap();
    settle();
    static_cast<PaintedControl *>(sheet.named<Segmented>(u"print-sides"_s)->segment(1))->tap();
    // The box is looked up by name again, instead of through the pointer taken before the sides
    // were switched.
    QTRY_COMPARE(sheet.named<QPlainTextEdit>(u"print-message"_s)->toPlainText(),
        billMessage(sheet.bill, hotelName, u"bn"_s));
}

void TestPrintSheet::cancelledBillSendsNoLink()
{
    SheetDesk sheet;
    QVERIFY(sheet.open());
    // Set before openSheet(), which takes its copy of the bill there.
    sheet.bill.status = u"cancelled"_s;
    sheet.show();
    sheet.openSheet(true);
    QVERIFY(!sheet.named<QWidget>(u"wa-go"_s)->isEnabled());
    // A share window that the user closes ends the job without a message, even though the picture
    // had been handed over.
    sheet.desk.platform.share->fileOutcome = ShareOutcome::Cancelled;
    sheet.tap(u"share-picture"_s);
    QTRY_COMPARE(sheet.desk.platform.share->files.size(), 1);
    QTRY_VERIFY(!sheet.named<QWidget>(u"job-overlay"_s));
    QVERIFY(toastTexts(sheet.window).isEmpty());
}

// Checks the saved file with outside readers, so it is skipped where they are not installed.
void TestPrintSheet::savedPdfIsARealPdf()
{
    if (!pdfReadersInstalled())
        QSKIP("qpdf and poppler-utils are not installed");
    QTemporaryDir dir;
    SheetDesk sheet;
    QVERIFY(sheet.open(settingsOn(u"r80"_s)));
    const QString path = dir.filePath(u"bill.pdf"_s);
    // Stands for the path the user picks in the save dialog.
    sheet.desk.platform.files->answer = path;
    sheet.show();
    sheet.openSheet(true);
    sheet.tap(u"save-pdf"_s);
    QTRY_COMPARE(sheet.toast(), u"Saved: "_s + path);
    QCOMPARE(runReader(u"qpdf"_s, { u"--check"_s, path }).exitCode, 0);
    // A roll choice keeps an A5 file.
    const QList<QSizeF> sizes = pdfPageSizes(runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"9"_s, path }).out);
    QVERIFY(!sizes.isEmpty());
    // A5 in points: 148 / 25.4 x 72 = 419.53 and 210 / 25.4 x 72 = 595.28.
    QVERIFY(nearSize(sizes.first(), QSizeF(419.53, 595.28)));

    sheet.tap(u"share-picture"_s);
    QTRY_COMPARE(sheet.desk.platform.share->files.size(), 1);
    QCOMPARE(sheet.desk.platform.share->files.first().mimeType, u"image/png"_s);
    QVERIFY(sheet.desk.platform.share->files.first().fileName.endsWith(u".png"_s));
}

// Saves 3 scenes in 2 widths, 2 themes and 2 languages, 24 pictures in all, with a new desk for
// each so that no state is left from the one before.
void TestPrintSheet::pictures()
{
    const QList<std::pair<QString, QString>> scenes { { u"a5"_s, u"paper"_s }, { u"r80"_s, u"roll"_s },
        { u"a5"_s, u"send"_s } };
    for (const auto &[paper, scene] : scenes)
        for (const int width : { 390, 1280 })
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn }) {
                    SheetDesk sheet;
                    QVERIFY(sheet.open(settingsOn(paper)));
                    sheet.keepRollPrinter({ RollLink::usb, u"POS-80"_s, {} });
                    const ShotSetup setup { .width = width, .height = width < 600 ? 844 : 900, .dark = dark,
                        .language = language };
                    sheet.show(setup);
                    sheet.openSheet(scene == u"send"_s);
                    QTest::qWait(20);
                    settle();
                    const QString name = shotName(u"print-sheet-"_s + scene, setup);
                    // An empty path from saveShot means that the picture was not written.
                    QVERIFY(!saveShot(picture(&sheet.window), name).isEmpty());
                }
}

TOLLORA_TEST_MAIN(TestPrintSheet)
#include "tst_print_sheet.moc"
