// The "New entry" panel and the everyday entries on the fake service: the chooser's tiles by
// rights and width, its function keys, what each everyday entry sends, the hand-over to the full
// entry dialog and the bill pick, refusals and one request per press; and their pictures.

#include "accessible.h"
#include "accounts_json.h"
#include "accounts_routes.h"
#include "focused_keys.h"
#include "shell_desk.h"
#include "test_languages.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/overlay/overlay.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "features/accounts/entry_dialog/ledger_field.h"
#include "features/accounts/plain_entry/new_entry.h"
#include "features/accounts/plain_entry/plain_entry_form.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Both paths are patterns in which :id stands for the hotel. The second is used both to set an
// answer and to look up what was sent, so the two uses cannot drift apart.
const QString plainBooksPath = u"/api/v1/hotels/:id/accounts"_s;
const QString plainVouchersPath = u"/api/v1/hotels/:id/accounts/vouchers"_s;

// Builds a hotel whose permissions are the one thing that varies; the role stays the same. The
// shell's list of hotels and the rights given to the panel both come from here, so the app and the
// panel agree on what the user may do.
HotelSummary plainHotel(const QStringList &rights)
{
    return HotelSummary::fromJson({ { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
        { u"roleName"_s, u"Manager"_s }, { u"roleKind"_s, u"Manager"_s },
        { u"permissions"_s, QJsonArray::fromStringList(rights) } });
}

// The full set, from which single rights are picked in the tests below. Accounts.expense alone
// brings the expense tile and accounts.entry alone brings the seven everyday ones.
const QStringList everyRight { u"accounts.view"_s, u"accounts.expense"_s, u"accounts.entry"_s, u"accounts.change"_s,
    u"accounts.setup"_s, u"bill.make"_s };

// Runs the whole app shell over the fake service, unlike a bare widget, because the panel hands
// over to other dialogs and shows toasts in the app's window. A test calls open() once, then
// openPanel(), and finds widgets by object name. The rights are kept so that each panel opened
// later gets the same ones.
struct PlainDesk {
    ShellDesk shell;
    QStringList rights;

    // Prepares the service first and opens the shell after, since the app starts asking at once.
    // The width is that of the window. It returns false if the shell does not open, and the later
    // helpers should not be used then.
    bool open(const QStringList &given, int width, const std::function<void(FakeService &)> &answers = {})
    {
        rights = given;
        shell.hotels = { plainHotel(rights).toJson() };
        serveAccounts(shell.desk.service);
        shell.desk.service.on("GET", plainBooksPath, FakeAnswer::json(plainBooksJson()));
        // The test's own answers come after the usual ones, so they have the last word, and before
        // the shell opens, so that its first requests meet them.
        if (answers)
            answers(shell.desk.service);
        // The service gets the same rights as the hotel. If the two differed, a panel could offer
        // an entry that the service then refuses.
        shell.desk.service.grant(rights);
        if (!shell.open())
            return false;
        shell.show({ .width = width });
        shell.router().go(Location::parse(u"/app/accounts/settings"_s));
        // Ends the change to the accounts page before a panel is opened over it, so lookups by
        // name meet a page at rest.
        shell.finishTransitions();
        QApplication::setActiveWindow(shell.app.get());
        return true;
    }
    AccPerms perms() const { return AccPerms(plainHotel(rights)); }
    // Without a kind the panel opens on the chooser. With one it goes straight to that form,
    // provided the user may make entries.
    void openPanel(std::optional<PlainKind> kind = std::nullopt)
    {
        openNewEntry(shell.desk.container, shell.app.get(), perms(), kind);
    }
    QWidget *window() { return shell.app.get(); }
    // Searches the whole app and does not ask whether the widget is visible. A check that
    // something is not found therefore means it has really been deleted, which is why such checks
    // often have to wait.
    template <typename T = QWidget> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    QLineEdit *line(const QString &key) { return find<QLineEdit>(key); }
    QList<FakeRequest> posted() { return shell.desk.service.requestsTo("POST", plainVouchersPath); }
    // Reads the newest entry sent. With nothing sent it gives an empty object, so a comparison
    // fails with a readable message where last() on an empty list would crash.
    QJsonObject lastBody()
    {
        const QList<FakeRequest> all = posted();
        return all.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(all.last().body).object();
    }
};

// Presses through the accessibility interface, as a screen reader would, so it needs no mouse
// position and proves that the control offers a press action. False means there was no widget;
// true does not say that the press had an effect.
bool pressKey(QWidget *control)
{
    if (!control)
        return false;
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Gives the names in the chooser's own order, so comparing them checks the order as well as the
// choice of tiles.
QStringList tileKeys(const EntryChooser *chooser)
{
    QStringList keys;
    for (const QWidget *tile : chooser->tiles())
        keys << tile->objectName();
    return keys;
}

// "Dr id 800" for each sent line.
QString sentText(const QJsonObject &body)
{
    // The type comes first and the lines follow in the order sent, for example "payment | Dr loan
    // 800 | Dr interest 200 | Cr sbi 1000".
    QStringList lines { body.value(u"type"_s).toString() };
    for (const QJsonValue &one : body.value(u"lines"_s).toArray()) {
        // A line with a debit above zero is written as Dr and any other as Cr. QString::number
        // keeps six significant digits, so 45000 stays as it is but 1000000 would read 1e+06; keep
        // the amounts in the tables below that.
        const double debit = one[u"debit"_s].toDouble();
        lines << (debit > 0 ? u"Dr "_s + one[u"ledgerId"_s].toString() + u' ' + QString::number(debit)
                            : u"Cr "_s + one[u"ledgerId"_s].toString() + u' ' + QString::number(one[u"credit"_s].toDouble()));
    }
    return lines.join(u" | "_s);
}

// True when the focus is on the named widget or on a direct child of it, since a name may belong
// to the box around the field that really has the focus. It looks one level up and no further, and
// gives false when nothing has the focus.
bool focusInside(const QString &key)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus->objectName() == key || (focus->parentWidget() && focus->parentWidget()->objectName() == key));
}

} // namespace

