// The report "Print or send" sheet on a sample report with the fake service's hotel and the fake
// printers, save dialog, share sheet and launcher: each paper and roll reaches its printer with
// its size, copies, bytes and job name and is logged once; a cancelled print window, picker or
// share logs nothing; a log that fails after the print says the print went out; each file kind
// saved or shared with its bytes; the roll's Bengali warning; a statement link made, sent and
// stopped through a stand-in accounts service; pictures.

#include "core/overlay/overlay.h"
#include "core/print/roll_printer.h"
#include "core/share_link/link_status_line.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/print_sheet/paper_tile.h"
#include "features/accounts/accounts_screens.h"
#include "features/bills/bill_paper_state.h"
#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_roll.h"
#include "features/report_engine/report_sheet.h"
#include "pdf_readers.h"
#include "sample_report.h"
#include "session_desk.h"
#include "setup_json.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QFile>
#include <QImageReader>
#include <QJsonObject>
#include <QUrlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QPromise>
#include <qcoro/qcorofuture.h>

using namespace Qt::StringLiterals;

namespace {

// Pages are laid out and painted before most of what is waited for; under the sanitizers on a
// busy machine that takes longer than the usual five seconds.
constexpr int paperWait = 30000;

// What the sheet recorded, in order; fails every call when told to.
class KeptLog final : public ReportLog {
public:
    QStringList calls;
    bool failing = false;
    // While set, a print's record waits until the gate opens.
    bool holding = false;
    QPromise<void> gate;

    // A promise has to be started before finish() can complete the future that a held record waits
    // on.
    KeptLog() { gate.start(); }

    // Waits, then fails, then records: a test can hold a print whose paper is already out, and a
    // failed call leaves nothing in calls. The strings come by value because a coroutine that
    // waits can outlive what its caller passed by reference.
    QCoro::Task<> printed(QString report, QString paper, int copies, QString subject) override
    {
        if (holding)
            co_await gate.future();
        // Thrown inside a coroutine, so the sheet meets it when it awaits the record, not at the
        // call itself.
        if (failing)
            throw std::runtime_error("The log is down.");
        calls.append(u"printed %1 %2 %3 %4"_s.arg(report, paper).arg(copies).arg(subject));
        co_return;
    }
    QCoro::Task<> exported(QString report, QString format, QString subject) override
    {
        if (failing)
            throw std::runtime_error("The log is down.");
        calls.append(u"exported %1 %2 %3"_s.arg(report, format, subject));
        co_return;
    }
};

// The accounts service as the sheet sees it: what it was asked, in order, and the ledger's link.
class KeptAccounts final : public AccountsApi {
public:
    QStringList calls;
    QByteArray pdf;
    std::optional<ShareLink> current;
    bool stopFails = false;

    // Goes through fromJson, so the sheet gets a link read from JSON as a service's answer would
    // be. The times count from now, with the end thirty days ahead, so the link is still running
    // on whatever day the tests are run.
    static ShareLink linkIn(const QString &state, bool sent)
    {
        QJsonObject json { { u"code"_s, u"s9K1"_s }, { u"url"_s, u"https://tollora.example/s/s9K1"_s },
            { u"to"_s, u"9830012345"_s }, { u"madeBy"_s, u"Ananya Sen"_s }, { u"state"_s, state },
            { u"madeAt"_s, QDateTime::currentDateTime().toString(Qt::ISODate) },
            { u"endsAt"_s, QDateTime::currentDateTime().addDays(30).toString(Qt::ISODate) } };
        if (sent)
            json.insert(u"sentAt"_s, QDateTime::currentDateTime().toString(Qt::ISODate));
        if (state == u"stopped"_s)
            json.insert(u"stoppedAt"_s, QDateTime::currentDateTime().toString(Qt::ISODate));
        return ShareLink::fromJson(json);
    }

