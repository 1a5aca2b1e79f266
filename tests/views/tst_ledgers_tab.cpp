// The ledgers section and the ledger dialog on the fake service: the tree's rows as screen
// readers hear them, the search and its requests, the dialog's saves and what they send.

#include "accessible.h"
#include "accounts_json.h"
#include "accounts_routes.h"
#include "focused_keys.h"
#include "shell_desk.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/live/live_tick.h"
#include "core/overlay/overlay.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/notes.h"
#include "features/accounts/accounts_page.h"
#include "features/accounts/ledgers/ledger_dialog.h"
#include "features/accounts/ledgers/ledgers_tab.h"

#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The route pattern, with `:h` standing in for the hotel's id. It serves both to register answers
// on the fake service and to count the requests that reached it, so both uses must keep the same
// spelling. Opening the section sends no GET here, since the tree is drawn from the books at
// `/accounts`. That is why a GET counted on this route can be taken for a search.
const QString ledgersBase = u"/api/v1/hotels/:h/accounts/ledgers"_s;

// The one hotel of these tests, with `rights` as its permissions. `LedgersDesk::open` also grants
// the same list to the service: what the screen offers and what the service accepts must agree, or
// a button could show whose request is refused.
HotelSummary ledgerHotel(const QStringList &rights)
{
    return HotelSummary::fromJson({ { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
        { u"roleName"_s, u"Manager"_s }, { u"roleKind"_s, u"Manager"_s },
        { u"permissions"_s, QJsonArray::fromStringList(rights) } });
}

// Letters no key of the test's keyboard makes (Bengali digits), each to the focused widget.
bool typeLettersOnFocus(const QString &text)
{
    // The focused widget is looked up again for each letter, because handling one letter may move
    // the focus. The events carry the letter as text with an unknown key code, so the box has only
    // the text to go by.
    for (const QChar letter : text) {
        QWidget *focus = QApplication::focusWidget();
        // False lets the caller's `QVERIFY` fail in the test itself, at the place where the focus
        // was lost.
        if (!focus)
            return false;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
        // Whatever the letter set off runs before the next one comes, as it would between real key
        // strokes.
        QCoreApplication::processEvents();
    }
    return true;
}

// Presses a control by its accessible action, as a screen reader does, so it needs neither the
// pointer nor the focus. A failed `QVERIFY` leaves only this helper: the test is marked as failed,
// but its next line still runs.
void pressAccessibly(QWidget *control)
{
    QVERIFY(control);
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The program in h1 on the small books, its ledgers section shown.
struct LedgersDesk {
    ShellDesk shell;

    // Opens the program straight on the ledgers section and returns true once the tab exists.
    // Hotel, answers and rights are all in place before `shell.open()`, so the first load already
    // sees them. A test's own `answers` come after the standard ones from `serveAccounts`, which
    // lets a test put its own books in place of the small books.
    bool open(const QStringList &rights = accountsRights(), int width = 1280,
        const std::function<void(FakeService &)> &answers = {})
    {
        shell.hotels = { ledgerHotel(rights).toJson() };
        serveAccounts(service());
        if (answers)
            answers(service());
        service().grant(rights);
        if (!shell.open())
            return false;
        shell.show({ .width = width });
        shell.router().go(Location::parse(u"/app/accounts/ledgers"_s));
        shell.finishTransitions();
        // The page is built some time after the router is told to go, so this runs the event loop
        // until the tab is found, and gives false if the wait times out.
        return QTest::qWaitFor([this] { return tab() != nullptr; });
    }
    FakeService &service() { return shell.desk.service; }
    LedgersTab *tab() { return shell.app->findChild<LedgersTab *>(); }
    // Looks a widget up by its object name, afresh on each call, so no pointer outlives a rebuilt
    // part of the page. Null means no such widget exists in the tree, which is stricter than
    // hidden; the tests for a missing button rest on that.
    template <typename T = QWidget> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    LedgerRows *rows(const QString &nature) { return find<LedgerRows>(u"led-rows-"_s + nature); }
    // Every key the tree lists, section by section.
    QStringList keys()
    {
        QStringList all;
        // This fixed order is the order the sections take in the expected lists, whatever their
        // place on the screen.
        for (const char *nature : { "liability", "asset", "income", "expense" }) {
            LedgerRows *view = rows(QString::fromLatin1(nature));
            // A hidden section, or one whose card is hidden, adds nothing. Visibility is asked
            // relative to the tab, so it tells what the tab itself has hidden and does not depend
            // on the window being on the screen.
            if (!view || !view->isVisibleTo(tab()) || !find(u"ledcard-"_s + QString::fromLatin1(nature))->isVisibleTo(tab()))
                continue;
            for (const PaintedItem &item : view->paintedItems())
                all << item.key;
        }
        return all;
    }
    QLineEdit *searchBox() { return find<QLineEdit>(u"led-search"_s); }
    // Moves the desk's own clock on by exactly the search's pause, so no test has to sit through
    // it in real time.
    void pause() { shell.desk.clock.advance(LedgersTab::searchPause); }
    QList<FakeRequest> searches() { return service().requestsTo("GET", ledgersBase); }
    // The open dialog, or null. It is sought among all widgets of the program and not below
    // `shell.app`. The first visible frame wins, so the tests keep to one dialog at a time.
    DeskFrame *dialog()
    {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *frame = dynamic_cast<DeskFrame *>(widget); frame && frame->isVisible())
                return frame;
        return nullptr;
    }
    // Null both without a dialog and without such a field, so one `QTRY_VERIFY(desk.box(...))`
    // waits for the dialog and its field together.
    QLineEdit *box(const QString &key) { return dialog() ? dialog()->findChild<QLineEdit *>(key) : nullptr; }
    // Takes one picture in the given setup. The height follows the width: 390 gives the phone's
    // 844, 1280 gives 800. `setup` is a copy, so the caller's constant keeps its own height. The
    // check asks only that a picture was saved; nothing here compares it with an earlier one.
    void shoot(const QString &name, ShotSetup setup)
    {
        setup.height = setup.width < 600 ? 844 : 800;
        showWithContext(shell.app.get(), setup);
        settle();
        QVERIFY(!saveShot(picture(shell.app.get()), shotName(name, setup)).isEmpty());
    }
    void closeDialog()
    {
        if (DeskFrame *frame = dialog())
            Overlay::close(frame);
        // Waiting for the frame to go matters when another dialog follows: `dialog()` and `box()`
        // could otherwise still find the old one.
        QTRY_VERIFY(!dialog());
    }
};

} // namespace