// Each test builds its own desk or a bare chooser, so entries counted in one do not show in
// another. Pairs of slots where one name ends in _data run once for each row of the table. Since
// panels open, load and close through the event loop, most steps wait for a widget to come or go
// before the next key is sent.
class PlainEntriesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theChooserShowsWhatTheRightsAllow_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<bool>("accountant");
        const QStringList everyday { u"acc-plain-draw"_s, u"acc-plain-loan"_s, u"acc-plain-credit"_s, u"acc-plain-paySup"_s,
            u"acc-plain-contra"_s, u"acc-plain-charges"_s, u"acc-plain-salary"_s };
        // The order is part of what is compared: the expense comes first, then the seven everyday
        // entries, then the sale.
        QTest::newRow("all") << everyRight << QStringList { u"acc-make-expense"_s } + everyday + QStringList { u"acc-make-sales"_s }
                             << true;
        QTest::newRow("expense only") << QStringList { u"accounts.expense"_s } << QStringList { u"acc-make-expense"_s } << false;
        QTest::newRow("entry only") << QStringList { u"accounts.entry"_s } << everyday << true;
        QTest::newRow("none") << QStringList {} << QStringList {} << false;
    }
    void theChooserShowsWhatTheRightsAllow()
    {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, tiles);
        QFETCH(bool, accountant);
        int tallied = 0;
        // The chooser stands alone here, with a counter in place of the entry dialog, so the test
        // needs neither a service nor a window. The callbacks not named are left empty.
        EntryChooser chooser(AccPerms(plainHotel(rights)), { .tally = [&tallied](const QString &) { ++tallied; } });
        QCOMPARE(tileKeys(&chooser), tiles);
        // The everyday heading is there even with no rights and no tiles, while the accountant's
        // heading and buttons depend on the right to make entries.
        QVERIFY(chooser.findChild<QWidget *>(u"acc-head-everyday"_s));
        QCOMPARE(bool(chooser.findChild<QWidget *>(u"acc-head-accountant"_s)), accountant);
        QCOMPARE(bool(chooser.findChild<QWidget *>(u"acc-make-receipt"_s)), accountant);
        // The function keys work only for users who may make entries.
        QTest::keyClick(&chooser, Qt::Key_F6);
        QCOMPARE(tallied, accountant ? 1 : 0);
    }

    void theTilesStandInThreeColumnsFrom640_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // 639 and 640 are the two sides of the step from two columns to three, so a slip between
        // "less than" and "at most" would show.
        QTest::newRow("639") << 639 << 2;
        QTest::newRow("640") << 640 << 3;
        QTest::newRow("phone") << 342 << 2;
    }
    void theTilesStandInThreeColumnsFrom640()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        EntryChooser chooser(AccPerms(plainHotel(everyRight)), {});
        // The height is asked from the chooser for this very width, because the number of rows
        // depends on the columns.
        chooser.resize(width, chooser.heightForWidth(width));
        chooser.show();
        const QList<QWidget *> tiles = chooser.tiles();
        // Ten pixels lie between columns and whole-number division drops the rest. At 640 that is
        // (640 - 20) / 3 = 206, at 639 it is (639 - 10) / 2 = 314, and at 342 it is 166.
        const int wide = (width - 10 * (columns - 1)) / columns;
        QCOMPARE(tiles[0]->width(), wide);
        QCOMPARE(tiles[columns - 1]->y(), tiles[0]->y());
        // The last tile of the first row starts after the columns before it: at 640 that is 2 ×
        // (206 + 10) = 432.
        QCOMPARE(tiles[columns - 1]->x(), (columns - 1) * (wide + 10));
        // The first tile past the column count must begin a new row at the left edge.
        // QRect::bottom() is one less than y plus height, so a gap of exactly ten pixels passes.
        QVERIFY(tiles[columns]->y() >= tiles[0]->geometry().bottom() + 10);
        QCOMPARE(tiles[columns]->x(), 0);
    }

    void functionKeysInTheChooserOpenTheEntryDialog()
    {
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        desk.openPanel();
        // The key goes to the focused tile, so the test waits until the panel has put the focus on
        // its first one.
        QTRY_VERIFY(focusInside(u"acc-make-expense"_s));
        QVERIFY(pressOnFocus(Qt::Key_F6));
        QTRY_VERIFY(desk.find(u"entry-dialog"_s));
        // The panel closes as the dialog opens, and the dialog must outlive it: it still has a
        // parent after the panel has been deleted.
        QTRY_VERIFY(!desk.find(u"new-entry"_s));
        QVERIFY(desk.find(u"entry-dialog"_s)->parentWidget() != nullptr);
        QTRY_VERIFY(desk.find<QWidget>(u"entry-type-receipt"_s));
    }

    void theChooserIsWalkedByTabAndNamed()
    {
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        desk.openPanel();
        QTRY_VERIFY(focusInside(u"acc-make-expense"_s));
        QStringList walked;
        // Thirteen steps are one expense tile, seven everyday ones, one sale and four accountant's
        // buttons. The name is noted before Tab is pressed, so the first stop is the one the panel
        // chose itself.
        for (int step = 0; step < 13; ++step) {
            QWidget *focus = QApplication::focusWidget();
            walked << focus->objectName();
            // The second stop stands for the tiles' names: the title and the line under it are
            // read together.
            if (step == 1)
                QCOMPARE(accessible(focus)->text(QAccessible::Name), u"I took money out, For home or myself, from cash or bank"_s);
            QVERIFY(pressOnFocus(Qt::Key_Tab));
        }
        QCOMPARE(walked.mid(0, 13),
            QStringList({ u"acc-make-expense"_s, u"acc-plain-draw"_s, u"acc-plain-loan"_s, u"acc-plain-credit"_s,
                u"acc-plain-paySup"_s, u"acc-plain-contra"_s, u"acc-plain-charges"_s, u"acc-plain-salary"_s,
                u"acc-make-sales"_s, u"acc-make-receipt"_s, u"acc-make-payment"_s, u"acc-make-contra"_s,
                u"acc-make-journal"_s }));
        QCOMPARE(accessible(desk.find(u"acc-make-contra"_s))->text(QAccessible::Name), u"Contra, F4"_s);
    }

    void salesClosesThePanelThenPicksAStay()
    {
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        desk.openPanel();
        QTRY_VERIFY(desk.find(u"acc-make-sales"_s));
        QVERIFY(pressKey(desk.find(u"acc-make-sales"_s)));
        // Once the pick is there, the panel must already be gone. The next check does not wait, so
        // a panel that closes after the pick has opened would fail.
        QTRY_VERIFY(desk.find(u"bill-pick"_s));
        QVERIFY(!desk.find(u"new-entry"_s));
    }

    void aKindOpensOnItsFormAndBackShowsTheChooser()
    {
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        desk.openPanel(PlainKind::salary);
        QTRY_VERIFY(desk.find(u"plain-entry-salary"_s));
        QTRY_VERIFY(focusInside(u"pe-amount"_s));
        // Salary offers May and June, June chosen.
        QTRY_VERIFY(desk.find(u"pe-month-5"_s) && desk.find(u"pe-month-6"_s));
        QVERIFY(accessible(desk.find(u"pe-month-6"_s))->state().selected);
        QVERIFY(pressKey(desk.find(u"pe-month-5"_s)));
        // The note was not typed by hand, so it follows the month when that is changed.
        QTRY_COMPARE(desk.line(u"pe-note"_s)->text(), u"Salary for May 2025"_s);
        QWidget *back = nullptr;
        // Back has no object name to look for, so it is found by what a screen reader would say.
        // If it is missing, back stays null and pressKey returns false, which fails the test
        // without a crash.
        for (QWidget *one : desk.find(u"plain-entry-salary"_s)->findChildren<QWidget *>())
            if (accessible(one) && accessible(one)->text(QAccessible::Name) == u"Back"_s)
                back = one;
        QVERIFY(pressKey(back));
        QTRY_VERIFY(desk.find(u"entry-chooser"_s));
        QVERIFY(!desk.find(u"plain-entry-salary"_s));
    }

    void withoutTheEntryRightAKindOpensTheChooser()
    {
        PlainDesk desk;
        QVERIFY(desk.open({ u"accounts.view"_s, u"accounts.expense"_s }, 1280));
        desk.openPanel(PlainKind::draw);
        // The kind asked for is dropped without an error: the user lands on the chooser, which
        // shows what they may do.
        QTRY_VERIFY(desk.find(u"entry-chooser"_s));
        QVERIFY(!desk.find(u"plain-entry-draw"_s));
        QTRY_VERIFY(focusInside(u"acc-make-expense"_s));
        QVERIFY(pressOnFocus(Qt::Key_F6));
        // Something that must not happen cannot be waited for, so the pending events are run once
        // to give a wrongly opened dialog its chance to appear.
        QCoreApplication::processEvents();
        QVERIFY(desk.find(u"new-entry"_s));
        QVERIFY(!desk.find(u"entry-dialog"_s));
    }

    void booksNotStartedShowTheNotice()
    {
        PlainDesk desk;
        QJsonObject books = plainBooksJson();
        // Books that are not started have no settings either, so the panel must cope with the
        // missing key and show the notice in place of the loan form that was asked for.
        books.insert(u"started"_s, false);
        books.remove(u"settings"_s);
        QVERIFY(desk.open(everyRight, 1280, [books](FakeService &service) {
            service.on("GET", plainBooksPath, FakeAnswer::json(books));
        }));
        desk.openPanel(PlainKind::loan);
        QTRY_VERIFY(desk.find(u"acc-not-started"_s));
        QVERIFY(!desk.find(u"plain-entry-loan"_s));
    }

    void eachKindSendsItsEntry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("narration");
        // Bengali digits with a comma have to be read as 1200, the same as Western ones.
        QTest::newRow("draw") << u"draw"_s << QStringList { u"pe-from-hdfc"_s } << u"১,২০০"_s
                              << u"payment | Dr drawings 1200 | Cr hdfc 1200"_s << u"For home"_s;
        // Nothing is pressed here, so the row also checks what the form chooses by itself: the
        // loan and the bank it is paid from.
        QTest::newRow("loan") << u"loan"_s << QStringList {} << u"1000"_s << u"payment | Dr loan 1000 | Cr sbi 1000"_s
                              << u"Loan instalment"_s;
        QTest::newRow("credit") << u"credit"_s << QStringList { u"pe-what-ac"_s, u"pe-sup-milk"_s } << u"45000"_s
                                << u"journal | Dr ac 45000 | Cr milk 45000"_s << u"On credit"_s;
        // The amount is left empty because the "pay all" button fills it with the 3200 owed to the
        // supplier.
        QTest::newRow("pay a supplier") << u"paySup"_s << QStringList { u"pe-payall"_s } << QString()
                                        << u"payment | Dr fish 3200 | Cr cash 3200"_s << u"Paid Digha Fish Supply"_s;
        // The direction decides the sides: taking cash out debits cash and credits the bank.
        QTest::newRow("cash out") << u"contra"_s << QStringList { u"pe-dir-out"_s, u"pe-bank-hdfc"_s } << u"2000"_s
                                  << u"contra | Dr cash 2000 | Cr hdfc 2000"_s << u"Cash withdrawn"_s;
        QTest::newRow("charges") << u"charges"_s << QStringList {} << u"118"_s << u"payment | Dr charges 118 | Cr sbi 118"_s
                                 << u"Bank charges"_s;
        QTest::newRow("salary") << u"salary"_s << QStringList { u"pe-from-cash"_s } << u"42,000"_s
                                << u"payment | Dr salary 42000 | Cr cash 42000"_s << u"Salary for June 2025"_s;
    }
    void eachKindSendsItsEntry()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, presses);
        QFETCH(QString, amount);
        QFETCH(QString, sent);
        QFETCH(QString, narration);
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        desk.openPanel();
        QTRY_VERIFY(desk.find(u"acc-plain-"_s + kind));
        // Goes through the chooser's tile, not through openPanel with a kind, so the way from tile
        // to form is tested for each row.
        QVERIFY(pressKey(desk.find(u"acc-plain-"_s + kind)));
        QTRY_VERIFY(desk.find(u"plain-entry-"_s + kind));
        QTRY_VERIFY(focusInside(u"pe-amount"_s));
        if (!amount.isEmpty())
            QVERIFY(typeOnFocus(amount));
        for (const QString &key : presses) {
            // A later choice may appear only after an earlier one, so each is waited for; the
            // message names the key that did not come.
            QTRY_VERIFY2(desk.find(key), qPrintable(key));
            QVERIFY(pressKey(desk.find(key)));
        }
        // The preview of the entry shows once the form has all it needs, so waiting for it keeps
        // the save from being pressed too early.
        QTRY_VERIFY(desk.find(u"pe-will"_s));
        QVERIFY(clickInto(desk.line(u"pe-note"_s)));
        // The Enter of the number pad is another key to Qt than Return, and it must save too, even
        // from the note field.
        QVERIFY(pressOnFocus(Qt::Key_Enter, Qt::KeypadModifier));
        QTRY_COMPARE(desk.posted().size(), 1);
        const QJsonObject body = desk.lastBody();
        QCOMPARE(sentText(body), sent);
        QCOMPARE(body.value(u"narration"_s).toString(), narration);
        // The entry is dated with the fake service's day of 14 June 2025, not with the day the
        // test runs.
        QCOMPARE(body.value(u"day"_s).toString(), u"2025-06-14"_s);
        QTRY_VERIFY(!desk.find(u"new-entry"_s));
        // The toast is the same for each kind because its number and amount come from the
        // service's fixed answer, not from what was typed.
        QTRY_VERIFY(toastTexts(*desk.window()).contains(u"Sales SG/25-26/0007 saved: ₹5,600"_s));
    }

    void aLoanWithInterestShowsItsThreeLinesAndWhatIsLeft()
    {
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        desk.openPanel(PlainKind::loan);
        QTRY_VERIFY(focusInside(u"pe-amount"_s));
        QCOMPARE(accessible(desk.find(u"pe-loan-loan"_s))->text(QAccessible::Name), u"SBI term loan, ₹2,50,000.50 left"_s);
        QVERIFY(typeOnFocus(u"1000"_s));
        QVERIFY(typeInto(desk.line(u"pe-interest"_s), u"200"_s));
        // The lines are counted from 0, so this is the third: 800 off the loan, 200 of interest
        // and 1000 from the bank. With three lines the hand-over to the full dialog is no longer
        // offered.
        QTRY_VERIFY(desk.find(u"pe-will-2"_s));
        QTRY_VERIFY(!desk.find(u"pe-open-full"_s));
        QVERIFY(desk.find<InfoNote>(u"pe-left-after"_s));
        // The button shows what leaves the bank, the whole 1000, and not the 800 that comes off
        // the loan.
        QTRY_COMPARE(desk.find<BusyButton>(u"pe-save"_s)->label(), u"Save entry · ₹1,000"_s);
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.posted().size(), 1);
        QCOMPARE(sentText(desk.lastBody()), u"payment | Dr loan 800 | Dr interest 200 | Cr sbi 1000"_s);
    }

    void openAsAFullPaymentCarriesTheLinesOver()
    {
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        desk.openPanel(PlainKind::loan);
        QTRY_VERIFY(focusInside(u"pe-amount"_s));
        QVERIFY(typeOnFocus(u"1000"_s));
        // With interest equal to the amount, 1000 - 1000 = 0 is left for the loan, so that line
        // drops out. Two lines remain, and the full dialog can take them over.
        QVERIFY(typeInto(desk.line(u"pe-interest"_s), u"1000"_s));
        QCOMPARE(desk.line(u"pe-amount"_s)->text(), u"1000"_s);
        QCOMPARE(desk.line(u"pe-interest"_s)->text(), u"1000"_s);
        QTRY_VERIFY(!desk.find(u"pe-will-2"_s));
        QTRY_VERIFY(desk.find(u"pe-open-full"_s));
        QCOMPARE(accessible(desk.find(u"pe-open-full"_s))->text(QAccessible::Name), u"Open as a full Payment (F5)"_s);
        QVERIFY(pressKey(desk.find(u"pe-open-full"_s)));
        QTRY_VERIFY(desk.find(u"entry-dialog"_s));
        QTRY_VERIFY(!desk.find(u"new-entry"_s));
        QTRY_VERIFY(desk.line(u"entry-amount"_s));
        QCOMPARE(desk.line(u"entry-amount"_s)->text(), u"1000"_s);
        // The debit side arrives as the interest ledger, since the loan's own line came to
        // nothing. The amount, the bank and the note must come over unchanged.
        QCOMPARE(desk.line(u"entry-a"_s)->text(), u"Interest paid"_s);
        QCOMPARE(desk.line(u"entry-b"_s)->text(), u"SBI Current"_s);
        QCOMPARE(desk.line(u"entry-note"_s)->text(), u"Loan instalment"_s);
    }

    void theNinthBoughtThingIsFoundAndAClearedNoteIsSavedEmpty()
    {
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        desk.openPanel(PlainKind::credit);
        QTRY_VERIFY(focusInside(u"pe-amount"_s));
        QVERIFY(typeOnFocus(u"300"_s));
        // Linen has a button of its own but rice does not, so rice has to be reached through the
        // search field.
        QVERIFY(desk.find(u"pe-what-linen"_s));
        QVERIFY(!desk.find(u"pe-what-rice"_s));
        // No preview until a bought thing is chosen; Save says so.
        QVERIFY(!desk.find(u"pe-will"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(desk.find<DangerBox>(u"pe-error"_s));
        QCOMPARE(desk.find<DangerBox>(u"pe-error"_s)->text(), u"Choose the ledger"_s);
        QVERIFY(typeInto(desk.line(u"pe-what-find"_s), u"rice"_s));
        QTRY_COMPARE(desk.find<LedgerField>(u"pe-what-find-field"_s)->shownOptions().size(), 1);
        // Return in the search field picks the single match and must not save as well, which is
        // why the count of requests is checked right after.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(desk.find(u"pe-will"_s));
        QCOMPARE(desk.posted().size(), 0);
        QTRY_COMPARE(desk.line(u"pe-what-find"_s)->text(), u"Rice and grocery"_s);
        QVERIFY(typeInto(desk.line(u"pe-bill"_s), u"F-118"_s));
        // Like the salary's month, the bill number is worked into the note as long as nobody has
        // changed it by hand.
        QTRY_COMPARE(desk.line(u"pe-note"_s)->text(), u"Bill F-118, on credit"_s);
        QVERIFY(clickInto(desk.line(u"pe-note"_s)));
        QVERIFY(pressOnFocus(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(pressOnFocus(Qt::Key_Backspace));
        // The emptied note goes out empty. The form must not fill its own text in again, neither
        // when the field is cleared nor when the entry is saved.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.posted().size(), 1);
        QCOMPARE(sentText(desk.lastBody()), u"journal | Dr rice 300 | Cr fish 300"_s);
        QCOMPARE(desk.lastBody().value(u"narration"_s).toString(), QString());
    }

    void aRefusalKeepsTheFormAndOnePressSendsOnce()
    {
        PlainDesk desk;
        // The refusal comes 300 milliseconds late on the fake clock, which leaves time to press
        // again and to try Escape while the request is under way.
        QVERIFY(desk.open(everyRight, 1280, [](FakeService &service) {
            service.on("POST", plainVouchersPath,
                FakeAnswer::problem(409, u"Closed"_s, u"April 2025 is closed."_s, u"month.closed"_s).after(std::chrono::milliseconds(300)))
                .needs(u"accounts.entry"_s);
        }));
        desk.openPanel(PlainKind::charges);
        QTRY_VERIFY(focusInside(u"pe-amount"_s));
        // A typed zero counts as no amount, so the form asks for one and sends nothing.
        QVERIFY(typeOnFocus(u"0"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(desk.find<DangerBox>(u"pe-error"_s));
        QCOMPARE(desk.find<DangerBox>(u"pe-error"_s)->text(), u"Write the amount"_s);
        QVERIFY(typeInto(desk.line(u"pe-amount"_s), u"59"_s));
        QVERIFY(pressKey(desk.find(u"pe-bank-hdfc"_s)));
        QVERIFY(clickInto(desk.line(u"pe-amount"_s)));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // The second Return falls while the first request is still out, and it must not send
        // another.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(desk.find<BusyButton>(u"pe-save"_s)->isBusy());
        QTRY_COMPARE(desk.posted().size(), 1);
        // Escape must not close the panel while it saves, or the refusal would have nowhere to
        // show.
        QVERIFY(pressOnFocus(Qt::Key_Escape));
        QVERIFY(desk.find(u"new-entry"_s));
        // The fake clock stands still until it is moved, so the busy state above does not depend
        // on the machine's speed. Moving it by 400 passes the 300 of the answer.
        desk.shell.desk.clock.advance(std::chrono::milliseconds(400));
        QTRY_VERIFY(desk.find<DangerBox>(u"pe-error"_s) && desk.find<DangerBox>(u"pe-error"_s)->text() == u"April 2025 is closed."_s);
        QCOMPARE(desk.posted().size(), 1);
        QVERIFY(!desk.find<BusyButton>(u"pe-save"_s)->isBusy());
        // The amount and the chosen bank are as the user left them, so the entry can be sent again
        // after a change.
        QCOMPARE(desk.line(u"pe-amount"_s)->text(), u"59"_s);
        QVERIFY(accessible(desk.find(u"pe-bank-hdfc"_s))->state().selected);
        QCOMPARE(sentText(desk.lastBody()), u"payment | Dr charges 59 | Cr hdfc 59"_s);
    }

    void picturesOfThePanel()
    {
        PlainDesk desk;
        QVERIFY(desk.open(everyRight, 1280));
        const QList<ShotSetup> looks { { .width = 1280, .height = 900 },
            { .width = 1280, .height = 900, .dark = true, .language = Language::Bn },
            { .width = 390, .height = 844, .dark = true }, { .width = 390, .height = 844, .language = Language::Bn } };
        // One amount for each kind, large enough to fill the preview and the button with realistic
        // text.
        const std::pair<PlainKind, QString> typed[] { { PlainKind::draw, u"500"_s }, { PlainKind::loan, u"12000"_s },
            { PlainKind::credit, u"4500"_s }, { PlainKind::paySup, u"3200"_s }, { PlainKind::contra, u"5000"_s },
            { PlainKind::charges, u"118"_s }, { PlainKind::salary, u"42000"_s } };
        for (const ShotSetup &look : looks) {
            // The same desk is shown again in each look, so the app has to take a new size, theme
            // and language while it is running.
            showWithContext(desk.window(), look);
            desk.openPanel();
            QTRY_VERIFY(desk.find(u"entry-chooser"_s));
            settle();
            QVERIFY(!saveShot(picture(desk.window()), shotName(u"new-entry-chooser"_s, look)).isEmpty());
            // The old panel must be gone before the next one opens, because find() takes the first
            // match and might return a widget of the closing one.
            Overlay::dismiss(desk.find(u"new-entry"_s));
            QTRY_VERIFY(!desk.find(u"new-entry"_s));
            for (const auto &[kind, amount] : typed) {
                desk.openPanel(kind);
                QTRY_VERIFY(focusInside(u"pe-amount"_s));
                QVERIFY(typeOnFocus(amount));
                // Interest of 2000 out of 12000 leaves 10000 for the loan, so the picture has the
                // entry with three lines.
                if (kind == PlainKind::loan)
                    QVERIFY(typeInto(desk.line(u"pe-interest"_s), u"2000"_s));
                // The credit form shows no preview until something bought is chosen, so the
                // picture would lack it without this press.
                if (kind == PlainKind::credit)
                    QVERIFY(pressKey(desk.find(u"pe-what-ac"_s)));
                settle();
                QVERIFY(!saveShot(picture(desk.window()), shotName(u"plain-entry-"_s + plainName(kind), look)).isEmpty());
                Overlay::dismiss(desk.find(u"new-entry"_s));
                QTRY_VERIFY(!desk.find(u"new-entry"_s));
            }
        }
    }
};

TOLLORA_TEST_MAIN(PlainEntriesTest)
#include "tst_plain_entries.moc"
