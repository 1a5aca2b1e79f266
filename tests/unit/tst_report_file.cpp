/*
 * Checks how a report file is named, how the save dialog is set up for it, and what reaches the
 * disk. A test that saves first sets the fake dialog's answer, or leaves it unset to act as a
 * cancel, then calls save and waits for the task with finishes before reading its value or
 * failure. The dialog object is shared by the tests, so init clears its records and gives each
 * test a new folder. Files are then read back from disk rather than trusting the task's result.
 */
#include "core/platform/file_selector.h"
#include "core/print/report_file.h"
#include "core/theme/ctx.h"
#include "fake_plugins.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened reads as empty, so a comparison with non-empty bytes also
    // proves that the file exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ReportFileTest : public QObject {
    Q_OBJECT

    FakeFileSelector dialogs;
    // Held by pointer so that init can replace it; the replaced QTemporaryDir deletes its folder
    // and what is in it.
    std::unique_ptr<QTemporaryDir> dir;

    QCoro::Task<QString> save(const QByteArray &bytes, const QString &fileName)
    {
        return saveReportFile(dialogs, bytes, fileName);
    }

private Q_SLOTS:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        dialogs.saves.clear();
        // An unset answer means the user cancelled, so a path left over from an earlier test would
        // turn a cancel into a save.
        dialogs.answer.reset();
    }

    void dialogIsDressedForTheFileKind_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pdf") << u"Bill 12.pdf"_s << u"Save PDF"_s << u"PDF (*.pdf)"_s << u"pdf"_s;
        // The kind is recognised whatever the case, but filter and suffix repeat the extension as
        // typed: BILL.PDF gives *.PDF, not *.pdf.
        QTest::newRow("capital PDF keeps its case") << u"BILL.PDF"_s << u"Save PDF"_s << u"PDF (*.PDF)"_s << u"PDF"_s;
        QTest::newRow("xlsx") << u"April.xlsx"_s << u"Save Excel"_s << u"Excel (*.xlsx)"_s << u"xlsx"_s;
        QTest::newRow("csv") << u"day.Csv"_s << u"Save CSV"_s << u"CSV (*.Csv)"_s << u"Csv"_s;
        QTest::newRow("png") << u"bill.png"_s << u"Save Picture"_s << u"Picture (*.png)"_s << u"png"_s;
        QTest::newRow("other extension") << u"notes.txt"_s << u"Save File"_s << u"File (*.txt)"_s << u"txt"_s;
        QTest::newRow("no dot") << u"register"_s << u"Save File"_s << u"File (*.)"_s << QString();
        // A dot in first place starts no extension, so this name is treated like one without a
        // dot.
        QTest::newRow("only a leading dot") << u".pdf"_s << u"Save File"_s << u"File (*.)"_s << QString();
    }
    void dialogIsDressedForTheFileKind()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        const FileSaveOptions options = reportSaveOptions(fileName);
        QCOMPARE(options.title, title);
        QCOMPARE(options.nameFilters, QStringList { filter });
        QCOMPARE(options.defaultSuffix, suffix);
        QCOMPARE(options.suggestedName, fileName);
    }

    void namesFromDataAreMadeSafe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("folder separators") << u"Bill 12/2026\\A.pdf"_s << u"Bill 12-2026-A.pdf"_s;
        // Slashes become hyphens and the leading dots are trimmed, while the dots further in stay.
        QTest::newRow("parent folder") << u"../../etc/passwd"_s << u"-..-etc-passwd"_s;
        QTest::newRow("control characters") << u"Anita\nRoy\t\x1b.pdf"_s << u"AnitaRoy.pdf"_s;
        QTest::newRow("dots and spaces at the ends") << u" . Bill.pdf. "_s << u"Bill.pdf"_s;
        QTest::newRow("Bengali kept") << u"বিল ১২.pdf"_s << u"বিল ১২.pdf"_s;
    }
    void namesFromDataAreMadeSafe()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(safeFileName(name), safe);
    }

    void longNameIsCutOnAWholeCharacterKeepingItsExtension()
    {
        const QString name = QString(200, u'a') + QString(40, QChar(0x09AC)) + u".pdf"_s; // 200 + 120 + 4 bytes
        // The extension's 4 bytes are kept back from the 255, leaving 251. The 200 letters take
        // 200, and the other 51 hold 17 Bengali letters of 3 UTF-8 bytes each.
        QCOMPARE(safeFileName(name), QString(200, u'a') + QString(17, QChar(0x09AC)) + u".pdf"_s); // 255 bytes
    }

    void proposedNameIsCleanedBeforeTheDialogSeesIt()
    {
        auto task = save("x", u"Bill 7/2026\n.pdf"_s);
        QVERIFY(finishes(task));
        QCOMPARE(dialogs.saves.size(), 1);
        QCOMPARE(dialogs.saves.first().suggestedName, u"Bill 7-2026.pdf"_s);
    }

    void cancelledDialogWritesNothing()
    {
        auto task = save("%PDF-1.4", u"Bill.pdf"_s);
        QVERIFY(finishes(task));
        QVERIFY_THROWS_EXCEPTION(ReportSaveCancelled, rethrowFailure(task));
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    void chosenFileGetsTheBytes()
    {
        const QString path = dir->filePath(u"Bill.pdf"_s);
        dialogs.answer = path;
        auto task = save("%PDF-1.4 whole", u"Bill.pdf"_s);
        QVERIFY(finishes(task));
        QCOMPARE(*valueOf(task), path);
        QCOMPARE(readAll(path), "%PDF-1.4 whole");
    }

    void replacedFileHoldsOnlyTheNewBytes()
    {
        const QString path = dir->filePath(u"Bill.pdf"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Much longer than the new content, so a save that failed to shorten the file would leave
        // a visible tail.
        old.write(QByteArray(4096, 'o'));
        old.close();
        dialogs.answer = path;
        auto task = save("new", u"Bill.pdf"_s);
        QVERIFY(finishes(task));
        QCOMPARE(readAll(path), "new");
        // The listing also catches a temporary or backup file left beside the saved one.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList { u"Bill.pdf"_s });
    }

    void folderThatRefusesTheFileGivesAClearError()
    {
        // /proc takes no new files, not even from root.
        const QString path = u"/proc/tollora-save-test.pdf"_s;
        dialogs.answer = path;
        auto task = save("%PDF", u"Bill.pdf"_s);
        QVERIFY(finishes(task));
        // Caught by hand because the exception's own details are checked, not just its type.
        try {
            rethrowFailure(task);
            QFAIL("the save did not fail");
        } catch (const ReportSaveFailed &failure) {
            QVERIFY(failure.folderRefused());
            QCOMPARE(failure.path(), path);
            QCOMPARE(reportSaveText(Ctx {}, failure),
                     u"The file cannot be saved in that folder. Pick another folder."_s);
            QCOMPARE(reportSaveText(Ctx { .language = Language::Bn }, failure),
                     u"ওই ফোল্ডারে ফাইল সেভ করা যাচ্ছে না। অন্য ফোল্ডার বাছুন।"_s);
        }
        QVERIFY(!QFile::exists(path));
    }

    void readOnlyFolderKeepsItsOldFile()
    {
        // Root is not held back by permission bits, so the save would succeed.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the /proc case covers it");
        const QString path = dir->filePath(u"Bill.pdf"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // The old file itself stays writable; what is refused is creating or renaming entries in
        // the folder. The expected failure therefore depends on the save needing a new file there
        // instead of writing in place.
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::ExeOwner);
        dialogs.answer = path;
        auto task = save("new", u"Bill.pdf"_s);
        QVERIFY(finishes(task));
        QVERIFY_THROWS_EXCEPTION(ReportSaveFailed, rethrowFailure(task));
        // Write permission has to return, or the temporary folder's contents could not be deleted.
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(readAll(path), "old");
    }
};

TOLLORA_TEST_MAIN(ReportFileTest)
#include "tst_report_file.moc"