// Each test builds its own `LedgersDesk`, so no books, requests or open dialogs pass from one test
// to the next. A slot ending in `_data` holds the rows for the test of the same name, which then
// runs once for each row.
class LedgersTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTreeReadsEveryRowAndOpensAStatement()
    {
        LedgersDesk desk;
        QVERIFY(desk.open());
        // The small books: guests at 0 under sundry debtors wait behind "3 more".
        QCOMPARE(desk.keys(),
            (QStringList { u"grp-current_liabilities"_s, u"grp-sundry_creditors"_s, u"led-fish"_s, u"led-pl"_s,
                u"grp-current_assets"_s, u"grp-cash_in_hand"_s, u"led-cash"_s, u"grp-bank_accounts"_s, u"led-card"_s,
                u"led-sbi"_s, u"led-upi"_s, u"grp-sundry_debtors"_s, u"led-g1"_s, u"led-settled-sundry_debtors"_s,
                u"grp-sales_accounts"_s, u"led-food"_s, u"led-rent"_s, u"grp-indirect_expenses"_s, u"led-power"_s,
                u"led-tea"_s }));
        const PaintedItem guest = itemOf(desk.rows(u"asset"_s), u"led-g1"_s);
        QCOMPARE(guest.name, u"Ravi Das, 98300 12345, 2,600.00 Dr"_s);
        QVERIFY(guest.pressable);
        QCOMPARE(guest.role, QAccessible::Button);
        QCOMPARE(itemOf(desk.rows(u"asset"_s), u"led-settled-sundry_debtors"_s).name, u"3 more with nothing due"_s);
        // Profit and loss stands among the ledgers, yet its row cannot be pressed.
        QCOMPARE(itemOf(desk.rows(u"liability"_s), u"led-pl"_s).pressable, false);
        QVERIFY(desk.find(u"led-add"_s) && desk.find(u"led-opening"_s));

        // A top group closes and opens again; a ledger row opens its statement.
        desk.rows(u"asset"_s)->pressItem(u"grp-current_assets"_s);
        // Read right after the press without waiting: a group must close and open at once. Opening
        // the statement goes through the router and is waited for.
        QVERIFY(!desk.keys().contains(u"led-cash"_s));
        desk.rows(u"asset"_s)->pressItem(u"grp-current_assets"_s);
        QVERIFY(desk.keys().contains(u"led-cash"_s));
        desk.rows(u"asset"_s)->pressItem(u"led-g1"_s);
        QTRY_COMPARE(desk.shell.router().location().path(), u"/app/accounts/ledger/g1"_s);
    }

    void theHintLineFollowsALanguageChange()
    {
        LedgersDesk desk;
        QVERIFY(desk.open());
        // The label is found again on each call, so the check holds whether the page keeps the
        // label or makes a new one for the new language.
        const auto hint = [&desk] { return desk.find(u"acc-hint"_s)->findChild<TextBlock *>()->text(); };
        QVERIFY(hint().startsWith(u"Every ledger, in its group."_s));
        showWithContext(desk.shell.app.get(), { .width = 1280, .language = Language::Bn });
        QTRY_VERIFY(hint().startsWith(u"প্রতিটি খাতা তার গ্রুপে।"_s));
        // Back to English as well, which shows that the text follows each change and not just the
        // first.
        showWithContext(desk.shell.app.get(), { .width = 1280, .language = Language::En });
        QTRY_VERIFY(hint().startsWith(u"Every ledger, in its group."_s));
    }

    // With only the right to view, the add button is not made at all, while the opening button
    // stays.
    void withoutTheEntryRightThereIsNoAdd()
    {
        LedgersDesk desk;
        QVERIFY(desk.open({ u"accounts.view"_s }));
        QVERIFY(!desk.find(u"led-add"_s));
        QVERIFY(desk.find(u"led-opening"_s));
    }

    // The box goes through "m", "mit", "mitra" and "mitra ", with a pause after each, and only two
    // requests may come of it: "mit" and "mitra". One letter is too short to ask for, and a space
    // at the end leaves the same text to search.
    void theSearchAsksOncePerTextAfterAPauseAndKeepsTheNewest()
    {
        LedgersDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280, [](FakeService &service) {
            // The answer for "mit" comes late, and would add a ledger the newer text does not find.
            service.on("GET", ledgersBase, [](const FakeRequest &request) {
                QJsonArray found { settledGuestJson() };
                if (request.queryValue(u"q"_s) != u"mit"_s)
                    return FakeAnswer::json(found);
                found.append(accLedgerJson(u"g8"_s, u"Mitra Late"_s, u"sundry_debtors"_s));
                // The delay runs on the desk's clock, so this answer is held back until the test
                // moves the clock on, well after "mitra" has been answered.
                return FakeAnswer::json(found).after(1s);
            }).needs(u"accounts.view"_s);
        }));
        QVERIFY(clickInto(desk.searchBox()));
        QVERIFY(typeOnFocus(u"m"_s));
        desk.pause();
        QVERIFY(desk.searches().isEmpty());
        QVERIFY(typeOnFocus(u"it"_s));
        desk.pause();
        QTRY_COMPARE(desk.searches().size(), 1);
        QCOMPARE(desk.searches().first().queryValue(u"q"_s), u"mit"_s);
        // The settled guest only the service holds shows once it is found; a fast desk asks once.
        QVERIFY(typeOnFocus(u"ra"_s));
        desk.pause();
        QTRY_VERIFY(desk.keys().contains(u"led-g7"_s));
        QCOMPARE(desk.searches().size(), 2);
        QCOMPARE(desk.searches().last().queryValue(u"q"_s), u"mitra"_s);
        // Lets the late answer for "mit" arrive. Its extra ledger g8 must not show up in the rows,
        // which is checked below.
        desk.shell.desk.clock.advance(1s);
        QVERIFY(typeOnFocus(u" "_s));
        desk.pause();
        QCOMPARE(desk.searches().size(), 2);
        QVERIFY(!desk.keys().contains(u"led-g8"_s));
        // The space is dropped only for the request. The box keeps what was typed, and the focus
        // stays in it.
        QCOMPARE(desk.searchBox()->text(), u"mitra "_s);
        QCOMPARE(QApplication::focusWidget(), desk.searchBox());
        // A new books value keeps the search.
        desk.shell.desk.container.notifier(liveTickProvider).bump();
        // The first request for the books came with opening, so a second one shows that the tick
        // was heard. Waiting for it makes the checks below look at the tab after the reload was
        // asked for.
        QTRY_VERIFY(desk.service().requestsTo("GET", u"/api/v1/hotels/:h/accounts"_s).size() >= 2);
        QVERIFY(desk.keys().contains(u"led-g7"_s));
        QCOMPARE(desk.searches().size(), 2);
        QCOMPARE(QApplication::focusWidget(), desk.searchBox());
    }

    void tabRunsThroughTheToolbarThenTheRows()
    {
        LedgersDesk desk;
        QVERIFY(desk.open());
        QVERIFY(clickInto(desk.searchBox()));
        QStringList reached;
        for (int step = 0; step < 6; ++step) {
            QVERIFY(pressOnFocus(Qt::Key_Tab));
            QWidget *focus = QApplication::focusWidget();
            auto *rows = qobject_cast<LedgerRows *>(focus);
            // Notes the focused row if the tree has one, else the name of the focused widget. The
            // fourth stop must be a `led-rows-` name, so Tab lands on the tree itself with no row
            // focused yet; a row key such as `grp-current_liabilities` would fail.
            reached << (rows ? rows->focusedItem().isEmpty() ? rows->objectName() : rows->focusedItem() : focus->objectName());
        }
        QCOMPARE(reached.mid(0, 3), (QStringList { u"led-all"_s, u"led-add"_s, u"led-opening"_s }));
        QVERIFY(reached[3].startsWith(u"led-rows-"_s));
    }

    // An empty `name` leaves the name box alone. The service answers a save with its own fixed
    // ledger, so the toast says "Tea and snacks" although the fish supplier was edited. When
    // nothing is sent there is no answer, and the toast takes the name of the ledger being edited.
    void savingAChangeSendsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("regroup");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("toast");
        QTest::newRow("name only") << u"Digha Fish Co"_s << false << QStringList { u"PATCH"_s } << u"Ledger saved: Tea and snacks"_s;
        QTest::newRow("group only") << QString() << true << QStringList { u"PUT"_s } << u"Tea and snacks now goes under bank_accounts"_s;
        // The order counts: the group goes first by PUT, then the name by PATCH, and the one toast
        // tells of the move.
        QTest::newRow("both") << u"Digha Fish Co"_s << true << QStringList { u"PUT"_s, u"PATCH"_s }
                              << u"Tea and snacks now goes under bank_accounts"_s;
        QTest::newRow("nothing") << QString() << false << QStringList {} << u"Ledger saved: Digha Fish Supply"_s;
    }

    void savingAChangeSendsOnlyWhatChanged()
    {
        QFETCH(QString, name);
        QFETCH(bool, regroup);
        LedgersDesk desk;
        QVERIFY(desk.open());
        // The ledger is picked by its place in the fixture. The check of the name box below fails
        // if that order changes.
        const AccLedger fish = AccLedger::fromJson(accLedgersJson()[8].toObject());
        openLedgerEdit(desk.shell.desk.container, desk.tab(), fish);
        QTRY_VERIFY(desk.box(u"led-name"_s));
        QCOMPARE(desk.box(u"led-name"_s)->text(), u"Digha Fish Supply"_s);
        // The note shows that the answer on the ledger's use has come. That answer decides whether
        // the group may change, so the kind tiles are pressed only after it.
        QTRY_VERIFY(desk.dialog()->findChild<InfoNote *>(u"led-use"_s));
        if (!name.isEmpty()) {
            QVERIFY(clickInto(desk.box(u"led-name"_s)));
            // With the old text selected, typing replaces it; otherwise the new name would be
            // added to the old one.
            desk.box(u"led-name"_s)->selectAll();
            QVERIFY(typeOnFocus(name));
        }
        if (regroup)
            pressAccessibly(desk.dialog()->findChild<QWidget *>(u"led-kind-bank"_s));
        desk.service().clearLog();
        // Return saves from a text field, so the focus goes back to the name after a tile may have
        // been pressed.
        QVERIFY(clickInto(desk.box(u"led-name"_s)));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // The dialog closes only when the save is through, so the log read next holds every
        // request of it.
        QTRY_VERIFY(!desk.dialog());
        QStringList sent;
        for (const FakeRequest &request : desk.service().log())
            if (request.method == "PUT" || request.method == "PATCH")
                sent << QString::fromLatin1(request.method);
        QTEST(sent, "sent");
        QFETCH(QString, toast);
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(toast));
    }

    void addingASupplierSendsItsBodyAndOpensItsStatement()
    {
        LedgersDesk desk;
        QVERIFY(desk.open());
        pressAccessibly(desk.find(u"led-add"_s));
        QTRY_VERIFY(desk.box(u"led-name"_s));
        // Qt reports a focused widget only in the active window, so the dialog's window is made
        // active before the focus is asked for. The name box must have taken the focus by itself.
        QApplication::setActiveWindow(desk.dialog()->window());
        QTRY_COMPARE(QApplication::focusWidget(), desk.box(u"led-name"_s));
        // No kind given: a supplier, its tile marked, mobile and GSTIN shown, the full list closed.
        QVERIFY(accessible(desk.dialog()->findChild<QWidget *>(u"led-kind-supplier"_s))->state().selected);
        QVERIFY(!desk.dialog()->findChild<Dropdown *>(u"led-group"_s));
        // The spaces around the name are there on purpose: the box must keep them after the
        // refused save, and the body must go without them.
        QVERIFY(typeOnFocus(u"  Maa Tara Bhandar "_s));
        QVERIFY(clickInto(desk.box(u"led-mobile"_s)));
        QVERIFY(typeOnFocus(u"91 98300 12345"_s));
        QVERIFY(clickInto(desk.box(u"led-gstin"_s)));
        QVERIFY(typeOnFocus(u"19abcde1234f1z5"_s));
        // 91 and ten digits are twelve: nothing is sent, everything typed stays.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(desk.dialog()->findChild<DangerBox *>());
        QVERIFY(desk.service().requestsTo("POST", ledgersBase).isEmpty());
        QCOMPARE(desk.box(u"led-name"_s)->text(), u"  Maa Tara Bhandar "_s);
        QCOMPARE(desk.box(u"led-mobile"_s)->text(), u"91 98300 12345"_s);
        QVERIFY(clickInto(desk.box(u"led-mobile"_s)));
        // The corrected number is ten digits, 98300 12345, which is sent without its space as
        // 9830012345.
        desk.box(u"led-mobile"_s)->selectAll();
        QVERIFY(typeOnFocus(u"98300 12345"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.service().requestsTo("POST", ledgersBase).size(), 1);
        const QJsonObject body = desk.service().requestsTo("POST", ledgersBase).first().json();
        // `QJsonObject` gives its keys sorted, so this list is in alphabetical order. It is
        // complete: one more or one fewer field in the body fails.
        QCOMPARE(body.keys(), (QStringList { u"group"_s, u"gstin"_s, u"mobile"_s, u"name"_s, u"opening"_s, u"openingDebit"_s }));
        QCOMPARE(body[u"name"_s].toString(), u"Maa Tara Bhandar"_s);
        QCOMPARE(body[u"group"_s].toString(), u"sundry_creditors"_s);
        QVERIFY(body[u"opening"_s].isDouble());
        QCOMPARE(body[u"opening"_s].toDouble(), 0.0);
        // Compared as a JSON value, since `toBool()` would also read a missing field as false.
        QCOMPARE(body[u"openingDebit"_s], QJsonValue(false));
        QCOMPARE(body[u"mobile"_s].toString(), u"9830012345"_s);
        QCOMPARE(body[u"gstin"_s].toString(), u"19ABCDE1234F1Z5"_s);
        // The id comes from the service's answer, which is the fixed ledger "tea", and so does the
        // name in the toast.
        QTRY_COMPARE(desk.shell.router().location().path(), u"/app/accounts/ledger/tea"_s);
        QVERIFY(toastTexts(*desk.shell.app).contains(u"Ledger added: Tea and snacks"_s));
    }

    // Both rows type 5000 under the bank tile. The second then turns to a cost, and the amount
    // already typed must not go along: 0 is sent.
    void aBankTakesItsOpeningInBengaliDigitsAndACostSendsNone_data()
    {
        QTest::addColumn<bool>("thenCost");
        QTest::addColumn<double>("opening");
        QTest::newRow("bank") << false << 5000.0;
        QTest::newRow("then a cost") << true << 0.0;
    }

    void aBankTakesItsOpeningInBengaliDigitsAndACostSendsNone()
    {
        QFETCH(bool, thenCost);
        QFETCH(double, opening);
        LedgersDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280, [](FakeService &service) {
            QJsonObject books = accBooksJson();
            QJsonObject settings = accSettingsJson();
            // Sets the start of the books so that their first month is still open, the time when a
            // bank's opening can be entered.
            settings.insert(u"booksFrom"_s, u"2025-06-01"_s);
            books.insert(u"settings"_s, settings);
            QJsonArray groups = accGroupsJson();
            // A further expense group under `indirect_expenses`. With it in the books, a cost must
            // still be sent with `indirect_expenses` itself and not with the group below it.
            groups.append(accGroupJson(u"indirect_expenses_sub"_s, u"expense"_s, u"indirect_expenses"_s, 9));
            books.insert(u"groups"_s, groups);
            service.on("GET", u"/api/v1/hotels/:h/accounts"_s, FakeAnswer::json(books)).needs(u"accounts.view"_s);
        }));
        openAddLedger(desk.shell.desk.container, desk.tab(), {}, LedgerKindPick::bank);
        QTRY_VERIFY(desk.box(u"led-opening-amount"_s));
        // Either way of leaving the mobile out passes: no such box at all, or one that is hidden.
        QVERIFY(!desk.box(u"led-mobile"_s) || !desk.box(u"led-mobile"_s)->isVisible());
        QVERIFY(clickInto(desk.box(u"led-name"_s)));
        QVERIFY(typeOnFocus(u"SBI Digha"_s));
        QVERIFY(clickInto(desk.box(u"led-opening-amount"_s)));
        // No point goes in: paise would be dropped unseen.
        QVERIFY(typeLettersOnFocus(u"৫০০০."_s));
        QCOMPARE(desk.box(u"led-opening-amount"_s)->text(), u"5000"_s);
        if (thenCost) {
            pressAccessibly(desk.dialog()->findChild<QWidget *>(u"led-kind-cost"_s));
            QTRY_VERIFY(!desk.box(u"led-opening-amount"_s)->isVisible());
        }
        QVERIFY(clickInto(desk.box(u"led-name"_s)));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.service().requestsTo("POST", ledgersBase).size(), 1);
        const QJsonObject body = desk.service().requestsTo("POST", ledgersBase).first().json();
        QCOMPARE(body[u"opening"_s].toDouble(), opening);
        QCOMPARE(body[u"openingDebit"_s], QJsonValue(false));
        QCOMPARE(body[u"group"_s].toString(), thenCost ? u"indirect_expenses"_s : u"bank_accounts"_s);
    }

    void aFailedSaveKeepsEveryFieldAndEnterHeldSendsNothingMore()
    {
        LedgersDesk desk;
        QVERIFY(desk.open(accountsRights(), 1280, [](FakeService &service) {
            service.on("POST", ledgersBase,
                FakeAnswer::problem(409, u"Taken"_s, u"A ledger of this name is there."_s, u"ledger_taken"_s).after(1s))
                .needs(u"accounts.entry"_s);
        }));
        pressAccessibly(desk.find(u"led-add"_s));
        QApplication::setActiveWindow(desk.dialog()->window());
        QTRY_COMPARE(QApplication::focusWidget(), desk.box(u"led-name"_s));
        QVERIFY(typeOnFocus(u"Maa Tara"_s));
        // Four presses stand in for a held key. Just the first may send; the other three find a
        // save still running.
        for (int press = 0; press < 4; ++press)
            QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.service().requestsTo("POST", ledgersBase).size(), 1);
        desk.shell.desk.clock.advance(1s);
        QTRY_VERIFY(desk.dialog()->findChild<DangerBox *>());
        // Counted again after the refusal, so a press that had merely been put off until the
        // answer came would show up here.
        QCOMPARE(desk.service().requestsTo("POST", ledgersBase).size(), 1);
        QCOMPARE(desk.box(u"led-name"_s)->text(), u"Maa Tara"_s);
        QVERIFY(desk.dialog());
    }

    void theUseNoteFollowsTheLiveTick()
    {
        LedgersDesk desk;
        // The answer below is a function that reads `use` by reference at each request. Changing
        // `use` later therefore changes what the next request gets, with no new route to register.
        QJsonObject use { { u"canMove"_s, true }, { u"entries"_s, 0 } };
        QVERIFY(desk.open(accountsRights(), 1280, [&use](FakeService &service) {
            service.on("GET", ledgersBase + u"/:id/use"_s, [&use](const FakeRequest &) { return FakeAnswer::json(use); })
                .needs(u"accounts.view"_s);
        }));
        openLedgerEdit(desk.shell.desk.container, desk.tab(), AccLedger::fromJson(accLedgersJson()[8].toObject()));
        QTRY_VERIFY(desk.dialog() && desk.dialog()->findChild<InfoNote *>(u"led-use"_s)
            && desk.dialog()->findChild<InfoNote *>(u"led-use"_s)->isVisible());
        QVERIFY(desk.dialog()->findChild<QWidget *>(u"led-kind-supplier"_s)->isVisible());
        use = { { u"canMove"_s, false }, { u"entries"_s, 3 } };
        // The tick makes the open dialog ask for the ledger's use again, and it now hears of three
        // entries and no move.
        desk.shell.desk.container.notifier(liveTickProvider).bump();
        // The lock flips while the dialog is open: no tiles, the group list disabled.
        QTRY_VERIFY(desk.dialog()->findChild<Dropdown *>(u"led-group"_s));
        QVERIFY(!desk.dialog()->findChild<Dropdown *>(u"led-group"_s)->isEnabled());
        // The tiles must be gone from the dialog and not just hidden, so neither Tab nor a screen
        // reader can come upon them.
        QVERIFY(!desk.dialog()->findChild<QWidget *>(u"led-kind-supplier"_s));
        const QString note = desk.dialog()->findChild<InfoNote *>(u"led-use"_s)->findChild<QLabel *>()->text();
        QVERIFY2(note.startsWith(u"3 entries are in it, so its group stays"_s), qPrintable(note));
    }

    // Opened on a loan, the dialog has the longest body: the seven kind tiles and also the two
    // chips for bank or person.
    void theDialogIsWalkedByTabAndReadWithItsState()
    {
        LedgersDesk desk;
        QVERIFY(desk.open());
        openAddLedger(desk.shell.desk.container, desk.tab(), {}, LedgerKindPick::loan);
        QTRY_VERIFY(desk.box(u"led-gstin"_s) && desk.box(u"led-gstin"_s)->isVisible());
        QTRY_VERIFY(desk.dialog()->findChild<QWidget *>(u"led-kind-supplier"_s)->isVisible());
        QVERIFY(clickInto(desk.box(u"led-name"_s)));
        QStringList reached { QApplication::focusWidget()->objectName() };
        // Round the panel: the foot and the head, then the body from the name on.
        for (int step = 0; step < 40; ++step) {
            QVERIFY(pressOnFocus(Qt::Key_Tab));
            reached << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(reached.contains(u"led-save"_s), qPrintable(reached.join(u' ')));
        // Wherever the walk starts, one round holds the body in reading order.
        const QStringList body { u"led-name"_s, u"led-kind-supplier"_s, u"led-kind-bank"_s, u"led-kind-cost"_s,
            u"led-kind-things"_s, u"led-kind-loan"_s, u"led-kind-owner"_s, u"led-kind-income"_s, u"led-loan-bank"_s,
            u"led-loan-person"_s, u"led-all-groups"_s, u"led-mobile"_s, u"led-gstin"_s };
        // Both lists are joined with spaces and one is sought in the other, so the body must come
        // as one unbroken run. A strange stop in between, even one without an object name, breaks
        // the match.
        QVERIFY2(reached.join(u' ').contains(body.join(u' ')), qPrintable(reached.join(u' ')));
        // Looks the widget up on each call, so the state is read from the tile or chip that is in
        // the dialog now.
        const auto state = [&](const QString &key) { return accessible(desk.dialog()->findChild<QWidget *>(key))->state(); };
        QVERIFY(state(u"led-kind-loan"_s).selected);
        QVERIFY(!state(u"led-kind-supplier"_s).selected);
        QCOMPARE(accessible(desk.dialog()->findChild<QWidget *>(u"led-kind-loan"_s))->text(QAccessible::Name),
            u"Loan taken, From a bank or a person"_s);
        // Either flag will do: a screen reader hears the choice from `checked` as well as from
        // `selected`.
        QVERIFY(state(u"led-loan-bank"_s).checked || state(u"led-loan-bank"_s).selected);
        // From a person, then the loan tile again: the chip's choice stays.
        pressAccessibly(desk.dialog()->findChild<QWidget *>(u"led-loan-person"_s));
        QTRY_VERIFY(state(u"led-loan-person"_s).checked || state(u"led-loan-person"_s).selected);
        pressAccessibly(desk.dialog()->findChild<QWidget *>(u"led-kind-loan"_s));
        QTRY_VERIFY(state(u"led-loan-person"_s).checked || state(u"led-loan-person"_s).selected);
        pressAccessibly(desk.dialog()->findChild<QWidget *>(u"led-all-groups"_s));
        QTRY_VERIFY(desk.dialog()->findChild<Dropdown *>(u"led-group"_s));
        auto *list = desk.dialog()->findChild<Dropdown *>(u"led-group"_s);
        // The same list as for a locked ledger, but opened by choice, so here it must be enabled.
        QVERIFY(list->isEnabled());
        QCOMPARE(accessible(list)->text(QAccessible::Name), u"Group"_s);
        // With the full list open no tile is marked.
        QVERIFY(!state(u"led-kind-loan"_s).selected);
    }

    // One desk goes through all the shots, so each step starts from what the last one left: the
    // show-all press and the search text are still there behind the dialogs. Each dialog is closed
    // before the next opens.
    void picturesOfTheTreeAndTheDialog()
    {
        LedgersDesk desk;
        // The first month open, for a bank's opening; a ledger with three entries, locked.
        QVERIFY(desk.open(accountsRights(), 1280, [](FakeService &service) {
            QJsonObject books = accBooksJson();
            QJsonObject settings = accSettingsJson();
            settings.insert(u"booksFrom"_s, u"2025-06-01"_s);
            books.insert(u"settings"_s, settings);
            service.on("GET", u"/api/v1/hotels/:h/accounts"_s, FakeAnswer::json(books)).needs(u"accounts.view"_s);
            // The lock is answered for every ledger id, but matters only to the last shot, the one
            // dialog here that edits an existing ledger.
            service.on("GET", ledgersBase + u"/:id/use"_s,
                FakeAnswer::json(QJsonObject { { u"canMove"_s, false }, { u"entries"_s, 3 } }))
                .needs(u"accounts.view"_s);
        }));
        const ShotSetup wide { .width = 1280 };
        const ShotSetup phoneDarkBn { .width = 390, .dark = true, .language = Language::Bn };
        desk.shoot(u"ledgers-tree"_s, wide);
        // The same shot name is used twice; `shotName` is given the setup too, to tell the two
        // pictures apart.
        desk.shoot(u"ledgers-tree"_s, phoneDarkBn);
        pressAccessibly(desk.find(u"led-all"_s));
        desk.shoot(u"ledgers-show-all"_s, { .width = 1280, .dark = true });
        QVERIFY(clickInto(desk.searchBox()));
        QVERIFY(typeOnFocus(u"983"_s));
        desk.shoot(u"ledgers-search"_s, { .width = 390, .language = Language::Bn });
        openAddLedger(desk.shell.desk.container, desk.tab(), {});
        QTRY_VERIFY(desk.box(u"led-name"_s));
        desk.shoot(u"ledger-supplier"_s, wide);
        desk.closeDialog();
        openAddLedger(desk.shell.desk.container, desk.tab(), {}, LedgerKindPick::loan);
        QTRY_VERIFY(desk.box(u"led-name"_s));
        desk.shoot(u"ledger-loan"_s, phoneDarkBn);
        desk.closeDialog();
        openAddLedger(desk.shell.desk.container, desk.tab(), {}, LedgerKindPick::bank);
        QTRY_VERIFY(desk.box(u"led-name"_s));
        QTRY_VERIFY(desk.box(u"led-opening-amount"_s));
        desk.shoot(u"ledger-bank"_s, { .width = 1280, .dark = true, .language = Language::Bn });
        desk.closeDialog();
        openLedgerEdit(desk.shell.desk.container, desk.tab(), AccLedger::fromJson(accLedgersJson()[8].toObject()));
        // The group list appears once the answer on the use has locked the ledger, so the picture
        // waits for it.
        QTRY_VERIFY(desk.dialog() && desk.dialog()->findChild<Dropdown *>(u"led-group"_s));
        desk.shoot(u"ledger-locked"_s, { .width = 390 });
    }
};

// The class with its `Q_OBJECT` stands in this .cpp, so the file moc makes for it has to be
// included here, below the class.
TOLLORA_TEST_MAIN(LedgersTabTest)
#include "tst_ledgers_tab.moc"