    QCoro::Task<> printed(QString report, QString paper, int copies, QString subject) override
    {
        calls.append(u"printed %1 %2 %3 %4"_s.arg(report, paper).arg(copies).arg(subject));
        co_return;
    }
    QCoro::Task<> exported(QString report, QString format, QString subject) override
    {
        calls.append(u"exported %1 %2 %3"_s.arg(report, format, subject));
        co_return;
    }
    QCoro::Task<ShareLink> statementLink(
        QString ledgerId, QByteArray bytes, QDate from, QString lang, QDate to, QString mobile) override
    {
        pdf = bytes;
        // The days and language are recorded in the order of the parameters, with the bytes kept
        // apart in pdf, which gives "link L7 2026-04-01 bn 2026-04-30 9830012345".
        calls.append(u"link %1 %2 %3 %4 %5"_s.arg(ledgerId, from.toString(Qt::ISODate), lang,
            to.toString(Qt::ISODate), mobile));
        co_return linkIn(u"ok"_s, false);
    }
    QCoro::Task<> sent(QString ledgerId, QString to, QString code) override
    {
        calls.append(u"sent %1 %2 %3"_s.arg(ledgerId, to, code));
        // From here a fresh read of the ledger's link finds one that was sent, which is what lets
        // the sheet show its status.
        current = linkIn(u"ok"_s, true);
        co_return;
    }
    QCoro::Task<ShareLink> stopStatementLink(QString ledgerId, QString code) override
    {
        if (stopFails)
            throw std::runtime_error("The link service is down.");
        calls.append(u"stop %1 %2"_s.arg(ledgerId, code));
        const ShareLink stopped = linkIn(u"stopped"_s, true);
        // Kept as well as returned, so a later read of the ledger's link agrees with the answer
        // the sheet was given.
        current = stopped;
        co_return stopped;
    }
};

std::vector<Override> accountsStandIns(const std::shared_ptr<KeptAccounts> &accounts)
{
    return { accountsApiProvider.overrideWithValue(std::shared_ptr<AccountsApi>(accounts)),
        statementLinkProvider.overrideWith([accounts](Ref &, const QString &) -> QCoro::Task<std::optional<ShareLink>> {
            const std::optional<ShareLink> now = accounts->current;
            co_return now;
        }) };
}

// Sixty entries: three pages of A4 standing.
constexpr int threePagesOfRows = 60;

const QString ledgerMobile = u"9830012345"_s;

struct ReportDesk {
    // Comes before the desk because members are made in the order they are declared, and the
    // desk's overrides need it. For the same reason the log stands above the source that takes it.
    std::shared_ptr<KeptAccounts> accounts = std::make_shared<KeptAccounts>();
    SessionDesk desk { accountsStandIns(accounts) };
    QWidget window;
    std::shared_ptr<KeptLog> log = std::make_shared<KeptLog>();
    // Shared rather than a plain member: the sheet's coroutine holds a copy, so it can still set
    // the flag if it ends after this desk is gone.
    std::shared_ptr<bool> closed = std::make_shared<bool>(false);
    // What the next sheet opens with: the sample report on the sheet's log.
    ReportSource shownSource = ReportSource::of(
        [](const Ctx &ctx) { return sampleReport(ctx.language == Language::Bn, threePagesOfRows); }, false, log);

    // The setup answer is put in place before the hotel opens. This has to succeed before hotel()
    // is used, because that dereferences the provider's value.
    bool open()
    {
        desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(setupSampleJson({})));
        if (!desk.openedWith(ownHotelJson({ u"bill.print"_s })))
            return false;
        desk.container.watch(billHotelProvider, &window, [](const auto &) { });
        return QTest::qWaitFor([&] { return bool(desk.container.read(billHotelProvider)); });
    }

    // A guest's ledger statement for April, with its mobile.
    void statement()
    {
        // With a ledger and a mobile the sheet offers the WhatsApp link. Call this before
        // openSheet(), which copies the source.
        shownSource.ledgerId = u"L7"_s;
        shownSource.mobile = ledgerMobile;
        shownSource.from = QDate(2026, 4, 1);
        shownSource.to = QDate(2026, 4, 30);
    }
    BillHotel hotel() { return *desk.container.read(billHotelProvider); }
    // Saves the printer in the preferences, where the sheet looks for it, so a roll prints at
    // once. Without a saved printer the first roll print asks which one to use.
    void keepRollPrinter(RollPrinter printer) { printer.save(*desk.prefs); }

    void show(ShotSetup setup = {})
    {
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 900;
        showWithContext(&window, setup);
    }

    void openSheet(bool send = false)
    {
        // The lambda captures nothing and takes everything as parameters: those are copied into
        // the coroutine's frame, while captures would live in a closure that is gone once the call
        // returns. The task runs on by itself and sets the flag when the sheet has closed.
        [](ReportDesk *self, ReportSource shown, bool toSend, std::shared_ptr<bool> into) -> QCoro::Task<> {
            co_await openReportSheet(self->desk.container, &self->window, shown, toSend);
            *into = true;
        }(this, shownSource, send, closed);
        settle();
        // Either side counts as open: the print side shows the preview, the send side the file
        // kinds.
        QTRY_VERIFY_WITH_TIMEOUT(named(u"rp-preview"_s) || named(u"rp-file-pdf"_s), paperWait);
    }

    template <typename T = QWidget> T *named(const QString &key) { return window.findChild<T *>(key); }
    void tap(const QString &key)
    {
        auto *control = named<PaintedControl>(key);
        QVERIFY2(control, qPrintable(key));
        control->tap();
        settle();
    }
    void addCopy()
    {
        // The copies stepper holds two painted controls, fewer and more, so the last one adds a
        // copy. The count guards that order: with a third control, "last" could mean something
        // else.
        const QList<PaintedControl *> steps = named(u"rp-copies"_s)->findChildren<PaintedControl *>();
        QVERIFY(steps.size() == 2);
        steps.last()->tap();
        settle();
    }
    void closeSheet()
    {
        // The flag turns true only when openReportSheet itself has finished, so this waits for the
        // sheet's coroutine and not just for the widget to go.
        Overlay::close(named(u"report-sheet"_s));
        QTRY_VERIFY_WITH_TIMEOUT(*closed, paperWait);
    }
    void choose(const QString &key, int piece)
    {
        auto *row = named<ChoiceRow>(key);
        QVERIFY2(row, qPrintable(key));
        row->pieceAt(piece)->tap();
        settle();
    }
    void side(bool send)
    {
        static_cast<PaintedControl *>(named<Segmented>(u"rp-sides"_s)->segment(send ? 1 : 0))->tap();
        settle();
    }
    QString toast() { return toastTexts(window).value(0); }
    bool working() { return named(u"job-overlay"_s); }
};

