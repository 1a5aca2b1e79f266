// A guest, hotel or layout named with a folder separator, "..", a NUL, 300 letters or Bengali
// gives, through every save path, one file inside the folder the user chose, which opens.

#include "bill_json.h"
#include "core/platform/file_selector.h"
#include "core/print/report_file.h"
#include "features/bills/bill.h"
#include "features/bills/bill_file.h"
#include "features/guests/register/register_doc.h"
#include "features/report_engine/report_doc.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A save dialog that takes the proposed name in one folder, as a user pressing Save does.
class SaveInFolder final : public FileSelector {
public:
    explicit SaveInFolder(QString folder) : folder(std::move(folder)) { }
    QCoro::Task<std::optional<QString>> pickFile(FilePickOptions) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> saveFileName(FileSaveOptions options) override
    {
        // The suggested name is joined on unchanged, so a separator or ".." still in it would lead
        // out of the folder. The name has to be made fit for a file before the dialog is asked.
        co_return folder + u'/' + options.suggestedName;
    }

private:
    QString folder;
};

using NameOf = std::function<QString(const QString &name)>;

// The name goes into both the guest's name and the bill number, so it is tried whichever of them
// the file name uses. The number also brings two slashes of its own: "a" gives "a/25-26/0007".
Bill billNamed(const QString &name)
{
    QJsonObject json = billJson();
    json.insert(u"guestName"_s, name);
    json.insert(u"number"_s, name + u"/25-26/0007"_s);
    return Bill::fromJson(json);
}

RegisterGiving givingNamed(const QString &name)
{
    return { .layout = RegisterLayout { .id = u"l1"_s, .name = name, .columns = {}, .isDefault = false },
        .rows = {}, .from = QDate(2026, 3, 1), .to = QDate(2026, 3, 9), .givenTo = name };
}

ReportDoc reportNamed(const QString &name)
{
    ReportDoc doc;
    doc.title = name;
    doc.subtitle = name;
    return doc;
}

// Every save path's file name.
const QList<std::pair<const char *, NameOf>> &savePaths()
{
    // Built on the first call and kept, so the returned reference stays valid. Each entry puts the
    // one name into all the texts it can set, the document's own and the separate argument alike.
    static const QList<std::pair<const char *, NameOf>> paths {
        { "bill PDF", [](const QString &name) { return billFileName(billNamed(name), name, u"pdf"_s); } },
        { "register PDF", [](const QString &name) { return registerFileName(name, givingNamed(name), u"pdf"_s); } },
        { "register workbook",
            [](const QString &name) { return registerFileName(name, givingNamed(name), u"xlsx"_s); } },
        { "report CSV", [](const QString &name) { return reportFileName(reportNamed(name), name, u"csv"_s); } },
        { "report workbook", [](const QString &name) { return reportFileName(reportNamed(name), name, u"xlsx"_s); } },
    };
    return paths;
}

} // namespace

// QTest::addColumn and QFETCH need NameOf as a metatype, and the macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(NameOf)

class FileNamesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aNameFromDataSavesOneFileInTheChosenFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NameOf>("nameOf");
        const QList<std::pair<const char *, QString>> names {
            { "a folder separator", u"Sea/View\\Lodge"_s },
            { "two dots", u".."_s },
            { "a way up", u"../../etc/passwd"_s },
            { "a NUL", u"Rina"_s + QChar(u'\0') + u"Sen"_s },
            { "300 letters", QString(300, u'a') },
            { "Bengali", u"সাগরিকা অতিথিশালা"_s },
        };
        // Six names over five save paths make 30 rows, each tagged with its path and kind of name.
        for (const auto &[nameKind, name] : names) {
            for (const auto &[path, nameOf] : savePaths())
                QTest::addRow("%s, %s", path, nameKind) << name << nameOf;
        }
    }

    void aNameFromDataSavesOneFileInTheChosenFolder()
    {
        QFETCH(QString, name);
        QFETCH(NameOf, nameOf);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        SaveInFolder dialogs(folder.path());
        // The dialog and the folder are declared before the task, so they are destroyed after it.
        auto saving = saveReportFile(dialogs, "the file", nameOf(name));
        QVERIFY(finishes(saving));
        const std::optional<QString> saved = valueOf(saving);
        QVERIFY(saved);
        const QFileInfo file(*saved);
        // Both sides are canonical because the temporary folder may itself be reached through a
        // symbolic link.
        QCOMPARE(file.absoluteDir().canonicalPath(), QDir(folder.path()).canonicalPath());
        // Counted in UTF-8 bytes, the way common file systems limit a name: a Bengali letter takes
        // three, so counting characters would let too long a name pass.
        QVERIFY(file.fileName().toUtf8().size() <= 255);
        // Hidden files are listed too, so a leftover or a name starting with a dot would show up
        // here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { file.fileName() });
        QFile written(*saved);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("the file"));
    }
};

TOLLORA_TEST_MAIN(FileNamesTest)
#include "tst_file_names.moc"
