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
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/pickers/day_picker.h"
#include "features/accounts/accounts_screens.h"
#include "features/bills/bill_state.h"
#include "features/accounts/entry_dialog/entry_dialog.h"
#include "features/accounts/entry_dialog/ledger_field.h"
#include "features/accounts/expense_dialog/expense_dialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Opens the entry dialog and the expense dialog over a whole shell on a fake service, works them
// by keyboard and by accessible press actions, and checks the JSON they send and the words they
// show. WriteDesk.open sets up the routes, rights and window, and each test then opens a dialog on
// that window. Timed answers, and the pause before a search, run on the desk's own clock, so a
// test has to advance it before they happen. Most checks wait, because focus, lists and answers
// come through the event loop.
const QString booksPath = u"/api/v1/hotels/:id/accounts"_s;
const QString duesPath = u"/api/v1/hotels/:id/bills/dues"_s;

// The role is the same whatever the rights, so what a test may do depends on the permissions list
// alone.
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
QJsonArray guestDuesJson()
{
    // The guest's due of 2600 is the sum of the first two bills, 1600.50 + 999.50. The third, made
    // on 15 June while the books stand at 14 June, is not part of it. The ledgerId g1 is the
    // ledger that a receipt from this guest credits.
    return QJsonArray { QJsonObject { { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Ravi Das"_s }, { u"due"_s, 2600 },
            { u"days"_s, 3 }, { u"ledgerId"_s, u"g1"_s }, { u"mobiles"_s, QJsonArray { u"9830012345"_s } },
            { u"bills"_s,
                QJsonArray { dueBillJson(u"bl1"_s, u"SG/25-26/0007"_s, u"2025-06-11T10:00:00"_s, 5600, 1600.5),
                    dueBillJson(u"bl2"_s, u"SG/25-26/0009"_s, u"2025-06-13T12:00:00"_s, 999.5, 999.5),
                    dueBillJson(u"bl3"_s, u"SG/25-26/0011"_s, u"2025-06-15T09:00:00"_s, 500, 500) } } } };
}

// A shell with the accounts routes added and short ways to find widgets and sent requests. Call
// open before anything else here, since the window and the router are used without a check.
struct WriteDesk {
    ShellDesk shell;

    // There are two places to change the routes. `fromTheStart` runs before the shell opens, so
    // even the first reads meet its answers. `answers` runs afterwards and takes over from the
    // routes already there; a value read while opening stays as it was until the test refreshes
    // its provider.
    bool open(const QStringList &rights, int width, const std::function<void(FakeService &)> &answers = {},
        const std::function<void(FakeService &)> &fromTheStart = {})
    {
        // The same rights go into the hotel, where the app reads them, and into the service's
        // grant below, which the routes' needs are checked against. Both must agree, or the app
        // would offer what the service refuses.
        shell.hotels = { writerHotel(rights).toJson() };
        serveAccounts(shell.desk.service);
        if (fromTheStart)
            fromTheStart(shell.desk.service);
        shell.desk.service.grant(rights);
        if (!shell.open())
            return false;
        // After the bills' own routes, which take any path under a bill's.
        shell.desk.service.on("GET", duesPath, FakeAnswer::json(guestDuesJson()));
        if (answers)
            answers(shell.desk.service);
        // The dues may have been read while the shell opened, before their route was in place, so
        // they are asked for again.
        shell.desk.container.invalidate(duesProvider);
        shell.show({ .width = width });
        // Tests start on the accounts settings page, so arriving at another path later shows that
        // a dialog really navigated.
        shell.router().go(Location::parse(u"/app/accounts/settings"_s));
        shell.finishTransitions();
        // Qt reports a focus widget just for the active window. Without this, the focus checks
        // would find nothing and the typed keys would have nowhere to go.
        QApplication::setActiveWindow(shell.app.get());
        return true;
    }
    ProviderContainer &container() { return shell.desk.container; }
    QWidget *window() { return shell.app.get(); }
    // Searches the whole window by object name, so open dialogs are found too. The result is null
    // when the name is missing or the widget is not a T, which is how tests check that something
    // is absent.
    template <typename T = QWidget> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    QLineEdit *line(const QString &key) { return find<QLineEdit>(key); }
    QList<FakeRequest> sent(const QByteArray &method, const QString &pattern)
    {
        return shell.desk.service.requestsTo(method, pattern);
    }
    // An empty object stands for no request at all, so comparing a field of it fails plainly
    // instead of reading the last item of an empty list.
    QJsonObject lastBody(const QByteArray &method, const QString &pattern)
    {
        const QList<FakeRequest> all = sent(method, pattern);
        return all.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(all.last().body).object();
    }
};

// Presses through the accessibility action, as a screen reader would, not by a mouse click at a
// point. A failed QVERIFY leaves just this helper: the test is marked as failed, but its next
// lines still run.
void pressIt(QWidget *control)
{
    QVERIFY(control);
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A payment of 500 from the supplier's ledger into SBI, made by hand: one the dialog may change.
QJsonObject handPaymentJson()
{
    // Starts from a journal voucher and overrides what makes it a payment by hand: the type, auto
    // set to false and no source. The lines are replaced as well, fish debited and sbi credited,
    // so that both sides add up to the new amount of 500.
    QJsonObject json = journalVoucherJson(u"v5"_s);
    json.insert(u"type"_s, u"payment"_s);
    json.insert(u"number"_s, u"P-7"_s);
    json.insert(u"auto"_s, false);
    json.insert(u"source"_s, QJsonValue::Null);
    json.insert(u"amount"_s, 500);
    json.insert(u"narration"_s, u"Fish for the kitchen"_s);
    json.insert(u"lines"_s,
        QJsonArray { QJsonObject { { u"ledgerId"_s, u"fish"_s }, { u"debit"_s, 500 }, { u"credit"_s, 0 } },
            QJsonObject { { u"ledgerId"_s, u"sbi"_s }, { u"debit"_s, 0 }, { u"credit"_s, 500 } } });
    return json;
}

QJsonArray sentLines(const QJsonObject &body) { return body.value(u"lines"_s).toArray(); }

QJsonObject lineJson(const QString &id, double debit, double credit)
{
    return { { u"ledgerId"_s, id }, { u"debit"_s, debit }, { u"credit"_s, credit } };
}

// No focus at all counts as false, so the check can be polled while a dialog is still opening.
bool focusIsIn(const QString &key)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->objectName() == key;
}

// A file of `size` bytes that opens as a small JPEG: a picture with bytes after its end.
QString jpegFileOf(const QTemporaryDir &dir, const QString &name, qint64 size)
{
    // A size of 0, or one below the picture's own, leaves the picture as it is. Otherwise zero
    // bytes fill the file up to exactly `size`; a JPEG reader stops at the picture's end marker,
    // so it still opens.
    QByteArray bytes = jpegPicture(Qt::darkCyan);
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    const QString path = dir.filePath(name);
    QFile file(path);
    // An empty path tells of a failed write. The file is closed and flushed when `file` goes out
    // of scope, so the bytes are on disk by the time the caller has the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// The note under the field box that holds `input`.
QString noteUnder(QWidget *input)
{
    // The walk starts at the input itself and goes up through its parents to the nearest box. The
    // words returned when there is none keep a missing box apart from a box whose note is empty.
    for (QWidget *up = input; up; up = up->parentWidget())
        if (auto *box = dynamic_cast<FieldBox *>(up))
            return box->noteShown();
    return u"no box"_s;
}

} // namespace

// Each test opens its own WriteDesk, so requests are counted from zero and no dialog is left over
// from the test before.
class EntryDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four looks with four entry types each make sixteen pictures, all from one desk. The window
    // is set to a look once and the types then open on it one after another.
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
                // The old dialog must be gone before the next one opens, or the wait for
                // entry-save would be met by the dialog that is closing.
                QTRY_VERIFY(!desk.find(u"entry-dialog"_s));
            }
        }
    }

    void aReceiptTypedByKeyboardIsSentWithItsLinesAndOpensTheEntry()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280));
        // Counted before the save, since opening the shell may have read the books already. The
        // end of the test asks for more reads than this.
        const int booksRead = int(desk.sent("GET", booksPath).size());
        openEntry(desk.container(), desk.window(), u"receipt"_s);
        QTRY_VERIFY(focusIsIn(u"entry-a"_s));
        QVERIFY(typeOnFocus(u"ravi"_s));
        auto *field = desk.find<LedgerField>(u"entry-a-field"_s);
        QTRY_COMPARE(field->shownOptions().size(), 1);
        QCOMPARE(accessible(desk.find(u"led-opt-0"_s))->text(QAccessible::Name), u"Ravi Das, sundry_debtors · 9830012345 · 2,600.00 Dr"_s);
        // Return on the open list takes the guest and moves on to the amount; it does not save.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(focusIsIn(u"entry-amount"_s));
        // The guest's bills stand beside the form, oldest first; the one after the day is not listed.
        QTRY_VERIFY(desk.find(u"entry-guest-bills"_s) && desk.find(u"entry-guest-bills"_s)->isVisible());
        QTRY_VERIFY(desk.find(u"entry-bill-bl1"_s) && desk.find(u"entry-bill-bl2"_s));
        QVERIFY(!desk.find(u"entry-bill-bl3"_s));
        // The amount is spread over the bills from the oldest. The first takes its 1,600.50, the
        // second gets the remaining 400, and 999.50 − 400 leaves 599.50 still due. The bills take
        // in the whole sum, so no advance is shown.
        QVERIFY(typeOnFocus(u"2,000.50"_s));
        QTRY_COMPARE(desk.find<BusyButton>(u"entry-save"_s)->label(), u"Save entry · ₹2,000.50"_s);
        QCOMPARE(accessible(desk.find(u"entry-bill-bl2"_s))->text(QAccessible::Name),
            u"SG/25-26/0009, 13 Jun 2025 · Due ₹999.50, ₹400, ₹599.50 still due"_s);
        QVERIFY(!desk.find(u"entry-advance"_s));
        settle();
        QVERIFY(!saveShot(picture(desk.window()), u"entry-dialog-receipt-bills"_s).isEmpty());
        // Return in the amount moves to the second ledger. From the note, further down, it saves.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(focusIsIn(u"entry-b"_s));
        QVERIFY(clickInto(desk.line(u"entry-note"_s)));
        // The spaces at both ends are there to be dropped: the narration sent has none.
        QVERIFY(typeOnFocus(u"  Advance for room 12  "_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.sent("POST", booksPath + u"/vouchers"_s).size(), 1);
        const QJsonObject body = desk.lastBody("POST", booksPath + u"/vouchers"_s);
        QCOMPARE(body.value(u"type"_s).toString(), u"receipt"_s);
        QCOMPARE(body.value(u"day"_s).toString(), u"2025-06-14"_s);
        QCOMPARE(body.value(u"narration"_s).toString(), u"Advance for room 12"_s);
        // In a receipt the first ledger is the credit side and the second the debit side. The test
        // never chose the second, so cash is the dialog's own choice.
        QCOMPARE(sentLines(body), (QJsonArray { lineJson(u"cash"_s, 2000.5, 0), lineJson(u"g1"_s, 0, 2000.5) }));
        QTRY_VERIFY(!desk.find(u"entry-dialog"_s));
        // The words come from the service's prepared answer and not from the form, which is why
        // the toast tells of ₹5,600 after 2,000.50 was entered.
        QTRY_VERIFY(toastTexts(*desk.window()).contains(u"Sales SG/25-26/0007 saved: ₹5,600"_s));
        QTRY_VERIFY(int(desk.sent("GET", booksPath).size()) > booksRead);
        // The id comes from the service's answer, as the dialog sent none. Holding it in this
        // provider is what selects the new entry on the accounts screen.
        QCOMPARE(desk.container().read(selectedVoucherProvider), std::optional(u"v9"_s));
    }

    void aChangedEntryKeepsItsTypeAndSaysWhy()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280));
        // Passing a voucher makes the dialog change that entry instead of adding one, so the save
        // goes out as a PUT.
        openEntry(desk.container(), desk.window(), u"payment"_s, Voucher::fromJson(handPaymentJson()));
        QTRY_VERIFY(desk.line(u"entry-amount"_s));
        QCOMPARE(desk.line(u"entry-amount"_s)->text(), u"500"_s);
        // For a payment the first field holds the debited ledger and the second the credited one,
        // the other way round from a receipt.
        QCOMPARE(desk.line(u"entry-a"_s)->text(), u"Digha Fish Supply"_s);
        QCOMPARE(desk.line(u"entry-b"_s)->text(), u"SBI Current"_s);
        QCOMPARE(desk.line(u"entry-note"_s)->text(), u"Fish for the kitchen"_s);
        // The keyboard starts in the first ledger, whose chosen name opens no list.
        QTRY_VERIFY(focusIsIn(u"entry-a"_s));
        QVERIFY(desk.find<LedgerField>(u"entry-a-field"_s)->shownOptions().isEmpty());
        QVERIFY(clickInto(desk.line(u"entry-note"_s)));
        // A changed entry keeps its type: the keys and the tabs do nothing.
        QVERIFY(pressOnFocus(Qt::Key_F4));
        pressIt(desk.find(u"entry-type-journal"_s));
        settle();
        QVERIFY(desk.find(u"entry-a"_s) && !desk.find(u"entry-jl-0"_s));
        // Ctrl with Return asks to save from the note. The reason is still missing, so the dialog
        // shows its question as an error and sends nothing.
        QVERIFY(pressOnFocus(Qt::Key_Return, Qt::ControlModifier));
        QTRY_COMPARE(desk.find<DangerBox>(u"entry-error"_s)->text(), u"Why change it?"_s);
        QVERIFY(desk.sent("PUT", booksPath + u"/vouchers/:id"_s).isEmpty());
        pressIt(desk.find(u"why-other"_s));
        // The note field comes into view with the reason "other", so it has to be waited for
        // before it can be typed into.
        QTRY_VERIFY(desk.line(u"why-note"_s) && desk.line(u"why-note"_s)->isVisible());
        QVERIFY(typeInto(desk.line(u"why-note"_s), u" The shop gave a new bill "_s));
        // The Enter of the number pad is a key of its own in Qt, apart from Return, and carries
        // the keypad modifier. It has to save as well.
        QVERIFY(pressOnFocus(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier));
        QTRY_COMPARE(desk.sent("PUT", booksPath + u"/vouchers/:id"_s).size(), 1);
        const QJsonObject body = desk.lastBody("PUT", booksPath + u"/vouchers/:id"_s);
        // The type is left out of the body altogether, so a change cannot turn a payment into
        // another kind of entry.
        QVERIFY(!body.contains(u"type"_s));
        QCOMPARE(body.value(u"reason"_s).toString(), u"other"_s);
        QCOMPARE(body.value(u"reasonNote"_s).toString(), u"The shop gave a new bill"_s);
        QCOMPARE(sentLines(body), (QJsonArray { lineJson(u"fish"_s, 500, 0), lineJson(u"sbi"_s, 0, 500) }));
        QTRY_VERIFY(toastTexts(*desk.window()).contains(u"Sales SG/25-26/0007 changed"_s));
    }

    void aFailedSaveKeepsTheFormAndADoubleEnterSendsOnce()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280, [](FakeService &service) {
            // The refusal comes 300 ms later on the desk's clock. Until the test moves that clock
            // the save stays under way, which gives it time to press keys in between.
            service.on("POST", booksPath + u"/vouchers"_s,
                FakeAnswer::problem(409, u"Closed"_s, u"April 2025 is closed."_s, u"month.closed"_s).after(std::chrono::milliseconds(300)))
                .needs(u"accounts.entry"_s);
        }));
        openEntry(desk.container(), desk.window(), u"contra"_s);
        QTRY_VERIFY(focusIsIn(u"entry-a"_s));
        QVERIFY(typeOnFocus(u"sbi"_s));
        QTRY_COMPARE(desk.find<LedgerField>(u"entry-a-field"_s)->shownOptions().size(), 1);
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(focusIsIn(u"entry-amount"_s));
        // Bengali digits are accepted. The field keeps them as typed, while the request carries
        // the number 500.
        QVERIFY(typeOnFocus(u"৫০০"_s));
        QVERIFY(clickInto(desk.line(u"entry-note"_s)));
        QVERIFY(typeOnFocus(u"Cash to the bank"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // The second Return arrives before the first save is answered and must not send the entry
        // again.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(desk.find<BusyButton>(u"entry-save"_s)->isBusy());
        QTRY_COMPARE(desk.sent("POST", booksPath + u"/vouchers"_s).size(), 1);
        // While it runs, the dialog does not close.
        QVERIFY(pressOnFocus(Qt::Key_Escape));
        QVERIFY(desk.find(u"entry-dialog"_s));
        // 400 ms is past the answer's 300, so the refusal is due now.
        desk.shell.desk.clock.advance(std::chrono::milliseconds(400));
        QTRY_VERIFY(desk.find<DangerBox>(u"entry-error"_s));
        QCOMPARE(desk.find<DangerBox>(u"entry-error"_s)->text(), u"April 2025 is closed."_s);
        QCOMPARE(desk.sent("POST", booksPath + u"/vouchers"_s).size(), 1);
        // After a refusal the button is free again and the fields still hold what was typed, so
        // the user can correct the entry and save once more.
        QVERIFY(!desk.find<BusyButton>(u"entry-save"_s)->isBusy());
        QCOMPARE(desk.line(u"entry-amount"_s)->text(), u"৫০০"_s);
        QCOMPARE(desk.line(u"entry-a"_s)->text(), u"SBI Current"_s);
        // In a contra the first ledger is debited, so 500 goes into SBI and out of cash.
        QCOMPARE(sentLines(desk.lastBody("POST", booksPath + u"/vouchers"_s)),
            (QJsonArray { lineJson(u"sbi"_s, 500, 0), lineJson(u"cash"_s, 0, 500) }));
    }

    void aLateSearchAnswerNeverReplacesTheOptionsOfTheTextNow()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280, [](FakeService &service) {
            // Each answer names the text it was asked for, so the options show which search they
            // came from. The one for "mi" takes 900 ms and the others 20, so the older search is
            // answered after the newer one.
            service.on("GET", booksPath + u"/ledgers"_s, [](const FakeRequest &request) {
                const QString q = request.queryValue(u"q"_s);
                QJsonObject found = settledGuestJson();
                found.insert(u"id"_s, u"found-"_s + q);
                found.insert(u"name"_s, u"Found for "_s + q);
                return FakeAnswer::json(QJsonArray { found }).after(std::chrono::milliseconds(q == u"mi"_s ? 900 : 20));
            }).needs(u"accounts.view"_s);
        }));
        openEntry(desk.container(), desk.window(), u"receipt"_s);
        QTRY_VERIFY(focusIsIn(u"entry-a"_s));
        auto *field = desk.find<LedgerField>(u"entry-a-field"_s);
        QVERIFY(typeOnFocus(u"m"_s));
        // 300 ms is long enough for a search to be sent, as the steps below show, so the silence
        // here is due to the length of the text.
        desk.shell.desk.clock.advance(std::chrono::milliseconds(300));
        // One character asks the service nothing.
        QVERIFY(desk.sent("GET", booksPath + u"/ledgers"_s).isEmpty());
        QVERIFY(typeOnFocus(u"i"_s));
        // After 100 ms nothing has been asked, and 200 ms more bring the request. Typing therefore
        // has to rest for a moment before the service is asked.
        desk.shell.desk.clock.advance(std::chrono::milliseconds(100));
        QVERIFY(desk.sent("GET", booksPath + u"/ledgers"_s).isEmpty());
        desk.shell.desk.clock.advance(std::chrono::milliseconds(200));
        QTRY_COMPARE(desk.sent("GET", booksPath + u"/ledgers"_s).size(), 1);
        QVERIFY(typeOnFocus(u"t"_s));
        // The search for "mit" goes out while the one for "mi" is still waiting for its answer.
        desk.shell.desk.clock.advance(std::chrono::milliseconds(300));
        QTRY_COMPARE(desk.sent("GET", booksPath + u"/ledgers"_s).size(), 2);
        desk.shell.desk.clock.advance(std::chrono::milliseconds(50));
        QTRY_VERIFY(!field->shownOptions().isEmpty() && field->shownOptions().last().id == u"found-mit"_s);
        // By now 300 + 50 + 1000 = 1350 ms have passed since "mi" was asked for, well beyond its
        // 900. Its answer has come in, and the list must still be the one for "mit".
        desk.shell.desk.clock.advance(std::chrono::milliseconds(1000));
        settle();
        QStringList ids;
        for (const AccLedger &ledger : field->shownOptions())
            ids << ledger.id;
        QVERIFY(ids.contains(u"found-mit"_s));
        QVERIFY(!ids.contains(u"found-mi"_s));
    }

    void theKeysSwitchTypesAndTheListTakesItsOwn()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280));
        openEntry(desk.container(), desk.window(), u"receipt"_s);
        QTRY_VERIFY(focusIsIn(u"entry-a"_s));
        const QStringList tabNames { u"Receipt, F6"_s, u"Payment, F5"_s, u"Contra, F4"_s, u"Journal, F7"_s };
        QStringList heard;
        // The accessible name of each tab carries its function key, so a screen reader tells the
        // shortcut along with the type.
        for (const QString &type : { u"receipt"_s, u"payment"_s, u"contra"_s, u"journal"_s })
            heard << accessible(desk.find(u"entry-type-"_s + type))->text(QAccessible::Name);
        QCOMPARE(heard, tabNames);
        QVERIFY(typeOnFocus(u"ravi"_s));
        QTRY_COMPARE(desk.find<LedgerField>(u"entry-a-field"_s)->shownOptions().size(), 1);
        // Esc closes the list first, then the dialog.
        QVERIFY(pressOnFocus(Qt::Key_Escape));
        QTRY_VERIFY(desk.find<LedgerField>(u"entry-a-field"_s)->shownOptions().isEmpty());
        QVERIFY(desk.find(u"entry-dialog"_s));
        // The list comes back with the next key; its arrows move the highlight.
        QVERIFY(pressOnFocus(Qt::Key_Backspace));
        QTRY_COMPARE(desk.find<LedgerField>(u"entry-a-field"_s)->shownOptions().size(), 1);
        QVERIFY(pressOnFocus(Qt::Key_Down));
        // There is one option, so the arrow has to rest on index 0.
        QCOMPARE(desk.find<LedgerField>(u"entry-a-field"_s)->highlighted(), 0);
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(focusIsIn(u"entry-amount"_s));
        QVERIFY(typeOnFocus(u"300"_s));
        // A guest is no ledger of a contra: switching lets it go; the amount stays.
        QVERIFY(pressOnFocus(Qt::Key_F4));
        QTRY_VERIFY(accessible(desk.find(u"entry-type-contra"_s))->state().checked
            || accessible(desk.find(u"entry-type-contra"_s))->state().selected);
        QTRY_COMPARE(desk.line(u"entry-a"_s)->text(), QString());
        QCOMPARE(desk.line(u"entry-amount"_s)->text(), u"300"_s);
        // F7 changes to the journal, whose form has numbered lines in place of the two ledger
        // fields. The focus has to move to the first line, since the field it was in is gone from
        // the form.
        QVERIFY(pressOnFocus(Qt::Key_F7));
        QTRY_VERIFY(desk.find(u"entry-jl-0"_s) && desk.find(u"entry-jl-0"_s)->isVisible());
        QTRY_VERIFY(focusIsIn(u"entry-jl-0"_s));
        // Four lines, money on one side of a line emptying the other.
        pressIt(desk.find(u"entry-add-line"_s));
        // Two presses bring the line with index 3, counted from 0, so the journal began with two
        // lines.
        pressIt(desk.find(u"entry-add-line"_s));
        QTRY_VERIFY(desk.line(u"entry-dr-3"_s));
        QVERIFY(typeInto(desk.line(u"entry-dr-0"_s), u"200"_s));
        // A zero is no money, so the 200 on the debit side stays. The 500 typed next is, and it
        // empties the debit.
        QVERIFY(typeInto(desk.line(u"entry-cr-0"_s), u"0"_s));
        QCOMPARE(desk.line(u"entry-dr-0"_s)->text(), u"200"_s);
        QVERIFY(typeInto(desk.line(u"entry-cr-0"_s), u"500"_s));
        QCOMPARE(desk.line(u"entry-dr-0"_s)->text(), QString());
        // Debit 450.50 against credit 500 leaves 49.50 more on the credit side. The next line's
        // debit of 49.50 makes both sides 500, which is also the amount on the button.
        QVERIFY(typeInto(desk.line(u"entry-dr-1"_s), u"450.50"_s));
        QTRY_COMPARE(desk.find<KitLabel>(u"entry-balance-words"_s)->text(), u"Credit is ₹49.50 more"_s);
        QVERIFY(typeInto(desk.line(u"entry-dr-2"_s), u"49.50"_s));
        QTRY_COMPARE(desk.find<KitLabel>(u"entry-balance-words"_s)->text(), u"Debit and credit are equal"_s);
        QCOMPARE(desk.find<BusyButton>(u"entry-save"_s)->label(), u"Save entry · ₹500"_s);
        // The tabs' chosen look moves on the desk's clock.
        desk.shell.desk.clock.advance(std::chrono::milliseconds(300));
        settle();
        QVERIFY(!saveShot(picture(desk.window()), u"entry-dialog-journal-lines"_s).isEmpty());
        // Equal sides are not enough. The test has picked no ledger on these lines, and the save
        // is refused before anything is sent.
        QVERIFY(pressOnFocus(Qt::Key_Return, Qt::ControlModifier));
        QTRY_COMPARE(desk.find<DangerBox>(u"entry-error"_s)->text(), u"Write at least two lines with amounts"_s);
        QVERIFY(desk.sent("POST", booksPath + u"/vouchers"_s).isEmpty());
    }

    void theDayIsTheBooksTodayWhenTheyArriveLate()
    {
        WriteDesk desk;
        // The late answer has to be there from the start: registered after the shell opened, it
        // could come after the books were already read. Its day, 12 June, differs from the 14 June
        // of the other tests, so a date from elsewhere would show.
        QVERIFY(desk.open(accountsRights(), 1280, {}, [](FakeService &service) {
            QJsonObject books = accBooksJson();
            books.insert(u"today"_s, u"2025-06-12"_s);
            service.on("GET", booksPath, FakeAnswer::json(books).after(std::chrono::seconds(5))).needs(u"accounts.view"_s);
        }));
        // Makes sure of the starting point: if the books had already arrived, the rest of the test
        // would prove nothing.
        QVERIFY(!desk.container().read(accBooksProvider).hasValue());
        openEntry(desk.container(), desk.window(), u"payment"_s);
        QTRY_VERIFY(desk.find(u"entry-dialog"_s));
        settle();
        // The dialog opens without waiting for the books, but shows no date until it knows their
        // day.
        QVERIFY(!desk.find(u"entry-date"_s));
        QTRY_VERIFY(!desk.sent("GET", booksPath).isEmpty());
        // The answer comes on the desk's clock, however late the books were asked for.
        QVERIFY(QTest::qWaitFor([&desk] {
            // Each poll moves the clock by 250 ms, so twenty polls after the request make up the 5
            // seconds. Repeating it means the test need not know when the request went out.
            desk.shell.desk.clock.advance(std::chrono::milliseconds(250));
            return desk.find(u"entry-date"_s) != nullptr;
        }));
        QCOMPARE(accessible(desk.find(u"entry-date"_s))->text(QAccessible::Name), u"Thu, 12 Jun 2025"_s);
        // The second ledger is filled with cash once the books are in, without the user choosing
        // it.
        QTRY_COMPARE(desk.line(u"entry-b"_s)->text(), u"Cash"_s);
    }

    void theBooksNotStartedShowWhyAndWhereToStart()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280, [](FakeService &service) {
            QJsonObject books = accBooksJson();
            books.insert(u"started"_s, false);
            service.on("GET", booksPath, FakeAnswer::json(books)).needs(u"accounts.view"_s);
        }));
        // The new route alone changes nothing in the app, because the books may already be held
        // from opening the shell. The refresh asks again, and the next line waits until the answer
        // is in.
        desk.container().refresh(accBooksProvider);
        QTRY_VERIFY(!desk.container().read(accBooksProvider).value().started);
        // A voucher is handed over too, and the notice still takes the place of the form.
        openEntry(desk.container(), desk.window(), u"receipt"_s, Voucher::fromJson(handPaymentJson()));
        QTRY_VERIFY(desk.find(u"acc-not-started"_s));
        QVERIFY(!desk.find(u"entry-save"_s));
        pressIt(desk.find(u"acc-start-books"_s));
        // The button closes the dialog and also changes the page, so the path is compared after
        // the transitions have finished.
        QTRY_VERIFY(!desk.find(u"acc-not-started"_s));
        desk.shell.finishTransitions();
        QCOMPARE(desk.shell.router().location().path(), u"/app/accounts"_s);
    }

    void anExpenseWithANewPhotoSendsThePhotoFirst()
    {
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280));
        QTemporaryDir dir;
        // Its name says PNG; its content is a JPEG, sent as what it is.
        desk.shell.desk.platform.files->answer = jpegFileOf(dir, u"BILL.PNG"_s, 0);
        openExpense(desk.container(), desk.window());
        QTRY_VERIFY(focusIsIn(u"exp-amount"_s));
        QCOMPARE(accessible(desk.find(u"exp-head-tea"_s))->text(QAccessible::Name), u"Tea and snacks"_s);
        pressIt(desk.find(u"exp-head-tea"_s));
        // The payee suggestions are waited for after the head is chosen; pressing one fills the
        // field.
        QTRY_VERIFY(desk.find(u"exp-payee-0"_s));
        pressIt(desk.find(u"exp-payee-0"_s));
        QCOMPARE(desk.line(u"exp-payee"_s)->text(), u"Gopal tea stall"_s);
        pressIt(desk.find(u"exp-photo-add"_s));
        QTRY_VERIFY(desk.find(u"exp-photo-remove"_s));
        QVERIFY(typeInto(desk.line(u"exp-amount"_s), u"250"_s));
        settle();
        QVERIFY(!saveShot(picture(desk.window()), u"expense-dialog-photo"_s).isEmpty());
        // Two Returns in a row must still make one expense and one photo.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.sent("POST", booksPath + u"/expenses"_s).size(), 1);
        const QList<FakeRequest> photos = desk.sent("POST", booksPath + u"/photos"_s);
        QCOMPARE(photos.size(), 1);
        // The type sent follows the bytes of the file and not its .PNG ending.
        QCOMPARE(photos.first().headers.value("content-type"), QByteArray("image/jpeg"));
        QCOMPARE(photos.first().body, jpegPicture(Qt::darkCyan));
        const QJsonObject body = desk.lastBody("POST", booksPath + u"/expenses"_s);
        // The whole body is compared, so a missing or extra field fails. The photoId ph9 is known
        // only from the answer to the photo's upload, which proves that the upload was finished
        // first. Cash and the books' day were not chosen in the test; the dialog filled them in.
        QCOMPARE(body, (QJsonObject { { u"headLedgerId"_s, u"tea"_s }, { u"amount"_s, 250 }, { u"mode"_s, u"cash"_s },
                           { u"payee"_s, u"Gopal tea stall"_s }, { u"note"_s, QString() }, { u"day"_s, u"2025-06-14"_s },
                           { u"photoId"_s, u"ph9"_s } }));
        QTRY_VERIFY(!desk.find(u"expense-dialog"_s));
        // The ₹240.50 belongs to the service's prepared answer, while the form sent 250.
        QTRY_VERIFY(toastTexts(*desk.window()).contains(u"Expense saved: Tea and snacks ₹240.50"_s));
    }

    // The limit counts the bytes of the file and includes its own value: 4 × 1024 × 1024 = 4194304
    // is taken and 4194305 is not. Both files open as the same small picture, so size alone tells
    // them apart.
    void aPhotoOfFourMebibytesIsTakenAndOneByteMoreIsNot_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("4 MiB") << qint64(4194304) << true;
        QTest::newRow("a byte more") << qint64(4194305) << false;
    }
    void aPhotoOfFourMebibytesIsTakenAndOneByteMoreIsNot()
    {
        QFETCH(qint64, size);
        QFETCH(bool, taken);
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280));
        QTemporaryDir dir;
        desk.shell.desk.platform.files->answer = jpegFileOf(dir, u"bill.jpg"_s, size);
        openExpense(desk.container(), desk.window());
        QTRY_VERIFY(desk.find(u"exp-photo-add"_s));
        pressIt(desk.find(u"exp-photo-add"_s));
        if (taken) {
            QTRY_VERIFY(desk.find(u"exp-photo-remove"_s));
            QVERIFY(!desk.find(u"exp-error"_s));
        } else {
            QTRY_VERIFY(desk.find<DangerBox>(u"exp-error"_s));
            QCOMPARE(desk.find<DangerBox>(u"exp-error"_s)->text(), u"The photo is too big. Take it again a little further away."_s);
            // The button to add a photo is still there after the refusal, so another one can be
            // taken.
            QVERIFY(desk.find(u"exp-photo-add"_s));
        }
    }

    // A kept photo is sent as the id it already has. A removed one is sent as JSON null, which
    // differs from a missing field when the values are compared, so leaving photoId out would fail
    // the test.
    void aChangedExpenseSendsItsStoredPhotoOrNoneOnceRemoved_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QJsonValue>("photoId");
        QTest::newRow("kept") << false << QJsonValue(u"ph1"_s);
        QTest::newRow("removed") << true << QJsonValue(QJsonValue::Null);
    }
    void aChangedExpenseSendsItsStoredPhotoOrNoneOnceRemoved()
    {
        QFETCH(bool, remove);
        QFETCH(QJsonValue, photoId);
        WriteDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280));
        openExpense(desk.container(), desk.window(), Voucher::fromJson(expenseVoucherJson()));
        QTRY_VERIFY(desk.line(u"exp-amount"_s));
        QCOMPARE(desk.line(u"exp-amount"_s)->text(), u"240.50"_s);
        QVERIFY(accessible(desk.find(u"exp-head-tea"_s))->state().selected || accessible(desk.find(u"exp-head-tea"_s))->state().checked);
        if (remove) {
            // Removing the photo changes the form alone; the stored expense hears of it with the
            // save.
            pressIt(desk.find(u"exp-photo-remove"_s));
            QTRY_VERIFY(desk.find(u"exp-photo-add"_s));
        }
        // The first press on save brings up the reasons and sends nothing. After one is chosen,
        // the second press sends the change.
        pressIt(desk.find(u"exp-save"_s));
        QTRY_VERIFY(desk.find(u"exp-why-wrong"_s));
        settle();
        QVERIFY(desk.sent("PUT", booksPath + u"/expenses/:id"_s).isEmpty());
        pressIt(desk.find(u"exp-why-wrong"_s));
        settle();
        pressIt(desk.find(u"exp-save"_s));
        QTRY_COMPARE(desk.sent("PUT", booksPath + u"/expenses/:id"_s).size(), 1);
        const QJsonObject body = desk.lastBody("PUT", booksPath + u"/expenses/:id"_s);
        QCOMPARE(body.value(u"photoId"_s), photoId);
        QCOMPARE(body.value(u"reason"_s).toString(), u"wrong"_s);
        QCOMPARE(body.value(u"amount"_s).toDouble(), 240.5);
        // The photo is already stored, or has been taken away, so there is nothing to upload in
        // either row.
        QVERIFY(desk.sent("POST", booksPath + u"/photos"_s).isEmpty());
    }

    void theDeskLimitAndACashReReadHoldAtTheDesk()
    {
        WriteDesk desk;
        QJsonObject deskJson = accDeskJson();
        deskJson.insert(u"cashNow"_s, 100);
        QVERIFY(desk.open({ u"accounts.expense"_s }, 1280, [&deskJson](FakeService &service) {
            // The handler holds the object by reference and reads it at each request, so the cash
            // changed further down is in the next answer.
            service.on("GET", booksPath + u"/desk"_s, [&deskJson](const FakeRequest &) { return FakeAnswer::json(deskJson); })
                .needs(u"accounts.expense"_s);
        }));
        openExpense(desk.container(), desk.window());
        QTRY_VERIFY(desk.find(u"exp-limit"_s));
        QCOMPARE(desk.find<KitLabel>(u"exp-limit"_s)->text(), u"Front desk can add up to ₹2,000 an expense."_s);
        // With the right to add expenses alone, the dialog shows the desk's limit and does not
        // offer another day.
        QVERIFY(!desk.find(u"exp-another-day"_s));
        pressIt(desk.find(u"exp-head-power"_s));
        // A hundredth above the limit is refused under the field, while exactly 2,000 is allowed
        // and clears the note.
        QVERIFY(typeInto(desk.line(u"exp-amount"_s), u"2000.01"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(noteUnder(desk.line(u"exp-amount"_s)), u"Front desk can add up to ₹2,000 an expense. Ask the manager for more."_s);
        QVERIFY(typeInto(desk.line(u"exp-amount"_s), u"2000"_s));
        QTRY_COMPARE(noteUnder(desk.line(u"exp-amount"_s)), QString());
        // 150 is within the limit but above the ₹100 in cash. The dialog compares it with the cash
        // it has read and stops without asking the service.
        QVERIFY(typeInto(desk.line(u"exp-amount"_s), u"150"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(desk.find<DangerBox>(u"exp-error"_s));
        QCOMPARE(desk.find<DangerBox>(u"exp-error"_s)->text(),
            u"The books show ₹100 in cash. Ask the owner to check the cash or put the opening cash."_s);
        QVERIFY(desk.sent("POST", booksPath + u"/expenses"_s).isEmpty());
        // Another desk's change raises the tick; the next save checks the cash read again.
        deskJson.insert(u"cashNow"_s, 500);
        desk.container().refresh(deskProvider);
        // The save below must meet the new cash figure, so the test waits until the provider holds
        // 500. The 150 still in the field then fits.
        QTRY_COMPARE(desk.container().read(deskProvider).value().cashNow, 500.0);
        QVERIFY(clickInto(desk.line(u"exp-amount"_s)));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.sent("POST", booksPath + u"/expenses"_s).size(), 1);
    }

    // Two pictures for each of the four looks, one of the fresh form and one after a save with
    // nothing filled in.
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
            // Saving the empty form brings out its errors and leaves the dialog open, which the
            // second picture needs.
            pressIt(desk.find(u"exp-save"_s));
            QTRY_VERIFY(desk.find(u"exp-heads"_s));
            settle();
            QVERIFY(!saveShot(picture(desk.window()), shotName(u"expense-dialog-errors"_s, look)).isEmpty());
            Overlay::dismiss(desk.find(u"expense-dialog"_s));
            // As with the entry dialog, the closing one has to be gone before the next look opens
            // its own.
            QTRY_VERIFY(!desk.find(u"expense-dialog"_s));
        }
    }
};

TOLLORA_TEST_MAIN(EntryDialogsTest)
#include "tst_entry_dialogs.moc"