QString labelTexts(QWidget *box)
{
    QStringList texts;
    for (const TextBlock *block : box->findChildren<TextBlock *>())
        texts.append(block->text());
    return texts.join(u" "_s);
}

// The slip the sheet sends for the sample report, but for its time (a minute may pass).
QByteArray sampleSlip(ReportDesk &sheet, int letters)
{
    return reportRoll(sampleReport(false, threePagesOfRows), QDateTime::currentDateTime(), sheet.hotel(),
        sheet.desk.container.read(myNameProvider), letters)
        .bytes;
}

} // namespace

class TestReportSheet : public QObject {
    Q_OBJECT

private slots:
    void paperReachesThePrinter_data();
    void paperReachesThePrinter();
    void cancelledPrintWindowLogsNothing();
    void printThatWentOutButWasNotLogged();
    void oneJobAtATimeAndClosingFinishesIt();
    void filesCarryTheirBytes_data();
    void filesCarryTheirBytes();
    void dismissedShareLogsNothing();
    void aPictureCutAtItsLimitSaysSo();
    void rollSendsTheSlipOncePerCopy_data();
    void rollSendsTheSlipOncePerCopy();
    void rollWithoutPrinterAsksFirst();
    void rollProblemIsWorded();
    void rollTurnsLyingOff();
    void rollWarnsOfBengaliWords();
    void pdfOfARollChoiceIsA4Standing();
    void noLogOfItsOwnRecordsWithTheAccounts();
    void statementLinkMadeSentAndStopped();
    void statementLinkWhoseChatDidNotOpen();
    void theOpenHotelsAccountsOfferTheLinkAndRecord();
    void pictures();
};

void TestReportSheet::paperReachesThePrinter_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("lying");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QSizeF>("millimetres");
    QTest::newRow("a4 standing") << u"a4"_s << false << 1 << QSizeF(210, 297);
    QTest::newRow("a5 three copies") << u"a5"_s << false << 3 << QSizeF(148, 210);
    // Letter is 215.9 by 279.4 mm standing; lying swaps the two, so the printer must be given a
    // width of 279.4.
    QTest::newRow("letter lying") << u"letter"_s << true << 2 << QSizeF(279.4, 215.9);
}

void TestReportSheet::paperReachesThePrinter()
{
    QFETCH(QString, paper);
    QFETCH(bool, lying);
    QFETCH(int, copies);
    QFETCH(QSizeF, millimetres);
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-paper-"_s + paper);
    if (lying) {
        auto *turn = sheet.named<ChoiceRow>(u"rp-turn"_s);
        QVERIFY(turn);
        turn->findChildren<PaintedControl *>().last()->tap();
        settle();
    }
    for (int more = 1; more < copies; ++more)
        sheet.addCopy();
    sheet.tap(u"rp-print"_s);
    // The record is written after the paper has gone out, so one entry in the log also means the
    // job looked at below is complete.
    QTRY_COMPARE_WITH_TIMEOUT(sheet.log->calls.size(), 1, paperWait);
    QCOMPARE(sheet.log->calls.first(), u"printed day %1 %2 %3"_s.arg(paper).arg(copies).arg(sampleReport(false, threePagesOfRows).logSubject()));
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    const FakePrinting::Job &job = sheet.desk.platform.printing->jobs.first();
    const QSizeF size = job.layout.fullRect(QPageLayout::Millimeter).size();
    QVERIFY2(qAbs(size.width() - millimetres.width()) < 0.5 && qAbs(size.height() - millimetres.height()) < 0.5,
        qPrintable(u"%1 x %2"_s.arg(size.width()).arg(size.height())));
    // The sixty entries fill more than one page on each of these papers, so at least two per copy
    // are expected; with a single page the order check below could not tell whole copies from
    // repeated pages.
    QVERIFY(job.pages.size() >= copies * 2);
    QCOMPARE(job.pages.size() % copies, 0);
    // The copies follow one another whole: 1..n, 1..n.
    const int pages = int(job.pages.size()) / copies;
    // Each page is compared with its twin in the first copy: with three pages a copy, page 7,
    // counting from 0, is compared with page 1.
    for (int page = pages; page < job.pages.size(); ++page)
        QCOMPARE(job.pages.at(page), job.pages.at(page % pages));
    QCOMPARE(job.jobName, reportFileName(sampleReport(false), sheet.desk.container.read(billHotelProvider)->name, u"pdf"_s));
    QTRY_COMPARE_WITH_TIMEOUT(sheet.toast(), sampleReport(false).title + u" sent to the printer"_s, paperWait);
}

