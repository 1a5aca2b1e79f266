// The report "Print or send" sheet on a sample report with the fake service's hotel and the fake
// printer, save dialog and share sheet: each paper reaches the printer with its size, copies and
// job name and is logged once; a cancelled print window or share logs nothing; a log that fails
// after the print says the print went out; each file kind saved or shared with its bytes; pictures.

#include "core/overlay/overlay.h"
#include "core/widgets/controls/painted_control.h"
#include "features/bills/bill_paper_state.h"
#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_sheet.h"
#include "features/setup/setup_widgets/small_controls.h"
#include "sample_report.h"
#include "session_desk.h"
#include "setup_json.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {

// What the sheet recorded, in order; fails every call when told to.
class KeptLog final : public ReportLog {
public:
    QStringList calls;
    bool failing = false;
    // While set, a print's record waits until the gate fires.
    bool holding = false;
    QTimer gate;

    QCoro::Task<> printed(QString report, QString paper, int copies, QString subject) override
    {
        if (holding)
            co_await qCoro(&gate, &QTimer::timeout);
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

// Sixty entries: three pages of A4 standing.
constexpr int threePagesOfRows = 60;

struct ReportDesk {
    SessionDesk desk;
    QWidget window;
    std::shared_ptr<KeptLog> log = std::make_shared<KeptLog>();
    std::shared_ptr<bool> closed = std::make_shared<bool>(false);

    bool open()
    {
        desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(setupSampleJson({})));
        if (!desk.openedWith(ownHotelJson({ u"bill.print"_s })))
            return false;
        desk.container.watch(billHotelProvider, &window, [](const auto &) { });
        return QTest::qWaitFor([&] { return bool(desk.container.read(billHotelProvider)); });
    }

    ReportSource source() const
    {
        return ReportSource::of([](const Ctx &ctx) { return sampleReport(ctx.language == Language::Bn, threePagesOfRows); },
            false, log);
    }

    void show(ShotSetup setup = {})
    {
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 900;
        showWithContext(&window, setup);
    }

    void openSheet(bool send = false)
    {
        [](ReportDesk *self, ReportSource shown, bool toSend, std::shared_ptr<bool> into) -> QCoro::Task<> {
            co_await openReportSheet(self->desk.container, &self->window, shown, toSend);
            *into = true;
        }(this, source(), send, closed);
        settle();
        QTRY_VERIFY(named(u"rp-preview"_s) || named(u"rp-file-pdf"_s));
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
        const QList<PaintedControl *> steps = named(u"rp-copies"_s)->findChildren<PaintedControl *>();
        QVERIFY(steps.size() == 2);
        steps.last()->tap();
        settle();
    }
    void closeSheet()
    {
        Overlay::close(named(u"report-sheet"_s));
        QTRY_VERIFY(*closed);
    }
    QString toast() { return toastTexts(window).value(0); }
    bool working() { return named(u"job-overlay"_s); }
};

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
    QTRY_COMPARE(sheet.log->calls.size(), 1);
    QCOMPARE(sheet.log->calls.first(), u"printed day %1 %2 %3"_s.arg(paper).arg(copies).arg(sampleReport(false, threePagesOfRows).logSubject()));
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    const FakePrinting::Job &job = sheet.desk.platform.printing->jobs.first();
    const QSizeF size = job.layout.fullRect(QPageLayout::Millimeter).size();
    QVERIFY2(qAbs(size.width() - millimetres.width()) < 0.5 && qAbs(size.height() - millimetres.height()) < 0.5,
        qPrintable(u"%1 x %2"_s.arg(size.width()).arg(size.height())));
    QVERIFY(job.pages.size() >= copies * 2);
    QCOMPARE(job.pages.size() % copies, 0);
    // The copies follow one another whole: 1..n, 1..n.
    const int pages = int(job.pages.size()) / copies;
    for (int page = pages; page < job.pages.size(); ++page)
        QCOMPARE(job.pages.at(page), job.pages.at(page % pages));
    QCOMPARE(job.jobName, reportFileName(sampleReport(false), sheet.desk.container.read(billHotelProvider)->name, u"pdf"_s));
    QTRY_COMPARE(sheet.toast(), sampleReport(false).title + u" sent to the printer"_s);
}

