// "Month in Excel" on the fake service with the fake save dialog and share sheet: the months
// offered from the books' start, the sheets with their rows, the file's name, a save that is
// recorded once, a cancelled save and a dismissed share that record nothing, a record that fails
// after the file went out, a month that cannot be read, closing mid-save; pictures.

#include "core/overlay/overlay.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "features/reports/month_excel/month_excel_dialog.h"
#include "features/reports/reports_screens.h"
#include "report_dialog_desk.h"
#include "report_json.h"
#include "session_desk.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QAccessible>
#include <QPushButton>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Both routes are used to look up the requests the dialog made and, in some tests, to set its
// answer, so one constant keeps the two in step.
const QString monthPath = u"/api/v1/hotels/:h/reports/month-excel"_s;
const QString exportedPath = u"/api/v1/hotels/:h/reports/exported"_s;

// Adds the steps the dialog tests share. The order is open(), then any special answers, then
// show(), then openDialog(), because the dialog reads its month as it opens.
struct MonthDesk : ReportDialogDesk {
    // Starts the dialog's coroutine and leaves it running: it ends only when the dialog closes, so
    // waiting for it here would block the test. The flag is set after the co_await and tells that
    // the dialog is gone.
    void openDialog()
    {
        // The coroutine takes the desk and the flag as parameters, not as captures. Parameters are
        // kept in the coroutine's frame, while captures would die with the lambda object at the
        // end of this statement.
        [](MonthDesk *self, std::shared_ptr<bool> into) -> QCoro::Task<> {
            co_await openMonthExcel(self->desk.container, &self->window);
            *into = true;
        }(this, closed);
        QTRY_VERIFY(named(u"month-excel"_s));
    }
    // Looks the sheets up again at each poll, since they may not exist before the month is read.
    // Gives false when the wait runs out.
    bool sheetsShown()
    {
        return QTest::qWaitFor([&] { return named(u"xl-sheets"_s) && named(u"xl-sheets"_s)->isVisible(); });
    }
    // Gives a text block's own text, or the texts of all blocks inside another widget joined by
    // spaces. A key that finds nothing gives an empty string, so a comparison fails without a
    // crash.
    QString textOf(const QString &key)
    {
        QStringList texts;
        QWidget *box = named(key);
        if (auto *block = qobject_cast<TextBlock *>(box))
            return block->text();
        for (const TextBlock *block : box ? box->findChildren<TextBlock *>() : QList<TextBlock *>())
            texts << block->text();
        return texts.join(u' ');
    }
    // Counts the requests sent, whatever their answer: one that is refused or still waiting counts
    // as well.
    int exports() { return int(desk.service.requestsTo("POST", exportedPath).size()); }
};

} // namespace

class MonthExcelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMonthsOffered_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<std::optional<QDate>>("first");
        QTest::addColumn<QList<QDate>>("months");
        // Twelve months, newest first: back 0 is March 2026 and back 11 is April 2025.
        QList<QDate> fromMarch;
        for (int back = 0; back < 12; ++back)
            fromMarch << QDate(2026, 3, 1).addMonths(-back);
        QTest::newRow("March without a start") << QDate(2026, 3, 9) << std::optional<QDate>() << fromMarch;
        QTest::newRow("started this month") << QDate(2026, 3, 9) << std::optional(QDate(2026, 3, 1))
                                            << QList<QDate> { QDate(2026, 3, 1) };
        // Both ends count: November to March makes five months.
        QTest::newRow("started last November") << QDate(2026, 3, 9) << std::optional(QDate(2025, 11, 1))
                                               << QList<QDate> { QDate(2026, 3, 1), QDate(2026, 2, 1), QDate(2026, 1, 1),
                                                      QDate(2025, 12, 1), QDate(2025, 11, 1) };
    }
    void theMonthsOffered()
    {
        QFETCH(QDate, today);
        QFETCH(std::optional<QDate>, first);
        QFETCH(QList<QDate>, months);
        QCOMPARE(MonthExcelDialog::months(today, first), months);
        // Whatever the start, the running month leads the list and is given by its first day, here
        // 1 March for 9 March.
        QCOMPARE(MonthExcelDialog::months(today, first).first(), QDate(2026, 3, 1));
    }

    void theFileName_data()
    {
        QTest::addColumn<QString>("hotel");
        QTest::addColumn<QString>("name");
        QTest::newRow("a hotel") << u"Sea View Lodge"_s << u"Tollora - Sea View Lodge - January 2026.xlsx"_s;
        // An empty name leaves both separators standing, hence the two spaces between the dashes.
        QTest::newRow("no hotel") << QString() << u"Tollora -  - January 2026.xlsx"_s;
        // Characters a file name cannot hold are dropped and not replaced: "Sea/View: Lodge"
        // becomes "SeaView Lodge". The line break in the next row goes the same way.
        QTest::newRow("a slash and a colon") << u"Sea/View: Lodge"_s << u"Tollora - SeaView Lodge - January 2026.xlsx"_s;
        QTest::newRow("a line break") << u"Sea View\nLodge"_s << u"Tollora - Sea ViewLodge - January 2026.xlsx"_s;
    }
    void theFileName()
    {
        QFETCH(QString, hotel);
        QFETCH(QString, name);
        QCOMPARE(MonthExcelDialog::fileName(hotel, QDate(2026, 1, 1)), name);
    }

    void theMonthShowsItsSheetsAndASaveIsRecordedOnce()
    {
        MonthDesk month;
        QVERIFY(month.open());
        month.show();
        month.openDialog();
        QVERIFY(month.sheetsShown());
        const QList<FakeRequest> asked = month.desk.service.requestsTo("GET", monthPath);
        // Opening reads one month only; the other chips cost no request until they are tapped.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue(u"month"_s), u"2026-12"_s);
        // The books started in August: five chips, December so far first.
        QVERIFY(month.named(u"xl-month-2026-08"_s));
        // July lies before the books' start, so it has no chip at all.
        QVERIFY(!month.named(u"xl-month-2026-07"_s));
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(month.named(u"xl-month-2026-12"_s))->text(QAccessible::Name),
            u"December 2026, so far"_s);
        QVERIFY(month.textOf(u"xl-sheet-guests"_s).endsWith(u"2 rows"_s));
        // The word stays "rows" even for a single row. Only the end is compared, because the box's
        // text begins with other words.
        QVERIFY(month.textOf(u"xl-sheet-dues"_s).endsWith(u"1 rows"_s));
        QVERIFY(month.textOf(u"xl-file-name"_s).endsWith(u" - December 2026.xlsx"_s));

        QTemporaryDir folder;
        const QString path = folder.filePath(u"month.xlsx"_s);
        // The fake save dialog answers with this path, so it has to be set before the button is
        // tapped.
        month.desk.platform.files->answer = path;
        month.tap(u"xl-save"_s);
        QTRY_COMPARE(month.exports(), 1);
        // The record carries the month as readable text, unlike the read above, which asks for
        // "2026-12".
        QCOMPARE(month.desk.service.requestsTo("POST", exportedPath).first().json(),
            (QJsonObject { { u"report"_s, u"month"_s }, { u"format"_s, u"xlsx"_s }, { u"subject"_s, u"December 2026"_s } }));
        QTRY_VERIFY(month.named(u"xl-made"_s)->isVisible());
        QCOMPARE(month.textOf(u"xl-made"_s), u"Made · History notes it"_s);
        QTRY_COMPARE(toastTexts(month.window).value(0), u"Saved: "_s + path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // An xlsx workbook is a zip archive, and those begin with the letters PK.
        QVERIFY(saved.readAll().startsWith("PK"));

        // Another month clears the note and reads that month.
        month.tap(u"xl-month-2026-11"_s);
        // Waiting for the second read first makes sure the tap has taken effect before the note is
        // looked at.
        QTRY_COMPARE(month.desk.service.requestsTo("GET", monthPath).size(), 2);
        QVERIFY(!month.named(u"xl-made"_s)->isVisible());
    }

    void aCancelledSaveAndADismissedShareRecordNothing()
    {
        MonthDesk month;
        QVERIFY(month.open());
        month.show();
        month.openDialog();
        QVERIFY(month.sheetsShown());
        // No path means the save dialog was left without a choice.
        month.desk.platform.files->answer = std::nullopt;
        month.tap(u"xl-save"_s);
        // The share is tapped only when the save button can be used again, so the two actions do
        // not overlap.
        QTRY_VERIFY(month.named(u"xl-save"_s)->isEnabled());
        month.desk.platform.share->fileOutcome = ShareOutcome::Cancelled;
        month.tap(u"xl-share"_s);
        // The sheet did receive the file; it is the cancelled outcome that keeps it from being
        // recorded.
        QTRY_COMPARE(month.desk.platform.share->files.size(), 1);
        QTRY_VERIFY(month.named(u"xl-share"_s)->isEnabled());
        QCOMPARE(month.exports(), 0);
        QVERIFY(!month.named(u"xl-made"_s)->isVisible());
        QVERIFY(toastTexts(month.window).isEmpty());
    }

    void aShareIsRecordedWithoutASavedToast()
    {
        MonthDesk month;
        QVERIFY(month.open());
        month.show();
        month.openDialog();
        QVERIFY(month.sheetsShown());
        month.tap(u"xl-share"_s);
        QTRY_COMPARE(month.exports(), 1);
        const FakeShare::File shared = month.desk.platform.share->files.first();
        // The share sheet gets the workbook's bytes and its name directly, with no path chosen by
        // the user.
        QVERIFY(shared.bytes.startsWith("PK"));
        QVERIFY(shared.fileName.endsWith(u" - December 2026.xlsx"_s));
        QTRY_VERIFY(month.named(u"xl-made"_s)->isVisible());
        // The toast names the path of a saved file, and a share has none; the note in the dialog
        // is the only sign.
        QVERIFY(toastTexts(month.window).isEmpty());
    }

    void aFileThatWentOutButWasNotRecordedSaysSo()
    {
        MonthDesk month;
        QVERIFY(month.open());
        // Only the record fails: the month is still read and the file still written.
        month.desk.service.on("POST", exportedPath, FakeAnswer::json(QJsonObject {}, 503));
        month.show();
        month.openDialog();
        QVERIFY(month.sheetsShown());
        QTemporaryDir folder;
        const QString path = folder.filePath(u"month.xlsx"_s);
        month.desk.platform.files->answer = path;
        month.tap(u"xl-save"_s);
        QTRY_VERIFY(!toastTexts(month.window).isEmpty());
        // One toast tells both halves: where the file is, and that the record failed. The reason
        // after the colon is left open, and the whole text is printed if the check fails.
        QVERIFY2(toastTexts(month.window).first().startsWith(u"Saved: "_s + path + u". It could not be recorded: "_s),
            qPrintable(toastTexts(month.window).first()));
        QVERIFY(!month.named(u"xl-made"_s)->isVisible());
        // The button is free again, so the user can try once more.
        QVERIFY(month.named(u"xl-save"_s)->isEnabled());
    }

    void aMonthThatCannotBeReadShowsTheErrorAndTriesAgain()
    {
        MonthDesk month;
        QVERIFY(month.open());
        QJsonObject broken = repMonthExcelJson();
        // Replaces the dues sheet with one that has nothing but an empty list of rows, which is
        // not enough for the month to be read.
        broken.insert(u"dues"_s, QJsonObject { { u"rows"_s, QJsonArray {} } });
        month.desk.service.on("GET", monthPath, FakeAnswer::json(broken));
        month.show();
        month.openDialog();
        QTRY_VERIFY(month.named(u"xl-error"_s));
        QVERIFY(!month.named(u"xl-save"_s)->isEnabled());
        QVERIFY(!month.named(u"xl-share"_s)->isEnabled());
        // The good answer has to be in place before the retry button is clicked, as the click asks
        // again.
        month.desk.service.on("GET", monthPath, FakeAnswer::json(repMonthExcelJson()));
        QTest::mouseClick(month.named<ErrorBox>(u"xl-error"_s)->retryButton(), Qt::LeftButton);
        QVERIFY(month.sheetsShown());
        QVERIFY(month.named(u"xl-save"_s)->isEnabled());
    }

    void closingWhileSavingEndsCalmly()
    {
        MonthDesk month;
        QVERIFY(month.open());
        month.show();
        month.openDialog();
        QVERIFY(month.sheetsShown());
        // The record is never answered, so the dialog is closed while it still waits.
        month.desk.service.on("POST", exportedPath, FakeAnswer::hold());
        month.tap(u"xl-share"_s);
        // The request must have gone out before the close; otherwise the test would close an idle
        // dialog.
        QTRY_COMPARE(month.exports(), 1);
        Overlay::close(month.named(u"month-excel"_s));
        // The flag turns true only when the dialog's coroutine has returned, so a task stuck on
        // the held answer would fail here.
        QTRY_VERIFY(*month.closed);
        QVERIFY(!month.named(u"month-excel"_s));
    }

    void pictures()
    {
        // Two themes, two languages and two widths make eight pictures, each from a fresh desk so
        // that nothing carries over.
        for (const bool dark : { false, true }) {
            for (const Language language : { Language::En, Language::Bn }) {
                for (const int width : { 390, 1280 }) {
                    MonthDesk month;
                    QVERIFY(month.open());
                    const ShotSetup setup { .width = width, .dark = dark, .language = language };
                    month.show(setup);
                    month.openDialog();
                    QVERIFY(month.sheetsShown());
                    settle();
                    QVERIFY(!saveShot(picture(&month.window), shotName(u"month-excel"_s, setup)).isEmpty());
                }
            }
        }
    }
};

TOLLORA_TEST_MAIN(MonthExcelTest)
#include "tst_month_excel.moc"