void TestReportSheet::cancelledPrintWindowLogsNothing()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    // The fake still keeps the job it was handed; only its answer is a cancel. That is why one job
    // is expected below although nothing was printed.
    sheet.desk.platform.printing->outcome = PrintOutcome::Cancelled;
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-print"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.desk.platform.printing->jobs.size(), 1, paperWait);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet.working(), paperWait);
    settle();
    QVERIFY(sheet.log->calls.isEmpty());
    QVERIFY(sheet.toast().isEmpty());
}

void TestReportSheet::printThatWentOutButWasNotLogged()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    // The log refuses after the paper is out. The toast must still say that the print went, or the
    // user might print it twice. It ends with the reason, so only its start is compared.
    sheet.log->failing = true;
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-print"_s);
    QTRY_VERIFY_WITH_TIMEOUT(sheet.toast().startsWith(sampleReport(false).title + u" sent to the printer. It could not be recorded: "_s), paperWait);
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
}

void TestReportSheet::oneJobAtATimeAndClosingFinishesIt()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    // Holding the record stretches the job: the paper is out but the sheet is still working, which
    // gives time to try a second print by tap and by the Return key.
    sheet.log->holding = true;
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-print"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.desk.platform.printing->jobs.size(), 1, paperWait);
    QVERIFY(sheet.working());
    sheet.tap(u"rp-print"_s);
    QTest::keyClick(sheet.named(u"report-sheet-window"_s), Qt::Key_Return);
    settle();
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    // The sheet closes while its record is still held. Finishing the gate afterwards must let the
    // record be written once, so the job may not depend on the sheet's widgets being alive.
    sheet.closeSheet();
    sheet.log->gate.finish();
    QTRY_COMPARE_WITH_TIMEOUT(sheet.log->calls.size(), 1, paperWait);
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
}

void TestReportSheet::filesCarryTheirBytes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("extension");
    // The starts are the usual signatures: a zip's PK for xlsx, %PDF, the UTF-8 byte order mark
    // for csv and PNG's own. The picture is the one kind whose file extension differs from its
    // key.
    QTest::newRow("xlsx") << u"xlsx"_s << QByteArray("PK") << u"xlsx"_s;
    QTest::newRow("pdf") << u"pdf"_s << QByteArray("%PDF") << u"pdf"_s;
    QTest::newRow("csv") << u"csv"_s << QByteArray("\xEF\xBB\xBF") << u"csv"_s;
    QTest::newRow("picture") << u"picture"_s << QByteArray("\x89PNG") << u"png"_s;
}

void TestReportSheet::filesCarryTheirBytes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, start);
    QFETCH(QString, extension);
    QTemporaryDir dir;
    ReportDesk sheet;
    QVERIFY(sheet.open());
    const QString path = dir.filePath(u"report."_s + extension);
    // The fake save dialog answers with this path, so the name under which the file is saved comes
    // from the test and not from the report. The shared file further down does carry the report's
    // own name.
    sheet.desk.platform.files->answer = path;
    sheet.show();
    sheet.openSheet(true);
    sheet.tap(u"rp-save-"_s + kind);
    // The toast comes last, so by then the file is written and the log has its entry, which is why
    // both are checked without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(sheet.toast(), u"Saved: "_s + path, paperWait);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(start));
    // The log names the kind and not the extension, so a picture is logged as "picture" though its
    // file ends in png. Sharing uses the same words as saving, hence the same line twice at the
    // end.
    const QString logged = u"exported day %1 %2"_s.arg(kind, sampleReport(false, threePagesOfRows).logSubject());
    QCOMPARE(sheet.log->calls, QStringList { logged });

    sheet.tap(u"rp-share-"_s + kind);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.desk.platform.share->files.size(), 1, paperWait);
    const FakeShare::File &shared = sheet.desk.platform.share->files.first();
    QVERIFY(shared.bytes.startsWith(start));
    QCOMPARE(shared.fileName,
        reportFileName(sampleReport(false), sheet.desk.container.read(billHotelProvider)->name, extension));
    QTRY_COMPARE_WITH_TIMEOUT(sheet.log->calls, (QStringList { logged, logged }), paperWait);
}

// The picture is made on a worker under the sheet's loader; a report past a picture's height is
// cut there, and the sheet says so.
void TestReportSheet::aPictureCutAtItsLimitSaysSo()
{
    QTemporaryDir dir;
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.shownSource = ReportSource::of([](const Ctx &) { return sampleReport(false, 2000); }, false, sheet.log);
    const QString path = dir.filePath(u"long.png"_s);
    sheet.desk.platform.files->answer = path;
    sheet.show();
    sheet.openSheet(true);
    sheet.tap(u"rp-save-picture"_s);
    // Checked straight after the tap: the work is off the main thread, so the loader is already up
    // while the picture is being made.
    QVERIFY(sheet.working());
    QTRY_VERIFY_WITH_TIMEOUT(!sheet.toast().isEmpty(), 20000);
    QVERIFY2(sheet.toast().startsWith(u"Saved: "_s + path), qPrintable(sheet.toast()));
    QVERIFY(sheet.toast().contains(u"too long for one picture"_s));
    // Cut at 30,000 logical pixels, drawn at 2.2.
    QCOMPARE(QImageReader(path).size().height(), 66000);
}

