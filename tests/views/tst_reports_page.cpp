// The Reports page in the whole program on the fake service with the fake URL launcher: the
// right that gates every report read, the group and body by address, a report not bound to the
// period left alone when the period changes, a hub note reading the open report again with its
// rows kept, the dues reminder as a table of requests on each of its ways, and pictures.

#include "accessible.h"
#include "accounts_json.h"
#include "accounts_routes.h"
#include "core/async/clock.h"
#include "core/async/midnight_timer.h"
#include "core/widgets/controls/text_block.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_views/rep_table_view.h"
#include "features/reports/reports_api/reports_state.h"
#include "features/reports/reports_page.h"
#include "focused_keys.h"
#include "pdf_readers.h"
#include "report_json.h"
#include "shell_desk.h"
#include "tab_walk.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// The :h in these paths is the fake service's own pattern. The same string is used to set an
// answer and later to look up the requests it received, so a test never spells out the hotel id.
const QString repBase = u"/api/v1/hotels/:h/reports/"_s;
const QString accBase = u"/api/v1/hotels/:h/accounts"_s;
// The rights for the full path of a reminder. With reports.view alone the page still opens, but
// the reminder lists the bills instead of linking a statement.
const QStringList reportOwnerRights { u"reports.view"_s, u"accounts.view"_s, u"activity.view"_s };

// The rights travel inside the hotel as its permissions. ReportsDesk::open grants the same list to
// the service, so the program and the service agree on what is allowed.
QJsonObject reportHotelWith(const QStringList &rights)
{
    return { { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s }, { u"roleName"_s, u"Manager"_s },
        { u"roleKind"_s, u"Manager"_s }, { u"permissions"_s, QJsonArray::fromStringList(rights) } };
}

// The one party of the fake dues with another mobile.
QJsonObject duesWithMobile(const QString &mobile)
{
    // QJson values are copies, so a change to the party reaches the answer only when the row is
    // put back into the array and the array back into the object. The fake dues must hold at least
    // one row, because first() has no meaning on an empty array.
    QJsonObject dues = repDuesJson();
    QJsonArray rows = dues.value(u"rows"_s).toArray();
    QJsonObject party = rows.first().toObject();
    party.insert(u"mobile"_s, mobile);
    rows.replace(0, party);
    dues.insert(u"rows"_s, rows);
    return dues;
}

// Holds the running program for one test, with shortcuts to the page on screen, the service's log,
// the toasts and the URL launcher.
struct ReportsDesk {
    ShellDesk shell;

