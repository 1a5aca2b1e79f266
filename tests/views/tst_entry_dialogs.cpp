// The dialogs that write into the books, on the fake service: the accountant's entry dialog with
// its ledger field, and the desk's expense dialog; what each sends, refuses and shows.

#include "accessible.h"
#include "accounts_json.h"
#include "accounts_routes.h"
#include "focused_keys.h"
#include "jpeg_picture.h"
#include "shell_desk.h"
#include "test_languages.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/overlay/overlay.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/pickers/day_picker.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/entry_dialog/entry_dialog.h"
#include "features/accounts/entry_dialog/ledger_field.h"
#include "features/accounts/expense_dialog/expense_dialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QString booksPath = u"/api/v1/hotels/:id/accounts"_s;
const QString duesPath = u"/api/v1/hotels/:id/bills/dues"_s;

HotelSummary writerHotel(const QStringList &rights)
{
    return HotelSummary::fromJson({ { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
        { u"roleName"_s, u"Manager"_s }, { u"roleKind"_s, u"Manager"_s },
        { u"permissions"_s, QJsonArray::fromStringList(rights) } });
}

QJsonObject dueBillJson(const QString &id, const QString &number, const QString &madeAt, double total, double due)
{
    return { { u"id"_s, id }, { u"number"_s, number }, { u"bookingId"_s, u"b1"_s }, { u"madeAt"_s, madeAt },
        { u"total"_s, total }, { u"due"_s, due }, { u"days"_s, 2 }, { u"mobile"_s, u"9830012345"_s },
        { u"guest"_s, u"Ravi Das"_s } };
}

// Ravi Das owes two bills, the older one part paid; a third was made after the books' today.
QJsonObject guestDuesJson()
{
    return { { u"dues"_s,
        QJsonArray { QJsonObject { { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Ravi Das"_s }, { u"due"_s, 2600 },
            { u"days"_s, 3 }, { u"ledgerId"_s, u"g1"_s }, { u"mobiles"_s, QJsonArray { u"9830012345"_s } },
            { u"bills"_s,
                QJsonArray { dueBillJson(u"bl1"_s, u"SG/25-26/0007"_s, u"2025-06-11T10:00:00"_s, 5600, 1600.5),
                    dueBillJson(u"bl2"_s, u"SG/25-26/0009"_s, u"2025-06-13T12:00:00"_s, 999.5, 999.5),
                    dueBillJson(u"bl3"_s, u"SG/25-26/0011"_s, u"2025-06-15T09:00:00"_s, 500, 500) } } } } } };
}

struct WriteDesk {
    ShellDesk shell;

    bool open(const QStringList &rights, int width, const std::function<void(FakeService &)> &answers = {})
    {
        shell.hotels = { writerHotel(rights).toJson() };
        serveAccounts(shell.desk.service);
        shell.desk.service.on("GET", duesPath, FakeAnswer::json(guestDuesJson()));
        if (answers)
            answers(shell.desk.service);
        shell.desk.service.grant(rights);
        if (!shell.open())
            return false;
        shell.show({ .width = width });
        shell.router().go(Location::parse(u"/app/accounts/settings"_s));
        shell.finishTransitions();
        return true;
    }
    ProviderContainer &container() { return shell.desk.container; }
    QWidget *window() { return shell.app.get(); }
    template <typename T = QWidget> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    QLineEdit *line(const QString &key) { return find<QLineEdit>(key); }
    QList<FakeRequest> sent(const QByteArray &method, const QString &pattern)
    {
        return shell.desk.service.requestsTo(method, pattern);
    }
    QJsonObject lastBody(const QByteArray &method, const QString &pattern)
    {
        const QList<FakeRequest> all = sent(method, pattern);
        return all.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(all.last().body).object();
    }
};

void pressIt(QWidget *control)
{
    QVERIFY(control);
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class EntryDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void picturesOfTheEntryDialog()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280));
        const QList<ShotSetup> looks { { .width = 1280, .height = 900 },
            { .width = 1280, .height = 900, .dark = true, .language = Language::Bn },
            { .width = 390, .height = 844, .dark = true }, { .width = 390, .height = 844, .language = Language::Bn } };
        for (const ShotSetup &look : looks) {
            showWithContext(desk.window(), look);
            for (const QString &type : { u"receipt"_s, u"payment"_s, u"contra"_s, u"journal"_s }) {
                openEntry(desk.container(), desk.window(), type);
                QTRY_VERIFY(desk.find(u"entry-save"_s));
                settle();
                QVERIFY(!saveShot(picture(desk.window()), shotName(u"entry-dialog-"_s + type, look)).isEmpty());
                Overlay::dismiss(desk.find(u"entry-dialog"_s));
                QTRY_VERIFY(!desk.find(u"entry-dialog"_s));
            }
        }
    }

    void picturesOfTheExpenseDialog()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280));
        const QList<ShotSetup> looks { { .width = 1280, .height = 900 },
            { .width = 1280, .height = 900, .dark = true, .language = Language::Bn },
            { .width = 390, .height = 844, .dark = true }, { .width = 390, .height = 844, .language = Language::Bn } };
        for (const ShotSetup &look : looks) {
            showWithContext(desk.window(), look);
            openExpense(desk.container(), desk.window());
            QTRY_VERIFY(desk.find(u"exp-save"_s));
            settle();
            QVERIFY(!saveShot(picture(desk.window()), shotName(u"expense-dialog"_s, look)).isEmpty());
            pressIt(desk.find(u"exp-save"_s));
            QTRY_VERIFY(desk.find(u"exp-heads"_s));
            settle();
            QVERIFY(!saveShot(picture(desk.window()), shotName(u"expense-dialog-errors"_s, look)).isEmpty());
            Overlay::dismiss(desk.find(u"expense-dialog"_s));
            QTRY_VERIFY(!desk.find(u"expense-dialog"_s));
        }
    }
};

TOLLORA_TEST_MAIN(EntryDialogsTest)
#include "tst_entry_dialogs.moc"