void TestReportSheet::dismissedShareLogsNothing()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.desk.platform.share->fileOutcome = ShareOutcome::Cancelled;
    sheet.desk.platform.files->answer = std::nullopt;
    sheet.show();
    sheet.openSheet(true);
    sheet.tap(u"rp-share-pdf"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.desk.platform.share->files.size(), 1, paperWait);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet.working(), paperWait);
    // A Save dialog closed without a file records nothing and says nothing either.
    sheet.tap(u"rp-save-csv"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet.working(), paperWait);
    settle();
    QVERIFY(sheet.log->calls.isEmpty());
    QVERIFY(sheet.toast().isEmpty());
}

void TestReportSheet::rollSendsTheSlipOncePerCopy_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("letterChoice");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("letters");
    // letterChoice is the index in the letters row, 0 for 48 a line and 1 for 42. The 2-inch roll
    // has no such row, hence -1, and prints 32.
    QTest::newRow("3-inch, 48") << u"r80"_s << 0 << 3 << 48;
    QTest::newRow("3-inch, 42") << u"r80"_s << 1 << 1 << 42;
    QTest::newRow("2-inch") << u"r58"_s << -1 << 2 << 32;
}

void TestReportSheet::rollSendsTheSlipOncePerCopy()
{
    QFETCH(QString, paper);
    QFETCH(int, letterChoice);
    QFETCH(int, copies);
    QFETCH(int, letters);
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.keepRollPrinter({ RollLink::usb, u"POS-80"_s, {} });
    sheet.show({ .language = Language::Bn });
    sheet.openSheet();
    sheet.tap(u"rp-paper-"_s + paper);
    QVERIFY(sheet.named(u"rp-roll-preview"_s));
    QVERIFY(!sheet.named(u"rp-language"_s));
    QCOMPARE(bool(sheet.named(u"rp-letters"_s)), letterChoice >= 0);
    if (letterChoice >= 0)
        sheet.choose(u"rp-letters"_s, letterChoice);
    for (int more = 1; more < copies; ++more)
        sheet.addCopy();
    sheet.tap(u"rp-print"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.log->calls.size(), 1, paperWait);
    // The paper language was Bengali; the roll still prints the English slip.
    QCOMPARE(sheet.log->calls.first(), u"printed day %1 %2 %3"_s.arg(paper).arg(copies).arg(sampleReport(true, threePagesOfRows).logSubject()));
    const auto &jobs = sheet.desk.platform.thermalPrinter->jobs;
    // Copies are not a printer setting here: the whole slip is sent again for each, as a job of
    // its own, so three copies give three jobs.
    QCOMPARE(jobs.size(), copies);
    const QByteArray expected = sampleSlip(sheet, letters);
    for (const auto &job : jobs) {
        QCOMPARE(job.printer, u"POS-80"_s);
        // Only the length is compared with the expected slip, because the time printed on it may
        // have moved on a minute in between. The copies among themselves must match byte for byte.
        QCOMPARE(job.bytes.size(), expected.size());
        QCOMPARE(job.bytes, jobs.first().bytes);
    }
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.toast(), sampleReport(true).title + u" প্রিন্টারে পাঠানো হলো"_s, paperWait);
}

void TestReportSheet::rollWithoutPrinterAsksFirst()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.desk.platform.thermalPrinter->names = { u"POS-80"_s, u"Office"_s };
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-paper-r58"_s);
    sheet.tap(u"rp-print"_s);
    QTRY_VERIFY_WITH_TIMEOUT(sheet.named(u"roll-pick-close"_s), paperWait);
    QVERIFY(sheet.named(u"roll-printer-1"_s));
    // Closing the picker ends the job with nothing sent, logged or said, as if print had not been
    // tapped.
    sheet.tap(u"roll-pick-close"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet.working(), paperWait);
    settle();
    QCOMPARE(sheet.desk.platform.thermalPrinter->jobs.size(), 0);
    QVERIFY(sheet.log->calls.isEmpty());
    QVERIFY(sheet.toast().isEmpty());

    // After the cancelled pick a second tap asks again; this time the choice both prints the slip
    // and is saved for later.
    sheet.tap(u"rp-print"_s);
    QTRY_VERIFY_WITH_TIMEOUT(sheet.named(u"roll-printer-0"_s), paperWait);
    sheet.tap(u"roll-printer-0"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.log->calls.size(), 1, paperWait);
    QCOMPARE(sheet.desk.platform.thermalPrinter->jobs.first().printer, u"POS-80"_s);
    QCOMPARE(RollPrinter::load(*sheet.desk.prefs)->name, u"POS-80"_s);
    // The printer's row is looked up again on each try, since its button may change after the
    // choice. With a printer saved, the button offers to change it.
    QTRY_VERIFY_WITH_TIMEOUT(sheet.named<QWidget>(u"rp-roll-printer"_s)->findChild<PaintedControl *>(u"roll-pick"_s), paperWait);
    QCOMPARE(sheet.named<QWidget>(u"rp-roll-printer"_s)->findChild<PaintedControl *>(u"roll-pick"_s)->accessibleName(),
        u"Change"_s);
}