void TestReportSheet::cancelledPrintWindowLogsNothing()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.desk.platform.printing->outcome = PrintOutcome::Cancelled;
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-print"_s);
    QTRY_COMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    QTRY_VERIFY(!sheet.working());
    settle();
    QVERIFY(sheet.log->calls.isEmpty());
    QVERIFY(sheet.toast().isEmpty());
}

void TestReportSheet::printThatWentOutButWasNotLogged()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.log->failing = true;
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-print"_s);
    QTRY_VERIFY(sheet.toast().startsWith(sampleReport(false).title + u" sent to the printer. It could not be recorded: "_s));
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
}

void TestReportSheet::oneJobAtATimeAndClosingFinishesIt()
{
    ReportDesk sheet;
    QVERIFY(sheet.open());
    sheet.log->holding = true;
    sheet.log->gate.setSingleShot(true);
    sheet.show();
    sheet.openSheet();
    sheet.tap(u"rp-print"_s);
    QTRY_COMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    QVERIFY(sheet.working());
    sheet.tap(u"rp-print"_s);
    QTest::keyClick(sheet.named(u"report-sheet-window"_s), Qt::Key_Return);
    settle();
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
    sheet.closeSheet();
    sheet.log->gate.start(0);
    QTRY_COMPARE(sheet.log->calls.size(), 1);
    QCOMPARE(sheet.desk.platform.printing->jobs.size(), 1);
}

void TestReportSheet::filesCarryTheirBytes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("extension");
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
    sheet.desk.platform.files->answer = path;
    sheet.show();
    sheet.openSheet(true);
    sheet.tap(u"rp-save-"_s + kind);
    QTRY_COMPARE(sheet.toast(), u"Saved: "_s + path);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(start));
    const QString logged = u"exported day %1 %2"_s.arg(kind, sampleReport(false, threePagesOfRows).logSubject());
    QCOMPARE(sheet.log->calls, QStringList { logged });

    sheet.tap(u"rp-share-"_s + kind);
    QTRY_COMPARE(sheet.desk.platform.share->files.size(), 1);
    const FakeShare::File &shared = sheet.desk.platform.share->files.first();
    QVERIFY(shared.bytes.startsWith(start));
    QCOMPARE(shared.fileName,
        reportFileName(sampleReport(false), sheet.desk.container.read(billHotelProvider)->name, extension));
    QTRY_COMPARE(sheet.log->calls, (QStringList { logged, logged }));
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
    QTRY_COMPARE(sheet.desk.platform.share->files.size(), 1);
    QTRY_VERIFY(!sheet.working());
    // A Save dialog closed without a file records nothing and says nothing either.
    sheet.tap(u"rp-save-csv"_s);
    QTRY_VERIFY(!sheet.working());
    settle();
    QVERIFY(sheet.log->calls.isEmpty());
    QVERIFY(sheet.toast().isEmpty());
}

void TestReportSheet::pictures()
{
    for (const bool send : { false, true })
        for (const int width : { 390, 1280 })
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn }) {
                    ReportDesk sheet;
                    QVERIFY(sheet.open());
                    const ShotSetup setup { .width = width, .height = width < 600 ? 844 : 900, .dark = dark,
                        .language = language };
                    sheet.show(setup);
                    sheet.openSheet(send);
                    settle();
                    const QString name = shotName(send ? u"report-sheet-send"_s : u"report-sheet-print"_s, setup);
                    QVERIFY(!saveShot(picture(&sheet.window), name).isEmpty());
                }
}

TOLLORA_TEST_MAIN(TestReportSheet)
#include "tst_report_sheet.moc"