    // Returns false when the shell does not open, before any address is visited, so callers wrap
    // it in QVERIFY. The hotel, the answers and the rights are in place before the shell opens,
    // because reading starts from there.
    bool open(const QStringList &rights, const QString &path, int width = 1280,
        const std::function<void(FakeService &)> &answers = {})
    {
        shell.hotels = { reportHotelWith(rights) };
        answerReports(service());
        serveAccounts(service());
        // Runs after the default answers so that a test's own answer for the same path takes the
        // place of the default. An empty std::function throws when called, hence the check.
        if (answers)
            answers(service());
        service().grant(rights);
        if (!shell.open())
            return false;
        shell.show({ .width = width });
        go(path);
        return true;
    }
    FakeService &service() { return shell.desk.service; }
    // Finishes the page change at once, so a test can look at the new page, or check that the old
    // one has gone, on its very next line.
    void go(const QString &path)
    {
        shell.router().go(Location::parse(path));
        shell.finishTransitions();
    }
    // In the page on screen: the one before it may still stand hidden in the shell's stack.
    template <typename T = QWidget> T *find(const QString &key)
    {
        // Looks the page up afresh on each call and gives null while there is none. Tests call
        // find again inside their waits instead of keeping a pointer, since a rebuild or a change
        // of address may replace the widget.
        QWidget *page = shell.page();
        return page ? page->findChild<T *>(key) : nullptr;
    }
    // A control may report its choice as checked or as selected, so either counts. A control that
    // is not there counts as not chosen.
    bool chosen(const QString &key)
    {
        QWidget *pill = find(key);
        return pill && (accessible(pill)->state().checked || accessible(pill)->state().selected);
    }
    // Counts what the log holds, so the number starts from zero again after clearLog.
    qsizetype reads(const QString &report) { return service().requestsTo("GET", repBase + report).size(); }
    // Matches on part of the path and on every method, so a request to a report that the test did
    // not think of is caught too.
    QList<FakeRequest> reportRequests()
    {
        QList<FakeRequest> asked;
        for (const FakeRequest &request : service().log()) {
            if (request.path.contains(u"/reports"_s))
                asked << request;
        }
        return asked;
    }
    // Searches the whole program and not just the page, because a test must be able to see the
    // card after its page has been left.
    QWidget *busy() { return shell.app->findChild<QWidget *>(u"rep-busy"_s); }
    QStringList toasts() { return toastTexts(*shell.app); }
    FakeUrlLauncher &launcher() { return *shell.desk.platform.urlLauncher; }
    // The message of the chat opened last.
    QString chatText()
    {
        // Gives an empty text when no chat was opened. The plus signs are replaced while the query
        // is still encoded: "Dear+Amit" becomes "Dear%20Amit" and then "Dear Amit", while a real
        // plus, written %2B, is left alone. QUrlQuery does not turn "+" into a blank by itself.
        const QUrl url = launcher().opened.isEmpty() ? QUrl() : launcher().opened.last();
        // The link writes a blank as "+".
        return QUrlQuery(url.query(QUrl::FullyEncoded).replace(u'+', u"%20"_s)).queryItemValue(u"text"_s, QUrl::FullyDecoded);
    }
    // Waits for the dues to arrive and the button to show, then presses it through its accessible
    // action. It returns as soon as the press is made; the reminder runs on after that, so callers
    // wait for a toast or for the busy card.
    bool remind()
    {
        if (!QTest::qWaitFor([&] { return find(u"rep-remind"_s) && find(u"rep-remind"_s)->isVisible(); }))
            return false;
        accessible(find(u"rep-remind"_s))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }
    // Takes the setup by value so that a missing height can be filled in: a width of 390 gives
    // 844, a width of 1280 gives 900. A QVERIFY that fails here leaves only this helper, though
    // the test is still marked as failed.
    void shoot(const QString &name, ShotSetup setup)
    {
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 900;
        showWithContext(shell.app.get(), setup);
        settle();
        QVERIFY(!saveShot(picture(shell.app.get()), shotName(name, setup)).isEmpty());
    }
};

// Reads the program's clock and not the system's, so the expected dates follow when a test moves
// the clock.
QDate todayOnClock() { return Clock::current().now().date(); }

} // namespace