void TestReportSheet::rollProblemIsWorded()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.keepRollPrinter({ RollLink::usb, u"POS-80"_s, {} });
    // The fake refuses with a missing printer, which the sheet must word as not found, with the
    // name of the saved printer.
    sheet.desk.platform.thermalPrinter->answer = { RawPrintFailure::printerMissing, u"test"_s };
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-paper-r80"_s);
    // Two copies are asked for, so a job that went on after the failure would show up as a second
    // attempt.
    sheet.addCopy();
    sheet.tap(u"rp-print"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.toast(), rollProblemText(Ctx {}, RollError(RollProblem::notFound, u"POS-80"_s)), paperWait);
    // The first failing copy ends the job; nothing is logged.
    QCOMPARE(sheet.desk.platform.thermalPrinter->jobs.size(), 1);
    QVERIFY(sheet.log->calls.isEmpty());
}

void TestReportSheet::rollTurnsLyingOff()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.show();
    sheet.openSheet();
    sheet.choose(u"rp-turn"_s, 1);
    QVERIFY(sheet.named<SectionLabel>(u"rp-preview-label"_s)->shownText().endsWith(u" · LYING"_s));
    sheet.tap(u"rp-paper-r80"_s);
    QVERIFY(!sheet.named(u"rp-turn"_s));
    QCOMPARE(sheet.named<SectionLabel>(u"rp-preview-label"_s)->shownText(), u"AS IT PRINTS · 3-INCH ROLL"_s);
    sheet.tap(u"rp-paper-a4"_s);
    // Going through the roll has dropped the lying choice: coming back to A4 starts standing
    // again, and the label has lost its LYING.
    QCOMPARE(sheet.named<ChoiceRow>(u"rp-turn"_s)->chosenIndex(), 0);
    QCOMPARE(sheet.named<SectionLabel>(u"rp-preview-label"_s)->shownText(), u"AS IT PRINTS · A4"_s);
}

void TestReportSheet::rollWarnsOfBengaliWords()
{
    ReportDesk sheet;
    // A report whose English build still carries Bengali names.
    sheet.shownSource.builder = [](const Ctx &) { return sampleReport(true, threePagesOfRows); };
    QVERIFY(sheet.open());
    sheet.show();
    sheet.openSheet();
    // Paper can print these words, so the warning waits until a roll is chosen.
    QVERIFY(!sheet.named(u"rp-roll-bengali"_s));
    sheet.tap(u"rp-paper-r58"_s);
    auto *warning = sheet.named<DangerBox>(u"rp-roll-bengali"_s);
    QVERIFY(warning);
    const QStringList misses = rollMisses(sampleReport(true, threePagesOfRows), sheet.hotel());
    QVERIFY(misses.size() > 5);
    // The first five words are named and the rest counted: eight of them would end in "and 3
    // more". The check above makes sure there is a rest to count.
    const QString expected = u"Some words are in Bengali letters, which a roll can’t print: "_s
        + misses.mid(0, 5).join(u", "_s) + u" and "_s + QString::number(misses.size() - 5)
        + u" more. Print this one on A4 or A5."_s;
    QCOMPARE(warning->text(), expected);
    // The warning's own button moves to A5, where these letters can be printed, so the warning
    // goes.
    sheet.tap(u"rp-roll-a5"_s);
    QVERIFY(!sheet.named(u"rp-roll-bengali"_s));
    QVERIFY(sheet.named<PaperTile>(u"rp-paper-a5"_s)->chosen());
}

void TestReportSheet::pdfOfARollChoiceIsA4Standing()
{
    if (!pdfReadersInstalled())
        QSKIP("qpdf and poppler-utils are not installed");
    QTemporaryDir dir;
    ReportDesk sheet;
    QVERIFY(sheet.open());
    const QString path = dir.filePath(u"report.pdf"_s);
    sheet.desk.platform.files->answer = path;
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-paper-r80"_s);
    // The roll stays chosen while the sheet turns to its send side, so the PDF is asked for with
    // no page size picked and has to fall back to A4 standing.
    sheet.side(true);
    sheet.tap(u"rp-save-pdf"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.toast(), u"Saved: "_s + path, paperWait);
    QCOMPARE(runReader(u"qpdf"_s, { u"--check"_s, path }).exitCode, 0);
    // Sizes are asked for pages 1 to 9, so a document longer than the three pages expected would
    // be noticed. A4 is 210 by 297 mm, which is 595.28 by 841.89 points.
    const QList<QSizeF> sizes = pdfPageSizes(runReader(u"pdfinfo"_s, { u"-f"_s, u"1"_s, u"-l"_s, u"9"_s, path }).out);
    QCOMPARE(sizes.size(), 3);
    for (const QSizeF &size : sizes)
        QVERIFY(nearSize(size, QSizeF(595.28, 841.89)));
    QCOMPARE(sheet.log->calls, QStringList { u"exported day pdf %1"_s.arg(sampleReport(false).logSubject()) });
}

void TestReportSheet::noLogOfItsOwnRecordsWithTheAccounts()
{
    ReportDesk sheet;
    // Has to happen before openSheet(), which copies the source. With no log of its own the report
    // is recorded by the accounts service, and the desk's log stays empty.
    sheet.shownSource.log.reset();
    QVERIFY(sheet.open());
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-print"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.accounts->calls,
        QStringList { u"printed day a4 1 %1"_s.arg(sampleReport(false).logSubject()) }, paperWait);
    QVERIFY(sheet.log->calls.isEmpty());
}

void TestReportSheet::statementLinkMadeSentAndStopped()
{
    ReportDesk sheet;
    sheet.statement();
    QVERIFY(sheet.open());
    sheet.show({ .language = Language::Bn });
    sheet.openSheet(true);
    QVERIFY(labelTexts(sheet.named(u"rp-wa-box"_s)).contains(mobileWords(ledgerMobile)));
    QVERIFY(!sheet.named(u"link-status"_s));
    sheet.tap(u"rp-wa"_s);
    // Two calls are expected in this order: the link is made from the PDF, and it is marked sent
    // once the chat has opened. The language in the first is the sheet's, Bengali.
    QTRY_COMPARE_WITH_TIMEOUT(sheet.accounts->calls.size(), 2, paperWait);
    QCOMPARE(sheet.accounts->calls.first(), u"link L7 2026-04-01 bn 2026-04-30 9830012345"_s);
    QVERIFY(sheet.accounts->pdf.startsWith("%PDF"));
    QCOMPARE(sheet.accounts->calls.at(1), u"sent L7 9830012345 s9K1"_s);
    const QList<QUrl> &opened = sheet.desk.platform.urlLauncher->opened;
    QCOMPARE(opened.size(), 1);
    // QUrlQuery leaves a plus sign as it is, though query strings may write a space that way, so
    // the two spellings are made one before comparing.
    const QString text = QUrlQuery(opened.first()).queryItemValue(u"text"_s, QUrl::FullyDecoded).replace(u'+', u' ');
    const BillHotel hotel = sheet.hotel();
    const ReportDoc bengali = sampleReport(true, threePagesOfRows);
    QCOMPARE(text, u"*"_s + hotel.name + u"*\n"_s + bengali.waTitle.value_or(bengali.title)
            + u"\nআপনার হিসাবের বিবরণ: https://tollora.example/s/s9K1"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.toast(), mobileWords(ledgerMobile) + u"-এ হিসাবের বিবরণ পাঠানো হলো"_s, paperWait);
    // The ledger's link is read again and shown with its stop.
    QTRY_VERIFY_WITH_TIMEOUT(sheet.named(u"link-stop"_s), paperWait);
    sheet.tap(u"link-stop"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.accounts->calls.size(), 3, paperWait);
    QCOMPARE(sheet.accounts->calls.last(), u"stop L7 s9K1"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.toast(), u"লিংক থামল। অতিথির পাতায় তা লেখা।"_s, paperWait);
    // The status line is waited for apart from the toast, as the two need not change in the same
    // turn. The stop button stays in the tree but is hidden, so the next check asks for visibility
    // and not for absence.
    QTRY_COMPARE_WITH_TIMEOUT(sheet.named<LinkStatusLine>(u"link-status"_s)->link().state(), u"stopped"_s, paperWait);
    QVERIFY(!sheet.named(u"link-stop"_s)->isVisible());
    // Stopping is not a job: it never logs a file.
    QVERIFY(sheet.log->calls.isEmpty());
}

void TestReportSheet::statementLinkWhoseChatDidNotOpen()
{
    ReportDesk sheet;
    sheet.statement();
    sheet.shownSource.from.reset();
    QVERIFY(sheet.open());
    // The link is still made, because the message carries it and so needs it before the chat can
    // open; only the marking as sent is left out.
    sheet.desk.platform.urlLauncher->opens = false;
    sheet.show();
    sheet.openSheet(true);
    sheet.tap(u"rp-wa"_s);
    QTRY_COMPARE_WITH_TIMEOUT(sheet.toast(), TolloraWhatsApp::notOpened(Ctx {}), paperWait);
    // Made, never marked sent; a missing first day is the day of sending.
    QCOMPARE(sheet.accounts->calls,
        QStringList { u"link L7 %1 en 2026-04-30 9830012345"_s.arg(QDate::currentDate().toString(Qt::ISODate)) });
    QVERIFY(!sheet.named(u"link-status"_s));
}