// Each test builds its own ReportsDesk, so answers and logged requests do not pass from one to the
// next. A slot ending in _data fills the rows for the test of the same name.
class ReportsPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tries both the address of a single report and the plain page, since each could start a read
    // of its own.
    void withoutTheRightOnlyTheEmptyStateAndNoReportIsRead()
    {
        ReportsDesk desk;
        QVERIFY(desk.open({ u"booking.create"_s }, u"/app/reports/dues"_s));
        QTRY_VERIFY(desk.find(u"rep-no-right"_s) && desk.find(u"rep-no-right"_s)->isVisible());
        QVERIFY(!desk.find(u"rep-tab-dash"_s));
        QVERIFY(!desk.find(u"rep-summary"_s));
        desk.go(u"/app/reports"_s);
        QTRY_VERIFY(desk.find(u"rep-no-right"_s) && desk.find(u"rep-no-right"_s)->isVisible());
        // Lets pending work run before counting; otherwise a read that starts late would be missed
        // and the zero would prove nothing.
        settle();
        QCOMPARE(desk.reportRequests().size(), 0);
    }

    void theAddressChoosesTheGroupAndTheBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("body");
        QTest::newRow("/app/reports") << u"/app/reports"_s << u"rep-tab-dash"_s << u"rep-dashboard"_s;
        QTest::newRow("?g=money") << u"/app/reports?g=money"_s << u"rep-tab-money"_s << u"rep-list-dues"_s;
        // An unknown group falls back to the dashboard.
        QTest::newRow("?g=nothing") << u"/app/reports?g=nothing"_s << u"rep-tab-dash"_s << u"rep-dashboard"_s;
        // The report decides the group and outranks g: police lights the guests tab although the
        // address says rooms.
        QTest::newRow("/police?g=rooms") << u"/app/reports/police?g=rooms"_s << u"rep-tab-guests"_s << u"PoliceRegister"_s;
        QTest::newRow("bills register") << u"/app/reports/billsreg"_s << u"rep-tab-money"_s << u"rep-elsewhere-billsreg"_s;
        QTest::newRow("dues") << u"/app/reports/dues"_s << u"rep-tab-money"_s << u"RepTableView"_s;
        // With an unknown report the g in the address still counts, so the list of the staff group
        // is shown and not the dashboard.
        QTest::newRow("an unknown kind") << u"/app/reports/nothing?g=staff"_s << u"rep-tab-staff"_s << u"rep-list-work"_s;
    }
    // The body is waited for first, because it may need an answer from the service. After that the
    // tab, the summary and the month's Excel button must already be there, whichever body is
    // shown.
    void theAddressChoosesTheGroupAndTheBody()
    {
        QFETCH(QString, path);
        QFETCH(QString, tab);
        QFETCH(QString, body);
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, path));
        QTRY_VERIFY2(desk.find(body) && desk.find(body)->isVisible(), qPrintable(body));
        QVERIFY(desk.chosen(tab));
        QVERIFY(desk.find(u"rep-summary"_s) && desk.find(u"rep-month-excel"_s));
    }

    // Also fixes the month as the period chosen on a fresh start.
    void theDashboardPrintsOnceItsAnswerIsAtHand()
    {
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports"_s));
        QTRY_VERIFY(desk.find(u"rep-dash-print"_s));
        QVERIFY(desk.find(u"rep-per-month"_s));
        QVERIFY(desk.chosen(u"rep-per-month"_s));
    }

    void aKindNotBoundToThePeriodIsNotReadAgain()
    {
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports/dues"_s));
        QVERIFY(desk.shell.waitLive());
        QTRY_VERIFY(desk.find(u"rep-remind"_s));
        // The first read, then the one the live link asks for once it is up.
        QTRY_COMPARE(desk.reads(u"dues"_s), 2);
        // The log is cleared only after both expected reads have come in. Cleared earlier, the
        // second one would land in the new log and look like a read caused by the change of
        // period.
        desk.service().clearLog();
        QVERIFY(!desk.find(u"rep-period"_s));
        // Dues shows no period pills, so the period is changed through its provider, as if it had
        // been picked on another report.
        desk.shell.desk.container.notifier(repTimeProvider).set(RepTime { .per = u"today"_s });
        settle();
        QTRY_VERIFY(desk.find(u"rep-remind"_s));
        QCOMPARE(desk.reads(u"dues"_s), 0);
        // The period set while dues was open must still hold here, so the first read of money
        // starts from today. One read is expected, as the live link is already up.
        desk.go(u"/app/reports/money"_s);
        QTRY_COMPARE(desk.reads(u"money"_s), 1);
        QVERIFY(desk.find(u"rep-period"_s));
        QCOMPARE(desk.service().requestsTo("GET", repBase + u"money"_s).last().queryValue(u"from"_s),
            todayOnClock().toString(Qt::ISODate));
        // On a report bound to the period the same kind of change does cause a second read, and a
        // year starts at fyStart of today.
        desk.shell.desk.container.notifier(repTimeProvider).set(RepTime { .per = u"year"_s });
        QTRY_COMPARE(desk.reads(u"money"_s), 2);
        QCOMPARE(desk.service().requestsTo("GET", repBase + u"money"_s).last().queryValue(u"from"_s),
            fyStart(todayOnClock()).toString(Qt::ISODate));
    }

    void aHubNoteReadsTheOpenReportAgainKeepingItsRows()
    {
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports/dues"_s));
        QVERIFY(desk.shell.waitLive());
        QTRY_VERIFY(desk.find(u"rep-remind"_s));
        // The first read, then the one the live link asks for once it is up.
        QTRY_COMPARE(desk.reads(u"dues"_s), 2);
        const qsizetype before = desk.reads(u"dues"_s);
        // The next read is held without an answer, which keeps the page in the middle of reading.
        // Only in that state can the test tell that the old rows stay up and that no loading view
        // takes their place.
        desk.service().on("GET", repBase + u"dues"_s, FakeAnswer::hold());
        desk.shell.hub.broadcastChanged({ { u"kind"_s, u"bill"_s } });
        QTRY_COMPARE(desk.reads(u"dues"_s), before + 1);
        settle();
        QVERIFY(desk.find(u"rep-remind"_s) && desk.find(u"rep-remind"_s)->isVisible());
        QVERIFY(!desk.find(u"rep-loading"_s));
    }

    void pastMidnightThePeriodsDaysAndWordsMoveOn()
    {
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports/money"_s));
        QVERIFY(desk.shell.waitLive());
        QTRY_VERIFY(desk.find(u"rep-rows"_s));
        settle();
        // The number of reads before midnight, taken after settling. It later marks where the new
        // requests begin in the log.
        const qsizetype reads = desk.reads(u"money"_s);
        const QDate today = todayOnClock();
        QCOMPARE(desk.service().requestsTo("GET", repBase + u"money"_s).last().queryValue(u"to"_s), today.toString(Qt::ISODate));
        QTRY_VERIFY(desk.find<TextBlock>(u"rep-per-side"_s));
        const QString side = desk.find<TextBlock>(u"rep-per-side"_s)->text();
        // Goes 5 ms past midnight so that the timer is due and the clock already shows the next
        // day. From 10:00, for instance, this is a step of 14 hours and 5 ms.
        desk.shell.desk.clock.advance(untilMidnight(Clock::current().now()) + std::chrono::milliseconds(5));
        // Read again for the days that now end tomorrow. The live link may also read the old days
        // again, and that read may come last.
        const auto readsTomorrow = [&] {
            // Skips the requests made before midnight and accepts any later one that ends
            // tomorrow. Today was stored before the clock moved, so today plus one is the new day.
            const auto asked = desk.service().requestsTo("GET", repBase + u"money"_s);
            return std::any_of(asked.begin() + reads, asked.end(),
                [&](const auto &one) { return one.queryValue(u"to"_s) == today.addDays(1).toString(Qt::ISODate); });
        };
        QTRY_VERIFY2(desk.reads(u"money"_s) > reads && readsTomorrow(), qPrintable(Clock::current().now().toString(Qt::ISODate)));
        // The label is looked up again on each try, since the new day may have rebuilt it.
        QTRY_VERIFY(desk.find<TextBlock>(u"rep-per-side"_s) && desk.find<TextBlock>(u"rep-per-side"_s)->text() != side);
    }

    void tabGoesThroughTheControlsInReadingOrder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        // The keys are landmarks in their expected order and not a full list, so other controls
        // may come between them.
        QTest::newRow("dues: tabs, pills, buttons, rows, reminders")
            << u"/app/reports/dues"_s
            << QStringList { u"rep-tab-dash"_s, u"rep-tab-money"_s, u"rep-tab-staff"_s, u"rep-chip-money"_s, u"rep-chip-dues"_s,
                   u"rep-print"_s, u"rep-excel"_s, u"rep-rows"_s, u"rep-remind"_s };
        QTest::newRow("money: the period pills before the table")
            << u"/app/reports/money"_s
            << QStringList { u"rep-tab-money"_s, u"rep-chip-dues"_s, u"rep-per-today"_s, u"rep-per-month"_s, u"rep-per-pick"_s,
                   u"rep-print"_s, u"rep-rows"_s };
    }
    void tabGoesThroughTheControlsInReadingOrder()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, path));
        QTRY_VERIFY(desk.find(u"rep-rows"_s) && desk.find(u"rep-rows"_s)->isVisible());
        settle();
        const QList<QWidget *> walk = tabWalk(desk.shell.app.get(), 200);
        // Starts below the first index so that a control at position 0 passes. From then on each
        // key must be reached strictly later than the one before it, and must also have an
        // accessible name.
        qsizetype last = -1;
        for (const QString &key : keys) {
            QWidget *control = desk.find(key);
            QVERIFY2(control, qPrintable(key));
            const qsizetype at = reachedAt(walk, control);
            QVERIFY2(at > last, qPrintable(key));
            last = at;
            QVERIFY2(!accessible(control)->text(QAccessible::Name).isEmpty(), qPrintable(key));
        }
        // Each tab and pill says whether it is the one chosen.
        QVERIFY(desk.chosen(u"rep-tab-money"_s));
        QVERIFY(!desk.chosen(u"rep-tab-dash"_s));
        // On dues the chosen chip is dues itself. Money is checked by its period pill, where the
        // month is the starting choice.
        QVERIFY(desk.chosen(path.endsWith(u"dues"_s) ? u"rep-chip-dues"_s : u"rep-per-month"_s));
        // Reads as: if the money chip is chosen, the address must be that of money.
        QVERIFY(!desk.chosen(u"rep-chip-money"_s) || path.endsWith(u"money"_s));
    }

    // Follows one reminder from end to end: the statement is read, its PDF is posted to get a
    // link, the chat opens with that link, and the sending is noted.
    void aReminderWithTheStatementLinksItAndNotesTheSending()
    {
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports/dues"_s));
        QVERIFY(desk.remind());
        // The toast comes at the end of the reminder, so once it shows, the requests and the chat
        // can be checked without further waiting.
        QTRY_COMPARE(desk.toasts(), QStringList { u"WhatsApp opened for Amit Roy"_s });
        QVERIFY(!desk.busy());
        const QString today = todayOnClock().toString(Qt::ISODate);
        QVERIFY(!desk.service().requestsTo("GET", accBase).isEmpty());
        const QList<FakeRequest> statements = desk.service().requestsTo("GET", accBase + u"/ledgers/l9/statement"_s);
        QCOMPARE(statements.size(), 1);
        QCOMPARE(statements[0].queryValue(u"from"_s), u"2025-04-01"_s);
        QCOMPARE(statements[0].queryValue(u"to"_s), today);
        const QList<FakeRequest> links = desk.service().requestsTo("POST", accBase + u"/ledgers/l9/link"_s);
        QCOMPARE(links.size(), 1);
        QCOMPARE(links[0].header("content-type"), QByteArray("application/pdf"));
        // Here "to" is the mobile number and the last day is called "till", whereas the statement
        // request above uses "to" for the last day.
        QCOMPARE(links[0].queryValue(u"to"_s), u"9830012345"_s);
        QCOMPARE(links[0].queryValue(u"from"_s), u"2025-04-01"_s);
        QCOMPARE(links[0].queryValue(u"till"_s), today);
        QCOMPARE(links[0].queryValue(u"lang"_s), u"en"_s);
        // The code s9K1 at the end of the link is the same one noted with the sending below, which
        // ties the record to the statement that was shared.
        QCOMPARE(desk.chatText(),
            u"*Sagarika*\nDear Amit Roy, ₹3,400 is due on your bills.\nYour statement: https://tollora.example/s/s9K1"_s);
        const QList<FakeRequest> sent = desk.service().requestsTo("POST", accBase + u"/sent"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].json(), (QJsonObject { { u"ledgerId"_s, u"l9"_s }, { u"to"_s, u"9830012345"_s }, { u"code"_s, u"s9K1"_s } }));
        // A reminder is noted in one place only: with a statement under the accounts, without one
        // under the reports.
        QCOMPARE(desk.service().requestsTo("POST", repBase + u"reminded"_s).size(), 0);

        // Stands after all checks of requests and texts, so a machine without the PDF tools still
        // runs those. A failure above ends the test before the skip can hide it.
        if (!pdfReadersInstalled())
            QSKIP("qpdf and poppler are not installed");
        QTemporaryDir dir;
        const QString pdf = checkedPdf(dir, links[0].body, u"reminder.pdf"_s);
        QVERIFY(!pdf.isEmpty());
        const ReaderRun info = runReader(u"pdfinfo"_s, { pdf });
        QCOMPARE(info.exitCode, 0);
        // A4 in points, 595 by 842, for every page.
        for (const QSizeF &size : pdfPageSizes(info.out))
            QVERIFY(nearSize(size, QSizeF(595, 842)));
        // The ledger's name differs from the party's, Amit Roy, which shows that the PDF was made
        // from the statement and not from the dues row.
        QVERIFY2(info.out.contains(u"Ledger: Ravi Das"_s), qPrintable(info.out));
    }

    // Two separate reasons for having no statement: the right to accounts is missing while the
    // party has a ledger, or the right is there and the ledger is not.
    void withoutTheStatementTheBillsGoInTheMessage_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("ledger");
        QTest::newRow("no accounts right") << QStringList { u"reports.view"_s } << true;
        QTest::newRow("no ledger") << reportOwnerRights << false;
    }
    void withoutTheStatementTheBillsGoInTheMessage()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, ledger);
        ReportsDesk desk;
        QVERIFY(desk.open(rights, u"/app/reports/dues"_s, 1280, [ledger](FakeService &service) {
            QJsonObject dues = repDuesJson();
            if (!ledger) {
                QJsonArray rows = dues.value(u"rows"_s).toArray();
                QJsonObject party = rows.first().toObject();
                // A null ledgerId is how a party without a ledger is written. The changed row has
                // to be put back at each level, as these are copies.
                party.insert(u"ledgerId"_s, QJsonValue::Null);
                rows.replace(0, party);
                dues.insert(u"rows"_s, rows);
            }
            service.on("GET", repBase + u"dues"_s, FakeAnswer::json(dues));
        }));
        QVERIFY(desk.remind());
        QTRY_COMPARE(desk.toasts(), QStringList { u"WhatsApp opened for Amit Roy"_s });
        // The bill's number and amount take the place of the link.
        QCOMPARE(desk.chatText(), u"*Sagarika*\nDear Amit Roy, ₹3,400 is due on your bills: SB/0012 (₹3,400)."_s);
        const QList<FakeRequest> reminded = desk.service().requestsTo("POST", repBase + u"reminded"_s);
        QCOMPARE(reminded.size(), 1);
        // The amount due goes out as a plain number, 3400, without the sign and comma used in the
        // message.
        QCOMPARE(reminded[0].json(), (QJsonObject { { u"to"_s, u"9830012345"_s }, { u"name"_s, u"Amit Roy"_s }, { u"due"_s, 3400 } }));
        QCOMPARE(desk.service().requestsTo("POST", accBase + u"/ledgers/:id/link"_s).size(), 0);
        QCOMPARE(desk.service().requestsTo("POST", accBase + u"/sent"_s).size(), 0);
        QVERIFY(!desk.busy());
    }

    void aChatThatDoesNotOpenIsNotRecorded()
    {
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports/dues"_s));
        // Set after the page is open and before the press, so it is the reminder's own launch that
        // fails.
        desk.launcher().opens = false;
        QVERIFY(desk.remind());
        QTRY_COMPARE(desk.toasts(), QStringList { TolloraWhatsApp::notOpened(Ctx {}) });
        QVERIFY(!desk.busy());
        // Nothing may be noted on either path, because the party never got a message.
        QCOMPARE(desk.service().requestsTo("POST", accBase + u"/sent"_s).size(), 0);
        QCOMPARE(desk.service().requestsTo("POST", repBase + u"reminded"_s).size(), 0);
    }

    void aFailedStatementClosesTheCardAndSaysWhy()
    {
        ReportsDesk desk;
        // The failure comes at the first step of the reminder, so none of the later ones may run:
        // no PDF is posted and no chat opens. The test asks only that some toast appears and
        // leaves its wording open.
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports/dues"_s, 1280, [](FakeService &service) {
            service.on("GET", accBase + u"/ledgers/:id/statement"_s,
                FakeAnswer::problem(500, u"Statement failed"_s, u"The books are being closed."_s, u"busy"_s));
        }));
        QVERIFY(desk.remind());
        QTRY_VERIFY(!desk.toasts().isEmpty());
        QVERIFY(!desk.busy());
        QVERIFY(desk.launcher().opened.isEmpty());
        QCOMPARE(desk.service().requestsTo("POST", accBase + u"/ledgers/:id/link"_s).size(), 0);
    }

    void aMobileNoChatTakesIsRefusedBeforeAnyStatement()
    {
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports/dues"_s, 1280, [](FakeService &service) {
            // Eight digits in place of the ten in the usual mobile. The refusal must come before
            // the statement is read, so no link is made that could not be sent.
            service.on("GET", repBase + u"dues"_s, FakeAnswer::json(duesWithMobile(u"98300123"_s)));
        }));
        QVERIFY(desk.remind());
        QTRY_COMPARE(desk.toasts(), QStringList { TolloraWhatsApp::notOpened(Ctx {}) });
        QVERIFY(!desk.busy());
        QCOMPARE(desk.service().requestsTo("GET", accBase + u"/ledgers/:id/statement"_s).size(), 0);
        QCOMPARE(desk.service().requestsTo("POST", accBase + u"/ledgers/:id/link"_s).size(), 0);
        QVERIFY(desk.launcher().opened.isEmpty());
    }

    void aRecordThatFailsSaysTheChatOpened()
    {
        ReportsDesk desk;
        // Without the accounts right the reminder takes the way that posts to "reminded", which is
        // the request made to fail here.
        QVERIFY(desk.open({ u"reports.view"_s }, u"/app/reports/dues"_s, 1280, [](FakeService &service) {
            service.on("POST", repBase + u"reminded"_s,
                FakeAnswer::problem(500, u"Not kept"_s, u"The note was not kept."_s, u"busy"_s));
        }));
        QVERIFY(desk.remind());
        QTRY_COMPARE(desk.toasts().size(), 1);
        // Only the start is compared, because the reason for the failure follows it. The toast has
        // to say that the chat did open, or the user might send the same reminder twice.
        QVERIFY2(desk.toasts()[0].startsWith(u"WhatsApp opened for Amit Roy, but the reminder could not be noted: "_s),
            qPrintable(desk.toasts()[0]));
        QCOMPARE(desk.launcher().opened.size(), 1);
    }

    void aReminderWhoseScreenWentSendsNothingAndSaysNothing()
    {
        ReportsDesk desk;
        QVERIFY(desk.open(reportOwnerRights, u"/app/reports/dues"_s, 1280, [](FakeService &service) {
            FakeAnswer slow = FakeAnswer::json(accStatementJson());
            // The delay runs on the fake clock, so the answer stays on its way until the test
            // moves the time, and the page can be left in between.
            slow.delay = std::chrono::milliseconds(150);
            service.on("GET", accBase + u"/ledgers/:id/statement"_s, slow);
        }));
        QVERIFY(desk.remind());
        QTRY_VERIFY(desk.busy());
        // The request must be out before the page is left; otherwise the test would only show that
        // nothing had begun.
        QTRY_COMPARE(desk.service().requestsTo("GET", accBase + u"/ledgers/:id/statement"_s).size(), 1);
        desk.go(u"/app/rooms"_s);
        QVERIFY(!desk.shell.app->findChild<ReportsPage *>());
        // 200 ms is past the delay of 150, so the statement arrives with its page already gone.
        // The card must then close, and the reminder must stop without a link, a chat or a toast.
        desk.shell.desk.clock.advance(std::chrono::milliseconds(200));
        QTRY_VERIFY(!desk.busy());
        settle();
        QCOMPARE(desk.service().requestsTo("GET", accBase + u"/ledgers/:id/statement"_s).size(), 1);
        QCOMPARE(desk.service().requestsTo("POST", accBase + u"/ledgers/:id/link"_s).size(), 0);
        QVERIFY(desk.launcher().opened.isEmpty());
        QVERIFY(desk.toasts().isEmpty());
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("allowed");
        // The key of the widget that must be visible before the picture is taken, so that no
        // half-loaded page is saved.
        QTest::addColumn<QString>("ready");
        QTest::newRow("dashboard") << u"rep-page-dash"_s << u"/app/reports"_s << true << u"rep-dashboard"_s;
        QTest::newRow("group") << u"rep-page-group"_s << u"/app/reports?g=money"_s << true << u"rep-list-dues"_s;
        QTest::newRow("period") << u"rep-page-money"_s << u"/app/reports/money"_s << true << u"rep-period"_s;
        QTest::newRow("dues") << u"rep-page-dues"_s << u"/app/reports/dues"_s << true << u"rep-remind"_s;
        QTest::newRow("party") << u"rep-page-party"_s << u"/app/reports/dues?who=m:9830012345"_s << true << u"rep-remind"_s;
        QTest::newRow("pointer") << u"rep-page-acc"_s << u"/app/reports/acc"_s << true << u"rep-elsewhere-acc"_s;
        QTest::newRow("no right") << u"rep-page-none"_s << u"/app/reports/dues"_s << false << u"rep-no-right"_s;
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, allowed);
        QFETCH(QString, ready);
        ReportsDesk desk;
        QVERIFY(desk.open(allowed ? reportOwnerRights : QStringList { u"booking.create"_s }, path));
        // Each width is taken twice, light and then dark or the other way round, with the dark
        // ones in Bengali, so four pictures cover size, colours and language.
        for (const ShotSetup &setup : { ShotSetup { .width = 1280 }, ShotSetup { .width = 390, .dark = true, .language = Language::Bn },
                 ShotSetup { .width = 390 }, ShotSetup { .width = 1280, .dark = true, .language = Language::Bn } }) {
            // The new look is applied before waiting, because it may rebuild the page. The wait
            // below then sees the widgets that will be in the picture.
            showWithContext(desk.shell.app.get(), { .width = setup.width, .height = setup.width < 600 ? 844 : 900,
                                                       .dark = setup.dark, .language = setup.language });
            QTRY_VERIFY2(desk.find(ready) && desk.find(ready)->isVisible(), qPrintable(ready));
            // Checks that the button already speaks the chosen language, so a picture cannot be
            // saved with the words of the look before it.
            if (ready == u"rep-remind"_s)
                QVERIFY(accessible(desk.find(ready))->text(QAccessible::Name).contains(
                    setup.language == Language::Bn ? u"মনে করান"_s : u"Remind"_s));
            desk.shoot(name, setup);
        }
    }
};

// Supplies the program's main for this class. As the Q_OBJECT class is defined in a .cpp file, its
// moc output has to be included after it, or the meta-object would be missing when linking.
TOLLORA_TEST_MAIN(ReportsPageTest)
#include "tst_reports_page.moc"