void TestReportSheet::theOpenHotelsAccountsOfferTheLinkAndRecord()
{
    // The open hotel's own accounts service: the ledger has no link yet, so one is offered, and a
    // report bringing no log of its own is recorded there.
    SessionDesk desk;
    // Here the accounts service is the app's own, talking to the fake HTTP answers, while the
    // other tests replace it with KeptAccounts. The answers are registered before the sheet can
    // ask for them.
    desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(setupSampleJson({})));
    desk.service.on("GET", u"/api/v1/hotels/:id/accounts/ledgers/:ledger/link"_s, FakeAnswer::jsonText({}));
    desk.service.on("POST", u"/api/v1/hotels/:id/accounts/exported"_s, FakeAnswer::json(QJsonObject {}));
    QVERIFY(desk.openedWith(ownHotelJson({ u"bill.print"_s })));
    QCOMPARE(desk.container.read(accountsApiProvider)->hotelId(), u"h1"_s);
    QWidget window;
    showWithContext(&window, { .width = 1280, .height = 900 });
    desk.container.watch(billHotelProvider, &window, [](const auto &) { });
    QTRY_VERIFY_WITH_TIMEOUT(desk.container.read(billHotelProvider), paperWait);
    ReportSource source = ReportSource::of([](const Ctx &) { return sampleReport(false); }, false, nullptr);
    source.ledgerId = u"L7"_s;
    source.mobile = ledgerMobile;
    [](ProviderContainer &container, QWidget *at, ReportSource shown) -> QCoro::Task<> {
        co_await openReportSheet(container, at, shown, true);
    }(desk.container, &window, source);
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<PaintedControl *>(u"rp-wa"_s), paperWait);
    QTRY_COMPARE_WITH_TIMEOUT(desk.service.requestsTo("GET", u"/api/v1/hotels/h1/accounts/ledgers/L7/link"_s).size(), 1, paperWait);
    // The button is there before it can be used, so the test waits first for it, then for the
    // question about the ledger's link, then for it to be enabled.
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<PaintedControl *>(u"rp-wa"_s)->isEnabled(), paperWait);
    QTemporaryDir dir;
    desk.platform.files->answer = dir.filePath(u"r.csv"_s);
    window.findChild<PaintedControl *>(u"rp-save-csv"_s)->tap();
    QTRY_COMPARE_WITH_TIMEOUT(toastTexts(window).value(0), u"Saved: "_s + dir.filePath(u"r.csv"_s), paperWait);
    QTRY_COMPARE_WITH_TIMEOUT(desk.service.requestsTo("POST", u"/api/v1/hotels/h1/accounts/exported"_s).size(), 1, paperWait);
    QCOMPARE(desk.service.requestsTo("POST", u"/api/v1/hotels/h1/accounts/exported"_s).first().json().value(u"format"_s),
        QJsonValue(u"csv"_s));
}

void TestReportSheet::pictures()
{
    // Paper, the 3-inch roll with a saved printer and the Bengali warning, and a guest's statement
    // with its link in "Send or keep".
    for (const QString scene : { u"print"_s, u"roll"_s, u"send"_s })
        for (const int width : { 390, 1280 })
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn }) {
                    // Three scenes in two widths, two themes and two languages make 24 pictures,
                    // each from a fresh desk so that no choice carries over.
                    ReportDesk sheet;
                    if (scene == u"roll"_s) {
                        // The first entries named in Bengali, even in English.
                        sheet.shownSource.builder = [](const Ctx &ctx) {
                            ReportDoc doc = sampleReport(ctx.language == Language::Bn, threePagesOfRows);
                            const ReportDoc bengali = sampleReport(true, threePagesOfRows);
                            for (int row = 0; row < 4; ++row)
                                doc.rows[row].rollLabel = bengali.rows[row].rollLabel;
                            return doc;
                        };
                        sheet.keepRollPrinter({ RollLink::usb, u"POS-80"_s, {} });
                    }
                    if (scene == u"send"_s) {
                        sheet.statement();
                        // The link is there before the sheet opens, so its status is drawn without
                        // sending anything.
                        sheet.accounts->current = KeptAccounts::linkIn(u"ok"_s, true);
                    }
                    QVERIFY(sheet.open());
                    const ShotSetup setup { .width = width, .height = width < 600 ? 844 : 900, .dark = dark,
                        .language = language };
                    sheet.show(setup);
                    sheet.openSheet(scene == u"send"_s);
                    // The roll can only be chosen once the sheet is up; the roll's preview and the
                    // warning follow from this tap.
                    if (scene == u"roll"_s)
                        sheet.tap(u"rp-paper-r80"_s);
                    settle();
                    const QString name = shotName(u"report-sheet-"_s + scene, setup);
                    QVERIFY(!saveShot(picture(&sheet.window), name).isEmpty());
                }
}

TOLLORA_TEST_MAIN(TestReportSheet)
#include "tst_report_sheet.moc"
